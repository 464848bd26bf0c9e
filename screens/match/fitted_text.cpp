#include "screens/match/fitted_text.h"

#include <algorithm>

#include "platform/gfx/text_layout.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Drops the last character of a UTF-8 text, with every byte of it.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void ShrinkToFit(Font& font, int shrink, const std::string& text, const TextFits& fits) {
    const int smallest = std::max(kSmallestTextSize, font.size - shrink);
    while (font.size > smallest && !fits(text)) --font.size;
}

std::string CutToFit(const std::string& text, const TextFits& fits) {
    if (fits(text)) return text;
    std::string cut = text;
    do DropLastCharacter(cut);
    while (!cut.empty() && !fits(cut + "…"));
    return cut + "…";
}

FittedText FitPlainText(Font font, const std::string& text, int room, int shrink) {
    const TextFits fits = [&](const std::string& s) { return MeasureTextWidth(font, s) <= room; };
    ShrinkToFit(font, shrink, text, fits);
    std::string shown = CutToFit(text, fits);
    return {font, std::move(shown)};
}

int MarkupLineHeight(std::string_view markup, const Font& font, int shadow_offset) {
    // The line's extent ends at its own letters; the shadow's reach below them is added.
    return MarkupExtent(markup, font, {0, 0, 1 << 20, 1 << 20}, shadow_offset).y +
           std::max(0, shadow_offset);
}

int FitSizeToHeight(std::string_view markup, Font& font, int shadow_offset, int height) {
    int high = MarkupLineHeight(markup, font, shadow_offset);
    while (font.size > kSmallestTextSize && high > height) {
        --font.size;
        high = MarkupLineHeight(markup, font, shadow_offset);
    }
    return high;
}

void ShowMarkupFitting(TMarkupLabel& label, const std::string& text, int shrink,
                       const std::function<std::string(const std::string&)>& markup_of) {
    Font f = label.font();
    const Rect room = label.TextRoom();
    const TextFits fits = [&](const std::string& s) {
        return CheckMarkupFits(markup_of(s), f, room, label.ShadowOffset(), label.FontScale())
            .empty();
    };
    ShrinkToFit(f, shrink, text, fits);
    const std::string shown = CutToFit(text, fits);
    label.SetFont(f);
    label.SetHTMLText(markup_of(shown));
    label.hint = text;
    label.show_hint = shown != text;
}

}  // namespace kv
