/*
 * Shared helpers of the competition screens: crest lookup, filling the league and state selectors,
 * and painting knock-out brackets. A bracket's places come from BracketPlaces, and its window
 * turns them into BracketBox values. PaintBracket draws those boxes, linking each column to the
 * next through PaintTieLinks and fitting every name together before PaintNamedBox puts it on the
 * club's colours. The same boxes later answer pointer hints through BracketTeamAt, so a window
 * must keep the boxes it last painted alive as long as its board.
 */
#include "screens/main/competition_window_parts.h"

#include "core/game_data.h"
#include "core/lookups.h"
#include "core/picture_paths.h"
#include "core/table_index.h"
#include "core/text_tables.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colour_contrast.h"
#include "platform/window/combo_box.h"
#include "screens/main/main_window.h"
#include "screens/match/fitted_text.h"
#include "screens/start/country_columns.h"
#include "screens/start/game_pictures.h"
#include "screens/start/program_pictures.h"
#include "ui/controls/control_classes.h"
#include "ui/grid/grid_control_classes.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {

// Registers the smooth, grid and markup control classes that the competition screens' layout
// tables name by class.
void RegisterCompetitionScreenClasses() {
    RegisterSmoothControlClasses();
    RegisterGridControlClasses();
    RegisterMarkupControlClasses();
}

// A function-local static, so every caller reads and assigns the same opener; it stays empty until
// some code assigns it.
std::function<void(int, int)>& MatchViewOpener() {
    static std::function<void(int, int)> opener;
    return opener;
}

// Teams outside the team table get -1 without any load. Each result, including a failed one stored
// as -1, is kept in loaded_, so a club's crest is loaded at most once per CrestImages and a
// missing one is not retried.
int CrestImages::Of(int team) {
    if (!InTable(Game().teams, team)) return -1;
    if (auto it = loaded_.find(team); it != loaded_.end()) return it->second;
    Picture crest;
    const std::string path = BuildCrestPath(team);
    // An empty path or a file that fails to load adds no image and records -1.
    const int index = !path.empty() && crest.LoadFromFile(path) ? list_.Add(crest) : -1;
    loaded_.emplace(team, index);
    return index;
}

// `states` is appended to, not cleared, so its entries line up with the combo's items only when it
// starts empty.
int FillStateSelector(ComboBox& combo, std::vector<int>& states,
                      const std::array<std::string_view, 27>& captions) {
    const GameData& data = Game();
    std::vector<std::string> items;
    std::vector<int> images;
    combo.images = &StateFlagImages();
    int chosen = -1;
    for (int s = 0; s < kStateCount; ++s) {
        if (!data.state_leagues[s].active) continue;
        states.push_back(s);
        items.emplace_back(captions[static_cast<std::size_t>(s)]);
        // A state whose index lies beyond the image list's count gets no flag (-1).
        images.push_back(s < combo.images->Count() ? s : -1);
        // Only the first active state with a human club is chosen; later ones never replace it.
        if (chosen < 0 && data.state_leagues[s].has_human_club) chosen = s;
    }
    // data.state_position is taken as it is, even when that state is inactive and so has no entry;
    // then the loop below selects nothing and that state is still returned.
    if (chosen < 0) chosen = data.state_position;
    combo.SetItems(items, images);
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i] == chosen) combo.SetItemIndex(static_cast<int>(i));
    return chosen;
}

// Later calls on the same form find the list by its component name and reuse it, so the flags are
// added once per form.
ImageList& FlagImages(Form& form) {
    if (auto* list = dynamic_cast<ImageList*>(form.FindComponent("ImageListFlags"))) return *list;
    ImageList& list = form.AddComponent<ImageList>("ImageListFlags");
    list.width = 20;
    list.height = 14;
    for (const Picture& flag : flag_pictures()) list.Add(flag);
    return list;
}

// Items follow data.league_configs in order, so an item's index is the index of a league
// configuration.
int FillLeagueSelector(ComboBox& combo, int country) {
    const GameData& data = Game();
    std::vector<std::string> items;
    std::vector<int> images;
    // With no image list attached, flags is 0 and every item gets -1, showing no flag.
    const int flags = combo.images ? combo.images->Count() : 0;
    for (const t_league_config& config : data.league_configs) {
        const int c = config.country;
        items.emplace_back(CountryName(c));
        images.push_back(c >= 0 && c < flags ? c : -1);
    }
    combo.SetItems(std::move(items), std::move(images));
    int first = FindLeagueConfig(data, country);
    // A country without a configuration (negative index), or an index past the items, falls back
    // to the first league.
    if (first < 0 || first >= combo.Count()) first = 0;
    combo.SetItemIndex(combo.Count() > 0 ? first : -1);
    combo.SetVisible(combo.Count() >= 2);
    return combo.Count() > 0 ? first : -1;
}

