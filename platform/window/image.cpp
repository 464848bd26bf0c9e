/*
 * Image keeps its own copy of a picture and draws it inside the control's bounds. SetPicture and
 * SetTransparent keep the copy's transparent flag equal to the control's transparent field,
 * whichever is called last. DestRect is the single place that decides where the picture lands:
 * Paint draws into it, and PictureInk maps the picture's opaque box through it.
 */
#include "platform/window/image.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/gfx/canvas.h"

namespace kv {

Image::Image() {
    UseParentColor();
    SetBounds(0, 0, 105, 105);
}

void Image::SetPicture(const Picture& picture) {
    picture_ = picture;
    // The copy takes the control's transparent setting and drops whatever flag the incoming
    // picture had.
    picture_.transparent = transparent;
    if (auto_size && !picture_.empty())
        SetBounds(Left(), Top(), picture_.width(), picture_.height());
    Invalidate();
}

void Image::SetTransparent(bool on) {
    transparent = on;
    picture_.transparent = on;
    Invalidate();
}

bool Image::LoadFromFile(const std::string& path) {
    Picture p;
    const bool ok = p.LoadFromFile(ResolvePath(path));
    // SetPicture runs whether or not loading succeeded, so a failed load still replaces the
    // current picture with p.
    SetPicture(p);
    return ok;
}

Rect Image::DestRect() const {
    const int w = picture_.width(), h = picture_.height();
    int dw = w, dh = h;
    // Proportional alone only shrinks: a picture smaller than the control keeps its own size. For
    // 200x100 in a 100x100 control, 100*100 is not greater than 100*200, so dw stays 100 and dh
    // becomes 100*100/200 = 50.
    if (stretch || (proportional && (w > Width() || h > Height()))) {
        dw = Width();
        dh = Height();
        if (proportional && w > 0 && h > 0) {
            // The larger ratio decides, so the whole picture fits.
            if (static_cast<int64_t>(Width()) * h > static_cast<int64_t>(Height()) * w)
                dw = static_cast<int>(static_cast<int64_t>(Height()) * w / h);
            else
                dh = static_cast<int>(static_cast<int64_t>(Width()) * h / w);
        }
    }
    int x = 0, y = 0;
    if (center) {
        x = (Width() - dw) / 2;
        y = (Height() - dh) / 2;
    }
    return RectOfSize(x, y, dw, dh);
}

Rect Image::PictureInk() const {
    const Rect opaque = picture_.OpaqueBox();
    if (opaque.empty()) return {};
    const Rect d = DestRect();
    const int w = picture_.width(), h = picture_.height();
    // A stretched picture's pixels cover parts of the pixels they land on: round outwards.
    const auto lo = [](int v, int to, int from) {
        return static_cast<int>(int64_t{v} * to / from);
    };
    // lo rounds down and hi rounds up, so partly covered pixels count. With opaque columns 1..3 of
    // a 4-wide picture stretched to 10, left is 10/4 = 2 and right is (30+3)/4 = 8.
    const auto hi = [](int v, int to, int from) {
        return static_cast<int>((int64_t{v} * to + from - 1) / from);
    };
    const Rect drawn{d.left + lo(opaque.left, d.width(), w), d.top + lo(opaque.top, d.height(), h),
                     d.left + hi(opaque.right, d.width(), w),
                     d.top + hi(opaque.bottom, d.height(), h)};
    return drawn.intersect({0, 0, Width(), Height()});
}

void Image::Paint(Canvas& canvas) {
    if (!picture_.empty()) {
        const Rect d = DestRect();
        // At its own size the picture is drawn directly; any other size goes through StretchDraw.
        if (d.width() == picture_.width() && d.height() == picture_.height())
            canvas.Draw(d.left, d.top, picture_);
        else
            canvas.StretchDraw(d, picture_);
    }
    Control::Paint(canvas);
}

}  // namespace kv
