#pragma once
// What the names, flags and codes of the game's records may hold, whichever file they came
// from: the teams-file readers mend a value outside its domain as they read it, a saved game
// holding one was not written by the game and is refused.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/club_file.h"
#include "core/pstring.h"

namespace kv {

namespace name_bytes {

inline constexpr std::uint64_t kEach = 0x0101010101010101;
inline constexpr std::uint64_t kTop = 0x8080808080808080;

// The top bit of each of the eight bytes that is a control byte (IsControlByte): below the
// space, or DEL. (A byte below n borrows in x - n·kEach and keeps its top bit clear; no other
// byte starts a borrow, and one at or above 0x80 has its top bit set.)
inline std::uint64_t ControlBytes(std::uint64_t x) {
    const std::uint64_t del = x ^ (0x7F * kEach);
    return ((x - 0x20 * kEach) & ~x & kTop) | ((del - kEach) & ~del & kTop);
}

// Not 0 where any of the eight bytes is neither a space nor a no-break space.
inline std::uint64_t VisibleBytes(std::uint64_t x) {
    return (x & (0x7F * kEach)) ^ (0x20 * kEach);
}

inline std::uint64_t Word(const char* at) {
    std::uint64_t x;
    std::memcpy(&x, at, sizeof x);
    return x;
}

}  // namespace name_bytes

// A name the screens can draw and the player can tell apart: no control byte (a line break
// empties a match-day cell) and something besides blanks. A load asks it of every name of the
// game, so a name of eight bytes or more is read eight at a time (its last eight read again
// from its end). Inlined, so that a loop over the names keeps the constants at hand.
[[gnu::always_inline]] inline bool IsDrawableName(std::string_view raw) {
    using namespace name_bytes;
    const std::size_t n = raw.size();
    if (n < 8) return !HasControlCharacters(raw) && !IsBlankText(raw);
    std::uint64_t control = 0, visible = 0;
    for (std::size_t at = 0; at + 8 < n; at += 8) {
        const std::uint64_t x = Word(raw.data() + at);
        control |= ControlBytes(x);
        visible |= VisibleBytes(x);
    }
    const std::uint64_t last = Word(raw.data() + n - 8);
    control |= ControlBytes(last);
    visible |= VisibleBytes(last);
    return control == 0 && visible != 0;
}

// The base name of a team's pictures: none, or a plain file name of the pictures' folder, with
// no separator that would lead out of it.
inline bool IsPictureName(std::string_view raw) {
    if (raw.empty()) return true;
    if (!IsDrawableName(raw) || raw == "." || raw == "..") return false;
    return std::none_of(raw.begin(), raw.end(), [](char c) { return c == '/' || c == '\\'; });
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
