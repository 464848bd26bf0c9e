#pragma once
// What the names, flags and codes of the game's records may hold, whichever file they came
// from: the teams-file readers mend a value outside its domain as they read it, a saved game
// holding one was not written by the game and is refused.

#include <string_view>

#include "core/club_file.h"
#include "core/pstring.h"

namespace kv {

// A name the screens can draw and the player can tell apart: no control byte (a line break
// empties a match-day cell) and something besides blanks.
inline bool IsDrawableName(std::string_view raw) {
    return !HasControlCharacters(raw) && !IsBlankText(raw);
}

// The base name of a team's pictures: none, or a plain file name of the pictures' folder, with
// no separator that would lead out of it.
inline bool IsPictureName(std::string_view raw) {
    return raw.empty() || (IsDrawableName(raw) && raw.find_first_of("/\\") == raw.npos &&
                           raw != "." && raw != "..");
}

// A picture name read from a teams file: one that leads out of its folder names no picture.
template <std::size_t N>
void CleanPictureNameRead(PString<N>& s) {
    CleanNameRead(s);
    if (!IsPictureName(s.raw())) s.clear();
}

// t_player::star and the files' star flags.
inline constexpr bool IsStarFlag(int v) {
    return v == 0 || v == 1;
}

// t_player::squad_role: 0 other, 1 regular starter, 2 substitute today.
inline constexpr bool IsSquadRole(int v) {
    return v >= 0 && v <= 2;
}

// A player is born into the game at kMinPlayerAge at the youngest and grows a year at each
// season change, so in season s nobody is older than the files allow plus s - 1 (a human
// coach's players never retire).
inline constexpr bool IsPlayerAgeOfSeason(long long age, long long season) {
    return age >= kMinPlayerAge && age <= kMaxPlayerAge + season - 1;
}

}  // namespace kv
