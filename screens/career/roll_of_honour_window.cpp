/*
 * Lists the winners of one competition season by season, with the runner-up, top scorer and
 * champion's coach. The competition is chosen through a combo and, where it applies, a country or
 * state combo. FillCompetitionList builds entries_, one Entry per combo item, from the
 * competitions the game has switched on. ShowCompetition turns the selected entry into a
 * competition id, asks RollOfHonour for its lines and writes them as one markup text on the p_camp
 * panel. Club rows draw crests added to crests_ and national-team rows draw flags from flags_;
 * each row's untrimmed top scorer text is kept in scorers_ so that hovering over a cut one shows
 * it whole.
 */
#include "screens/career/roll_of_honour_window.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/markup_escape.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/combo_box.h"
#include "platform/window/screen.h"
#include "platform/window/scroll_box.h"
#include "screens/career/career_lists.h"
#include "screens/match/fitted_text.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "screens/start/window_background.h"
#include "screens/start/window_keys.h"
#include "screens/start/window_layout.h"
#include "season/roll_of_honour.h"
#include "ui/controls/smooth_panel.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

constexpr int kBrazil = 29;
constexpr int kLineHeight = 20;
// Where the scorer's column starts on a club's roll and on a national team's, and where the
// coach's starts.
constexpr int kScorerX = 330;
constexpr int kNationalScorerX = 338;
constexpr int kCoachX = 580;

// `text` without its last character (all the bytes of it).
std::string WithoutLastCharacter(std::string text) {
    // Drops UTF-8 continuation bytes (10xxxxxx), then the lead byte, then any trailing spaces, so
    // "Ré" becomes "R" and "A B" becomes "A"; a "…" added afterwards never follows a space. An
    // empty string stays empty.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty()) text.pop_back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The top scorer's text in the room of his column: whole where the panel can write it so, a
// stretch between tabs being written up to two points smaller (never below 7 points); else his
// club's name cut short with "…", then his own: his goals always read.
std::string FitScorer(const TUiSmoothPanel& panel, const std::string& player,
                      const std::string& club, const std::string& goals, int room) {
    auto text = [&](const std::string& p, const std::string& c) {
        // The club's parentheses are left out whenever the club is empty, so a national-team
        // scorer reads "Name - 5 gols".
        return p + (club.empty() ? "" : " (" + c + ")") + " - " + goals + " gols";
    };
    // A font size of 8 gives 1, 9 or more gives 2, and 7 or less gives 0.
    const int smallest = std::clamp(panel.Caption().HTMLFont().size - 7, 0, 2);
    const std::string whole = text(player, club);
    if (panel.MarkupLineWidth(whole, smallest) <= room) return whole;
    auto fits = [&](const std::string& s) { return panel.MarkupLineWidth(s, smallest) <= room; };
    // Shortens the club one character at a time. The last try, with the club cut to nothing, is
    // "Name (…) - N gols".
    for (std::string c = club; !c.empty();) {
        c = WithoutLastCharacter(c);
        if (fits(text(player, c + "…"))) return text(player, c + "…");
    }
    // If no shortened club fits, the club becomes "…" alone (or stays absent when empty) and the
    // player's name is shortened the same way.
    const std::string no_club = club.empty() ? "" : "…";
    for (std::string p = player; !p.empty();) {
        p = WithoutLastCharacter(p);
        if (fits(text(p + "…", no_club))) return text(p + "…", no_club);
    }
    return whole;  // the column cuts it
}

// The constructor replaces Label3's caption with one built from IndentTo, so the scaled header
// columns line up with the rows.
const LayoutControl kControls[] = {
    {.name = "Label1",
     .class_name = "TLabel",
     .bounds = {12, 8, 300, 18},
     .caption = "Campeões",
     .font = kCareerTitleFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "Label2",
     .class_name = "TLabel",
     .bounds = {12, 38, 28, 14},
     .caption = "Ver:",
     .font = kCareerTextFont,
     .properties = {{"AutoSize", "False"}, {"Transparent", "True"}}},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {42, 34, 190, 21},
     .properties = {{"TabOrder", "0"}, {"DropDownCount", "20"}}},
    {.name = "combopais",
     .class_name = "TComboBoxEx",
     .bounds = {240, 34, 160, 21},
     .properties = {{"TabOrder", "1"}}},
    {.name = "combo2",
     .class_name = "TComboBoxEx",
     .bounds = {408, 34, 160, 21},
     .properties = {{"TabOrder", "2"}, {"Visible", "False"}}},
    {.name = "Label3",
     .class_name = "TMarkupLabel",
     .bounds = {14, 62, 740, 16},
     .caption = "<b>Ano<IND x=\"45\">Campeão<IND x=\"192\">Vice-Campeão<IND x=\"330\">"
                "Artilheiro<IND x=\"580\">Técnico Campeão</b>",
     .font = {"Tahoma", 8, 0, clYellow},
     .properties = {{"Transparent", "True"}}},
    {.name = "ScrollBox1", .class_name = "TScrollBox", .bounds = {12, 80, 756, 400}},
    {.name = "p_camp",
     .class_name = "TUiSmoothPanel",
     .parent = "ScrollBox1",
     .bounds = {0, 0, 736, 400},
     .font = {"Tahoma", 8, 0, clBlack}},
    {.name = "SchemeButton1",
     .class_name = "TSchemeButton",
     .bounds = {744, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "3"}}},
};

}  // namespace

