#include "tools/gallery/control_look_check.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/screen_size.h"
#include "core/text_tables.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/picture.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/control_factory.h"
#include "platform/window/form.h"
#include "platform/window/image_list.h"
#include "platform/window/keys.h"
#include "screens/layouts/window_layouts.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

using D = DesignedControl;

// The classes a control can be of, by the names the window tables write; where two names make
// the same control, the first stands for both unless the window's table names the other.
constexpr std::string_view kClassNames[] = {
    "TSchemeButton",
    "TUiGlowButton",
    "TUiSmoothLabel",
    "TUiSmoothPanel",
    "TUiSmoothProgressBar",
    "TUiComboBox",
    "TProgressCyl",
    "TGradient",
    "TMarkupLabel",
    "TMarkupCheckBox",
    "TMarkupRadioButton",
    "TCustomMarkupButton",
    "TReportGrid",
    "TListView",
    "TListBox",
    "TComboBox",
    "TComboBoxEx",
    "TButton",
    "TLabel",
    "TEdit",
    "TFigureEdit",
    "TMemo",
    "TImage",
    "TShape",
    "TPanel",
    "TScrollBox",
    "TCheckBox",
    "TRadioButton",
    "TTrackBar",
    "TPageControl",
    "TTabSheet",
    "TBevel",
    "TGauge",
};

// Controls that take a click by their nature; a click on anything else makes it a link.
constexpr std::string_view kClickable[] = {
    "TSchemeButton", "TUiGlowButton", "TCustomMarkupButton", "TButton",
    "TEdit",         "TMemo",         "TComboBox",           "TComboBoxEx",
    "TUiComboBox",   "TListBox",      "TListView",           "TReportGrid",
    "TCheckBox",     "TRadioButton",  "TMarkupCheckBox",     "TMarkupRadioButton",
    "TTrackBar",     "TScrollBox",    "TPageControl",        "TTabSheet",
    "TFigureEdit",
};

constexpr std::string_view kPushButtons[] = {"TButton", "TSchemeButton", "TUiGlowButton"};

template <std::size_t N>
bool Among(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    return out;
}

// The type each class name makes.
const std::type_info* TypeMadeBy(std::string_view class_name) {
    static std::map<std::string, const std::type_info*, std::less<>> made;
    if (auto it = made.find(class_name); it != made.end()) return it->second;
    const ControlClass* found = FindControlClass(class_name);
    const std::type_info* type = nullptr;
    if (found && found->create) {
        const std::unique_ptr<Control> control = found->create();
        if (control) type = &typeid(*control);
    }
    made.emplace(std::string(class_name), type);
    return type;
}

bool Makes(std::string_view class_name, const std::type_info& type) {
    const std::type_info* made = TypeMadeBy(class_name);
    return made && *made == type;
}

// The class of a control, by the name the window tables give it.
std::string ClassOf(std::string_view window, const Control& c) {
    const std::type_info& type = typeid(c);
    if (const LayoutControl* row = FindLayoutRow(window, c.Name()))
        if (Makes(row->class_name, type)) return std::string(row->class_name);
    for (std::string_view name : kClassNames)
        if (Makes(name, type)) return std::string(name);
    return Demangled(type);
}

std::string SchemeName(TColorScheme scheme) {
    static constexpr std::string_view kNames[] = {
        "csNeoDesert", "csNeoSky", "csNeoGrass", "csNeoSilver", "csNeoRose", "csNeoSun", "csDesert",
        "csGrass",     "csSky",    "csSun",      "csRose",      "csSilver",  "csCustom"};
    return scheme <= csCustom ? std::string(kNames[scheme]) : std::to_string(int(scheme));
}

std::string CursorName(int cursor) {
    return cursor == crHandPoint ? "mão"
           : cursor == crDefault ? "padrão"
           : cursor == crArrow   ? "seta"
                                 : std::to_string(cursor);
}

// Whether an item names a state or a country, as the game's lists write them.
bool NamesStateOrCountry(const std::string& item) {
    for (int s = 0; s < 27; ++s)
        if (item == state_names[s] || item == state_adjectives[s] ||
            item == std::string(state_codes[s]) + " - " + std::string(state_adjectives[s]))
            return true;
    for (const auto& country : country_names)
        if (!country.empty() && item == country) return true;
    return false;
}

// A list whose items name states or countries: two of its items do.
bool ListsStatesOrCountries(const ComboBox& combo) {
    int named = 0;
    for (const std::string& item : combo.Items())
        if (NamesStateOrCountry(item) && ++named >= 2) return true;
    return false;
}

