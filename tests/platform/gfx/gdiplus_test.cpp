/*
 * Checks the drawing layer's GDI+-style wrappers against a headless bitmap. Each wrapper records a
 * status: a failing constructor or call sets it, later successful calls return Ok without clearing
 * it, and calls on an object that failed to build return an error instead of throwing. The tests
 * also cover path and linear gradient brushes, colour conversion, font fallback, and the text
 * measuring and drawing that DrawTextInRect does through MeasureString. The last tests cover image
 * format detection and the visual-styles bindings, which never load here.
 */
#include "platform/gfx/gdiplus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/visual_styles.h"

namespace kv {
namespace {

TEST(GdiplusStatus, ConstructorsKeepTheirCreationStatus) {
    // A surface made over a null image still returns an object, so its status can be read below
    // and its getters still answer.
    auto null_surface = TGPGraphics::CreateFromImage(nullptr);
    TGPGraphicsPath two_points;
    two_points.AddPathLine(0, 0, 10, 10);
    // Two points are enough for a path gradient brush to build with an Ok status.
    TGPPathGradientBrush gradient(&two_points);
    struct Case {
        const char* what;
        GpStatus status;
        GpStatus expected;
    } cases[] = {
        {"hatch style in range", TGPHatchBrush(0, 0xFF000000, 0xFFFFFFFF).GetLastStatus(),
         GpStatus::Ok},
        {"hatch style past the last", TGPHatchBrush(HatchStyleTotal, 0, 0).GetLastStatus(),
         GpStatus::InvalidParameter},
        {"negative pen width", TGPPen(0xFF000000, -1).GetLastStatus(), GpStatus::InvalidParameter},
        {"installed family", TGPFontFamily("Arial").GetLastStatus(), GpStatus::Ok},
        {"unknown family", TGPFontFamily("Nonexistent Face 42").GetLastStatus(),
         GpStatus::FontFamilyNotFound},
        {"font without a family", TGPFont(nullptr, 8, 0, UnitPoint).GetLastStatus(),
         GpStatus::InvalidParameter},
        {"image of no bytes", TGPImage(std::span<const uint8_t>{}).GetLastStatus(),
         GpStatus::InvalidParameter},
        {"surface over no bitmap", null_surface->GetLastStatus(), GpStatus::InvalidParameter},
        {"path gradient of two points", gradient.GetLastStatus(), GpStatus::Ok},
    };
    for (const auto& c : cases) EXPECT_EQ(c.status, c.expected) << c.what;
    // A failed surface answers getters with a sentinel, here -1 for the smoothing mode, rather
    // than a real mode.
    EXPECT_EQ(null_surface->GetSmoothingMode(), -1);
}

TEST(GdiplusStatus, FirstFailureStaysUntilTheObjectIsFreed) {
    auto bitmap = TGPBitmap::CreateFromScan0(20, 20);
    auto g = TGPGraphics::CreateFromImage(bitmap.get());
    TGPSolidBrush red(0xFFFF0000);
    ASSERT_EQ(g->GetLastStatus(), GpStatus::Ok);

    EXPECT_EQ(g->FillRectangle(&red, 0, 0, 5, 5), GpStatus::Ok);
    // A null brush fails this call only, but the failure becomes the surface's lasting status.
    EXPECT_EQ(g->FillRectangle(nullptr, 0, 0, 5, 5), GpStatus::InvalidParameter);
    // Later successes are returned but do not clear what went wrong.
    EXPECT_EQ(g->FillRectangle(&red, 5, 5, 5, 5), GpStatus::Ok);
    EXPECT_EQ(g->GetLastStatus(), GpStatus::InvalidParameter);
    EXPECT_EQ(g->SetSmoothingMode(99), GpStatus::InvalidParameter);

    // The failed step drew nothing; the good ones did.
    ARGB pixel = 0;
    // The second fill covers 5..10 on both axes, so (7,7) proves a call after the failure still
    // drew.
    ASSERT_EQ(bitmap->BitmapGetPixel(7, 7, pixel), GpStatus::Ok);
    EXPECT_EQ(pixel, 0xFFFF0000u);
    // (15,15) lies outside both fills, and a new bitmap starts as all-zero transparent pixels.
    ASSERT_EQ(bitmap->BitmapGetPixel(15, 15, pixel), GpStatus::Ok);
    EXPECT_EQ(pixel, 0u);
    // x = 20 is one past the last column of a 20-wide bitmap; a failed read is recorded on the
    // bitmap itself.
    EXPECT_EQ(bitmap->BitmapGetPixel(20, 0, pixel), GpStatus::InvalidParameter);
    EXPECT_EQ(bitmap->GetLastStatus(), GpStatus::InvalidParameter);

    // Calls on a surface that never came to be fail the same way, without throwing.
    auto none = TGPGraphics::CreateFromImage(nullptr);
    // The surface has no bitmap, so even a valid brush gets InvalidParameter, as the constructor
    // reported.
    EXPECT_EQ(none->FillRectangle(&red, 0, 0, 1, 1), GpStatus::InvalidParameter);
    EXPECT_EQ(none->GetDC(), nullptr);
}

TEST(GdiplusStatus, GradientColourCountsAreChecked) {
    TGPGraphicsPath line;
    line.AddPathLine(0, 0, 10, 0);
    TGPPathGradientBrush brush(&line);
    ASSERT_EQ(brush.GetPathGradientPointCount(), 2);
    const ARGB colours[3] = {0xFF000000, 0xFF00FF00, 0xFF0000FF};

    // Three colours for a two-point path are rejected; the count passed by reference comes back
    // unchanged.
    int count = 3;  // more colours than the path has points
    EXPECT_EQ(brush.SetSurroundColors(colours, count), GpStatus::InvalidParameter);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(brush.GetLastStatus(), GpStatus::InvalidParameter);

    // Each failing case below uses a fresh brush, so its status comes from that call and not from
    // an earlier one.
    TGPPathGradientBrush fresh(&line);
    int two = 2;
    // Null colours fail even when the count matches the path's points.
    EXPECT_EQ(fresh.SetSurroundColors(nullptr, two), GpStatus::InvalidParameter);
    const float positions[3] = {0, 0.5f, 1};
    TGPPathGradientBrush other(&line);
    // A count of zero interpolation colours is rejected even with valid arrays.
    EXPECT_EQ(other.SetInterpolationColors(colours, positions, 0), GpStatus::InvalidParameter);
    TGPPathGradientBrush good(&line);
    // Two colours for two points and three colours with three positions are accepted, and the
    // status stays Ok.
    EXPECT_EQ(good.SetSurroundColors(colours, two), GpStatus::Ok);
    EXPECT_EQ(good.SetInterpolationColors(colours, positions, 3), GpStatus::Ok);
    EXPECT_EQ(good.GetLastStatus(), GpStatus::Ok);
}

// The clip is the triangle (0,0), (40,0), (0,40) intersected with the whole surface, and the
// gradient fills the 40 by 40 square. Only the part of the square inside the triangle is painted,
// and each corner takes its own surround colour.
TEST(GdiplusRegions, SurroundColoursAndAnIntersectingClipAreUsedWhole) {
    auto bitmap = TGPBitmap::CreateFromScan0(41, 41);
    auto g = TGPGraphics::CreateFromImage(bitmap.get());
    TGPGraphicsPath triangle;
    triangle.AddPathLine(0, 0, 40, 0);
    triangle.AddPathLine(40, 0, 0, 40);
    triangle.ClosePathFigure();
    auto region = TGPRegion::CreateRegionPath(&triangle);
    ASSERT_EQ(g->SetClipRegion(region.get(), CombineModeIntersect), GpStatus::Ok);

    TGPGraphicsPath square;
    square.AddPathLine(0, 0, 40, 0);
    square.AddPathLine(40, 0, 40, 40);
    square.AddPathLine(40, 40, 0, 40);
    square.ClosePathFigure();
    TGPPathGradientBrush brush(&square);
    const ARGB surround[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF0000FF};
    int count = 4;
    ASSERT_EQ(brush.SetSurroundColors(surround, count), GpStatus::Ok);
    ASSERT_EQ(g->FillPath(&brush, &square), GpStatus::Ok);

    ARGB top_left = 0, top_right = 0, outside = 0;
    ASSERT_EQ(bitmap->BitmapGetPixel(1, 1, top_left), GpStatus::Ok);
    ASSERT_EQ(bitmap->BitmapGetPixel(37, 1, top_right), GpStatus::Ok);
    // (30,30) is inside the square but 30 + 30 = 60 > 40, past the triangle's slanted edge, so the
    // clip leaves it unpainted.
    ASSERT_EQ(bitmap->BitmapGetPixel(30, 30, outside), GpStatus::Ok);
    EXPECT_GT(ARGBRed(top_left), 200);
    // (37,1) lies near (40,0), the second point, whose surround colour is green.
    EXPECT_GT(ARGBGreen(top_right), 200) << "the second point's own colour";
    EXPECT_EQ(outside, 0u) << "inside the triangle's bounds but outside it: untouched";
}

// A gradient from black to white: blended as stored the middle is half grey; with gamma
// correction it is blended in linear light, so the middle is brighter, while both ends keep
// their colours and the brightness still rises all the way.
TEST(GdiplusGradients, GammaCorrectionBlendsInLinearLight) {
    // Range of acceptable red values at x = 50, the middle of 101 pixels. Blended as stored, the
    // middle is halfway, about 128. Blended in linear light, half intensity encodes near 186,
    // hence 180..192.
    struct Case {
        bool gamma;
        int middle_low, middle_high;
    } cases[] = {{false, 122, 133}, {true, 180, 192}};
    for (const Case& c : cases) {
        auto bitmap = TGPBitmap::CreateFromScan0(101, 1);
        auto g = TGPGraphics::CreateFromImage(bitmap.get());
        auto brush = TGPLinearGradientBrush::CreateLineBrushFromRect(
            {0, 0, 101, 1}, 0xFF000000, 0xFFFFFFFF, LinearGradientMode::Horizontal);
        ASSERT_EQ(brush->SetLineGammaCorrection(c.gamma), GpStatus::Ok);
        ASSERT_EQ(g->FillRectangle(brush.get(), 0, 0, 101, 1), GpStatus::Ok);
        std::vector<int> red;
        for (int x = 0; x < 101; ++x) {
            ARGB pixel = 0;
            ASSERT_EQ(bitmap->BitmapGetPixel(x, 0, pixel), GpStatus::Ok);
            red.push_back(ARGBRed(pixel));
        }
        // Small tolerances at both ends allow for how the blend samples pixel centres.
        EXPECT_LE(red.front(), 3) << c.gamma;
        EXPECT_GE(red.back(), 252) << c.gamma;
        EXPECT_GE(red[50], c.middle_low) << c.gamma;
        EXPECT_LE(red[50], c.middle_high) << c.gamma;
        // The ramp must never go darker from one pixel to the next in either mode.
        for (int x = 1; x < 101; ++x) EXPECT_GE(red[x], red[x - 1]) << c.gamma << " at " << x;
    }
}

// Window colours become ARGB by putting alpha in the top byte; system colours are resolved to RGB
// first.
TEST(GdiplusColours, WindowColoursBecomeArgb) {
    struct Case {
        const char* what;
        ARGB got;
        ARGB expected;
    } cases[] = {
        {"half-transparent red", ColorToARGB(128, clRed), 0x80FF0000},
        {"opaque blue", ColorToOpaqueARGB(clBlue), 0xFF0000FF},
        {"system colour resolved", ColorToOpaqueARGB(clBtnFace),
         0xFF000000u | (static_cast<ARGB>(GetRValue(ColorToRGB(clBtnFace))) << 16) |
             (static_cast<ARGB>(GetGValue(ColorToRGB(clBtnFace))) << 8) |
             static_cast<ARGB>(GetBValue(ColorToRGB(clBtnFace)))},
        {"composed", ComposeARGB(0x12, 0x34, 0x56, 0x78), 0x12345678},
        {"composed opaque", ComposeRGB(1, 2, 3), 0xFF010203},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
    // clBtnFace is a symbolic system-colour value, so its own low 24 bits differ from the colour
    // it resolves to.
    EXPECT_NE(ColorToOpaqueARGB(clBtnFace) & 0xFFFFFF, static_cast<ARGB>(clBtnFace) & 0xFFFFFF);
    EXPECT_EQ(ARGBRed(0x80AABBCC), 0xAA);
    EXPECT_EQ(ARGBGreen(0x80AABBCC), 0xBB);
    EXPECT_EQ(ARGBBlue(0x80AABBCC), 0xCC);
}

TEST(GdiplusText, UnknownFamiliesFallBackToArial) {
    Font font;
    font.name = "Nonexistent Face 42";
    font.size = 11;
    font.style = fsBold | fsItalic;
    // An unknown family falls back to Arial, while size and style are copied unchanged.
    auto made = MakeFont(font);
    ASSERT_NE(made->Native(), nullptr);
    EXPECT_EQ(made->Native()->name, "Arial");
    EXPECT_EQ(made->Native()->size, 11);
    EXPECT_EQ(made->Native()->style, fsBold | fsItalic);

    font.name = "Verdana";
    EXPECT_EQ(MakeFont(font)->Native()->name, "Verdana");
}

// The box of a text as the layer measures it, unrounded.
RectF LayerBox(TGPGraphics& g, const Font& font, std::string_view text) {
    RectF box;
    // The 1000 by 100 layout box is wide enough for these short texts to stay on one line, so the
    // box is their natural size.
    g.MeasureString(text, -1, MakeFont(font).get(), RectF{0, 0, 1000, 100}, box);
    return box;
}

TEST(GdiplusText, DrawTextInRectMeasuresLessTheSlackAndCountsATrailingBlank) {
    auto bitmap = TGPBitmap::CreateFromScan0(300, 60);
    auto g = TGPGraphics::CreateFromImage(bitmap.get());
    struct Case {
        const char* text;
        int size;
        const char* measured;  // what the box is measured of
        // Pixels taken off the measured width: 2 at 8 points or less, else 2 + (size − 8) / 1.5
        // rounded. For example, 12 points gives 2 + 2.67 = 4.67, which rounds to 5.
        double correction;
    } cases[] = {
        {"Gol", 12, "Gol", 5},  // 2 + (12 - 8) / 1.5 rounded
        {"Gol", 8, "Gol", 2},   // 8 points or less: 2
        {"Gol", 7, "Gol", 2},   // and below
        {"Gol", 11, "Gol", 4},  // 3 / 1.5 = 2
        {"ab ", 10, "abi", 3},  // 2 / 1.5 rounds to 1
        {" ", 10, " ", 3},      // a lone blank stays a blank
    };
    for (const Case& c : cases) {
        Font font;
        font.name = "Arial";
        font.size = c.size;
        const RectF box = LayerBox(*g, font, c.measured);
        // DT_CALCRECT keeps left and top, sets right and bottom from the measured box, and returns
        // the height.
        Rect r{10, 20, 15, 25};
        const int height = DrawTextInRect(*g, c.text, -1, r, font, DT_CALCRECT, clNone);
        EXPECT_EQ(r.left, 10);
        EXPECT_EQ(r.right, 10 + static_cast<int>(std::nearbyint(box.width - c.correction)))
            << c.text << " " << c.size;
        EXPECT_EQ(r.bottom, 20 + static_cast<int>(std::nearbyint(box.height))) << c.text;
        EXPECT_EQ(height, r.bottom - r.top);
    }
    // Measuring draws nothing.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 300; ++x) ASSERT_EQ(bitmap->Native()->PixelARGB(x, y), 0u);

    Font font;
    font.name = "Arial";
    font.size = 12;
    // MeasureTextHeight is the measured box's height rounded to the nearest pixel; a second line
    // makes it taller.
    EXPECT_EQ(MeasureTextHeight(*g, "gh", font),
              static_cast<int>(std::nearbyint(LayerBox(*g, font, "gh").height)));
    EXPECT_GT(MeasureTextHeight(*g, "gh\ngh", font), MeasureTextHeight(*g, "gh", font));
}

TEST(GdiplusText, DrawTextInRectFillsTheMeasuredBoxThenDrawsTheText) {
    auto bitmap = TGPBitmap::CreateFromScan0(200, 40);
    auto g = TGPGraphics::CreateFromImage(bitmap.get());
    Font font;
    font.name = "Arial";
    font.size = 12;
    font.color = clBlack;
    // The rectangle starts empty. Without DT_CALCRECT the call still widens it to the measured
    // box, then fills it with the background before drawing the text.
    Rect r{10, 5, 10, 5};
    DrawTextInRect(*g, "Gol", -1, r, font, 0, clYellow);
    const Picture& p = *bitmap->Native();
    int yellow = 0, dark = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            const ARGB c = p.PixelARGB(x, y);
            // The box is counted from left + 1 because the fill leaves the first column untouched.
            const bool in_box = x >= r.left + 1 && x <= r.right && y >= r.top && y < r.bottom;
            if (!in_box) continue;
            yellow += c == 0xFFFFFF00u;
            dark += ARGBRed(c) < 90 && ARGBGreen(c) < 90;
        }
    }
    EXPECT_GT(r.right, 20);
    EXPECT_GT(yellow, 20);
    EXPECT_GT(dark, 5);                             // the text lies over the box, not under it
    // Neither the column at left nor the pixels past right are filled.
    EXPECT_EQ(p.PixelARGB(r.left, r.top + 2), 0u);  // the fill starts a pixel in
    EXPECT_EQ(p.PixelARGB(r.right + 4, r.top + 2), 0u);
}

TEST(GdiplusImages, FormatCodes) {
    Picture source(3, 2);
    // A tiny PNG made in memory must decode with its format and width intact.
    const std::vector<uint8_t> png = source.SaveToPngMemory();
    TGPImage image(png);
    EXPECT_EQ(image.GetLastStatus(), GpStatus::Ok);
    EXPECT_EQ(image.GetImageFormat(), ImageFormatPng);
    EXPECT_EQ(image.GetImageWidth(), 3);
    EXPECT_EQ(TGPBitmap::CreateFromScan0(4, 4)->GetImageFormat(), ImageFormatMemoryBmp);
    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight arbitrary bytes match no image format, so the image fails to build and reports
    // Unknown.
    TGPImage bad(junk);
    EXPECT_NE(bad.GetLastStatus(), GpStatus::Ok);
    EXPECT_EQ(bad.GetImageFormat(), ImageFormatUnknown);
}

TEST(VisualStyles, NeverLoadedHereSoEveryControlDrawsClassic) {
    for (VisualStylesBinding* b : {&ButtonVisualStyles(), &ComboVisualStyles()}) {
        // Unloading before any load must do nothing, and loading twice must not change the result.
        b->Unload();  // without a load: nothing happens
        b->Load();
        b->Load();
        EXPECT_FALSE(b->Loaded()) << b->Unit();
        // The theme function pointers stay null, so every control takes the classic drawing path.
        EXPECT_EQ(b->OpenThemeData, nullptr);
        EXPECT_EQ(b->IsThemeActive, nullptr);
        EXPECT_FALSE(VisualStylesActive(*b));
    }
    // A common controls version below 6 is the other sign that themed drawing is off.
    EXPECT_LT(CommonControlsMajorVersion(), 6);
}

}  // namespace
}  // namespace kv
