#pragma once
// Slips of writing in a text shown to the player: a blank missing after a comma, between a word
// and "(" or a number, or after a sentence's full stop or a colon (before a word or a number);
// two blanks between words; a common word written without its accents; a plural after a count
// of one; a misspelling that reached the player before; an English word in the Portuguese
// interface. Mark-up tags are not text and are passed over.

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Which slips are looked for: all of them, or only those of the words themselves (accents,
// misspellings, plurals, English words), for a developer's shorthand whose spacing ("g:43",
// "Button1") is its own.
enum class WordingRules { kAll, kWordsOnly };

// One line per slip found, each quoting the few letters round it; empty when the text is sound.
std::vector<std::string> WordingFaults(std::string_view text,
                                       WordingRules rules = WordingRules::kAll);

}  // namespace kv
