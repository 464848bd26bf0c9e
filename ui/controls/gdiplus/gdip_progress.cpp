/*
 * Formats a progress value as text and paints a progress bar from two TGDIPFill objects: the
 * track's fill and, over it, the filled part's fill. Draw fixes the order of layers: background,
 * progress fill, edge shadows on the fill and then on the track, the value text, and last the
 * white overlays. GetInnerRect and GetProgressRect supply the geometry that both Draw and
 * DrawValue use. The value text switches font at the fill's end, so it can be drawn in two clipped
 * halves. Either fill's OnChange is forwarded to this object's Changed.
 */
#include "ui/controls/gdiplus/gdip_progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/gfx/gdiplus.h"

namespace kv {
namespace {

// Decimals used by a plain "%f" and by the fallback text.
constexpr int kDefaultDecimals = 2;
// Highest decimal count a "%.Nf" may ask for; Expand rejects anything above it.
constexpr int kMostDecimals = 15;

// Writes value with the given decimals and a comma as decimal separator, so Fixed(3.5, 2) gives
// "3,50".
std::string Fixed(double value, int decimals) {
    char buffer[64];
    // The format here is our own constant; only the count of decimals comes from the caller.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// Fallback text with trailing zeros and a bare comma removed. 2.5 becomes "2,50" and then "2,5";
// 3.0 becomes "3,00", "3," and then "3". The loop stops at the comma, so 10 stays "10". A tiny
// negative value prints as "-0,00", which trims to "-0" and is returned as "0".
std::string Plain(double value) {
    std::string text = Fixed(value, kDefaultDecimals);
    while (text.back() == '0') text.pop_back();
    if (text.back() == ',') text.pop_back();
    return text == "-0" ? "0" : text;
}

// The value text, or nothing when the format asks for more than one number written "%[.N]f".
std::optional<std::string> Expand(std::string_view format, double value) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A '%' at the very end is rejected.
        if (++i >= format.size()) return std::nullopt;
        if (format[i] == '%') {
            out += '%';
            continue;
        }
        // Each conversion is "%f" or "%.N" followed by 'f' with one or two digits of N. Every
        // conversion receives the same value, so "%.1f%%" with 7.5 gives "7,5%". Any other letter
        // after '%', such as "%d", makes the whole format fall back to Plain.
        int decimals = kDefaultDecimals;
        if (format[i] == '.') {
            const std::size_t start = ++i;
            while (i < format.size() && format[i] >= '0' && format[i] <= '9') ++i;
            // No digits after the dot, or three or more digits, is rejected. This also keeps the
            // stoi call below to at most two digits.
            if (i == start || i - start > 2) return std::nullopt;
            decimals = std::stoi(std::string(format.substr(start, i - start)));
            if (decimals > kMostDecimals) return std::nullopt;
        }
        if (i >= format.size() || format[i] != 'f') return std::nullopt;
        out += Fixed(value, decimals);
    }
    return out;
}

// The gradient spans one pixel beyond the band on every side, so the band lies wholly inside the
// brush's span.
GraphicsBrush Band(const RectF& b, ARGB from, ARGB to, LinearGradientMode mode) {
    return GraphicsBrush::LinearGradient(RectF{b.x - 1, b.y - 1, b.width + 2, b.height + 2}, from,
                                         to, mode);
}

void FillBand(Graphics& g, const RectF& b, ARGB from, ARGB to, LinearGradientMode mode) {
    // An empty band is skipped rather than handed to the brush and the fill.
    if (b.empty()) return;
    g.FillRectangle(Band(b, from, to, mode), b);
}

// Where the value text starts along the bar: the inner rectangle's start and length in the
// bar's direction, the filled part's and the text's lengths, the bar's own start, and the offset
// for vpCustom.
float AlongBar(TGDIPProgressValuePosition position, float start, float length, float filled,
               float text, int outer, int custom) {
    // Example: start 2, filled 30, text 20. vpProgressCenter gives 2 + 5 = 7, and vpProgressRight
    // gives 2 + 30 - 20 = 12. When the text is longer than the filled part, both fall back to the
    // inner start. vpCenter and vpRight measure from the bar's outer start, not the inner one.
    switch (position) {
        case vpProgressCenter:
            return filled >= text ? start + (filled - text) / 2 : start;
        case vpProgressRight:
            return filled >= text ? start + filled - text : start;
        case vpCenter:
            return outer + (length - text) / 2;
        case vpLeft:
            return start;
        case vpRight:
            return outer + length - text;
        case vpCustom:
            break;
    }
    return float(outer + custom);
}

// The font measured with: the family by name, bold, italic and underline.
Font MeasuringFont(const Font& f) {
    // Keeps only the bold, italic and underline bits of the style and drops every other style
    // flag.
    Font out = f;
    out.style &= static_cast<FontStyles>(fsBold | fsItalic | fsUnderline);
    return out;
}

}  // namespace

