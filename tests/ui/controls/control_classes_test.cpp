// The custom-drawn controls placed by a window's layout table, by class name.
#include "ui/controls/control_classes.h"

#include <gtest/gtest.h>

#include "platform/window/form.h"
#include "platform/window/layout_builder.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/gradient.h"
#include "ui/controls/scheme_button.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/ui_combo_box.h"

namespace kv {
namespace {

// One row for each custom-drawn class that RegisterSmoothControlClasses makes known to
// BuildLayout; every setting arrives as a string (colour names, enum names, numbers), and Items
// separates its entries with a newline.
const LayoutControl kSmoothControls[] = {
    {.name = "pnProximo",
     .class_name = "TUiSmoothPanel",
     .bounds = {0, 0, 300, 120},
     .caption = "Próximo jogo",
     .properties = {{"StylePreset", "4"}, {"Caption.HTMLText", "<b>Atlético</b> x Serrano"}}},
    {.name = "lbTitulo",
     .class_name = "TUiSmoothLabel",
     .bounds = {0, 130, 300, 30},
     .caption = "Campeonato",
     .properties = {{"Caption.ColorStart", "clYellow"}}},
    {.name = "grFundo",
     .class_name = "TGradient",
     .bounds = {0, 170, 300, 30},
     .properties = {{"ColorBegin", "clNavy"}, {"ColorEnd", "clBlue"}}},
    {.name = "btjogar",
     .class_name = "TUiGlowButton",
     .bounds = {0, 210, 120, 30},
     .caption = "Jogar >>",
     .properties = {{"TabOrder", "0"}}},
    {.name = "btok",
     .class_name = "TSchemeButton",
     .bounds = {130, 210, 80, 25},
     .caption = "OK",
     .properties = {{"ColorScheme", "csNeoGrass"}, {"Default", "True"}, {"TabOrder", "1"}}},
    {.name = "cbtatica",
     .class_name = "TUiComboBox",
     .bounds = {0, 250, 120, 21},
     .properties = {{"Items", "4-4-2\n4-3-3"}, {"ItemIndex", "1"}, {"TabOrder", "2"}}},
    {.name = "pbCarga", .class_name = "TUiSmoothProgressBar", .bounds = {0, 280, 200, 16}},
};

// Each control is read back by name with the type its class name should produce, and one applied
// setting per row is checked, so a class placed under the wrong type or a property left unapplied
// shows up here.
TEST(SmoothControlClasses, LayoutTablesPlaceEveryCustomDrawnControl) {
    Form form("FormTeste");
    BuildLayout(form, {.name = "FormTeste",
                       .client_width = 320,
                       .client_height = 300,
                       .controls = kSmoothControls,
                       .register_classes = RegisterSmoothControlClasses});

    // The table's caption field fills the panel caption's Text, while the dotted property name
    // Caption.HTMLText reaches a separate setting of the same caption object.
    EXPECT_EQ(ControlNamed<TUiSmoothPanel>(form, "pnProximo").Caption().Text(), "Próximo jogo");
    EXPECT_EQ(ControlNamed<TUiSmoothPanel>(form, "pnProximo").Caption().HTMLText(),
              "<b>Atlético</b> x Serrano");
    EXPECT_EQ(ControlNamed<TUiSmoothLabel>(form, "lbTitulo").Caption().ColorStart(), clYellow);
    EXPECT_EQ(ControlNamed<TGradient>(form, "grFundo").ColorEnd(), clBlue);
    EXPECT_EQ(ControlNamed<TUiGlowButton>(form, "btjogar").Caption(), "Jogar >>");
    EXPECT_EQ(ControlNamed<TSchemeButton>(form, "btok").ColorScheme(), csNeoGrass);
    // ItemIndex 1 picks the second of the two newline-separated Items, so the shown text is 4-3-3.
    EXPECT_EQ(ControlNamed<TUiComboBox>(form, "cbtatica").Text(), "4-3-3");
    // Read back without a type, so only the common Width is checked; 200 comes straight from its
    // bounds.
    EXPECT_EQ(ControlNamed(form, "pbCarga").Width(), 200);
}

// A panel a window's layout places starts with the look of the game's panels (the light
// blue-white preset, rounded, without shadow); what the table itself sets comes after it.
TEST(SmoothControlClasses, LayoutPanelsStartWithTheGamePanelLook) {
    // infojt carries no properties and so shows only the look given on placement; pnPlano sets
    // StylePreset 17, which is applied after that look and replaces it.
    const LayoutControl panels[] = {
        {.name = "infojt", .class_name = "TUiSmoothPanel", .bounds = {0, 0, 200, 100}},
        {.name = "pnPlano",
         .class_name = "TUiSmoothPanel",
         .bounds = {0, 110, 200, 100},
         .properties = {{"StylePreset", "17"}}},
    };
    Form form("FormTeste");
    BuildLayout(form, {.name = "FormTeste",
                       .client_width = 220,
                       .client_height = 220,
                       .controls = panels,
                       .register_classes = RegisterSmoothControlClasses});

    // These are the placement look's fill and caption colours; a change to that look has to be
    // made here as well.
    const auto& game = ControlNamed<TUiSmoothPanel>(form, "infojt");
    const TGDIPFill& fill = game.Fill();
    EXPECT_EQ(fill.Color(), 0xFAF1E9);
    EXPECT_EQ(fill.ColorTo(), 0xEDD8C7);
    EXPECT_EQ(fill.ColorMirror(), 0xEDD8C7);
    EXPECT_EQ(fill.ColorMirrorTo(), 0xFFF2E7);
    EXPECT_EQ(fill.BorderColor(), 0xE3B28D);
    EXPECT_EQ(fill.Rounding(), 10);
    EXPECT_FALSE(fill.HasShadow());
    EXPECT_EQ(game.Caption().ColorStart(), 0xB0721C);
    EXPECT_EQ(game.Caption().ColorEnd(), 0x9F661A);

    // Preset 17 gives a white fill with square corners, so the table's own setting wins over the
    // placement look.
    const auto& own = ControlNamed<TUiSmoothPanel>(form, "pnPlano");
    EXPECT_EQ(own.Fill().Color(), clWhite);
    EXPECT_EQ(own.Fill().Rounding(), 0);
}

}  // namespace
}  // namespace kv
