#pragma once
// What the names, flags and codes of the game's records may hold, whichever file they came
// from: the teams-file readers mend a value outside its domain as they read it, a saved game
// holding one was not written by the game and is refused.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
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
// The load takes an undefined byte and a name of soft hyphens, which the game once kept from
// what was typed and from teams databases: their saves still load. What the game writes now is
// held to IsWritableName.
[[gnu::always_inline]] inline bool IsDrawableName(std::string_view raw) {
    using namespace name_bytes;
    const std::size_t n = raw.size();
    if (n < 8)
        return !HasControlCharacters(raw) &&
               !std::all_of(raw.begin(), raw.end(), [](char c) { return c == ' ' || c == '\xA0'; });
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

// A name the game writes into a record: drawable, no byte drawn as a box, and something to see
// besides blanks and soft hyphens. The typed names and the teams databases' names are held to it.
inline bool IsWritableName(std::string_view raw) {
    return IsDrawableName(raw) && !IsBlankText(raw) &&
           std::none_of(raw.begin(), raw.end(), IsUndefinedByte);
}

// What keeps a name a player typed (a coach's, a successor's, a saved tactic's, a save's, the
// teams database's in the editor) out of a save: the rule a name the game writes is held to,
// asked when the name is typed, so that a name the load would refuse is refused by its window
// and never written. A record keeps the name in 1252, a letter 1252 lacks as its plain letter,
// without the blanks around it, cut to its capacity.
enum class TypedNameFault {
    kNone,
    kBlank,           // nothing kept but blanks and soft hyphens, or nothing at all
    kControl,         // a control character anywhere in what was typed
    kOutsideCodePage  // a character with neither a 1252 byte nor a plain letter (日, ж, an emoji)
};

inline constexpr std::string_view kNameControlCharactersMessage =
    "Os nomes não podem ter caracteres de controle (tabulação, quebra de linha...)";
inline constexpr std::string_view kNameOutsideCodePageMessage =
    "Os nomes só podem ter letras do alfabeto latino, algarismos e sinais de pontuação comuns";

// The 1252 bytes of a typed name before a record cuts it: without the blanks before it and
// without its soft hyphens, which a name never breaks at and so never shows, wherever they
// stand. A file name made of it (a save's) holds none either.
inline std::string UncutTypedNameBytes(std::string_view typed) {
    std::string bytes = Utf8ToCp1252(typed);
    std::erase(bytes, '\xAD');
    bytes.erase(bytes.begin(), std::find_if_not(bytes.begin(), bytes.end(), IsInvisibleByte));
    return bytes;
}

// How much of a record's room a typed name takes: what a name box counts against its length,
// so that blanks typed before a name, a soft hyphen or a combining mark take none of it.
inline std::size_t TypedNameLength(std::string_view typed) {
    return UncutTypedNameBytes(typed).size();
}

// The 1252 bytes a record of `capacity` keeps of a typed name: without the blanks around it and
// its soft hyphens, cut to the capacity, and without the blanks the cut leaves at its end.
inline std::string TypedNameBytes(std::string_view typed, std::size_t capacity) {
    std::string bytes = UncutTypedNameBytes(typed);
    if (bytes.size() > capacity) bytes.resize(capacity);
    bytes.erase(std::find_if_not(bytes.rbegin(), bytes.rend(), IsInvisibleByte).base(),
                bytes.end());
    return bytes;
}

// The same name in UTF-8: what the record's name reads back once it is set.
inline std::string TypedNameKept(std::string_view typed, std::size_t capacity) {
    return Cp1252ToUtf8(TypedNameBytes(typed, capacity));
}

// Sets a record's name to what it keeps of a typed name.
template <std::size_t N>
void SetTypedName(PString<N>& name, std::string_view typed) {
    name.set_raw(TypedNameBytes(typed, N));
}

inline TypedNameFault TypedNameFaultOf(std::string_view typed, std::size_t capacity) {
    // The C1 controls (U+0080..U+009F) become undefined bytes or '?': control characters all.
    for (std::size_t i = 0; i + 1 < typed.size(); ++i)
        if (typed[i] == '\xC2' && static_cast<unsigned char>(typed[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(typed[i + 1]) >= 0x80)
            return TypedNameFault::kControl;
    const std::string bytes = Utf8ToCp1252(typed);
    if (HasControlCharacters(bytes)) return TypedNameFault::kControl;
    if (!HasCp1252Form(typed)) return TypedNameFault::kOutsideCodePage;
    return IsWritableName(TypedNameBytes(typed, capacity)) ? TypedNameFault::kNone
                                                           : TypedNameFault::kBlank;
}

// The window's message for a typed name: empty when a record of `capacity` may keep it,
// `missing` (the window's own words for an empty name) when it shows nothing.
inline std::string TypedNameProblem(std::string_view typed, std::size_t capacity,
                                    std::string_view missing) {
    switch (TypedNameFaultOf(typed, capacity)) {
        case TypedNameFault::kNone:
            return {};
        case TypedNameFault::kBlank:
            return std::string(missing);
        case TypedNameFault::kOutsideCodePage:
            return std::string(kNameOutsideCodePageMessage);
        case TypedNameFault::kControl:
            break;
    }
    return std::string(kNameControlCharactersMessage);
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