std::string FormatProgressValue(std::string_view format, double value) {
    // Any format that Expand rejects yields the Plain text of the value.
    if (std::optional<std::string> text = Expand(format, value)) return *text;
    return Plain(value);
}

TGDIPProgress::TGDIPProgress() {
    // A change to either owned fill is passed on as a change of this painter, so owners repaint.
    background_fill_.OnChange = [this] { Changed(); };
    progress_fill_.OnChange = [this] { Changed(); };
}

// Both fills are copied through their own Assign, so each notifies once. The font goes through
// SetFont rather than a plain copy.
void TGDIPProgress::Assign(const TGDIPProgress& s) {
    if (&s == this) return;
    background_fill_.Assign(s.background_fill_);
    progress_fill_.Assign(s.progress_fill_);
    value_format_ = s.value_format_;
    value_type_ = s.value_type_;
    value_top_ = s.value_top_;
    value_left_ = s.value_left_;
    value_position_ = s.value_position_;
    value_visible_ = s.value_visible_;
    SetFont(s.font_);
    transparent_ = s.transparent_;
    shadows_ = s.shadows_;
    overlays_ = s.overlays_;
}

Rect TGDIPProgress::GetInnerRect(const Rect& r) const {
    // Right and bottom are pulled in by one pixel. A background border colour then shrinks every
    // side by half the border width, rounded up: width 3 gives 2, width 1 gives 1.
    Rect inner{r.left, r.top, r.right - 1, r.bottom - 1};
    if (background_fill_.BorderColor() != clNone) {
        const int d = (background_fill_.BorderWidth() + 1) / 2;
        inner = {inner.left + d, inner.top + d, inner.right - d, inner.bottom - d};
    }
    return inner;
}

RectF TGDIPProgress::GetProgressRect(const Rect& r, double min, double max, double value,
                                     TGDIPProgressDirection direction) const {
    const Rect i = GetInnerRect(r);
    const bool border = progress_fill_.HasBorder();
    const float b = border ? static_cast<float>(progress_fill_.BorderWidth()) : 0;
    // On whole pixels: a fill ending inside a pixel would blend its colour with the empty
    // part's there, under letters drawn for either.
    const auto length = [&](float full) {
        // An empty or inverted range gives no filled length.
        if (max - min <= 0) return 0.0f;
        // Example: inner width 100, no border, min 0, max 200, value 50. This gives round(0.25 *
        // 100) = 25. Values past max are capped at the full length, and values below min give a
        // negative length that the callers raise to 0.
        return std::min(full, std::round(static_cast<float>((value - min) / (max - min) * full)));
    };
    if (direction == pbdHorizontal) {
        const float l = std::max(0.0f, length(i.right - b - i.left));
        // With a progress border of width b, the fill starts b/2 inside the inner rectangle and is
        // b shorter across, so the stroked border stays inside it.
        if (border) return {i.left + b / 2, i.top + b / 2, l, i.bottom - b - i.top};
        return {float(i.left), float(i.top), l, float(i.bottom - i.top)};
    }
    // Vertical bars grow upward from the inner bottom, so y is the bottom minus the filled length.
    const float l = std::max(0.0f, length(i.bottom - b - i.top));
    if (border) return {i.left + b / 2, i.bottom - b / 2 - l, i.right - b - i.left, l};
    return {float(i.left), i.bottom - l, float(i.right - i.left), l};
}

