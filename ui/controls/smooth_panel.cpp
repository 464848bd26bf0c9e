/*
 * Draws a panel with a fill, a plain caption painted with a gradient, hatch or picture brush, and
 * a mark-up caption below it, into a bitmap kept between paints and rebuilt only after Changed
 * marks it stale. DrawPanelGP lays out and draws these parts and records where the mark-up went,
 * and AnchorAtPoint and the mouse handlers hit-test against that record, so a hit test is only as
 * current as the last build. Mouse handling also lets the panel be dragged by its top strip. Style
 * presets and colour tones set fill and caption colours, rounding and shadow in one call.
 */
#include "ui/controls/smooth_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/canvas.h"
#include "platform/gfx/picture.h"
#include "ui/controls/gdiplus/text_brush.h"
#include "ui/markup/encoded_picture.h"
#include "ui/markup/graphics_markup_surface.h"
#include "ui/markup/markup_renderer.h"

namespace kv {
namespace {

// A press within this many pixels of the top, between the client's side edges, starts a drag.
constexpr int kCaptionBarHeight = 20;
constexpr int kMarkupHeight = 10000;  // room that never cuts the mark-up caption short

int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

bool InTopRow(TUiSmoothPanelLocation l) {
    return l != plCustom && LocationRow(l) == 0;
}

bool InBottomRow(TUiSmoothPanelLocation l) {
    return LocationRow(l) == 2;
}

int TextRenderingHintOf(TUiSmoothPanelTextRenderingHint hint) {
    // Maps the caption's rendering choice to the number the graphics layer takes; any value not
    // listed falls back to the same number as tAntiAliasGridFit.
    switch (hint) {
        case tAntiAlias:
            return 4;
        case tAntiAliasGridFit:
            return 3;
        case tClearType:
            return 5;
    }
    return 3;
}

Font CaptionFont(const Font& font) {
    Font f = font;
    f.style &= static_cast<FontStyles>(fsBold | fsItalic | fsUnderline);
    return f;
}

}  // namespace

Point GetTextPosition(TUiSmoothPanelLocation location, int tw, int th, float x, float y, float bw,
                      float bh) {
    // Whole pixels, halves truncated toward zero.
    const int X = static_cast<int>(x), Y = static_cast<int>(y);
    const int BW = static_cast<int>(bw), BH = static_cast<int>(bh);
    const int column = LocationColumn(location), row = LocationRow(location);
    Point p;
    // With BW 200, tw 50 and X 10: left gives 10, centre max(150, 10)/2 = 75, right 150. For
    // centre and bottom rows Y is not used.
    p.x = column == 0 ? X : column == 1 ? std::max(BW - tw, X) / 2 : std::max(BW - tw, X);
    p.y = row == 0 ? Y : row == 1 ? (BH - th) / 2 : BH - th;
    return p;
}

// ---- caption

TUiSmoothPanelCaption::TUiSmoothPanelCaption()
    : SmoothCaptionText(12, 0xB0721C, 0x9F661A, plTopLeft) {
    // Only the mark-up font's name is set; the plain caption's font keeps its default.
    html_font_.name = "Tahoma";
}

void TUiSmoothPanelCaption::Assign(const TUiSmoothPanelCaption& s) {
    if (&s == this) return;
    text_ = s.text_;
    // Placement and brush settings are copied together by the base; one Changed follows all
    // fields.
    CopyPlaceAndBrush(s);
    html_text_ = s.html_text_;
    html_location_ = s.html_location_;
    html_left_ = s.html_left_;
    html_top_ = s.html_top_;
    html_right_ = s.html_right_;
    html_url_color_ = s.html_url_color_;
    html_shadow_color_ = s.html_shadow_color_;
    html_shadow_offset_ = s.html_shadow_offset_;
    html_font_ = s.html_font_;
    font_ = s.font_;
    line_ = s.line_;
    Changed();
}

// ---- panel

TUiSmoothPanel::TUiSmoothPanel() {
    // Panels start as windowed controls 256 by 128 pixels.
    windowed_ = true;
    SetBounds(0, 0, 256, 128);
    // Changes inside the fill or caption mark the picture stale, just as the panel's own setters
    // do.
    fill_.OnChange = [this] { Changed(); };
    caption_.OnChange = [this] { Changed(); };
}

TUiSmoothPanel::~TUiSmoothPanel() = default;

void TUiSmoothPanel::Assign(const TUiSmoothPanel& source) {
    if (&source == this) return;
    caption_.Assign(source.caption_);
    fill_.Assign(source.fill_);
    transparent_ = source.transparent_;
    Changed();
}

void TUiSmoothPanel::SetTransparent(bool on) {
    if (transparent_ == on) return;
    transparent_ = on;
    Changed();
}

void TUiSmoothPanel::SetPictureContainer(const TGDIPPictureContainer* c) {
    if (container_ == c) return;
    container_ = c;
    Changed();
}

void TUiSmoothPanel::SetImages(const MarkupImageList* images) {
    if (images_ == images) return;
    images_ = images;
    Changed();
}

void TUiSmoothPanel::SetCursor(int c) {
    cursor_property_ = c;
    // While the pointer is over an anchor the hand cursor stays; the new cursor shows once it
    // leaves.
    if (!over_anchor_) cursor = c;
}

std::string TUiSmoothPanel::Version() const {
    return FormatVersion(GetVersionNr());
}

void TUiSmoothPanel::Changed() {
    // Stale only marks the picture; it is rebuilt in the next Paint, so several changes cost one
    // build.
    stale_ = true;
    Invalidate();
}

void TUiSmoothPanel::FontChanged() {
    Control::FontChanged();
    // A font inherited from the parent is not copied to the mark-up caption; only a font of the
    // panel's own is.
    if (!ParentFont()) caption_.SetHTMLFont(font());
}

void TUiSmoothPanel::Resized() {
    Control::Resized();
    Changed();
}

MarkupOptions SmoothMarkupOptions(const MarkupImageList* images,
                                  const TGDIPPictureContainer* container, int shadow_offset,
                                  TColor url_color, TColor shadow_color) {
    MarkupOptions o;
    o.images = images;
    // No focused or hovered item, word wrap on and 2 pixels between lines; the message dialog uses
    // the same options.
    o.focus_index = -1;
    o.hover_index = -1;
    o.shadow_offset = shadow_offset;
    o.word_wrap = true;
    o.url_color = url_color;
    o.hover_color = clNone;
    o.hover_font_color = clNone;
    o.shadow_color = shadow_color;
    o.picture_container = container;
    o.line_spacing = 2;
    return o;
}

MarkupOptions TUiSmoothPanel::MarkupArguments() const {
    MarkupOptions o = SmoothMarkupOptions(images_, container_, caption_.HTMLShadowOffset(),
                                          caption_.HTMLURLColor(), caption_.HTMLShadowColor());
    o.font_scale = font_scale_;
    return o;
}

void TUiSmoothPanel::ScaleBy(int m, int d) {
    Control::ScaleBy(m, d);
    // The scale accumulates: each call multiplies it by m/d, and a zero or negative factor leaves
    // it unchanged.
    if (m > 0 && d > 0) font_scale_ = font_scale_ * m / d;
    Changed();
}

int TUiSmoothPanel::FittingHeight() const {
    if (caption_.HTMLText().empty()) return 0;
    const std::unique_ptr<TGPBitmap> surface = TGPBitmap::CreateFromScan0(1, 1);
    const std::unique_ptr<TGPGraphics> tg = TGPGraphics::CreateFromImage(surface.get());
    // A border counts only when it has a colour.
    const int border = fill_.BorderColor() == clNone ? 0 : fill_.BorderWidth();
    MarkupOptions o = MarkupArguments();
    o.bounds = MarkupBounds(0);
    o.measure_only = true;
    const int text = DrawMarkupGP(*tg, caption_.HTMLFont(), caption_.HTMLText(), o).extent_y;
    const int top = caption_.HTMLLocation() == plCustom ? caption_.HTMLTop() : 0;
    // Mark-up height plus border top and bottom plus 2; a custom top is added too. Text 40 high
    // with a 1-pixel border gives 40 + 2 + 2 = 44.
    return top + text + 2 * border + 2;
}

int TUiSmoothPanel::MarkupLineWidth(std::string_view markup, int smaller) const {
    const std::unique_ptr<TGPBitmap> surface = TGPBitmap::CreateFromScan0(1, 1);
    const std::unique_ptr<TGPGraphics> tg = TGPGraphics::CreateFromImage(surface.get());
    MarkupOptions o = MarkupArguments();
    // Bounds this wide keep word wrap from breaking the text into more lines.
    o.bounds = {0, 0, kMarkupHeight, kMarkupHeight};
    o.measure_only = true;
    Font font = caption_.HTMLFont();
    // The font is measured smaller by `smaller` points, never below 1: size 9 with 2 smaller
    // measures at 7.
    font.size = std::max(1, font.size - smaller);
    // The measure counts two pixels beside the line's text.
    return std::max(0, DrawMarkupGP(*tg, font, markup, o).extent_x - 2);
}

Rect TUiSmoothPanel::MarkupBounds(int top) const {
    const int right =
        RoundEven(float(Width()) - float(fill_.ShadowShare())) - 2 * fill_.BorderWidth();
    const int left = caption_.HTMLLeft();
    if (caption_.HTMLLocation() == plCustom)
        return {0, top, std::max(0, right - left - caption_.HTMLRight()), kMarkupHeight};
    return {left, top, right, kMarkupHeight};
}

void TUiSmoothPanel::DrawPanelGP(TGPGraphics& tg) {
    Graphics* native = tg.Native();
    if (!native) return;
    Graphics& g = *native;
    const float W = float(Width()), H = float(Height());
    const float S = float(fill_.ShadowShare());

    // Without a visible border the fill reaches a pixel past each edge; with one it stays inside
    // so the border's stroke is not cut off.
    const RectF body = fill_.BorderColor() == clNone || fill_.BorderWidth() == 0
                           ? RectF{-1, -1, W + 1, H + 1}
                           : RectF{0, 0, W - 1, H - 1};
    // DrawFill returns the area inside the fill, where the captions are placed.
    const RectF content = fill_.DrawFill(g, body);

    int caption_height = 0;
    if (!caption_.Text().empty()) {
        float X = content.x, CW = content.width;
        const float Y = content.y, CH = content.height;
        const TUiSmoothPanelLocation loc = caption_.Location();
        float p = 0;
        // A fill picture in the caption's corner shifts the caption past it on the left or narrows
        // the room on the right.
        if (!fill_.Picture().Empty()) {
            auto& picture = const_cast<TUiGDIPPicture&>(fill_.Picture());
            picture.UpdateImageSize();
            const float pw =
                float(fill_.PictureSize() == psCustom ? fill_.PictureWidth() : picture.Width());
            const bool top = loc == plTopLeft || loc == plTopRight;
            const bool bottom = loc == plBottomLeft || loc == plBottomRight;
            const TFillPicturePosition at = fill_.PicturePosition();
            if ((at == ppTopLeft && top) || (at == ppBottomLeft && bottom)) {
                X += pw;
                p = pw;
            } else if ((at == ppTopRight && top) || (at == ppBottomRight && bottom)) {
                CW -= pw;
            }
        }
        const std::unique_ptr<TGPFont> font = MakeFont(CaptionFont(caption_.GetFont()));
        if (const Font* f = font->Native()) {
            const std::string& text = caption_.Text();
            const StringMeasure m = g.MeasureString(text, *f, {X, Y, CW - p, CH});
            const float mw = m.bounds.width, mh = m.bounds.height;
            const int tw = RoundEven(mw), th = RoundEven(mh);
            // The mark-up caption is placed below this height; it stays 0 when there is no plain
            // caption or no native font.
            caption_height = th;
            const Point pos = loc == plCustom ? Point{caption_.Left(), caption_.Top()}
                                              : GetTextPosition(loc, tw, th, X, Y, CW, CH);
            const float x = float(pos.x), y = float(pos.y);

            if (caption_.BackgroundColor() != clNone) {
                TGDIPFill band;
                band.SetColor(caption_.BackgroundColor());
                band.SetColorTo(caption_.BackgroundColorTo());
                band.SetBorderWidth(0);
                band.SetRounding(fill_.Rounding());
                const TFillRoundingType rt = fill_.RoundingType();
                TFillRoundingType band_rounding = rtNone;
                // The band rounds only on the side where both it sits and the fill is rounded.
                if ((InTopRow(loc) || loc == plCustom) && (rt == rtTop || rt == rtBoth)) {
                    band_rounding = rtTop;
                } else if (InBottomRow(loc) && (rt == rtBottom || rt == rtBoth)) {
                    band_rounding = rtBottom;
                }
                band.SetRoundingType(band_rounding);
                // A custom caption's band runs from the top down to the text's bottom; otherwise
                // it is a strip one pixel taller than the text, starting one pixel above it.
                band.DrawFill(g, loc == plCustom ? RectF{0, 0, CW - p, y + mh}
                                                 : RectF{0, y - 1, CW - p, mh + 1});
            }

            // The brush covers the measured text box so its gradient spans the letters; with no
            // brush the text is not drawn.
            if (const auto brush = MakeTextBrush(caption_.BrushLook(), {x, y, mw, mh})) {
                // The drawing rectangle stops 2 pixels short of the right and above the fill's
                // shadow at the bottom.
                g.DrawString(text, *f, RectF{x, y, float(RoundEven(CW - 2 - p)), H - 1 - S},
                             StringFormat{}, *brush);
            }

            if (caption_.LineColor() != clNone && caption_.Line()) {
                // The line goes under the caption, or above it when the caption is in the bottom
                // row.
                const float ly = InBottomRow(loc) ? y - 2 : y + mh;
                g.DrawLine(GraphicsPen{ColorToARGB(255, caption_.LineColor()), 1},
                           float(RoundEven(X + 2)), ly, float(RoundEven(CW - 2)), ly);
            }
        }
    }

    // Cleared on every build so a hit test never uses a place from text since removed.
    markup_rect_ = {};
    markup_need_ = {};
    markup_overruns_.clear();
    if (!caption_.HTMLText().empty()) {
        const int T = caption_height;
        const TUiSmoothPanelLocation loc = caption_.HTMLLocation();
        MarkupOptions o = MarkupArguments();
        o.bounds = MarkupBounds(T);
        o.measure_only = true;
        const MarkupResult size = DrawMarkupGP(tg, caption_.HTMLFont(), caption_.HTMLText(), o);
        Rect box;
        if (loc == plCustom) {
            // A custom place uses the mark-up's own left and top and the full bounds width.
            box = RectOfSize(caption_.HTMLLeft(), caption_.HTMLTop(), o.bounds.width(),
                             size.extent_y);
        } else {
            const Point at = GetTextPosition(loc, size.extent_x, size.extent_y, content.x,
                                             content.y, content.width, content.height - T);
            box = RectOfSize(at.x, T + at.y, size.extent_x, size.extent_y);
        }
        o.measure_only = false;
        o.bounds = box;
        DrawMarkupGP(tg, caption_.HTMLFont(), caption_.HTMLText(), o);
        markup_rect_ = box;
        markup_need_ = {size.extent_x, size.extent_y};
        // Size and tab overruns are kept from the measuring pass for callers after the build.
        markup_overruns_ = size.tab_overruns;
    }
}

void TUiSmoothPanel::Paint(Canvas& canvas) {
    const int w = Width(), h = Height();
    if (!transparent_) {
        // An opaque panel paints its colour under the picture, which may leave parts unpainted.
        canvas.brush = Brush{Color(), bsSolid};
        canvas.FillRect({0, 0, w, h});
    }
    // A panel 1 pixel or less in either direction draws no picture, but on_draw still runs.
    if (w > 1 && h > 1) {
        if (stale_ || !image_) {
            stale_ = false;
            // A picture of the same size is cleared and drawn again rather than made anew.
            if (!image_ || image_->GetImageWidth() != w || image_->GetImageHeight() != h) {
                image_ = TGPBitmap::CreateFromScan0(w, h);
            }
            if (image_->Native()) {
                const std::unique_ptr<TGPGraphics> tg = TGPGraphics::CreateFromImage(image_.get());
                // Cleared to zero so nothing from the previous build shows through.
                tg->GraphicsClear(0);
                tg->SetSmoothingMode(SmoothingModeAntiAlias);
                tg->SetTextRenderingHint(TextRenderingHintOf(caption_.TextRendering()));
                DrawPanelGP(*tg);
                // Counts rebuilds of the cached picture.
                ++image_builds_;
            }
        }
        if (const kv::Picture* picture = image_->Native()) canvas.Draw(0, 0, *picture);
    }
    if (on_draw) on_draw(canvas, ClientArea());
}

std::string TUiSmoothPanel::AnchorAtPoint(int x, int y, std::string* cut_text) {
    if (cut_text) cut_text->clear();
    // Points outside the last drawn mark-up box return at once without building a surface.
    if (caption_.HTMLText().empty() || !markup_rect_.contains({x, y})) return {};
    const std::unique_ptr<TGPBitmap> surface = TGPBitmap::CreateFromScan0(1, 1);
    const std::unique_ptr<TGPGraphics> tg = TGPGraphics::CreateFromImage(surface.get());
    MarkupOptions o = MarkupArguments();
    // Hit-tests with the same box the last build drew into, so the anchor matches what is on
    // screen.
    o.bounds = markup_rect_;
    o.point_x = x;
    o.point_y = y;
    o.hit_test_only = true;
    const MarkupResult r = DrawMarkupGP(*tg, caption_.HTMLFont(), caption_.HTMLText(), o);
    // The text under the point is handed back whether or not an anchor was hit.
    if (cut_text) *cut_text = r.cut_text_under_point;
    return r.hit ? r.anchor_under_point : std::string();
}

bool TUiSmoothPanel::IsInCaptionBar(Point p) const {
    const Rect client = ClientArea();
    // The side edges themselves do not count.
    return p.y < kCaptionBarHeight && p.x > client.left && p.x < client.right;
}

void TUiSmoothPanel::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    Control::MouseDown(button, shift, x, y);
    if (button == mbLeft && can_move_ && IsInCaptionBar({x, y})) {
        moving_ = true;
        // The grab is kept in screen pixels, since client coordinates move along with the panel.
        grab_ = ClientToScreen({x, y});
        grab_origin_ = {Left(), Top()};
        return;
    }
    // over_anchor_ comes from the last MouseMove, so a click with no move before it finds no
    // anchor.
    if (!over_anchor_) return;
    const std::string anchor = AnchorAtPoint(x, y);
    if (!anchor.empty() && on_anchor_click) on_anchor_click(anchor);
}

