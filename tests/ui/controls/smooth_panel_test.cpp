// The smooth panel on a headless screen: its body and captions as pixels, its cached picture,
// anchors and dragging.
#include "ui/controls/smooth_panel.h"

#include <gtest/gtest.h>

#include "platform/window/test_driver.h"
#include "tests/ui/controls/pixels.h"

namespace kv {
namespace {

// The form's colour. A pixel equal to it shows that the panel drew nothing there and the parent
// shows through.
constexpr TColor kParent = 0x203040;

// A borderless 400 x 300 form on a headless screen of the same size, holding a 200 x 100 panel at
// (20, 30), shown and painted once. Members are built in declaration order, so the driver exists
// before the form and the form before the panel.
struct PanelOnForm {
    TestDriver d{400, 300};
    Form& form = d.screen().Create<Form>("form");
    TUiSmoothPanel& panel = form.Add<TUiSmoothPanel>("pnl");

    PanelOnForm() {
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 400, 300);
        form.SetColor(kParent);
        panel.SetBounds(20, 30, 200, 100);
        form.Show();
        d.screen().Paint();
    }
    // Reads the screen at panel-relative coordinates using the panel's current Left and Top, so it
    // follows a moved panel: At(0, 0) reads screen (20, 30) at first.
    TColor At(int x, int y) { return d.screen().PixelAt(panel.Left() + x, panel.Top() + y); }
    // The game's information boxes: the fill of its forms, rounded, bordered, without shadow.
    void GameLook() {
        TGDIPFill& f = panel.Fill();
        f.SetColor(0xFAF1E9);
        f.SetColorTo(0xEDD8C7);
        f.SetColorMirror(0xEDD8C7);
        f.SetColorMirrorTo(0xFFF2E7);
        f.SetRounding(10);
        f.SetShadowOffset(10);
        f.SetShadowColor(clNone);
        f.SetBorderColor(0xE3B28D);
        f.SetGradientMirrorType(gtVertical);
    }
};

// Both colours are turned into opaque ARGB before test::Near compares them, so the tolerance
// absorbs gradient and antialiasing shifts, not alpha.
bool Close(TColor a, TColor b, int tolerance) {
    return test::Near(ColorToOpaqueARGB(a), ColorToOpaqueARGB(b), tolerance);
}

TEST(SmoothPanel, GameLookPaintsABorderedRoundedBodyOverTheParent) {
    PanelOnForm p;
    p.GameLook();
    // GameLook changes the fill after the fixture's first paint, so a second paint is needed to
    // see it.
    p.d.screen().Paint();
    // Body in (0, 0, W - 1, H - 1): the border on the outermost rows and columns.
    EXPECT_TRUE(Close(p.At(100, 0), 0xE3B28D, 40));
    EXPECT_TRUE(Close(p.At(100, 99), 0xE3B28D, 40));
    EXPECT_TRUE(Close(p.At(199, 50), 0xE3B28D, 40));
    // (0, 0) and (199, 99) lie outside the 10-pixel rounding, so they keep the exact parent
    // colour.
    EXPECT_EQ(p.At(0, 0), kParent);  // transparent around the rounded corner
    EXPECT_EQ(p.At(199, 99), kParent);
    // One point in the upper half and one in the lower half of the mirrored gradient, each checked
    // against its expected blend within 16.
    EXPECT_TRUE(Close(p.At(100, 25), 0xF4E4D8, 16));
    EXPECT_TRUE(Close(p.At(100, 90), 0xFAEDE1, 16));
}

// A black-to-white body blends in linear light, whichever way its linear gradient runs: the
// panel's middle is the grey of half the light (255 x 0.5^(1/2.2), about 186), lighter than the
// half-way mix of the stored values (128), and grey (its three channels alike).
TEST(SmoothPanel, LinearGradientBodyBlendsInLinearLight) {
    // Vertical, horizontal, forward-diagonal and a 45-degree angle gradient; the angle is 0 for
    // the first three.
    struct Case {
        TUiGradientType kind;
        int angle;
    } cases[] = {{gtVertical, 0}, {gtHorizontal, 0}, {gtForwardDiagonal, 0}, {gtAngle, 45}};
    for (const Case& c : cases) {
        // A fresh panel for each case, so no fill setting carries over.
        PanelOnForm p;
        TGDIPFill& f = p.panel.Fill();
        f.SetColor(clBlack);
        f.SetColorTo(clWhite);
        f.SetGradientType(c.kind);
        f.SetAngle(c.angle);
        p.d.screen().Paint();
        // (100, 50) is the centre of the 200 x 100 panel, half-way along every one of these
        // gradient directions.
        const TColor middle = p.At(100, 50);
        // 180..192 brackets the expected value of about 186, far from the 128 of a plain mix.
        EXPECT_GE(GetRValue(middle), 180) << c.kind;
        EXPECT_LE(GetRValue(middle), 192) << c.kind;
        EXPECT_EQ(GetGValue(middle), GetRValue(middle)) << c.kind;
        EXPECT_EQ(GetBValue(middle), GetRValue(middle)) << c.kind;
        // The ends keep their colours.
        const TColor start = c.kind == gtHorizontal ? p.At(0, 50) : p.At(0, 0);
        EXPECT_LE(GetRValue(start), 60) << c.kind;
    }
}

TEST(SmoothPanel, OpaquePanelPaintsItsColourAroundTheBody) {
    PanelOnForm p;
    p.GameLook();
    p.panel.SetColor(clLime);
    // Opaque, the panel paints its own colour outside the rounded body, so (0, 0), which showed
    // the parent in GameLook, is now exactly lime.
    p.panel.SetTransparent(false);
    p.d.screen().Paint();
    EXPECT_EQ(p.At(0, 0), clLime);
}

TEST(SmoothPanel, PlainCaptionIsDrawnInItsBrushWithItsLineBelow) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clWhite);
    TUiSmoothPanelCaption& c = p.panel.Caption();
    c.SetText("Elenco");
    c.SetGradientType(gtSolid);
    c.SetColorStart(clRed);
    c.SetLineColor(clBlue);
    p.d.screen().Paint();
    // Red-ish pixels (R over 200, G under 80) are caption brush. The line row is the first row
    // where more than 150 of the 200 columns are exactly blue.
    int red = 0, line_row = -1;
    for (int y = 0; y < 60; ++y) {
        int blue = 0;
        for (int x = 0; x < 200; ++x) {
            const TColor px = p.At(x, y);
            red += GetRValue(px) > 200 && GetGValue(px) < 80 ? 1 : 0;
            blue += px == clBlue ? 1 : 0;
        }
        if (blue > 150 && line_row < 0) line_row = y;
    }
    EXPECT_GT(red, 30);
    // ASSERT, because the loop below starts at line_row and would begin at -1 if no line were
    // found.
    ASSERT_GT(line_row, 10);  // under the text of a 12-point caption
    EXPECT_LT(line_row, 30);
    // From the line down to the panel's bottom no red may appear, so the brush stays above the
    // line.
    for (int y = line_row; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const TColor px = p.At(x, y);
            EXPECT_FALSE(GetRValue(px) > 200 && GetGValue(px) < 80) << x << "," << y;
        }
    }
}

