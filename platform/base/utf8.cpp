/*
 * Converts between UTF-8 bytes and code points. Utf8CharEnd skips continuation bytes, and
 * Utf8Prefix uses it to count whole characters. DecodeUtf8 reads one code point, and ToUtf32 falls
 * back to the raw byte when that fails. ToUtf8 encodes each code point through AppendUtf8.
 */
#include "platform/base/utf8.h"

namespace kv {

size_t Utf8CharEnd(std::string_view s, size_t i) {
    // Steps past the byte at i first, so it counts as a character start even if it is a
    // continuation byte; for C3 A9 21 from 0 this returns 2.
    ++i;
    while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    return i;
}

std::string_view Utf8Prefix(std::string_view s, size_t characters) {
    size_t end = 0;
    // Each pass advances by one character and stops when s runs out, so asking for more characters
    // than s holds returns all of s.
    for (; characters > 0 && end < s.size(); --characters) end = Utf8CharEnd(s, end);
    return s.substr(0, end);
}

void AppendUtf8(std::string& out, char32_t cp) {
    // The byte count is chosen by range: below 0x80 one, below 0x800 two, below 0x10000 three,
    // otherwise four; 0xE9 gives 0xC0|3 = C3 then 0x80|0x29 = A9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one code point at s[i]; returns false (and advances one byte) when malformed.
bool DecodeUtf8(std::string_view s, size_t& i, char32_t& cp) {
    // The caller must keep i < s.size(); s[i] is read before any bounds check.
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    if (b0 < 0x80) {
        cp = b0;
        ++i;
        return true;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        ++i;
        return false;
    }
    // A sequence cut off by the end of s fails here, before any of its trailing bytes is read.
    if (i + extra >= s.size()) {
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        // Each continuation byte adds six bits below those gathered so far: C3 A9 gives 0x03 << 6
        // | 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    i += extra + 1;
    return true;
}

std::u32string ToUtf32(std::string_view utf8) {
    std::u32string out;
    // Each loop pass consumes at least one byte and pushes one code point, so this reserve is
    // never exceeded.
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // `at` keeps the start because DecodeUtf8 moves i even on failure; the failed byte then
        // becomes the code point, so a lone A9 yields U+00A9.
        const size_t at = i;
        char32_t cp = 0;
        out.push_back(DecodeUtf8(utf8, i, cp) ? cp : static_cast<unsigned char>(utf8[at]));
    }
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

}  // namespace kv