void TGDIPProgress::Draw(Graphics& g, const Rect& r, double min, double max, double value,
                         TGDIPProgressDirection direction) const {
    if (r.empty()) return;
    // For r = {0,0,100,20}, a bordered background gets {0,0,99,19}. Without a border it gets
    // {-1,-1,101,21}, which reaches one pixel beyond r on the left and top.
    const RectF back =
        background_fill_.HasBorder()
            ? RectF{float(r.left), float(r.top), float(r.width() - 1), float(r.height() - 1)}
            : RectF{float(r.left - 1), float(r.top - 1), float(r.width() + 1),
                    float(r.height() + 1)};
    if (!transparent_) background_fill_.DrawFill(g, back);
    // At or below min no progress fill is drawn. End shadows go on the fill only when it has
    // length in the bar's direction.
    if (value > min) {
        const RectF p = GetProgressRect(r, min, max, value, direction);
        progress_fill_.DrawFill(g, p);
        if ((direction == pbdHorizontal ? p.width : p.height) > 0) DrawShadows(g, p, direction);
    }
    // Track shadows and overlays are skipped for a transparent bar, but the value text is still
    // drawn.
    if (!transparent_) DrawShadows(g, ToRectF(GetInnerRect(r)), direction);
    if (value_visible_) DrawValue(g, r, min, max, value, direction);
    if (!transparent_ && overlays_) DrawOverlays(g, r, direction);
}

void TGDIPProgress::DrawShadows(Graphics& g, const RectF& r,
                                TGDIPProgressDirection direction) const {
    // Each end gets a 10-pixel band that fades from the dark tone at the edge to nothing inward.
    if (!shadows_ || r.empty()) return;
    const ARGB dark = 0x1E000000, clear = 0x00000000;  // black at alpha 30, and none
    if (direction == pbdHorizontal) {
        FillBand(g, {r.x, r.y, 10, r.height}, dark, clear, LinearGradientMode::Horizontal);
        FillBand(g, {r.right() - 10, r.y, 10, r.height}, clear, dark,
                 LinearGradientMode::Horizontal);
    } else {
        FillBand(g, {r.x, r.y, r.width, 10}, dark, clear, LinearGradientMode::Vertical);
        FillBand(g, {r.x, r.bottom() - 10, r.width, 10}, clear, dark, LinearGradientMode::Vertical);
    }
}

std::string TGDIPProgress::ValueText(double min, double max, double value) const {
    // The upper bound is raised to min when max is below it, so clamp always gets lo <= hi.
    value = std::clamp(value, min, std::max(min, max));
    double n = value;
    // Example: min 0, max 200, value 50 gives 25. When max is not above min, the number shown is
    // max itself.
    if (value_type_ == vtPercentage) n = max > min ? (value - min) / (max - min) * 100 : max;
    std::string text = FormatProgressValue(value_format_, n);
    // The handler receives the format and the finished text before the text is returned.
    if (OnDrawValue) OnDrawValue(value_format_, text);
    return text;
}

