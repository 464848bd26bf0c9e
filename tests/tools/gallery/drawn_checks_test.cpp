// The gallery's checks of what is drawn and of the pointer, on the real windows of the prepared
// game with the widest names: the match view's names inside their frames at every screen size,
// and the faults the checks exist for planted in the windows where they were found (a name run
// across its frame, a bar's figure in one colour across its fill's end, a division link that
// takes the hand back once clicked, a figure moved onto its bar), each reported by name and
// nothing else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "platform/gfx/drawn_text.h"
#include "platform/gfx/gdiplus.h"
#include "platform/gfx/graphics.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/keys.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "screens/layouts/window_layouts.h"
#include "screens/main/main_window.h"
#include "tools/gallery/contrast_check.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/in_child.h"
#include "tools/gallery/pointer_check.h"
#include "tools/gallery/recorded_texts.h"
#include "tools/gallery/text_over_lines_check.h"
#include "tools/gallery/views_check.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_progress_bar.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr std::pair<int, int> kSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

class DrawnChecks : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const WindowLayout* layout : EveryWindowLayout())
            if (layout->register_classes) layout->register_classes();
        gallery::UseWidestNames(true);
        error_ = new std::string(gallery::PrepareGame(4, prepared_, Scratch()));
    }
    static void TearDownTestSuite() {
        gallery::UseWidestNames(false);
        delete error_;
        std::error_code ignored;
        std::filesystem::remove_all(Scratch(), ignored);
    }
    static std::string Scratch() {
        return (std::filesystem::temp_directory_path() /
                ("korvanel-galeria-desenho-" + std::to_string(getpid())))
            .string();
    }
    void SetUp() override { ASSERT_EQ(*error_, ""); }

    static const gallery::Entry& View(const std::string& name) {
        static const std::vector<gallery::Entry> views = gallery::Windows();
        for (const gallery::Entry& e : views)
            if (gallery::ViewName(e) == name) return e;
        throw std::runtime_error("sem a vista " + name);
    }

    // The view opened on a screen of that size in a process of its own (some views play the
    // prepared game on before they open), and what `shown` found on it.
    static std::vector<std::string> Open(const std::string& view, int w, int h,
                                         const gallery::OnShow& shown) {
        const std::string text = gallery::InChild(
            [&] {
                std::string lines;
                for (const std::string& f : gallery::OpenWindow(View(view), prepared_, w, h, shown))
                    lines += f + "\n";
                return lines;
            },
            {"sem processo\n", "erro: ", "o processo caiu\n"});
        std::vector<std::string> found;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) found.push_back(line);
        return found;
    }

    static gallery::Prepared prepared_;
    static std::string* error_;
};

gallery::Prepared DrawnChecks::prepared_;
std::string* DrawnChecks::error_ = nullptr;

// The match view, on either side, at every screen size: each club's name (the widest pair of the
// sample) is drawn whole or cut short inside its own frame, clear of the frame's line, and the
// check of texts over lines finds nothing. Planted: the home name laid out across the other side's
// room as the two names once shared it, whole at its size: reported as over the line of the frame
// on show.
TEST_F(DrawnChecks, TheMatchViewsNamesStayInsideTheirFramesAtEverySize) {
    for (const char* view : {"Form52", "Form52_nometime2"}) {
        for (const auto& [w, h] : kSizes) {
            SCOPED_TRACE(std::string(view) + " " + std::to_string(w) + "x" + std::to_string(h));
            const std::vector<std::string> seen = Open(view, w, h, [](Screen& screen, Form& form) {
                std::vector<std::string> found = TextsOverLines(screen, form);
                const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
                for (int s = 1; s <= 2; ++s) {
                    const std::string n = std::to_string(s);
                    const auto& label = ControlNamed<TUiSmoothLabel>(form, "nometime" + n);
                    const auto& frame = ControlNamed<Shape>(form, "sh" + n);
                    const Rect inside = ScreenRect(frame).inflate(-frame.pen.width, -frame.pen.width);
                    const DrawnText* name = nullptr;
                    for (const DrawnText& t : texts)
                        if (t.painter == &label) name = &t;
                    if (!name) {
                        found.push_back("nometime" + n + " sem nome");
                        continue;
                    }
                    for (const DrawnLetter& l : name->letters)
                        if (!inside.encloses({l.left, l.top, l.right, l.bottom}))
                            found.push_back("nometime" + n + ": \"" + l.letter + "\" fora de sh" +
                                            n);
                }
                // The home name whole, across to the away side.
                auto& home = ControlNamed<TUiSmoothLabel>(form, "nometime1");
                const std::string whole = home.hint.empty() ? home.Caption().Text() : home.hint;
                home.Caption().SetText(whole + " " + whole);
                home.SetWidth(ControlNamed<Control>(form, "nometime2").Left() +
                              ControlNamed<Control>(form, "nometime2").Width() - home.Left());
                screen.ProcessMessages();
                for (const std::string& f : TextsOverLines(screen, form))
                    found.push_back("plantado: " + f);
                return found;
            });
            // The frame on show: the home side's, or the away side's once it is shown.
            const std::string frame = std::string(view) == "Form52" ? "sh1" : "sh2";
            ASSERT_EQ(seen.size(), 1u) << ::testing::PrintToString(seen);
            EXPECT_TRUE(seen[0].starts_with("plantado: \"")) << seen[0];
            EXPECT_TRUE(seen[0].ends_with("(nometime1) sobre a linha de " + frame)) << seen[0];
        }
    }
}

