/*
 * Turns the day's scheduled matches into numbered rows of the day-match table, and names their
 * venues and headings. SetUpGroupOfKind picks the builder for the competition kind. Each builder
 * fills rows from 1 upward through SetUpDayMatch, which writes the teams, strengths, substitutions
 * and competition id and notes rows with a human coach; the builder then sets day_match_count to
 * the rows filled. Club fixtures get the home stadium's attendance and gate through FillGate,
 * while bracket and national-team matches get a neutral venue from the venue functions.
 * TodaysFixtures keeps a per-day list of fixture indices, extended as the table grows, which
 * FixturesDated also reads.
 */
#include "match/day_setup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/display_names.h"
#include "core/lookups.h"
#include "core/text_tables.h"
#include "match/attendance.h"
#include "match/lineup_strength.h"
#include "match/match_tables.h"
#include "season/bracket_layout.h"
#include "season/fixture_list.h"
#include "season/national_tournaments.h"
#include "season/pairing_tables.h"

namespace kv {
namespace {

// Compares whole days only, so two dates that differ in their time of day still match.
bool SameDay(double a, double b) {
    return std::floor(a) == std::floor(b);
}

// Records the row among the human coaches' matches when either side has a human coach; a missing
// team counts as not human. Once kHumanSlots rows are noted, later rows are not noted.
void NoteHumanRow(int row, int home, int away) {
    GameData& gd = Game();
    const t_team* h = TeamAt(home);
    const t_team* a = TeamAt(away);
    if (!(h && h->human) && !(a && a->human)) return;
    if (gd.human_match_count >= kHumanSlots) return;
    gd.human_match_rows[gd.human_match_count++] = static_cast<std::uint8_t>(row);
}

// A row filled from a fixture: the home club's stadium, its attendance and gate.
void FillGate(int row, int kind) {
    // The venue keeps its old value when the home team is missing. The attendance is reset before
    // the four sectors are summed, so a reused row does not add to an old total.
    jogos& m = Game().day_matches[row];
    const t_team* h = TeamAt(m.team[0]);
    if (h) m.venue = h->stadium;
    const SectorAttendance a = AttendanceOfKind(kind, m.team[0], m.team[1]);
    m.attendance = 0;
    for (int k = 0; k < 4; ++k) {
        m.sector_attendance[k] = a[k];
        m.attendance += a[k];
    }
    m.gate_income = GateIncome(m.team[0], a);
}

// Today's fixtures of a kind that pass `wanted`, one row each.
template <class Wanted>
void SetUpFixtures(int kind, Wanted wanted) {
    // Rows are numbered from 1. `row` counts the rows filled so far, so the next match goes in row
    // + 1, and after the increment FillGate fills the row just set up.
    GameData& gd = Game();
    int row = 0;
    for (const int f : TodaysFixtures()) {
        const t_fixture& fx = gd.fixtures[static_cast<std::size_t>(f)];
        if (fx.kind != kind || !wanted(fx) || !IsFixtureOfToday(f)) continue;
        // A cup tie not drawn yet has nobody to play it.
        if (!TeamAt(fx.home) || !TeamAt(fx.away)) continue;
        // SetUpDayMatch refuses a row past kMaxDayMatches, so once the table is full the remaining
        // fixtures are left out.
        if (!SetUpDayMatch(row + 1, kind, fx.home, fx.away, f)) break;
        ++row;
        FillGate(row, kind);
    }
    gd.day_match_count = row;
}

// A neutral-ground match of a bracket or a group of national teams.
bool SetUpNeutralRow(int row, int kind, int home, int away, const std::string& venue) {
    // Both teams must exist. A failed row returns false, so the caller does not advance its row
    // count and the next match reuses that row.
    if (!TeamAt(home) || !TeamAt(away)) return false;
    if (!SetUpDayMatch(row, kind, home, away, -1)) return false;
    jogos& m = Game().day_matches[row];
    // The competition is looked up by kind alone, replacing the id SetUpDayMatch took from the
    // home team's country and division.
    m.competition = FindCompetitionId(kind, -1, -1, -1, -1);
    m.venue.set(venue);
    return true;
}

int TournamentGroupOf(int team) {
    const t_team* t = TeamAt(team);
    return t ? t->tournament_group : 0;
}

// Group-stage rows of a national-team tournament: two matches per group.
void SetUpTournamentGroups(int kind) {
    GameData& gd = Game();
    const int stage = gd.game_state.tournament_round;
    int row = 0;
    // Each group gives two matches per round, taken from the four-team pairing of the stage; an
    // invalid pairing leaves no row.
    for (int g = 1; g <= TournamentGroupCount(kind); ++g)
        for (int m = 1; m <= 2; ++m) {
            const SlotPairing p = Pairing4Teams(stage, 1, m);
            if (!p.valid()) continue;
            const int home = gd.game_state.tournament_groups[g - 1][p.home - 1];
            const int away = gd.game_state.tournament_groups[g - 1][p.away - 1];
            const int group = TournamentGroupOf(home);
            // The group number comes from the home team's record (0 when it is missing), and the
            // row number picks which city of the group's pair is used.
            const std::string venue = kind == ckWorldCup
                                          ? WorldCupVenue(stage, group, row + 1)
                                          : NationsCupVenue(kind, stage, group, row + 1);
            if (SetUpNeutralRow(row + 1, kind, home, away, venue)) ++row;
        }
    gd.day_match_count = row;
}

void SetUpBracketTies(int kind, int base, int count) {
    GameData& gd = Game();
    const int stage = gd.game_state.tournament_round;
    int row = 0;
    // Reads ties base + 1 .. base + count and stops at the bracket's end. `base` is zero-based, so
    // base 2 with count 2 reads bracket entries 2 and 3.
    for (int k = 1; k <= count && base + k <= kNationalBracketTies; ++k) {
        const t_bracket_tie& tie = gd.national_tournament_bracket[base + k - 1];
        const int group = TournamentGroupOf(tie.team_a);
        const std::string venue = kind == ckWorldCup ? WorldCupVenue(stage, group, k)
                                                     : NationsCupVenue(kind, stage, group, k);
        if (SetUpNeutralRow(row + 1, kind, tie.team_a, tie.team_b, venue)) ++row;
    }
    gd.day_match_count = row;
}

// A national-team tournament's day: the group matches on its first three, then the ties of the
// knock-out stage it stands on (of the last stage on any day after it).
void SetUpNationalTournament(int kind) {
    const int s = Game().game_state.tournament_round;
    // Stages 1..3 are the group rounds. Any later stage is looked up in the bracket layout,
    // clamped to its last stage, so a stage number past the last one sets up the last stage's
    // ties.
    if (s <= 3) return SetUpTournamentGroups(kind);
    const BracketLayout& layout = BracketLayoutOf(kind);
    if (layout.stages.empty()) return;
    // first_tie counts from 1, hence the - 1 when it is passed as the zero-based base.
    const BracketStage& stage = *FindBracketStage(layout, std::min(s, layout.stages.back().stage));
    SetUpBracketTies(kind, stage.first_tie - 1, stage.ties);
}

std::string Num(int n) {
    return std::to_string(n);
}

// Example: turn 2, round 5 gives " - 2º turno - 5ª rodada".
std::string TurnAndRound(int turn, int round) {
    return " - " + Num(turn) + "º turno - " + Num(round) + "ª rodada";
}

std::string ContinentalRoundText(int phase, int round, int leg) {
    static const char* const kPhases[] = {" - Oitavas de final - ", " - Quartas de final - ",
                                          " - Semi-final - ", " - Final - "};
    // Rounds 1..3 are the group turns. Round 4 is the first knock-out phase, and every round from
    // 7 on reads as the final; for example, round 5, leg 2 gives " - Quartas de final - 2º jogo".
    if (round <= 3) return TurnAndRound(phase, round);
    return kPhases[std::min(round, 7) - 4] + Num(leg) + "º jogo";
}

}  // namespace

bool IsFixtureOfToday(int fixture) {
    const GameData& gd = Game();
    // An index outside the table, or a fixture already played, is never of today.
    if (!InTable(gd.fixtures, fixture)) return false;
    const t_fixture& f = gd.fixtures[fixture];
    return !f.played && SameDay(f.date, TodaysDate());
}

const std::vector<std::int32_t>& TodaysFixtures() {
    GameData& gd = Game();
    GameData::DayFixtures& list = gd.todays_fixtures;
    const double today = std::floor(TodaysDate());
    // The cached list is dropped and rebuilt when the day changes, when the fixture table has
    // moved in memory, or when the table has shrunk below what was already scanned. Otherwise only
    // the fixtures appended since the last call are scanned.
    if (!list.built || list.day != today || list.table != gd.fixtures.data() ||
        list.scanned > gd.fixtures.size()) {
        list.built = true;
        list.day = today;
        list.table = gd.fixtures.data();
        list.scanned = 0;
        list.fixtures.clear();
    }
    // A date is of today when it lies in [today, today + 1), which needs no floor for every
    // fixture while today + 1 is exact.
    const double tomorrow = today + 1;
    // Beyond this bound each date is floored and compared instead.
    const bool exact = std::abs(today) < 4503599627370496.0;  // 2^52
    for (; list.scanned < gd.fixtures.size(); ++list.scanned) {
        const double date = gd.fixtures[list.scanned].date;
        // Fixtures are appended in table order, so the list stays sorted by index.
        if (exact ? date >= today && date < tomorrow : std::floor(date) == today)
            list.fixtures.push_back(static_cast<std::int32_t>(list.scanned));
    }
    return list.fixtures;
}

std::vector<std::int32_t> FixturesDated(const GameData& data, double date) {
    std::vector<std::int32_t> found;
    const GameData::DayFixtures& list = data.todays_fixtures;
    std::size_t from = 0;
    // The list holds every fixture of its day up to `scanned`, and a date of that day is one
    // of them; the fixtures appended since are read from the table.
    if (list.built && list.day == std::floor(date) && list.table == data.fixtures.data() &&
        list.scanned <= data.fixtures.size()) {
        // Only exact date matches are taken, so a fixture at another time of the same day is left
        // out.
        for (const std::int32_t f : list.fixtures)
            if (data.fixtures[static_cast<std::size_t>(f)].date == date) found.push_back(f);
        // Every cached index is below `scanned`, so the table scan resumes there and no fixture is
        // found twice.
        from = list.scanned;
    }
    // Without a valid cache for the date's day, the whole table is scanned from 0.
    for (std::size_t i = from; i < data.fixtures.size(); ++i)
        if (data.fixtures[i].date == date) found.push_back(static_cast<std::int32_t>(i));
    return found;
}

bool SetUpDayMatch(int row, int kind, int home, int away, int fixture) {
    GameData& gd = Game();
    // Row 0 is never used; valid rows are 1..kMaxDayMatches.
    if (row < 1 || row > kMaxDayMatches) return false;
    // When the row does not fit, the table is grown to its full record count at once.
    if (static_cast<int>(gd.day_matches.size()) <= row)
        ResizeTable(gd.day_matches, kDayMatchRecords);
    const t_team* h = TeamAt(home);
    jogos& m = gd.day_matches[row];
    m.home_division = h ? h->division : 0;
    m.team[0] = home;
    m.team[1] = away;
    m.strength_slot[0] = OwnMatchStrength(home);
    m.strength_slot[1] = OwnMatchStrength(away);
    // A friendly allows five substitutions, every other kind three.
    m.subs_left[0] = m.subs_left[1] = kind == ckFriendly ? 5 : 3;
    m.fixture = fixture;
    // The competition id follows the home club's country, division, state and state division; with
    // no home team it is 0.
    m.competition =
        h ? FindCompetitionId(kind, h->country, h->division, h->state, h->state_division) : 0;
    NoteHumanRow(row, home, away);
    return true;
}

void SetUpGroup(int kind) {
    GameData& gd = Game();
    const int group = gd.match_day_group;
    SetUpFixtures(kind, [&](const t_fixture& f) { return f.owner == group; });
    // On a South American day of either continental cup, the round of the rows' fixtures is kept
    // for the Copa Sul-Americana heading. With several rows, the last row's round stands.
    if ((kind == ckContinentalCup || kind == ckSecondContinentalCup) && group == crSouthAmerica)
        for (int i = 1; i <= gd.day_match_count; ++i)
            if (const t_fixture* f = TableEntry(gd.fixtures, gd.day_matches[i].fixture))
                gd.second_cup_south_round = f->round;
}

void SetUpStateGroup() {
    GameData& gd = Game();
    auto& states = gd.state_leagues;
    // A state position outside the table falls back to 0.
    if (gd.state_position < 0 || gd.state_position >= kStateCount) gd.state_position = 0;
    // When state 0 has no groups, the first active state among 25, 18 and 10 is taken, else the
    // first active state in order. With none active, the position stays 0.
    if (gd.state_position == 0 && states[0].group_count == 0) {
        int chosen = -1;
        for (int s : {25, 18, 10})
            if (chosen < 0 && states[s].active) chosen = s;
        for (int s = 0; chosen < 0 && s < kStateCount; ++s)
            if (states[s].active) chosen = s;
        if (chosen >= 0) gd.state_position = chosen;
    }
    // The chosen state's round is marked played before its fixtures are set up, even if none of
    // them fills a row.
    states[gd.state_position].round_played = 1;
    const int state = gd.state_position;
    SetUpFixtures(ckStateChampionship, [&](const t_fixture& f) { return f.owner == state; });
}

void SetUpSuperCup() {
    const int round = NextSuperCupRound(Game());
    SetUpFixtures(ckSuperCup, [&](const t_fixture& f) { return f.round == round; });
}

void SetUpFriendlies() {
    GameData& gd = Game();
    const double today = TodaysDate();
    std::vector<int> todays_fixtures;
    for (const int f : TodaysFixtures())
        if (IsFixtureOfToday(f)) todays_fixtures.push_back(f);
    int row = 0;
    // Each of today's friendlies not yet taken is marked taken when it is reached, so a later call
    // skips it even when its teams are missing and it fills no row.
    for (t_friendly& friendly : gd.friendlies) {
        if (friendly.taken || !SameDay(friendly.date, today)) continue;
        friendly.taken = 1;
        // A friendly is linked to a fixture of today only by its position among them.
        const int fixture =
            row < static_cast<int>(todays_fixtures.size()) ? todays_fixtures[row] : -1;
        if (!TeamAt(friendly.home) || !TeamAt(friendly.away)) continue;
        // A full table ends the loop, and the friendlies not yet reached stay untaken.
        if (!SetUpDayMatch(row + 1, ckFriendly, friendly.home, friendly.away, fixture)) break;
        ++row;
        // Friendlies carry competition 0 whatever the home team's league.
        gd.day_matches[row].competition = 0;
        FillGate(row, ckFriendly);
    }
    gd.day_match_count = row;
}

void SetUpClubWorldCup() {
    GameData& gd = Game();
    // The clamped stage picks two consecutive ties; for example, stage 2 reads bracket entries 2
    // and 3.
    const int stage = std::clamp(gd.game_state.club_world_cup_stage, 1, 3);
    int row = 0;
    for (int k = 1; k <= 2; ++k) {
        const t_bracket_tie& tie = gd.club_world_cup_bracket[2 * (stage - 1) + k - 1];
        if (SetUpNeutralRow(row + 1, ckClubWorldCup, tie.team_a, tie.team_b,
                            ClubWorldCupVenue(row + 1)))
            ++row;
    }
    gd.day_match_count = row;
}

void SetUpWorldCup() {
    SetUpNationalTournament(ckWorldCup);
}

void SetUpNationsCup(int kind) {
    SetUpNationalTournament(kind);
}

void SetUpGroupOfKind(int kind) {
    switch (kind) {
        case ckFriendly:
            SetUpFriendlies();
            break;
        case ckStateChampionship:
            SetUpStateGroup();
            break;
        case ckClubWorldCup:
            SetUpClubWorldCup();
            break;
        case ckWorldCup:
            SetUpWorldCup();
            break;
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            SetUpNationsCup(kind);
            break;
        case ckSuperCup:
            SetUpSuperCup();
            break;
        default:
            SetUpGroup(kind);
            break;
    }
}

std::string WorldCupVenue(int stage, int group, int row) {
    // `host` is zero-based here. Knock-out matches index the host's venues by row alone.
    const int host = Game().game_state.tournament_host_number - 1;
    if (stage > 3) return std::string(TournamentVenue(host, row - 1));
    // Cities of each group's pair, first city of the pair.
    static constexpr int kFirstCity[] = {5, 7, 3, 1, 7, 3, 5, 1};
    if (group < 1 || group > 8) return {};
    const bool odd = row % 2 == 1;
    // On stage 2 the pair's cities swap: an even row gets the first city and an odd row the
    // second, while stages 1 and 3 give odd rows the first. Example: group 1, stage 1, row 1 reads
    // venue index 4 of the host, and row 2 reads index 5.
    const bool first = stage == 2 ? !odd : odd;
    return std::string(TournamentVenue(host, kFirstCity[group - 1] - 1 + (first ? 0 : 1)));
}

std::string NationsCupVenue(int kind, int stage, int group, int row) {
    const int host = Game().game_state.tournament_host_number;
    // Each host owns four consecutive entries of foreign_cities, and the European cup's entries
    // come after the first 28. For example, the Americas cup with host 2 starts at entry 4.
    const int first_entry = (kind == ckEuropeanNationsCup ? 28 : 0) + 4 * (host - 1);
    int city;
    if (stage > 3) {
        city = row;
    } else {
        // In the group stage, groups 2 and 4 use cities 3 and 4 and the other groups use cities 1
        // and 2, with odd rows taking the first of the pair. In the knock-outs, the row is the
        // city.
        const int pair_start = group == 2 || group == 4 ? 3 : 1;
        city = pair_start + (row % 2 == 1 ? 0 : 1);
    }
    const int entry = first_entry + city - 1;
    // A city outside 1..4, or an entry outside the table, gives an empty venue.
    if (city < 1 || city > 4 || entry < 0 || entry >= static_cast<int>(foreign_cities.size()))
        return {};
    return std::string(foreign_cities[entry]);
}

std::string ClubWorldCupVenue(int row) {
    const int season = Game().game_state.season;
    // The host rotates among three every five seasons. Season 12 gives (11 / 5) % 3 + 1 = 3, so
    // entries 4 and 5; a season outside 1..30 uses host 1.
    const int host = season <= 0 || season > 30 ? 1 : ((season - 1) / 5) % 3 + 1;
    // Row 2 takes the host's second venue; every other row takes its first.
    const int entry = 2 * host - 2 + (row == 2 ? 1 : 0);
    return std::string(club_world_cup_venues[entry]);
}

std::string GroupHeading(int kind) {
    GameData& gd = Game();
    const t_game_state& gs = gd.game_state;
    std::string round_text;
    std::string heading;
    const int group = gd.match_day_group;
    // The league configuration of the day's group supplies the country; an index outside the table
    // gives -1.
    const int country = InTable(gd.league_configs, group) ? gd.league_configs[group].country : -1;
    switch (kind) {
        case ckFriendly:
            heading = "Amistosos";
            break;
        case ckNationalLeague:
            round_text = TurnAndRound(gs.league_turn, gs.league_round);
            heading = "Campeonato " + NationalityAdjective(country) + round_text;
            break;
        case ckNationalCup: {
            static const char* const kPhases[] = {
                " - Fase Preliminar - ",  " - 1ª fase - ",    " - Oitavas de Final - ",
                " - Quartas de Final - ", " - Semi-final - ", " - Final - "};
            // The cup round is clamped to the six phase names, so 0 is the preliminary phase and
            // anything above 5 reads as the final.
            round_text = kPhases[std::clamp(gs.national_cup_round, 0, 5)] +
                         Num(gs.national_cup_leg) + "º jogo";
            heading = "Copa " + CountryWithArticle(country) + round_text;
            break;
        }
        case ckStateChampionship: {
            const int r = gs.state_league_round;
            // State rounds 6 and 7 are the two legs of the final; other rounds read as turn and
            // round.
            round_text = r == 6   ? " - Final - 1º jogo"
                         : r == 7 ? " - Final - 2º jogo"
                                  : TurnAndRound(gs.state_league_phase, r);
            const int s = std::clamp(gd.state_position, 0, kStateCount - 1);
            heading = "Campeonato " + std::string(state_names[s]) + round_text;
            break;
        }
        case ckContinentalCup: {
            static const char* const kCups[] = {"Taça Libertadores", "Liga dos Campeões",
                                                "Liga Africana", "Liga Asiática"};
            round_text = ContinentalRoundText(gs.continental_cup_phase, gs.continental_cup_round,
                                              gs.continental_cup_leg);
            // The day's group picks the cup name, clamped to the four continents.
            heading = kCups[std::clamp(group, 1, 4) - 1] + round_text;
            break;
        }
        case ckSecondContinentalCup:
            if (group == crSouthAmerica) {
                static const char* const kPhases[] = {" - 1ª Fase - ", " - Oitavas de final - ",
                                                      " - Quartas de final - ", " - Semi-final - ",
                                                      " - Final - "};
                // South American rounds 3..7 map to the five phase names. Values outside are
                // clamped, so a round below 3 reads as the first phase.
                const int r = std::clamp(gd.second_cup_south_round, 3, 7) - 3;
                round_text = kPhases[r] + Num(gs.second_cup_leg) + "º jogo";
                heading = "Copa Sul-Americana" + round_text;
            } else {
                round_text = ContinentalRoundText(gs.second_cup_phase, gs.second_cup_round,
                                                  gs.second_cup_leg);
                heading = "Liga Europa da UEFA" + round_text;
            }
            break;
        case ckClubWorldCup: {
            static const char* const kStages[] = {"Quartas de final", "Semi-final", "Final"};
            heading = std::string("Mundial Interclubes - ") +
                      kStages[std::clamp(gs.club_world_cup_stage, 1, 3) - 1];
            break;
        }
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup: {
            const int s = gs.tournament_round;
            const std::string name = kind == ckWorldCup             ? "Copa do Mundo"
                                     : kind == ckAmericasNationsCup ? "Copa América"
                                                                    : "Eurocopa";
            if (s <= 3)
                heading = name + " - " + Num(s) + "ª rodada";
            else if (kind == ckWorldCup) {
                static const char* const kStages[] = {" - Oitavas de final", " - Quartas de final",
                                                      " - Semi-final", " - Final/Decisão 3º lugar"};
                heading = name + kStages[std::min(s, 7) - 4];
            } else {
                static const char* const kStages[] = {" - Quartas de final", " - Semi-final",
                                                      " - Final"};
                heading = name + kStages[std::min(s, 6) - 4];
            }
            break;
        }
        case ckSuperCup:
            // The super cup heading also serves as its round text.
            heading = "Recopa Sul-Americana/Europeia - " + Num(NextSuperCupRound(gd)) + " º jogo";
            round_text = heading;
            break;
        default:
            break;
    }
    // Kinds that set no round text (friendlies, the Club World Cup, the national-team tournaments
    // and any other kind) store an empty one, replacing the previous value.
    gd.results_round_text = round_text;
    return heading;
}

}  // namespace kv