void TGDIPProgress::DrawValue(Graphics& g, const Rect& r, double min, double max, double value,
                              TGDIPProgressDirection direction) const {
    const std::string text = ValueText(min, max, value);
    const RectF i = ToRectF(GetInnerRect(r));
    // Measured with only the bold, italic and underline styles kept, inside the inner rectangle.
    const StringMeasure m = g.MeasureString(text, MeasuringFont(font_), i);
    const float tw = m.bounds.width, th = m.bounds.height;
    const RectF p = GetProgressRect(r, min, max, value, direction);
    const bool custom = value_position_ == vpCustom;
    const bool across = direction == pbdHorizontal;
    PointF origin;
    if (across) {
        // Across the bar, x comes from AlongBar. y is centred in the inner height but counted from
        // r.top, and vpCustom uses value_top_ instead.
        const float x = AlongBar(value_position_, i.x, i.width, p.width, tw, r.left, value_left_);
        origin = {x, r.top + (custom ? float(value_top_) : (i.height - th) / 2)};
    } else {
        const float y = AlongBar(value_position_, i.y, i.height, p.height, th, r.top, value_top_);
        origin = {r.left + (custom ? float(value_left_) : (i.width - tw) / 2), y};
    }
    // Nothing is drawn when the font cannot be made natively. The text colour is the chosen font's
    // colour at full opacity.
    const auto draw = [&](const Font& chosen) {
        const std::unique_ptr<TGPFont> font = MakeFont(chosen);
        if (!font->Native()) return;
        g.DrawString(text, *font->Native(), origin,
                     GraphicsBrush::Solid(ColorToARGB(255, chosen.color)));
    };
    // Where the filled part ends along the bar, on a whole pixel, and where the text's letters
    // start and end: a text across the fill's end is drawn in two parts, each in the font of
    // its side, so that no letter stands in the fill's colour on the fill.
    const float fill_end = across ? std::ceil(p.x + p.width) : std::floor(p.y);
    const float text_start = across ? origin.x : origin.y;
    const float text_end = text_start + (across ? tw : th);
    const bool filled = value > min && (across ? p.width : p.height) > 0;
    const bool fill_first = across;  // a bar across fills from its start, one up from its end
    // The text lies wholly on the track side, or nothing is filled, so it is drawn in font_ alone.
    if (!filled || (fill_first ? fill_end <= text_start : fill_end >= text_end)) {
        draw(font_);
        return;
    }
    // The text lies wholly inside the fill, so it is drawn in progress_font_ alone.
    if (fill_first ? fill_end >= text_end : fill_end <= text_start) {
        draw(progress_font_);
        return;
    }
    // Half-planes split at fill_end, wide enough to hold any text. Example: fill_end 50 with text
    // from 40 to 70 across the bar. Letters left of 50 are drawn in progress_font_, and the rest
    // in font_. In a vertical bar the fill side is below fill_end.
    const float far = 1e5f;
    const RectF fill_side =
        across ? RectF{-far, -far, fill_end + far, 2 * far} : RectF{-far, fill_end, 2 * far, far};
    const RectF track_side =
        across ? RectF{fill_end, -far, far, 2 * far} : RectF{-far, -far, 2 * far, fill_end + far};
    for (const auto& [side, chosen] :
         {std::pair{fill_side, &progress_font_}, std::pair{track_side, &font_}}) {
        // Save and Restore keep the first half's clip off the second half and off later painting.
        g.Save();
        g.IntersectClip(side);
        draw(*chosen);
        g.Restore();
    }
}

void TGDIPProgress::DrawOverlays(Graphics& g, const Rect& r,
                                 TGDIPProgressDirection direction) const {
    const Rect i = GetInnerRect(r);
    // For h = 20, the top band is 8 pixels high and fades from white at alpha 180 to clear. The
    // bottom band is 4 pixels high and goes from clear to opaque white.
    const float w = float(i.right - i.left), h = float(i.bottom - i.top);
    const ARGB white0 = 0x00FFFFFF, white180 = 0xB4FFFFFF, white255 = 0xFFFFFFFF;
    if (direction == pbdHorizontal) {
        FillBand(g, {float(i.left), float(i.top), w, h / 2.5f}, white180, white0,
                 LinearGradientMode::Vertical);
        FillBand(g, {float(i.left), i.bottom - h / 5, w, h / 5}, white0, white255,
                 LinearGradientMode::Vertical);
    } else {
        FillBand(g, {float(i.left), float(i.top), w / 2.5f, h}, white180, white0,
                 LinearGradientMode::Horizontal);
        FillBand(g, {i.right - w / 5, float(i.top), w / 5, h}, white0, white255,
                 LinearGradientMode::Horizontal);
    }
}

}  // namespace kv