// The referee card at every screen size: each figure beside its bar, nothing across a line or a
// bar. Planted: the "Técnica" figure moved onto its bar, to two places along it (where the bar's
// fill ends and well inside it): the figure is reported across the bar and, its label painting
// its ground, as covering part of it; nothing else.
TEST_F(DrawnChecks, AFigureMovedOntoItsBarIsReportedAtEverySize) {
    for (const auto& [w, h] : kSizes) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<std::string> seen = Open("Form80", w, h, [](Screen& screen, Form& form) {
            std::vector<std::string> found = TextsOverLines(screen, form);
            auto& figure = ControlNamed<Control>(form, "Label4");
            const auto& bar = ControlNamed<Control>(form, "gp1");
            const int was = figure.Left();
            // The places along the bar as the design's pixels give them, at the window's scale.
            for (const int left : {200, 176}) {
                figure.SetLeft(bar.Left() + (left - 86) * bar.Width() / 160);
                screen.ProcessMessages();
                for (const std::string& f : TextsOverLines(screen, form))
                    found.push_back(std::to_string(left) + ": " + f);
            }
            figure.SetLeft(was);
            return found;
        });
        EXPECT_THAT(seen, ::testing::ElementsAre(
                              ::testing::MatchesRegex("200: \"[0-9]+\" \\(Label4\\) sobre a barra de gp1"),
                              "200: Label4 cobre parte da barra de gp1",
                              ::testing::MatchesRegex("176: \"[0-9]+\" \\(Label4\\) sobre a barra de gp1"),
                              "176: Label4 cobre parte da barra de gp1"));
    }
}

// The confidence bar as it drew its figure before each part of it took the colour of its side:
// in one colour across the fill's end, where the bar places its figure.
class OneColourFigureBar : public TUiSmoothProgressBar {
  public:
    void Paint(Canvas& canvas) override {
        TUiSmoothProgressBar::Paint(canvas);
        Graphics g(canvas);
        const Font& font = Appearance().GetFont();
        const std::string text = Appearance().ValueText(Minimum(), Maximum(), Position());
        const RectF inner = ToRectF(Appearance().GetInnerRect({0, 0, Width(), Height()}));
        const StringMeasure m = g.MeasureString(text, font, inner);
        const std::unique_ptr<TGPFont> made = MakeFont(font);
        g.DrawString(text, *made->Native(),
                     {(inner.width - m.bounds.width) / 2, (inner.height - m.bounds.height) / 2},
                     GraphicsBrush::Solid(ColorToARGB(255, font.color)));
    }
};