const WindowLayout kForm29Layout = {
    .name = "Form29",
    .class_name = "TForm29",
    .client_width = 780,
    .client_height = 492,
    .caption = "Campeões",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kCareerBackground,
    .properties = {{"Position", "poScreenCenter"}, {"BorderStyle", "bsNone"}},
    .controls = kControls,
    .register_classes = RegisterCareerWindowClasses,
};

TForm29::TForm29() : Form("Form29") {
    BuildWindowLayout(*this, kForm29Layout);
    TileGameBackground(*this);
    // A list this large takes the whole of a screen of 800x600 or less.
    if (ScreenSizeClass() < 2) FillScreen(*this);
    // The header's columns at the rows' scaled places.
    ControlNamed<TMarkupLabel>(*this, "Label3")
        .SetHTMLText("<b>Ano" + IndentTo(45) + "Campeão" + IndentTo(192) + "Vice-Campeão" +
                     IndentTo(330) + "Artilheiro" + IndentTo(580) + "Técnico Campeão</b>");
    // Escape and Enter both close the window. Alt+F4 is not swallowed, and these keys are answered
    // before the controls see them.
    AnswerWindowKeys(*this, {.escape = [this] { Close(); },
                             .enter = [this] { Close(); },
                             .swallow_alt_f4 = false,
                             .before_controls = true});
    ControlNamed<Control>(*this, "SchemeButton1").on_click = [this] { Close(); };
    // Over a top scorer's text cut short, the hint is the whole of it.
    auto& rows = ControlNamed<TUiSmoothPanel>(*this, "p_camp");
    // Maps y to a row by proportion: with 10 scorers over an extent 200 high, y 45 below the top
    // gives 450 / 200 = 2, the third row. The hint shows only between the scorer and coach
    // columns, and only on rows whose scorer text was cut, because scorers_ holds empty strings
    // for the rest.
    rows.on_mouse_move = [this, &rows](ShiftState, int x, int y) {
        const Rect box = rows.MarkupRect();
        const int line = scorers_.empty() || box.height() <= 0
                             ? -1
                             : (y - box.top) * static_cast<int>(scorers_.size()) /
                                   std::max(1, rows.MarkupExtent().cy);
        const bool over = x >= box.left + ScaledToScreen(kScorerX) &&
                          x < box.left + ScaledToScreen(kCoachX) && line >= 0 &&
                          line < static_cast<int>(scorers_.size()) && y >= box.top;
        rows.hint = over ? scorers_[static_cast<std::size_t>(line)] : std::string();
        rows.show_hint = !rows.hint.empty();
    };
    Competitions().on_change = [this] { combo1Change(); };
    Countries().on_change = [this] { combopaisChange(); };
    States().on_change = [this] { combo2Change(); };

    const GameData& data = Game();
    const int user = data.game_state.user_club;
    const bool has_user = user >= 0 && user < static_cast<int>(data.teams.size());
    // The country combo starts on the user's club's country, or on kBrazil when there is no user
    // club; a negative result from FillLeagueCombo becomes 0.
    league_ =
        std::max(0, FillLeagueCombo(Countries(), has_user ? data.teams[user].country : kBrazil));
    // states_ maps each States() item to its state number, for active leagues only. The user's own
    // state is preselected when it is listed, otherwise the first item.
    if (data.game_state.state_leagues_on) {
        int chosen = 0;
        States().images = &StateFlagImages();
        for (int s = 0; s < kStateCount; ++s) {
            if (!data.state_leagues[s].active) continue;
            if (has_user && data.teams[user].state == s) chosen = static_cast<int>(states_.size());
            States().AddItem(std::string(state_adjectives[s]), s);
            states_.push_back(s);
        }
        if (!states_.empty()) States().SetItemIndex(chosen);
    }
    // The finalists' flags stand before their names as the clubs' crests do, in the same
    // square, whatever the size of the flag pictures.
    for (int n = 0; n < static_cast<int>(flag_pictures().size()); ++n)
        flags_.Add(FlagThumbnail(n, kThumbnailSide));
    // entries_ has to be filled before ShowCompetition, which reads the selected item through it.
    FillCompetitionList();
    ShowCompetition();
}

