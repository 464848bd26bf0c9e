#include "season/computer_market.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/random.h"
#include "core/record_sort.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {
namespace {

constexpr int kPositionMinimum[5] = {2, 3, 3, 5, 3};
constexpr int kPositionKeepMinimum[5] = {2, 2, 2, 3, 2};
constexpr int kPositionBuyCap[5] = {3, 4, 4, 8, 4};
constexpr int kRandomTransferCap[5] = {3, 4, 4, 8, 5};
constexpr int kFullSquadForRounds = 25;
constexpr int kShortSquad = 18;
constexpr int kShortSquadPasses = 8;

// Rows: reputation -1..2, 3, 4..5.
const int* SurplusLimits(int reputation) {
    static constexpr int kLimits[3][5] = {{2, 3, 3, 5, 3}, {2, 3, 4, 6, 4}, {2, 4, 4, 6, 4}};
    if (reputation >= 4) return kLimits[2];
    if (reputation == 3) return kLimits[1];
    return kLimits[0];
}

// Tables by the buying club's reputation 0..5; 0 in an odds table means never.
constexpr int kMarginMode1[6] = {0, 5, 5, 10, 20, 50};
constexpr int kMarginSameTier[6] = {0, 5, 5, 5, 5, 10};
constexpr int kMarginMode2[6] = {10, 15, 20, 30, 40, 50};
constexpr int kEuropeLooksSouth[6] = {0, 0, 6, 5, 5, 4};
constexpr int kSouthLooksEurope[6] = {0, 0, 10, 4, 3, 2};

int RepIndex(int reputation) {
    return std::clamp(reputation, 0, 5);
}

bool OneIn(int odds) {
    return odds > 0 && Random(odds) == 1;
}

bool ValidPosition(int position) {
    return position >= 0 && position < kPositionCount;
}

bool InEuropeOrSouthAmerica(int country) {
    const TContinent c = ContinentOfCountry(country);
    return c == ctEurope || c == ctSouthAmerica;
}

bool Sells(const GameData& data, int club) {
    const t_team& t = data.teams[club];
    if (t.human) return false;
    return IsLeagueClub(data, club) || (t.reputation >= 3 && InEuropeOrSouthAmerica(t.country));
}

bool Buys(const GameData& data, int club) {
    const t_team& t = data.teams[club];
    if (t.human) return false;
    return IsLeagueClub(data, club) || (t.reputation >= 4 && InEuropeOrSouthAmerica(t.country));
}

// A club that cannot fill a bench, or has no second goalkeeper, shops whatever its standing.
bool NeedsPlayers(const t_team& t) {
    return !t.human && (t.squad_size < kShortSquad || t.position_counts[posGoalkeeper] < 2);
}

// A club still holding its minimum of the position may sell one of them, but never so many
// players that it could not field eleven. A club that buys only when short, and then only
// what its cash pays for, never sells itself short.
bool KeepsEnough(const GameData& data, int club, int position) {
    const t_team& t = data.teams[club];
    if (!ValidPosition(position) || t.position_counts[position] < kPositionKeepMinimum[position] ||
        t.squad_size <= kMinLeagueSquad)
        return false;
    if (Buys(data, club)) return true;
    return t.squad_size > kShortSquad &&
           (position != posGoalkeeper || t.position_counts[posGoalkeeper] > 2);
}

std::int64_t ValueUnits(const t_player& p) {
    return MoneyToUnits(p.value);
}

void SortCandidates(ComputerMarket& market) {
    QuickSortRecords(market.candidates, CompareMarketCandidates);
    market.places_indexed = ComputerMarket::kNotIndexed;
}

// Brings the index up to date with the list and the sale limit. A candidate already sold is
// left out: no purchase can take him again, so passing over him unread changes nothing.
void IndexPlaces(ComputerMarket& market, int sale_limit) {
    if (market.places_indexed == market.candidates.size() &&
        market.indexed_sale_limit == sale_limit)
        return;
    for (auto& places : market.places_by_position) places.clear();
    for (std::size_t i = 0; i < market.candidates.size(); ++i) {
        const t_market_candidate& c = market.candidates[i];
        if (ValidPosition(c.position) && c.available)
            market.places_by_position[c.position].push_back(static_cast<std::int32_t>(i));
    }
    for (int position = 0; position < kPositionCount; ++position) {
        auto& next = market.next_open[position];
        next.resize(market.places_by_position[position].size() + 1);
        for (std::size_t k = 0; k < next.size(); ++k) next[k] = static_cast<std::int32_t>(k);
    }
    market.places_indexed = market.candidates.size();
    market.indexed_sale_limit = sale_limit;
}

// The first entry at or after `entry` of a position's places still open; the entry past the
// last when none. The links passed on the way are shortened to point further on.
std::int32_t NextOpen(std::vector<std::int32_t>& next, std::int32_t entry) {
    while (next[entry] != entry) {
        next[entry] = next[next[entry]];
        entry = next[entry];
    }
    return entry;
}

// A closed candidate can never be bought again while the index stands.
bool Closed(const ComputerMarket& market, const t_market_candidate& c) {
    return !c.available || market.sales_count[c.seller_team] >= market.indexed_sale_limit;
}

// What a buyer looks for in one candidate.
struct Wish {
    int lowest_strength;   // exclusive
    int highest_strength;  // inclusive
    int lowest_reputation;
    int highest_reputation;
    int continent;
    int nationality;  // -1 any
};

// The part of a buyer's wish that is the same for every candidate one purchase looks at.
struct WishPlan {
    int avg;
    int rep;  // the reputation's row in the tables
    int reputation;
    int continent;
    int country;
    bool second_phase;  // mode 2
    bool looks_south_after_failing;
    int highest_strength;  // before the candidate's seller is read
};

WishPlan PlanWish(const ComputerMarket& market, const t_market_buyer& buyer, int mode) {
    WishPlan plan{
        InTable(market.average_strength, buyer.team) ? market.average_strength[buyer.team] : 0,
        RepIndex(buyer.reputation),
        buyer.reputation,
        buyer.continent,
        buyer.country,
        mode == 2,
        buyer.continent == ctEurope && market.last_buyer == buyer.team && !market.last_buyer_bought,
        0};
    plan.highest_strength = plan.avg + kMarginMode1[plan.rep];
    if (buyer.division == 1)
        plan.highest_strength += 10;
    else if (buyer.division >= 2 && buyer.division <= 4)
        plan.highest_strength += 5;
    return plan;
}

// The wish for one candidate. Its draws depend on the buyer alone and come in the same order
// for every candidate looked at.
Wish WishFor(const WishPlan& plan, const t_market_candidate& candidate) {
    const int avg = plan.avg;
    const int rep = plan.rep;
    Wish w{
        avg - 10, plan.highest_strength, plan.reputation - 2, plan.reputation + 1, plan.continent,
        -1};
    if (plan.reputation == 5 && Random(3) == 1) w.lowest_reputation = plan.reputation - 3;
    if (candidate.strength < avg - 30)
        w.highest_reputation += 2;
    else if (candidate.strength < avg)
        w.highest_reputation += 1;
    if (plan.continent == ctEurope) {
        w.continent = OneIn(kEuropeLooksSouth[rep]) ? ctSouthAmerica : ctEurope;
    } else if (plan.continent == ctSouthAmerica) {
        if (OneIn(kSouthLooksEurope[rep])) {
            w.continent = ctEurope;
            w.nationality = plan.country;
        } else {
            w.continent = ctSouthAmerica;
        }
        if (candidate.seller_reputation >= plan.reputation)
            w.highest_strength = avg + kMarginSameTier[rep];
    }
    if (plan.second_phase) {
        if (plan.continent == ctSouthAmerica) {
            w.continent = ctSouthAmerica;
            w.nationality = -1;
        }
        if (w.continent > ctSouthAmerica) w.continent = Random(2);
        w.lowest_strength = 0;
        w.highest_strength = avg + kMarginMode2[rep];
        w.lowest_reputation = 0;
        w.highest_reputation = plan.reputation < 3 ? 3 : 5;
        if (plan.looks_south_after_failing) w.continent = ctSouthAmerica;
    }
    return w;
}

const t_market_buyer* FindBuyer(const ComputerMarket& market, int team) {
    for (const t_market_buyer& b : market.buyers)
        if (b.team == team) return &b;
    return nullptr;
}

t_market_buyer BuyerRecord(const GameData& data, const ComputerMarket& market, int team) {
    const t_team& t = data.teams[team];
    return {team,
            t.country,
            t.reputation,
            t.division,
            market.average_strength[team],
            ContinentOfCountry(t.country),
            Random(5000)};
}

int FirstLeagueClubOf(const GameData& data, int country) {
    const int n = std::min<int>(data.game_state.league_club_count, data.teams.size());
    for (int t = 0; t < n; ++t)
        if (data.teams[t].country == country) return t;
    return 0;
}

}  // namespace

