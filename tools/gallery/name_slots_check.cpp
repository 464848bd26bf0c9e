#include "tools/gallery/name_slots_check.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/national_team_file.h"
#include "editor/editor_session.h"
#include "platform/base/cp1252.h"
#include "platform/window/control.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tools/gallery/control_at.h"
#include "tools/gallery/recorded_texts.h"
#include "tools/gallery/widest_names.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/grid_control.h"

namespace kv {
namespace {

enum NameKind { kClub, kClubFullName, kStadium, kCoach, kPlayer, kNationalTeam, kKinds };

constexpr const char* kKindText[kKinds] = {
    "clube", "nome completo de clube", "estádio", "técnico", "jogador", "seleção"};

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
    for (const t_coach& coach : data.coaches) add(kCoach, coach.name);
    for (const auto& name : data.human_coach_names) add(kCoach, name);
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

}  // namespace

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

    const PixelView view = screen.BackBuffer();
    const Rect window = form.BoundsRect();
    // Each place's widest name of each kind.
    struct Widest {
        int width = -1;
        std::string name;
    };
    std::map<std::pair<std::string, NameKind>, Widest> slots;
    std::vector<std::string> faults;
    // A mark-up text draws each word as a run of its own: the runs one control draws one after
    // the other on a line are read as one text.
    struct Line {
        const void* painter = nullptr;
        int left = 0, top = 0, right = 0;
        std::string text;
    };
    std::vector<Line> lines;
    for (const DrawnText& t : texts) {
        if (t.surface != view.pixels) continue;
        if (!window.contains({t.left + t.width / 2, t.top + t.height / 2})) continue;
        if (!AnyLetterLeft(t, view)) continue;
        if (!lines.empty()) {
            Line& last = lines.back();
            if (last.painter == t.painter && std::abs(last.top - t.top) <= 2 &&
                t.left >= last.right - 3 && t.left <= last.right + 8) {
                last.text += t.text;
                last.right = t.left + t.width;
                continue;
            }
        }
        lines.push_back({t.painter, t.left, t.top, t.left + t.width, t.text});
    }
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
                    lines.push_back({static_cast<const Control*>(grid), at.left + cell.left + 1,
                                     at.top + cell.top, at.left + cell.right, text});
            }
        }
    });
    for (const Line& t : lines) {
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
