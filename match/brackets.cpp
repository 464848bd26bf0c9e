/*
 * Settles the knock-out days of the national tournaments and the club world cup. The day's scores
 * go into the bracket ties, winners are set by goals or by shoot-outs, and the layout's feeds
 * carry teams into the next stage's ties. The last stage hands out placings, honours and rewards.
 * Each Finish function reads the current round or stage, writes the scores from TieBase on,
 * advances the counter and only then decides the ties, so SetWinnerOf sees the advanced value.
 * Shoot-out state is kept in GameData's pending_shootouts and shootout fields.
 */
#include "match/brackets.h"

#include <algorithm>
#include <string>

#include "core/field_readers.h"
#include "core/money.h"
#include "core/random.h"
#include "core/tallies.h"
#include "core/types.h"
#include "match/booking.h"
#include "match/knockout.h"
#include "match/match_decisions.h"
#include "match/match_events.h"
#include "match/match_tables.h"
#include "match/ratings.h"
#include "season/bracket_layout.h"
#include "season/histories.h"

namespace kv {
namespace {

enum class Bracket { kNational, kClubWorldCup };

// Ties are numbered from 1; any number outside the bracket's size, 0 included, gives nullptr,
// which AdvanceBracket uses for feeds without a first source.
t_bracket_tie* TieAt(Bracket b, int tie) {
    GameData& gd = Game();
    if (b == Bracket::kNational)
        return tie >= 1 && tie <= kNationalBracketTies ? &gd.national_tournament_bracket[tie - 1]
                                                       : nullptr;
    return tie >= 1 && tie <= kClubWorldCupTies ? &gd.club_world_cup_bracket[tie - 1] : nullptr;
}

// Side 1 means team_a wins, any other side team_b. The loser's competition flag is cleared only
// while stage is below last_stage_with_exit; from that stage on it stays set.
void SetWinner(Bracket b, int tie, int side, int last_stage_with_exit, int stage) {
    t_bracket_tie* t = TieAt(b, tie);
    if (!t) return;
    t->winner = side == 1 ? t->team_a : t->team_b;
    if (stage >= last_stage_with_exit) return;
    if (t_team* loser = TeamAt(LoserOf(*t))) {
        if (b == Bracket::kNational)
            loser->in_tournament = 0;
        else
            loser->in_club_world_cup = 0;
    }
}

void SetWinnerOf(Bracket b, int tie, int side) {
    const t_game_state& gs = Game().game_state;
    if (b == Bracket::kClubWorldCup) return SetWinner(b, tie, side, 3, gs.club_world_cup_stage);
    // The round compared is the one after the day played. World Cup ties decided when the round
    // reads 7 or more keep their losers flagged, and nations cup ties from 6.
    const int last = gs.match_kind == ckWorldCup ? 7 : 6;
    SetWinner(b, tie, side, last, gs.tournament_round);
}

// The day's scores into ties base + 1 .. base + day_match_count.
void WriteScores(Bracket b, int base) {
    GameData& gd = Game();
    for (int i = 1; i <= gd.day_match_count; ++i) {
        t_bracket_tie* t = TieAt(b, base + i);
        if (!t) break;
        const jogos& m = gd.day_matches[i];
        t->goals_a = m.goals[0];
        t->goals_b = m.goals[1];
        // Example: goals 2 and 1 give "2x1"; DecideTies may later append the shoot-out result.
        t->score_text.set(std::to_string(t->goals_a) + "x" + std::to_string(t->goals_b));
    }
}

// Winners by goals, level ties by shoot-outs; true when there were shoot-outs.
bool DecideTies(Bracket b, int base, MatchDecisions* decisions) {
    GameData& gd = Game();
    // Cleared first, so a day with no level ties reports no shoot-outs.
    gd.pending_shootout_count = 0;
    for (int i = 1; i <= gd.day_match_count; ++i) {
        const t_bracket_tie* t = TieAt(b, base + i);
        if (!t) break;
        if (t->goals_a != t->goals_b)
            SetWinnerOf(b, base + i, t->goals_a > t->goals_b ? 1 : 2);
        else if (gd.pending_shootout_count < static_cast<int>(gd.pending_shootouts.size()))
            gd.pending_shootouts[gd.pending_shootout_count++] = base + i;
    }
    for (int n = 0; n < gd.pending_shootout_count; ++n) {
        const int tie = gd.pending_shootouts[n];
        // Only ties that TieAt found were queued above.
        t_bracket_tie& t = *TieAt(b, tie);
        const bool human = IsHumanTeam(t.team_a) || IsHumanTeam(t.team_b);
        gd.shootout_tie = tie;
        gd.shootout_team_a = t.team_a;
        gd.shootout_team_b = t.team_b;
        // shootout_order_turn is set only when a human club is in the tie; other ties leave it as
        // it stands.
        if (human) gd.shootout_order_turn = 1;
        std::optional<ShootoutScore> score;
        // Played out only for a human tie or when AI shoot-outs are shown, and only with a
        // decisions object. Otherwise, or on a level result, a random one-goal margin decides.
        if ((human || gd.game_state.show_ai_shootouts) && decisions)
            score = decisions->PlayShootout(t.team_a, t.team_b);
        if (!score || score->goals_a == score->goals_b) {
            const int x = RandInt(7) + 3;
            const int y = RandInt(7) + 3;
            // Example: x 6 and y 8 give 7x8 for team_b; x 5 and y 5 give 5x4, so equal draws go to
            // team_a.
            score = y > x ? ShootoutScore{y - 1, y} : ShootoutScore{x, x - 1};
        }
        const int side = score->goals_a > score->goals_b ? 1 : 2;
        gd.shootout_winner = side;
        t.score_text.set(t.score_text.str() + ";P:" + std::to_string(score->goals_a) + "x" +
                         std::to_string(score->goals_b));
        // The day match is marked and archived only when one is found for the pair; the tie gets
        // its winner either way.
        if (const int m = FindDayMatchOf(t.team_a, t.team_b); m > 0) {
            gd.day_matches[m].on_penalties = 1;
            gd.day_matches[m].shootout_goals[0] = score->goals_a;
            gd.day_matches[m].shootout_goals[1] = score->goals_b;
            ArchiveShootout(m);
        }
        SetWinnerOf(b, tie, side);
    }
    return gd.pending_shootout_count > 0;
}

// The ties the layout fills once `stage` is reached, from the ties of the stage before.
void AdvanceBracket(Bracket b, int kind, int stage) {
    // A feed with from_a 0 leaves team_a as it is and fills only team_b. A feed whose target or
    // second source is missing is skipped.
    for (const BracketFeed& feed : BracketLayoutOf(kind).feeds) {
        if (feed.stage != stage) continue;
        t_bracket_tie* t = TieAt(b, feed.tie);
        const t_bracket_tie* a = TieAt(b, feed.from_a);
        const t_bracket_tie* c = TieAt(b, feed.from_b);
        if (!t || !c || (feed.from_a != 0 && !a)) continue;
        if (a) t->team_a = FedTeam(*a, feed.losers);
        t->team_b = FedTeam(*c, feed.losers);
    }
}

// The first tie of the day's stage, less one; 0 outside the knock-out stages.
int TieBase(int kind, int stage) {
    const BracketStage* s = FindBracketStage(BracketLayoutOf(kind), stage);
    // Example: a stage whose first tie is 9 gives base 8, so day match 1 goes into tie 9.
    return s ? s->first_tie - 1 : 0;
}

void CloseNationalTournament(int kind, int final_tie, int third_tie) {
    GameData& gd = Game();
    gd.game_state.tournament_over = 1;
    // Every coach loses his national team job when any of the three tournaments closes.
    for (t_coach& c : gd.coaches) c.national_team_job = 0;
    if (kind == ckWorldCup) CountUpTo(gd.game_state.world_cup_edition, kLastSeason);
    if (kind == ckAmericasNationsCup) CountUpTo(gd.game_state.americas_cup_edition, kLastSeason);
    if (kind == ckEuropeanNationsCup) CountUpTo(gd.game_state.european_cup_edition, kLastSeason);
    const t_bracket_tie& final_match = *TieAt(Bracket::kNational, final_tie);
    const t_bracket_tie& third = *TieAt(Bracket::kNational, third_tie);
    // Places 1 to 4 are the final's winner and loser, then the third-place tie's winner and loser;
    // teams TeamAt does not find get no honour.
    const int placed[4] = {final_match.winner, LoserOf(final_match), third.winner, LoserOf(third)};
    for (int i = 0; i < 4; ++i)
        if (TeamAt(placed[i])) AddHonour(gd, kind, placed[i], -1, -1, -1, -1, i + 1);
    const int champion = placed[0];
    if (const t_team* t = TeamAt(champion); t && t->coach >= 0)
        AddPlacingRecord(gd, kind, champion, t->coach, -1, 1, t->country);
    AwardTopScorer(kind, -1, -1, -1, -1);
    gd.tournament_just_ended = 1;
}

}  // namespace

bool FinishWorldCupDay(MatchDecisions* decisions) {
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    const int s = gs.tournament_round;
    const int base = TieBase(ckWorldCup, s);
    // Rounds 1 to 3 write no bracket scores.
    if (s > 3) WriteScores(Bracket::kNational, base);
    CountUpTo(gs.tournament_round, kLastRound);
    gd.pending_shootout_count = 0;
    // The counter is advanced before deciding. After the day of round 4 it reads 5, the first
    // value on which ties are decided.
    if (gs.tournament_round < 5) return false;
    const bool shootouts = DecideTies(Bracket::kNational, base, decisions);
    AdvanceWorldCupBracket();
    // CloseWorldCup acts only once the round reads 8, which closes with ties 15 and 16 as final
    // and third place.
    CloseWorldCup();
    return shootouts;
}

bool FinishNationsCupDay(MatchDecisions* decisions) {
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    const int kind = gs.match_kind;
    const int s = gs.tournament_round;
    const int base = TieBase(kind, s);
    if (s > 3) WriteScores(Bracket::kNational, base);
    CountUpTo(gs.tournament_round, kLastRound);
    gd.pending_shootout_count = 0;
    if (gs.tournament_round < 5) return false;
    const bool shootouts = DecideTies(Bracket::kNational, base, decisions);
    AdvanceNationsCupBracket();
    // Any match kind other than the Americas cup is closed as the European cup.
    if (kind == ckAmericasNationsCup)
        CloseAmericasCup();
    else
        CloseEuropeanCup();
    return shootouts;
}

bool FinishClubWorldCupDay(MatchDecisions* decisions) {
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    // A club world cup day is held to at most two matches, so later day matches get no tie.
    gd.day_match_count = std::min(gd.day_match_count, 2);
    const int stage = std::clamp(gs.club_world_cup_stage, 1, 3);
    const int base = TieBase(ckClubWorldCup, stage);
    WriteScores(Bracket::kClubWorldCup, base);
    // Advanced before DecideTies. After stage 2 the stage reads 3, which reaches SetWinner's limit
    // of 3, so those losers keep their flag.
    gs.club_world_cup_stage = stage + 1;
    const bool shootouts = DecideTies(Bracket::kClubWorldCup, base, decisions);
    AdvanceClubWorldCupBracket();
    CloseClubWorldCup();
    return shootouts;
}

void AdvanceWorldCupBracket() {
    AdvanceBracket(Bracket::kNational, ckWorldCup, Game().game_state.tournament_round);
}

void AdvanceNationsCupBracket() {
    const t_game_state& gs = Game().game_state;
    AdvanceBracket(Bracket::kNational, gs.match_kind, gs.tournament_round);
}

void AdvanceClubWorldCupBracket() {
    GameData& gd = Game();
    auto& ties = gd.club_world_cup_bracket;
    const int stage = gd.game_state.club_world_cup_stage;
    AdvanceBracket(Bracket::kClubWorldCup, ckClubWorldCup, stage);
    if (stage == 2) {
        // The array is 0-based: ties[0] and ties[1] are ties 1 and 2, and their losers are booked
        // at place 10.
        RecordCompetitionResult(LoserOf(ties[0]), 10, ckClubWorldCup, -1);
        RecordCompetitionResult(LoserOf(ties[1]), 10, ckClubWorldCup, -1);
    } else if (stage >= 4) {
        // ties[4] and ties[5] are the final and third-place ties that CloseClubWorldCup also
        // reads.
        RecordCompetitionResult(LoserOf(ties[4]), 2, ckClubWorldCup, -1);
        RecordCompetitionResult(ties[4].winner, 1, ckClubWorldCup, -1);
        RecordCompetitionResult(LoserOf(ties[5]), 4, ckClubWorldCup, -1);
        RecordCompetitionResult(ties[5].winner, 3, ckClubWorldCup, -1);
    }
}

void CloseWorldCup() {
    // Ties 15 and 16 serve as the final and the third-place tie.
    if (Game().game_state.tournament_round == 8) CloseNationalTournament(ckWorldCup, 15, 16);
}

void CloseAmericasCup() {
    // Nations cups close on round 7, with tie 7 as the final and tie 8 as third place.
    if (Game().game_state.tournament_round == 7)
        CloseNationalTournament(ckAmericasNationsCup, 7, 8);
}

void CloseEuropeanCup() {
    if (Game().game_state.tournament_round == 7)
        CloseNationalTournament(ckEuropeanNationsCup, 7, 8);
}

void CloseClubWorldCup() {
    GameData& gd = Game();
    // Runs only after the final stage's day has moved the stage to 4.
    if (gd.game_state.club_world_cup_stage < 4) return;
    const t_bracket_tie& final_match = gd.club_world_cup_bracket[4];
    const t_bracket_tie& third = gd.club_world_cup_bracket[5];
    const int w = final_match.winner;
    const int r = LoserOf(final_match);
    const int t = third.winner;
    const int q = LoserOf(third);
    if (CoachOfTeam(w) >= 0) AddCoachSeasonStat(gd, CoachOfTeam(w), w, 50, "pr");
    // Ranking points: 30 to the winner, 15 to the runner-up and 10 to the third-place loser.
    if (t_team* team = TeamAt(w)) AddToCount(team->ranking_points[ckClubWorldCup - 1], 30);
    if (t_team* team = TeamAt(r)) AddToCount(team->ranking_points[ckClubWorldCup - 1], 15);
    if (t_team* team = TeamAt(q)) AddToCount(team->ranking_points[ckClubWorldCup - 1], 10);
    const int clubs = gd.game_state.league_club_count;
    // Prize money goes only to teams whose index is below league_club_count.
    if (w >= 0 && w < clubs) TeamAt(w)->cash = AddToCash(TeamAt(w)->cash, MoneyFromUnits(5000000));
    if (r >= 0 && r < clubs) TeamAt(r)->cash = AddToCash(TeamAt(r)->cash, MoneyFromUnits(3000000));
    if (t_coach* c = TableEntry(gd.coaches, CoachOfTeam(w))) AddCoachTitle(*c, ckClubWorldCup);
    AwardTopScorer(ckClubWorldCup, -1, -1, -1, -1);
    const int placed[4] = {w, r, t, q};
    for (int i = 0; i < 4; ++i)
        if (TeamAt(placed[i])) AddHonour(gd, ckClubWorldCup, placed[i], -1, -1, -1, -1, i + 1);
    // Placing records go only to the winner and the runner-up.
    if (TeamAt(w)) AddPlacingRecord(gd, ckClubWorldCup, w, CoachOfTeam(w), -1, 1, -1);
    if (TeamAt(r)) AddPlacingRecord(gd, ckClubWorldCup, r, CoachOfTeam(r), -1, 2, -1);
}

}  // namespace kv
