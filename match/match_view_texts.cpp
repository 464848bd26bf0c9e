/*
 * Builds the texts and markup the match screen shows: event rows with their icon, colour and
 * wording, the clock, the coach line, the possession and statistics lines, the first-leg score,
 * the crowd hint and the formation. Live figures are read from a day match and archived ones from
 * a stored match's stats; both become a MatchFigures that StatisticsMarkup lays out. Event wording
 * goes through EventSuffix and EventSubject, so a single row and a list word an event alike. The
 * markup builders escape names before putting them into markup.
 */
#include "match/match_view_texts.h"

#include <algorithm>

#include "core/field_readers.h"
#include "core/markup_escape.h"
#include "core/money_text.h"
#include "core/types.h"
#include "match/match_day_helpers.h"
#include "match/match_engine.h"
#include "match/match_tables.h"
#include "match/position_codes.h"
#include "match/round_even.h"

namespace kv {
namespace {

// Gives an empty name for player 0 or an index outside the players table, so a row with a missing
// player still builds.
std::string NameOf(int player) {
    const t_player* p = PlayerAt(player);
    return p ? p->name.str() : std::string();
}

// The four kinds that move the score; EventListMarkup adds each one to the side whose team the
// event carries.
bool IsGoal(int kind) {
    return kind == meGoal || kind == meOwnGoal || kind == meFreeKickGoal || kind == mePenaltyGoal;
}

std::string MinuteOf(int tick) {
    return std::to_string(TickToMinute(tick)) + "'";
}

}  // namespace

// An own goal and a missed penalty share one icon. A card of value 1 gets one icon, value 3
// another, and any other value the third. An unknown kind gives an empty name, which leaves the
// image source empty.
std::string_view EventIconName(const t_match_event& event) {
    switch (event.kind) {
        case meGoal:
        case meFreeKickGoal:
        case mePenaltyGoal:
            return "i_gol";
        case meOwnGoal:
        case mePenaltyMissed:
            return "i_golv";
        case meCard:
            return event.value == 1 ? "i_ca" : event.value == 3 ? "i_cacv" : "i_cv";
        case meInjury:
            return "i_ct";
        case meSubstitution:
        case meInjurySubstitution:
            return "i_sub";
        default:
            return {};
    }
}

// Empty for every kind without a note, so callers can always append the result.
static std::string_view EventSuffix(int kind) {
    switch (kind) {
        case meOwnGoal:
            return " (contra)";
        case meFreeKickGoal:
            return " (de falta)";
        case mePenaltyGoal:
            return " (de pênalti)";
        case mePenaltyMissed:
            return " (perdeu pênalti)";
        default:
            return {};
    }
}

// A substitution reads the event's value as a second player number: the event's player goes in
// parentheses, followed by the value's player.
std::string EventSubject(const t_match_event& event) {
    if (event.kind == meSubstitution || event.kind == meInjurySubstitution)
        return "(" + NameOf(event.player) + ") " + NameOf(event.value);
    return NameOf(event.player) + std::string(EventSuffix(event.kind));
}

// The interval tick itself still counts as the first half.
std::string_view HalfOfTick(int tick) {
    return tick < kFirstHalfLastTick + 1 ? "1º" : "2º";
}

// The order of the tests matters: kLastTick is tested before kSecondHalfLastTick, so the end of
// the match wins over stoppage time. Other ticks are rounded down to an even tick before
// conversion, so the minute shown changes every second tick; tick 7, for example, shows
// TickToMinute(6).
std::string MatchClockText(int tick) {
    if (tick <= 0) return {};
    if (tick >= kLastTick) return "Fim de jogo";
    if (tick >= kSecondHalfLastTick) return "Acréscimos";
    if (tick == kFirstHalfLastTick) return "Intervalo";
    if (tick == 1 || tick == kFirstHalfLastTick + 1) return "1'";
    return std::to_string(TickToMinute(tick - tick % 2)) + "'";
}

// A coach index outside the coaches table falls through to the national-team list, but only while
// a national-team tournament is played and the team is a national team. Otherwise the line is
// empty.
std::string CoachLineName(int team) {
    const GameData& gd = Game();
    const t_team* t = TeamAt(team);
    if (!t) return {};
    if (t->coach >= 0 && t->coach < static_cast<int>(gd.coaches.size()))
        return gd.coaches[static_cast<std::size_t>(t->coach)].name.str();
    if (!IsNationalTeamTournament(gd.game_state.match_kind) || !IsNationalTeam(gd, team)) return {};
    // A national team's state is its entry in the national-team list.
    if (t->state < 0 || t->state >= static_cast<int>(gd.national_team_list.size())) return {};
    return gd.national_team_list[static_cast<std::size_t>(t->state)].coach_name.str();
}

// This yellow is kept for kinds not listed here, such as own goals and missed penalties. A card of
// value 1 is yellow; any other card value is red.
std::string_view EventRowColour(const t_match_event& event) {
    std::string_view colour = "#DFDF00";
    switch (event.kind) {
        case meGoal:
        case meFreeKickGoal:
        case mePenaltyGoal:
        case meSubstitution:
            colour = "clwhite";
            break;
        case meCard:
            colour = event.value == 1 ? "clyellow" : "clred";
            break;
        case meInjury:
        case meInjurySubstitution:
            colour = "clred";
            break;
        default:
            break;
    }
    return colour;
}

std::string EventRowText(const t_match_event& event) {
    return EventSubject(event) + " " + MinuteOf(event.tick);
}

// A non-empty `subject` replaces the event's own wording, and either wording is escaped. Bold is
// applied only to home-side rows, and only when `bold_home` is set.
std::string EventRowMarkup(const t_match_event& event, bool home_side, bool bold_home,
                           std::string_view subject) {
    const std::string_view colour = EventRowColour(event);
    // The row's label gives the size, which follows the window's.
    std::string s = "<FONT color=\"" + std::string(colour) + "\"><SHAD>";
    if (bold_home && home_side) s += "<b>";
    s += EscapeMarkupText(subject.empty() ? EventSubject(event) : std::string(subject)) + " " +
         MinuteOf(event.tick);
    if (bold_home && home_side) s += "</b>";
    return s + "</SHAD></FONT>";
}

// `listed` is clamped to 0..count. With `latest` set, the rows are the last `listed` events;
// otherwise they are the first. When events are left out, the dots line goes before the rows when
// `latest` is set and after them otherwise. For example, with 10 events, listed 4 and latest set,
// first is 6, rows 6..9 are shown and the dots come first.
std::string EventListMarkup(std::span<const t_match_event> events, int home_team, int listed,
                            bool latest, int size) {
    const int count = static_cast<int>(events.size());
    listed = std::clamp(listed, 0, count);
    const bool left_out = listed < count;
    const int first = latest ? count - listed : 0;
    // A line of its own, on the left wherever it stands.
    const std::string dots =
        left_out ? "<P align=\"left\"><FONT color=\"#DFDF00\">...</font></p>" : std::string();
    std::string s = latest ? dots : std::string();
    int home_goals = 0;
    int away_goals = 0;
    for (int n = 0; n < count; ++n) {
        const t_match_event& e = events[static_cast<std::size_t>(n)];
        const bool home = e.team == home_team;
        // The running score counts every goal, listed or not.
        if (IsGoal(e.kind)) ++(home ? home_goals : away_goals);
        if (n < first || n >= first + listed) continue;
        const std::string when = MinuteOf(e.tick) + " - " + std::string(HalfOfTick(e.tick));
        const std::string name = EscapeMarkupText(NameOf(e.player));
        const std::string_view suffix = EventSuffix(e.kind);
        std::string text;
        // A goal row opens with the score right after that goal, home first, for example "2x1".
        if (IsGoal(e.kind))
            text = std::to_string(home_goals) + "x" + std::to_string(away_goals) + " - " + name +
                   " - " + when + std::string(suffix);
        else if (e.kind == meSubstitution || e.kind == meInjurySubstitution)
            text = EscapeMarkupText(EventSubject(e)) + " " + when;
        else
            text = name + " " + when + std::string(suffix);
        const std::string icon = "<IMG src=\"" + std::string(EventIconName(e)) + "\">";
        // Home events are aligned left with the icon before the text; away events are aligned
        // right with the icon after it.
        s += "<P align=\"" + std::string(home ? "left" : "right") +
             "\"><FONT color=\"#DFDF00\"  size=\"" + std::to_string(size) +
             "\" face=\"Arial\"><B>" + (home ? icon : "") + "<SHAD>" + text + " </SHAD>" +
             (home ? "" : icon) + "</b></font></p>";
    }
    return latest ? s : s + dots;
}

// Each trailing side's possession ticks are cut to 90%, and a side with style 2 is cut again to
// 70%. For example, home 60 trailing and away 40 with style 2 give 54 and 28, a total of 82, and
// so 66 to 34.
PossessionShares LivePossessionShares(const jogos& match, int home_style, int away_style) {
    int figures[2] = {match.possession[0], match.possession[1]};
    const int styles[2] = {home_style, away_style};
    for (int side = 0; side < 2; ++side) {
        if (match.goals[side] < match.goals[1 - side])
            figures[side] = RoundEven(figures[side] * 0.9);
        if (styles[side] == 2) figures[side] = RoundEven(figures[side] * 0.7);
    }
    // With no ticks at all, both sides count as one, giving an even split.
    if (figures[0] == 0 && figures[1] == 0) figures[0] = figures[1] = 1;
    const int total = figures[0] + figures[1];
    // The total can still be zero or less only with negative counts; the shares are then even.
    if (total <= 0) return {50, 50};
    const int home = RoundEven(100.0 * figures[0] / total);
    return {home, 100 - home};
}

// The sum is taken in long long so that 100 times a tick count cannot overflow. The division
// truncates and away takes the rest: 1 and 2 ticks give 33 and 67. A match with no ticks shows 0
// and 100.
PossessionShares ArchivedPossessionShares(int home_ticks, int away_ticks) {
    const long long total = static_cast<long long>(home_ticks) + away_ticks;
    if (total <= 0) return {0, 100};
    const int home = static_cast<int>(100LL * home_ticks / total);
    return {home, 100 - home};
}

// Each line shows the home figure, the label with its indent stops, and then the away figure.
std::string StatisticsMarkup(const MatchFigures& f) {
    auto line = [](const std::string& home, std::string_view label, const std::string& away) {
        return "<shad>" + home + std::string(label) + away + "</shad><BR>";
    };
    auto pair = [&](const int(&v)[2], std::string_view label) {
        return line(std::to_string(v[0]), label, std::to_string(v[1]));
    };
    return line(std::to_string(f.possession.home) + "%",
                "<IND x=\"40\">Posse de Bola<IND x=\"150\">",
                std::to_string(f.possession.away) + "%") +
           pair(f.shots, "<IND x=\"45\">Finalizações<IND x=\"150\">") +
           pair(f.tackles, "<IND x=\"40\">Roubadas bola<IND x=\"150\">") +
           pair(f.wrong_passes, "<IND x=\"40\">Passes errados<IND x=\"150\">") +
           pair(f.fouls, "<IND x=\"40\">Faltas cometidas<IND x=\"150\">");
}

MatchFigures LiveMatchFigures(const jogos& m, int home_style, int away_style) {
    return {LivePossessionShares(m, home_style, away_style),
            {m.shots[0], m.shots[1]},
            {m.tackles[0], m.tackles[1]},
            {m.wrong_passes[0], m.wrong_passes[1]},
            {m.fouls[0], m.fouls[1]}};
}

// Shots come from entry 2 and tackles from entry 1, following the order in that list. Passes
// completed are not shown.
MatchFigures ArchivedMatchFigures(const t_archived_match& m) {
    // Per side: possession, balls won, shots, wrong passes, fouls, passes completed.
    const auto& h = m.stats[0];
    const auto& a = m.stats[1];
    return {ArchivedPossessionShares(h[0], a[0]),
            {h[2], a[2]},
            {h[1], a[1]},
            {h[3], a[3]},
            {h[4], a[4]}};
}

// A round is chosen only on a second leg. The continental cup needs round 4 or later; the second
// continental cup uses its own South American round for that group and otherwise round 4 or later.
// When no first-leg score is found, the text is empty.
std::string FirstLegMarkup(int match, int score_stop) {
    const GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    const jogos* m = DayMatchAt(match);
    if (!m) return {};
    int round = -1;
    switch (gs.match_kind) {
        case ckNationalCup:
            if (gs.national_cup_leg == 2) round = gs.national_cup_round;
            break;
        case ckContinentalCup:
            if (gs.continental_cup_round >= 4 && gs.continental_cup_leg == 2)
                round = gs.continental_cup_round;
            break;
        case ckSecondContinentalCup:
            if (gs.second_cup_leg != 2) break;
            if (gd.match_day_group == crSouthAmerica)
                round = gd.second_cup_south_round;
            else if (gs.second_cup_round >= 4)
                round = gs.second_cup_round;
            break;
        default:
            break;
    }
    FixtureScore first{-1, -1};
    if (gs.match_kind == ckStateChampionship && gs.state_league_round == 7 &&
        gd.state_position >= 0 && gd.state_position < kStateCount) {
        // The state keeps its first final: the runner-up (finalist b) was at home.
        const t_state_league& s = gd.state_leagues[gd.state_position];
        // The stored final is used only when finalist a is today's home team and finalist b the
        // away team.
        if (s.finalist_b == m->team[1] && s.finalist_a == m->team[0])
            first = {s.final_goals_b1, s.final_goals_a1};
    } else if (round >= 0) {
        // Today's away team was at home in the first leg.
        first = FixtureScoreOfRound(round, m->team[1], m->team[0]);
    }
    if (first.home_goals < 0 || first.away_goals < 0) return {};
    auto name = [](int team) {
        const t_team* t = TeamAt(team);
        return t ? EscapeMarkupText(t->name.str()) : std::string();
    };
    const std::string stop = "<IND x=\"" + std::to_string(score_stop) + "\">";
    return "<SHAD>Primeiro Jogo</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" + name(m->team[1]) +
           "</FONT></SHAD>" + stop + "<SHAD>" + std::to_string(first.home_goals) +
           "</SHAD><BR><SHAD><FONT color=\"#FFFFFF\">" + name(m->team[0]) + "</FONT></SHAD>" +
           stop + "<SHAD>" + std::to_string(first.away_goals) + "</SHAD><BR>";
}

// The four sectors are labelled G, A, Cd and Cm, in array order.
std::string AttendanceHint(const std::int32_t (&sectors)[4]) {
    return "(G: " + FormatThousands(sectors[0]) + " A: " + FormatThousands(sectors[1]) +
           " Cd: " + FormatThousands(sectors[2]) + " Cm: " + FormatThousands(sectors[3]) + ")";
}

// Counts only the first ten codes: 1..9 as defenders, 10..17 as midfielders and 18..25 as
// forwards. Other codes are skipped, so {1,2,3,4,10,11,12,13,18,19} gives "4-4-2".
std::string FormationOfCodes(std::span<const std::int32_t> codes) {
    int lines[3] = {0, 0, 0};
    for (std::size_t slot = 0; slot < codes.size() && slot < 10; ++slot) {
        const int c = codes[slot];
        if (c >= 1 && c <= 9)
            ++lines[0];
        else if (c >= 10 && c <= 17)
            ++lines[1];
        else if (c >= 18 && c <= 25)
            ++lines[2];
    }
    return std::to_string(lines[0]) + "-" + std::to_string(lines[1]) + "-" +
           std::to_string(lines[2]);
}

// An unknown player or an invalid code gives false. Position 3 fits codes 10 and 17; every other
// case compares the player's position with the code's group.
bool PlaysOutOfPosition(int player, int code) {
    const t_player* p = PlayerAt(player);
    if (!p || !IsPositionCode(code)) return false;
    if (p->position == 3 && (code == 10 || code == 17)) return false;
    return p->position != position_codes(code).group;
}

}  // namespace kv
