/*
 * Moves coaches between clubs and keeps the records tied together. HireCoach and ReleaseCoach set
 * the club's coach and the coach's club; for a human coach they also update the human_clubs slots,
 * the human count and the league and state has_human_club flags, re-sorting the slots through
 * SortHumanClubs each time. Releasing a human coach also calls off his club's unplayed friendlies
 * and leaves its inbox items without an owner. The helpers at the end create free computer coaches
 * and find them by country and division.
 */
#include "season/coaches.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "season/contract_dates.h"
#include "season/human_involvement.h"
#include "season/news.h"

namespace kv {
namespace {

// Empty slots (-1) are swapped for this key before sorting so they land after every club index
// below it, then swapped back.
constexpr std::int32_t kEmptySlotKey = 5000;

// Players on loan keep their contract end: it is the day the loan ends.
void CalmSquad(GameData& data, int club) {
    for (const int i : data.PlayersOf(club)) {
        t_player& p = data.players[i];
        p.on_sale = 0;
        p.morale = 3;
        // A status of 1 is cleared first, so these players also get a new contract end on the next
        // line.
        if (p.loan_status == 1) p.loan_status = 0;
        if (p.loan_status != 2) SetContractEndWeeks(data, 10 + Random(30), i);
    }
}

// Divisions outside 0..4 give -1, which HireCoach reads as leaving the club's cash as it is;
// division 2, for example, gets 4,000,000 units plus a random extra.
Money StartingCash(int division) {
    switch (division) {
        case 0:
            return MoneyFromUnits(500'000 + Random(200'000));
        case 1:
            return MoneyFromUnits(6'000'000 + Random(2'000'000));
        case 2:
            return MoneyFromUnits(4'000'000 + Random(1'000'000));
        case 3:
            return MoneyFromUnits(2'000'000 + Random(1'000'000));
        case 4:
            return MoneyFromUnits(1'000'000 + Random(500'000));
        default:
            return -1;
    }
}

// Also guards the index into state_leagues: the state must lie in 0..kStateCount-1.
bool StateLeagueOfClub(const GameData& data, const t_team& team) {
    return data.game_state.state_leagues_on && team.country == kHomeCountry && team.state >= 0 &&
           team.state < kStateCount;
}

template <class Test>
int CountHumanLeagueClubs(const GameData& data, Test test) {
    // Only the first league_club_count teams are counted; the min keeps the loop inside the table
    // if that count is larger.
    const int n = std::min<int>(data.game_state.league_club_count, data.teams.size());
    int count = 0;
    for (int t = 0; t < n; ++t)
        if (data.teams[t].human && test(data.teams[t])) ++count;
    return count;
}

// A record with an empty name never counts as a free coach.
bool IsFree(const t_coach& c) {
    return !c.employed && !c.human && !c.name.empty();
}

}  // namespace

void HireCoach(GameData& data, int club, int coach) {
    // Out-of-range indices make the call do nothing.
    if (!InTable(data.teams, club) || !InTable(data.coaches, coach)) return;
    t_team& team = data.teams[club];
    t_coach& c = data.coaches[coach];
    team.coach = coach;
    c.club = club;
    c.employed = 1;
    c.hire_lock = 5;
    team.board_confidence = 100;
    team.supporter_confidence = 80;
    if (InTable(data.finances, club)) data.finances[club].loan = 0;
    // The division's default ticket prices are copied only when the division indexes that table.
    if (team.division >= 0 && team.division < kTicketPriceRows)
        std::copy(data.ticket_prices[team.division].begin(),
                  data.ticket_prices[team.division].end(), team.ticket_prices);

    if (c.human) {
        t_game_state& gs = data.game_state;
        team.human = 1;
        gs.human_count += 1;
        // The club takes the first empty (-1) slot; SortHumanClubs then restores ascending order.
        for (std::int32_t& slot : gs.human_clubs)
            if (slot == -1) {
                slot = club;
                break;
            }
        SortHumanClubs(data);
        const int league = FindLeagueConfig(data, team.country);
        if (league >= 0) data.league_configs[league].has_human_club = 1;
        if (StateLeagueOfClub(data, team) && data.state_leagues[team.state].active)
            data.state_leagues[team.state].has_human_club = 1;
        CalmSquad(data, club);
    }

    // Runs for computer and human hires alike.
    const Money cash = StartingCash(team.division);
    if (cash >= 0) team.cash = cash;
    // Every hire, human or not, is logged with the current season.
    t_coach_appointment& a = AppendRecord(data.coach_appointment_log);
    a.coach = coach;
    a.season = data.game_state.season;
    a.team = club;
}

void ReleaseCoach(GameData& data, int club, int coach) {
    if (!InTable(data.teams, club) || !InTable(data.coaches, coach)) return;
    t_team& team = data.teams[club];
    t_coach& c = data.coaches[coach];
    t_game_state& gs = data.game_state;
    const int league = FindLeagueConfig(data, team.country);
    c.division = team.division;
    // A human coach leaving division 2 of a two-division country in the divisions-of-10 format is
    // recorded at division 4 instead.
    if (c.human && gs.league_format == kDivisionsOf10 && league >= 0 &&
        data.league_configs[league].division_count == 2 && team.division == 2)
        c.division = 4;
    c.club = -1;
    c.last_club = club;
    team.coach = -1;
    c.employed = 0;
    // Computer coaches stop here; the rest keeps only the human bookkeeping.
    if (!c.human) return;

    CalmSquad(data, club);
    data.fallback_league = league;  // the national-cup matches shown follow the league left
    team.human = 0;
    gs.human_count -= 1;
    for (std::int32_t& slot : gs.human_clubs)
        if (slot == club) slot = -1;
    SortHumanClubs(data);
    if (gs.match_kind != ckFriendly) CancelFriendliesOf(data, club);
    DetachNewsOf(data, club);
    // The counts run after team.human was cleared, so the club just left is not counted; a flag is
    // cleared only when no human club remains.
    if (league >= 0 && CountHumanClubsInCountry(data, team.country) == 0)
        data.league_configs[league].has_human_club = 0;
    if (StateLeagueOfClub(data, team) && CountHumanClubsInState(data, team.state) == 0)
        data.state_leagues[team.state].has_human_club = 0;
}

void CancelFriendliesOf(GameData& data, int club) {
    for (t_friendly& f : data.friendlies)
        if (!f.taken && (f.home == club || f.away == club)) {
            // The other human coach booked the day for it and would otherwise find it empty
            // with no word of why.
            const int other = f.home == club ? f.away : f.home;
            // The other != club test skips a fixture with the club on both sides.
            if (other != club && IsHumanManaged(data, other))
                AddNewsItem(data, other, neFriendlyCancelled, 0, 0, club, 0);
            // Marking it taken keeps this and later passes from touching it again.
            f.taken = 1;
            f.home = -1;
            f.away = -1;
        }
}

void DetachNewsOf(GameData& data, int club) {
    for (t_news_item& item : data.inbox)
        if (item.club == club) item.club = -1;
}

int CountHumanClubsInCountry(const GameData& data, int country) {
    return CountHumanLeagueClubs(data, [country](const t_team& t) { return t.country == country; });
}

int CountHumanClubsInState(const GameData& data, int state) {
    return CountHumanLeagueClubs(data, [state](const t_team& t) { return t.state == state; });
}

void SortHumanClubs(GameData& data) {
    t_game_state& gs = data.game_state;
    for (std::int32_t& slot : gs.human_clubs)
        if (slot == -1) slot = kEmptySlotKey;
    // high is the last index, hence size minus one.
    SortIntArray(gs.human_clubs, static_cast<int>(std::size(gs.human_clubs)) - 1);
    for (std::int32_t& slot : gs.human_clubs)
        if (slot == kEmptySlotKey) slot = -1;
    if (!gs.state_leagues_on) return;
    for (t_state_league& league : data.state_leagues) {
        league.has_human_club = 0;
        // group_count + 1 groups are read, clamped to 0..5 so no group past the fifth is touched.
        const int groups = std::clamp(league.group_count + 1, 0, 5);
        for (int g = 0; g < groups; ++g)
            for (int team : league.groups[g])
                if (InTable(data.teams, team) && data.teams[team].human) league.has_human_club = 1;
    }
}

void SortIntArray(std::int32_t* values, int high) {
    // A high of 0 or less leaves the array untouched.
    if (high > 0) std::sort(values, values + high + 1);
}

std::string RandomCoachName() {
    static constexpr std::array<const char*, 11> kFirst = {
        "João",      "Paulo",  "André",   "Salvador", "Juarez", "Epitácio",
        "Jacozinho", "Gerard", "Firmino", "Sandro",   "Vítor"};
    static constexpr std::array<const char*, 11> kLast = {
        "Silva", "Pinto",   "Souza",    "Oliveira",   "Magalhães", "Ferreira",
        "Peres", "Batista", "Silveira", "Nascimento", "Santos"};
    std::string name = kFirst[Random(11)];
    return name + " " + kLast[Random(11)];
}

int CreateCoach(GameData& data, int club) {
    t_coach& c = AppendRecord(data.coaches);
    c.name.set(RandomCoachName());
    c.club = -1;
    c.last_club = -1;
    // An out-of-range club leaves country and division at the record's defaults.
    if (InTable(data.teams, club)) {
        c.country = data.teams[club].country;
        c.division = data.teams[club].division;
    }
    // The appended coach is the last record.
    return static_cast<int>(data.coaches.size()) - 1;
}

int FindFreeCoach(const GameData& data, int country) {
    for (std::size_t i = 0; i < data.coaches.size(); ++i) {
        const t_coach& c = data.coaches[i];
        // The first match in table order wins; -1 means none.
        if (IsFree(c) && (country == -1 || c.country == country)) return static_cast<int>(i);
    }
    return -1;
}

int FindFreeCoachForDivision(const GameData& data, int country, int division) {
    for (std::size_t i = 0; i < data.coaches.size(); ++i) {
        const t_coach& c = data.coaches[i];
        if (IsFree(c) && (country == -1 || c.country == country) && c.division == division)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace kv
