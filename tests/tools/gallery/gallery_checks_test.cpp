// The gallery's class checks on the real windows of the prepared game: a view taken out of the
// gallery is named by the control, entry or kind that no view draws any more, and one planted
// behind a list's row, an excepted entry, a key or a tool bar's zone by its row; a title moved
// under its window's list is seen at every screen size; a paint that changes the game is named
// by the field it changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "editor/editor_session.h"
#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "screens/career/top_scorers_window.h"
#include "tests/tools/gallery/prepared_game_suite.h"
#include "tools/gallery/covered_text_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/paint_check.h"
#include "tools/gallery/views_check.h"
#include "ui/grid/report_grid.h"

namespace kv {
namespace {

class GalleryChecks : public PreparedGameSuite {};

// Each view taken out of the gallery in turn, the check walks the views of its window that are
// left: the one row that view alone drew is named (a button, a list's entry, a window's kind),
// and nothing else; with every view in, nothing is.
TEST_F(GalleryChecks, AViewTakenOutOfTheGalleryIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"Form71_bt4", "Form71.bt4"},
        {"Form35_sul", "Form35: Sul-Americana"},
        {"Form23_lances", "Form23: lances"},
        {"Form29_mundial", "Form29.combo1=Mundial de Clubes"},
    };
    for (const auto& [view, row] : cases) {
        SCOPED_TRACE(view);
        std::vector<gallery::Entry> views = gallery::Windows();
        const std::string window = std::string(view).substr(0, std::string(view).find('_'));
        EXPECT_EQ(gallery::UndrawnViews(views, prepared_, {window}), std::vector<std::string>{});
        const auto before = views.size();
        std::erase_if(views, [&](const gallery::Entry& e) { return gallery::ViewName(e) == view; });
        ASSERT_EQ(views.size(), before - 1);
        const std::vector<std::string> faults = gallery::UndrawnViews(views, prepared_, {window});
        ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
        EXPECT_EQ(faults[0].substr(0, faults[0].find(": nenhuma vista")), row) << faults[0];
    }
}

// A label of its own, hidden, that a plant shows, clear of the main window's tool bar (whose own
// look a press on it may change).
Control& HiddenLabel(Form& form) {
    auto& label = form.Add<Label>("plantada");
    label.SetBounds(8, 120, 120, 16);
    label.SetCaption("Plantada");
    label.SetVisible(false);
    return label;
}