// Whether item `i` shows a picture of the list's pictures beside it.
bool ItemShowsPicture(const ComboBox& combo, int i) {
    const int image = combo.ItemImage(i);
    return combo.images && image >= 0 && image < combo.images->Count();
}

// Its items show their pictures: it has a picture list and an item shows a picture of it.
bool ShowsPictures(const ComboBox& combo) {
    for (int i = 0; i < combo.Count(); ++i)
        if (ItemShowsPicture(combo, i)) return true;
    return false;
}

// The first item naming a state or a country that shows no picture, or -1: a list of them shows
// the flag of each.
int FirstWithoutFlag(const ComboBox& combo) {
    for (int i = 0; i < combo.Count(); ++i)
        if (NamesStateOrCountry(combo.Items()[i]) && !ItemShowsPicture(combo, i)) return i;
    return -1;
}

// The column of a grid that lists states or countries: a shown column each of whose filled
// cells names one, and one does at least; -1 when none. The grid is only read: its cells are
// reached through the same calls that write them.
int StatesOrCountriesColumn(const TReportGrid& grid) {
    auto& cells = const_cast<TReportGrid&>(grid);
    for (int col = 0; col < grid.Columns().Count(); ++col) {
        if (!grid.Columns().GetItem(col).Visible()) continue;
        int named = 0, other = 0;
        for (int row = 0; row < grid.GetRowCount() && other == 0; ++row) {
            const std::string text = cells.GetCellText(col, row);
            if (NamesStateOrCountry(text))
                ++named;
            else if (!text.empty())
                ++other;
        }
        if (named > 0 && other == 0) return col;
    }
    return -1;
}

// Whether a grid's row shows a picture beside its texts. The game's grids show flags (and
// crests) as the pictures of a graphic column; their image columns show tick boxes.
bool RowShowsPicture(const TReportGrid& grid, int row) {
    auto& cells = const_cast<TReportGrid&>(grid);
    for (int col = 0; col < grid.Columns().Count(); ++col) {
        const TGrCustomColumn& column = grid.Columns().GetItem(col);
        if (!column.Visible() || !dynamic_cast<const TGrGraphicColumn*>(&column)) continue;
        const auto* picture = static_cast<const Picture*>(cells.GetCell(col, row).ObjectReference);
        if (picture && !picture->empty()) return true;
    }
    return false;
}

// A grid listing states or countries shows the flag on each of their rows: the first without a
// picture, or -1; `named` is what it names.
int FirstRowWithoutFlag(const TReportGrid& grid, std::string& named) {
    const int col = StatesOrCountriesColumn(grid);
    if (col < 0) return -1;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        std::string text = const_cast<TReportGrid&>(grid).GetCellText(col, row);
        if (!text.empty() && !RowShowsPicture(grid, row)) {
            named = std::move(text);
            return row;
        }
    }
    return -1;
}

// The client size a window designed `w` x `h` has on this screen by the game's screen-scaling
// rule: it grows by the screen's width over 800 on a standard screen, by 133/100 on a wide one,
// by 768/600 on a wide one too short for that (1366x768 and its like), and keeps its size on
// 800x600, 1920x1080 and every screen the rule does not name.
std::pair<int, int> ScaledSize(int w, int h, ScreenSize screen) {
    int m = 1, d = 1;
    if (screen.width != 800 && IsStandardScreen(screen)) {
        m = screen.width;
        d = 800;
    } else if (IsWideScreen(screen)) {
        m = 133;
        d = 100;
        if (600 * 133 > screen.height * 100) {
            m = screen.height;
            d = 600;
        }
    }
    return {MulDiv(w, m, d), MulDiv(h, m, d)};
}

// A click or a drag does something with it.
bool Clicked(const Control& c) {
    return c.on_click || c.on_mouse_down || c.on_mouse_up || c.drag_mode == dmAutomatic;
}

bool OneOf(std::string_view allowed, std::string_view name) {
    while (!allowed.empty()) {
        const std::size_t bar = allowed.find('|');
        if (allowed.substr(0, bar) == name) return true;
        allowed = bar == std::string_view::npos ? std::string_view() : allowed.substr(bar + 1);
    }
    return false;
}

void Walk(const Control& holder, const std::function<void(const Control&)>& visit) {
    for (const auto& child : holder.Children()) {
        visit(*child);
        Walk(*child, visit);
    }
}

}  // namespace

