// Windows scale themselves for the screen by the game's rule, unless their table says they
// keep their size.
#include "screens/start/window_layout.h"

#include <gtest/gtest.h>

#include "core/screen_size.h"
#include "screens/start/large_fonts_warning.h"

namespace kv {
namespace {

TEST(WindowLayout, WindowsScaleForTheScreenByTheGameRule) {
    const LayoutControl rows[] = {
        {.name = "Shape1", .class_name = "TShape", .bounds = {100, 50, 200, 100}},
    };
    const WindowLayout scaling{
        .name = "FormTeste", .client_width = 400, .client_height = 300, .controls = rows};
    struct Case {
        ScreenSize screen;
        int client_width;  // of a window 400 wide on the 800 x 600 base
    };
    const Case cases[] = {
        {{800, 600}, 400},  {{1024, 768}, 512},  {{1280, 1024}, 640},
        {{1280, 800}, 532}, {{1920, 1080}, 400}, {{640, 480}, 320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        SetScreenSize(c.screen);
        Form form("FormTeste");
        BuildWindowLayout(form, scaling);
        EXPECT_EQ(form.ClientWidth(), c.client_width);
        EXPECT_EQ(form.Find("Shape1")->Width(), c.client_width / 2);

        Form warning("Form17");
        BuildWindowLayout(warning, kForm17Layout);
        EXPECT_EQ(warning.ClientWidth(), 375) << "the warning keeps its size";
    }
    SetScreenSize({800, 600});
}

// A text's tab stops move with the window's scale; everything else in it stays as written.
TEST(WindowLayout, IndentStopsMoveWithTheWindow) {
    struct Case {
        ScreenSize screen;
        const char* markup;
        const char* scaled;
    };
    const Case cases[] = {
        {{800, 600}, "Ano<IND x=\"40\">Clube", "Ano<IND x=\"40\">Clube"},
        {{1024, 768}, "Ano<IND x=\"40\">Clube<IND x=\"173\">J<br>",
         "Ano<IND x=\"51\">Clube<IND x=\"221\">J<br>"},
        {{1280, 800}, "<b>Total:<IND x=\"295\">3</b><IND x=\"0\">",
         "<b>Total:<IND x=\"392\">3</b><IND x=\"0\">"},
        // Not a plain number of pixels: nothing to scale.
        {{1024, 768}, "<IND x=\"a1\">x<IND x=\"\">", "<IND x=\"a1\">x<IND x=\"\">"},
        {{1024, 768}, "sem paradas", "sem paradas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        SetScreenSize(c.screen);
        EXPECT_EQ(ScaledIndents(c.markup), c.scaled);
    }
    SetScreenSize({800, 600});
}

}  // namespace
}  // namespace kv
