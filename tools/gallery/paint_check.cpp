#include "tools/gallery/paint_check.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "editor/editor_database.h"
#include "editor/editor_session.h"

namespace kv::gallery {
namespace {

// The game and the editor's database as a paint may find them.
struct State {
    std::string game;
    std::vector<EditorClub> clubs;
    std::vector<t_national_team_file_record> national_teams;
};

State Now() {
    const EditorDatabase& db = Editor().db;
    State s{WriteSavedGame(Game()), db.clubs(), {}};
    s.national_teams.reserve(kEditorNationalTeams);
    for (int country = 0; country < kEditorNationalTeams; ++country)
        s.national_teams.push_back(db.national_team(country));
    return s;
}

// The name of the first of the record's members that differs between `a` and `b`; empty when
// none does.
template <class R, class... T>
std::string MemberChanged(const R& a, const R& b, std::pair<const char*, T R::*>... members) {
    std::string name;
    ((name.empty() && !(a.*members.second == b.*members.second) ? name = members.first : name),
     ...);
    return name;
}

#define KV_MEMBER(R, m) std::pair<const char*, decltype(R::m) R::*>(#m, &R::m)

std::string ClubChanged(const EditorClub& a, const EditorClub& b) {
    using C = t_club_file_record;
    if (const std::string m = MemberChanged(
            a.club, b.club, KV_MEMBER(C, country), KV_MEMBER(C, squad_complete),
            KV_MEMBER(C, version), KV_MEMBER(C, level), KV_MEMBER(C, short_name),
            KV_MEMBER(C, full_name), KV_MEMBER(C, stadium), KV_MEMBER(C, file_name),
            KV_MEMBER(C, picture_name), KV_MEMBER(C, coach_name), KV_MEMBER(C, back_colour),
            KV_MEMBER(C, text_colour), KV_MEMBER(C, state), KV_MEMBER(C, reputation),
            KV_MEMBER(C, kit_colour), KV_MEMBER(C, club_id), KV_MEMBER(C, sort_key),
            KV_MEMBER(C, capacity));
        !m.empty())
        return "club." + m;
    using S = t_squad_file_record;
    if (const std::string m = MemberChanged(
            a.squad, b.squad, KV_MEMBER(S, player_names), KV_MEMBER(S, star),
            KV_MEMBER(S, nationality), KV_MEMBER(S, age), KV_MEMBER(S, position),
            KV_MEMBER(S, starter), KV_MEMBER(S, characteristic1), KV_MEMBER(S, characteristic2),
            KV_MEMBER(S, side), KV_MEMBER(S, reserved));
        !m.empty())
        return "squad." + m;
    if (a.path != b.path) return "path";
    if (a.deleted != b.deleted) return "deleted";
    return {};
}

std::string NationalTeamChanged(const t_national_team_file_record& a,
                                const t_national_team_file_record& b) {
    using N = t_national_team_file_record;
    return MemberChanged(
        a, b, KV_MEMBER(N, country), KV_MEMBER(N, continent), KV_MEMBER(N, picture_name),
        KV_MEMBER(N, coach_name), KV_MEMBER(N, level), KV_MEMBER(N, squad_complete),
        KV_MEMBER(N, text_colour), KV_MEMBER(N, back_colour), KV_MEMBER(N, reserved1),
        KV_MEMBER(N, player_names), KV_MEMBER(N, age), KV_MEMBER(N, position),
        KV_MEMBER(N, starter), KV_MEMBER(N, characteristic1), KV_MEMBER(N, characteristic2),
        KV_MEMBER(N, star), KV_MEMBER(N, version), KV_MEMBER(N, side), KV_MEMBER(N, reserved),
        KV_MEMBER(N, reputation));
}

#undef KV_MEMBER

// The first field of the game, else of the editor's database, that differs between two states;
// empty when none does.
std::string FieldChanged(const State& before, const State& after) {
    if (after.game != before.game) {
        const auto [at, _] =
            std::mismatch(before.game.begin(), before.game.end(), after.game.begin(),
                          after.game.end());
        return "a pintura mudou o jogo: " +
               SavedGameFieldAt(Game(), static_cast<std::size_t>(at - before.game.begin()));
    }
    const std::string editor = "a pintura mudou o banco do editor: ";
    if (after.clubs.size() != before.clubs.size()) return editor + "clubs";
    for (std::size_t i = 0; i < before.clubs.size(); ++i)
        if (const std::string m = ClubChanged(before.clubs[i], after.clubs[i]); !m.empty())
            return editor + "clubs[" + std::to_string(i) + "]." + m;
    for (std::size_t i = 0; i < before.national_teams.size(); ++i)
        if (const std::string m =
                NationalTeamChanged(before.national_teams[i], after.national_teams[i]);
            !m.empty())
            return editor + "national_team[" + std::to_string(i) + "]." + m;
    return {};
}

// What the watch found: the field a watched paint changed. Watching, each paint while the
// window `id` is on show is compared with the state before it; `once` stops the watch after the
// first of them (the window's opening: its timers then run unwatched, their paints showing
// nothing a later paint does not).
struct PaintWatch {
    std::string id;
    bool watching = false;
    bool once = false;
    bool in_paint = false;
    State before;
    std::string changed;
};

PaintWatch& Watch() {
    static PaintWatch watch;
    return watch;
}

// From now on, while nothing changed yet, the paints of the window are watched: the first alone
// (`once`) or each.
void Arm(bool once) {
    PaintWatch& w = Watch();
    if (!w.changed.empty()) return;
    w.watching = true;
    w.once = once;
}

void WatchPaintOf(Screen& screen, const std::string& id) {
    Watch() = PaintWatch();
    Watch().id = id;
    Arm(true);
    screen.before_paint = [&screen] {
        PaintWatch& w = Watch();
        const Form* form = screen.FindForm(w.id);
        if (!w.watching || !form || !form->Visible()) return;
        w.in_paint = true;
        w.before = Now();
    };
    screen.after_paint = [] {
        PaintWatch& w = Watch();
        if (!w.in_paint) return;
        w.in_paint = false;
        if (w.once) w.watching = false;
        w.changed = FieldChanged(w.before, Now());
        if (!w.changed.empty()) w.watching = false;
    };
}

// `step` with every paint from its start on watched: those it makes, and those of the messages
// it leaves for the gallery to handle after it.
std::function<void(Form&)> Watched(std::function<void(Form&)> step) {
    if (!step) return step;
    return [step = std::move(step)](Form& form) {
        Arm(false);
        step(form);
    };
}

}  // namespace

Entry WatchFirstPaint(Entry e) {
    if (e.open)
        e.open = [open = std::move(e.open), id = e.id](Screen& screen, const Prepared& p) -> Form& {
            WatchPaintOf(screen, id);
            return open(screen, p);
        };
    if (e.ask)
        e.ask = [ask = std::move(e.ask), id = e.id](const Prepared& p) {
            WatchPaintOf(Screen::Get(), id);
            ask(p);
        };
    // A control the view's turn shows (a quote's button) is first painted there; one whose paint
    // writes the same value each time shows on no paint after that one.
    e.after = Watched(std::move(e.after));
    e.turn = Watched(std::move(e.turn));
    return e;
}

std::string FieldThePaintChanged(Screen& screen) {
    PaintWatch& w = Watch();
    w.watching = false;
    screen.before_paint = nullptr;
    screen.after_paint = nullptr;
    if (!w.changed.empty()) return w.changed;
    // A paint that writes a new value each time shows on any later one too (a control shown by
    // the window's timers, say).
    const State before = Now();
    screen.SetPainting(true);
    screen.Invalidate({0, 0, screen.Width(), screen.Height()});
    screen.Paint();
    return FieldChanged(before, Now());
}

}  // namespace kv::gallery
