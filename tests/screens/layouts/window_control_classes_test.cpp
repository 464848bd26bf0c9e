// The custom-drawn controls the windows are made of: every window and control as its design
// gives it (checked on the windows the gallery opens), the looks the windows store with their
// controls, and the classes that make them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/picture_paths.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "platform/window/button.h"
#include "platform/window/combo_box.h"
#include "platform/window/control_factory.h"
#include "platform/window/form.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "screens/layouts/window_layouts.h"
#include "screens/start/window_layout.h"
#include "tools/gallery/control_look_check.h"
#include "tools/gallery/gallery_windows.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/scheme_button.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

constexpr std::string_view kLabel = "TUiSmoothLabel";
constexpr std::string_view kPanel = "TUiSmoothPanel";
constexpr std::string_view kGlow = "TUiGlowButton";
constexpr std::string_view kCombo = "TUiComboBox";

// The check of the windows' and controls' looks against their design, on the windows as the
// gallery opens them on its prepared game: each fault planted in a window is reported by name,
// and nothing else; the windows as they are report nothing.
class ControlLookCheck : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        ASSERT_EQ(gallery::PrepareGame(2, prepared_), "");
    }
    static void TearDownTestSuite() {
        Game().Reset();
        SetGameFolder("");
    }
    static gallery::Prepared prepared_;
};
gallery::Prepared ControlLookCheck::prepared_;

// The gallery's view of window `id` whose description ends in `what` ("" for its first).
const gallery::Entry& GalleryView(const std::vector<gallery::Entry>& views, std::string_view id,
                                  std::string_view what) {
    for (const gallery::Entry& e : views)
        if (e.id == id && (what.empty() || e.what.ends_with(what))) return e;
    throw std::runtime_error("the gallery has no view " + std::string(id) + std::string(what));
}

TEST_F(ControlLookCheck, ReportsEachPlantedFaultByNameAndNothingElse) {
    // A push button swapped for a plain one of the same name, place and caption.
    auto made_plain = [](Form& form, const char* name) {
        Control& scheme = ControlNamed<Control>(form, name);
        const Rect at = scheme.BoundsRect();
        const std::string caption = scheme.Caption();
        Control& parent = *scheme.Parent();
        const std::unique_ptr<Control> gone = parent.Detach(scheme);
        Button& plain = parent.Add<Button>(name);
        plain.SetBounds(at.left, at.top, at.width(), at.height());
        plain.SetCaption(caption);
    };
    const struct {
        const char* window;
        const char* view;
        ScreenSize size;
        const char* planted;
        std::function<void(Form&)> plant;
        std::vector<std::string> reported;
    } cases[] = {
        {"Form79", "", {800, 600}, "nothing", [](Form&) {}, {}},
        {"Form79",
         "",
         {800, 600},
         "a scheme button made plain",
         [&](Form& form) { made_plain(form, "SchemeButton1"); },
         {"Form79.SchemeButton1: TButton, projetado TSchemeButton"}},
        {"Form79",
         "",
         {800, 600},
         "a window's height changed",
         [](Form& form) { form.SetClientSize(form.ClientWidth(), 318); },
         {"Form79: 515x318, projetada 515x361"}},
        // The transfers: a window whose design gives neither its size nor its buttons' class,
        // held to its own, on a screen it grows on.
        {"Form58", "", {1024, 768}, "nothing", [](Form&) {}, {}},
        {"Form58",
         "",
         {1024, 768},
         "its scheme button made plain",
         [&](Form& form) { made_plain(form, "bt3"); },
         {"Form58.bt3: TButton, projetado TSchemeButton"}},
        {"Form58",
         "",
         {1024, 768},
         "its scheme button in another scheme",
         [](Form& form) { ControlNamed<TSchemeButton>(form, "bt3").SetColorScheme(csNeoSilver); },
         {"Form58.bt3: esquema csNeoSilver, projetado csNeoDesert com degradê"}},
        {"Form58",
         "",
         {1024, 768},
         "its size kept at the design's",
         [](Form& form) { form.SetClientSize(572, 458); },
         {"Form58: 572x458, projetada 732x586"}},
        {"Form58",
         "",
         {1366, 768},
         "its height grown by 133/100 on a screen too short for it",
         [](Form& form) { form.SetClientSize(form.ClientWidth(), 609); },
         {"Form58: 732x609, projetada 732x586"}},
        // A window that fills the screen, and one that fills only the smallest.
        {"Form9",
         "",
         {1280, 800},
         "the new game's setup centred at its design size",
         [](Form& form) { form.SetBounds(240, 100, 800, 600); },
         {"Form9: 800x600 em (240,100), projetada para preencher a tela"}},
        {"Form29", "", {800, 600}, "nothing", [](Form&) {}, {}},
        {"Form29",
         "",
         {800, 600},
         "the roll of honour at its own size on the smallest screen",
         [](Form& form) { form.SetBounds(10, 54, 780, 492); },
         {"Form29: 780x492 em (10,54), projetada para preencher a tela"}},
        {"Form35", "fase preliminar", {800, 600}, "nothing", [](Form&) {}, {}},
        {"Form35",
         "fase preliminar",
         {800, 600},
         "a hand cursor removed",
         [](Form& form) { ControlNamed<Control>(form, "Label3").cursor = crDefault; },
         {"Form35.Label3: cursor padrão, projetado mão"}},
        {"Form36", "(estaduais): Estadual", {800, 600}, "nothing", [](Form&) {}, {}},
        {"Form36",
         "(estaduais): Estadual",
         {800, 600},
         "a selector's images removed",
         [](Form& form) { ControlNamed<ComboBox>(form, "combobox1").images = nullptr; },
         {"Form36.combobox1: lista sem as imagens, projetada com elas"}},
        {"Form11", "", {1366, 768}, "nothing", [](Form&) {}, {}},
        {"Form11",
         "",
         {1366, 768},
         "one flag of a list of countries removed",
         [](Form& form) { ControlNamed<ComboBox>(form, "combonac").SetItemImage(3, -1); },
         {"Form11.combonac: \"Alemanha\" sem bandeira"}},
        // What no row of the design names is placed by what it shows, or reported.
        {"Form79",
         "",
         {800, 600},
         "a link without the hand",
         [](Form& form) { form.Add<Label>("Label9").on_click = [] {}; },
         {"Form79.Label9: link sem a mão, fora da tabela"}},
        {"Form79",
         "",
         {800, 600},
         "a list of states without their flags",
         [](Form& form) {
             form.Add<ComboBox>("combo9").SetItems({"São Paulo", "Rio de Janeiro"});
         },
         {"Form79.combo9: lista de estados ou países sem bandeiras, fora da tabela"}},
        {"Form80",
         "",
         {800, 600},
         "a push button in a window whose design names no class for its buttons",
         [](Form& form) { form.Add<Button>("Button9").SetCaption("Fechar"); },
         {"Form80.Button9: botão TButton sem classe na tabela do projeto"}},
        {"Form79",
         "",
         {800, 600},
         "a window the design has no row for",
         [](Form& form) { form.SetName("Form999"); },
         {"Form999: janela sem linha na tabela do projeto"}},
    };
    const std::vector<gallery::Entry> views = gallery::Windows();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.view + " at " + std::to_string(c.size.width) +
                     "x" + std::to_string(c.size.height) + ": " + c.planted);
        const gallery::Entry& view = GalleryView(views, c.window, c.view);
        const std::vector<std::string> reported = gallery::OpenWindow(
            view, prepared_, c.size.width, c.size.height, [&](Screen&, Form& form) {
                c.plant(form);
                return ControlLookFaults(form);
            });
        EXPECT_EQ(reported, c.reported);
    }
}

