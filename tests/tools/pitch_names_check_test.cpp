#include "tools/gallery/pitch_names_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/window/form.h"
#include "platform/window/image.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// A 55-pixel shirt picture drawing only x 5..50, y 6..49, the rest transparent.
Picture ShirtPicture() {
    Picture p(55, 55);
    Canvas c(p);
    c.brush = Brush{clRed};
    c.pen = Pen{clRed};
    c.FillRect({5, 6, 50, 49});
    return p;
}

class PitchNamesCheck : public ::testing::Test {
  protected:
    void SetUp() override { form_.SetBounds(0, 0, 400, 400); }

    // Shirt n at (left, top) with its name under it.
    void AddShirt(int n, int left, int top, const std::string& name) {
        auto& shirt = form_.Add<Image>("camisa" + std::to_string(n));
        shirt.center = true;
        shirt.SetBounds(left, top, 55, 55);
        shirt.SetPicture(ShirtPicture());
        auto& label = form_.Add<TMarkupLabel>("labescal" + std::to_string(n));
        label.SetFont(Font{"Arial", 8, fsBold, clWhite});
        label.SetTransparent(true);
        label.SetShadowColor(clBlack);
        label.SetShadowOffset(1);
        label.SetBounds(left - 20, top + 50, 95, 30);
        label.SetHTMLText("<P align=\"center\"><shad><B>" + name +
                          "</B></shad><BR><shad>Z (62%)"
                          "</shad></P>");
        pitch_.shown.push_back({&shirt, &label});
    }
    // Moves name n so that its letters' box (shadow included) has its top-left at (x, y).
    void PutLetters(int n, int x, int y) {
        auto& label = *form_.FindAs<TMarkupLabel>("labescal" + std::to_string(n));
        const Rect ink = label.TextInk(true);
        label.SetBounds(x - ink.left, y - ink.top, label.Width(), label.Height());
    }
    Rect Letters(int n) {
        auto& label = *form_.FindAs<TMarkupLabel>("labescal" + std::to_string(n));
        return label.TextInk(true).offset(label.Left(), label.Top());
    }

    Form form_{"teste"};
    PitchNamesShown pitch_{{}, {20, 20, 380, 380}};
};

// Shirt 2 draws x 205..250, y 106..149 of its control at (200, 100); the name of shirt 1 is put
// with its letters' top-left at each place. Only what is drawn counts: the shirt's transparent
// margin may lie under a name, its drawn pixels and the other name may not come nearer than
// three pixels, and the letters stay inside the field's lines.
TEST_F(PitchNamesCheck, MeasuresTheDrawnLettersAgainstTheDrawnShirtsAndTheLines) {
    AddShirt(1, 60, 60, "Leandro B.");
    AddShirt(2, 200, 100, "Rodrigo C.");
    PutLetters(2, 180, 300);
    const int height = Letters(1).height(), width = Letters(1).width();
    struct Case {
        const char* what;
        int x, y;
        const char* fault;  // the start of the one fault expected after the label's name, or ""
    };
    const Case cases[] = {
        {"clear of everything", 60, 200, ""},
        {"on its own shirt", 40, 80, ""},
        {"over the shirt's transparent top, three above its drawing", 200, 106 - 3 - height, ""},
        {"two pixels above the drawn shirt", 200, 106 - 2 - height, "nome sobre camisa2"},
        {"over the shirt's transparent side", 205 - 3 - width, 120, ""},
        {"into the shirt's side", 205 - 2 - width, 120, "nome sobre camisa2"},
        {"touching the other name", 180, 300 - 1 - height, "nome junto de labescal2"},
        {"across the side line", 18, 200, "nome fora do campo"},
        {"across the end line", 60, 381 - height, "nome fora do campo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PutLetters(1, c.x, c.y);
        const std::vector<std::string> faults = PitchNameFaults(pitch_);
        if (*c.fault == '\0') {
            EXPECT_TRUE(faults.empty()) << faults.front();
            continue;
        }
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_EQ(faults[0].rfind("labescal1 (", 0), 0u) << faults[0];
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

// A hidden name, and the part of a name its label cuts off, are not drawn and not faults.
TEST_F(PitchNamesCheck, WhatIsNotDrawnIsNoFault) {
    AddShirt(1, 60, 60, "Leandro B.");
    AddShirt(2, 200, 100, "Rodrigo C.");
    const int height = Letters(1).height();
    PutLetters(1, 200, 106 - 1 - height);
    ASSERT_EQ(PitchNameFaults(pitch_).size(), 1u);
    auto& label = *form_.FindAs<TMarkupLabel>("labescal1");
    label.SetVisible(false);
    EXPECT_TRUE(PitchNameFaults(pitch_).empty());
    // A label cut to the upper half of its letters draws nothing near the shirt.
    label.SetVisible(true);
    label.SetBounds(label.Left(), label.Top(), label.Width(),
                    Letters(1).top - label.Top() + height / 2);
    EXPECT_TRUE(PitchNameFaults(pitch_).empty());
}

}  // namespace
}  // namespace kv
