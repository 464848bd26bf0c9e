#pragma once
// A team's place in the last table of each competition kind closed (t_team::table_position) is
// its row in that table: within the rows the table has. The team view and the main window show
// the league's place ("1ª divisão - 3º colocado"), and the board and the job offers judge a
// coach by it.

#include <string>

namespace kv {

class GameData;

// Empty when every team's places lie within the tables it stands in: the league's within the
// clubs of its division (none for a club in no division), a state championship's within a
// group's six, a continental cup's and a national-team tournament's within a group's four, and
// none for the kinds without tables. Else the first place outside, naming the field.
std::string TablePositionsFault(const GameData& game);

}  // namespace kv