// Every control is held to its cursor, whether the design's table has a row for it or not, and
// every list of countries to a flag on each row, grid or combo: the line-up's background (a row
// of the table) given the hand, and the options' first league shown without its flag, are each
// reported by name at every screen size, and nothing else; the windows as they are report nothing.
TEST_F(ControlLookCheck, HoldsEveryControlToItsHandAndEveryCountryRowToItsFlag) {
    const struct {
        const char* window;
        const char* planted;
        std::function<void(Form&)> plant;
        std::string reported;
    } cases[] = {
        {"Form87", "the hand on the background",
         [](Form& form) { ControlNamed<Control>(form, "Gradient1").cursor = crHandPoint; },
         "Form87.Gradient1: a mão sobre um controle sem clique"},
        {"Form32", "the first league without its flag",
         [](Form& form) {
             auto& list = ControlNamed<TReportGrid>(form, "list1");
             const int flags = list.Columns().IndexOf(list.Columns().ColumnByName("bandeira"));
             list.GetCell(flags, 0).ObjectReference = nullptr;
         },
         "Form32.list1: linha 1 \"" +
             std::string(CountryName(Game().league_configs.at(0).country)) + "\" sem bandeira"},
    };
    const std::vector<gallery::Entry> views = gallery::Windows();
    for (const ScreenSize size :
         {ScreenSize{800, 600}, ScreenSize{1024, 768}, ScreenSize{1280, 800}, ScreenSize{1366, 768},
          ScreenSize{1920, 1080}})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.window) + " at " + std::to_string(size.width) + "x" +
                         std::to_string(size.height) + ": " + c.planted);
            const std::vector<std::string> reported =
                gallery::OpenWindow(GalleryView(views, c.window, ""), prepared_, size.width,
                                    size.height, [&](Screen&, Form& form) {
                                        std::vector<std::string> found = ControlLookFaults(form);
                                        c.plant(form);
                                        for (std::string& f : ControlLookFaults(form))
                                            found.push_back("plantada: " + f);
                                        return found;
                                    });
            EXPECT_EQ(reported, std::vector<std::string>{"plantada: " + c.reported});
        }
}

// The design's table of windows holds every window of the game, once, and nothing else; each of
// its control rows names a window of the table.
TEST(DesignedLooks, HoldARowForEveryWindowAndNoOther) {
    std::set<std::string_view> windows, designed;
    for (const WindowLayout* layout : EveryWindowLayout()) windows.insert(layout->name);
    for (const DesignedWindow& w : DesignedWindows())
        EXPECT_TRUE(designed.insert(w.window).second) << w.window << " twice";
    EXPECT_EQ(designed, windows);
    for (const DesignedControl& c : DesignedControls())
        EXPECT_TRUE(designed.count(c.window)) << c.window << "." << c.control;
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
        const LayoutControl* row = FindLayoutRow(s.window, s.control);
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
