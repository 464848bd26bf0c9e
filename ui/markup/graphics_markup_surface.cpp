/*
 * Implements a mark-up drawing surface over a TGPGraphics layer: DrawMarkup calls its measuring,
 * text, line, fill, picture and clip methods, and each one forwards to the layer. Text boxes
 * combine MeasureString's width with MeasureTextHeight's height in Box, and a per-thread cache
 * keyed by font and text keeps each box. Because of that cache, a measuring pass and the drawing
 * pass that follows it measure each run only once. Fonts made for the layer are kept in fonts_ for
 * the surface's life and found by a linear search. DrawMarkupGP is the entry point: it forces the
 * graphics dialect and builds a surface on the stack for one DrawMarkup call.
 */
#include "ui/markup/graphics_markup_surface.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "ui/markup/canvas_markup_surface.h"
#include "ui/markup/encoded_picture.h"
#include "ui/markup/ui_gdip_picture.h"

namespace kv {
namespace {

// The layer draws text as given; '&' prefixes are resolved here so "&&" shows one '&' as on the
// canvas.
std::string Shown(std::string_view text, const MarkupTextFlags& flags) {
    // Without the prefix flag the text is shown exactly as given, '&' included.
    if (!flags.prefix) return std::string(text);
    // StripPrefixes reports the accelerator's position through accel; only the stripped text is
    // wanted here, so the position is dropped.
    int accel = -1;
    return StripPrefixes(text, accel);
}

// Text boxes measured on the layer, by font and text. The layer's boxes are exact (no slack
// to correct), so a box measured once holds wherever the text is drawn.
class TextBoxes {
  public:
    // Find rebuilds key_ in place and then looks it up; a miss gives nullopt, and the caller then
    // measures and calls Keep.
    std::optional<Size> Find(const Font& font, std::string_view text) {
        Key(font, text);
        const auto it = boxes_.find(key_);
        if (it == boxes_.end()) return std::nullopt;
        return it->second;
    }
    void Keep(const Font& font, std::string_view text, Size box) {
        // At 8192 entries the whole map is dropped rather than one entry evicted; later
        // measurements refill it from empty.
        if (boxes_.size() >= kMaxBoxes) boxes_.clear();
        Key(font, text);
        boxes_.emplace(key_, box);
    }

