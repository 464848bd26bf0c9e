/*
 * Checks which pixels Canvas shapes, lines, focus rectangles, pictures and copies paint. Most
 * cases draw onto a fresh 8 x 6 canvas and compare the '#'/'.' map from Painted with the expected
 * rows. Other tests read single pixels, or compare raw surface words with a reference drawn
 * through cairo directly. Brush, pen, origin and clip are state of one canvas, so every case
 * builds its own. Rects here are left, top, right, bottom, with right and bottom exclusive.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/picture.h"

namespace kv {
namespace {

// Which pixels of a small canvas differ from white, as rows of '#' and '.'.
std::vector<std::string> Painted(const Canvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.height(); ++y) {
        std::string row;
        // Anything but exactly clWhite counts as painted, so blended or off-white pixels show as
        // '#'.
        for (int x = 0; x < c.width(); ++x) row += c.Pixel(x, y) == clWhite ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// `expected` holds one string per row, top row first, each as wide as the canvas; `name` is
// printed when a case fails.
struct PixelCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    std::vector<std::string> expected;
};

TEST(CanvasPixels, ShapesCoverExactlyTheDesktopsPixels) {
    // Rectangle(1, 1, 6, 5) with the default pen paints columns 1..5 and rows 1..4, five by four
    // pixels.
    const PixelCase cases[] = {
        {"rectangle covers left..right-1, top..bottom-1",
         [](Canvas& c) {
             c.brush.color = clRed;
             c.Rectangle(1, 1, 6, 5);
         },
         {"........", ".#####..", ".#####..", ".#####..", ".#####..", "........"}},
        {"rectangle without a pen leaves the last column and row",
         [](Canvas& c) {
             // Without a pen only the fill is left, and it stops one short on the right and
             // bottom: four by three pixels.
             c.pen.style = psClear;
             c.brush.color = clRed;
             c.Rectangle(1, 1, 6, 5);
         },
         {"........", ".####...", ".####...", ".####...", "........", "........"}},
        {"rectangle with a clear brush is only its outline",
         [](Canvas& c) {
             c.brush.style = bsClear;
             c.Rectangle(1, 1, 6, 5);
         },
         {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"fill covers the whole rectangle",
         [](Canvas& c) {
             c.brush.color = clBlack;
             c.FillRect({2, 1, 5, 4});
         },
         {"........", "..###...", "..###...", "..###...", "........", "........"}},
        {"frame is a one-pixel border of the same rectangle",
         [](Canvas& c) {
             c.brush.color = clBlack;
             c.FrameRect({1, 0, 6, 5});
         },
         {".#####..", ".#...#..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"horizontal line leaves out its last pixel",
         [](Canvas& c) {
             // From x = 1 to x = 6 this paints x = 1..5; the end point is left out.
             c.MoveTo(1, 2);
             c.LineTo(6, 2);
         },
         {"........", "........", ".#####..", "........", "........", "........"}},
        {"line drawn right to left leaves out its last pixel too",
         [](Canvas& c) {
             // Going leftwards it paints x = 6..2; the left-out end is now x = 1.
             c.MoveTo(6, 2);
             c.LineTo(1, 2);
         },
         {"........", "........", "..#####.", "........", "........", "........"}},
        {"vertical line",
         [](Canvas& c) {
             c.MoveTo(3, 0);
             c.LineTo(3, 4);
         },
         {"...#....", "...#....", "...#....", "...#....", "........", "........"}},
        {"diagonal line",
         [](Canvas& c) {
             // From (0, 0) to (4, 4) only (0, 0) through (3, 3) are painted.
             c.MoveTo(0, 0);
             c.LineTo(4, 4);
         },
         {"#.......", ".#......", "..#.....", "...#....", "........", "........"}},
        {"polyline joins without doubling and drops only the final pixel",
         [](Canvas& c) {
             c.Polyline({{1, 1}, {5, 1}, {5, 4}});
         },
         {"........", ".#####..", ".....#..", ".....#..", "........", "........"}},
        {"a line to where it starts draws nothing",
         [](Canvas& c) {
             c.MoveTo(2, 2);
             c.LineTo(2, 2);
         },
         {"........", "........", "........", "........", "........", "........"}},
        {"clip rectangle bounds every drawing",
         [](Canvas& c) {
             // The clip {2, 1, 5, 3} cuts a whole-canvas fill down to columns 2..4 and rows 1..2.
             c.IntersectClipRect({2, 1, 5, 3});
             c.brush.color = clBlack;
             c.FillRect({0, 0, 8, 6});
         },
         {"........", "..###...", "..###...", "........", "........", "........"}},
        {"origin moves drawing",
         [](Canvas& c) {
             // With origin (2, 1), FillRect {0, 0, 2, 2} lands on columns 2..3 and rows 1..2, and
             // SetPixel(5, 4) lands on (7, 5).
             c.SetOrigin(2, 1);
             c.brush.color = clBlack;
             c.FillRect({0, 0, 2, 2});
             c.SetPixel(5, 4, clBlack);
             c.SetOrigin(0, 0);
         },
         {"........", "..##....", "..##....", "........", "........", ".......#"}},
        {"restore brings back the clip of before",
         [](Canvas& c) {
             // Without Restore, the 1 x 1 clip would keep the fill at columns 6..7 and rows 4..5
             // off the canvas.
             c.Save();
             c.IntersectClipRect({0, 0, 1, 1});
             c.Restore();
             c.brush.color = clBlack;
             c.FillRect({6, 4, 8, 6});
         },
         {"........", "........", "........", "........", "......##", "......##"}},
        {"focus rectangle drawn twice leaves nothing",
         [](Canvas& c) {
             // Drawing it twice cancels out, so the focus rectangle inverts what lies under it
             // rather than painting.
             c.DrawFocusRect({1, 1, 7, 5});
             c.DrawFocusRect({1, 1, 7, 5});
         },
         {"........", "........", "........", "........", "........", "........"}},
        {"focus rectangle dots every other pixel, counted from the surface's corner",
         [](Canvas& c) {
             // Edge pixels are dotted where x + y is even. On row 2 that gives (6, 2) but not (1,
             // 2); on row 3 it gives (1, 3).
             c.DrawFocusRect({1, 1, 7, 5});
         },
         {"........", ".#.#.#..", "......#.", ".#......", "..#.#.#.", "........"}},
        {"focus rectangle keeps the surface's dots under a moved origin and a clip",
         [](Canvas& c) {
             // Frame {0, 1, 6, 5} lands on surface {1, 1, 7, 5} and clip {0, 0, 3, 6} on {1, 0, 4,
             // 6}. The dots are the previous case's dots cut to columns 1..3.
             c.SetOrigin(1, 0);
             c.IntersectClipRect({0, 0, 3, 6});
             c.DrawFocusRect({0, 1, 6, 5});
             c.SetOrigin(0, 0);
         },
         {"........", ".#.#....", "........", ".#......", "..#.....", "........"}},
        {"focus rectangle one pixel wide is one dotted line",
         [](Canvas& c) {
             // A single column x = 2: dots fall where 2 + y is even, at y = 0, 2 and 4.
             c.DrawFocusRect({2, 0, 3, 6});
         },
         {"..#.....", "........", "..#.....", "........", "..#.....", "........"}},
    };
    for (const PixelCase& pc : cases) {
        // A fresh canvas reads white everywhere, which Painted relies on for the pixels a case
        // leaves alone.
        Canvas c(8, 6);
        pc.draw(c);
        EXPECT_EQ(Painted(c), pc.expected) << pc.name;
    }
}

TEST(CanvasPixels, PenOutlinesAndBrushFills) {
    Canvas c(8, 6);
    c.brush.color = clRed;
    c.pen.color = clNavy;
    c.Rectangle(1, 1, 6, 5);
    EXPECT_EQ(c.Pixel(1, 1), clNavy);
    EXPECT_EQ(c.Pixel(5, 4), clNavy);
    EXPECT_EQ(c.Pixel(2, 2), clRed);
    EXPECT_EQ(c.Pixel(4, 3), clRed);
    // System colours resolve to the classic scheme.
    c.SetPixel(0, 0, clBtnFace);
    // Pixel returns resolved RGB, so a system colour reads back as its ColorToRGB value.
    EXPECT_EQ(c.Pixel(0, 0), ColorToRGB(clBtnFace));
    // Reads outside the 8 pixel width, at x = -1 and x = 8, give clNone.
    EXPECT_EQ(c.Pixel(-1, 0), clNone);
    EXPECT_EQ(c.Pixel(8, 0), clNone);
}

TEST(CanvasPixels, EllipseAndRoundRectStayInsideTheirRectangle) {
    for (int shape = 0; shape < 3; ++shape) {
        Canvas c(12, 10);
        c.brush.color = clBlack;
        const Rect r{2, 1, 10, 9};
        if (shape == 0) c.Ellipse(r);
        if (shape == 1) c.RoundRect(r, 4, 4);
        // The triangle's vertex (9, 8) is inclusive, so its ink spans columns 2..9 and rows 1..8,
        // the same as r's exclusive {2, 1, 10, 9}.
        if (shape == 2) c.Polygon({{2, 1}, {9, 1}, {9, 8}});
        // The bounds start inverted, so the first painted pixel sets all four sides; right and
        // bottom grow as x + 1 and y + 1 to stay exclusive.
        Rect ink{99, 99, -1, -1};
        for (int y = 0; y < c.height(); ++y) {
            for (int x = 0; x < c.width(); ++x) {
                if (c.Pixel(x, y) == clWhite) continue;
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
        }
        EXPECT_EQ(ink, r) << "shape " << shape;
        // Rounded and elliptic corners stay unpainted; polygons reach their points.
        EXPECT_EQ(c.Pixel(2, 1) == clWhite, shape != 2) << "shape " << shape;
    }
}

TEST(CanvasPixels, PicturesDrawStretchAndCopy) {
    Picture p(2, 2);
    p.SetPixelARGB(0, 0, 0xFFFF0000);
    p.SetPixelARGB(1, 1, 0xFF0000FF);
    // (1,0) stays fully transparent, (0,1) is half transparent black.
    p.SetPixelARGB(0, 1, 0x80000000);
    Canvas c(8, 6);
    // Picture pixel (x, y) lands on canvas (1 + x, 1 + y); the transparent (1, 0) leaves white at
    // (2, 1).
    c.Draw(1, 1, p);
    EXPECT_EQ(c.Pixel(1, 1), clRed);
    EXPECT_EQ(c.Pixel(2, 1), clWhite);
    EXPECT_EQ(c.Pixel(2, 2), clBlue);
    // Alpha 0x80 is 128 / 255, about 0.502, so black over white leaves red near 255 * 0.498, about
    // 127.
    EXPECT_NEAR(GetRValue(c.Pixel(1, 2)), 127, 2);

    // The 2 x 2 picture is stretched to 4 x 4, so each source pixel covers 2 x 2: (4, 0) comes
    // from (0, 0) and (7, 3) from (1, 1).
    c.StretchDraw({4, 0, 8, 4}, p);
    EXPECT_EQ(c.Pixel(4, 0), clRed);
    EXPECT_EQ(c.Pixel(7, 3), clBlue);
    EXPECT_EQ(c.Pixel(7, 0), clWhite);

    Canvas copy(4, 4);
    // Canvas c's (1, 1)..(2, 2) land on copy's (0, 0)..(1, 1); copy's (2, 2) lies outside and
    // stays white.
    copy.CopyRect({0, 0, 2, 2}, c, {1, 1, 3, 3});
    EXPECT_EQ(copy.Pixel(0, 0), clRed);
    EXPECT_EQ(copy.Pixel(1, 1), clBlue);
    EXPECT_EQ(copy.Pixel(2, 2), clWhite);
    // Copying onto itself reads what was there before the copy.
    c.CopyRect({2, 2, 4, 4}, c, {1, 1, 3, 3});
    EXPECT_EQ(c.Pixel(2, 2), clRed);
    EXPECT_EQ(c.Pixel(3, 3), clBlue);
}

// The frame's dots turn what lies under them exactly as a path of one-pixel squares filled in
// white with the difference operator does: on opaque, see-through and empty pixels alike, under
// a moved origin and a clip.
TEST(CanvasPixels, TheFocusFrameInvertsItsDotsAsAWhiteDifferenceFillWould) {
    constexpr int kWidth = 20, kHeight = 12;
    // SOURCE replaces each pixel's alpha instead of blending. Alpha steps through 0, 1/3, 2/3 and
    // 1, so fully transparent pixels are included too.
    auto background = [](Canvas& c) {
        cairo_t* cr = c.cairo();
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                cairo_set_source_rgba(cr, x / 19.0, y / 11.0, (x * y % 7) / 6.0,
                                      (x / 2 + y) % 4 / 3.0);
                cairo_rectangle(cr, x, y, 1, 1);
                cairo_fill(cr);
            }
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    };
    // Frame and clip are in origin coordinates. On the surface the frame becomes {1, 1, 17, 11}
    // and the clip {0, 1, 13, 9}, which drops the frame's row 10 and column 16.
    const Rect frame{-2, -1, 14, 9};
    const Point origin{3, 2};
    const Rect clip{-3, -1, 10, 7};  // cuts off the bottom and right lines
    Canvas drawn(kWidth, kHeight, Canvas::Unpainted{});
    background(drawn);
    drawn.SetOrigin(origin.x, origin.y);
    drawn.IntersectClipRect(clip);
    drawn.DrawFocusRect(frame);

    Canvas filled(kWidth, kHeight, Canvas::Unpainted{});
    background(filled);
    cairo_t* cr = filled.cairo();
    const Rect on = frame.offset(origin.x, origin.y);
    const Rect shown = clip.offset(origin.x, origin.y);
    // The reference adds one-pixel squares on edge pixels with even x + y, inside the clip, to one
    // path. It then fills that path once in white with DIFFERENCE.
    for (int y = on.top; y < on.bottom; ++y)
        for (int x = on.left; x < on.right; ++x) {
            const bool edge =
                y == on.top || y == on.bottom - 1 || x == on.left || x == on.right - 1;
            if (edge && (x + y) % 2 == 0 && shown.contains({x, y})) cairo_rectangle(cr, x, y, 1, 1);
        }
    cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);

    // Flushing writes cairo's pending drawing to memory before the raw data is read.
    cairo_surface_flush(drawn.surface());
    cairo_surface_flush(filled.surface());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            auto pixel = [&](const Canvas& c) {
                const unsigned char* row = cairo_image_surface_get_data(c.surface()) +
                                           y * cairo_image_surface_get_stride(c.surface());
                // Whole 32-bit words are compared, so alpha and every channel must match exactly.
                return reinterpret_cast<const uint32_t*>(row)[x];
            };
            EXPECT_EQ(pixel(drawn), pixel(filled)) << "at " << x << "," << y;
        }
}

TEST(CanvasPixels, CoordinatesGoneAstrayFinishAtOnce) {
    // Coordinates near the int limit; the test passes only if these calls return and the drawing
    // in range is still right.
    constexpr int kFar = 2000000000;
    Canvas c(8, 6);
    c.MoveTo(-kFar, -kFar);
    c.LineTo(kFar, kFar - 1);
    c.pen.style = psDot;
    c.LineTo(-kFar, 3);
    c.DrawFocusRect({-kFar, -kFar, kFar, kFar});
    c.DrawFocusRect({-kFar, 2, kFar, 4});
    // The top row of {-kFar, 2, kFar, 4} is y = 2, and 0 + 2 is even, so (0, 2) is a dot that
    // turns white to black.
    EXPECT_EQ(c.Pixel(0, 2), clBlack) << "the focus rectangle's dotted top row";
}

TEST(CanvasPixels, CanvasOverAPictureWritesIntoIt) {
    Picture p(4, 4);
    {
        // The canvas writes into p and is gone at the end of the block; the pixel left unfilled
        // stays 0, fully transparent.
        Canvas c(p);
        c.brush.color = clLime;
        c.FillRect({1, 1, 3, 3});
    }
    EXPECT_EQ(p.PixelARGB(1, 1), 0xFF00FF00u);
    EXPECT_EQ(p.PixelARGB(0, 0), 0u);

    // A keyed picture drawn while a canvas is still painting into it shows the
    // latest pixels, not a copy keyed earlier.
    p.transparent = true;
    p.transparent_color = clLime;
    // `into` stays alive across both draws of p, so the second draw must pick up red written after
    // the first.
    Canvas into(p);
    Canvas view(4, 4);
    view.Draw(0, 0, p);
    EXPECT_EQ(view.Pixel(1, 1), clWhite);
    into.brush.color = clRed;
    into.FillRect({1, 1, 2, 2});
    view.Draw(0, 0, p);
    EXPECT_EQ(view.Pixel(1, 1), clRed);
}

}  // namespace
}  // namespace kv
