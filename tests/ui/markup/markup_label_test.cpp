/*
 * Tests the markup label control: how auto-sizing sets its width and height, where borders, text
 * and shadows land in painted pixels, that FittingHeight keeps every letter visible, when the
 * new-size callback fires, how assigned text is joined, and how anchors react to mouse moves,
 * hints and clicks. FakeMeasuredLabel lays text out with the tests' fixed-width font on a
 * throwaway FakeCanvas, so sizes come out as exact pixel counts. It also keeps the options of each
 * drawing pass for later checks. LabelOnForm puts such a label on a shown form driven by a
 * TestDriver, records every label callback as a string, and catches opened addresses through the
 * global open-address hook, which its destructor clears.
 */
#include "ui/markup/markup_label.h"

#include <gtest/gtest.h>

#include "platform/window/test_driver.h"
#include "tests/ui/markup/fake_canvas.h"
#include "ui/markup/markup_links.h"

namespace kv {
namespace {

using test::BaseFont;
using test::FakeCanvas;

// Lays its text out with the tests' fixed-width font: every character 8 by 16 pixels.
class FakeMeasuredLabel : public TMarkupLabel {
  public:
    // Mutable because DrawMarkupText is const; tests read drawn.back() as the layout the most
    // recent Paint used.
    mutable std::vector<MarkupOptions> drawn;  // the options of every drawing (not measuring) pass