TEST(SmoothPanel, CaptionKindWithoutABrushLeavesOnlyTheLine) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clWhite);
    p.panel.Caption().SetText("Elenco");
    // gtRadial is a caption kind with no brush: no red may appear anywhere, while the blue line
    // still shows.
    p.panel.Caption().SetGradientType(gtRadial);
    p.panel.Caption().SetColorStart(clRed);
    p.panel.Caption().SetLineColor(clBlue);
    p.d.screen().Paint();
    int red = 0, blue = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            red += GetRValue(p.At(x, y)) > 200 && GetGValue(p.At(x, y)) < 80 ? 1 : 0;
            blue += p.At(x, y) == clBlue ? 1 : 0;
        }
    }
    EXPECT_EQ(red, 0);
    EXPECT_GT(blue, 150);
}

TEST(SmoothPanel, CaptionBandFillsBehindTheCaption) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clWhite);
    p.panel.Caption().SetText("Elenco");
    p.panel.Caption().SetBackgroundColor(clYellow);
    p.panel.Caption().SetBackgroundColorTo(clYellow);
    p.d.screen().Paint();
    // (180, 5) is on the top band, right of the caption; (180, 80) is further down and keeps the
    // white body.
    EXPECT_EQ(p.At(180, 5), clYellow);
    EXPECT_EQ(p.At(180, 80), clWhite);
}

