#pragma once
// Texts made to fit the room a window gives them: a long name is written a point or two
// smaller, then cut short by an ellipsis, never run past its control's edge; names that stand
// together (a bracket's) are cut so that no two of them read alike.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/fonts.h"

namespace kv {

class Control;

// No text is written smaller to fit than the smallest size the windows' own texts are laid
// out in.
inline constexpr int kSmallestTextSize = 7;

using TextFits = std::function<bool(const std::string& text)>;

// Lowers `font` from its size by up to `shrink` points, never below kSmallestTextSize, while
// `text` does not fit (as `fits` measures it with the font as it stands).
void ShrinkToFit(Font& font, int shrink, const std::string& text, const TextFits& fits);

// `text` cut at its end, on whole characters, until it fits with "…" after it (blanks before the
// "…" dropped; "…" alone when nothing does); `text` itself when it fits whole.
std::string CutToFit(const std::string& text, const TextFits& fits);

struct FittedText {
    Font font;
    std::string shown;  // the text or its cut-short start
};

// A line of plain text in `room` pixels: `font` up to `shrink` points smaller, then cut.
FittedText FitPlainText(Font font, const std::string& text, int room, int shrink);

struct TextInRoom {
    std::string text;
    int room = 0;  // pixels
};

// Texts that stand together and must tell apart (the clubs of a bracket), each fitted into its
// own room as FitPlainText fits it. Where two different texts would read alike cut short at
// their ends, each of them keeps its start, then "…" and its words from the one where it parts
// from the other ("Indep… Limeira", "Indep… Varginha"); where even that reads alike, "…" and
// the longest end of it that fits.
std::vector<FittedText> FitPlainTextsApart(const Font& font, std::span<const TextInRoom> texts,
                                           int shrink);

// The height one line of `markup` takes in `font`, with the shadow its SHAD text casts
// `shadow_offset` pixels lower (0 for a text without one).
int MarkupLineHeight(std::string_view markup, const Font& font, int shadow_offset);

// Lowers `font` from its size, never below kSmallestTextSize, until that line is no taller than
// `height`; the line's height at the size it is left at (taller than `height` when even the
// smallest size is).
int FitSizeToHeight(std::string_view markup, Font& font, int shadow_offset, int height);

// A control showing `text` (a name) written by `shown_as` into what it shows (the mark-up of a
// mark-up label, a label's caption; the text itself when none): the control's font up to `shrink`
// points smaller, then the text cut with "…", until the caption check of the control's registered
// class passes it (the check by which the window gallery measures every text it shows); the hint
// keeps the whole text. Refresh with `shrink` 0, or the font a call left smaller is where the next
// starts.
void ShowFitting(Control& control, const std::string& text, int shrink,
                 const std::function<std::string(const std::string&)>& shown_as = {});

}  // namespace kv