int CompareMarketCandidates(const t_market_candidate& a, const t_market_candidate& b) {
    if (a.strength != b.strength) return a.strength > b.strength ? -1 : 1;
    return a.random_key < b.random_key ? -1 : a.random_key > b.random_key ? 1 : 0;
}

int CompareMarketBuyers(const t_market_buyer& a, const t_market_buyer& b) {
    if (a.reputation != b.reputation) return a.reputation > b.reputation ? -1 : 1;
    return a.random_key < b.random_key ? -1 : a.random_key > b.random_key ? 1 : 0;
}

int CompareSurplusPlayers(const t_surplus_player& a, const t_surplus_player& b) {
    if (a.strength != b.strength) return a.strength > b.strength ? -1 : 1;
    return a.random_key < b.random_key ? -1 : a.random_key > b.random_key ? 1 : 0;
}

int FirstShortPosition(const GameData& data, int club) {
    if (!InTable(data.teams, club)) return -1;
    for (int p = 0; p < kPositionCount; ++p)
        if (data.teams[club].position_counts[p] < kPositionMinimum[p]) return p;
    return -1;
}

int FirstSurplusPosition(const GameData& data, int club) {
    if (!InTable(data.teams, club)) return -1;
    const int* limits = SurplusLimits(data.teams[club].reputation);
    for (int p = 0; p < kPositionCount; ++p)
        if (data.teams[club].position_counts[p] > limits[p]) return p;
    return -1;
}