TEST(SmoothPanel, CustomMarkupCaptionGoesWhereItIsPut) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clBlack);
    p.panel.Fill().SetBorderColor(clGray);
    p.panel.Fill().SetBorderWidth(2);
    TUiSmoothPanelCaption& c = p.panel.Caption();
    // plCustom puts the mark-up at HTMLLeft and HTMLTop instead of a computed place.
    c.SetHTMLLocation(plCustom);
    c.SetHTMLTop(3);
    c.SetHTMLLeft(6);
    // With no text shadow, every white pixel counts as letter ink.
    c.SetHTMLShadowOffset(0);
    Font white{"Arial", 10, fsBold, clWhite};
    c.SetHTMLFont(white);
    c.SetHTMLText("<B>Gols</B>: 12");
    p.d.screen().Paint();
    const Rect r = p.panel.MarkupRect();
    EXPECT_EQ(r.top, 3);
    EXPECT_EQ(r.left, 6);
    // The mark-up box spans the panel's width less the 2-pixel border on each side and the 6-pixel
    // left offset: 200 - 4 - 6 = 190.
    EXPECT_EQ(r.width(), 200 - 2 * 2 - 6);
    int white_pixels = 0, outside = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (p.At(x, y) != clWhite) continue;
            ++white_pixels;
            // Any white pixel outside MarkupRect counts against the check, which expects none.
            outside += r.contains({x, y}) ? 0 : 1;
        }
    }
    EXPECT_GT(white_pixels, 20);
    EXPECT_EQ(outside, 0);
}

// A panel set to its FittingHeight shows its whole mark-up caption: the height is measured in
// the room the caption is drawn in, which keeps the border's width free even where no border is
// drawn.
TEST(SmoothPanel, FittingHeightShowsTheWholeMarkupCaption) {
    // Drawn and clNone borders, each at 11 widths from 100 to 200, so the text wraps into
    // different line counts.
    for (const TColor border : {clGray, clNone}) {
        for (int width = 100; width <= 200; width += 10) {
            PanelOnForm p;
            TGDIPFill& f = p.panel.Fill();
            f.SetGradientType(gtSolid);
            f.SetColor(clBlack);
            f.SetShadowColor(clNone);
            f.SetBorderColor(border);
            f.SetBorderWidth(4);
            TUiSmoothPanelCaption& c = p.panel.Caption();
            c.SetHTMLShadowOffset(0);
            c.SetHTMLFont(Font{"Arial", 10, fsNormal, clWhite});
            c.SetHTMLText("Gols de Leandro, Zico e Tita; cartões para Adílio e Júnior");
            // Resizes and repaints the panel, then counts pixels whose low byte, the red channel,
            // is over 128: white letters on the black fill.
            const auto letter_pixels = [&](int height) {
                p.panel.SetBounds(20, 30, width, height);
                p.d.screen().Paint();
                int light = 0;
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        if ((p.At(x, y) & 0xFF) > 128) ++light;
                return light;
            };
            // 260 is taller than any wrap of this text needs, so this count is the whole caption.
            const int whole = letter_pixels(260);
            // At FittingHeight the count must be the same; a smaller count would mean lines cut
            // off at the bottom.
            EXPECT_EQ(letter_pixels(p.panel.FittingHeight()), whole)
                << "border " << (border == clNone ? "none" : "drawn") << ", " << width
                << " wide: " << p.panel.FittingHeight() << " high";
        }
    }
}

