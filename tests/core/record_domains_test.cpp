#include "core/record_domains.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace kv {
namespace {

// The names as the load takes them, byte by byte: no control byte, something besides blanks
// (spaces and no-break spaces).
bool DrawableByteByByte(std::string_view raw) {
    return !HasControlCharacters(raw) &&
           !std::all_of(raw.begin(), raw.end(), [](char c) { return c == ' ' || c == '\xA0'; });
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

// A typed name as its record keeps it: in 1252 (a letter 1252 lacks as its plain letter),
// without the blanks around it, cut to the record's capacity, held to the rule the game writes
// its names by; a control character is refused wherever it was typed, and so is a character
// with neither a 1252 byte nor a plain letter.
TEST(RecordDomains, TypedNamesAreHeldToTheLoadsRuleAsTheirRecordKeepsThem) {
    using F = TypedNameFault;
    const struct {
        std::string typed;
        std::size_t capacity;
        TypedNameFault fault;
        std::string kept;  // what the record reads back, where the rule takes the name
    } cases[] = {
        {"Ana Silva", 25, F::kNone, "Ana Silva"},
        {"Zé Müller", 25, F::kNone, "Zé Müller"},
        {"  Bruno Lima  ", 25, F::kNone, "Bruno Lima"},  // the blanks around a name are dropped
        {"\u00A0Ana\u00AD", 25, F::kNone, "Ana"},
        {"Ana\xE2\x82\xAC", 25, F::kNone, "Ana€"},     // a euro sign has its 1252 byte
        {"Đorđe Čolić", 20, F::kNone, "Dorde Colic"},  // letters 1252 lacks, in plain letters
        {"Łukasz Bło\u0301ński", 25, F::kNone, "Lukasz Blonski"},
        {"Ștefan Țurcan", 25, F::kNone, "Stefan Turcan"},
        {"Œdipo Šuker", 25, F::kNone, "Œdipo Šuker"},  // these 1252 has
        {"Araraquára Ação São João Paulo", 25, F::kNone, "Araraquára Ação São João"},
        {std::string(25, ' ') + "Silva", 25, F::kNone, "Silva"},
        {"  Đorđe Čolić Conceição", 20, F::kNone, "Dorde Colic Conceiçã"},
        // A soft hyphen shows nothing inside a name either, and takes none of its room.
        {"Con\u00ADcei\u00ADção", 25, F::kNone, "Conceição"},
        {"Ana\u00AD\u00AD\u00ADSilva", 8, F::kNone, "AnaSilva"},
        {"\xF0\x9F\x98\x80", 25, F::kOutsideCodePage, ""},  // an emoji: no 1252 form at all
        {"Жора", 25, F::kOutsideCodePage, ""},
        {"Ana 日本", 25, F::kOutsideCodePage, ""},
        {"Ana\xC3", 25, F::kOutsideCodePage, ""},  // malformed
        {"", 25, F::kBlank, ""},
        {"   ", 25, F::kBlank, ""},
        {"\u00A0\u00A0", 25, F::kBlank, ""},         // no-break spaces draw as nothing as well
        {"\u00AD\u00AD \u00AD", 25, F::kBlank, ""},  // and soft hyphens
        {"Ana\tSilva", 25, F::kControl, ""},
        {"\x01", 25, F::kControl, ""},
        {"Ana\x7F", 25, F::kControl, ""},
        {"\n", 25, F::kControl, ""},
        {std::string(30, 'x') + "\r", 25, F::kControl, ""},  // past the capacity as well
        {"Ana\u0081", 25, F::kControl, ""},                  // 1252 leaves the byte undefined
        {"Ana\u0085", 25, F::kControl, ""},                  // a control character of Latin-1
        {"\u009D", 25, F::kControl, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.typed + '"');
        EXPECT_EQ(TypedNameFaultOf(c.typed, c.capacity), c.fault);
        const std::string problem = TypedNameProblem(c.typed, c.capacity, "Digite o nome");
        EXPECT_EQ(problem, c.fault == F::kNone    ? ""
                           : c.fault == F::kBlank ? "Digite o nome"
                           : c.fault == F::kOutsideCodePage
                               ? std::string(kNameOutsideCodePageMessage)
                               : std::string(kNameControlCharactersMessage));
        // Whatever the rule lets through, a record keeps as the rule says and the load takes.
        if (c.fault == F::kNone) {
            EXPECT_EQ(TypedNameKept(c.typed, c.capacity), c.kept);
            PString<30> kept;
            SetTypedName(kept, TypedNameKept(c.typed, c.capacity));
            EXPECT_EQ(kept.str(), c.kept);
            EXPECT_TRUE(IsWritableName(kept.raw()));
            EXPECT_TRUE(IsDrawableName(kept.raw()));
        }
    }
}

// What a name box counts against its length is what its record keeps of the name before the
// cut: blanks before the name, soft hyphens and combining marks take none of the room, so that a
// box as long as its record never cuts a letter the record would keep.
TEST(RecordDomains, ANameTakesTheRoomOfWhatItsRecordKeeps) {
    const struct {
        std::string typed;
        std::size_t length;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {"  Đorđe Čolić Conceição", 21},
        {"\u00A0\u00ADAna", 3},
        {"Ana\u00ADSilva", 8},
        {"Jose\u0301", 4},  // a combining mark is kept as nothing
        {"Ana ", 4},        // a blank after the name may come before more of it
        {"Ĳssel", 6},       // the ligature is kept as two letters
        {"日本", 2},        // refused once typed; the box counts a place for each
    };
    for (const auto& c : cases) {
        SCOPED_TRACE('"' + c.typed + '"');
        EXPECT_EQ(TypedNameLength(c.typed), c.length);
        EXPECT_EQ(TypedNameBytes(c.typed, c.length), TypedNameBytes(c.typed, 255));
    }
}

// What older games kept (an undefined byte of 1252, a name of soft hyphens) still loads; what
// the game writes now never holds it, and a teams file's reader mends it as it reads.
TEST(RecordDomains, UndefinedBytesAndSoftHyphensAreMendedOnReadingAndStillLoad) {
    const struct {
        std::string raw;
        std::string read;  // as a teams file's reader leaves it
    } cases[] = {
        {"Jo\x81o", "Jo o"},
        {"\x8D\x8F\x90\x9D", ""},
        {"\xAD\xAD", ""},
        {std::string(12, '\xAD'), ""},
        // A soft hyphen beside letters shows nothing and harms nothing.
        {"Ana\xAD", "Ana\xAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_TRUE(IsDrawableName(c.raw)) << "a save of an older game holding it loads";
        EXPECT_EQ(IsWritableName(c.raw), c.raw == c.read);
        PString<25> name;
        name.set_raw(c.raw);
        CleanNameRead(name);
        EXPECT_EQ(name.raw(), c.read);
    }
}

}  // namespace
}  // namespace kv
