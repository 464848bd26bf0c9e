/*
 * Builds a borderless, screen-centred window at its fixed design size. It shows a title, two
 * centred, word-wrapped lines saying that large system fonts cut off the game's screens and how to
 * switch back to normal size, and an OK button that closes it.
 */
#include "screens/start/large_fonts_warning.h"

#include "platform/window/button.h"
#include "screens/start/window_layout.h"

namespace kv {
namespace {

// The shared 10-point white font of the two message labels.
const LayoutFont kText{"Tahoma", 10, 0, clWhite};

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {0, 16, 375, 36},
     .caption = "Korvanel 2014",
     .font = {"Tahoma", 20, fsBold, clWhite},
     .properties = {{"AutoSize", "False"}, {"Alignment", "taCenter"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {20, 70, 335, 48},
     .caption =
         "O seu sistema está usando fontes grandes, o que deixará as telas do jogo cortadas.",
     .font = kText,
     .properties = {{"AutoSize", "False"}, {"WordWrap", "True"}, {"Alignment", "taCenter"}}},
    {.name = "Label3",
     .class_name = "TLabel",
     .bounds = {20, 128, 335, 48},
     .caption = "Nas configurações de tela da área de trabalho, mude a fonte para o tamanho "
                "normal (96 DPI) e reinicie o jogo.",
     .font = kText,
     .properties = {{"AutoSize", "False"}, {"WordWrap", "True"}, {"Alignment", "taCenter"}}},
    {.name = "Button1",
     .class_name = "TButton",
     .bounds = {150, 196, 75, 25},
     .caption = "OK",
     .properties = {{"TabOrder", "0"}}},
};

}  // namespace

// With scales set to false, this window keeps its design pixels on every screen.
const WindowLayout kForm17Layout = {
    .name = "Form17",
    .class_name = "TForm17",
    .client_width = 375,
    .client_height = 244,
    .color = clGreen,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .scales = false,
};

TForm17::TForm17() : Form("Form17") {
    BuildWindowLayout(*this, kForm17Layout);
    // The button is looked up by name, so the handler can be attached only after the layout has
    // built the controls.
    ControlNamed<Button>(*this, "Button1").on_click = [this] { Button1Click(); };
    // DoCreate comes last, once the controls and the click handler are in place.
    DoCreate();
}

void TForm17::Button1Click() {
    Close();
}

}  // namespace kv
