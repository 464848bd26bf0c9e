#include "platform/base/cp1252.h"

#include <array>
#include <cstdint>

#include "platform/base/utf8.h"

namespace kv {
namespace {

// Code points of bytes 0x80..0x9F; the rest of 1252 equals Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t ByteToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHigh[b - 0x80];
    return b;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

namespace {

// The plain letters of Latin Extended-A (U+0100..U+017F), the letter without its mark: what a
// name keeps of a letter 1252 lacks, as a Serbian or Polish name is written in a Brazilian
// paper ("Đorđe" as "Dorde"). The few of these 1252 has (Œ, Š, Ÿ, Ž ...) take their own byte
// before this table is asked.
constexpr std::string_view kPlainLatinA =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "Ii??JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// The letters of Latin Extended-B the languages of football write with, by their plain letter.
struct PlainLetter {
    char32_t cp;
    char plain;
};
constexpr PlainLetter kPlainLatinB[] = {
    {0x01A0, 'O'}, {0x01A1, 'o'}, {0x01AF, 'U'}, {0x01B0, 'u'}, {0x01CD, 'A'}, {0x01CE, 'a'},
    {0x01CF, 'I'}, {0x01D0, 'i'}, {0x01D1, 'O'}, {0x01D2, 'o'}, {0x01D3, 'U'}, {0x01D4, 'u'},
    {0x01E6, 'G'}, {0x01E7, 'g'}, {0x01E8, 'K'}, {0x01E9, 'k'}, {0x01EA, 'O'}, {0x01EB, 'o'},
    {0x01F4, 'G'}, {0x01F5, 'g'}, {0x01F8, 'N'}, {0x01F9, 'n'}, {0x0218, 'S'}, {0x0219, 's'},
    {0x021A, 'T'}, {0x021B, 't'}, {0x021E, 'H'}, {0x021F, 'h'}, {0x0226, 'A'}, {0x0227, 'a'},
    {0x0228, 'E'}, {0x0229, 'e'}, {0x022E, 'O'}, {0x022F, 'o'}, {0x0232, 'Y'}, {0x0233, 'y'}};

// Appends the 1252 form of `cp`: its byte, else its plain letter(s), else nothing. False when it
// has neither. A combining mark (U+0300..U+036F) is kept as nothing: the letter before it stays.
bool AppendCp1252(std::string& out, char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        out += static_cast<char>(cp);
        return true;
    }
    for (size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == cp) {
            out += static_cast<char>(0x80 + k);
            return true;
        }
    if (cp == 0x0132 || cp == 0x0133) {  // the Dutch ligature IJ
        out += cp == 0x0132 ? "IJ" : "ij";
        return true;
    }
    if (cp >= 0x0100 && cp <= 0x017F) {
        out += kPlainLatinA[cp - 0x0100];
        return true;
    }
    for (const PlainLetter& l : kPlainLatinB)
        if (l.cp == cp) {
            out += l.plain;
            return true;
        }
    return cp >= 0x0300 && cp <= 0x036F;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp) || !AppendCp1252(out, cp)) out += '?';
    }
    return out;
}

bool HasCp1252Form(std::string_view utf8) {
    std::string scratch;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp) || !AppendCp1252(scratch, cp)) return false;
    }
    return true;
}

size_t Utf8Length(std::string_view utf8) {
    size_t n = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        DecodeUtf8(utf8, i, cp);
        ++n;
    }
    return n;
}

}  // namespace kv
