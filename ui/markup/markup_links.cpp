/*
 * Decides which anchor targets open as web addresses and passes them to a replaceable opener.
 * IsLinkAddress accepts mailto: with something after it, or a scheme made of letters, digits, '+',
 * '-' and '.' followed by "://" and more text, apart from file. Text containing spaces, control
 * characters or DEL is refused. OpenMarkupAnchor opens only such targets, through
 * MarkupOpenAddressHook's function.
 */
#include "ui/markup/markup_links.h"

#include <algorithm>

#include "platform/base/ascii.h"
#include "platform/window/shell.h"
#include "ui/markup/markup_text.h"

namespace kv {

namespace {

bool IsLetter(char c) {
    return AsciiLower(c) >= 'a' && AsciiLower(c) <= 'z';
}

bool IsSchemeChar(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

bool IsLinkAddress(std::string_view target) {
    const bool plain = std::none_of(target.begin(), target.end(), [](char c) {
        return static_cast<unsigned char>(c) <= ' ' || c == '\x7f';
    });
    if (!plain) return false;
    constexpr std::string_view kMail = "mailto:";
    if (StartsWithIgnoreCase(target, kMail)) return target.size() > kMail.size();
    const size_t scheme_end = target.find("://");
    // "://x" with an empty scheme is refused, as is a target without "://".
    if (scheme_end == std::string_view::npos || scheme_end == 0) return false;
    const std::string_view scheme = target.substr(0, scheme_end);
    if (!IsLetter(scheme.front()) || !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
        return false;
    return !EqualsIgnoreAsciiCase(scheme, "file") && target.size() > scheme_end + 3;
}

std::function<void(const std::string& address)>& MarkupOpenAddressHook() {
    // One function for the whole program; it can be replaced or emptied through the returned
    // reference.
    static std::function<void(const std::string&)> hook = [](const std::string& address) {
        OpenUrl(address);  // an opener that fails to start is ignored, as the game expects
    };
    return hook;
}

bool OpenMarkupAnchor(std::string_view target) {
    auto& hook = MarkupOpenAddressHook();
    // Returns false without calling anything when the target is not an address or the hook is
    // empty.
    if (!IsLinkAddress(target) || !hook) return false;
    hook(std::string(target));
    return true;
}

}  // namespace kv
