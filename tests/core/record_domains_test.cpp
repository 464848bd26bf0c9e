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

// A typed name as its record keeps it: in 1252, cut to the record's capacity, held to the rule
// the load holds the saved names to; a control character is refused wherever it was typed.
TEST(RecordDomains, TypedNamesAreHeldToTheLoadsRuleAsTheirRecordKeepsThem) {
    using F = TypedNameFault;
    const struct {
        std::string typed;
        std::size_t capacity;
        TypedNameFault fault;
    } cases[] = {
        {"Ana Silva", 25, F::kNone},
        {"Zé Müller", 25, F::kNone},
        {"  Ana  ", 25, F::kNone},           // blanks around a name are the window's to keep
        {"Ana\xE2\x82\xAC", 25, F::kNone},   // a euro sign has its 1252 byte
        {"\xF0\x9F\x98\x80", 25, F::kNone},  // no 1252 form: kept as "?"
        {"", 25, F::kBlank},
        {"   ", 25, F::kBlank},
        {"\u00A0\u00A0", 25, F::kBlank},                  // no-break spaces draw as nothing as well
        {std::string(25, ' ') + "Silva", 25, F::kBlank},  // the name is cut before it shows
        {std::string(24, ' ') + "Silva", 25, F::kNone},
        {"Ana\tSilva", 25, F::kControl},
        {"\x01", 25, F::kControl},
        {"Ana\x7F", 25, F::kControl},
        {"\n", 25, F::kControl},
        {std::string(30, 'x') + "\r", 25, F::kControl},  // past the capacity as well
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TypedNameFaultOf(c.typed, c.capacity), c.fault) << '"' << c.typed << '"';
        const std::string problem = TypedNameProblem(c.typed, c.capacity, "Digite o nome");
        EXPECT_EQ(problem, c.fault == F::kNone    ? ""
                           : c.fault == F::kBlank ? "Digite o nome"
                                                  : std::string(kNameControlCharactersMessage))
            << '"' << c.typed << '"';
        // Whatever the rule lets through, a record keeps and the load takes.
        if (c.fault == F::kNone) {
            PString<25> kept;
            kept.set(c.typed);
            EXPECT_TRUE(IsDrawableName(kept.raw())) << '"' << c.typed << '"';
        }
    }
}

}  // namespace
}  // namespace kv