void AddMarketCandidate(GameData& data, ComputerMarket& market, int player) {
    const t_player& p = data.players[player];
    const t_team& seller = data.teams[p.team];
    market.candidates.push_back({player, p.strength, p.nationality, seller.reputation,
                                 seller.division, market.average_strength[p.team], seller.country,
                                 p.team, ContinentOfCountry(seller.country), Random(5000), 1,
                                 p.position});
}

bool TryComputerPurchase(GameData& data, ComputerMarket& market, int buyer, int wanted, int mode) {
    ReseedFromClockMidPlay();
    if (!InTable(data.teams, buyer)) return false;
    const t_market_buyer* listed = FindBuyer(market, buyer);
    const t_market_buyer record = listed ? *listed : BuyerRecord(data, market, buyer);
    const WishPlan plan = PlanWish(market, record, mode);
    const int sale_limit = mode == 1 ? 3 : 10;
    // A club let in for its short squad stops shopping once the squad is whole again.
    const bool shops = !record.pays_from_cash || NeedsPlayers(data.teams[buyer]);
    // Buys the candidate at place i when the buyer wants him and his seller may let him go.
    auto buys = [&](int i) {
        t_market_candidate& c = market.candidates[i];
        const int position = wanted >= 0 ? wanted : c.position;
        if (!ValidPosition(c.position) || c.position != position ||
            data.teams[buyer].position_counts[position] >= kPositionBuyCap[position])
            return false;
        if (market.sales_count[c.seller_team] >= sale_limit || !c.available ||
            c.seller_team == buyer)
            return false;
        const Wish w = WishFor(plan, c);
        if (c.strength <= w.lowest_strength || c.strength > w.highest_strength) return false;
        if (c.seller_reputation < w.lowest_reputation || c.seller_reputation > w.highest_reputation)
            return false;
        if (c.seller_continent != w.continent ||
            (w.nationality >= 0 && c.nationality != w.nationality))
            return false;
        // The list was made at the start of the phase: the player must still be the seller's
        // own, and the seller must still keep its minimum of the position after earlier sales.
        const t_player& p = data.players[c.player];
        if (p.team != c.seller_team || p.loan_status == 2 ||
            !KeepsEnough(data, c.seller_team, p.position))
            return false;
        if (record.pays_from_cash && data.teams[buyer].cash < MoneyFromUnits(ValueUnits(p)))
            return false;

        c.available = 0;
        market.sales_count[c.seller_team] += 1;
        t_player& bought = data.players[c.player];
        bought.bought_by_computer = 1;
        bought.bought_this_window = 1;
        TransferPlayer(data, c.player, buyer, ValueUnits(bought));
        market.last_buyer = buyer;
        market.last_buyer_bought = true;
        return true;
    };
    // Only the candidates of a position the buyer may still add to can pass, and those of
    // each position are met in list order: the positions' open places, merged from the scan
    // start, are the list's own order with the others left out unread. A closed candidate fails
    // before any draw, so leaving him out draws the same numbers.
    if (shops && (wanted < 0 || ValidPosition(wanted))) {
        IndexPlaces(market, sale_limit);
        std::array<int, kPositionCount> position_of{};
        std::array<std::int32_t, kPositionCount> at{};
        std::array<std::int32_t, kPositionCount> end{};
        int open = 0;
        for (int position = 0; position < kPositionCount; ++position) {
            if ((wanted >= 0 && position != wanted) ||
                data.teams[buyer].position_counts[position] >= kPositionBuyCap[position])
                continue;
            const auto& places = market.places_by_position[position];
            const auto first = std::lower_bound(places.begin(), places.end(), market.scan_start);
            position_of[open] = position;
            at[open] = NextOpen(market.next_open[position],
                                static_cast<std::int32_t>(first - places.begin()));
            end[open] = static_cast<std::int32_t>(places.size());
            ++open;
        }
        for (;;) {
            int next = -1;
            int next_place = 0;
            for (int k = 0; k < open; ++k) {
                if (at[k] == end[k]) continue;
                const int place = market.places_by_position[position_of[k]][at[k]];
                if (next < 0 || place < next_place) {
                    next = k;
                    next_place = place;
                }
            }
            if (next < 0) break;
            auto& links = market.next_open[position_of[next]];
            const std::int32_t entry = at[next];
            if (Closed(market, market.candidates[next_place])) {
                links[entry] = entry + 1;
            } else if (buys(next_place)) {
                links[entry] = entry + 1;  // sold
                return true;
            }
            at[next] = NextOpen(links, entry + 1);
        }
    }
    market.last_buyer = buyer;
    market.last_buyer_bought = false;
    return false;
}