void TUiSmoothPanel::MouseMove(ShiftState shift, int x, int y) {
    Control::MouseMove(shift, x, y);
    if (moving_) {
        const Point at = ClientToScreen({x, y});
        // New place is the grab origin plus how far the pointer moved on screen: grabbed at (500,
        // 300) with the panel at (100, 50), a pointer at (520, 310) puts it at (120, 60).
        SetBounds(grab_origin_.x + at.x - grab_.x, grab_origin_.y + at.y - grab_.y, Width(),
                  Height());
        return;
    }
    std::string cut;
    over_anchor_ = !AnchorAtPoint(x, y, &cut).empty();
    cursor = over_anchor_ ? crHandPoint : cursor_property_;
    // Over a caption text drawn cut short the hint is the whole text.
    cut_hint_.Over(*this, cut);
}

void TUiSmoothPanel::MouseLeave() {
    // The hint is taken down before the base class handles the leave.
    cut_hint_.Leave(*this);
    Control::MouseLeave();
}

void TUiSmoothPanel::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    Control::MouseUp(button, shift, x, y);
    if (!moving_) return;
    moving_ = false;
    // Fires only when a drag was in progress.
    if (on_end_move_size) on_end_move_size();
}

// ---- colour schemes

namespace {

struct PanelPreset {
    TColor caption_start, caption_end, caption_line;
    TColor fill, fill_to, mirror, mirror_to;
    TColor border;
    TUiGradientType mirror_type;  // gtNone: left as it is
    TGlowMode glow;
    bool flat;  // no rounding, no shadow
};

constexpr TColor kWhite = clWhite, kBlack = clBlack;
// Black captions and line, no mirror colours, no glow, with rounding and shadow left on.
constexpr PanelPreset kPlain(TColor fill, TColor fill_to, TColor border) {
    return {kBlack, kBlack, kBlack, fill, fill_to, clNone, clNone, border, gtNone, gmNone, false};
}
constexpr PanelPreset kFlat(TColor line) {
    // White fill with the line colour as border and caption line, radial glow, and no rounding or
    // shadow.
    return {kBlack, kBlack, line, kWhite, kWhite, clNone, clNone, line, gtNone, gmRadial, true};
}

// Index 8 has no colours of its own.
constexpr std::array<PanelPreset, 20> kPresets = {{
    kPlain(0xFDEADA, 0xE4AE88, 0xDFD2C5),
    kPlain(0xF7F3F3, 0xE6D8D8, 0x927476),
    kPlain(0xCFF0EA, 0x8CC0B1, 0x6B7760),
    kPlain(kWhite, 0xC9D1D5, clGray),
    {0xB0721C, 0x9F661A, 0xB0721C, 0xFAF1E9, 0xEDD8C7, 0xEDD8C7, 0xFFF2E7, 0xE3B28D, gtVertical,
     gmNone, false},
    {kWhite, kWhite, kWhite, 0xCFC6C1, 0xC5BBB4, 0xC5BBB4, 0xECECE5, kBlack, gtVertical, gmNone,
     false},
    kPlain(clBtnFace, clBtnFace, kBlack),
    kPlain(kWhite, 0xD9E9EC, 0x828F92),
    kPlain(clNone, clNone, clNone),
    {0xB0721C, 0x9F661A, 0xB0721C, 0xF6F1EE, 0xE7DCD5, 0xE7DCD5, 0xF4F4EE, 0x74706F, gtVertical,
     gmNone, false},
    {kBlack, kBlack, 0xFDDE99, 0xFDF8F1, 0xFCEFD5, clNone, clNone, 0xFDDE99, gtNone, gmNone, false},
    {kBlack, kBlack, 0xCEA27D, 0xFCEBDC, 0xFCDBC1, clNone, clNone, 0xCEA27D, gtNone, gmNone, false},
    kPlain(clBtnFace, clBtnFace, kBlack),
    {0x5B391E, 0x5B391E, 0x5B391E, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0xC7B29F, gtNone, gmRadial,
     false},
    {0x5B391E, 0x5B391E, 0x5B391E, kWhite, 0xEDE5E0, clNone, clNone, 0xD2CDC8, gtNone, gmRadial,
     false},
    {kWhite, kWhite, kWhite, 0xBFBFBF, 0x919191, clNone, clNone, 0x6D6D6D, gtNone, gmRadial, false},
    kFlat(0xE4E3E2),
    kFlat(0xD4D4D4),
    kFlat(0xC6C6C6),
    kFlat(0xABABAB),
}};

}  // namespace

