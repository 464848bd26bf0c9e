#include "tools/gallery/name_slots_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/markup_escape.h"
#include "core/national_team_file.h"
#include "editor/editor_session.h"
#include "platform/base/cp1252.h"
#include "platform/base/utf8.h"
#include "platform/window/control.h"
#include "platform/window/edit.h"
#include "platform/window/form.h"
#include "platform/window/memo.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "tools/gallery/widest_names.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/grid_control.h"
#include "ui/markup/markup_label.h"

namespace kv {
namespace {

// A human coach's name is what he typed, of a width no name of the database has: the names of
// the database's coaches are judged among themselves.
enum NameKind {
    kClub,
    kClubFullName,
    kStadium,
    kCoach,
    kHumanCoach,
    kPlayer,
    kNationalTeam,
    kKinds
};

constexpr const char* kKindText[kKinds] = {"clube",   "nome completo de clube", "estádio",
                                           "técnico", "técnico humano",         "jogador",
                                           "seleção"};

// The names of each kind, and the widest of each.
class Catalogue {
  public:
    void Add(NameKind kind, const std::string& name) {
        if (name.empty()) return;
        std::vector<NameKind>& kinds = kinds_[name];
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
        widest_[kind] = std::max(widest_[kind], gallery::NameWidth(name));
        longest_ = std::max(longest_, name.size());
    }
    template <std::size_t N>
    void Add(NameKind kind, const PString<N>& name) {
        Add(kind, name.str());
    }
    const std::vector<NameKind>* Find(std::string_view name) const {
        const auto at = kinds_.find(name);
        return at == kinds_.end() ? nullptr : &at->second;
    }
    int Widest(NameKind kind) const { return widest_[kind]; }
    std::size_t Longest() const { return longest_; }

