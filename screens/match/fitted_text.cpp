#include "screens/match/fitted_text.h"

#include <algorithm>
#include <cstddef>

#include "platform/gfx/text_layout.h"
#include "platform/window/control_factory.h"
#include "platform/window/room_beside.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr std::size_t kReadsLikeNone = std::string::npos;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Drops the last character of a UTF-8 text, with every byte of it.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void DropTrailingBlanks(std::string& text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

// How many bytes two texts start with alike, on a character boundary of both.
std::size_t CommonStart(const std::string& a, const std::string& b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    while (n > 0 && n < a.size() && ContinuesCharacter(a[n])) --n;
    return n;
}

// `text` as its start, "…" and its words from the blank before the word in which it parts from
// another text (at byte `parts`), the start cut until it fits; empty when no start fits.
std::string CutBeforePartingWord(const std::string& text, std::size_t parts, const TextFits& fits) {
    const std::size_t blank = parts == 0 ? std::string::npos : text.rfind(' ', parts - 1);
    if (blank == std::string::npos || blank == 0) return {};
    const std::string words = text.substr(blank);
    std::string start = text.substr(0, blank);
    for (DropTrailingBlanks(start); !start.empty(); DropTrailingBlanks(start)) {
        if (fits(start + "…" + words)) return start + "…" + words;
        DropLastCharacter(start);
    }
    return {};
}

// "…" and the longest end of `text` that fits after it.
std::string CutStartToFit(const std::string& text, const TextFits& fits) {
    std::size_t from = 0;
    while (from < text.size() && !fits("…" + text.substr(from))) {
        ++from;
        while (from < text.size() && (ContinuesCharacter(text[from]) || text[from] == ' ')) ++from;
    }
    return "…" + text.substr(from);
}

}  // namespace

void ShrinkToFit(Font& font, int shrink, const std::string& text, const TextFits& fits) {
    const int smallest = std::max(kSmallestTextSize, font.size - shrink);
    while (font.size > smallest && !fits(text)) --font.size;
}

std::string CutToFit(const std::string& text, const TextFits& fits) {
    if (fits(text)) return text;
    std::string cut = text;
    do {
        DropLastCharacter(cut);
        DropTrailingBlanks(cut);
    } while (!cut.empty() && !fits(cut + "…"));
    return cut + "…";
}

FittedText FitPlainText(Font font, const std::string& text, int room, int shrink) {
    const TextFits fits = [&](const std::string& s) { return MeasureTextWidth(font, s) <= room; };
    ShrinkToFit(font, shrink, text, fits);
    std::string shown = CutToFit(text, fits);
    return {font, std::move(shown)};
}

std::vector<FittedText> FitPlainTextsApart(const Font& font, std::span<const TextInRoom> texts,
                                           int shrink) {
    std::vector<FittedText> fitted;
    fitted.reserve(texts.size());
    for (const TextInRoom& t : texts) fitted.push_back(FitPlainText(font, t.text, t.room, shrink));
    // Each pass finds the texts that read like a different one, then cuts each of them anew: in
    // the middle first, and at its start where the middle cut has not told them apart.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::size_t> parts(texts.size(), kReadsLikeNone);
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = 0; j < texts.size() && fitted[i].shown != texts[i].text; ++j)
                if (fitted[j].shown == fitted[i].shown && texts[j].text != texts[i].text)
                    parts[i] = std::max(parts[i] == kReadsLikeNone ? 0 : parts[i],
                                        CommonStart(texts[i].text, texts[j].text));
        if (std::ranges::all_of(parts, [](std::size_t p) { return p == kReadsLikeNone; })) break;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (parts[i] == kReadsLikeNone) continue;
            const Font& f = fitted[i].font;
            const int room = texts[i].room;
            const TextFits fits = [&](const std::string& s) {
                return MeasureTextWidth(f, s) <= room;
            };
            std::string shown =
                pass == 0 ? CutBeforePartingWord(texts[i].text, parts[i], fits) : std::string();
            fitted[i].shown = shown.empty() ? CutStartToFit(texts[i].text, fits) : shown;
        }
    }
    return fitted;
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

void ShowFitting(Control& control, const std::string& text, int shrink,
                 const std::function<std::string(const std::string&)>& shown_as) {
    auto* markup = dynamic_cast<TMarkupLabel*>(&control);
    const auto show = [&](const std::string& s) {
        const std::string written = shown_as ? shown_as(s) : s;
        if (markup)
            markup->SetHTMLText(written);
        else
            control.SetCaption(written);
    };
    const CaptionCheck* check = CaptionCheckFor(control);
    Font f = control.font();
    const TextFits fits = [&](const std::string& s) {
        control.SetFont(f);
        show(s);
        return check ? (*check)(control).empty()
                     : MeasureTextWidth(f, control.Caption()) <= control.Width();
    };
    // The room beside it first, where its window leaves it some.
    if (const int room = RoomRightOf(control); !fits(text) && room > control.Width())
        control.SetWidth(room);
    ShrinkToFit(f, shrink, text, fits);
    const std::string shown = CutToFit(text, fits);
    control.SetFont(f);
    show(shown);
    control.hint = text;
    control.show_hint = shown != text;
}

}  // namespace kv
