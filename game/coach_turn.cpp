/*
 * Runs the human coaches' turns before a match day. OpenMainWindowTurn finds the first human slot
 * whose club plays today, makes it the user club, refreshes it and decides on the autosave;
 * OpenMainWindow then adds the events between rounds. NextHumanTurnOrPlay passes the turn to each
 * remaining club that plays, recording the clubs served in CoachTurn::taken, and once none is left
 * it prepares the computer line-ups. Every update and event acts on game_state.user_club, so that
 * club must be set before they run. Many steps use Random draws, so changing their order changes
 * the rest of the game.
 */
#include "game/coach_turn.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/money.h"
#include "core/random.h"
#include "core/tallies.h"
#include "match/computer_lineups.h"
#include "match/lineup_strength.h"
#include "season/auction.h"
#include "season/calendar.h"
#include "season/calendar_advance.h"
#include "season/club_upkeep.h"
#include "season/fixture_list.h"
#include "season/loans.h"
#include "season/news.h"
#include "season/player_economy.h"
#include "season/purchase_negotiation.h"
#include "season/saved_game_consistency.h"
#include "season/squad_bounds.h"
#include "season/transfers.h"

namespace kv {

namespace {

// The squad is copied, so the loops below keep their list even when a sale or a death moves a
// player out of the club; SellListedPlayers checks the player's team again for that reason.
std::vector<int> SquadOf(const GameData& data, int club) {
    const auto squad = data.PlayersOf(club);
    return {squad.begin(), squad.end()};
}

// A computer club drawn from a slot of the league's division, -1 when the draws find none.
int DrawClubOfDivision(const GameData& data, int league, int division, int draws, int max_squad) {
    // Divisions 1 to 4 index rows 0 to 3 of division_clubs. Each draw picks a random slot, and a
    // club is taken only if it exists, is computer-run and has fewer than max_squad players.
    if (league < 0 || division < 1 || division > 4) return -1;
    const t_league_config& config = data.league_configs[league];
    for (int i = 0; i < draws; ++i) {
        const int club = config.division_clubs[division - 1][Random(ClubsPerDivision(data))];
        if (InTable(data.teams, club) && !data.teams[club].human &&
            data.teams[club].squad_size < max_squad)
            return club;
    }
    return -1;
}

// Morale, for players and teams alike, is kept in the range 1 to 3.
int ClampMorale(int morale) {
    return std::clamp(morale, 1, 3);
}

}  // namespace

bool HumanClubPlaysToday(const GameData& data, int kind, int club) {
    if (!InTable(data.teams, club)) return false;
    const t_team& team = data.teams[club];
    switch (kind) {
        case ckFriendly:
            return ClubHasFriendlyOn(data, data.game_state.calendar_day, club);
        case ckNationalLeague:
            return FindFixtureOnDate(data, club, TodayDate(data)) >= 0;
        case ckNationalCup:
            // From cup round 2 on, a club still in the cup always plays; rounds 0 and 1 depend on
            // the draw of that round.
            if (!team.in_national_cup) return false;
            if (data.game_state.national_cup_round == 0) return NationalCupHasRound0(data, club);
            if (data.game_state.national_cup_round == 1) return NationalCupHasRound1(data, club);
            return true;
        case ckStateChampionship:
            return team.in_state_league;
        case ckContinentalCup:
            return team.in_continental_cup;
        case ckClubWorldCup:
            return team.in_club_world_cup;
        case ckSecondContinentalCup:
            return team.in_second_continental_cup;
        case ckSuperCup:
            return PlaysSuperCup(data, club);
        default:
            return false;
    }
}

// Mode 1 saves on every third counted opening: the counter goes 1, 2, then 3, which triggers the
// save and resets it to 0. Mode 2 saves on every opening. Any other mode never saves, although the
// counter still grows.
bool AutosaveDue(GameData& data) {
    const int mode = data.game_state.autosave_mode;
    ++data.autosave_turn_counter;
    if ((mode == 1 && data.autosave_turn_counter >= 3) || mode == 2) {
        data.autosave_turn_counter = 0;
        return true;
    }
    return false;
}

bool OpenMainWindow(GameData& data, CoachTurn& turn, GameWindows& windows, bool skip_updates) {
    if (!OpenMainWindowTurn(data, turn, skip_updates)) return false;
    RunRoundEvents(data, windows, turn.skip_updates);
    return true;
}

bool OpenMainWindowTurn(GameData& data, CoachTurn& turn, bool skip_updates) {
    t_game_state& gs = data.game_state;
    DrawAuctionReserveMargin(data);
    // The message of a loan held open is one of the turn's updates: a turn spared them, as a
    // loaded game's first is, sent it before the save, and sending it again would draw its
    // wording from the game's draws and play another game.
    ReturnLoanedPlayers(data, TodayDate(data), !skip_updates);
    turn = CoachTurn{};
    bool found = false;
    // Tournaments of national teams give no club turns, so the window does not open.
    if (!IsNationalTeamTournament(gs.match_kind))
        for (int slot = 0; slot < kHumanSlots && !found; ++slot) {
            const int club = gs.human_clubs[slot];
            if (club < 0 || !HumanClubPlaysToday(data, gs.match_kind, club)) continue;
            // human_turn is stored one-based, so NextHumanTurnOrPlay's test slot >= human_turn
            // reads exactly the slots after this one.
            turn.human_turn = slot + 1;
            turn.taken.push_back(club);
            gs.user_club = club;
            found = true;
            // The coach watches his own state's championship first, wherever the last state
            // day stopped; that place is not saved, so a loaded game starts the day the same way.
            if (gs.match_kind == ckStateChampionship) {
                const int state = data.teams[club].state;
                if (state >= 0 && state < kStateCount) data.state_position = state;
            }
        }
    if (!found) {
        // No window opens, so the next one is an ordinary turn.
        data.opening_main_window = 0;
        return false;
    }
    turn.skip_updates = skip_updates;
    RefreshTurn(data, skip_updates);
    // Only openings that ran the updates count towards the autosave.
    if (!skip_updates) turn.autosave = AutosaveDue(data);
    return true;
}

bool NextHumanTurnOrPlay(GameData& data, CoachTurn& turn, GameWindows& windows) {
    t_game_state& gs = data.game_state;
    // Every club that plays today gets one turn, whatever order a resignation left the slots
    // in: the slots are read from the first, passing over the clubs that have had theirs. The
    // slots after the last turn's are read as the turns always read them, each becoming the
    // user club as it is looked at; an earlier one only when it is the one that plays.
    for (int slot = 0; slot < gs.human_count && slot < kHumanSlots; ++slot) {
        const int club = gs.human_clubs[slot];
        if (club < 0 || std::ranges::find(turn.taken, club) != turn.taken.end()) continue;
        const bool plays = HumanClubPlaysToday(data, gs.match_kind, club);
        if (slot >= turn.human_turn) gs.user_club = club;
        if (!plays) continue;
        gs.user_club = club;
        turn.human_turn = slot + 1;
        turn.taken.push_back(club);
        // Only the window's first turn is spared its updates.
        turn.skip_updates = false;
        RefreshTurn(data, false);
        RunRoundEvents(data, windows, false);
        return false;
    }
    // Every club that plays has had its turn, so the round goes to the match day.
    PrepareComputerLineups();
    return true;
}

void RefreshTurn(GameData& data, bool skip_updates) {
    t_game_state& gs = data.game_state;
    const int club = gs.user_club;
    if (!InTable(data.teams, club)) return;
    gs.current_coach = data.teams[club].coach;
    if (!skip_updates) {
        // Sales run before morale, so the morale counts cover only the players still in the squad.
        SellListedPlayers(data);
        UpdateTeamMorale(data, UpdatePlayerMorale(data));
        if (gs.world_cup_on && IsWorldCupYear(data) && gs.league_round == 5 &&
            gs.league_turn == 1 && gs.match_kind == ckNationalLeague)
            AddNewsItem(data, club, neRumour, 1, 0, 0, 0);
    }
    CountAvailablePlayers(0, club);
    SendContractNotices(data, club);
    CountUnreadNews(data, club);
}

// Grades the chance of a sale by how far the asking price exceeds the value. Example: value
// 1,000,000 and asking 1,080,000 give a premium of 80,000, which is above share(5) = 50,000 but
// within share(10) = 100,000, so the sale needs r > 70. The 20 % test is strict, so a premium of
// exactly 20 % falls to the 30 % rule.
bool ListedPlayerSells(long long asking, long long value, int r) {
    const long long premium = asking - value;
    auto share = [value](int percent) {
        return std::llround(static_cast<double>(value) * percent / 100.0);
    };
    if (premium <= 0) return true;
    // Premiums under 1000 are checked before the percentage rules, so on small values this rule
    // wins even where 5 % of the value is below 1000.
    if (premium < 1000) return r > 10;
    if (premium <= share(5)) return r > 30;
    if (premium <= share(10)) return r > 70;
    if (premium < share(20)) return r > 60;
    if (premium <= share(30)) return r > 85;
    if (premium <= share(40)) return r > 90;
    if (premium <= share(50)) return r > 95;
    return false;
}

void SellListedPlayers(GameData& data) {
    const int club = data.game_state.user_club;
    if (!InTable(data.teams, club)) return;
    for (const int p : SquadOf(data, club)) {
        t_player& player = data.players[p];
        if (!player.on_sale || player.team != club) continue;
        const long long asking = MoneyToUnits(player.asking_price);
        const long long value = MoneyToUnits(player.value);
        if (!ListedPlayerSells(asking, value, Random(100))) continue;
        const int league = FindLeagueConfig(data, data.teams[club].country);
        // Without a league config the whole pass stops, not just this player.
        if (league < 0) return;
        // The same floor as the sale command: a squad of 12 with 11 fit, and no loanee.
        CountAvailablePlayers(0, club);
        if (!SaleCommandAllowed(data, p)) continue;
        const t_team& team = data.teams[club];
        const int division_count = data.league_configs[league].division_count;
        int division = team.division;
        // A division of 0, or one past the league's count, draws the buyer from the bottom
        // division; for example, division 0 in a four-division league draws from division 4.
        if (division == 0 || division > division_count) division = division_count;
        // Up to 30 draws for a buyer with fewer than 23 players. The sale is made at the asking
        // price, with both flags set, unlike an accepted bid.
        const int buyer = DrawClubOfDivision(data, league, division, 30, 23);
        if (buyer >= 0) SellPlayer(data, p, buyer, asking, true, true);
    }
}

std::array<int, 3> UpdatePlayerMorale(GameData& data) {
    const int club = data.game_state.user_club;
    std::array<int, 3> counts{};
    if (!InTable(data.teams, club)) return counts;
    const std::vector<int> squad = SquadOf(data, club);
    for (const int p : squad) {
        t_player& player = data.players[p];
        // morale_recovery counts down: a value of 1 lifts morale by one and clears the count. The
        // check comes before the decrement, so a count of 2 becomes 1 this turn and lifts morale
        // on the next turn.
        if (player.morale_recovery == 1) {
            ++player.morale;
            player.morale_recovery = 0;
        }
        if (player.morale_recovery > 1) --player.morale_recovery;
        player.morale = ClampMorale(player.morale);
    }
    // A fight needs two different players from all but the last squad entry.
    if (Random(100) == 1 && squad.size() >= 3) {
        const int high = static_cast<int>(squad.size()) - 1;
        const int a = squad[Random(high)];
        int b = a;
        while (b == a) b = squad[Random(high)];
        // Both players drop to morale 1 and stay there for kLowMoraleTurns turns before
        // recovering.
        for (const int p : {a, b}) {
            data.players[p].morale = 1;
            data.players[p].morale_recovery = kLowMoraleTurns;
        }
        AddNewsItem(data, club, nePlayerMessage, 4, a, b, 0);
    }
    // Only clubs with supporter confidence under 20 can have a player turn sour, on a one-in-30
    // draw.
    if (data.teams[club].supporter_confidence < 20 && Random(30) == 1 && !squad.empty()) {
        const int a = squad[Random(static_cast<int>(squad.size()) - 1)];
        data.players[a].morale = 1;
        data.players[a].morale_recovery = kLowMoraleTurns;
        AddNewsItem(data, club, nePlayerMessage, 5, a, 0, 0);
    }
    // Each player's morale, clamped to 1 to 3, selects the count slot morale - 1.
    for (const int p : squad) ++counts[ClampMorale(data.players[p].morale) - 1];
    return counts;
}

// Starts at 2. Morale is 3 when players at 3 outnumber the rest, 2 when players at 2 outnumber the
// rest (the c3 < c1 test is then skipped), and otherwise 1 when there are more players at 1 than
// at 3. Example: counts {6, 3, 12} give 3, but six players at morale 1 cap it at 2.
int TeamMoraleOf(const std::array<int, 3>& counts) {
    const auto [c1, c2, c3] = counts;
    int morale = 2;
    if (c1 + c2 < c3)
        morale = 3;
    else if (c1 + c3 < c2)
        morale = 2;
    else if (c3 < c1)
        morale = 1;
    if (morale == 3 && (c1 >= 5 || c2 >= 8)) morale = 2;
    return morale;
}

void UpdateTeamMorale(GameData& data, const std::array<int, 3>& counts) {
    const int club = data.game_state.user_club;
    if (!InTable(data.teams, club)) return;
    t_team& team = data.teams[club];
    team.morale = TeamMoraleOf(counts);
    struct DefeatEffect {
        int above;
        int recovery;
    };
    // A heavy_defeat level of 1 to 4 picks an entry: the team loses a morale point when the draw
    // exceeds 50, 40, 20 or 5 respectively, and gains 3, 3, 4 or 5 recovery turns.
    static constexpr std::array<DefeatEffect, 4> kDefeats{{{50, 3}, {40, 3}, {20, 4}, {5, 5}}};
    if (team.heavy_defeat >= 1 && team.heavy_defeat <= 4) {
        const DefeatEffect effect = kDefeats[team.heavy_defeat - 1];
        if (Random(100) > effect.above) {
            --team.morale;
            AddToCount(team.morale_recovery, effect.recovery);
        }
    }
    // The defeat is counted once, then cleared whether or not it hit.
    team.heavy_defeat = 0;
    // The count is decremented before the check, unlike the players' count: 3 becomes 2 with no
    // change; the next turn it becomes 1, which lifts morale and clears the count.
    if (team.morale_recovery > 1) {
        --team.morale_recovery;
        if (team.morale_recovery == 1) {
            ++team.morale;
            team.morale_recovery = 0;
        }
    }
    team.morale = ClampMorale(team.morale);
}

void RunRoundEvents(GameData& data, GameWindows& windows, bool skip_updates) {
    // A turn spared its updates is also spared its events, but the first-turn flag is cleared
    // either way.
    if (!skip_updates) {
        PlayerOfferEvent(data, windows);
        if (CountOfferedForLoan(data, data.game_state.user_club) > 0)
            LoanRequestEvent(data, windows);
        if (data.game_state.match_kind == ckNationalLeague) PlayerDeathEvent(data, windows);
        NationalTeamInvitations(data, windows);
    }
    data.opening_main_window = 0;
}

void PlayerOfferEvent(GameData& data, GameWindows& windows) {
    static constexpr std::array<int, 5> kOfferValueCaps{200'000, 15'000'000, 5'000'000, 3'000'000,
                                                        800'000};
    const t_game_state& gs = data.game_state;
    const int club = gs.user_club;
    // Squads under 15 players receive no offers.
    if (!InTable(data.teams, club) || data.teams[club].squad_size < 15) return;
    // The range is drawn before the one-in-25 gate, so both draws are used even on turns with no
    // offer.
    const int n = Random(100) > 30 ? gs.league_club_count - 1 : ClubCount(data) - 1;
    if (Random(25) != 1) return;
    std::vector<int> candidates;
    for (const int p : SquadOf(data, club))
        if (data.players[p].loan_status == 0) candidates.push_back(p);
    const bool same_division = Random(100) > 50;
    const int division = data.teams[club].division;
    int bidder = -1;
    for (int i = 0; i < 200 && bidder < 0; ++i) {
        const int c = Random(n);
        if (!InTable(data.teams, c)) continue;
        const t_team& t = data.teams[c];
        // A bidder must be computer-run, have fewer than 23 players, be in a division numbered no
        // lower than the user's, and have a level above 8.
        if (t.human || t.squad_size >= 23 || t.division <= 0 || t.division < division ||
            t.level <= 8)
            continue;
        if (same_division && t.division != division) continue;
        bidder = c;
    }
    if (bidder < 0 || candidates.empty()) return;
    // The bidder's division, clamped to 0 to 4, sets the highest player value it bids for; a
    // division-1 bidder, for example, looks only at players worth up to 15,000,000 units. After 28
    // failed picks no offer is made.
    const int cap = kOfferValueCaps[std::clamp(data.teams[bidder].division, 0, 4)];
    int player = -1;
    for (int i = 0; i < 28 && player < 0; ++i) {
        const int p = candidates[Random(static_cast<int>(candidates.size()))];
        if (data.players[p].value <= MoneyFromUnits(cap)) player = p;
    }
    if (player < 0 || data.players[player].team != club) return;
    WindowRequest request{GameWindow::kPlayerOffer};
    request.club = bidder;
    request.player = player;
    windows.Show(request);
}

// Example: a first-division club in a four-division league lending a player of strength 12 moves t
// to 3 and then to 4, so the request comes from division 4. A club outside the divisions is asked
// only from division 3, and only when it has a state division. A bottom-division club is asked
// from its own division; any other club is asked from its own division one time in three,
// otherwise from the division above.
int LoanRequestDivision(int user_division, int division_count, int state_division, int strength) {
    if (user_division == 0) return state_division > 0 ? 3 : -1;
    if (user_division == division_count) return user_division;
    if (user_division == 1) {
        int t = 1 + Random(2);
        if (division_count >= 3 && strength <= 20) t = 3;
        if (division_count >= 4 && strength <= 15) t = 4;
        return t;
    }
    return Random(3) == 0 ? user_division : user_division - 1;
}

void LoanRequestEvent(GameData& data, GameWindows& windows) {
    const int club = data.game_state.user_club;
    if (!InTable(data.teams, club)) return;
    const t_team& team = data.teams[club];
    const int league = FindLeagueConfig(data, team.country);
    if (league < 0) return;
    const int division_count = data.league_configs[league].division_count;
    int player = -1;
    // The first player in squad order with loan_status 1 is the one requested.
    for (const int p : SquadOf(data, club))
        if (data.players[p].loan_status == 1) {
            player = p;
            break;
        }
    // A club that cannot let a player go is asked for none.
    if (player < 0 || !CanLose(data, club)) return;
    const int division = LoanRequestDivision(team.division, division_count, team.state_division,
                                             data.players[player].strength);
    if (division < 1 || division > division_count) return;
    // Up to 200 draws for a borrower with fewer than 25 players.
    const int borrower = DrawClubOfDivision(data, league, division, 200, 25);
    if (borrower < 0) return;
    WindowRequest request{GameWindow::kLoanRequest};
    request.club = borrower;
    request.player = player;
    windows.Show(request);
}

void PlayerDeathEvent(GameData& data, GameWindows& windows) {
    const int club = data.game_state.user_club;
    // A club down to the fewest players a league club plays with could not field a side
    // without him: the old player lives on until it has another.
    if (!InTable(data.teams, club) || !CanLose(data, club)) return;
    for (const int p : SquadOf(data, club)) {
        t_player& player = data.players[p];
        // Players under 53 never die; from 53 to 60 one draw in three kills, and over 60 death is
        // certain. At most one player dies per turn.
        if (player.age < 53) continue;
        if (Random(3) != 1 && player.age <= 60) continue;
        // The player leaves all clubs first, so the recount and the wage bill that follow no
        // longer include him. The club then loses kPointsTakenForADeath league points.
        data.SetPlayerTeam(p, -1);
        CloseLoansOf(data, p);
        CountSquad(data, club);
        CalcWageBill(data, club);
        data.teams[club].points[ckNationalLeague] -= kPointsTakenForADeath;
        WindowRequest request{GameWindow::kDeathNotice};
        request.club = club;
        request.player = p;
        windows.Show(request);
        return;
    }
}

void NationalTeamInvitations(GameData& data, GameWindows& windows) {
    const t_game_state& gs = data.game_state;
    const int club = gs.user_club;
    if (!InTable(data.teams, club) || gs.match_kind != ckNationalLeague || gs.league_turn != 1)
        return;
    // Invitations come only on the first league turn: in rounds 5 to 9 with divisions of 20, or in
    // round 5 with divisions of 10.
    const bool in_rounds =
        (gs.league_format == kDivisionsOf20 && gs.league_round >= 5 && gs.league_round <= 9) ||
        (gs.league_format == kDivisionsOf10 && gs.league_round == 5);
    if (!in_rounds) return;
    const int coach = gs.current_coach;
    if (!InTable(data.coaches, coach) || data.coaches[coach].national_team_job) return;
    const t_team& team = data.teams[club];
    auto invite = [&](int kind, int tier) {
        WindowRequest request{GameWindow::kNationalTeamInvitation};
        request.kind = kind;
        request.tier = tier;
        request.coach = coach;
        request.club = club;
        windows.Show(request);
    };
    if (gs.world_cup_on && IsWorldCupYear(data)) {
        const int position = team.table_position[ckNationalLeague];
        // From season 2 on, a first-division club or a league leader gets the first tier; in
        // season 1 only a first-division club in the top six does.
        const bool first_tier = gs.season >= 2
                                    ? team.division == 1 || position == 1
                                    : team.division == 1 && position >= 1 && position <= 6;
        invite(ckWorldCup, first_tier ? 1 : 2);
    }
    if (gs.copa_america_on && IsAmericasNationsCupYear(data))
        invite(ckAmericasNationsCup,
               team.division == 1 || team.division == 2 || gs.human_count > 4 ? 1 : 2);
    if (gs.euro_on && IsEuropeanNationsCupYear(data))
        invite(ckEuropeanNationsCup, team.division == 1 || team.division == 2 ? 1 : 2);
}

}  // namespace kv