  private:
    static constexpr std::size_t kMaxBoxes = 8192;
    // The key is the font name, a NUL, the size, '/', the bold and italic bits, a NUL, then the
    // text. For example, a font named Arial at size 12 in bold measuring "Go" gives "Arial", NUL,
    // "12/", the bold bit's value, NUL, "Go". The NULs keep a name that ends in digits from
    // running into the size.
    void Key(const Font& font, std::string_view text) {
        key_.assign(font.name);
        key_ += '\0';
        key_ += std::to_string(font.size);
        key_ += '/';
        // Only the bold and italic bits go into the key, so fonts that differ in any other style
        // bit share one entry.
        key_ += std::to_string(font.style & (fsBold | fsItalic));
        key_ += '\0';
        key_.append(text);
    }
    // key_ is scratch space that each Find and Keep overwrites before use.
    std::unordered_map<std::string, Size> boxes_;
    std::string key_;
};

// thread_local gives each thread its own cache, shared by every surface on that thread, so no
// locking is needed.
TextBoxes& Boxes() {
    thread_local TextBoxes boxes;
    return boxes;
}

}  // namespace

// Unlike the box cache, this compares the full style, so each style combination gets its own layer
// font.
const TGPFont* GraphicsMarkupSurface::LayerFont(const Font& font) {
    for (auto& [known, made] : fonts_) {
        if (known.name == font.name && known.size == font.size && known.style == font.style)
            return made.get();
    }
    fonts_.emplace_back(font, MakeFont(font));
    return fonts_.back().second.get();
}

Size GraphicsMarkupSurface::Box(const Font& font, std::string_view shown) {
    if (auto known = Boxes().Find(font, shown)) return *known;
    RectF box;
    // An empty layout rectangle: one line, never wrapped, as DrawText draws it. The width is
    // the text's own advance: the layer's box has no slack for DrawTextInRect to take off, and
    // taking it off would make each run overlap the next.
    graphics_.MeasureString(shown, -1, LayerFont(font), RectF{0, 0, 0, 0}, box);
    // The width is rounded to the nearest pixel, so 41.5 becomes 42. The height comes from
    // MeasureTextHeight, not from MeasureString's box.
    const Size size{static_cast<int>(std::lround(box.width)),
                    MeasureTextHeight(graphics_, shown, font)};
    Boxes().Keep(font, shown, size);
    return size;
}

// TextExtent measures the text as given, with no prefix stripping. MeasureText strips prefixes
// when flags.prefix is set.
Size GraphicsMarkupSurface::TextExtent(const MarkupFont& font, std::string_view text) {
    return Box(ToFont(font), text);
}

Size GraphicsMarkupSurface::MeasureText(const MarkupFont& font, std::string_view text,
                                        const MarkupTextFlags& flags) {
    return Box(ToFont(font), Shown(text, flags));
}

void GraphicsMarkupSurface::DrawText(const MarkupFont& font, std::string_view text,
                                     const Rect& rect, const MarkupTextFlags& flags) {
    const std::string shown = Shown(text, flags);
    const Font f = ToFont(font);
    const Size box = Box(f, shown);
    // When not top-aligned, the text's bottom sits on rect.bottom. For example, with rect.bottom
    // 30 and a box 14 high, the top is 16.
    const int top = flags.top_aligned ? rect.top : rect.bottom - box.cy;
    // The background fills only the text's own box, not the whole rect, at full opacity.
    if (flags.background != clNone) {
        TGPSolidBrush back(ColorToARGB(255, flags.background));
        graphics_.FillRectangle(&back, float(rect.left), float(top), float(box.cx), float(box.cy));
    }
    // An empty text still gets its background filled; only the string drawing is skipped.
    if (shown.empty()) return;
    TGPSolidBrush brush(ColorToARGB(255, f.color));
    graphics_.DrawString(shown, LayerFont(f), PointF{float(rect.left), float(top)}, nullptr,
                         &brush);
}

void GraphicsMarkupSurface::Line(int x0, int y0, int x1, int y1, TColor color) {
    // clNone means draw nothing; every other colour is drawn opaque with a 1-pixel pen.
    if (color == clNone) return;
    TGPPen pen(ColorToARGB(255, color), 1.0f);
    graphics_.DrawLine(&pen, float(x0), float(y0), float(x1), float(y1));
}

void GraphicsMarkupSurface::FillRect(const Rect& rect, TColor color) {
    if (color == clNone) return;
    TGPSolidBrush brush(ColorToARGB(255, color));
    graphics_.FillRectangle(&brush, ToRectF(rect));
}

void GraphicsMarkupSurface::FillEllipse(const Rect& rect, TColor color) {
    if (color == clNone) return;
    TGPSolidBrush brush(ColorToARGB(255, color));
    graphics_.FillEllipseI(&brush, rect.left, rect.top, rect.width(), rect.height());
}

void GraphicsMarkupSurface::DrawFocusRect(const Rect& rect) {
    // The focus rectangle is drawn through the layer's device canvas; when there is none, nothing
    // is drawn.
    if (Canvas* canvas = graphics_.GetDC()) canvas->DrawFocusRect(rect);
}

void GraphicsMarkupSurface::DrawPicture(const EncodedPicture& picture, const Rect& rect) {
    if (picture.Empty()) return;
    // Container pictures draw themselves: bitmaps keyed by their corner colour.
    if (const auto* own = dynamic_cast<const TUiGDIPPicture*>(&picture);
        own && graphics_.Native()) {
        own->DrawOnGraphics(*graphics_.Native(), rect);
        return;
    }
    // Any other picture goes through the decoded_ cache. A picture that decodes to nothing, or a
    // layer with no native graphics, draws nothing.
    const Picture& decoded = decoded_.Of(picture);
    if (decoded.empty() || !graphics_.Native()) return;
    graphics_.Native()->DrawImage(decoded, ToRectF(rect));
}

void GraphicsMarkupSurface::DrawListImage(const MarkupImageList& images, int index,
                                          const Rect& rect, bool stretched) {
    const Picture* entry = images.Entry(index);
    Canvas* canvas = graphics_.GetDC();
    // Image-list entries are drawn on the device canvas, which is released once the entry is
    // drawn.
    if (!entry || entry->empty() || !canvas) return;
    DrawImageListEntry(*canvas, *entry, rect, stretched);
    graphics_.ReleaseDC(canvas);
}

void GraphicsMarkupSurface::PushClip(const Rect& rect) {
    // With no native graphics, nothing is saved here and PopClip restores nothing. PopClip
    // restores the state the latest PushClip saved, so calls must nest.
    if (Graphics* g = graphics_.Native()) {
        g->Save();
        g->IntersectClip(ToRectF(rect));
    }
}

void GraphicsMarkupSurface::PopClip() {
    if (Graphics* g = graphics_.Native()) g->Restore();
}

MarkupResult DrawMarkupGP(TGPGraphics& graphics, const Font& base_font, std::string_view text,
                          MarkupOptions options) {
    // Whatever dialect the caller passed is overridden, so the parser always takes the graphics
    // dialect on this surface.
    options.dialect = MarkupDialect::kGraphics;
    GraphicsMarkupSurface surface(graphics);
    return DrawMarkup(surface, ToMarkupFont(base_font), clNone, text, options);
}

}  // namespace kv
