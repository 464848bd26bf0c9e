// The gallery's class checks on the real windows of the prepared game: a view taken out of the
// gallery is named by the control, entry or kind that no view draws any more; a title moved
// under its window's list is seen at every screen size; a paint that changes the game is named
// by the field it changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "core/game_data.h"
#include "screens/career/top_scorers_window.h"
#include "screens/layouts/window_layouts.h"
#include "tools/gallery/covered_text_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/paint_check.h"
#include "tools/gallery/views_check.h"

namespace kv {
namespace {

class GalleryChecks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        error_ = new std::string(gallery::PrepareGame(4, prepared_, Scratch()));
    }
    static void TearDownTestSuite() {
        delete error_;
        std::error_code ignored;
        std::filesystem::remove_all(Scratch(), ignored);
    }
    static std::string Scratch() {
        return (std::filesystem::temp_directory_path() /
                ("korvanel-galeria-teste-" + std::to_string(getpid())))
            .string();
    }
    void SetUp() override { ASSERT_EQ(*error_, ""); }

    static gallery::Prepared prepared_;
    static std::string* error_;
};

gallery::Prepared GalleryChecks::prepared_;
std::string* GalleryChecks::error_ = nullptr;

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
// same value into a field each time, or a new value each time: each is named by its field, on
// the window's first paint as on any later, and the window as it is changes nothing.
TEST_F(GalleryChecks, APaintThatChangesTheGameIsNamedByItsField) {
    const auto writer = [](std::function<void()> write) {
        return [write](Form& form) {
            Control& planted = form.Add<Control>("plantado");
            planted.SetBounds(0, 0, 20, 20);
            planted.on_paint = [write](Canvas&) { write(); };
        };
    };
    const struct {
        const char* plant;
        std::function<void(Form&)> add;
        const char* fault;
    } cases[] = {
        {"nada", [](Form&) {}, ""},
        {"o mesmo valor",
         writer([] { Game().game_state.autosave_mode = 3; }),
         "a pintura mudou o jogo: game_state.autosave_mode"},
        {"um valor novo",
         writer([] { ++Game().teams[0].cash; }),
         "a pintura mudou o jogo: teams[0].cash"},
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

}  // namespace
}  // namespace kv
