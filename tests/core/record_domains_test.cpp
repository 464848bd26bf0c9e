#include "core/record_domains.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kv {
namespace {

// The names as the screens take them, byte by byte: no control byte, something besides blanks.
bool DrawableByteByByte(std::string_view raw) {
    return !HasControlCharacters(raw) && !IsBlankText(raw);
}

// Names of every length a record holds (up to 30 bytes), read eight bytes at a time: a control
// byte, a DEL or the one visible byte at each place, among letters, blanks, no-break spaces and
// the bytes of 1252 around them (0x80..0xFF, whose top bit the word tests must not take for a
// control byte), give what the byte-by-byte reading gives.
TEST(RecordDomains, NamesReadEightBytesAtATimeAsByteByByte) {
    const std::string fillers[] = {
        "Jogador Fulano de Tal da Silva",
        std::string(30, ' '),
        std::string(30, '\xA0'),
        std::string(30, '\xFF'),
        std::string(30, '\x80'),
        "\xC1\xE9 Jos\xE9 \xA0\x9F\xE0 \x81\xFE\x7E!~ \xA0 \xC7\xE3o  Z"};
    const char odd[] = {'\0', '\x01', '\x1F', '\x7F', 'x', ' ', '\xA0', '\x20', '\x21'};
    int checked = 0;
    for (const std::string& filler : fillers)
        for (std::size_t length = 0; length <= filler.size(); ++length) {
            const std::string name = filler.substr(0, length);
            EXPECT_EQ(IsDrawableName(name), DrawableByteByByte(name)) << '"' << name << '"';
            EXPECT_EQ(IsPictureName(name),
                      name.empty() || (DrawableByteByByte(name) &&
                                       name.find_first_of("/\\") == std::string::npos &&
                                       name != "." && name != ".."))
                << '"' << name << '"';
            for (std::size_t at = 0; at < length; ++at)
                for (const char c : odd) {
                    std::string changed = name;
                    changed[at] = c;
                    EXPECT_EQ(IsDrawableName(changed), DrawableByteByByte(changed))
                        << length << " bytes, byte " << at << " = " << int{c};
                    ++checked;
                }
        }
    EXPECT_GT(checked, 10000);
    EXPECT_FALSE(IsPictureName("escudos/../x"));
    EXPECT_FALSE(IsPictureName("a\\b"));
    EXPECT_FALSE(IsPictureName(".."));
    EXPECT_TRUE(IsPictureName("flamengo"));
}

}  // namespace
}  // namespace kv
