/*
 * Tests the grid's column classes in three ways: text formatting through FormatText under a scoped
 * locale, painting through each column's Display (canvas, ClientRect, a value field, then Paint,
 * with pixels read back), and class-level behaviour such as creation by name, default values and
 * Assign. The helpers Shown, Number and Date build a TCellInfo with one field filled and return
 * the formatted text. ScopedGridLocale fixes the separators and date order for one test's scope.
 * SetEditorToday pins the date that date defaults use, and is set back to nullptr afterwards so
 * later tests see the real clock.
 */
#include "ui/grid/column_classes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "grid_test_helpers.h"
#include "platform/gfx/canvas.h"
#include "ui/grid/editors/popup_control.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/grid/grid_locale.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

// FormatText writes into an out-parameter, so the text starts empty and the result is only what
// the column put there.
std::string Shown(const TGrCustomColumn& column, TCellInfo info) {
    std::string text;
    column.FormatText(info, text);
    return text;
}

// Only AsFloat is set; every other TCellInfo field keeps its default, so the column must read the
// float field.
TCellInfo Number(double value) {
    TCellInfo info;
    info.AsFloat = value;
    return info;
}

// Only AsDateTime is set, as a day count with the time as its fraction.
TCellInfo Date(double value) {
    TCellInfo info;
    info.AsDateTime = value;
    return info;
}

TEST(NumberColumn, FormatsThroughItsMask) {
    // The Brazilian locale uses '.' for thousands and ',' for decimals, which is why 1234.5 under
    // "#,##0.00" reads "1.234,50".
    ScopedGridLocale locale{BrazilianGridLocale()};
    // Worked cases: "#" with 0 gives an empty text; "0" rounds -3.6 to "-4"; the second section of
    // "0;(0)" formats negatives, giving "(3)"; the third section of "0;-0;'zero'" formats zero;
    // quoted parts are copied literally; an empty mask shows the plain number "1,5".
    struct Case {
        const char* mask;
        double value;
        const char* expected;
    } cases[] = {
        {"#,##0", 1234567, "1.234.567"},
        {"#,##0.00", 1234.5, "1.234,50"},
        {"0.##", 2.5, "2,5"},
        {"0.##", 2, "2"},
        {"000", 7, "007"},
        {"#", 0, ""},
        {"0", -3.6, "-4"},
        {"0;(0)", -3, "(3)"},
        {"0;-0;'zero'", 0, "zero"},
        {"'R$ '#,##0", 1500, "R$ 1.500"},
        {"0' gols'", 12, "12 gols"},
        {"", 1.5, "1,5"},
    };
    // One column is reused, so each SetFormatMask replaces the previous mask.
    TGrNumberColumn column("valor");
    for (const Case& c : cases) {
        column.SetFormatMask(c.mask);
        EXPECT_EQ(Shown(column, Number(c.value)), c.expected) << c.mask << " " << c.value;
    }
}

TEST(NumberColumn, EmptyCaptionAndSurroundingTexts) {
    ScopedGridLocale locale{NeutralGridLocale()};
    TGrNumberColumn column("valor");
    EXPECT_EQ(column.ColumnKind(), ckFloat);
    EXPECT_EQ(column.GetAlignment(), taRightJustify);
    // With HideWhenEmpty on, 0 shows only the EmptyCaption, without TextBefore or TextAfter; once
    // it is turned off, 0 is wrapped like any other value ("$0k").
    column.SetHideWhenEmpty(true);
    column.SetEmptyCaption("-");
    column.SetTextBefore("$");
    column.SetTextAfter("k");
    EXPECT_EQ(Shown(column, Number(0)), "-");
    EXPECT_EQ(Shown(column, Number(12)), "$12k");
    column.SetHideWhenEmpty(false);
    EXPECT_EQ(Shown(column, Number(0)), "$0k");
}