void TUiSmoothPanel::ApplyStylePreset(int index) {
    // These defaults are set for every index, including 8 and indexes out of range.
    fill_.SetGradientType(gtVertical);
    fill_.SetGlow(gmNone);
    fill_.SetRounding(10);
    fill_.SetShadowColor(clGray);
    if (index != 8) {
        // Index 8 keeps the caption's background; every other index clears it, even one out of
        // range.
        caption_.SetBackgroundColor(clNone);
        caption_.SetBackgroundColorTo(clNone);
    }
    if (index < 0 || index == 8 || index >= static_cast<int>(kPresets.size())) return;
    const PanelPreset& p = kPresets[static_cast<std::size_t>(index)];
    caption_.SetColorStart(p.caption_start);
    caption_.SetColorEnd(p.caption_end);
    caption_.SetLineColor(p.caption_line);
    fill_.SetColor(p.fill);
    fill_.SetColorTo(p.fill_to);
    fill_.SetColorMirror(p.mirror);
    fill_.SetColorMirrorTo(p.mirror_to);
    fill_.SetBorderColor(p.border);
    // gtNone leaves the mirror gradient type unchanged.
    if (p.mirror_type != gtNone) fill_.SetGradientMirrorType(p.mirror_type);
    fill_.SetGlow(p.glow);
    if (p.flat) {
        fill_.SetRounding(0);
        fill_.SetShadowOffset(0);
    }
}