std::vector<std::string> ControlLooks(const Form& form) {
    const std::string window = form.Name();
    std::vector<std::string> lines = {window + ": " + std::to_string(form.ClientWidth()) + "x" +
                                      std::to_string(form.ClientHeight())};
    Walk(form, [&](const Control& c) {
        std::string line = window + "." + c.Name() + " " + ClassOf(window, c);
        if (!c.Visible()) line += " oculto";
        if (auto* b = dynamic_cast<const TSchemeButton*>(&c))
            line += " " + SchemeName(b->ColorScheme()) + (b->Gradient() ? " degradê" : "");
        if (c.cursor != crDefault) line += " cursor " + CursorName(c.cursor);
        if (Clicked(c)) line += " clique";
        if (auto* combo = dynamic_cast<const ComboBox*>(&c)) {
            line += ShowsPictures(*combo) ? " com imagens"
                    : combo->images       ? " lista de imagens"
                                          : "";
            if (ListsStatesOrCountries(*combo)) line += " estados/países";
            line += " desce " + std::to_string(combo->drop_down_count);
        }
        if (auto* grid = dynamic_cast<const TReportGrid*>(&c);
            grid && StatesOrCountriesColumn(*grid) >= 0)
            line += " estados/países";
        if (!c.Caption().empty()) line += " \"" + c.Caption().substr(0, 30) + "\"";
        lines.push_back(line);
    });
    return lines;
}

std::vector<std::string> ControlLookFaults(const Form& form) {
    return ControlLookFaults(form, DesignedWindows(), DesignedControls());
}