TEST(DateColumn, ShowsTheDateThroughMaskAndSeparator) {
    ScopedGridLocale locale{BrazilianGridLocale()};
    double date = 0;
    // GridEncodeDate reports failure by returning false; ASSERT stops the test so no check runs on
    // the unset date 0.
    ASSERT_TRUE(GridEncodeDate(2014, 3, 5, date));
    TGrDateColumn column("data");
    EXPECT_EQ(column.ColumnKind(), ckDate);
    // With no mask, the locale's own day/month/year order and '/' are used.
    EXPECT_EQ(Shown(column, Date(date)), "05/03/2014");
    column.SetFormatMask("dd/mm/yyyy");
    EXPECT_EQ(Shown(column, Date(date)), "05/03/2014");
    // The separator replaces each '/' the mask produces, giving "05-03-2014".
    column.SetDateSeparator('-');
    EXPECT_EQ(Shown(column, Date(date)), "05-03-2014");
    // "d" and "m" are unpadded, "yy" gives two digits, 'at' is literal and "hh:nn" is hours and
    // minutes: adding 0.75 of a day gives 18:00.
    column.SetFormatMask("d/m/yy 'at' hh:nn");
    EXPECT_EQ(Shown(column, Date(date + 0.75)), "5-3-14 at 18:00");
    column.SetHideWhenEmpty(true);
    // Date 0 counts as empty, so the EmptyCaption is shown instead of a date.
    column.EmptyCaption = "never";
    EXPECT_EQ(Shown(column, Date(0)), "never");
}

TEST(IncrementColumn, NumbersTheRowsWhateverTheCellsHold) {
    ScopedGridLocale locale{NeutralGridLocale()};
    // The increment column ignores what the cells hold: "9", "abc" and "" show 1, 2 and 3, the row
    // index plus one.
    TReportGrid grid("g");
    grid.Columns().Add(std::make_unique<TGrIncrementColumn>("n"));
    for (const char* text : {"9", "abc", ""}) grid.SetCellText(0, grid.AddRow(), text);
    std::string shown;
    for (int row = 0; row < 3; ++row) {
        grid.GetDrawText(0, row, shown);
        EXPECT_EQ(shown, std::to_string(row + 1));
    }
}

TEST(NumberColumn, PainterDrawsTheDisplayTextRightAligned) {
    TGrNumberColumn column("valor");
    Canvas canvas(100, 20);
    canvas.brush.color = clWhite;
    canvas.FillRect({0, 0, 100, 20});
    canvas.font.color = clBlack;
    TColumnDisplay& display = column.Display();
    display.canvas = &canvas;
    display.ClientRect = {0, 0, 100, 20};
    // The display text is set directly, so formatting is skipped and only the painter's alignment
    // is tested.
    display.AsString = "1.234";
    display.Paint();
    bool left_ink = false, right_ink = false;
    // Any pixel that is not the white background is ink; all of it must lie in the right half (x
    // 50 or more).
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            if (canvas.Pixel(x, y) != ColorToRGB(clWhite)) (x < 50 ? left_ink : right_ink) = true;
    EXPECT_TRUE(right_ink);
    EXPECT_FALSE(left_ink);
}

TEST(TextColumn, SurroundsOrMasksTheText) {
    TGrTextColumn column("nome");
    // A fresh text column has these option bits and an empty default value.
    EXPECT_EQ(column.Options().Bits(), 9230u);
    EXPECT_TRUE(column.DefaultValue.empty());
    TCellInfo info;
    info.AsString = "Tião!";
    column.SetTextBefore("Sr.");
    EXPECT_EQ(Shown(column, info), "Sr.Tião!");
    column.SetPasswordChar('*');
    // The password character also masks the TextBefore and counts characters, not bytes:
    // "Sr.Tião!" has 8 characters and gives 8 stars, even though its 'ã' takes two bytes in UTF-8.
    EXPECT_EQ(Shown(column, info), "********");
    // WrapKind follows MultiLine: ellipsis for one line, word wrap for several.
    EXPECT_EQ(column.WrapKind(), wkEllipsis);
    column.SetMultiLine(true);
    EXPECT_EQ(column.WrapKind(), wkWordWrap);
}