  protected:
    // The canvas Paint passes in is ignored: text is laid out on a fresh FakeCanvas, so the result
    // carries extents and hit data but no pixels reach the real canvas.
    MarkupResult DrawMarkupText(Canvas&, std::string_view text, MarkupOptions o) const override {
        // Hit-test passes are skipped, so drawn holds only layouts that Paint really draws.
        if (!o.hit_test_only) drawn.push_back(o);
        FakeCanvas c;
        return DrawMarkup(c, BaseFont(), clNone, text, o);
    }
};

TEST(MarkupLabel, AutoSizingArithmetic) {
    struct Case {
        const char* what;
        Align align;
        TAutoSizeType type;
        TVAlignment valign;
        int border;  // a single border this wide
        // width and height are the label's size after Paint; text_top is the top of the bounds
        // handed to the last drawing pass.
        int width, height, text_top;
    };
    // "abc" measures 24 + 2 wide and 16 high; sizing adds 6 to each dimension it changes.
    const Case cases[] = {
        {"both", alNone, asBoth, tvaTop, 0, 32, 22, 0},
        {"vertical only", alNone, asVertical, tvaTop, 0, 120, 22, 0},
        {"horizontal only", alNone, asHorizontal, tvaTop, 0, 32, 17, 0},
        {"centred: 3 from sizing, 3 from centring", alNone, asBoth, tvaCenter, 0, 32, 22, 6},
        {"bottom-aligned", alNone, asBoth, tvaBottom, 0, 32, 22, 6},
        {"a single border grows both by twice its width", alNone, asBoth, tvaTop, 2, 36, 26, 4},
        {"aligned to the top: only the height follows", alTop, asBoth, tvaTop, 0, 200, 22, 0},
    };
    // Each case builds its own 200 by 100 parent and label, so no size or setting carries from one
    // case to the next.
    for (const auto& c : cases) {
        Control parent;
        parent.SetBounds(0, 0, 200, 100);
        auto& label = parent.Add<FakeMeasuredLabel>("lab");
        label.SetAlign(c.align);
        label.SetHTMLText("abc");
        label.SetVAlignment(c.valign);
        if (c.border) {
            label.SetBorderStyle(bsSingle);
            label.SetBorderWidth(c.border);
        }
        // Example for "both": "abc" is 3 * 8 + 2 = 26 wide and 16 high, so sizing makes the label
        // 26 + 6 = 32 by 16 + 6 = 22.
        label.SetAutoSizeType(c.type);
        label.SetAutoSizing(true);
        // The top-aligned label is given a height of 40; the case expects 22, so auto-sizing still
        // sets the height while the width stays the parent's 200.
        if (c.align == alTop) label.SetHeight(40);
        Canvas canvas(200, 100);
        // The label is sized during Paint, so the checks below read the size Paint left.
        label.Paint(canvas);
        EXPECT_EQ(label.Width(), c.width) << c.what;
        EXPECT_EQ(label.Height(), c.height) << c.what;
        ASSERT_FALSE(label.drawn.empty());
        // The vertical position of the text is read from the options of the last drawing pass, not
        // from pixels.
        EXPECT_EQ(label.drawn.back().bounds.top, c.text_top) << c.what;
    }
}

// For border widths 1 and 2 it checks the four corners, the innermost border row and column, one
// pixel inside the border and one pixel past the label's right edge.
TEST(MarkupLabel, SingleBorderShowsOnTheLabelsEdge) {
    for (const int width : {1, 2}) {
        Control parent;
        parent.SetBounds(0, 0, 100, 40);
        auto& label = parent.Add<TMarkupLabel>("lab");
        label.SetBounds(0, 0, 60, 20);
        // Opaque, so the white fill shows inside the border and the pixel just inside it reads
        // white.
        label.SetTransparent(false);
        label.SetColor(clWhite);
        label.SetBorderStyle(bsSingle);
        label.SetBorderWidth(width);
        label.SetBorderColor(clRed);
        Canvas canvas(100, 40);
        label.Paint(canvas);
        for (const Point p : {Point{0, 0}, Point{59, 0}, Point{0, 19}, Point{59, 19},
                              Point{30, width - 1}, Point{60 - width, 10}}) {
            EXPECT_EQ(canvas.Pixel(p.x, p.y), clRed) << width << " at " << p.x << "," << p.y;
        }
        EXPECT_EQ(canvas.Pixel(30, width + 1), clWhite) << width;
        // The canvas is 100 wide against a 60-wide label, so x 61 lies beyond the label and must
        // keep its background.
        EXPECT_EQ(canvas.Pixel(61, 10), clWhite) << "nothing outside the label";
    }
}

// The box of the letters, with their shadow or without it, is where Paint puts pixels.
TEST(MarkupLabel, TextInkIsWherePaintDrawsTheLettersAndTheirShadow) {
    // Run once with an offset shadow and once with a ringed one.
    for (const bool ring : {false, true}) {
        TMarkupLabel label;
        label.SetBounds(0, 0, 120, 40);
        label.SetTransparent(true);
        label.SetFont(Font{"Arial", 10, fsBold, clWhite});
        label.SetShadowColor(clBlack);
        label.SetShadowOffset(2);
        label.SetShadowRing(ring);
        label.SetHTMLText(
            "<P align=\"center\"><shad>Leandro B.</shad><BR><shad>Z (62%)</shad></P>");
        // The canvas starts unpainted, so InkBox can bound only the pixels Paint wrote.
        Canvas canvas(120, 40, Canvas::Unpainted{});
        label.Paint(canvas);
        // TextInk(true) is the ink box including the shadow; TextInk() covers the letters alone.
        EXPECT_EQ(label.TextInk(true), InkBox(canvas)) << ring;
        const Rect letters = label.TextInk();
        // An offset shadow extends the box by 2 to the right and bottom only; a ring surrounds the
        // letters, so the box grows by 2 on every side. Example: letters {10, 5, 100, 30} become
        // {10, 5, 102, 32} with an offset shadow and {8, 3, 102, 32} with a ring.
        const Rect shadowed =
            ring ? letters.inflate(2, 2)
                 : Rect{letters.left, letters.top, letters.right + 2, letters.bottom + 2};
        EXPECT_EQ(label.TextInk(true), shadowed) << ring;
    }
}

// A label laid out at its FittingHeight shows every letter when it is framed: the text wraps in
// the room left inside its bevels and border, as Paint lays it out.
TEST(MarkupLabel, FittingHeightShowsTheWholeTextInsideBevelsAndBorder) {
    struct Case {
        TBevelCut outer, inner;
        int bevel, border;
    };
    // Frames and the bevels' margin taking no more than the three pixels the vertical auto-size
    // keeps above and below the text.
    const Case cases[] = {
        {bvRaised, bvNone, 1, 0},
        {bvRaised, bvLowered, 1, 0},
        {bvNone, bvNone, 1, 3},
        {bvRaised, bvNone, 1, 1},
    };
    // Counts pixels whose lowest byte is under 100, the dark letters against the white fill; equal
    // counts mean no letter was clipped.
    const auto letter_pixels = [](TMarkupLabel& label) {
        Canvas canvas(label.Width(), label.Height());
        label.Paint(canvas);
        int dark = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if ((canvas.Pixel(x, y) & 0xFF) < 100) ++dark;
        return dark;
    };
    for (const Case& c : cases) {
        // Eleven widths from 90 to 190, so the sentence wraps into different numbers of lines.
        for (int width = 90; width <= 190; width += 10) {
            TMarkupLabel label;
            label.SetTransparent(false);
            label.SetColor(clWhite);
            label.SetFont(Font{"Arial", 10, fsNormal, clBlack});
            label.SetBevelOuter(c.outer);
            label.SetBevelInner(c.inner);
            label.SetBevelWidth(c.bevel);
            label.SetBorderWidth(c.border);
            label.SetHTMLText("Gols de Leandro, Zico e Tita; cartões para Adílio e Júnior");
            // 400 pixels is tall enough for the whole text, so this first count is the reference.
            label.SetBounds(0, 0, width, 400);
            const int whole = letter_pixels(label);
            // After shrinking the label to FittingHeight, the same dark-pixel count shows that the
            // text wrapped inside the frame still fits.
            label.SetHeight(label.FittingHeight());
            EXPECT_EQ(letter_pixels(label), whole)
                << "bevels " << c.outer << "/" << c.inner << " of " << c.bevel << ", border "
                << c.border << ", " << width << " wide: " << label.Height() << " high";
        }
    }
}

// "abc" sizes to 32 by 22 and "abcde" to 5 * 8 + 2 + 6 = 48 by 22; each text is painted twice, and
// the second Paint leaves the size unchanged, so exactly two callbacks are expected.
TEST(MarkupLabel, NewSizeFiresOnlyWhenTheSizeChanged) {
    FakeMeasuredLabel label;
    std::vector<std::pair<int, int>> sizes;
    label.on_new_size = [&](int w, int h) { sizes.emplace_back(w, h); };
    label.SetAutoSizeType(asBoth);
    label.SetAutoSizing(true);
    label.SetHTMLText("abc");
    Canvas canvas(300, 100);
    label.Paint(canvas);
    label.Paint(canvas);
    label.SetHTMLText("abcde");
    label.Paint(canvas);
    label.Paint(canvas);
    const std::vector<std::pair<int, int>> expected = {{32, 22}, {48, 22}};
    EXPECT_EQ(sizes, expected);
}

// A vector given to SetHTMLText is joined with nothing between its items, and "\r\n" inside a
// string is dropped; SetHTMLLines joins its lines with a blank.
TEST(MarkupLabel, TextAssignedDropsLineBreaksWhileStoredLinesJoinWithABlank) {
    TMarkupLabel label;
    label.SetHTMLText(std::vector<std::string>{"a", "b"});
    EXPECT_EQ(label.GetDisplayText(), "ab");
    label.SetHTMLText("x\r\ny");
    EXPECT_EQ(label.GetDisplayText(), "xy");
    label.SetHTMLLines({"a", "b"});
    EXPECT_EQ(label.GetDisplayText(), "a b");
    EXPECT_EQ(label.Version(), "1.9.0.2");
}

// The members are initialised in declaration order: the driver before the form it creates, and the
// form before the label added to it.
struct LabelOnForm {
    TestDriver d;
    Form& form = d.screen().Create<Form>("form");
    FakeMeasuredLabel& label = form.Add<FakeMeasuredLabel>("labinfo");
    std::vector<std::string> events;
    std::vector<std::string> opened;