TEST(SmoothPanel, CentredMarkupCaptionSitsInTheMiddle) {
    PanelOnForm p;
    p.panel.Caption().SetHTMLText("Meio");
    p.d.screen().Paint();
    const Rect r = p.panel.MarkupRect();
    // No location is set; the box's centre must be within 3 pixels of the panel's centre, (100,
    // 50).
    EXPECT_NEAR(r.left + r.width() / 2, 100, 3);
    EXPECT_NEAR(r.top + r.height() / 2, 50, 3);
}

TEST(SmoothPanel, PictureIsRebuiltOnlyAfterARealChange) {
    PanelOnForm p;
    p.panel.Caption().SetHTMLText("<B>Elenco</B>");
    p.d.screen().Paint();
    // Build count after the first paint that shows the caption; the repaints below are measured
    // against it.
    const int builds = p.panel.ImageBuilds();

    // Other repaints draw the cached picture.
    p.form.Invalidate();
    p.d.screen().Paint();
    p.panel.SetLeft(40);
    p.d.screen().Paint();
    EXPECT_EQ(p.panel.ImageBuilds(), builds);

    // Unchanged values neither mark the picture stale nor ask for a paint.
    p.panel.Caption().SetHTMLText("<B>Elenco</B>");
    p.panel.Fill().SetColor(p.panel.Fill().Color());
    // Counted as unchanged here, so the panel is already transparent and setting it again is a
    // no-op.
    p.panel.SetTransparent(true);
    EXPECT_FALSE(p.panel.ImageStale());
    EXPECT_FALSE(p.d.screen().NeedsPaint());

    struct Change {
        const char* what;
        std::function<void(TUiSmoothPanel&)> apply;
    };
    // In order, each change must mark the picture stale, ask for a paint and cause exactly one
    // rebuild on the next paint.
    const Change changes[] = {
        {"mark-up text", [](TUiSmoothPanel& pn) { pn.Caption().SetHTMLText("<B>Reservas</B>"); }},
        {"fill colour", [](TUiSmoothPanel& pn) { pn.Fill().SetColor(clRed); }},
        {"caption font",
         [](TUiSmoothPanel& pn) {
             // The caption's plain font, not its mark-up font, also counts as a real change.
             pn.Caption().SetFont(Font{"Arial", 9});
         }},
        {"size", [](TUiSmoothPanel& pn) { pn.SetWidth(180); }},
        {"fill assigned",
         [](TUiSmoothPanel& pn) {
             TGDIPFill f;
             f.SetColor(clBlue);
             // Assigning a whole fill counts as a change because its colour differs from the
             // current one.
             pn.SetFill(f);
         }},
    };
    int expected = builds;
    for (const Change& c : changes) {
        c.apply(p.panel);
        EXPECT_TRUE(p.panel.ImageStale()) << c.what;
        EXPECT_TRUE(p.d.screen().NeedsPaint()) << c.what;
        p.d.screen().Paint();
        EXPECT_EQ(p.panel.ImageBuilds(), ++expected) << c.what;
    }
}

TEST(SmoothPanel, ChangedTextShowsAfterTheRepaint) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clBlack);
    p.panel.Caption().SetHTMLFont(Font{"Arial", 10, fsBold, clWhite});
    p.panel.Caption().SetHTMLShadowOffset(0);
    const auto white = [&] {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) n += p.At(x, y) == clWhite ? 1 : 0;
        return n;
    };
    p.d.screen().Paint();
    // With no text, the black panel has no white pixels.
    EXPECT_EQ(white(), 0);
    p.panel.Caption().SetHTMLText("Campeão");
    p.d.screen().Paint();
    EXPECT_GT(white(), 20);
}