void ListClubSurplus(GameData& data, ComputerMarket& market) {
    market.candidates.clear();
    std::fill(market.sales_count.begin(), market.sales_count.end(), 0);
    const int clubs = ClubLimit(data);
    auto lists = [&](int team) {
        return !data.teams[team].human && InEuropeOrSouthAmerica(data.teams[team].country);
    };
    // The listing clubs' players, in the players table's order (each draws its key in turn),
    // read from the clubs' own lists rather than from the table and its retirees.
    std::vector<std::int32_t> listed;
    for (int club = 0; club < clubs; ++club)
        if (lists(club))
            for (const std::int32_t i : data.PlayersOf(club)) {
                const t_player& p = data.players[i];
                if (p.loan_status < 2 && !p.bought_by_computer) listed.push_back(i);
            }
    std::sort(listed.begin(), listed.end());
    std::vector<t_surplus_player> surplus;
    surplus.reserve(listed.size());
    for (const std::int32_t i : listed) {
        const t_player& p = data.players[i];
        surplus.push_back(
            {i, p.strength, p.position, p.team, data.teams[p.team].reputation, Random(500)});
    }
    QuickSortRecords(surplus, CompareSurplusPlayers);

    // Each club's surplus of each position, weakest first as the sorted list ends: the places
    // of (club, position) in one run, so that a club's excess is read off its own run.
    auto slot = [](int team, int position) { return team * kPositionCount + position; };
    std::vector<std::int32_t> run_end(static_cast<std::size_t>(clubs) * kPositionCount + 1, 0);
    for (const t_surplus_player& s : surplus)
        if (ValidPosition(s.position)) ++run_end[slot(s.team, s.position) + 1];
    for (std::size_t k = 1; k < run_end.size(); ++k) run_end[k] += run_end[k - 1];
    std::vector<std::int32_t> run_start(run_end.begin(), run_end.end() - 1);
    std::vector<std::int32_t> runs(surplus.size());
    {
        std::vector<std::int32_t> fill(run_start);
        for (auto it = surplus.rbegin(); it != surplus.rend(); ++it)
            if (ValidPosition(it->position)) runs[fill[slot(it->team, it->position)]++] = it->player;
    }

    for (int club = 0; club < clubs; ++club) {
        if (!lists(club)) continue;
        const t_team& team = data.teams[club];
        const int row = IsLeagueClub(data, club) && team.division != 0 ? team.reputation : -1;
        const int* limits = SurplusLimits(row);
        for (int position = 0; position < kPositionCount; ++position) {
            const int excess = team.position_counts[position] - limits[position];
            const int k = slot(club, position);
            const int take = std::min(std::max(excess, 0), run_end[k + 1] - run_start[k]);
            for (int n = 0; n < take; ++n) AddMarketCandidate(data, market, runs[run_start[k] + n]);
        }
    }
    SortCandidates(market);
}

