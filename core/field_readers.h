#pragma once
// Small readings of the records that many rules share.

#include "core/dates.h"
#include "core/game_data.h"

namespace kv {

// The date of the current calendar day; 0 while the day is outside the calendar
// (before any game is built).
TDateTime TodayDate(const GameData& g);

// Whether a player may be picked for a match of this kind: fewer than three yellow
// cards and no suspension in the kind, and not injured beyond today. A kind outside
// 0..10 makes nobody available. Inline: every line-up asks it of every player.
inline bool IsPlayerAvailable(const t_player& p, int kind, TDateTime today) {
    if (kind < 0 || kind >= kCompetitionKindCount) return false;
    return p.yellow_cards[kind] < 3 && p.suspension[kind] == 0 && !(p.injured_until > today);
}

// Whether the player moved between two human coaches' clubs today: he plays for his club from
// its next match day on. The moves between two human clubs mark him; the mark lasts the day
// only (the clean-up before the kick-off and the calendar's next day clear it), so it is the one
// answer to "moved today" for every line-up, the day's mend of the sides sent out and the checks.
inline bool MovedToday(const t_player& p) {
    return p.moved_this_round != 0;
}

// Whether today's move keeps the player out of a side: out of his club's, never out of a national
// side's, which calls him up whichever club he plays for. Every line-up, the coach's list and the
// computer's, the mend and the checks ask it.
inline bool HeldOutByTodaysMove(bool moved_today, bool national) {
    return moved_today && !national;
}
inline bool HeldOutByTodaysMove(const t_player& p, bool national) {
    return HeldOutByTodaysMove(MovedToday(p), national);
}

// Whether a coach may put the player on a shirt today: available, and for a club (not a
// national team) neither moved today nor out of contract. The line-up list, the mend of a side
// sent out and the kick-off's check all count with it.
inline bool SelectableToday(const t_player& p, int kind, TDateTime today, bool national) {
    if (!IsPlayerAvailable(p, kind, today) || HeldOutByTodaysMove(p, national)) return false;
    return national || !(p.contract_end < today);
}

// The one picture code every squad list shows for a player's condition in a kind: 0
// available, 1 suspended, 3 injured, 4 three yellow cards; a star adds 4 (12 when available).
// A kind outside 0..10 reads the national league's cards.
int ConditionPicture(const t_player& p, int kind, TDateTime today);

// Table draws of a kind (there is no draws field); 0 for a kind without tallies.
int Draws(const t_team& t, int kind);

// Clubs in each division of the game's league format: 20 or 10.
int ClubsPerDivision(const GameData& g);

// Teams below the club count are clubs; the national teams follow them.
int ClubCount(const GameData& g);
// The club count kept inside `teams`, for counts that come from a saved game.
int ClubLimit(const GameData& g);
bool IsClub(const GameData& g, int team);
// The clubs of the leagues come first, before the background clubs.
bool IsLeagueClub(const GameData& g, int team);
bool IsNationalTeam(const GameData& g, int team);
// Whether the team is a human coach's; false for an index outside the teams.
inline bool IsHumanTeam(const GameData& g, int team) {
    return InTable(g.teams, team) && g.teams[team].human;
}

// Titles of a coach by competition kind 0..10. Kinds 0..9 are `titles`; the super
// cup (kind 10) is kept in the unused entry 0 of `division_titles`. Other kinds
// count nothing.
int CoachTitleCount(const t_coach& c, int kind);
void AddCoachTitle(t_coach& c, int kind);

}  // namespace kv