TEST(SmoothPanel, TinyPanelDrawsNothingButStillReportsItsPaint) {
    PanelOnForm p;
    p.panel.Fill().SetGradientType(gtSolid);
    p.panel.Fill().SetColor(clRed);
    int draws = 0;
    p.panel.on_draw = [&](Canvas&, const Rect&) { ++draws; };
    // One pixel wide, the panel draws nothing: (0, 10) keeps the parent colour, yet on_draw still
    // runs once.
    p.panel.SetBounds(20, 30, 1, 50);
    p.d.screen().Paint();
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(p.At(0, 10), kParent);
}

TEST(SmoothPanel, AnchorShowsTheHandAndItsClickIsReported) {
    PanelOnForm p;
    TUiSmoothPanelCaption& c = p.panel.Caption();
    c.SetHTMLLocation(plCustom);
    c.SetHTMLFont(Font{"Arial", 12, 0, clBlack});
    c.SetHTMLText(R"(<A href="http://korvanel.example">Site do jogo</A>)");
    // A cursor of its own, which must come back once the mouse leaves the anchor.
    p.panel.SetCursor(crCross);
    p.d.screen().Paint();
    const Rect r = p.panel.MarkupRect();
    std::vector<std::string> clicked;
    p.panel.on_anchor_click = [&](const std::string& a) { clicked.push_back(a); };

    // 10 and 8 pixels into the mark-up box lands on the link text of the 12-point font.
    p.d.MoveTo(p.panel, {r.left + 10, r.top + 8});
    EXPECT_EQ(p.panel.cursor, crHandPoint);
    p.d.ClickAt(p.panel, {r.left + 10, r.top + 8});
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], "http://korvanel.example");

    // Off the text: the cursor reverts and a click there reports nothing.
    p.d.MoveTo(p.panel, {150, 80});
    EXPECT_EQ(p.panel.cursor, crCross);
    p.d.ClickAt(p.panel, {150, 80});
    EXPECT_EQ(clicked.size(), 1u);
}

TEST(SmoothPanel, MovablePanelIsDraggedByItsCaptionBar) {
    struct Case {
        bool can_move;
        Point press;
        bool moves;
    };
    // Presses at y 5 and y 19 start a drag and y 20 does not, so the bar covers rows 0..19. A
    // press at x 0 does not drag, and no press drags when moving is off.
    const Case cases[] = {
        {true, {50, 5}, true}, {true, {50, 19}, true},  {true, {50, 20}, false},
        {true, {0, 5}, false}, {false, {50, 5}, false},
    };
    for (const Case& c : cases) {
        PanelOnForm p;
        p.panel.SetCanMove(c.can_move);
        int ended = 0;
        p.panel.on_end_move_size = [&] { ++ended; };
        const Point start = p.panel.ClientToScreen(c.press);
        p.d.MouseMove(start);
        p.d.MouseDown(start);
        // Two moves adding up to (30, 20) take a dragged panel from (20, 30) to (50, 50).
        p.d.MouseMove({start.x + 15, start.y + 10});
        p.d.MouseMove({start.x + 30, start.y + 20});
        p.d.MouseUp({start.x + 30, start.y + 20});
        const Point want = c.moves ? Point{50, 50} : Point{20, 30};
        EXPECT_EQ((Point{p.panel.Left(), p.panel.Top()}), want) << c.press.x << "," << c.press.y;
        // on_end_move_size fires once after a real drag and never otherwise.
        EXPECT_EQ(ended, c.moves ? 1 : 0);
    }
}

