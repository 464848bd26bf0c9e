/*
 * Lays out a team on the pitch picture and on the bench. A table maps position codes 1 to 25 to
 * design coordinates, and entry 0 catches any other code. Free helpers hit-test drop squares,
 * shorten names and build list rows. PitchLineup::Create makes 18 shirt-and-label pairs, and every
 * position is scaled by numerator / denominator. Call ShowPlace first, because it records each
 * place's code and fills its label. PlaceLabels then uses those codes to hand the eleven to
 * PlaceShirtNames. PackBench stacks the bench shirts that are shown.
 */
#include "screens/match/pitch_lineup.h"

#include <algorithm>

#include "core/markup_escape.h"
#include "core/text_tables.h"
#include "match/match_tables.h"
#include "match/match_view_texts.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/image.h"
#include "screens/match/match_pictures.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// Index 0 is the fallback place for codes outside 1 to 25.
constexpr PitchPlace kPlaces[26] = {
    {0, 0},     {165, 533}, {25, 392},  {98, 470},  {165, 470}, {237, 470}, {98, 400},
    {165, 400}, {237, 400}, {305, 392}, {25, 265},  {98, 300},  {165, 300}, {237, 300},
    {98, 220},  {165, 220}, {237, 220}, {305, 265}, {25, 100},  {98, 140},  {165, 140},
    {237, 140}, {98, 60},   {165, 60},  {237, 60},  {305, 100},
};
// There is one top per bench place, 12 to 18, so PackBench's clamp to row 6 is never passed.
constexpr int kBenchTops[7] = {56, 117, 186, 247, 308, 369, 430};
constexpr int kLabelWidth = 80;
constexpr int kLabelBelow = 42;  // a label's top below its shirt's top

Font LabelFont() {
    Font f;
    f.name = "Arial";
    f.size = 8;
    f.style = fsBold;
    f.color = clWhite;
    return f;
}

}  // namespace

// An out-of-range code, 0 included, lands at (0, 0).
PitchPlace PitchPlaceOf(int code) {
    return kPlaces[code >= 1 && code <= 25 ? code : 0];
}

// Each drop square is 42 pixels wide, centred in its shirt's kShirtSide square. Codes are tried in
// order and the first match wins. For example, code 1 at (165, 533) takes the square starting
// (kShirtSide - 42) / 2 pixels right of and below that corner.
int PitchCodeAt(int x, int y) {
    for (int code = 1; code <= 25; ++code) {
        const PitchPlace p = kPlaces[code];
        const int l = p.left + (kShirtSide - 42) / 2;
        const int t = p.top + (kShirtSide - 42) / 2;
        if (x >= l && x < l + 42 && y >= t && y < t + 42) return code;
    }
    return 0;
}

std::string ShortShirtName(const std::string& name, int max_width) {
    const std::size_t blank = name.find(' ');
    // A name with no blank, or with the blank as its last character, cannot be shortened and is
    // returned as it is.
    if (blank == std::string::npos || blank + 1 >= name.size()) return name;
    if (MeasureTextWidth(LabelFont(), name) <= max_width) return name;
    // letter_end starts past the first byte after the blank. UTF-8 continuation bytes (10xxxxxx)
    // are then taken as well, so "Ana Ávila" shortens to "Ana Á." and keeps both bytes of Á.
    std::size_t letter_end = blank + 2;
    // The first letter after the blank may take more than one byte.
    while (letter_end < name.size() &&
           (static_cast<unsigned char>(name[letter_end]) & 0xC0) == 0x80)
        ++letter_end;
    return name.substr(0, blank) + " " + name.substr(blank + 1, letter_end - blank - 1) + ".";
}

std::string SlotLetterOf(int strength, int player) {
    const t_match_strength* s = StrengthAt(strength);
    // Slots whose code lies outside 1 to 25 are passed over, and an unknown strength yields an
    // empty letter.
    for (int slot = 0; s && slot < 11; ++slot) {
        const int code = s->slot_positions[slot];
        if (s->players[slot] == player && code >= 1 && code <= 25)
            return std::string(pitch_position_letters[code - 1]);
    }
    return {};
}