void RunMarketRounds(GameData& data, ComputerMarket& market) {
    for (int round = 0; round < 4; ++round)
        for (const t_market_buyer& buyer : std::vector<t_market_buyer>(market.buyers))
            if (data.teams[buyer.team].squad_size < kFullSquadForRounds)
                TryComputerPurchase(data, market, buyer.team, FirstShortPosition(data, buyer.team),
                                    1);
    ListClubSurplus(data, market);
    RunNeedRound(data, market);
}

void RunNeedRound(GameData& data, ComputerMarket& market) {
    for (const t_market_buyer& buyer : std::vector<t_market_buyer>(market.buyers))
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int position = FirstShortPosition(data, buyer.team);
            if (position < 0) break;
            TryComputerPurchase(data, market, buyer.team, position, 2);
        }
    // A sale in this round can leave its seller short in turn, so the short clubs go on
    // shopping, one player a turn, as long as one of them still finds a player. The passes
    // are a phase of their own: no buyer starts them as the one that failed last.
    market.last_buyer = -1;
    for (int pass = 0; pass < kShortSquadPasses; ++pass) {
        bool bought = false;
        for (const t_market_buyer& buyer : std::vector<t_market_buyer>(market.buyers))
            if (NeedsPlayers(data.teams[buyer.team]))
                bought |= TryComputerPurchase(data, market, buyer.team,
                                              FirstShortPosition(data, buyer.team), 2);
        if (!bought) break;
    }
}