TEST(TextColumn, PainterWrapsAMultiLineCellAndCutsTheOthers) {
    TGrTextColumn column("nome");
    // The break only leaves the x loop, so inked ends up as the lowest row that has any ink.
    const auto rows_inked = [&] {
        Canvas canvas(60, 40);
        canvas.brush.color = clWhite;
        canvas.FillRect({0, 0, 60, 40});
        canvas.font.color = clBlack;
        column.SetVerticalAlignment(taAlignTop);
        TColumnDisplay& display = column.Display();
        display.canvas = &canvas;
        display.ClientRect = {0, 0, 60, 40};
        display.AsString = "Júlio César Gonçalves Filho";
        display.Paint();
        int inked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                if (canvas.Pixel(x, y) != ColorToRGB(clWhite)) {
                    inked = y;
                    break;
                }
        return inked;
    };
    const int cut = rows_inked();
    column.SetMultiLine(true);
    // Wrapping moves the name onto further lines, so the lowest ink must be more than 5 rows lower
    // than in the cut single line.
    EXPECT_GT(rows_inked(), cut + 5) << "the wrapped text goes down a line";
}

TEST(TreeColumn, IndentsByLevelAndDrawsTheButton) {
    TGrTreeColumn column("arvore");
    // Sorting a tree column is refused: SetSorted(true) leaves Sorted false.
    column.SetSorted(true);
    EXPECT_FALSE(column.Sorted());
    Canvas canvas(120, 20);
    canvas.brush.color = clWhite;
    canvas.FillRect({0, 0, 120, 20});
    canvas.font.color = clBlack;
    auto& display = column.Display();
    display.canvas = &canvas;
    display.ClientRect = {0, 0, 120, 20};
    display.Level = 2;
    display.ChildCount = 1;
    display.Expanded = true;
    display.AsString = "Base";
    Rect content;
    display.GetContentRect(content);
    // The button's left edge moves 19 pixels per level: it is at 21 at level 1 in the key test
    // below and at 40 here at level 2. The text starts at 56, after the square that ends at 48.
    EXPECT_EQ(content.left, 56);
    display.Paint();
    // The button's frame at x 40..48, y 5..13, a minus across its middle and no plus stroke.
    EXPECT_EQ(canvas.Pixel(40, 7), ColorToRGB(clGrayText));
    EXPECT_EQ(canvas.Pixel(44, 9), ColorToRGB(clBlack));
    EXPECT_EQ(canvas.Pixel(44, 7), ColorToRGB(clWhite));
    // Columns 50..55, between the button and the text, must stay blank.
    bool ink_before_text = false;
    for (int x = 50; x < 56; ++x)
        for (int y = 0; y < 20; ++y) ink_before_text |= canvas.Pixel(x, y) != ColorToRGB(clWhite);
    EXPECT_FALSE(ink_before_text);
}

TEST(TreeColumn, LinesJoinChildrenToTheirParentAndSiblings) {
    ScopedGridLocale locale{NeutralGridLocale()};
    TReportGrid grid;
    grid.SetBounds(0, 0, 200, 120);
    auto tree = std::make_unique<TGrTreeColumn>("arvore");
    tree->SetShowLines(true);
    grid.Columns().Add(std::move(tree)).SetWidth(150);
    const int parent = grid.AddRow();
    const int first = grid.AddChildRow(parent);
    const int grandchild = grid.AddChildRow(first);
    const int last = grid.AddChildRow(parent);
    // The cells get empty texts, so the only ink in the column comes from the lines and buttons.
    for (int r : {parent, first, grandchild, last}) grid.SetCellText(0, r, "");
    Canvas canvas(200, 120);
    grid.Paint(canvas);
    const TColor grey = ColorToRGB(clGrayText);
    // Cell rects are relative to the client area, so each pixel read is shifted by the border's
    // offset.
    const Rect client = grid.ClientArea();  // inside the grid's border
    const auto pixel = [&](int x, int y) { return canvas.Pixel(client.left + x, client.top + y); };
    auto mid = [&](int row) {
        const Rect r = grid.GetCellRect(0, row);
        return (r.top + r.bottom) / 2;
    };
    // The vertical lines sit 19 pixels per level plus 6: 25 for the children of row 0 and 2 * 19 +
    // 6 for the grandchild's level.
    const int x1 = 19 + 6;  // the line of the children of row 0
    const Rect g = grid.GetCellRect(0, grandchild);
    // The first child goes on down to its sibling, through the grandchild's row too.
    EXPECT_EQ(pixel(x1, grid.GetCellRect(0, first).top + 1), grey);
    EXPECT_EQ(pixel(x1, g.top + 1), grey);
    EXPECT_EQ(pixel(x1, g.bottom - 2), grey);
    // The last child's line stops at its middle, where its connector turns right.
    const Rect l = grid.GetCellRect(0, last);
    EXPECT_EQ(pixel(x1, l.top + 1), grey);
    // The last child's line stops at the row's middle; its connector runs 8 pixels to the right
    // just above that middle.
    EXPECT_NE(pixel(x1, l.bottom - 2), grey);
    EXPECT_EQ(pixel(x1 + 8, mid(last) - 1), grey);
    // The grandchild is an only child: its own level's line ends at its middle.
    EXPECT_NE(pixel(2 * 19 + 6, g.bottom - 2), grey);
    // Without ShowLines nothing is drawn there.
    dynamic_cast<TGrTreeColumn&>(grid.Columns().GetItem(0)).SetShowLines(false);
    grid.Paint(canvas);
    EXPECT_NE(pixel(x1, g.top + 1), grey);
}