void ApplyGamePanelLook(TUiSmoothPanel& panel) {
    panel.ApplyStylePreset(kGamePanelPreset);
    panel.Fill().SetShadowOffset(10);
    // The shadow offset stays 10 but draws no colour.
    panel.Fill().SetShadowColor(clNone);
}

void TUiSmoothPanel::ApplyColorTones(const TColorToneSet& tones) {
    caption_.SetBackgroundColor(tones.selected.fill);
    caption_.SetBackgroundColorTo(tones.selected.fill);
    caption_.SetColorStart(tones.selected.text);
    caption_.SetColorEnd(tones.selected.text);
    // The caption line and the fill's border share the background's border tone.
    caption_.SetLineColor(tones.background.border);
    fill_.SetBorderColor(tones.background.border);
    Font html = caption_.HTMLFont();
    html.color = tones.background.text;
    caption_.SetHTMLFont(html);
    Font own = font();
    own.color = tones.background.text;
    // Both the panel's font and the caption font switch to the default interface font with the
    // tones' text colour.
    own.name = std::string(DefaultUIFontName());
    SetFont(own);
    fill_.SetColor(tones.background.fill);
    fill_.SetColorTo(tones.background.fill);
    fill_.SetColorMirror(tones.background.fill);
    fill_.SetColorMirrorTo(tones.background.fill);
    Font caption_font = caption_.GetFont();
    caption_font.name = std::string(DefaultUIFontName());
    caption_.SetFont(caption_font);
    fill_.SetRounding(0);
    fill_.SetShadowColor(clNone);
}

}  // namespace kv
