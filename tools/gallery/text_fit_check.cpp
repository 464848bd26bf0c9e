/*
 * Walks every visible control below a holder, depth first, and collects each non-empty fault its
 * registered caption check returns, prefixed with the control's name.
 */
#include "tools/gallery/text_fit_check.h"

#include "platform/window/control.h"
#include "platform/window/control_factory.h"

namespace kv {
namespace {

void Collect(const Control& holder, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        // Skipping here also skips the hidden control's children, because the recursion below is
        // never reached.
        if (!child->Visible()) continue;
        if (const CaptionCheck* check = CaptionCheckFor(*child))
            if (std::string fault = (*check)(*child); !fault.empty())
                faults.push_back(child->Name() + ": " + std::move(fault));
        Collect(*child, faults);
    }
}

}  // namespace

std::vector<std::string> OverflowingTexts(const Control& holder) {
    std::vector<std::string> faults;
    Collect(holder, faults);
    return faults;
}

}  // namespace kv
