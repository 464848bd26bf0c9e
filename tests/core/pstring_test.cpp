#include "core/pstring.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PString, StoresUtf8As1252AndTruncatesToCapacityInCharacters) {
    PString<5> s;
    s.set("Grêmio FBPA");
    EXPECT_EQ(s.length, 5);
    EXPECT_EQ(s.str(), "Grêmi");
    EXPECT_EQ(s.raw(), std::string_view("Gr\xEAmi", 5));
}

TEST(PString, EmptyWithoutDecodingAgreesWithTheDecodedText) {
    // The rules ask whether a name is empty without decoding it: every stored byte, the
    // unassigned ones and zero among them, decodes to some text.
    PString<5> s;
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(s.str().empty());
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        s.set_raw(std::string_view(&byte, 1));
        EXPECT_FALSE(s.empty()) << b;
        EXPECT_FALSE(s.str().empty()) << b;
    }
}

TEST(PString, SettingShorterTextZeroesTheTail) {
    PString<8> s;
    s.set("Flamengo");
    s.set("Vasco");
    EXPECT_EQ(s.str(), "Vasco");
    for (size_t i = 5; i < 8; ++i) EXPECT_EQ(s.bytes[i], 0);
}

TEST(PString, LengthByteAboveCapacityReadsAsCapacity) {
    PString<4> s;
    s.set_raw("abcd");
    s.length = 200;  // as a damaged file could leave it
    EXPECT_EQ(s.raw().size(), 4u);
    EXPECT_EQ(s.str(), "abcd");
}

}  // namespace
}  // namespace kv
