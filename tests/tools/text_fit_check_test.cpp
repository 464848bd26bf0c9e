#include "tools/gallery/text_fit_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/window/form.h"
#include "ui/controls/control_classes.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_check_box.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

class TextFitCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterMarkupControlClasses();
        RegisterSmoothControlClasses();
        form_.SetBounds(0, 0, 640, 480);
    }

    // A mark-up label in Arial 16 at (10, 10) of the given size.
    TMarkupLabel& Label(const std::string& name, const std::string& markup, int width, int height) {
        auto& label = form_.Add<TMarkupLabel>(name);
        label.SetFont(Font{"Arial", 16, 0, clBlack});
        label.SetBounds(10, 10, width, height);
        label.SetHTMLText(markup);
        return label;
    }

    // The height of one line of the labels' font, as the mark-up lays it out.
    int LineHeight() {
        TMarkupLabel& probe = Label("probe", "Ag", 400, 100);
        const int height = probe.TextExtent().y;
        probe.SetVisible(false);
        return height;
    }

    Form form_{"teste"};
};

TEST_F(TextFitCheck, AnOverlongMarkupLabelIsTheOneFault) {
    const int line = LineHeight();
    Label("cabe", "<B>Estrela</B> Uberlândia", 400, line);
    Label("longo", "<B>Estrela</B> Uberlândia contra Sportivo Valparaíso", 200, line);
    Label("oculto", "<B>Estrela</B> Uberlândia contra Sportivo Valparaíso", 200, line)
        .SetVisible(false);

    const std::vector<std::string> faults = OverflowingTexts(form_);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].rfind("longo: ", 0), 0u) << faults[0];
}

// The game's large club names are drawn by smooth labels, each in its own font and place.
TEST_F(TextFitCheck, ASmoothLabelIsMeasuredWhereItDrawsItsName) {
    for (const auto& [width, cut] : {std::pair{300, false}, {80, true}}) {
        auto& label = form_.Add<TUiSmoothLabel>("nome" + std::to_string(width));
        label.SetFont(Font{"Arial", 16, fsBold, clBlack});
        label.SetBounds(10, 10, width, 32);
        label.SetCaption("Atlético Concepción");
        EXPECT_EQ(OverflowingTexts(form_).size(), cut ? 1u : 0u) << width;
        label.SetVisible(false);
    }
}

// A text is cut where its letters reach past the label, not where its line boxes do: they hold
// leading below the letters and empty lines a closing paragraph or break leaves.
TEST_F(TextFitCheck, AMarkupLabelIsCutOnlyWhereItsLettersReachPastIt) {
    const int line = LineHeight();
    struct Case {
        const char* what;
        const char* markup;
        int width, height;
        bool cut;
    };
    const Case cases[] = {
        {"digits in a line a pixel short of its leading", "<B>20</B>", 60, line - 1, false},
        {"an empty line after a closing paragraph", "<SHAD><P align=\"center\">21' 2º</P></SHAD>",
         300, line, false},
        {"a shadow ringed round letters at the label's edge", "<SHAD>20</SHAD>", 60, line - 1,
         false},
        {"the descender of the p cut short", "Grupo 1", 300, line - 7, true},
        {"a second line left out", "Grupo 1<BR>Grupo 2", 300, line, true},
        {"a word wider than the label", "Uberlândia", 40, 2 * line, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        TMarkupLabel& label = Label("rotulo" + std::to_string(++n), c.markup, c.width, c.height);
        label.SetShadowRing(true);
        label.SetShadowOffset(2);
        const std::vector<std::string> faults = OverflowingTexts(form_);
        EXPECT_EQ(faults.size(), c.cut ? 1u : 0u) << c.what << (faults.empty() ? "" : faults[0]);
        label.SetVisible(false);
    }
}

// Sizes a text's <FONT> tags set grow with a scaled control, as its font does: a control that
// its window then sizes for the unscaled text cuts it.
TEST_F(TextFitCheck, MarkupIsMeasuredAtTheControlsOwnFontScale) {
    const std::string markup = "<FONT size=\"12\">Grupo 1</FONT>";
    TMarkupLabel& label = Label("rotulo", markup, 100, 40);
    auto& box = form_.Add<TMarkupCheckBox>("caixa");
    box.SetFont(Font{"Arial", 8, 0, clBlack});
    box.SetBounds(10, 100, 200, 30);
    box.SetCaption(markup);
    auto& panel = form_.Add<TUiSmoothPanel>("painel");
    panel.SetBounds(10, 200, 100, 30);
    panel.Caption().SetHTMLLocation(plCustom);
    panel.Caption().SetHTMLText(markup);
    auto paint_panel = [&] {
        Canvas canvas(panel.Width(), panel.Height());
        panel.Paint(canvas);
    };
    paint_panel();
    ASSERT_TRUE(OverflowingTexts(form_).empty()) << OverflowingTexts(form_)[0];

    // Twice the size, then given back the room that held the text at its design size.
    form_.ScaleBy(2, 1);
    label.SetBounds(20, 20, 100, 40);
    const Rect room = box.CaptionArea();
    box.SetBounds(20, 200, room.left + 90, 60);
    panel.SetBounds(20, 400, 100, 30);
    paint_panel();
    const std::vector<std::string> faults = OverflowingTexts(form_);
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].rfind("rotulo: ", 0), 0u) << faults[0];
    EXPECT_EQ(faults[1].rfind("caixa: ", 0), 0u) << faults[1];
    EXPECT_EQ(faults[2].rfind("painel: ", 0), 0u) << faults[2];
}

}  // namespace
}  // namespace kv