ComboBox& TForm29::Competitions() {
    // Each accessor looks up its combo by layout name on every call.
    return ControlNamed<ComboBox>(*this, "combo1");
}
ComboBox& TForm29::Countries() {
    return ControlNamed<ComboBox>(*this, "combopais");
}
ComboBox& TForm29::States() {
    return ControlNamed<ComboBox>(*this, "combo2");
}

void TForm29::FillCompetitionList() {
    const GameData& data = Game();
    const t_game_state& gs = data.game_state;
    // Before the rebuild, the kind of the selected entry is noted. Only a national cup stays
    // selected across the rebuild: switching country while "Copa" is shown keeps the cup, and
    // anything else returns to the first entry.
    const int index = Competitions().ItemIndex();
    const int previous_kind =
        index >= 0 && index < static_cast<int>(entries_.size()) ? entries_[index].kind : -1;
    entries_.clear();
    Competitions().Clear();
    // Keeps entries_ and the combo's items in step, so item i always describes entries_[i].
    auto add = [this](const std::string& caption, Entry entry) {
        Competitions().AddItem(caption);
        entries_.push_back(entry);
    };
    // A league_ past the end of league_configs counts as one division.
    const int divisions = league_ < static_cast<int>(data.league_configs.size())
                              ? data.league_configs[league_].division_count
                              : 1;
    // Each Entry is {kind, area, division}, with -1 in a field the competition does not use.
    add("Nacional - 1ª divisão", {ckNationalLeague, league_, 1});
    if (divisions >= 2) add("Nacional - 2ª divisão", {ckNationalLeague, league_, 2});
    if (divisions >= 3) add("Nacional - 3ª divisão", {ckNationalLeague, league_, 3});
    if (OffersFourthDivision(data, league_))
        add("Nacional - 4ª divisão", {ckNationalLeague, league_, 4});
    if (gs.national_cup_on) add("Copa", {ckNationalCup, league_, -1});
    if (gs.state_leagues_on) add("Estadual", {ckStateChampionship, -1, -1});
    if (gs.continental_cup_on) {
        add("Libertadores", {ckContinentalCup, 29, -1});
        add("Liga dos Campeões", {ckContinentalCup, 3, -1});
        add(std::string(continental_cup_names[2]), {ckContinentalCup, 1, -1});
        add(std::string(continental_cup_names[3]), {ckContinentalCup, 49, -1});
    }
    if (gs.second_continental_cup_on) {
        add("Sul-Americana", {ckSecondContinentalCup, 29, -1});
        add("Liga Europa da UEFA", {ckSecondContinentalCup, 3, -1});
    }
    // Offered only from season 3 on, and only when both continental cups run.
    if (gs.continental_cup_on && gs.second_continental_cup_on && gs.season > 2) {
        add("Recopa Sul-Americana", {10, 29, -1});
        add("Recopa Europeia", {10, 3, -1});
    }
    if (gs.continental_cup_on) add("Mundial de Clubes", {5, -1, -1});
    if (gs.world_cup_on) add("Copa do Mundo", {7, -1, -1});
    if (gs.copa_america_on) add("Copa América", {8, -1, -1});
    if (gs.euro_on) add("Eurocopa", {9, -1, -1});
    int select = 0;
    if (previous_kind == ckNationalCup)
        for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
            if (entries_[i].kind == ckNationalCup) select = i;
    Competitions().SetItemIndex(select);
}