    LabelOnForm() {
        form.SetBounds(20, 20, 400, 200);
        label.SetBounds(10, 10, 300, 40);
        label.on_anchor_enter = [&](const std::string& a) { events.push_back("enter " + a); };
        // The tests expect a bare "exit", so the exit callback receives an empty string.
        label.on_anchor_exit = [&](const std::string& a) { events.push_back("exit" + a); };
        label.on_anchor_click = [&](const std::string& a) { events.push_back("click " + a); };
        label.on_mouse_leave = [&] { events.push_back("leave"); };
        // Opened addresses are recorded instead of opened; the lambda captures this fixture by
        // reference.
        MarkupOpenAddressHook() = [&](const std::string& a) { opened.push_back(a); };
        form.Show();
    }
    // Clearing the hook stops later code from calling a lambda that refers to this destroyed
    // fixture's vector.
    ~LabelOnForm() { MarkupOpenAddressHook() = nullptr; }
};

TEST(MarkupLabel, AnchorEnterAndExitFollowTheMouse) {
    LabelOnForm f;
    // "ab " 0-24, anchor "cd" 24-40, " ef " 40-72, anchor "gh" 72-88.
    f.label.SetHTMLText(R"(ab <A href="http://um.example">cd</A> ef <A href="dois">gh</A>)");
    // With anchor_hint on, the hint becomes the anchor's target, which on_anchor_hint may rewrite
    // in place through its reference.
    f.label.anchor_hint = true;
    f.label.on_anchor_hint = [](std::string& a) { a = "vá para " + a; };
    struct Move {
        int x;
        // Each entry lists every event recorded since the fixture was built, not just those from
        // this move.
        std::vector<std::string> events;  // all so far
    };
    const Move moves[] = {
        {5, {}},
        {30, {"enter http://um.example"}},
        {36, {"enter http://um.example"}},  // the same anchor: nothing new
        {44, {"enter http://um.example", "exit"}},
        {75, {"enter http://um.example", "exit", "enter dois"}},
        // Straight from one anchor to another: the new one is entered, the old never left.
        {30, {"enter http://um.example", "exit", "enter dois", "enter http://um.example"}},
        {5, {"enter http://um.example", "exit", "enter dois", "enter http://um.example", "exit"}},
    };
    for (const auto& m : moves) {
        f.d.MoveTo(f.label, {m.x, 5});
        EXPECT_EQ(f.events, m.events) << "at x " << m.x;
        // The hand cursor shows only over the two anchors: x 30 and 36 lie in "cd" (24 to 40) and
        // x 75 in "gh" (72 to 88).
        const bool on_anchor = m.x == 30 || m.x == 36 || m.x == 75;
        EXPECT_EQ(f.label.cursor, on_anchor ? crHandPoint : crDefault) << "at x " << m.x;
    }
    f.d.MoveTo(f.label, {30, 5});
    EXPECT_EQ(f.d.screen().ShownCursor(), crHandPoint);
    // The hint is the target with the prefix added by on_anchor_hint.
    EXPECT_EQ(f.label.hint, "vá para http://um.example");
    // A label given the hand as a whole (a link) keeps it off its anchors too.
    f.d.MoveTo(f.label, {5, 5});
    // Set while the mouse is off every anchor; the loop then shows that moving over an anchor and
    // off it again leaves the hand in place.
    f.label.cursor = crHandPoint;
    for (const int x : {30, 5, 44}) {
        f.d.MoveTo(f.label, {x, 5});
        EXPECT_EQ(f.label.cursor, crHandPoint) << "at x " << x;
    }
    f.label.cursor = crDefault;
    // Leaving the label straight from an anchor leaves the anchor too, the pointer given back.
    f.d.MoveTo(f.label, {30, 5});
    // A point outside the label's bounds (10, 10, 300, 40 on the form).
    f.d.MouseMove({0, 0});  // off the label
    ASSERT_GE(f.events.size(), 3u);
    // The order matters: the anchor is exited before the label reports the mouse leaving.
    EXPECT_EQ(std::vector<std::string>(f.events.end() - 3, f.events.end()),
              (std::vector<std::string>{"enter http://um.example", "exit", "leave"}));
    EXPECT_EQ(f.label.cursor, crDefault);
    EXPECT_EQ(f.label.AnchorUnderMouse(), -1);
    EXPECT_EQ(f.label.hint, "");
}

// The anchor's hint shows 10 pixels right of the mouse and 10 above it, clear of the pointer
// below; elsewhere on the label the hint keeps its usual place under the mouse.
TEST(MarkupLabel, AnAnchorsHintShowsRightOfAndAboveTheMouse) {
    LabelOnForm f;
    // The label is moved down to y 40, so a hint placed above the mouse still lies within the
    // form.
    f.label.SetBounds(10, 40, 300, 40);
    f.label.SetHTMLText(R"(ab <A href="http://um.example">cd</A> ef)");
    f.label.anchor_hint = true;
    f.label.show_hint = true;
    f.d.MoveTo(f.label, {30, 5});
    // Advances the driver's clock by 600 so the hint's delay runs out before HintShowing is
    // checked.
    f.d.Advance(600);
    ASSERT_TRUE(f.d.screen().HintShowing());
    EXPECT_EQ(f.d.screen().HintText(), "http://um.example");
    const Point mouse = f.label.ClientToScreen({30, 5});
    // Over an anchor the hint sits at the mouse plus (10, -10) in screen coordinates.
    EXPECT_EQ(f.d.screen().Hint().pos, (Point{mouse.x + 10, mouse.y - 10}));

    // With hint_show_full set, a point off the anchor shows the whole text with its tags removed,
    // 20 pixels below the mouse.
    f.label.hint_show_full = true;
    f.d.MoveTo(f.label, {60, 6});
    f.d.Advance(600);
    ASSERT_TRUE(f.d.screen().HintShowing());
    EXPECT_EQ(f.d.screen().HintText(), "ab cd ef");
    const Point off_anchor = f.label.ClientToScreen({60, 6});
    EXPECT_EQ(f.d.screen().Hint().pos, (Point{off_anchor.x, off_anchor.y + 20}));
}

// hint_show_full gives the text with tags stripped; adding html_hint keeps the markup as written.
TEST(MarkupLabel, HintShowsTheWholeTextWithoutTags) {
    LabelOnForm f;
    f.label.SetHTMLText("<B>Gols</B> do dia");
    f.label.hint_show_full = true;
    f.d.MoveTo(f.label, {5, 5});
    EXPECT_EQ(f.label.hint, "Gols do dia");
    f.label.html_hint = true;
    f.d.MoveTo(f.label, {6, 5});
    EXPECT_EQ(f.label.hint, "<B>Gols</B> do dia");
}

// Each pair is a target and whether it is handed to the open hook: http, https, mailto and ftp
// are, whatever their case, while file: addresses, relative names and absolute paths are not.
TEST(MarkupLabel, AddressesAreOpenedAndPathsAreNot) {
    const std::pair<const char*, bool> targets[] = {
        {"http://korvanel.example/tabela", true},
        {"HTTPS://korvanel.example", true},
        {"mailto:tecnico@korvanel.example", true},
        {"ftp://korvanel.example/tabela.txt", true},
        {"file:///etc/passwd", false},
        {"jogador.htm", false},
        {"/usr/bin/xterm", false},
    };
    for (auto [target, web] : targets) {
        LabelOnForm f;
        f.label.SetHTMLText(std::string(R"(<A href=")") + target + R"(">link</A>)");
        // (10, 5) lies inside "link", which runs from 0 to 32.
        f.d.ClickAt(f.label, {10, 5});
        // The game hears of every anchor clicked, before anything is opened.
        ASSERT_FALSE(f.events.empty()) << target;
        EXPECT_EQ(f.events.back(), std::string("click ") + target);
        // An opened target reaches the hook exactly as written, capitals included.
        EXPECT_EQ(f.opened, web ? std::vector<std::string>{target} : std::vector<std::string>{})
            << target;
    }
}

}  // namespace
}  // namespace kv