TEST(TreeColumn, ButtonAndKeysToggleUnlessLocked) {
    TGrTreeColumn column("arvore");
    // The pointer dynamic_cast gives null if Play is not a tree play; ASSERT stops the test before
    // it is dereferenced.
    auto* play = dynamic_cast<TTreeColumnPlay*>(column.Play());
    ASSERT_NE(play, nullptr);
    int toggles = 0;
    play->on_toggle = [&](TColumnPlay&) { ++toggles; };
    play->Level = 1;
    play->CellHeight = 20;
    // At level 1 with cells 20 high, the square spans x 21..29 and y 5..13. A click on the text at
    // x 40 does not toggle, so the count is 1 after the two clicks.
    play->MouseUp(mbLeft, {}, 25, 9);  // inside the square at 21..29, 5..13
    play->MouseUp(mbLeft, {}, 40, 9);  // on the text
    EXPECT_EQ(toggles, 1);
    // '+' and '-' each toggle and 'a' does not, which brings the count from 1 to 3.
    for (char32_t key : {U'+', U'-', U'a'}) play->KeyPress(key);
    EXPECT_EQ(toggles, 3);
    // ExpandLock blocks both the key and the click, so the count stays at 3.
    column.ExpandLock = true;
    char32_t plus = U'+';
    play->KeyPress(plus);
    play->MouseUp(mbLeft, {}, 25, 9);
    EXPECT_EQ(toggles, 3);
}

TEST(GraphicColumn, KeepsThePictureProportionsUnlessStretched) {
    // A 16 x 11 picture in a 40 x 18 area after a margin of 2 and no frame: scaled by 18/11 to
    // 26 x 18, centred from x 9 to 35.
    Picture picture(16, 11);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 16; ++x) picture.SetPixelARGB(x, y, 0xFFFF0000u);
    TGrGraphicColumn column("escudo");
    column.SetMargin(2);
    column.SetBorderWidth(0);
    // Each paint starts on a fresh white canvas and reads one pixel on the middle row, y 11.
    const auto paint = [&](const Picture* shown, int x) {
        Canvas canvas(44, 22);
        canvas.brush.color = clWhite;
        canvas.FillRect({0, 0, 44, 22});
        TColumnDisplay& display = column.Display();
        display.canvas = &canvas;
        display.ClientRect = {0, 0, 44, 22};
        display.ObjectReference = shown;
        display.Paint();
        return canvas.Pixel(x, 11);
    };
    EXPECT_EQ(paint(&picture, 10), ColorToRGB(clRed));
    EXPECT_EQ(paint(&picture, 34), ColorToRGB(clRed));
    // x 6 and x 37 lie outside the scaled picture's span of 9..35, so they stay white.
    EXPECT_EQ(paint(&picture, 6), ColorToRGB(clWhite));
    EXPECT_EQ(paint(&picture, 37), ColorToRGB(clWhite));
    column.SetStretch(true);
    // Stretched, the picture fills the whole area from the margin, so x 3 is red.
    EXPECT_EQ(paint(&picture, 3), ColorToRGB(clRed));
    EXPECT_EQ(paint(nullptr, 20), ColorToRGB(clWhite)) << "no picture";
    column.SetBorderWidth(1);
    // With a border and no picture, only the frame is drawn, at x 2 just inside the margin, in
    // clBtnFace.
    EXPECT_EQ(paint(nullptr, 2), ColorToRGB(clBtnFace)) << "the frame without a picture";
}