  private:
    // Looked up by the stretches of a text, without copying them.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, std::vector<NameKind>, Hash, std::equal_to<>> kinds_;
    std::array<int, kKinds> widest_{};
    std::size_t longest_ = 0;
};

// The sample database's own names, whichever the gallery deals in their place: a window that
// shows one shows a name the dealing missed.
const Catalogue& SampleNames() {
    static const Catalogue names = [] {
        Catalogue c;
        const std::string teams = KORVANEL_SAMPLE_TEAMS;
        for (const std::string& name : ListClubFiles(teams)) {
            const auto file = ReadClubFile(teams, name);
            if (!file) continue;
            c.Add(kClub, file->club.short_name);
            c.Add(kClubFullName, file->club.full_name);
            c.Add(kStadium, file->club.stadium);
            c.Add(kCoach, file->club.coach_name);
            for (const auto& p : file->squad.player_names)
                if (IsNamedSlot(p)) c.Add(kPlayer, p);
        }
        const std::string nations = teams + "/selecoes";
        for (const std::string& name : ListNationalTeamFiles(nations)) {
            const auto file = ReadNationalTeamFile(nations, name);
            if (!file) continue;
            c.Add(kCoach, file->record.coach_name);
            for (const auto& p : file->record.player_names)
                if (IsNamedSlot(p)) c.Add(kPlayer, p);
        }
        return c;
    }();
    return names;
}

// The names the game and the editor hold now: thousands of records, few names.
Catalogue HeldNames() {
    Catalogue c;
    std::array<std::unordered_set<std::string_view>, kKinds> seen;
    const auto add = [&](NameKind kind, const auto& name) {
        const std::string_view raw = name.raw();
        if (!raw.empty() && seen[kind].insert(raw).second) c.Add(kind, Cp1252ToUtf8(raw));
    };
    const GameData& data = Game();
    const int clubs = ClubLimit(data);
    for (int t = 0; t < static_cast<int>(data.teams.size()); ++t) {
        const t_team& team = data.teams[static_cast<std::size_t>(t)];
        add(t < clubs ? kClub : kNationalTeam, team.name);
        if (t < clubs) add(kStadium, team.stadium);
    }
    for (const t_coach& coach : data.coaches) add(coach.human ? kHumanCoach : kCoach, coach.name);
    for (const auto& name : data.human_coach_names) add(kHumanCoach, name);
    for (std::size_t p = 1; p < data.players.size(); ++p) add(kPlayer, data.players[p].name);
    const EditorDatabase& db = Editor().db;
    for (const EditorClub& club : db.clubs()) {
        add(kClub, club.club.short_name);
        add(kClubFullName, club.club.full_name);
        add(kStadium, club.club.stadium);
        add(kCoach, club.club.coach_name);
        for (const auto& p : club.squad.player_names)
            if (IsNamedSlot(p)) add(kPlayer, p);
    }
    for (int country = 0; country < kEditorNationalTeams; ++country) {
        const t_national_team_file_record& n = db.national_team(country);
        add(kCoach, n.coach_name);
        for (const auto& p : n.player_names)
            if (IsNamedSlot(p)) add(kPlayer, p);
    }
    return c;
}

// A byte of a word: a letter or digit, or part of a letter outside ASCII.
bool WordByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

// Where a name drawn stands: its control, and in a list its column.
std::string SlotOf(const Control& c, int text_left) {
    std::string slot = c.Name();
    if (const auto* grid = dynamic_cast<const TGrCustomGridControl*>(&c)) {
        const int col = grid->ColumnAtX(text_left - ScreenRect(c).left);
        if (col >= 0 && col < grid->Columns().Count())
            slot += "[" + grid->Columns().GetItem(col).Name() + "]";
    }
    return slot;
}

void AddGridCellLines(Form& form, std::vector<JoinedLine>& lines) {
    // A list's cells that fit are copied from pictures of their texts, which a recorder does not
    // see drawn: each cell in view is read as its list draws it.
    ForEachControl(form, [&](Control& c) {
        auto* grid = dynamic_cast<TGrCustomGridControl*>(&c);
        if (!grid || !grid->Showing()) return;
        const Rect at = ScreenRect(*grid);
        for (int row = std::max(0, grid->TopRow()); row < grid->GetRowCount(); ++row) {
            if (!grid->IsRowShown(row)) continue;
            if (grid->GetCellRect(0, row).top >= grid->ClientHeight()) break;
            for (int col = 0; col < grid->Columns().Count(); ++col) {
                if (!grid->Columns().GetItem(col).Visible()) continue;
                std::string text;
                grid->GetDrawText(col, row, text);
                const Rect cell = grid->GetCellRect(col, row);
                if (!text.empty())
                    lines.push_back({static_cast<const Control*>(grid),
                                     at.left + cell.left + 1,
                                     at.top + cell.top,
                                     at.left + cell.right,
                                     text,
                                     {}});
            }
        }
    });
}

// The part of the screen where `c` shows: its rectangle inside those of what holds it.
Rect VisibleBox(const Control& c) {
    Rect box = ScreenRect(c);
    for (const Control* holder = c.Parent(); holder; holder = holder->Parent()) {
        const Rect h = ScreenRect(*holder);
        box = {std::max(box.left, h.left), std::max(box.top, h.top), std::min(box.right, h.right),
               std::min(box.bottom, h.bottom)};
    }
    return box;
}

// The text a control is given to show, as it holds it: a label's caption, a mark-up label's
// mark-up, a smooth panel's or smooth label's caption. Empty for the rest.
std::string GivenText(const Control& c) {
    if (const auto* markup = dynamic_cast<const TMarkupLabel*>(&c)) return markup->GetDisplayText();
    if (const auto* panel = dynamic_cast<const TUiSmoothPanel*>(&c))
        return panel->Caption().HTMLText();
    if (const auto* smooth = dynamic_cast<const TUiSmoothLabel*>(&c))
        return smooth->Caption().Text();
    if (dynamic_cast<const Edit*>(&c) || dynamic_cast<const Memo*>(&c)) return {};
    return c.Caption();
}

// Where a box a player types into draws: its text scrolls past its edges as he types.
bool TypedInto(const void* painter) {
    const auto* c = static_cast<const Control*>(painter);
    return dynamic_cast<const Edit*>(c) || dynamic_cast<const Memo*>(c);
}

// How many bytes of `name` the text at `at` starts with, on a character boundary.
std::size_t StartOfNameAt(const std::string& text, std::size_t at, const std::string& name) {
    std::size_t n = 0;
    while (n < name.size() && at + n < text.size() && text[at + n] == name[n]) ++n;
    while (n > 0 && n < name.size() && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) --n;
    return n;
}

// A stretch of a name drawn without "…" after it is taken for the name cut flat from this many
// characters on: fewer may be another word that starts alike.
constexpr std::size_t kCutNameLetters = 3;

}  // namespace

std::vector<std::string> CutCoachNames(Screen& screen, Form& form) {
    return CutCoachNames(RecordWindowTexts(screen, form), screen, form);
}

std::vector<std::string> CutCoachNames(const std::vector<DrawnText>& texts, Screen& screen,
                                       Form& form) {
    const GameData& data = Game();
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    };
    for (const t_coach& c : data.coaches)
        if (c.human || c.name.str() == gallery::LongestCoachName()) add(c.name.str());
    for (const auto& name : data.human_coach_names) add(name.str());

