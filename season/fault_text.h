#pragma once
// The words of a check that found something wrong, put together from their parts.

#include <sstream>
#include <string>

namespace kv {

template <class... Parts>
std::string Says(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

}  // namespace kv
