/*
 * Gives a GDI+-shaped set of pens, brushes, paths, regions, fonts, string formats, images and a
 * drawing surface over the program's own Graphics, Picture and Canvas layer, with Pango answering
 * which font families exist. Each wrapper reports how its making went through Created, and a
 * failing call passes its status through Keep and returns what Keep gives. A constructor that
 * fails leaves its native member unset, so later calls that need it return InvalidParameter.
 * TGPGraphics holds a Graphics over a caller's Canvas or over an image's Picture, and each draw
 * call checks that it and its pen, brush, path or image exist before passing their Native() values
 * on. MakeFont, DrawTextInRect and MeasureTextHeight build a TGPFont from a Font, falling back to
 * Arial, and measure or draw text through a TGPGraphics.
 */
#include "platform/gfx/gdiplus.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <functional>

#include "platform/base/ascii.h"
#include "platform/base/cp1252.h"
#include "platform/base/utf8.h"
#include "platform/gfx/canvas.h"

namespace kv {
namespace {

int RoundEven(double v) {
    return static_cast<int>(std::nearbyint(v));
}

// Walks every family of Pango's default cairo font map and compares names without regard to ASCII
// case.
bool FamilyInstalled(std::string_view name) {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    bool found = false;
    for (int i = 0; i < count && !found; ++i) {
        found = EqualsIgnoreAsciiCase(pango_font_family_get_name(families[i]), name);
    }
    // Only the array pango_font_map_list_families allocated is freed here; the family objects
    // themselves belong to the font map.
    g_free(families);
    return found;
}

bool FamilyKnown(std::string_view name) {
    // The substitution table answers every name with some face; only names it lists, or faces
    // installed under that very name, count as found.
    static constexpr std::string_view kListed[] = {
        "Arial",           "Arial Black",
        "Arial Narrow",    "Helvetica",
        "MS Sans Serif",   "Microsoft Sans Serif",
        "MS Shell Dlg",    "MS Shell Dlg 2",
        "Tahoma",          "Verdana",
        "Segoe UI",        "Calibri",
        "Trebuchet MS",    "Lucida Sans Unicode",
        "Times New Roman", "Times",
        "MS Serif",        "Georgia",
        "Courier New",     "Courier",
        "Lucida Console",  "Consolas",
        "Symbol",
    };
    for (std::string_view listed : kListed) {
        if (EqualsIgnoreAsciiCase(listed, name)) return true;
    }
    // An empty name is never looked up, so it counts as unknown.
    return !name.empty() && FamilyInstalled(name);
}

// The first `length` characters (all of them for -1).
std::string_view FirstChars(std::string_view text, int length) {
    if (length < 0) return text;
    std::size_t at = 0;
    char32_t cp = 0;
    // Each DecodeUtf8 call steps `at` past one UTF-8 sequence, and the loop also stops at the end
    // of the text, so a length beyond the character count yields the whole text; for example "né!"
    // with length 2 yields "né", three bytes.
    for (int n = 0; n < length && at < text.size(); ++n) DecodeUtf8(text, at, cp);
    // std::min keeps the cut inside the text should the decoder step past its end.
    return text.substr(0, std::min(at, text.size()));
}

}  // namespace

// --- pens and brushes

TGPPen::TGPPen(ARGB color, float width) {
    // Only a negative width is refused; zero is accepted. On refusal pen_ stays unset, so
    // SetPenDashStyle on this pen later returns InvalidParameter.
    if (width < 0) {
        Created(GpStatus::InvalidParameter);
        return;
    }
    pen_ = GraphicsPen{color, width, DashStyle::Solid};
    Created(GpStatus::Ok);
}

GpStatus TGPPen::SetPenDashStyle(DashStyle style) {
    if (!pen_) return Keep(GpStatus::InvalidParameter);
    pen_->dash = style;
    return GpStatus::Ok;
}

TGPSolidBrush::TGPSolidBrush(ARGB color) {
    brush_ = GraphicsBrush::Solid(color);
    Created(GpStatus::Ok);
}

TGPHatchBrush::TGPHatchBrush(int hatch_style, ARGB fore, ARGB back) {
    // Valid styles run from 0 to HatchStyleTotal - 1.
    if (hatch_style < 0 || hatch_style >= HatchStyleTotal) {
        Created(GpStatus::InvalidParameter);
        return;
    }
    brush_ = GraphicsBrush::Hatch(hatch_style, fore, back);
    Created(GpStatus::Ok);
}

TGPTextureBrush::TGPTextureBrush(const TGPImage* image, WrapMode wrap) {
    const Picture* p = image ? image->Native() : nullptr;
    // A null image, an image without a picture and an empty picture are all refused.
    if (!p || p->empty()) {
        Created(GpStatus::InvalidParameter);
        return;
    }
    brush_ = GraphicsBrush::Texture(*p, wrap);
    Created(GpStatus::Ok);
}

std::unique_ptr<TGPLinearGradientBrush> TGPLinearGradientBrush::CreateLineBrush(PointF p1,
                                                                                PointF p2, ARGB c1,
                                                                                ARGB c2) {
    // The brush object is handed back even when making it failed, so callers test its status
    // rather than testing for null.
    std::unique_ptr<TGPLinearGradientBrush> b(new TGPLinearGradientBrush);
    if (p1 == p2) {
        b->Created(GpStatus::OutOfMemory);  // a gradient along nothing cannot be made
        return b;
    }
    b->brush_ = GraphicsBrush::LinearGradient(p1, p2, c1, c2);
    b->Created(GpStatus::Ok);
    return b;
}

std::unique_ptr<TGPLinearGradientBrush> TGPLinearGradientBrush::FromRect(
    const RectF& r, const std::function<GraphicsBrush()>& make) {
    std::unique_ptr<TGPLinearGradientBrush> b(new TGPLinearGradientBrush);
    if (r.width <= 0 || r.height <= 0) {
        b->Created(GpStatus::OutOfMemory);  // an empty rectangle gives a gradient along nothing
        return b;
    }
    // `make` runs only once the rectangle has a positive area. The lambdas passed in capture by
    // reference, which holds because they are called before FromRect returns.
    b->brush_ = make();
    b->Created(GpStatus::Ok);
    return b;
}

std::unique_ptr<TGPLinearGradientBrush> TGPLinearGradientBrush::CreateLineBrushFromRect(
    const RectF& r, ARGB c1, ARGB c2, LinearGradientMode mode) {
    return FromRect(r, [&] { return GraphicsBrush::LinearGradient(r, c1, c2, mode); });
}

std::unique_ptr<TGPLinearGradientBrush> TGPLinearGradientBrush::CreateLineBrushFromRectWithAngle(
    const RectF& r, ARGB c1, ARGB c2, float angle, bool) {
    // The trailing bool is not used; only the angle reaches the gradient.
    return FromRect(r, [&] { return GraphicsBrush::LinearGradient(r, c1, c2, angle); });
}

GpStatus TGPLinearGradientBrush::SetLineGammaCorrection(bool on) {
    if (!brush_) return Keep(GpStatus::InvalidParameter);
    brush_->SetGammaCorrection(on);
    return GpStatus::Ok;
}

TGPPathGradientBrush::TGPPathGradientBrush(const TGPGraphicsPath* path) {
    // A path needs at least two points. Centre and surround both start white, and point_count_
    // bounds how many surround colours SetSurroundColors accepts.
    if (!path || path->Native().PointCount() < 2) {
        Created(GpStatus::OutOfMemory);
        return;
    }
    point_count_ = path->Native().PointCount();
    brush_ = GraphicsBrush::PathGradient(path->Native(), 0xFFFFFFFF, 0xFFFFFFFF);
    Created(GpStatus::Ok);
}

GpStatus TGPPathGradientBrush::SetPathGradientCenterColor(ARGB color) {
    if (!brush_) return Keep(GpStatus::InvalidParameter);
    brush_->SetCenterColor(color);
    return GetLastStatus();
}

GpStatus TGPPathGradientBrush::SetPathGradientCenterPoint(PointF point) {
    if (!brush_) return Keep(GpStatus::InvalidParameter);
    brush_->SetCenterPoint(point);
    return GpStatus::Ok;
}

GpStatus TGPPathGradientBrush::SetPathGradientCenterPointI(Point point) {
    return SetPathGradientCenterPoint({float(point.x), float(point.y)});
}

GpStatus TGPPathGradientBrush::SetSurroundColors(const ARGB* colors, int& count) {
    // count must lie in 1..point_count_: a path of four points takes one to four colours. count is
    // taken by reference but never changed.
    if (!brush_ || !colors || point_count_ == 0 || count <= 0 || count > point_count_) {
        return Keep(GpStatus::InvalidParameter);
    }
    brush_->SetSurroundColors(std::vector<ARGB>(colors, colors + count));
    return GpStatus::Ok;
}

GpStatus TGPPathGradientBrush::SetInterpolationColors(const ARGB* colors, const float* positions,
                                                      int count) {
    if (!brush_ || !colors || !positions || count <= 0) return Keep(GpStatus::InvalidParameter);
    // Both arrays are read for `count` entries, so the caller's positions must be as long as its
    // colours.
    brush_->SetInterpolationColors(std::vector<ARGB>(colors, colors + count),
                                   std::vector<float>(positions, positions + count));
    return GpStatus::Ok;
}

GpStatus TGPPathGradientBrush::SetPathGradientWrapMode(WrapMode) {
    // The wrap mode is not used; the call only reports whether the brush exists.
    return brush_ ? GpStatus::Ok : Keep(GpStatus::InvalidParameter);
}

// --- paths and regions

TGPGraphicsPath::TGPGraphicsPath(int fill_mode) {
    // Only fill modes 0 and 1 are accepted, and the mode is not passed on to path_.
    Created(fill_mode == 0 || fill_mode == 1 ? GpStatus::Ok : GpStatus::InvalidParameter);
}

GpStatus TGPGraphicsPath::ResetPath() {
    path_.Reset();
    return GpStatus::Ok;
}

GpStatus TGPGraphicsPath::ClosePathFigure() {
    path_.CloseFigure();
    return GpStatus::Ok;
}

GpStatus TGPGraphicsPath::AddPathLine(float x1, float y1, float x2, float y2) {
    path_.AddLine(x1, y1, x2, y2);
    return GpStatus::Ok;
}

GpStatus TGPGraphicsPath::AddPathArc(float x, float y, float width, float height, float start,
                                     float sweep) {
    // Arcs need a positive width and height, while AddPathEllipse below takes any size.
    if (width <= 0 || height <= 0) return Keep(GpStatus::InvalidParameter);
    path_.AddArc({x, y, width, height}, start, sweep);
    return GpStatus::Ok;
}

GpStatus TGPGraphicsPath::AddPathEllipse(float x, float y, float width, float height) {
    path_.AddEllipse({x, y, width, height});
    return GpStatus::Ok;
}

std::unique_ptr<TGPRegion> TGPRegion::CreateRegionRect(const RectF& r) {
    std::unique_ptr<TGPRegion> region(new TGPRegion);
    // emplace gives the region an empty path before the rectangle is added to it.
    region->path_.emplace();
    region->path_->AddRectangle(r);
    region->Created(GpStatus::Ok);
    return region;
}

std::unique_ptr<TGPRegion> TGPRegion::CreateRegionPath(const TGPGraphicsPath* path) {
    std::unique_ptr<TGPRegion> region(new TGPRegion);
    if (!path) {
        region->Created(GpStatus::InvalidParameter);
        return region;
    }
    region->path_ = path->Native();
    region->Created(GpStatus::Ok);
    return region;
}

// --- fonts and formats

TGPFontFamily::TGPFontFamily(std::string_view name) {
    // An unlisted, uninstalled name fails with FontFamilyNotFound and leaves name_ unset, which
    // MakeFont below looks for.
    if (!FamilyKnown(name)) {
        Created(GpStatus::FontFamilyNotFound);
        return;
    }
    name_ = std::string(name);
    Created(GpStatus::Ok);
}

TGPFont::TGPFont(const TGPFontFamily* family, float size, int style, GpUnit unit) {
    const std::string* name = family ? family->Native() : nullptr;
    // A missing family, a family that failed, or a size of zero or less gives InvalidParameter.
    if (!name || size <= 0) {
        Created(GpStatus::InvalidParameter);
        return;
    }
    Font f;
    f.name = *name;
    // Pixel sizes become points through kScreenDpi (with it at 96, 16 px gives 12 pt); every other
    // unit is taken as points as it stands.
    const double points = unit == UnitPixel ? size * 72.0 / kScreenDpi : size;
    // Rounded to the nearest whole point, halves to even, and never below 1: 0.4 pt gives 1.
    f.size = std::max(1, RoundEven(points));
    // Style bits other than bold, italic, underline and strike-out are dropped. The colour is
    // fixed at black; the brush passed to DrawString decides the drawn colour.
    f.style = static_cast<FontStyles>(style & (fsBold | fsItalic | fsUnderline | fsStrikeOut));
    f.color = clBlack;
    font_ = f;
    Created(GpStatus::Ok);
}

// The second argument is not used.
TGPStringFormat::TGPStringFormat(unsigned flags, uint16_t) {
    format_.flags = flags;
    Created(GpStatus::Ok);
}

GpStatus TGPStringFormat::SetStringFormatAlign(StringAlignment align) {
    format_.align = align;
    return GpStatus::Ok;
}

GpStatus TGPStringFormat::SetStringFormatLineAlign(StringAlignment align) {
    format_.line_align = align;
    return GpStatus::Ok;
}

GpStatus TGPStringFormat::SetStringFormatTrimming(StringTrimming trimming) {
    format_.trimming = trimming;
    return GpStatus::Ok;
}

GpStatus TGPStringFormat::SetStringFormatHotkeyPrefix(HotkeyPrefix prefix) {
    format_.hotkey_prefix = prefix;
    return GpStatus::Ok;
}

// --- images

TGPImage::TGPImage(std::span<const uint8_t> stream, bool) {
    Picture p;
    // An empty stream gives InvalidParameter; a stream that does not load gives
    // UnknownImageFormat.
    if (stream.empty() || !p.LoadFromMemory(stream.data(), stream.size())) {
        Created(stream.empty() ? GpStatus::InvalidParameter : GpStatus::UnknownImageFormat);
        return;
    }
    picture_ = std::move(p);
    Created(GpStatus::Ok);
}

int TGPImage::GetImageFormat() const {
    // Pictures in any other format map to ImageFormatUnknown, as does an image with no picture.
    if (!picture_) return ImageFormatUnknown;
    switch (picture_->format()) {
        case PictureFormat::Memory:
            return ImageFormatMemoryBmp;
        case PictureFormat::Bmp:
            return ImageFormatBmp;
        case PictureFormat::Jpeg:
            return ImageFormatJpeg;
        case PictureFormat::Png:
            return ImageFormatPng;
        case PictureFormat::Gif:
            return ImageFormatGif;
        default:
            return ImageFormatUnknown;
    }
}

std::unique_ptr<TGPBitmap> TGPBitmap::CreateFromStream(std::span<const uint8_t> stream, bool) {
    std::unique_ptr<TGPBitmap> b(new TGPBitmap);
    Picture p;
    if (stream.empty() || !p.LoadFromMemory(stream.data(), stream.size())) {
        b->Created(stream.empty() ? GpStatus::InvalidParameter : GpStatus::UnknownImageFormat);
        return b;
    }
    b->picture_ = std::move(p);
    b->Created(GpStatus::Ok);
    return b;
}

std::unique_ptr<TGPBitmap> TGPBitmap::CreateFromScan0(int width, int height, int) {
    std::unique_ptr<TGPBitmap> b(new TGPBitmap);
    // The size check comes first and reports InvalidParameter; a picture that still comes out
    // empty reports OutOfMemory. The third argument is not used.
    if (!PictureSizeAllowed(width, height)) {
        b->Created(GpStatus::InvalidParameter);
        return b;
    }
    Picture p(width, height);
    if (p.empty()) {
        b->Created(GpStatus::OutOfMemory);
        return b;
    }
    b->picture_ = std::move(p);
    b->Created(GpStatus::Ok);
    return b;
}

GpStatus TGPBitmap::CreateHBITMAPFromBitmap(Picture& out, ARGB background) {
    if (!picture_) return Keep(GpStatus::InvalidParameter);
    // Flattens the image onto `background` in a fresh picture of the same size. The inner scope
    // ends the Graphics before the copy is moved into `out`, so drawing is finished before the
    // move.
    Picture copy(picture_->width(), picture_->height());
    {
        Graphics g(copy);
        g.Clear(background);
        g.DrawImage(*picture_, 0, 0);
    }
    out = std::move(copy);
    return GpStatus::Ok;
}

GpStatus TGPBitmap::BitmapGetPixel(int x, int y, ARGB& out) const {
    // Both coordinates must fall inside the picture, 0..width-1 and 0..height-1.
    if (!picture_ || x < 0 || y < 0 || x >= picture_->width() || y >= picture_->height()) {
        return Keep(GpStatus::InvalidParameter);
    }
    out = picture_->PixelARGB(x, y);
    return GpStatus::Ok;
}

GpStatus TGPImageAttributes::SetColorKey(ARGB low, ARGB high, int) {
    // Both ends are stored, but DrawImageRectRect uses only the low one; the third argument is not
    // used.
    key_ = std::make_pair(low, high);
    return GpStatus::Ok;
}

// --- the drawing surface

std::unique_ptr<TGPGraphics> TGPGraphics::CreateFromHDC(Canvas* canvas) {
    std::unique_ptr<TGPGraphics> g(new TGPGraphics);
    if (!canvas) {
        g->Created(GpStatus::InvalidParameter);
        return g;
    }
    // The Graphics draws on the caller's canvas, which this object does not own, so the canvas
    // must outlive it.
    g->canvas_ = canvas;
    g->graphics_ = std::make_unique<Graphics>(*canvas);
    g->Created(GpStatus::Ok);
    return g;
}

std::unique_ptr<TGPGraphics> TGPGraphics::CreateFromImage(TGPImage* image) {
    std::unique_ptr<TGPGraphics> g(new TGPGraphics);
    Picture* p = image ? image->Native() : nullptr;
    if (!p) {
        g->Created(GpStatus::InvalidParameter);
        return g;
    }
    // The Graphics and the owned Canvas both work on the image's picture, and canvas_ points at
    // the owned one so GetDC has something to hand out.
    g->graphics_ = std::make_unique<Graphics>(*p);
    g->own_canvas_ = std::make_unique<Canvas>(*p);
    g->canvas_ = g->own_canvas_.get();
    g->Created(GpStatus::Ok);
    return g;
}

TGPGraphics::~TGPGraphics() = default;

GpStatus TGPGraphics::GraphicsClear(ARGB color) {
    if (!graphics_) return Keep(GpStatus::InvalidParameter);
    graphics_->Clear(color);
    return GpStatus::Ok;
}

Canvas* TGPGraphics::GetDC() {
    // Without a canvas the failure is noted but null is still returned.
    if (!canvas_) Keep(GpStatus::InvalidParameter);
    return canvas_;
}

GpStatus TGPGraphics::ReleaseDC(Canvas* canvas) {
    // Only the very canvas GetDC returned is accepted back.
    return canvas && canvas == canvas_ ? GpStatus::Ok : Keep(GpStatus::InvalidParameter);
}

GpStatus TGPGraphics::SetTextRenderingHint(int hint) {
    if (!graphics_) return Keep(GpStatus::InvalidParameter);
    // The hint is only range-checked (0 to 5); it changes nothing in the drawing.
    return hint >= 0 && hint <= 5 ? GpStatus::Ok : Keep(GpStatus::InvalidParameter);
}

GpStatus TGPGraphics::SetSmoothingMode(int mode) {
    // Accepts one mode beyond AntiAlias. Smoothing is turned on for HighQuality, AntiAlias and
    // that extra mode, and the mode itself is kept for GetSmoothingMode.
    if (!graphics_ || mode < SmoothingModeDefault || mode > SmoothingModeAntiAlias + 1) {
        return Keep(GpStatus::InvalidParameter);
    }
    smoothing_ = mode;
    graphics_->SetSmoothing(mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias ||
                            mode == SmoothingModeAntiAlias + 1);
    return GpStatus::Ok;
}

int TGPGraphics::GetSmoothingMode() const {
    // -1 marks a surface that was never set up.
    return graphics_ ? smoothing_ : -1;
}

GpStatus TGPGraphics::DrawPath(const TGPPen* pen, const TGPGraphicsPath* path) {
    if (!graphics_ || !pen || !pen->Native() || !path) return Keep(GpStatus::InvalidParameter);
    graphics_->DrawPath(*pen->Native(), path->Native());
    return GpStatus::Ok;
}

GpStatus TGPGraphics::FillPath(const TGPBrush* brush, const TGPGraphicsPath* path) {
    if (!graphics_ || !brush || !brush->Native() || !path) return Keep(GpStatus::InvalidParameter);
    graphics_->FillPath(*brush->Native(), path->Native());
    return GpStatus::Ok;
}

GpStatus TGPGraphics::FillRectangle(const TGPBrush* brush, float x, float y, float width,
                                    float height) {
    if (!graphics_ || !brush || !brush->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->FillRectangle(*brush->Native(), {x, y, width, height});
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawRectangle(const TGPPen* pen, float x, float y, float width,
                                    float height) {
    if (!graphics_ || !pen || !pen->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->DrawRectangle(*pen->Native(), {x, y, width, height});
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawLine(const TGPPen* pen, float x1, float y1, float x2, float y2) {
    if (!graphics_ || !pen || !pen->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->DrawLine(*pen->Native(), x1, y1, x2, y2);
    return GpStatus::Ok;
}

GpStatus TGPGraphics::FillEllipseI(const TGPBrush* brush, int x, int y, int width, int height) {
    if (!graphics_ || !brush || !brush->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->FillEllipse(*brush->Native(), {float(x), float(y), float(width), float(height)});
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawImageI(const TGPImage* image, int x, int y) {
    if (!graphics_ || !image || !image->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->DrawImage(*image->Native(), float(x), float(y));
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawImageRect(const TGPImage* image, int x, int y, int width, int height) {
    if (!graphics_ || !image || !image->Native()) return Keep(GpStatus::InvalidParameter);
    graphics_->DrawImage(*image->Native(), {float(x), float(y), float(width), float(height)});
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawImageRectRect(const TGPImage* image, const RectF& dest, float src_x,
                                        float src_y, float src_width, float src_height, GpUnit,
                                        const TGPImageAttributes* attributes) {
    if (!graphics_ || !image || !image->Native()) return Keep(GpStatus::InvalidParameter);
    // With no attributes or no colour key, clNone is passed. Only the key's low end is converted,
    // the unit argument is not used and the image is drawn fully opaque.
    TColor key = clNone;
    if (attributes && attributes->ColorKey()) key = ARGBToColor(attributes->ColorKey()->first);
    graphics_->DrawImage(*image->Native(), dest, {src_x, src_y, src_width, src_height}, 1.0f, key);
    return GpStatus::Ok;
}

GpStatus TGPGraphics::SetClipRegion(const TGPRegion* region, GpCombineMode mode) {
    if (!graphics_ || !region || !region->Native()) return Keep(GpStatus::InvalidParameter);
    // Replace swaps the clip; every other combine mode intersects with the current clip.
    if (mode == CombineModeReplace) {
        graphics_->SetClip(*region->Native());
    } else {
        graphics_->IntersectClip(*region->Native());
    }
    return GpStatus::Ok;
}

GpStatus TGPGraphics::ResetClip() {
    if (!graphics_) return Keep(GpStatus::InvalidParameter);
    graphics_->ResetClip();
    return GpStatus::Ok;
}

GpStatus TGPGraphics::MeasureString(std::string_view text, int length, const TGPFont* font,
                                    const RectF& layout, const TGPStringFormat* format,
                                    RectF& bounds, int* code_points_fitted, int* lines_filled) {
    if (!graphics_ || !font || !font->Native()) return Keep(GpStatus::InvalidParameter);
    // FirstChars cuts the text to `length` characters first, and a null format is measured with a
    // default StringFormat. The two count pointers are optional.
    const StringMeasure m =
        graphics_->MeasureString(FirstChars(text, length), *font->Native(), layout,
                                 format ? format->Native() : StringFormat{});
    bounds = m.bounds;
    if (code_points_fitted) *code_points_fitted = m.code_points_fitted;
    if (lines_filled) *lines_filled = m.lines_filled;
    return GpStatus::Ok;
}

GpStatus TGPGraphics::DrawString(std::string_view text, const TGPFont* font, PointF origin,
                                 const TGPStringFormat* format, const TGPBrush* brush) {
    // A point origin becomes a layout box of zero size at that point.
    return DrawString(text, font, RectF{origin.x, origin.y, 0, 0}, format, brush);
}

GpStatus TGPGraphics::DrawString(std::string_view text, const TGPFont* font, const RectF& layout,
                                 const TGPStringFormat* format, const TGPBrush* brush) {
    if (!graphics_ || !font || !font->Native() || !brush || !brush->Native()) {
        return Keep(GpStatus::InvalidParameter);
    }
    graphics_->DrawString(text, *font->Native(), layout, format ? format->Native() : StringFormat{},
                          *brush->Native());
    return GpStatus::Ok;
}

// --- text functions

std::unique_ptr<TGPFont> MakeFont(const Font& font) {
    auto family = std::make_unique<TGPFontFamily>(font.name);
    const GpStatus s = family->GetLastStatus();
    // Arial is in FamilyKnown's list, so the fallback family is always found.
    if (s == GpStatus::FontFamilyNotFound || s == GpStatus::FontStyleNotFound) {
        family = std::make_unique<TGPFontFamily>("Arial");
    }
    return std::make_unique<TGPFont>(family.get(), static_cast<float>(font.size), font.style,
                                     UnitPoint);
}

int DrawTextInRect(TGPGraphics& graphics, std::string_view text, int length, Rect& rect,
                   const Font& font, unsigned flags, TColor background) {
    const std::unique_ptr<TGPFont> gp_font = MakeFont(font);
    const bool calc = (flags & DT_CALCRECT) != 0;
    float width = 0, height = 0;
    // Measuring happens both for DT_CALCRECT and whenever a background must be filled, since the
    // fill needs the text's size.
    if (calc || background != clNone) {
        // The layer's boxes are wider than the ink by a slack that grows with the size; the
        // correction takes it off. A trailing blank would not count, so it is measured as "i".
        std::string copy(text);
        double correction = 2;
        // The slack grows with size: 8 pt or less gives 2, 10 pt gives 2 + round(1.33) = 3, 14 pt
        // gives 2 + round(4) = 6, so a measured width of 80 at 14 pt becomes 74.
        if (font.size > 8) correction += std::nearbyint((font.size - 8) / 1.5);
        std::size_t at = 0, last = 0, chars = 0;
        // Counts the characters and keeps the byte offset of the last one, so that a trailing
        // blank can be found even after multi-byte letters.
        for (char32_t cp = 0; at < copy.size(); ++chars) {
            last = at;
            DecodeUtf8(copy, at, cp);
        }
        // A single blank is left alone; only a blank ending a longer text is swapped for "i", so
        // its width still counts.
        if (chars > 1 && copy[last] == ' ') copy.replace(last, copy.size() - last, "i");
        RectF box;
        // The layout box is 1000 wider than rect, leaving the text room past rect's right edge
        // while it is measured.
        graphics.MeasureString(copy, length, gp_font.get(),
                               RectF{float(rect.left), float(rect.top), float(rect.width()) + 1000,
                                     float(rect.height())},
                               box);
        width = static_cast<float>(box.width - correction);
        height = box.height;
        // rect is written back with the measured right and bottom, rounded, which is how
        // DT_CALCRECT reports its size to the caller.
        rect.right = rect.left + static_cast<int>(std::nearbyint(width));
        rect.bottom = rect.top + static_cast<int>(std::nearbyint(height));
    }
    if (background != clNone) {
        TGPSolidBrush brush(ColorToARGB(255, background));
        // The fill starts one pixel right of rect.left and is one pixel wider than the corrected
        // text width.
        graphics.FillRectangle(&brush, float(rect.left + 1), float(rect.top), width + 1, height);
    }
    // The text is drawn from rect's top-left corner in the font's colour, with no layout bounds,
    // so it is not clipped to rect.
    if (!calc) {
        TGPSolidBrush brush(ColorToARGB(255, font.color));
        graphics.DrawString(text, gp_font.get(), PointF{float(rect.left), float(rect.top)}, nullptr,
                            &brush);
    }
    // When neither DT_CALCRECT nor a background applies, rect is untouched and this is its
    // original height.
    return rect.bottom - rect.top;
}

int MeasureTextHeight(TGPGraphics& graphics, std::string_view text, const Font& font) {
    const std::unique_ptr<TGPFont> gp_font = MakeFont(font);
    RectF box;
    // The whole text is measured in a 10000 by 10000 box and its height rounded to whole pixels.
    graphics.MeasureString(text, -1, gp_font.get(), RectF{0, 0, 10000, 10000}, box);
    return static_cast<int>(std::nearbyint(box.height));
}

}  // namespace kv