void RunComputerTransferWindow(GameData& data) {
    const int clubs = std::min<int>(ClubCount(data), data.teams.size());
    ComputerMarket market;
    market.average_strength.assign(clubs, 0);
    market.sales_count.assign(clubs, 0);
    market.scan_start = Random(5);

    std::vector<std::int64_t> sums(clubs, 0);
    std::vector<int> counts(clubs, 0);
    // The clubs' own players from their lists: sums and counts come out the same in any order,
    // and the retired players of every season are not read.
    for (int c = 0; c < clubs; ++c)
        for (const std::int32_t i : data.PlayersOf(c)) {
            t_player& p = data.players[static_cast<std::size_t>(i)];
            p.bought_by_computer = 0;
            sums[c] += p.strength;
            ++counts[c];
        }
    for (int c = 0; c < clubs; ++c)
        if (counts[c] > 0) market.average_strength[c] = static_cast<int>(sums[c] / counts[c]);

    for (std::size_t i = 1; i < data.players.size(); ++i) {
        const t_player& p = data.players[i];
        if (p.team < 0 || p.team >= clubs || !Sells(data, p.team) || p.bought_this_window == 1)
            continue;
        const int avg = market.average_strength[p.team];
        const bool wanted = p.strength >= avg + 10 || p.strength <= avg - 10 ||
                            (p.position == FirstSurplusPosition(data, p.team) && !p.star) ||
                            p.on_sale;
        if (!wanted || (p.star && Random(3) != 1)) continue;
        if (!KeepsEnough(data, p.team, p.position) || p.loan_status == 2) continue;
        AddMarketCandidate(data, market, static_cast<int>(i));
    }
    SortCandidates(market);
    // Few players carry the mark: writing only theirs leaves the rest of the table's memory clean.
    for (t_player& p : data.players)
        if (p.bought_this_window != 0) p.bought_this_window = 0;

    // Every other computer club buys too, but only while its squad is short.
    for (int c = 0; c < clubs; ++c) {
        if (data.teams[c].human) continue;
        market.buyers.push_back(BuyerRecord(data, market, c));
        market.buyers.back().pays_from_cash = Buys(data, c) ? 0 : 1;
    }
    QuickSortRecords(market.buyers, CompareMarketBuyers);
    RunMarketRounds(data, market);
}

int MakeRandomComputerTransfer(GameData& data, int country) {
    const int clubs = std::min<int>(ClubCount(data), data.teams.size());
    if (clubs < 2) return -1;
    const int league = country >= 0 ? FindLeagueConfig(data, country) : -1;
    if (league < 0) country = -1;
    int first = 0;
    int end = clubs;
    const int last = clubs - 1;
    if (country >= 0) {
        first = FirstLeagueClubOf(data, country);
        end = std::min(first + data.league_configs[league].club_count, clubs);
    } else if (data.league_configs.size() >= 2) {
        const int drawn = Random(static_cast<int>(data.league_configs.size()));
        first = FirstLeagueClubOf(data, data.league_configs[drawn].country);
    }
    if (first >= last) return -1;
    auto draw_club = [&] {
        return country >= 0 ? first + Random(end - first) : Random(last - first) + first;
    };

    int seller = -1;
    if (country < 0)
        for (int c = first; c < clubs && seller < 0; ++c) {
            const t_team& t = data.teams[c];
            if (!t.human && t.squad_size >= 24 && t.available_players >= 12 && t.division >= 1)
                seller = c;
        }
    for (int draw = 0; draw < 500 && seller < 0; ++draw) {
        const int c = draw_club();
        const t_team& t = data.teams[c];
        if (!t.human && t.available_players > 16 && t.level > 6 && t.division >= 1) seller = c;
    }
    if (seller < 0) return -1;

    int player = -1;
    for (int draw = 0; draw < 250 && player < 0; ++draw) {
        const int position = Random(kPositionCount);
        if (data.teams[seller].position_counts[position] < 4) continue;
        for (const int i : data.PlayersOf(seller)) {
            const t_player& p = data.players[i];
            if (p.position == position && p.loan_status < 2) {
                player = i;
                break;
            }
        }
    }
    if (player < 1) return -1;

    const t_player& p = data.players[player];
    const t_team& from = data.teams[seller];
    const bool seller_in_europe = ContinentOfCountry(from.country) == ctEurope;
    for (int draw = 0; draw < 500; ++draw) {
        const int c = Random(last - first) + first;
        const t_team& t = data.teams[c];
        if (c == seller || t.human || t.available_players >= 22 || t.division < 1) continue;
        if (std::abs(t.reputation - from.reputation) > 1) continue;
        if (t.position_counts[p.position] >= kRandomTransferCap[p.position]) continue;
        if (seller_in_europe && ContinentOfCountry(t.country) != ctEurope &&
            t.country != p.nationality)
            continue;
        TransferPlayer(data, player, c, ValueUnits(p));
        return player;
    }
    return -1;
}

}  // namespace kv