std::vector<std::string> PlayerRowCells(int player) {
    const t_player* p = PlayerAt(player);
    if (!p) return {};
    // The order matters: TForm34 reads the index, the fourth cell, back from list column 4.
    return {p->name.str(), std::to_string(p->strength), std::to_string(p->energy) + "%",
            std::to_string(player)};
}

void PitchLineup::Create(Control& pitch, Control& bench, int numerator, int denominator) {
    // A zero or negative part leaves the earlier scale in place, 1/1 by default.
    if (numerator > 0 && denominator > 0) numerator_ = numerator, denominator_ = denominator;
    pitch_ = &pitch;
    for (int n = 1; n <= kPlaces; ++n) {
        Control& parent = n <= 11 ? pitch : bench;
        auto& shirt = parent.Add<Image>("camisa" + std::to_string(n));
        shirt.SetBounds(0, 0, kShirtSide, kShirtSide);
        shirt.center = true;
        shirt.tag = n;
        auto& label = parent.Add<TMarkupLabel>("labescal" + std::to_string(n));
        label.SetBounds(0, 0, Scaled(kLabelWidth), Scaled(28));
        Font font = LabelFont();
        // The font is scaled with the window, but to no less than 1 point.
        font.size = std::max(1, Scaled(font.size));
        label.SetFont(font);
        label.SetTransparent(true);
        // One pixel of black round the letters sets the names off from the pitch's stripes and
        // from the white of its markings, where a name lies across them.
        label.SetShadowColor(clBlack);
        label.SetShadowOffset(1);
        label.SetShadowRing(true);
        label.show_hint = true;
        label.tag = n;
        shirts_[n - 1] = &shirt;
        labels_[n - 1] = &label;
        // Every place starts hidden until ShowPlace is called for it.
        HidePlace(n);
    }
    // Names are drawn over every shirt: a shirt made after a label (the goalkeeper's, below the
    // defenders) never covers its text.
    for (TMarkupLabel* label : labels_) label->BringToFront();
}

int PitchLineup::Scaled(int v) const {
    // For example, at numerator 5 and denominator 4, Scaled(80) gives 100.
    return MulDiv(v, numerator_, denominator_);
}

int PitchLineup::CodeAt(int x, int y) const {
    // The point is scaled back into design pixels before the hit test. At 5/4, the point (220,
    // 680) becomes (176, 544).
    return PitchCodeAt(MulDiv(x, denominator_, numerator_), MulDiv(y, denominator_, numerator_));
}

void PitchLineup::HidePlace(int n) {
    // n must lie in 1 to 18, because the arrays are indexed without a check.
    shirts_[n - 1]->SetVisible(false);
    labels_[n - 1]->SetVisible(false);
}