void TForm29::combo1Change() {
    ShowCompetition();
}

void TForm29::combopaisChange() {
    // The country combo's item index is used directly as the league_configs index.
    league_ = std::max(0, Countries().ItemIndex());
    FillCompetitionList();
    ShowCompetition();
}

void TForm29::combo2Change() {
    ShowCompetition();
}

// For national teams the picture index is the team's country, matching flags_. For clubs, a new
// crest thumbnail is appended to crests_ and its index is returned. A team out of range, or one
// with no crest, gets no picture tag.
std::string TForm29::TeamPicture(int team, bool national) {
    const GameData& data = Game();
    if (team < 0 || team >= static_cast<int>(data.teams.size())) return "";
    if (national) return "<IMG src=\"idx:" + std::to_string(data.teams[team].country) + "\">";
    Picture crest = CrestThumbnail(team, kThumbnailSide);
    if (crest.empty()) return "";
    crests_.Add(std::move(crest));
    return "<IMG src=\"idx:" + std::to_string(crests_.Count() - 1) + "\">";
}

void TForm29::ShowCompetition() {
    BusyCursor busy;
    const GameData& data = Game();
    const int index = Competitions().ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const Entry e = entries_[index];
    // Kinds 7 to 9 are shown with flags, at the national scorer column, and with no club beside
    // the top scorer.
    const bool national = e.kind >= 7 && e.kind <= 9;
    States().SetVisible(e.kind == ckStateChampionship);
    // The country combo shows only for league and cup entries, and only when there is more than
    // one league to choose from.
    Countries().SetVisible((e.kind == ckNationalLeague || e.kind == ckNationalCup) &&
                           data.league_configs.size() > 1);
    // competition stays 0 when the selected state or the entry's area is out of range.
    int competition = 0;
    if (e.kind == ckStateChampionship) {
        const int i = States().ItemIndex();
        if (i >= 0 && i < static_cast<int>(states_.size()))
            competition = FindCompetitionId(data, e.kind, 0, 0, states_[i], 1);
    } else if (e.kind == ckNationalLeague || e.kind == ckNationalCup) {
        if (e.area < static_cast<int>(data.league_configs.size()))
            competition = FindCompetitionId(data, e.kind, data.league_configs[e.area].country,
                                            e.division, -1, -1);
    } else if (e.kind == 4 || e.kind == 6 || e.kind == 10) {
        competition = FindCompetitionId(data, e.kind, e.area, -1, -1, -1);
    } else {
        competition = FindCompetitionId(data, e.kind, -1, -1, -1, -1);
    }
    shown_competition_ = competition;

    auto name = [&](int team) {
        return team >= 0 && team < static_cast<int>(data.teams.size()) ? data.teams[team].name.str()
                                                                       : std::string();
    };
    std::string text;
    const auto lines = RollOfHonour(data, competition);
    auto& panel = ControlNamed<TUiSmoothPanel>(*this, "p_camp");
    const int scorer_x = ScaledToScreen(national ? kNationalScorerX : kScorerX);
    // Leaves one non-breaking space before the coach's column; on a club roll at scale 1, the room
    // is 580 - 330 = 250 less that space.
    const int scorer_room = ScaledToScreen(kCoachX) - scorer_x - panel.MarkupLineWidth("&nbsp;");
    // The coach's column runs to the panel's edge: a name typed in the widest letters is cut
    // short with "…" there.
    const int coach_room =
        panel.ClientWidth() - ScaledToScreen(kCoachX) - 2 * panel.MarkupLineWidth("&nbsp;");
    const TextFits coach_fits = [&](const std::string& coach) {
        return panel.MarkupLineWidth(EscapeMarkupText(coach)) <= coach_room;
    };
    scorers_.clear();
    for (const t_honour_line& line : lines) {
        // The year column is 2013 plus the season, so season 1 reads 2014.
        text += "<FONT color=\"#008040\">" + std::to_string(2013 + line.season);
        // Each picture is placed 7 units before its name, at 38 and 185, ahead of names at 45 and
        // 192, matching the header.
        text += IndentTo(38) + TeamPicture(line.champion, national) + IndentTo(45) +
                name(line.champion);
        text += IndentTo(185) + TeamPicture(line.runner_up, national) + IndentTo(192) +
                name(line.runner_up);
        text += IndentTo(national ? kNationalScorerX : kScorerX);
        std::string whole_scorer, shown_scorer;
        if (line.scorer_entry >= 0) {
            const t_top_scorer& s = data.top_scorers[line.scorer_entry];
            const std::string player =
                s.player >= 0 && s.player < static_cast<int>(data.players.size())
                    ? data.players[s.player].name.str()
                    : std::string();
            const std::string club = national ? std::string() : name(s.team);
            const std::string goals = std::to_string(s.goals);
            // A room of 1 << 20 lets the whole text pass FitScorer's first check, so whole_scorer
            // is the untrimmed text to compare against.
            whole_scorer = FitScorer(panel, player, club, goals, 1 << 20);
            shown_scorer = FitScorer(panel, player, club, goals, scorer_room);
            text += shown_scorer;
        }
        // One entry per row, empty when nothing was cut or there is no scorer, so the hover
        // handler's row number indexes scorers_ directly.
        scorers_.push_back(shown_scorer == whole_scorer ? std::string() : whole_scorer);
        text +=
            IndentTo(kCoachX) + EscapeMarkupText(CutToFit(line.coach, coach_fits)) + "</FONT><br>";
    }
    text_ = text;
    // Set before the text so that its "idx:" pictures are looked up in the list this competition
    // uses.
    panel.SetImages(national ? static_cast<const MarkupImageList*>(&flags_) : &crests_);
    // 25 rows need 500, which is over 400, so the panel becomes 540 high; 15 rows need 300 and
    // pass 0.
    const int needed = static_cast<int>(lines.size()) * kLineHeight;
    auto& box = ControlNamed<ScrollBox>(*this, "ScrollBox1");
    // Rows beyond the box's height make the panel taller, and the box scrolls; fewer leave it
    // the box's own height, with no scroll bar for nothing.
    FitRowsPanel(panel, box, needed > 400 ? needed + 40 : 0);
    panel.Caption().SetHTMLText(text_);
    // A newly shown competition starts scrolled to the top.
    box.SetScrollPos(0);
}

void ShowRollOfHonourWindow() {
    // The constructor already fills in the first competition, so the window opens showing it.
    auto& form = CreateWhileBusy<TForm29>();
    form.ShowModal();
    form.Release();
}

}  // namespace kv