    std::vector<JoinedLine> lines = JoinedLines(texts, screen, form);
    AddGridCellLines(form, lines);
    std::vector<std::string> faults;
    // The places that drew a piece of each name, and those reported.
    std::set<std::pair<const void*, std::string>> drawn, reported;
    const auto fault = [&](const void* painter, const std::string& name, const std::string& what) {
        if (!reported.insert({painter, name}).second) return;
        const auto* by = static_cast<const Control*>(painter);
        faults.push_back((by ? by->Name() : std::string("?")) + ": técnico \"" + name + "\" " +
                         what);
    };
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const JoinedLine& line = lines[l];
        const auto* by = static_cast<const Control*>(line.painter);
        if (!by || !Inside(by, form) || TypedInto(by)) continue;
        const std::string& s = line.text;
        for (const std::string& name : names)
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (i > 0 && WordByte(s[i - 1])) continue;
                const std::size_t k = StartOfNameAt(s, i, name);
                if (k == 0) continue;
                std::size_t after = i + k;
                while (after < s.size() && s[after] == ' ') ++after;
                const bool whole = k == name.size();
                const bool shortened =
                    !whole && (s.compare(after, 3, "…") == 0 || s.compare(after, 3, "...") == 0);
                if (!whole && !shortened && ToUtf32(s.substr(i, k)).size() < kCutNameLetters)
                    continue;
                drawn.insert({line.painter, name});
                if (!whole && !shortened) {
                    fault(line.painter, name,
                          "cortado sem \"…\": \"" + Words(s.substr(i, k)) + "\"");
                    continue;
                }
                // Its letters inside what shows them: a shadow's are judged by the text on top.
                const Rect box = VisibleBox(*by);
                for (const auto& [from, run] : line.runs) {
                    if (from >= i + k + 3 || from + run->text.size() <= i) continue;
                    const std::size_t at = static_cast<std::size_t>(run - texts.data());
                    if (at < texts.size() && DrawnAgainNear(texts, at)) continue;
                    const Rect ink{run->left, run->top, run->left + run->width,
                                   run->top + run->height};
                    if (ink.empty()) continue;
                    const int cut = std::max(run->cut_left, run->cut_right);
                    if (cut >= 2)
                        fault(line.painter, name,
                              "cortado sem \"…\" na borda (" + std::to_string(cut) + " px)");
                    else if (ink.left < box.left - 1 || ink.right > box.right + 1 ||
                             ink.top < box.top - 1 || ink.bottom > box.bottom + 1)
                        fault(line.painter, name,
                              "desenhado fora de " + by->Name() + " (" + std::to_string(ink.left) +
                                  ".." + std::to_string(ink.right) + " x " +
                                  std::to_string(ink.top) + ".." + std::to_string(ink.bottom) +
                                  ", visível " + std::to_string(box.left) + ".." +
                                  std::to_string(box.right) + " x " + std::to_string(box.top) +
                                  ".." + std::to_string(box.bottom) + ")");
                }
                i += k - 1;
            }
    }
    // A control given a name to show draws at least its start.
    ForEachControl(form, [&](Control& c) {
        if (!c.Showing()) return;
        const std::string given = GivenText(c);
        for (const std::string& name : names)
            if ((given.find(name) != std::string::npos ||
                 given.find(EscapeMarkupText(name)) != std::string::npos) &&
                !drawn.count({&c, name}))
                fault(&c, name, "não desenhado");
    });
    return faults;
}

