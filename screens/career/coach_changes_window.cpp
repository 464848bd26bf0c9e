/*
 * Shows a modal list of coach dismissals, one markup line per change with crest, club, dismissed
 * coach, replacement and reason. A header above uses the same indents. CoachChangeRows builds the
 * markup and fills the form's crests_ list, which the rows panel reads through idx: image sources.
 * The panel inside the scroll box grows with the number of changes. Escape, Enter and the Continue
 * button all end the modal loop with mrOk.
 */
#include "screens/career/coach_changes_window.h"

#include <algorithm>

#include "core/game_data.h"
#include "platform/window/screen.h"
#include "platform/window/scroll_box.h"
#include "screens/career/career_lists.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/coach_dismissals.h"
#include "ui/controls/control_classes.h"
#include "ui/markup/markup_control_classes.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// The layout holds markup and smooth controls, so both sets of classes are registered for
// BuildWindowLayout.
void RegisterCoachChangesClasses() {
    RegisterMarkupControlClasses();
    RegisterSmoothControlClasses();
}

// Height given to each change line when the constructor sizes the rows panel.
constexpr int kRowHeight = 20;

const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 10, 400, 24},
     .caption = "Demissões na rodada!",
     .font = {"Arial", 14, fsBold, clYellow},
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "Label2",
     .class_name = "TMarkupLabel",
     .bounds = {14, 42, 660, 16},
     .font = {"Arial", 8, fsBold, clWhite}},
    {.name = "ScrollBox1",
     .class_name = "TScrollBox",
     .bounds = {12, 60, 676, 240},
     .properties = {{"TabOrder", "1"}}},
    {.name = "p_camp",
     .class_name = "TUiSmoothPanel",
     .parent = "ScrollBox1",
     .bounds = {0, 0, 650, 220},
     .font = {"Arial", 8, fsBold, clWindowText}},
    {.name = "schemebutton2",
     .class_name = "TUiGlowButton",
     .bounds = {568, 310, 120, 28},
     .caption = "Continuar >>",
     .properties = {{"TabOrder", "0"}}},
};

// Gives an empty name for an index outside coaches, e.g. -1.
std::string CoachName(const GameData& data, int coach) {
    return coach >= 0 && coach < static_cast<int>(data.coaches.size())
               ? data.coaches[coach].name.str()
               : std::string();
}

}  // namespace

// Uses column indents 22, 172, 340 and 500, which match the header set in the constructor, so
// changing one means changing both. A team outside teams gives an empty club name and no crest.
// Each crest found is appended to crests and referenced as idx:N, N being its position: the third
// crest added is idx:2. Rows without a crest get an empty IMG source.
std::string CoachChangeRows(const GameData& data, const std::vector<t_coach_dismissal>& changes,
                            MarkupPictureList& crests) {
    std::string rows;
    for (const t_coach_dismissal& change : changes) {
        const bool known = change.team >= 0 && change.team < static_cast<int>(data.teams.size());
        const std::string club = known ? data.teams[change.team].name.str() : std::string();
        std::string crest;
        if (Picture picture = known ? CrestThumbnail(change.team, 18) : Picture{};
            !picture.empty()) {
            crests.Add(std::move(picture));
            crest = "idx:" + std::to_string(crests.Count() - 1);
        }
        rows += "<FONT color=\"#008040\"><IMG src=\"" + crest + "\">" + IndentTo(22) + club +
                IndentTo(172) + CoachName(data, change.old_coach) + IndentTo(340) +
                CoachName(data, change.new_coach) + IndentTo(500) +
                std::string(DismissalReasonText(change.reason)) + "</FONT><br>";
    }
    return rows;
}

const WindowLayout kForm57Layout = {
    .name = "Form57",
    .class_name = "TForm57",
    .client_width = 700,
    .client_height = 350,
    .font = {"Arial", 8, 0, clWindowText},
    .color = TColor(0x00602010),
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kControls,
    .register_classes = RegisterCoachChangesClasses,
};

TForm57::TForm57(const std::vector<t_coach_dismissal>& changes) : Form("Form57") {
    BuildWindowLayout(*this, kForm57Layout);
    TileGameBackground(*this);
    AnswerWindowKeys(
        *this,
        {.escape = EndWith(*this, mrOk), .enter = EndWith(*this, mrOk), .before_controls = true});
    // The header on the rows' own columns.
    ControlNamed<TMarkupLabel>(*this, "Label2")
        .SetHTMLText(
            IndentTo(22) + "Clube" + IndentTo(172) + "Técnico Demitido" + IndentTo(340) +
            "Substituto" + IndentTo(500) + "Motivo");
    auto& rows = ControlNamed<TUiSmoothPanel>(*this, "p_camp");
    // Taller than the box once the rows need it, so the box scrolls.
    const int height = static_cast<int>(changes.size()) * kRowHeight + 40;
    // The max keeps the layout height of 220 as a floor. E.g. 5 changes need 140 and stay at 220,
    // while 10 changes need 240.
    FitRowsPanel(rows, ControlNamed<ScrollBox>(*this, "ScrollBox1"), std::max(rows.Height(), height));
    // The panel reads its images from crests_, which CoachChangeRows fills on the next line; the
    // idx: numbers index into this list.
    rows.SetImages(&crests_);
    rows.Caption().SetHTMLText(CoachChangeRows(Game(), changes, crests_));
    ControlNamed<Control>(*this, "schemebutton2").on_click = [this] { SetModalResult(mrOk); };
    DoCreate();
}

void ShowCoachChangesWindow(const std::vector<t_coach_dismissal>& changes) {
    TForm57& form = Screen::Get().Create<TForm57>(changes);
    form.ShowModal();
    form.Release();
}

}  // namespace kv
