/*
 * Prices stadium growth and books it. QuoteExpansion checks each requested sector against
 * ExpansionCeilings (the season's ceilings from SectorCeilings, raised to sizes already above
 * them), adds the project fee to each sector's SectorCost, and dates the end with WorksDays.
 * OrderExpansion turns a kQuoted quote into a t_stadium_work in data.stadium_works and pays for it
 * from the club's cash. It refuses while WorkInProgress finds a running work in that same list.
 * StepTicketPrice stands apart and moves one sector's price in the team record.
 */
#include "season/stadium_works.h"

#include <algorithm>
#include <cmath>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"

namespace kv {
namespace {

struct PriceBand {
    std::int32_t below;  // the band holds new sizes under this
    std::int32_t price;  // per seat
};
constexpr std::int32_t kNoLimit = 0x7FFFFFFF;

// A geral of 30,000 seats or more (possible once its ceiling reaches 30,000) keeps the price of
// the band below it.
constexpr PriceBand kGeral[] = {{10'000, 55}, {15'000, 80}, {20'000, 120}, {kNoLimit, 250}};
// Example: adding 5,000 seats to an arquibancada of 18,000 makes 23,000, which falls in the band
// under 40,000, so each seat costs 120 and the addition 600,000 before the division's factor.
constexpr PriceBand kArquibancada[] = {{10'000, 85},  {20'000, 90},  {40'000, 120},
                                       {60'000, 200}, {80'000, 300}, {kNoLimit, 400}};
constexpr PriceBand kCadeiras[] = {{10'000, 250}, {kNoLimit, 300}};
constexpr PriceBand kCamarotes[] = {{100, 1'000}, {200, 1'500}, {400, 2'000}, {kNoLimit, 3'000}};

template <std::size_t N>
std::int32_t PricePerSeat(const PriceBand (&bands)[N], std::int64_t size) {
    // Takes the first band whose limit the new size is under, so the bands must rise; a size of
    // kNoLimit or more takes the last band's price.
    for (const PriceBand& b : bands)
        if (size < b.below) return b.price;
    return bands[N - 1].price;
}

struct CeilingRow {
    int from_season;
    SectorSeats seats;
};
// Latest season first: SectorCeilings takes the first row whose from_season the season has
// reached, so season 7 gets the row from 6, and season 1 falls through to kFirstSeason.
constexpr CeilingRow kCeilingRows[] = {{20, {30'000, 125'000, 10'000, 800}},
                                       {10, {25'000, 120'000, 10'000, 900}},
                                       {6, {22'000, 110'000, 10'000, 800}},
                                       {2, {20'000, 100'000, 10'000, 700}}};
constexpr SectorSeats kFirstSeason = {18'000, 80'000, 9'000, 700};

}  // namespace

bool StepTicketPrice(GameData& data, int club, int sector, int step) {
    if (!InTable(data.teams, club) || sector < 0 || sector >= kSectorCount) return false;
    std::int32_t& price = data.teams[static_cast<std::size_t>(club)].ticket_prices[sector];
    const std::int32_t lowest = sector == 0 ? 1 : 0;
    const std::int32_t next = std::clamp(price + step, lowest, kTopTicketPrice);
    // Returning false lets the caller tell a press at the end of the range from one that moved the
    // price.
    if (next == price) return false;
    price = next;
    return true;
}

SectorSeats SectorCeilings(int season) {
    for (const CeilingRow& row : kCeilingRows)
        if (season >= row.from_season) return row.seats;
    return kFirstSeason;
}

SectorSeats HighestCeilingsSoFar(int season) {
    // Takes each sector's maximum over kFirstSeason and every row reached: at season 20 the
    // camarotes get 900 from the row of 10, not the 800 of the row of 20.
    SectorSeats highest = kFirstSeason;
    for (const CeilingRow& row : kCeilingRows)
        if (season >= row.from_season)
            for (int s = 0; s < kSectorCount; ++s) highest[s] = std::max(highest[s], row.seats[s]);
    return highest;
}

SectorSeats ExpansionCeilings(const GameData& data, int club) {
    SectorSeats ceilings = SectorCeilings(data.game_state.season);
    if (!InTable(data.teams, club)) return ceilings;
    const t_team& t = data.teams[static_cast<std::size_t>(club)];
    // Without this raise, a sector already above the season's ceiling would have negative room,
    // and QuoteExpansion would refuse even zero seats for it.
    for (int s = 0; s < kSectorCount; ++s)
        ceilings[s] = std::max(ceilings[s], t.sector_capacity[s]);
    return ceilings;
}

std::int32_t SectorCost(int division, int sector, std::int32_t added, std::int32_t present) {
    if (added <= 0) return 0;
    // Summed in 64 bits so that a present size near the 32-bit limit plus the addition cannot
    // overflow before the band lookup.
    const std::int64_t size = std::int64_t{present} + added;
    std::int32_t price = 0;
    switch (sector) {
        case 0:
            price = PricePerSeat(kGeral, size);
            break;
        case 1:
            price = PricePerSeat(kArquibancada, size);
            break;
        case 2:
            price = PricePerSeat(kCadeiras, size);
            break;
        case 3:
            price = PricePerSeat(kCamarotes, size);
            break;
        default:
            return 0;
    }
    const double plain = static_cast<double>(added) * price;
    // Divisions 1, 2 and 3 multiply by 4, 3 and 1.5, and any other division pays the plain price;
    // in the example, 600,000 in division 1 costs 2,400,000.
    double factor = 1.0;
    if (division == 1) factor = 4.0;
    if (division == 2) factor = 3.0;
    if (division == 3) factor = 1.5;
    return static_cast<std::int32_t>(std::nearbyint(plain * factor));
}

int WorksDays(std::int32_t seats) {
    if (seats <= 1'000) return 1;
    // 7,400 seats take 7 days; halves round by the current rounding mode, which is to even by
    // default, so 2,500 seats take 2 days.
    return static_cast<int>(std::nearbyint(seats / 1000.0));
}

ExpansionQuote QuoteExpansion(const GameData& data, int club, SectorSeats seats) {
    ExpansionQuote quote;
    quote.end_date = TodayDate(data);
    if (!InTable(data.teams, club)) return quote;
    const t_team& t = data.teams[static_cast<std::size_t>(club)];
    const SectorSeats ceilings = ExpansionCeilings(data, club);
    for (int s = 0; s < kSectorCount; ++s) {
        // Negative requests become 0 before the room check, so they neither pass a ceiling nor
        // lower the total.
        seats[s] = std::max(seats[s], std::int32_t{0});
        if (seats[s] > ceilings[s] - t.sector_capacity[s]) {
            quote.status = ExpansionQuote::kBeyondCeiling;
            return quote;
        }
    }
    std::int64_t total = 0;
    std::int64_t cost = kProjectFee;
    for (int s = 0; s < kSectorCount; ++s) {
        total += seats[s];
        cost += SectorCost(t.division, s, seats[s], t.sector_capacity[s]);
    }
    if (total == 0) return quote;
    quote.status = ExpansionQuote::kQuoted;
    quote.seats = seats;
    quote.cost = static_cast<std::int32_t>(std::min<std::int64_t>(cost, kNoLimit));
    // Three days come on top of the works themselves: 7,400 seats ordered today end 10 days from
    // now.
    quote.end_date += 3 + WorksDays(static_cast<std::int32_t>(total));
    return quote;
}

bool OrderExpansion(GameData& data, int club, const ExpansionQuote& quote) {
    if (quote.status != ExpansionQuote::kQuoted || !InTable(data.teams, club)) return false;
    // A club builds one work at a time: the delivery adds each work's seats to the sizes of
    // the day it ends, and a second one quoted on the same sizes would pass the ceilings.
    if (WorkInProgress(data, club)) return false;
    t_team& t = data.teams[static_cast<std::size_t>(club)];
    if (MoneyToWholeUnits(t.cash) < quote.cost) return false;
    t_stadium_work work{};
    work.team = club;
    work.end_date = quote.end_date;
    for (int s = 0; s < kSectorCount; ++s) work.added_seats[s] = quote.seats[s];
    work.in_progress = 1;
    data.stadium_works.push_back(work);
    // Paid only after the work is recorded, and also entered in the club's books when the club has
    // a finances row.
    t.cash = AddToCash(t.cash, -MoneyFromUnits(quote.cost));
    if (InTable(data.finances, club))
        AddToBooks(data.finances[static_cast<std::size_t>(club)].stadium_works, quote.cost);
    return true;
}

const t_stadium_work* WorkInProgress(const GameData& data, int club) {
    for (const t_stadium_work& work : data.stadium_works)
        if (work.team == club && work.in_progress) return &work;
    return nullptr;
}

}  // namespace kv