void ReadSampleNames() {
    SampleNames();
}

std::vector<std::string> NarrowNameSlots(Screen& screen, Form& form) {
    return NarrowNameSlots(RecordWindowTexts(screen, form), screen, form);
}

std::vector<std::string> NarrowNameSlots(const std::vector<DrawnText>& texts, Screen& screen,
                                         Form& form) {
    const Catalogue& sample = SampleNames();
    const Catalogue held = HeldNames();
    std::array<int, kKinds> widest{};
    for (int k = 0; k < kKinds; ++k)
        widest[k] = std::max(sample.Widest(NameKind(k)), held.Widest(NameKind(k)));
    const std::size_t longest = std::max(sample.Longest(), held.Longest());

    // Each place's widest name of each kind.
    struct Widest {
        int width = -1;
        std::string name;
    };
    std::map<std::pair<std::string, NameKind>, Widest> slots;
    std::vector<std::string> faults;
    std::vector<JoinedLine> lines = JoinedLines(texts, screen, form);
    AddGridCellLines(form, lines);
    for (const JoinedLine& t : lines) {
        const std::string& s = t.text;
        std::vector<std::size_t> ends;
        for (std::size_t j = 1; j <= s.size(); ++j)
            if (WordByte(s[j - 1]) || s[j - 1] == '.')
                if (j == s.size() || !WordByte(s[j])) ends.push_back(j);
        for (std::size_t i = 0; i < s.size();) {
            if (!WordByte(s[i]) || (i > 0 && WordByte(s[i - 1]))) {
                ++i;
                continue;
            }
            // The longest name that starts here.
            std::size_t found = 0;
            std::vector<NameKind> kinds;
            for (auto end = ends.rbegin(); end != ends.rend() && !found; ++end) {
                if (*end <= i || *end - i > longest) continue;
                const std::string_view name(s.data() + i, *end - i);
                for (const Catalogue* c : {&held, &sample})
                    if (const std::vector<NameKind>* k = c->Find(name)) {
                        found = *end;
                        kinds.insert(kinds.end(), k->begin(), k->end());
                    }
            }
            if (!found) {
                ++i;
                continue;
            }
            const std::string name = s.substr(i, found - i);
            i = found;
            const auto* painter = static_cast<const Control*>(t.painter);
            if (!painter) {
                faults.push_back("\"" + name + "\" desenhado por nenhum controle");
                continue;
            }
            if (!Inside(painter, form)) continue;
            const std::string slot = SlotOf(*painter, t.left);
            // A name of several kinds (a coach who has a player's name) is judged by the kind
            // it is widest among.
            NameKind kind = kinds.front();
            for (const NameKind k : kinds)
                if (widest[k] < widest[kind]) kind = k;
            Widest& w = slots[{slot, kind}];
            if (gallery::NameWidth(name) > w.width) w = {gallery::NameWidth(name), name};
        }
    }
    for (const auto& [place, w] : slots) {
        const int least = static_cast<int>(gallery::kWidestShare * widest[place.second] + 0.999);
        if (w.width >= least) continue;
        faults.push_back(place.first + ": " + kKindText[place.second] + " \"" + w.name + "\" (" +
                         std::to_string(w.width) + " px) mais estreito que os mais largos (" +
                         std::to_string(least) + " px)");
    }
    return faults;
}

}  // namespace kv
