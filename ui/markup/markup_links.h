#pragma once
// Opening an anchor's target. Targets come from texts that may hold what a teams database
// or a player typed, so only addresses are ever handed to the desktop's opener: never a path or
// a command, which the opener would run or open as a file.

#include <functional>
#include <string>
#include <string_view>

namespace kv {

// "mailto:" and an address, or a scheme (a letter, then letters, digits, '+', '-' or '.')
// followed by "://" and an address, in any letter case; not the "file" scheme, which names a
// path, and nothing with a blank or a control character in it.
bool IsLinkAddress(std::string_view target);

// What opens an address: the desktop's opener unless a test replaces it.
std::function<void(const std::string& address)>& MarkupOpenAddressHook();

// Hands an address to the hook; anything else is refused. True when handed on.
bool OpenMarkupAnchor(std::string_view target);

}  // namespace kv