void PitchLineup::ShowPlace(int n, int player, int code, const Picture& shirt, bool with_energy) {
    Image& image = *shirts_[n - 1];
    TMarkupLabel& label = *labels_[n - 1];
    // The code is stored for the bench too. Bench places stay at (0, 0) until PackBench moves
    // them.
    codes_[n - 1] = code;
    int left = 0;
    int top = 0;
    if (n <= 11) {
        const PitchPlace p = PitchPlaceOf(code);
        left = p.left;
        top = p.top;
    }
    // The shirt picture keeps its size, centred in its scaled square.
    image.SetBounds(Scaled(left), Scaled(top), Scaled(kShirtSide), Scaled(kShirtSide));
    label.SetBounds(Scaled(left - 13), Scaled(top + kLabelBelow), Scaled(kLabelWidth), Scaled(28));
    image.SetVisible(true);
    const t_player* p = PlayerAt(player);
    // An unknown player gets the empty shirt and no label.
    if (!p) {
        image.SetPicture(MatchPicture("camisa0"));
        label.SetHTMLText("");
        label.SetVisible(false);
        return;
    }
    image.SetPicture(shirt);
    // A pitch place takes its code's letter. A bench place, or an invalid code, falls back to the
    // player's own position letter.
    const int letter_of = n <= 11 ? code : -1;
    std::string letter;
    if (letter_of >= 1 && letter_of <= 25)
        letter = std::string(pitch_position_letters[letter_of - 1]);
    else if (p->position >= 0 && p->position < 5)
        letter = std::string(position_letters[p->position]);
    const bool misplaced = n <= 11 && PlaysOutOfPosition(player, code);
    // The name is measured at the label font's unscaled size against kShirtSide and escaped, then
    // any shirt number is put in front, for example "10 - João S.".
    std::string name = EscapeMarkupText(ShortShirtName(p->name.str(), kShirtSide));
    if (p->shirt_number > 0) name = std::to_string(p->shirt_number) + " - " + name;
    std::string second = letter;
    if (with_energy) second += " (" + std::to_string(p->energy) + "%)";
    const std::string open = misplaced ? "<FONT color=\"#DFDF00\">" : "";
    const std::string close = misplaced ? "</font>" : "";
    label.SetHTMLText("<P align=\"center\"><shad><B>" + open + name + "</shad></B><BR><shad>" +
                      second + "</shad>" + close + "</P>");
    // A misplaced player's hint names the position he plays out of. Every other hint gives energy
    // and strength.
    label.hint =
        misplaced && p->position >= 0 && p->position < 5
            ? std::string(position_names[p->position].substr(0, 1)) + " improvisado como " + letter
            : "Energia: " + std::to_string(p->energy) + "% Força: " + std::to_string(p->strength);
    label.SetVisible(true);
}

Rect PitchField(int numerator, int denominator) {
    // The lines are two pixels wide, centred on their inset.
    const int edge = kPitchLineInset + 1;
    return {MulDiv(edge, numerator, denominator), MulDiv(edge, numerator, denominator),
            MulDiv(kPitchWidth - edge, numerator, denominator),
            MulDiv(kPitchHeight - edge, numerator, denominator)};
}

void PitchLineup::PlaceLabels() {
    std::vector<ShirtName> names;
    for (int n = 1; n <= 11; ++n)
        names.push_back({shirts_[n - 1], labels_[n - 1],
                         Scaled(PitchPlaceOf(codes_[n - 1]).top + kLabelBelow),
                         std::max(1, Scaled(LabelFont().size))});
    PlaceShirtNames(names, PitchField(numerator_, denominator_));
}

PitchNamesShown PitchLineup::Shown() const {
    PitchNamesShown shown;
    for (int n = 1; n <= 11; ++n)
        if (shirts_[n - 1] && shirts_[n - 1]->Visible())
            shown.shown.push_back({shirts_[n - 1], labels_[n - 1]});
    if (pitch_) {
        const Point origin = pitch_->ClientToScreen({0, 0});
        // The field is moved into screen coordinates. Without Create, pitch_ is null and field
        // keeps its default value.
        shown.field = PitchField(numerator_, denominator_).offset(origin.x, origin.y);
    }
    return shown;
}

void PitchLineup::PackBench() {
    int row = 0;
    for (int n = 12; n <= kPlaces; ++n) {
        Image& image = *shirts_[n - 1];
        // Hidden bench shirts are skipped, so the shown ones close up from the top with no gaps.
        if (!image.Visible()) continue;
        const int top = kBenchTops[std::min(row++, 6)];
        image.SetBounds(0, Scaled(top), Scaled(kShirtSide), Scaled(kShirtSide));
        // A bench label sits to the right of its shirt, 12 design pixels down, and is 20 pixels
        // wider than a pitch label.
        labels_[n - 1]->SetBounds(Scaled(kShirtSide + 2), Scaled(top + 12),
                                  Scaled(kLabelWidth + 20), Scaled(28));
    }
}

}  // namespace kv