// Planted on every view of a window, a hidden label shown by a choice of a list's row, by one
// entry of an excepted family (the transfers' club filter, whose other entries show what the
// gallery draws), by a key, by a zone of the main window's tool bar (found by the hint the mouse
// shows over it) and by a key given to a list holding the focus: each is named, with the row,
// entry, key, zone or the list and key, and nothing else.
TEST_F(GalleryChecks, AViewBehindARowAnEntryAKeyOrAZoneIsNamed) {
    const auto row_choice = [](Form& form) {
        Control& label = HiddenLabel(form);
        ControlNamed<TReportGrid>(form, "Grid").on_select_cell = [&label](int, int) {
            label.SetVisible(true);
        };
    };
    // The fifth club of the filter: its entry follows "Todos" and four others.
    const auto club_entry = [](Form& form) {
        Control& label = HiddenLabel(form);
        auto& filter = ControlNamed<ComboBox>(form, "combopais");
        filter.on_change = [&label, &filter, change = filter.on_change] {
            change();
            label.SetVisible(filter.ItemIndex() == 5);
        };
    };
    const auto key_and_zone = [](Form& form) {
        Control& label = HiddenLabel(form);
        form.on_key_down = [&label, key_down = form.on_key_down](int& key, ShiftState shift) {
            if (key == VK_F12) label.SetVisible(true);
            key_down(key, shift);
        };
        // A zone at the bar's right end, past the game's icons.
        Control& bar = ControlNamed<Control>(form, "nova_barra");
        const auto planted = [&bar](int x) { return x > bar.Width() - 40; };
        bar.on_mouse_move = [&bar, planted, move = bar.on_mouse_move](ShiftState shift, int x,
                                                                        int y) {
            move(shift, x, y);
            if (planted(x)) bar.hint = "Plantada", bar.cursor = crHandPoint;
        };
        bar.on_mouse_down = [&label, planted, down = bar.on_mouse_down](
                                MouseButton button, ShiftState shift, int x, int y) {
            if (planted(x)) label.SetVisible(true);
            down(button, shift, x, y);
        };
    };
    // F5 given to the load window's list with the focus on it: the window itself, with no
    // control focused, never sees that key.
    const auto focused_key = [](Form& form) {
        Control& label = HiddenLabel(form);
        auto& list = ControlNamed<TReportGrid>(form, "grid1");
        list.on_key_down = [&label, key_down = list.on_key_down](int& key, ShiftState shift) {
            if (key == VK_F5) label.SetVisible(true);
            if (key_down) key_down(key, shift);
        };
    };
    const std::string fifth_club = Game().teams[4].name.str();
    const struct {
        const char* window;
        std::function<void(Form&)> plant;
        std::vector<std::string> faults;
    } cases[] = {
        {"Form55", row_choice,
         {"Form55\\.Grid, linha [0-9]+: nenhuma vista da galeria mostra o que mostra "
          "\\(achada em Form55\\)"}},
        {"Form58", club_entry,
         {"Form58\\.combopais=" + fifth_club +
          ": nenhuma vista da galeria mostra o que mostra \\(achada em Form58.*\\)"}},
        {"Form13", key_and_zone,
         {"Form13, tecla F12: nenhuma vista da galeria mostra \\(achada em Form13\\)",
          "Form13\\.nova_barra \"Plantada\": nenhuma vista da galeria mostra \\(achada em "
          "Form13\\)"}},
        {"Form21", focused_key,
         {"Form21\\.grid1, tecla F5: nenhuma vista da galeria mostra \\(achada em Form21.*\\)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        std::vector<gallery::Entry> views = gallery::Windows();
        for (gallery::Entry& e : views)
            if (e.id == c.window)
                e.after = [plant = c.plant, after = e.after](Form& form) {
                    if (after) after(form);
                    plant(form);
                };
        const std::vector<std::string> faults = gallery::UndrawnViews(views, prepared_, {c.window});
        EXPECT_EQ(faults.size(), c.faults.size()) << ::testing::PrintToString(faults);
        for (std::size_t i = 0; i < std::min(faults.size(), c.faults.size()); ++i)
            EXPECT_THAT(faults[i], ::testing::MatchesRegex(c.faults[i]));
    }
}

// The scorers' title moved under the first rows of their list, which paints over it: seen at
// every screen size, naming the title and the list; in its place, nothing is.
TEST_F(GalleryChecks, ATitleUnderItsWindowsListIsSeenAtEverySize) {
    const gallery::Entry scorers{
        "Form20", "Artilheiros",
        [](Screen& s, const gallery::Prepared&) -> Form& { return s.Create<TForm20>(); }};
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800},
                               std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<std::string> seen =
            gallery::OpenWindow(scorers, prepared_, w, h, [](Screen& screen, Form& form) {
                std::vector<std::string> found = CoveredTexts(screen, form);
                Control& title = ControlNamed<Control>(form, "Label3");
                const Control& list = ControlNamed<Control>(form, "t1");
                title.SetTop(list.Top() + list.Height() / 10);
                screen.ProcessMessages();
                for (std::string& f : CoveredTexts(screen, form)) found.push_back("movido: " + f);
                return found;
            });
        EXPECT_EQ(seen,
                  std::vector<std::string>{"movido: \"Artilheiros\" (Label3) coberto por t1"});
    }
}

