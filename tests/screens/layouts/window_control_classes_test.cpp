// The custom-drawn controls the windows are made of: each control below is placed as the smooth
// label, smooth panel, glow button or flat combo box it is meant to be, not as a plain stand-in;
// and each of the other lists as the desktop's plain or extended combo box it is.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "platform/window/control_factory.h"
#include "screens/layouts/window_layouts.h"
#include "ui/controls/glow_button.h"

namespace kv {
namespace {

struct Placed {
    std::string_view window;
    std::string_view control;
    std::string_view class_name;
};

constexpr std::string_view kLabel = "TUiSmoothLabel";
constexpr std::string_view kPanel = "TUiSmoothPanel";
constexpr std::string_view kGlow = "TUiGlowButton";
constexpr std::string_view kCombo = "TUiComboBox";
constexpr std::string_view kPlainCombo = "TComboBox";
constexpr std::string_view kComboEx = "TComboBoxEx";

constexpr Placed kPlaced[] = {
    // main window: the club's name, its panels and buttons
    {"Form13", "nometime", kLabel},
    {"Form13", "nometime_shad", kLabel},
    {"Form13", "pinfo_panel", kPanel},
    {"Form13", "p_conf", kPanel},
    {"Form13", "btvender", kGlow},
    {"Form13", "btalterasal", kGlow},
    {"Form13", "btaposenta", kGlow},
    {"Form13", "Button4", kGlow},
    {"Form13", "btjogar", kGlow},
    // national-team hub
    {"Form75", "nometime", kLabel},
    {"Form75", "nometime_shad", kLabel},
    {"Form75", "btjogar", kGlow},
    // in-match line-up
    {"Form88", "nometime1", kLabel},
    {"Form88", "nometime2", kLabel},
    {"Form88", "nometime_s1", kLabel},
    {"Form88", "nometime_s2", kLabel},
    {"Form88", "teste", kPanel},
    {"Form88", "comboej", kCombo},
    {"Form88", "combomarc", kCombo},
    {"Form88", "combo_cataq", kCombo},
    {"Form88", "bt_irprojogo", kGlow},
    // match view
    {"Form52", "nometime1", kLabel},
    {"Form52", "nometime2", kLabel},
    {"Form52", "nometime_s1", kLabel},
    {"Form52", "nometime_s2", kLabel},
    {"Form52", "teste", kPanel},
    {"Form52", "bt_irprojogo", kGlow},
    // roll of honour and coach changes
    {"Form29", "p_camp", kPanel},
    {"Form57", "p_camp", kPanel},
    {"Form57", "schemebutton2", kGlow},
    // new-game setup
    {"Form9", "SchemeButton1", kGlow},
    {"Form9", "SchemeButton2", kGlow},
    {"Form9", "SchemeButton3", kGlow},
    // season review, round results, line-up
    {"Form26", "bt3", kGlow},
    {"Form26", "bttimeano", kGlow},
    {"Form67", "bt3", kGlow},
    {"Form67", "escalacao1", kPanel},
    {"Form67", "escalacao2", kPanel},
    {"Form67", "l_gols", kPanel},
    {"Form67", "card1", kPanel},
    {"Form67", "card2", kPanel},
    {"Form87", "combtat", kCombo},
    {"Form87", "comboej", kCombo},
    {"Form87", "combomarc", kCombo},
    {"Form87", "combo_cataq", kCombo},
    {"Form87", "combo2", kCombo},
    {"Form87", "combo1", kCombo},
    {"Form63", "combopais", kCombo},
    {"Form63", "combo1", kCombo},
    {"Form63", "c1", kCombo},
    // the lists every other window shows are the desktop's: the extended combo box where the
    // window's list names it, the plain one elsewhere
    {"Form9", "ComboBox1", kPlainCombo},
    {"Form9", "ComboBox2", kPlainCombo},
    {"Form11", "Combo1", kPlainCombo},
    {"Form11", "combonac", kPlainCombo},
    {"Form56", "Combo1", kPlainCombo},
    {"Form56", "combonac", kPlainCombo},
    {"Form39", "formulaper", kPlainCombo},
    {"Form15", "c1", kPlainCombo},
    {"Form15", "c2", kPlainCombo},
    {"Form18", "combo1", kPlainCombo},
    {"Form20", "combo1", kPlainCombo},
    {"Form20", "combopais", kPlainCombo},
    {"Form20", "combo2", kPlainCombo},
    {"Form27", "c1", kPlainCombo},
    {"Form27", "c2", kPlainCombo},
    {"Form27", "c3", kPlainCombo},
    {"Form27", "c4", kPlainCombo},
    {"Form27", "c5", kPlainCombo},
    {"Form27", "c6", kPlainCombo},
    {"Form27", "c7", kPlainCombo},
    {"Form27", "combo_lado", kPlainCombo},
    {"Form27", "combopais", kPlainCombo},
    {"Form29", "combo1", kPlainCombo},
    {"Form29", "combopais", kComboEx},
    {"Form29", "combo2", kComboEx},
    {"Form47", "combopais", kComboEx},
    {"Form58", "combopais", kComboEx},
    {"Form71", "combopais", kComboEx},
    {"Form77", "c1", kPlainCombo},
    {"Form77", "c2", kPlainCombo},
    {"Form77", "c3", kPlainCombo},
    {"Form77", "c4", kPlainCombo},
    {"Form77", "c5", kPlainCombo},
    {"Form77", "c6", kPlainCombo},
    {"Form83", "combopais", kPlainCombo},
    {"Form83", "combo1", kPlainCombo},
    // the editor's main window
    {"Form3", "bt1", kGlow},
    {"Form3", "UiGlowButton1", kGlow},
    {"Form3", "UiGlowButton2", kGlow},
    {"Form3", "UiGlowButton3", kGlow},
    {"Form3", "UiGlowButton4", kGlow},
    {"Form3", "UiGlowButton5", kGlow},
};

const LayoutControl* FindRow(std::string_view window, std::string_view control) {
    for (const WindowLayout* layout : EveryWindowLayout()) {
        if (layout->name != window) continue;
        for (const LayoutControl& row : layout->controls)
            if (row.name == control) return &row;
    }
    return nullptr;
}

TEST(WindowControlClasses, EachNamedControlIsPlacedAsItsCustomDrawnClass) {
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(std::string(p.window) + "." + std::string(p.control));
        const LayoutControl* row = FindRow(p.window, p.control);
        ASSERT_NE(row, nullptr) << "no such control in the window's table";
        EXPECT_EQ(row->class_name, p.class_name);
    }
}

// The looks the windows store with these controls: the flat combos in dark green with yellow
// text and a yellow underline, the two full-window gradients and where they start from.
struct Stored {
    std::string_view window;
    std::string_view control;
    std::string_view property;
    std::string_view value;
};

constexpr Stored kStored[] = {
    {"Form13", "Gradient1", "Style", "gsRadialBL"},
    {"Form13", "Gradient1", "Reverse", "True"},
    {"Form87", "Gradient1", "Style", "gsRadialBR"},
    {"Form87", "combtat", "Flat", "True"},
    {"Form87", "comboej", "Flat", "True"},
    {"Form87", "combomarc", "Flat", "True"},
    {"Form87", "combo_cataq", "Flat", "True"},
    {"Form87", "combo1", "Flat", "True"},
    {"Form87", "combo2", "FlatLineColor", "clYellow"},
    {"Form87", "combo1", "FocusFontColor", "clYellow"},
    {"Form88", "comboej", "Flat", "True"},
    {"Form88", "combomarc", "Flat", "True"},
    {"Form88", "combo_cataq", "Flat", "True"},
    {"Form88", "comboej", "FlatLineColor", "clYellow"},
    {"Form88", "combo_cataq", "FocusColor", "$00006000"},
    {"Form63", "combopais", "Flat", "True"},
    {"Form63", "combo1", "Flat", "True"},
    {"Form63", "c1", "Flat", "True"},
    {"Form63", "c1", "FlatLineColor", "clYellow"},
    {"Form63", "combo1", "FocusFontColor", "clYellow"},
    {"Form29", "combo1", "DropDownCount", "20"},
};

TEST(WindowControlClasses, TheWindowsStoreTheLooksOfTheirControls) {
    for (const Stored& s : kStored) {
        SCOPED_TRACE(std::string(s.window) + "." + std::string(s.control) + "." +
                     std::string(s.property));
        const LayoutControl* row = FindRow(s.window, s.control);
        ASSERT_NE(row, nullptr) << "no such control in the window's table";
        std::string_view value;
        for (const LayoutProperty& p : row->properties)
            if (p.name == s.property) value = p.value;
        EXPECT_EQ(value, s.value);
    }
}

// The game's own combo boxes are one kind of list with one look wherever they stand: flat, dark
// green with yellow text, a yellow underline and the focus colours. A combo box of this class
// drawn otherwise would look like the desktop's lists beside it while being of another kind.
TEST(WindowControlClasses, EveryGameComboIsTheFlatDarkGreenList) {
    constexpr std::pair<std::string_view, std::string_view> kLook[] = {
        {"Flat", "True"},
        {"FlatParentColor", "False"},
        {"FlatLineColor", "clYellow"},
        {"FocusColor", "$00006000"},
        {"FocusFontColor", "clYellow"},
    };
    int combos = 0;
    for (const WindowLayout* layout : EveryWindowLayout())
        for (const LayoutControl& row : layout->controls) {
            if (row.class_name != kCombo) continue;
            SCOPED_TRACE(std::string(layout->name) + "." + std::string(row.name));
            ++combos;
            for (const auto& [property, value] : kLook) {
                std::string_view stored;
                for (const LayoutProperty& p : row.properties)
                    if (p.name == property) stored = p.value;
                EXPECT_EQ(stored, value) << property;
            }
            EXPECT_EQ(row.color, static_cast<TColor>(0x004000));
            EXPECT_EQ(row.font.color, clYellow);
        }
    EXPECT_GT(combos, 0);
}

// A window's controls of these classes are made by their own class, not by a plain stand-in
// registered under the same name.
TEST(WindowControlClasses, TheClassesMakeTheirOwnControls) {
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->register_classes) layout->register_classes();
    for (std::string_view name : {kLabel, kPanel, kGlow, kCombo}) {
        SCOPED_TRACE(std::string(name));
        const ControlClass* control_class = FindControlClass(name);
        ASSERT_NE(control_class, nullptr);
        ASSERT_TRUE(control_class->create);
        const auto made = control_class->create();
        ASSERT_NE(made, nullptr);
        EXPECT_NE(std::string(typeid(*made).name()).find(std::string(name)), std::string::npos)
            << typeid(*made).name();
    }
}

// Every glow button a window places carries the game's stored look: the left-hand position of a
// button group and green borders while hot, pressed or checked; a row may set its own.
TEST(WindowControlClasses, GlowButtonsComeWithTheGamesStoredLook) {
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->register_classes) layout->register_classes();
    const ControlClass* glow = FindControlClass(kGlow);
    ASSERT_NE(glow, nullptr);
    const auto made = glow->create();
    auto& button = dynamic_cast<TUiGlowButton&>(*made);
    EXPECT_EQ(button.Position(), bpLeft);
    EXPECT_EQ(button.Appearance().BorderColorHot(), clGreen);
    EXPECT_EQ(button.Appearance().BorderColorDown(), clGreen);
    EXPECT_EQ(button.Appearance().BorderColorChecked(), clGreen);
    SetControlProperty(*glow, button, "Appearance.BorderColorHot", PropertyValue("clRed"));
    SetControlProperty(*glow, button, "Position", PropertyValue("bpStandalone"));
    EXPECT_EQ(button.Appearance().BorderColorHot(), clRed);
    EXPECT_EQ(button.Position(), bpStandalone);
}

}  // namespace
}  // namespace kv