// The main window of a club in black and white, its board's confidence where the fill's end
// cuts the figure's first letter: every letter of the figure reads. Planted: the figure in one
// colour, black across the black fill's end (the bar as it drew it before), rings left off as
// they were where a figure read as a whole: the contrast check names the bar and that letter,
// and nothing else is new.
TEST_F(DrawnChecks, ABarsFigureInOneColourAcrossItsFillIsReportedByItsLetter) {
    const std::vector<std::string> seen = Open("Form13", 800, 600, [](Screen& screen, Form& form) {
        t_team& club = Game().teams[Game().game_state.user_club];
        club.back_colour = 0x000000;
        club.text_colour = 0xFFFFFF;
        static_cast<TForm13&>(form).RefreshClubPanel();
        auto& bar = ControlNamed<TUiSmoothProgressBar>(form, "bar1");
        // The first value whose fill ends inside the figure's first letter.
        int value = 0;
        std::string first;
        for (int v = 30; v <= 70 && value == 0; ++v) {
            bar.SetPosition(v);
            screen.ProcessMessages();
            const RectF fill = bar.Appearance().GetProgressRect({0, 0, bar.Width(), bar.Height()},
                                                                0, 100, v, pbdHorizontal);
            const int end = ScreenRect(bar).left + static_cast<int>(std::ceil(fill.x + fill.width));
            for (const DrawnText& t : RecordWindowTexts(screen, form))
                if (t.text == std::to_string(v) + "%" && !t.letters.empty() &&
                    t.letters[0].left + 2 < end && end < t.letters[0].right - 2) {
                    value = v;
                    first = t.letters[0].letter;
                }
        }
        if (value == 0) return std::vector<std::string>{"nenhum valor corta a primeira letra"};
        const std::vector<std::string> before = LowContrastTexts(screen, form);
        auto& planted = bar.Parent()->Add<OneColourFigureBar>("bar1");
        planted.Assign(bar);
        planted.SetBounds(bar.Left(), bar.Top(), bar.Width(), bar.Height());
        planted.Appearance().SetFont(bar.Appearance().GetFont());
        planted.Appearance().SetValueVisible(false);
        planted.SetProgressAnimation(false);
        planted.SetGlowAnimation(false);
        planted.SetRingsUnreadableText(false);
        planted.SetPosition(value);
        bar.SetName("bar1_original");
        bar.SetVisible(false);
        screen.ProcessMessages();
        std::vector<std::string> found = {"letra " + first + " de " + std::to_string(value)};
        for (const std::string& f : before)
            if (f.starts_with("bar1")) found.push_back("antes: " + f);
        for (const std::string& f : LowContrastTexts(screen, form))
            if (std::find(before.begin(), before.end(), f) == before.end()) found.push_back(f);
        return found;
    });
    ASSERT_EQ(seen.size(), 2u) << ::testing::PrintToString(seen);
    const std::string letter = seen[0].substr(6, seen[0].find(" de ") - 6);
    const std::string figure = seen[0].substr(seen[0].find(" de ") + 4) + "%";
    EXPECT_TRUE(seen[1].starts_with("bar1 com contraste ")) << seen[1];
    EXPECT_TRUE(seen[1].ends_with(" na letra \"" + letter + "\" de \"" + figure + "\"")) << seen[1];
}

// The match day of a league of divisions of 20, at the three screen sizes the links were seen
// at: every link and clickable control shows its cursor as the pointer comes and goes, before
// and after each is clicked. Planted: the division links take the hand back as soon as the
// pointer moves over them, as a label that restores the cursor it noted did; the pointer check
// names each link in turn after its click, the one the view was opened by (plain text since) as
// the pointer comes over it, and nothing else.
TEST_F(DrawnChecks, ADivisionLinkThatTakesTheHandBackOnceClickedIsReported) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1366, 768}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const std::vector<std::string> seen =
            Open("Form46_liga20_labvn2", w, h, [](Screen& screen, Form& form) {
                std::vector<std::string> found = PointerFaults(screen, form);
                for (const char* name : {"labvn2", "labvn3", "labvn4"}) {
                    auto& link = ControlNamed<TMarkupLabel>(form, name);
                    link.on_mouse_move = [&link](ShiftState, int x, int y) {
                        Rect r;
                        if (link.AnchorAt(x, y, r).empty()) link.cursor = crHandPoint;
                    };
                }
                for (const std::string& f : PointerFaults(screen, form))
                    found.push_back("plantado: " + f);
                return found;
            });
        std::set<std::string> links;
        for (const std::string& f : seen) {
            ASSERT_TRUE(f.starts_with("plantado: Form46.labvn")) << f;
            const bool clicked_before = f.starts_with("plantado: Form46.labvn2:");
            EXPECT_EQ(f.find("depois do clique") == std::string::npos, clicked_before) << f;
            EXPECT_TRUE(f.ends_with("a mão sobre o que não responde ao clique")) << f;
            links.insert(f.substr(0, f.find_first_of(" :", 10)));
        }
        EXPECT_EQ(links, (std::set<std::string>{"plantado: Form46.labvn2", "plantado: Form46.labvn3",
                                                "plantado: Form46.labvn4"}));
    }
}

}  // namespace
}  // namespace kv