namespace {

// A name box's text: Arial 8, written a point smaller before it is cut short.
constexpr int kNameSize = 8;
// The number of points the fitting functions may shrink a name before they cut it short.
constexpr int kNameShrink = kNameSize - kSmallestTextSize;

// The black is only a default: PaintNamedBox replaces it with a colour readable on the club's
// background.
Font NameFont(bool bold) {
    return {"Arial", kNameSize, static_cast<FontStyles>(bold ? fsBold : 0), clBlack};
}

// The room of a name in its box: from 3 pixels in on the left to 2 short of the right.
Rect NameRoom(const Rect& box) {
    return {box.left + 3, box.top, box.right - 2, box.bottom};
}

// Teams outside the table get an empty name, which is what their boxes are fitted with.
std::string TeamName(int team) {
    const GameData& data = Game();
    return InTable(data.teams, team) ? data.teams[team].name.str() : std::string();
}

void PaintNamedBox(Canvas& canvas, const Rect& r, int team, const FittedText& name) {
    const GameData& data = Game();
    const bool known = InTable(data.teams, team);
    // An unknown team's box is filled grey and gets no text.
    canvas.brush.color = known ? static_cast<TColor>(data.teams[team].back_colour) : 0xC0C0C0;
    canvas.brush.style = bsSolid;
    canvas.FillRect(r);
    if (!known) return;
    canvas.font = name.font;
    // Some clubs' own colours barely differ (grey on grey): there the name goes black or white.
    canvas.font.color =
        ReadableTextColour(data.teams[team].text_colour, {data.teams[team].back_colour});
    // Transparent drawing keeps the club's fill behind the letters.
    canvas.bk_mode = BkMode::Transparent;
    Rect text = NameRoom(r);
    canvas.DrawText(name.shown, text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

// Fits this one name alone, unlike PaintBracket, which fits all of a board's names together.
void PaintTeamBox(Canvas& canvas, const Rect& r, int team, bool bold) {
    PaintNamedBox(canvas, r, team,
                  FitPlainText(NameFont(bold), TeamName(team), NameRoom(r).width(), kNameShrink));
}

// Each tie gets a box 28 pixels high around its centre. With first_ties 16, top 8 and pitch 33,
// the first column's centres are 24, 57, ..., 519, and the second column's first centre is (24 +
// 57) / 2 = 40. Five lefts give 16 + 8 + 4 + 2 + 1 = 31 places, with the final last.
std::vector<Rect> BracketPlaces(int first_ties, const std::vector<int>& lefts, int top, int pitch,
                                int width) {
    std::vector<Rect> places;
    std::vector<int> centres;
    for (int i = 0; i < first_ties; ++i) centres.push_back(top + i * pitch + pitch / 2);
    for (std::size_t column = 0; column < lefts.size() && !centres.empty(); ++column) {
        for (const int c : centres)
            places.push_back({lefts[column], c - 14, lefts[column] + width, c + 14});
        std::vector<int> next;
        // With an odd count, the last centre has no partner and feeds nothing. The outer loop ends
        // when the lefts run out or no centres remain.
        for (std::size_t i = 0; i + 1 < centres.size(); i += 2)
            next.push_back((centres[i] + centres[i + 1]) / 2);
        centres = std::move(next);
    }
    return places;
}

// The first box holding the point wins; a point on the middle row counts as the lower half.
int BracketTeamAt(const std::vector<BracketBox>& boxes, Point p) {
    for (const BracketBox& box : boxes) {
        if (!box.rect.contains(p)) continue;
        const int mid = (box.rect.top + box.rect.bottom) / 2;
        if (p.y < mid) return box.team1;
        return box.hide_second ? -1 : box.team2;
    }
    return -1;
}

void HintBracketTeams(Control& board, const std::vector<BracketBox>& boxes) {
    board.show_hint = true;
    // The handler keeps references to board and boxes, so the vector must outlive the board. It is
    // read at each move, so replacing its contents updates the hints.
    board.on_mouse_move = [&board, &boxes](ShiftState, int x, int y) {
        const GameData& data = Game();
        const int team = BracketTeamAt(boxes, {x, y});
        // A team outside the table, such as an empty side, clears the hint.
        board.hint = InTable(data.teams, team) ? data.teams[team].name.str() : std::string();
    };
}

void PaintTieCrests(Canvas& canvas, CrestImages& crests, std::span<const BracketBox> ties,
                    int left) {
    // The first crest goes at the box's top and the second one pixel below its middle, matching
    // the name halves PaintBracket draws.
    for (const BracketBox& box : ties) {
        const int mid = (box.rect.top + box.rect.bottom) / 2;
        const int a = crests.Of(box.team1);
        if (a >= 0) crests.list().Draw(canvas, left, box.rect.top, a);
        const int b = box.hide_second ? -1 : crests.Of(box.team2);
        if (b >= 0) crests.list().Draw(canvas, left, mid + 1, b);
    }
}

void PaintTieLinks(Canvas& canvas, std::span<const BracketBox> column,
                   std::span<const BracketBox> next) {
    canvas.pen.color = clWhite;
    canvas.pen.width = 1;
    // Ties 0 and 1 feed next tie 0, ties 2 and 3 feed next tie 1, and so on; the loop stops once
    // next has no tie k / 2.
    for (std::size_t k = 0; k < column.size() && k / 2 < next.size(); ++k) {
        const BracketBox& from = column[k];
        const Rect& to = next[k / 2].rect;
        // Under the score, from the tie to beside the tie it feeds, then to its middle.
        const int y = (from.rect.top + from.rect.bottom) / 2 + 7;
        const int middle = (to.top + to.bottom) / 2;
        // A mirrored tie's line leaves its left edge. For example, a right-half tie at x 647
        // feeding a tie whose right edge is 595 runs from 645 to 605, then to the middle row, then
        // to 595.
        const int start = from.mirrored ? from.rect.left - 2 : from.rect.right + 2;
        const int x = from.mirrored ? to.right + 10 : to.left - 5;
        canvas.MoveTo(start, y);
        canvas.LineTo(x, y);
        canvas.LineTo(x, middle);
        canvas.LineTo(from.mirrored ? to.right : to.left, middle);
    }
}

void PaintBracket(Canvas& canvas, const std::vector<BracketBox>& boxes, bool linked,
                  const Rect& champion_box, int champion) {
    if (linked) {
        // The columns follow each other in order, each half as long as the one before.
        const std::span<const BracketBox> all(boxes);
        // For 31 boxes this links 0-15 to 16-23, 16-23 to 24-27, 24-27 to 28-29 and 28-29 to 30; n
        // then becomes 1 and the loop stops.
        std::size_t first = 0, n = (boxes.size() + 1) / 2;
        while (n >= 2 && first + n < boxes.size()) {
            PaintTieLinks(canvas, all.subspan(first, n),
                          all.subspan(first + n, std::min(n / 2, boxes.size() - first - n)));
            first += n;
            n /= 2;
        }
    }
    // Every name of the board is fitted with the others, so that no two clubs read alike: the
    // two halves of each tie in turn, then the champion.
    auto halves = [](const BracketBox& box) {
        // The halves leave a 2-pixel gap across the middle: the upper one ends at mid - 1 and the
        // lower one starts at mid + 1.
        const Rect& r = box.rect;
        const int mid = (r.top + r.bottom) / 2;
        return std::pair<Rect, Rect>{{r.left, r.top, r.right, mid - 1},
                                     {r.left, mid + 1, r.right, r.bottom}};
    };
    // Names are pushed in the order the paint loop below consumes them, skipping hidden second
    // teams in both, so fitted[next] stays in step; the champion comes last.
    std::vector<TextInRoom> names;
    for (const BracketBox& box : boxes) {
        const auto [first, second] = halves(box);
        names.push_back({TeamName(box.team1), NameRoom(first).width()});
        if (!box.hide_second) names.push_back({TeamName(box.team2), NameRoom(second).width()});
    }
    // A champion_box with no width, such as an empty Rect, means no champion box and no caption.
    const bool crowned = champion_box.right > champion_box.left;
    if (crowned) names.push_back({TeamName(champion), NameRoom(champion_box).width()});
    const std::vector<FittedText> fitted = FitPlainTextsApart(NameFont(true), names, kNameShrink);
    std::size_t next = 0;
    for (const BracketBox& box : boxes) {
        const Rect& r = box.rect;
        const int mid = (r.top + r.bottom) / 2;
        const auto [first, second] = halves(box);
        PaintNamedBox(canvas, first, box.team1, fitted[next++]);
        if (!box.hide_second) PaintNamedBox(canvas, second, box.team2, fitted[next++]);
        if (!box.score.empty()) {
            canvas.font = {"Arial", 7, fsBold, clYellow};
            canvas.bk_mode = BkMode::Transparent;
            // The goals above the line to the next tie; a shoot-out's score ("P:4x5") under it,
            // where the gap between the columns holds it whole.
            // A mirrored tie's score ends beside it, on its left.
            const std::size_t shootout = box.score.find(';');
            // A strip 58 pixels wide outside the tie: right of it normally, left of it when
            // mirrored.
            const int left = box.mirrored ? r.left - 60 : r.right + 2;
            const int right = box.mirrored ? r.left - 2 : r.right + 60;
            const unsigned side = box.mirrored ? DT_RIGHT : DT_LEFT;
            Rect score = {left, r.top, right, mid + 3};
            canvas.DrawText(box.score.substr(0, shootout), score,
                            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | side);
            if (shootout != std::string::npos) {
                Rect penalties = {left, mid + 8, right, mid + 20};
                canvas.DrawText(box.score.substr(shootout + 1), penalties,
                                DT_SINGLELINE | DT_TOP | DT_NOPREFIX | side);
            }
        }
    }
    // The champion's name uses the last fitted entry; the caption sits 2 pixels below its box.
    if (crowned) {
        PaintNamedBox(canvas, champion_box, champion, fitted[next]);
        canvas.font = {"Arial", 8, fsBold, clYellow};
        canvas.bk_mode = BkMode::Transparent;
        canvas.TextOut(champion_box.left, champion_box.bottom + 2, "campeão");
    }
}

}  // namespace kv
