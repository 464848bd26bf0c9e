#pragma once
// The teams database and saved games hold Windows-1252 text; the program works in UTF-8.

#include <string>
#include <string_view>

namespace kv {

// Every 1252 byte becomes its UTF-8 form; the five bytes 1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same value.
std::string Cp1252ToUtf8(std::string_view bytes);

// A letter 1252 lacks becomes its plain letter ("Đorđe Čolić" as "Dorde Colic", a combining
// mark as nothing); a character with neither form, and a malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Whether Utf8ToCp1252 keeps every character of `utf8`, as itself or as its plain letter: no
// '?' stands for something it could not write.
bool HasCp1252Form(std::string_view utf8);

// Number of characters (code points) in a UTF-8 string; malformed bytes count one each.
size_t Utf8Length(std::string_view utf8);

}  // namespace kv