std::vector<std::string> ControlLookFaults(const Form& form,
                                           std::span<const DesignedWindow> windows,
                                           std::span<const DesignedControl> controls) {
    std::vector<std::string> faults;
    const std::string window = form.Name();
    const DesignedWindow* designed = nullptr;
    for (const DesignedWindow& w : windows)
        if (w.window == window) designed = &w;
    auto size = [](int w, int h) { return std::to_string(w) + "x" + std::to_string(h); };
    const ScreenSize screen = CurrentScreenSize();
    if (!designed) return {window + ": janela sem linha na tabela do projeto"};
    {
        const bool fills = designed->on_screen == OnScreen::kFills ||
                           (designed->fills_small && ScreenSizeClass(screen) < 2);
        const Rect bounds = form.BoundsRect();
        auto sized = [&](int height) {
            return designed->on_screen == OnScreen::kKeeps
                       ? std::pair{designed->width, height}
                       : ScaledSize(designed->width, height, screen);
        };
        const auto [w, h] = sized(designed->height);
        const int other = designed->other_height ? sized(designed->other_height).second : -1;
        if (fills) {
            if (bounds.left != 0 || bounds.top != 0 || bounds.width() != screen.width ||
                bounds.height() != screen.height)
                faults.push_back(window + ": " + size(bounds.width(), bounds.height()) + " em (" +
                                 std::to_string(bounds.left) + "," + std::to_string(bounds.top) +
                                 "), projetada para preencher a tela");
        } else if (form.ClientWidth() != w ||
                   (form.ClientHeight() != h && form.ClientHeight() != other)) {
            faults.push_back(window + ": " + size(form.ClientWidth(), form.ClientHeight()) +
                             ", projetada " + size(w, h));
        }
    }

    std::vector<const DesignedControl*> rows;
    for (const DesignedControl& row : controls)
        if (row.window == window) rows.push_back(&row);
    std::vector<bool> found(rows.size(), false);

    Walk(form, [&](const Control& c) {
        const std::string name = window + "." + c.Name();
        const std::string seen = ClassOf(window, c);
        const DesignedControl* row = nullptr;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (RowNamesControl(*rows[i], c.Name())) {
                row = rows[i];
                found[i] = true;
            }

        // Its class: as its row names it, or as its window's buttons are.
        std::string_view wanted = row ? row->class_name : std::string_view();
        if (wanted.empty() && designed && !designed->buttons.empty() && Among(kPushButtons, seen))
            wanted = designed->buttons;
        if (!wanted.empty() && !OneOf(wanted, seen))
            faults.push_back(name + ": " + seen + ", projetado " + std::string(wanted));
        else if (wanted.empty() && Among(kPushButtons, seen))
            faults.push_back(name + ": botão " + seen + " sem classe na tabela do projeto");

        // A scheme button whose design names no scheme shows the class's own, the neo desert
        // with its gradient.
        auto* scheme_button = dynamic_cast<const TSchemeButton*>(&c);
        if (scheme_button && (!row || row->schemes.size() == 0) &&
            (scheme_button->ColorScheme() != csNeoDesert || !scheme_button->Gradient()))
            faults.push_back(name + ": esquema " + SchemeName(scheme_button->ColorScheme()) +
                             (scheme_button->Gradient() ? "" : " sem degradê") +
                             ", projetado csNeoDesert com degradê");
        if (row && row->schemes.size() > 0) {
            if (!scheme_button) {
                // Its class is reported above.
            } else if (std::find(row->schemes.begin(), row->schemes.end(),
                                 scheme_button->ColorScheme()) == row->schemes.end()) {
                std::string designed_schemes;
                for (TColorScheme s : row->schemes)
                    designed_schemes += (designed_schemes.empty() ? "" : " ou ") + SchemeName(s);
                faults.push_back(name + ": esquema " + SchemeName(scheme_button->ColorScheme()) +
                                 ", projetado " + designed_schemes);
            }
        }
        if (row && row->gradient >= 0 && scheme_button &&
            scheme_button->Gradient() != (row->gradient == 1))
            faults.push_back(name + (row->gradient == 1 ? ": sem degradê, projetado com degradê"
                                                        : ": com degradê, projetado sem"));

        // Its cursor: as its row gives it; without a row, a link shows a pointer of its own
        // (the hand) and the hand shows over something that is clicked or dragged.
        const bool hand = c.cursor == crHandPoint;
        const int cursor = row ? row->cursor : D::kAnyCursor;
        if (cursor == D::kHandWhenUnderlined) {
            const bool underlined = (c.font().style & fsUnderline) != 0;
            if (underlined != hand)
                faults.push_back(name + (underlined ? ": sublinhado, sem a mão"
                                                    : ": a mão sobre um texto sem sublinhado"));
        } else if (cursor != D::kAnyCursor && c.cursor != cursor) {
            faults.push_back(name + ": cursor " + CursorName(c.cursor) + ", projetado " +
                             CursorName(cursor));
        } else if (!row && Clicked(c) && !Among(kClickable, seen) && c.cursor == crDefault) {
            faults.push_back(name + ": link sem a mão, fora da tabela");
        } else if (hand && !Clicked(c)) {
            // Whatever its row says, a hand promises a click.
            faults.push_back(name + ": a mão sobre um controle sem clique" +
                             (row ? "" : ", fora da tabela"));
        }

        // Its pictures: a list of states or countries shows their flags unless its row says no.
        if (auto* combo = dynamic_cast<const ComboBox*>(&c)) {
            const bool pictures = ShowsPictures(*combo);
            const int bare = FirstWithoutFlag(*combo);
            if (combo->Count() == 0) {
                // Nothing to show yet.
            } else if (row && row->images == 1 && !pictures)
                faults.push_back(name + ": lista sem as imagens, projetada com elas");
            else if (row && row->images == 0 && combo->images)
                faults.push_back(name + ": lista com imagens, projetada sem");
            else if ((!row || row->images < 0) && !pictures && ListsStatesOrCountries(*combo))
                faults.push_back(name +
                                 ": lista de estados ou países sem bandeiras, fora da tabela");
            else if ((!row || row->images != 0) && pictures && bare >= 0)
                faults.push_back(name + ": \"" + combo->Items()[bare] + "\" sem bandeira");
        }
        if (auto* grid = dynamic_cast<const TReportGrid*>(&c); grid && (!row || row->images != 0)) {
            std::string named;
            if (const int bare = FirstRowWithoutFlag(*grid, named); bare >= 0)
                faults.push_back(name + ": linha " + std::to_string(bare + 1) + " \"" + named +
                                 "\" sem bandeira");
        }
    });

    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!found[i])
            faults.push_back(window + "." + std::string(rows[i]->control) +
                             ": na tabela do projeto, não está na janela");
    return faults;
}

bool RowNamesControl(const DesignedControl& row, std::string_view control) {
    if (row.control.ends_with('*'))
        return control.starts_with(row.control.substr(0, row.control.size() - 1));
    return row.control == control;
}

const DesignedControl* DesignedRowOf(std::string_view window, std::string_view control) {
    const DesignedControl* found = nullptr;
    for (const DesignedControl& row : DesignedControls())
        if (row.window == window && RowNamesControl(row, control)) found = &row;
    return found;
}

bool AnswersClick(std::string_view window, const Control& c) {
    return Clicked(c) || Among(kClickable, ClassOf(window, c));
}

bool TakesClicksByHandlerOnly(std::string_view window, const Control& c) {
    return Clicked(c) && !Among(kClickable, ClassOf(window, c));
}

std::string CursorNameOf(int cursor) {
    return CursorName(cursor);
}

}  // namespace kv
