#pragma once
// Players leave the game only by retiring, and every retirement brings in a successor from
// the club's youth team, so squads keep their size. Now and then the retiree becomes a coach.

#include <string>
#include <string_view>

namespace kv {

class GameData;

// Whether an old player of a computer club retires at the season change (the caller has
// checked the club and that he is above 31).
bool RetirementDue(GameData& data, int player);

// The successor's name as his record keeps it: the name typed without the blanks around it;
// empty when nothing of it can name a player (only blanks, or a control character), which
// the squad lists could not show and no saved game may hold.
std::string SuccessorName(std::string_view typed);

// Retires the player and appends his successor as the last entry of `players`, at the club
// the retiree plays for (a retiree out on loan: the borrower's, his loan closed). A name that
// SuccessorName empties keeps the retiree's; a position of -1 keeps his position and
// characteristics, 0..4 sets the position with characteristics drawn for it.
void RetirePlayer(GameData& data, int player, const std::string& successor_name,
                  int successor_position);

// The coach retires his player and promotes a youth in his place: the chosen position
// (0..4) is kept as the player's own unless it differs. Returns the successor, -1 when
// SuccessorName empties the name or RetireCommandAllowed refuses the player (nothing happens
// then).
int PromoteYouth(GameData& data, int player, const std::string& name, int position);

// Appends a free computer coach who last worked at the club.
void AddRetiredCoach(GameData& data, int club, const std::string& name);

}  // namespace kv
