#pragma once
// A name inside a record: a length byte and up to N Windows-1252 bytes, stored
// exactly as the files hold them so records stay flat and copy like the files.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/base/cp1252.h"

namespace kv {

template <std::size_t N>
struct PString {
    static_assert(N >= 1 && N <= 255);
    static constexpr std::size_t kCapacity = N;

    std::uint8_t length = 0;
    char bytes[N] = {};

    // The stored bytes; a length byte above the capacity reads as the capacity.
    std::string_view raw() const { return {bytes, std::min<std::size_t>(length, N)}; }

    // Stores 1252 bytes as they stand, truncated to the capacity; the tail is zeroed.
    void set_raw(std::string_view b) {
        const std::size_t n = std::min(b.size(), N);
        std::memset(bytes, 0, N);
        if (n) std::memcpy(bytes, b.data(), n);
        length = static_cast<std::uint8_t>(n);
    }

    std::string str() const { return Cp1252ToUtf8(raw()); }
    void set(std::string_view utf8) { set_raw(Utf8ToCp1252(utf8)); }

    bool empty() const { return raw().empty(); }
    void clear() { set_raw({}); }

    friend bool operator==(const PString& a, const PString& b) { return a.raw() == b.raw(); }
};

// A byte below the space or DEL: never part of a name, and drawn as garbage or taken as a line
// break by the screens.
inline bool IsControlByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x20 || b == 0x7F;
}

// A byte 1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D): no font has a letter for it, and
// the screens draw it as a box.
inline bool IsUndefinedByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

// A byte that shows nothing of its own: a space, a no-break space (0xA0), or a soft hyphen
// (0xAD), drawn only where a line breaks, which a name never does.
inline bool IsInvisibleByte(char c) {
    return c == ' ' || c == '\xA0' || c == '\xAD';
}

inline bool HasControlCharacters(std::string_view text) {
    // Through a lambda, not the function's address, so that the test is inlined into the loop:
    // a load tests every name of the game.
    return std::any_of(text.begin(), text.end(), [](char c) { return IsControlByte(c); });
}

// A name read from a file with its control and undefined bytes turned into spaces; the length
// stays.
template <std::size_t N>
void ReplaceUndrawableBytes(PString<N>& s) {
    const std::size_t n = s.raw().size();
    for (std::size_t i = 0; i < n; ++i)
        if (IsControlByte(s.bytes[i]) || IsUndefinedByte(s.bytes[i])) s.bytes[i] = ' ';
}

static_assert(sizeof(PString<25>) == 26);
static_assert(sizeof(PString<30>) == 31);
static_assert(alignof(PString<30>) == 1);

}  // namespace kv