TEST(ImageColumn, DrawsThePictureOfItsIndexOrNothing) {
    // Two 8 x 8 pictures: index 0 is red and index 1 is blue.
    ImageList images(8, 8);
    for (const uint32_t argb : {0xFFFF0000u, 0xFF0000FFu}) {
        Picture picture(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture.SetPixelARGB(x, y, argb);
        images.Add(picture);
    }
    TGrImageColumn column("bandeira");
    EXPECT_EQ(column.ColumnKind(), ckInteger);
    // With no image list the content width is 0; once the list is set it is the pictures' width,
    // 8.
    EXPECT_EQ(column.Display().GetContentWidth(), 0);
    column.SetAlignment(taLeftJustify);
    column.SetVerticalAlignment(taVerticalCenter);
    const auto paint = [&](int index) {
        Canvas canvas(40, 20);
        canvas.brush.color = clWhite;
        canvas.FillRect({0, 0, 40, 20});
        TColumnDisplay& display = column.Display();
        display.canvas = &canvas;
        display.ClientRect = {0, 0, 40, 20};
        display.AsInteger = index;
        display.Paint();
        // The picture sits at x 2, centred: rows 6 to 13.
        return std::pair{canvas.Pixel(3, 7), canvas.Pixel(3, 4)};
    };
    EXPECT_EQ(paint(0).first, ColorToRGB(clWhite)) << "no image list";
    column.Images = &images;
    EXPECT_EQ(column.Display().GetContentWidth(), 8);
    EXPECT_EQ(paint(1).first, ColorToRGB(clBlue)) << "the last image";
    EXPECT_EQ(paint(1).second, ColorToRGB(clWhite)) << "above the picture";
    EXPECT_EQ(paint(0).first, ColorToRGB(clRed));
    // Index 2, one past the end, and index -1 both draw nothing, leaving the cell white.
    EXPECT_EQ(paint(2).first, ColorToRGB(clWhite)) << "one past the list";
    EXPECT_EQ(paint(-1).first, ColorToRGB(clWhite)) << "a negative index";
}

// In image-only mode, a text's position in Items picks the picture: "Zagueiro" is item 1 and draws
// blue.
TEST(ComboBoxColumn, ShowsThePictureOfTheTextsPlaceInItems) {
    ImageList images(8, 8);
    for (const uint32_t argb : {0xFFFF0000u, 0xFF0000FFu}) {
        Picture picture(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) picture.SetPixelARGB(x, y, argb);
        images.Add(picture);
    }
    TGrComboBoxColumn column("posicao");
    column.Items = {"Goleiro", "Zagueiro"};
    column.Images = &images;
    column.SetDisplayMode(dmImageOnly);
    const auto paint = [&](const char* text) {
        Canvas canvas(40, 20);
        canvas.brush.color = clWhite;
        canvas.FillRect({0, 0, 40, 20});
        TColumnDisplay& display = column.Display();
        display.canvas = &canvas;
        display.ClientRect = {0, 0, 40, 20};
        display.AsString = text;
        display.Paint();
        return canvas.Pixel(4, 9);
    };
    EXPECT_EQ(paint("Zagueiro"), ColorToRGB(clBlue));
    EXPECT_EQ(paint("Goleiro"), ColorToRGB(clRed));
    // A text missing from Items has no position and draws no picture.
    EXPECT_EQ(paint("Atacante"), ColorToRGB(clWhite)) << "not among the items";
    column.SetDisplayMode(dmTextOnly);
    EXPECT_NE(paint("Zagueiro"), ColorToRGB(clBlue)) << "text only: no picture";
}

// Each class made by its name, with the kind of its cells, the text a new row's cell gets and
// how it sorts; a date column's default is the day it was made.
TEST(ColumnClasses, LayoutTablesCreateThemByNameWithTheirDefaults) {
    // Registration is needed before CreateGridColumn can find any class by its name.
    RegisterGridControlClasses();
    ScopedGridLocale locale{BrazilianGridLocale()};
    // The date column's default is fixed to this day while columns are created, then set back at
    // the end.
    SetEditorToday([] { return DateOf(2014, 3, 12); });
    struct Case {
        const char* class_name;
        TColumnKind kind;
        const char* default_value;
        TSortType sort_type;
    } cases[] = {
        {"TGrTextColumn", ckString, "", stAlphabetic},
        {"TGrNumberColumn", ckFloat, "0", stNumeric},
        {"TGrImageColumn", ckInteger, "0", stNumeric},
        {"TGrGraphicColumn", ckGraphic, "", stAlphabetic},
        {"TGrProgressColumn", ckFloat, "0", stNumeric},
        {"TGrDateColumn", ckDate, "12/03/2014", stDate},
        {"TGrTreeColumn", ckString, "", stAlphabetic},
        {"TGrIncrementColumn", ckIncrement, "", stAlphabetic},
        {"TGrComboBoxColumn", ckString, "", stAlphabetic},
    };
    for (const Case& c : cases) {
        const auto column = CreateGridColumn(c.class_name, "col");
        ASSERT_NE(column, nullptr) << c.class_name;
        EXPECT_EQ(column->Name(), "col");
        EXPECT_EQ(column->ColumnKind(), c.kind) << c.class_name;
        EXPECT_EQ(column->DefaultValue, c.default_value) << c.class_name;
        EXPECT_EQ(column->SortType(), c.sort_type) << c.class_name;
    }
    // The custom number base class also defaults to "0".
    EXPECT_EQ(TGrCustomNumberColumn().DefaultValue, "0");
    // An unregistered class name gives nullptr rather than a column.
    EXPECT_EQ(CreateGridColumn("TGrNoSuchColumn", "col"), nullptr);
    SetEditorToday(nullptr);
}

// With default values on, a new row shows today in a date column and 0 in a number column,
// whether added by the program or through the input line with nothing typed.
TEST(ColumnClasses, ANewRowShowsTheDefaultsOfItsColumns) {
    ScopedGridLocale locale{BrazilianGridLocale()};
    // Today is pinned only while the columns are added and is released before any row exists, yet
    // the rows still show 12/03/2014. So the date default is taken when the column is created, not
    // when a row is added.
    SetEditorToday([] { return DateOf(2014, 3, 12); });
    TReportGrid grid;
    // goUseDefaultValues is added on top of the grid's current options, leaving the rest
    // unchanged.
    grid.SetOptions(grid.Options().With(goUseDefaultValues));
    grid.Columns().Add(std::make_unique<TGrTextColumn>("nome"));
    grid.Columns().Add(std::make_unique<TGrDateColumn>("contrato"));
    grid.Columns().Add(std::make_unique<TGrNumberColumn>("gols"));
    SetEditorToday(nullptr);
    grid.AddRow();
    // A value typed on the input line for column 0 only; AddInputRow commits it as row 1, and the
    // untouched date and number columns still get their defaults.
    grid.Columns().GetItem(0).SetInputValue("Zico");
    grid.AddInputRow();
    for (int row : {0, 1}) {
        std::string date, goals;
        grid.GetDrawText(1, row, date);
        grid.GetDrawText(2, row, goals);
        EXPECT_EQ(date, "12/03/2014") << row;
        EXPECT_EQ(goals, "0") << row;
    }
    EXPECT_EQ(grid.GetCellText(0, 1), "Zico");
}

// Each class copies its own listed settings from a column of its class, on top of the base
// ones.
TEST(ColumnClasses, AssignCopiesTheSettingsOfItsClass) {
    // The list only gives the image column a non-null Images pointer to copy.
    ImageList images(16, 16);
    struct Case {
        const char* what;
        // make(true) builds a column with every listed setting changed and make(false) a default
        // one; listed joins the settings into one string so they compare in a single check.
        std::function<std::unique_ptr<TGrCustomColumn>(bool set)> make;
        std::function<std::string(const TGrCustomColumn&)> listed;
    };
    auto text_settings = [](const TGrTextColumn& c) {
        return std::to_string(c.MaxLength()) + "|" + std::to_string(c.MultiLine()) + "|" +
               c.PasswordChar() + "|" + c.TextAfter() + "|" + c.TextBefore();
    };
    auto set_text = [](TGrTextColumn& c) {
        c.SetMaxLength(12);
        c.SetMultiLine(true);
        c.SetPasswordChar('*');
        c.SetTextAfter(" fim");
        c.SetTextBefore("início ");
    };
    const Case cases[] = {
        {"text",
         [&](bool set) {
             auto c = std::make_unique<TGrTextColumn>("c");
             if (set) set_text(*c);
             return c;
         },
         [&](const TGrCustomColumn& c) {
             return text_settings(dynamic_cast<const TGrTextColumn&>(c));
         }},
        {"combo box",
         [&](bool set) {
             auto c = std::make_unique<TGrComboBoxColumn>("c");
             if (set) {
                 // The combo box column takes the text column's setter, so it derives from
                 // TGrTextColumn and its listed settings include the text ones.
                 set_text(*c);
                 c->DropDownCount = 3;
                 c->Items = {"Goleiro", "Zagueiro"};
                 c->DataMode = dmValueList;
                 c->Style = cbsDropDownList;
             }
             return c;
         },
         [&](const TGrCustomColumn& c) {
             const auto& combo = dynamic_cast<const TGrComboBoxColumn&>(c);
             std::string items;
             for (const std::string& item : combo.Items) items += item + ",";
             return text_settings(combo) + "|" + std::to_string(combo.DropDownCount) + "|" + items +
                    "|" + std::to_string(combo.DataMode) + "|" + std::to_string(combo.Style);
         }},
        {"number",
         [](bool set) {
             auto c = std::make_unique<TGrNumberColumn>("c");
             if (set) {
                 c->SetEmptyCaption("-");
                 c->SetFormatMask("#,##0");
                 c->SetHideWhenEmpty(true);
                 c->Max = 99;
                 c->Min = -9;
                 c->SetTextAfter(" gols");
                 c->SetTextBefore("+");
                 c->Increment = 5;
                 c->SpinButtons = false;
             }
             return c;
         },
         [](const TGrCustomColumn& c) {
             const auto& n = dynamic_cast<const TGrNumberColumn&>(c);
             return n.EmptyCaption() + "|" + n.FormatMask() + "|" +
                    std::to_string(n.HideWhenEmpty()) + "|" + std::to_string(n.Max) + "|" +
                    std::to_string(n.Min) + "|" + n.TextAfter() + "|" + n.TextBefore() + "|" +
                    std::to_string(n.Increment) + "|" + std::to_string(n.SpinButtons);
         }},
        {"image",
         [&](bool set) {
             auto c = std::make_unique<TGrImageColumn>("c");
             if (set) c->Images = &images;
             return c;
         },
         [](const TGrCustomColumn& c) {
             return std::to_string(dynamic_cast<const TGrImageColumn&>(c).Images != nullptr);
         }},
        {"progress",
         [](bool set) {
             auto c = std::make_unique<TGrProgressColumn>("c");
             if (set) {
                 c->BorderColor = clBlack;
                 c->SetMargin(5);
                 c->SetMax(40);
                 c->SetProgressColor(clMaroon);
                 c->SetProgressStyle(TProgressStyle::psGradient);
                 c->SetTextPosition(tpInside);
                 c->SetShowText(true);
             }
             return c;
         },
         [](const TGrCustomColumn& c) {
             const auto& p = dynamic_cast<const TGrProgressColumn&>(c);
             return std::to_string(p.BorderColor) + "|" + std::to_string(p.Margin()) + "|" +
                    std::to_string(p.Max()) + "|" + std::to_string(p.ProgressColor()) + "|" +
                    std::to_string(static_cast<int>(p.ProgressStyle())) + "|" +
                    std::to_string(p.TextPosition()) + "|" + std::to_string(p.ShowText());
         }},
    };
    for (const Case& c : cases) {
        const auto source = c.make(true);
        const auto target = c.make(false);
        // Source and target must differ before Assign, so equality afterwards shows that settings
        // were copied rather than defaults matching.
        ASSERT_NE(c.listed(*target), c.listed(*source)) << c.what;
        // Assign is called through base-class references, so each class's own copy of its settings
        // is reached through the base.
        target->Assign(*source);
        EXPECT_EQ(c.listed(*target), c.listed(*source)) << c.what;
    }
}

}  // namespace
}  // namespace kv
