// The gallery's checks of what the design gives the real windows of the prepared game, with a
// fault planted in a window as the gallery opens it: the cursor the pointer shows over the match
// view's club names and crests and over the line-up's background, and the rows the drop-down
// lists show. Each fault is reported by name by the check that owns it, at the sizes it runs at,
// and nothing else; the windows as they are report nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/combo_box.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/keys.h"
#include "platform/window/layout_builder.h"
#include "tests/tools/gallery/prepared_game_suite.h"
#include "tools/gallery/drop_down_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/pointer_check.h"

namespace kv {
namespace {

class DesignedChecks : public PreparedGameSuite {
  protected:
    // The gallery's first view of a window.
    static const gallery::Entry& FirstView(std::string_view id) {
        static const std::vector<gallery::Entry> views = gallery::Windows();
        for (const gallery::Entry& e : views)
            if (e.id == id) return e;
        throw std::runtime_error("the gallery has no view of " + std::string(id));
    }
};

// The match view as if it never gave the hand: each club name's and crest's click shows its side
// and leaves all four with the normal cursor.
void TakeTheHandFromTheSides(Form& form) {
    std::vector<Control*> sides;
    for (const char* name : {"nometime1", "nometime2", "esc1", "esc2"})
        sides.push_back(&ControlNamed<Control>(form, name));
    for (Control* c : sides) {
        c->cursor = crDefault;
        c->on_click = [sides, click = c->on_click] {
            click();
            for (Control* side : sides) side->cursor = crDefault;
        };
    }
}

// At the design screen, the size the pointer check runs at: the match view's names and crests of
// the side not shown without the hand, named as the pointer finds them (the first crest belongs
// to the side shown when it is clicked, so its click does nothing and it rightly has no hand);
// the line-up's background with the hand.
TEST_F(DesignedChecks, ThePointerShowsTheHandExactlyWhereAClickAnswers) {
    const struct {
        const char* window;
        const char* planted;
        std::function<void(Form&)> plant;
        std::vector<std::string> reported;
    } cases[] = {
        {"Form52",
         "the hand taken from the clubs' names and crests",
         TakeTheHandFromTheSides,
         {"Form52.esc2: ao entrar, cursor seta, e o clique responde: esperada a mão",
          "Form52.nometime1: ao entrar, cursor seta, e o clique responde: esperada a mão",
          "Form52.nometime2: ao entrar, cursor seta, e o clique responde: esperada a mão"}},
        {"Form87",
         "the hand on the background",
         [](Form& form) { ControlNamed<Control>(form, "Gradient1").cursor = crHandPoint; },
         {"Form87.Gradient1: ao entrar, a mão sobre o que não responde ao clique"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + ": " + c.planted);
        for (const bool planted : {false, true})
            EXPECT_EQ(gallery::OpenWindow(FirstView(c.window), prepared_, 800, 600,
                                          [&](Screen& screen, Form& form) {
                                              if (planted) c.plant(form);
                                              return PointerFaults(screen, form);
                                          }),
                      planted ? c.reported : std::vector<std::string>{});
    }
}

// At every screen size: the transfers' club filter and the new game's nationality list dropping
// 30 rows where the platform drops 8.
TEST_F(DesignedChecks, EachListDropsTheRowsItsDesignGives) {
    const struct {
        const char* window;
        const char* list;
    } cases[] = {{"Form58", "combopais"}, {"Form11", "combonac"}};
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 800},
                               std::pair{1366, 768}, std::pair{1920, 1080}})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.window) + "." + c.list + " at " + std::to_string(w) + "x" +
                         std::to_string(h));
            const std::vector<std::string> reported = gallery::OpenWindow(
                FirstView(c.window), prepared_, w, h, [&](Screen& screen, Form& form) {
                    std::vector<std::string> found = DropDownFaults(screen, form);
                    ControlNamed<ComboBox>(form, c.list).drop_down_count = 30;
                    for (std::string& f : DropDownFaults(screen, form))
                        found.push_back("plantada: " + f);
                    return found;
                });
            EXPECT_EQ(reported, std::vector<std::string>{"plantada: " + std::string(c.list) +
                                                         ": a lista desce 30 linhas, projetada "
                                                         "com 8"});
        }
}

}  // namespace
}  // namespace kv
