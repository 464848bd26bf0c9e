#pragma once
// The gallery's games with the widest names of the sample database in every place a name goes:
// each club, stadium, coach, player and national team holds one of the widest names of its kind,
// so that whatever a window opens on or lists, it is drawn with the longest names it can meet.
// A copy of the teams folder is written so (the new game's lists and the editor read the files),
// and the names a game gives on its own (a new coach, a youth player) are made so as it plays.

#include <string>
#include <vector>

namespace kv {

struct GameData;

namespace gallery {

// A name is among the widest of its kind when it is at least this share as wide as the widest:
// a text box too narrow by more than the difference is caught wherever a name stands in it.
inline constexpr double kWidestShare = 0.94;

// How wide a name is, in the font the widths are compared in (the windows write names in many
// fonts; widths in one of them order the names alike).
int NameWidth(const std::string& name);

// The widest of `names` (as NameWidth measures them), the widest first, each once: those at
// least kWidestShare as wide as the widest.
std::vector<std::string> WidestOf(const std::vector<std::string>& names);

// Writes into `teams` the club and national-team files of the teams folder `sample` with their
// club names (short and full), stadiums, coaches and players dealt out again from the widest
// of each kind, in turn, the widest to the first file; the picture folders beside them are
// linked. `teams` may be `sample` itself (a copy being made so). Returns an error text, or empty.
std::string WriteWidestNamesTeams(const std::string& sample, const std::string& teams);

// What the windows open on, given the widest name of its kind before the others.
struct WidestFirst {
    std::vector<int> clubs;  // with their stadiums
    std::vector<int> coaches;
    std::vector<int> players;
};

// Every club, stadium, coach, player and national team of the game that does not hold one of the
// widest names of its kind gets one, in turn; the human coaches get the widest name a coach can
// type (LongestCoachName), their slots too. `first` gets the widest of each. The widest of a kind
// are those of the first game given that holds names of it (the gallery's games are all made of
// one folder of the widest names); the human coaches' names are not among them, nor dealt.
void GiveWidestNames(GameData& data, const WidestFirst& first = {});

// The widest name a coach can type: the new game's box holds as many characters as a coach's
// name, and a coach may fill it with the widest letter there is (as NameWidth measures them).
std::string LongestCoachName();

// Gives coach `coach` that name, his human coach's slot too when he is one.
void GiveLongestCoachName(GameData& data, int coach);

}  // namespace gallery
}  // namespace kv
