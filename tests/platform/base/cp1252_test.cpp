#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/base/utf8.h"

namespace kv {
namespace {

TEST(Cp1252, EveryByteFrom0x20To0xFFRoundTrips) {
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << "byte " << b;
    }
}

TEST(Cp1252, KnownCharacters) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"S\xE3o Paulo", "São Paulo"},
        {"\x80", "€"},
        {"\x93x\x94", "“x”"},
        {"Gr\xEAmio", "Grêmio"},
        {"\xC7", "Ç"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToCp1252("日本"), "??");
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");        // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xFF" "b"), "?b");     // invalid lead byte
    EXPECT_EQ(Utf8ToCp1252("\xC3(x"), "?(x");      // bad continuation
    for (const char* text : {"日本", "a\xC3", "\xFF", "Жора", "\xF0\x9F\x98\x80"})
        EXPECT_FALSE(HasCp1252Form(text)) << text;
}

// A letter 1252 lacks is written as its plain letter, in the names of every language football
// is played in with Latin letters; every Latin Extended-A letter has one, and what has a 1252
// byte keeps it.
TEST(Cp1252, LettersWithoutAByteBecomeTheirPlainLetters) {
    const struct {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"Đorđe Čolić", "Dorde Colic"},
        {"Łukasz Błaszczykowski", "Lukasz Blaszczykowski"},
        {"Dárdai Pál, Szalai Ádám, Győző", "D\xE1rdai P\xE1l, Szalai \xC1\x64\xE1m, Gyozo"},
        {"Ömer Şahin, Ağa, İlhan, ılık", "\xD6mer Sahin, Aga, Ilhan, ilik"},
        {"Ștefan Țurcan, Mănescu", "Stefan Turcan, Manescu"},
        {"Přemysl Šťastný, Žižka", "Premysl \x8Atastn\xFD, \x8Ei\x9Eka"},
        {"Ĳsselmeer", "IJsselmeer"},
        {"Jose\u0301", "Jose"},  // a combining mark leaves its letter
        {"Œ Ÿ ƒ", "\x8C \x9F \x83"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.bytes) << c.utf8;
        EXPECT_TRUE(HasCp1252Form(c.utf8)) << c.utf8;
    }
    for (char32_t cp = 0x100; cp <= 0x17F; ++cp) {
        std::string one;
        AppendUtf8(one, cp);
        const std::string bytes = Utf8ToCp1252(one);
        EXPECT_TRUE(HasCp1252Form(one)) << std::hex << static_cast<std::uint32_t>(cp);
        EXPECT_TRUE(!bytes.empty() && bytes.find('?') == std::string::npos) << std::hex << static_cast<std::uint32_t>(cp);
    }
}

TEST(Cp1252, Utf8LengthCountsCodePoints) {
    EXPECT_EQ(Utf8Length("São"), 3u);
    EXPECT_EQ(Utf8Length(""), 0u);
}

}  // namespace
}  // namespace kv