// The scorers' window as the gallery opens it, with a control of its own whose paint writes the
// same value into a field each time, or a new value each time, or one shown only once the
// window is open whose paint writes a new value: each is named by its field, and the window as
// it is changes nothing.
TEST_F(GalleryChecks, APaintThatChangesTheGameIsNamedByItsField) {
    const auto writer = [](std::function<void()> write, bool shown = true) {
        return [write, shown](Form& form) {
            Control& planted = form.Add<Control>("plantado");
            planted.SetBounds(0, 0, 20, 20);
            planted.SetVisible(shown);
            planted.on_paint = [write](Canvas&) { write(); };
        };
    };
    const auto show_later = [](Form& form) { ControlNamed<Control>(form, "plantado").Show(); };
    const struct {
        const char* plant;
        std::function<void(Form&)> add;
        std::function<void(Form&)> after;
        const char* fault;
    } cases[] = {
        {"nada", [](Form&) {}, {}, ""},
        {"o mesmo valor", writer([] { Game().game_state.autosave_mode = 3; }), {},
         "a pintura mudou o jogo: game_state.autosave_mode"},
        {"um valor novo", writer([] { ++Game().teams[0].cash; }), {},
         "a pintura mudou o jogo: teams[0].cash"},
        {"um valor novo, mostrado depois", writer([] { ++Game().teams[0].cash; }, false),
         show_later, "a pintura mudou o jogo: teams[0].cash"},
    };
    const auto autosave = Game().game_state.autosave_mode;
    const auto cash = Game().teams[0].cash;
    ASSERT_NE(autosave, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plant);
        gallery::Entry scorers{"Form20", "Artilheiros",
                               [add = c.add](Screen& s, const gallery::Prepared&) -> Form& {
                                   Form& form = s.Create<TForm20>();
                                   add(form);
                                   return form;
                               }};
        scorers.after = c.after;
        EXPECT_EQ(gallery::OpenWindow(gallery::WatchFirstPaint(scorers), prepared_, 800, 600,
                                      [](Screen& screen, Form&) {
                                          return std::vector<std::string>{
                                              gallery::FieldThePaintChanged(screen)};
                                      }),
                  std::vector<std::string>{c.fault});
        Game().game_state.autosave_mode = autosave;
        Game().teams[0].cash = cash;
    }
}

// Two paints the watch of the window's first paint alone missed, each planted in a view of the
// gallery at every screen size: a control the expansion window shows once its quote is asked for
// (the view's turn), whose paint writes the same value each time, so that no paint after its
// first shows it; and a control of the editor's club window whose paint writes a club of the
// editor's database, which the saved game does not hold. Each is named by its field; the views as
// they are change nothing.
TEST_F(GalleryChecks, ALatePaintAndAPaintOfTheEditorsDatabaseAreNamedAtEverySize) {
    const auto writer = [](Form& form, std::function<void()> write) -> Control& {
        Control& planted = form.Add<Control>("plantado");
        planted.SetBounds(0, 0, 20, 20);
        planted.on_paint = [write](Canvas&) { write(); };
        return planted;
    };
    const struct {
        const char* view;
        std::function<void(Form&)> plant;
        const char* fault;
    } cases[] = {
        {"Form10_orcamento",
         [writer](Form& form) {
             Control& planted = writer(form, [] { Game().game_state.autosave_mode = 3; });
             planted.SetVisible(false);
             auto& quote = ControlNamed<Control>(form, "SchemeButton1");
             quote.on_click = [&planted, click = quote.on_click] {
                 click();
                 planted.Show();
             };
         },
         "a pintura mudou o jogo: game_state.autosave_mode"},
        {"Form4",
         [writer](Form& form) {
             writer(form, [] { Editor().db.clubs()[0].club.capacity = 4321; });
         },
         "a pintura mudou o banco do editor: clubs[0].club.capacity"},
    };
    const auto autosave = Game().game_state.autosave_mode;
    ASSERT_FALSE(Editor().db.clubs().empty());
    const auto capacity = Editor().db.clubs()[0].club.capacity;
    ASSERT_NE(autosave, 3);
    ASSERT_NE(capacity, 4321);
    const std::vector<gallery::Entry> views = gallery::Windows();
    for (const auto& c : cases) {
        const auto view = std::find_if(views.begin(), views.end(), [&](const gallery::Entry& e) {
            return gallery::ViewName(e) == c.view;
        });
        ASSERT_NE(view, views.end()) << c.view;
        for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800},
                                   std::pair{1366, 768}, std::pair{1920, 1080}}) {
            for (const bool planted : {false, true}) {
                SCOPED_TRACE(std::string(c.view) + " " + std::to_string(w) + "x" +
                             std::to_string(h) + (planted ? " plantado" : ""));
                gallery::Entry e = *view;
                if (planted)
                    e.open = [open = e.open, plant = c.plant](Screen& s,
                                                              const gallery::Prepared& p) -> Form& {
                        Form& form = open(s, p);
                        plant(form);
                        return form;
                    };
                EXPECT_EQ(gallery::OpenWindow(gallery::WatchFirstPaint(e), prepared_, w, h,
                                              [](Screen& screen, Form&) {
                                                  return std::vector<std::string>{
                                                      gallery::FieldThePaintChanged(screen)};
                                              }),
                          std::vector<std::string>{planted ? c.fault : ""});
                Game().game_state.autosave_mode = autosave;
                Editor().db.clubs()[0].club.capacity = capacity;
            }
        }
    }
}

}  // namespace
}  // namespace kv