TEST(SmoothPanel, StylePresetsSetTheFillAndCaptionColours) {
    PanelOnForm p;
    TUiSmoothPanel& pn = p.panel;
    pn.ApplyStylePreset(4);  // the look of the game's panels
    EXPECT_EQ(pn.Fill().Color(), 0xFAF1E9);
    EXPECT_EQ(pn.Fill().ColorMirrorTo(), 0xFFF2E7);
    EXPECT_EQ(pn.Fill().BorderColor(), 0xE3B28D);
    EXPECT_EQ(pn.Caption().ColorStart(), 0xB0721C);
    EXPECT_EQ(pn.Caption().ColorEnd(), 0x9F661A);
    EXPECT_EQ(pn.Fill().Rounding(), 10);
    EXPECT_EQ(pn.Fill().ShadowColor(), clGray);

    // Preset 17 sets rounding and shadow offset to 0 and uses a radial glow.
    pn.ApplyStylePreset(17);
    EXPECT_EQ(pn.Fill().Rounding(), 0);
    EXPECT_EQ(pn.Fill().ShadowOffset(), 0);
    EXPECT_EQ(pn.Fill().Glow(), gmRadial);
    EXPECT_EQ(pn.Caption().LineColor(), 0xD4D4D4);

    // 8 keeps the caption band; any unknown index clears it and stops after the common part.
    pn.Caption().SetBackgroundColor(clYellow);
    pn.ApplyStylePreset(8);
    EXPECT_EQ(pn.Caption().BackgroundColor(), clYellow);
    EXPECT_EQ(pn.Fill().Rounding(), 10);
    EXPECT_EQ(pn.Fill().Glow(), gmNone);
    pn.ApplyStylePreset(25);
    EXPECT_EQ(pn.Caption().BackgroundColor(), clNone);
    EXPECT_EQ(pn.Fill().BorderColor(), 0xD4D4D4);
}

TEST(SmoothPanel, ColorTonesTakeTheFirstAndThirdGroups) {
    PanelOnForm p;
    TColorToneSet tones;
    tones.background = {0x111111, 0x222222, 0x333333};
    tones.selected = {0x777777, 0x888888, 0x999999};
    // Background tone 0 goes to the fill colour and its mirror end, tone 1 to the border and the
    // caption line, and tone 2 to the mark-up font. Selected tone 0 goes to the caption band and
    // selected tone 2 to the caption's start colour.
    p.panel.ApplyColorTones(tones);
    const TGDIPFill& f = p.panel.Fill();
    EXPECT_EQ(f.Color(), 0x111111);
    EXPECT_EQ(f.ColorMirrorTo(), 0x111111);
    EXPECT_EQ(f.BorderColor(), 0x222222);
    EXPECT_EQ(p.panel.Caption().LineColor(), 0x222222);
    EXPECT_EQ(p.panel.Caption().HTMLFont().color, 0x333333);
    EXPECT_EQ(p.panel.Caption().BackgroundColor(), 0x777777);
    EXPECT_EQ(p.panel.Caption().ColorStart(), 0x999999);
    EXPECT_EQ(p.panel.Caption().GetFont().name, DefaultUIFontName());
    EXPECT_EQ(f.Rounding(), 0);
    EXPECT_EQ(f.ShadowColor(), clNone);
}

TEST(SmoothPanel, TextPositionsOnWholePixels) {
    struct Case {
        TUiSmoothPanelLocation where;
        Point at;
    };
    // Text 40 x 10 in the box (2, 3, 100, 50).
    const Case cases[] = {
        {plTopLeft, {2, 3}},     {plTopCenter, {30, 3}},     {plTopRight, {60, 3}},
        {plCenterLeft, {2, 20}}, {plCenterCenter, {30, 20}}, {plBottomRight, {60, 40}},
    };
    for (const Case& c : cases) {
        // Centred positions ignore the box's offset: x = (100 - 40) / 2 = 30 and y = (50 - 10) / 2
        // = 20. Right and bottom subtract the text's size from the extent: 100 - 40 = 60 and 50 -
        // 10 = 40. Left and top take 2 and 3 as given.
        EXPECT_EQ(GetTextPosition(c.where, 40, 10, 2, 3, 100, 50), c.at) << c.where;
    }
}

}  // namespace
}  // namespace kv
