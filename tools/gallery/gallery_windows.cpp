#include "tools/gallery/gallery_windows.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "core/money_text.h"
#include "core/picture_paths.h"
#include "core/save_game.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "core/screen_size.h"
#include "core/text_tables.h"
#include "core/types.h"
#include "editor/add_player_window.h"
#include "editor/edit_club_window.h"
#include "editor/editor_main_window.h"
#include "editor/editor_session.h"
#include "editor/loading_window.h"
#include "editor/move_player_window.h"
#include "editor/national_team_window.h"
#include "editor/new_club_window.h"
#include "editor/picture_picker_window.h"
#include "game/coach_turn.h"
#include "game/headless_game.h"
#include "game/national_team_turn.h"
#include "game/state_finals.h"
#include "match/automatic_decisions.h"
#include "match/computer_lineups.h"
#include "match/day_setup.h"
#include "match/human_lineup.h"
#include "match/match_day.h"
#include "match/match_engine.h"
#include "match/match_tables.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/form.h"
#include "platform/window/layout_builder.h"
#include "platform/window/list_box.h"
#include "platform/window/test_driver.h"
#include "screens/career/best_ratings_window.h"
#include "screens/career/club_fixtures_window.h"
#include "screens/career/club_ranking_window.h"
#include "screens/career/club_record_window.h"
#include "screens/career/coach_changes_window.h"
#include "screens/career/coach_ranking_window.h"
#include "screens/career/head_to_head_window.h"
#include "screens/career/human_coaches_window.h"
#include "screens/career/inbox_window.h"
#include "screens/career/job_offer_window.h"
#include "screens/career/player_history_window.h"
#include "screens/career/roll_of_honour_window.h"
#include "screens/career/state_champions_window.h"
#include "screens/career/top_scorers_window.h"
#include "screens/career/trophy_cabinet_window.h"
#include "screens/club/bank_loan_window.h"
#include "screens/club/club_colours_window.h"
#include "screens/club/contract_windows.h"
#include "screens/club/death_notice_window.h"
#include "screens/club/expansion_window.h"
#include "screens/club/finances_window.h"
#include "screens/club/friendlies_window.h"
#include "screens/club/lineup_window.h"
#include "screens/club/loan_request_window.h"
#include "screens/club/national_callup_window.h"
#include "screens/club/offer_window.h"
#include "screens/club/player_search_window.h"
#include "screens/club/purchase_windows.h"
#include "screens/club/referee_card_window.h"
#include "screens/club/retirement_window.h"
#include "screens/club/sale_windows.h"
#include "screens/club/saved_tactics_window.h"
#include "screens/club/shirt_number_window.h"
#include "screens/club/stadium_window.h"
#include "screens/club/team_view_window.h"
#include "screens/club/transfer_list_window.h"
#include "screens/layouts/window_layouts.h"
#include "screens/main/about_window.h"
#include "screens/main/best_eleven_window.h"
#include "screens/main/colours_window.h"
#include "screens/main/cup_bracket_window.h"
#include "screens/main/dismissal_window.h"
#include "screens/main/fixtures_window.h"
#include "screens/main/load_game_window.h"
#include "screens/main/main_window.h"
#include "screens/main/main_window_texts.h"
#include "screens/main/national_board_window.h"
#include "screens/main/national_hub_window.h"
#include "screens/main/national_invitation_window.h"
#include "screens/main/options_window.h"
#include "screens/main/round_results_window.h"
#include "screens/main/save_game_window.h"
#include "screens/main/season_review_window.h"
#include "screens/main/second_phase_window.h"
#include "screens/main/tables_window.h"
#include "screens/match/engine_test_bench_window.h"
#include "screens/match/injury_window.h"
#include "screens/match/match_day_window.h"
#include "screens/match/match_lineup_window.h"
#include "screens/match/match_view_window.h"
#include "screens/match/penalty_faced_window.h"
#include "screens/match/penalty_window.h"
#include "screens/match/shootout_order_window.h"
#include "screens/match/shootout_window.h"
#include "screens/newgame/club_choice_window.h"
#include "screens/newgame/custom_championship_window.h"
#include "screens/newgame/new_game_builder_window.h"
#include "screens/newgame/new_game_setup_window.h"
#include "screens/routes/window_routes.h"
#include "screens/start/game_pictures.h"
#include "screens/start/large_fonts_warning.h"
#include "screens/start/program_pictures.h"
#include "screens/start/title_window.h"
#include "season/auction.h"
#include "season/calendar.h"
#include "season/career_texts.h"
#include "season/coach_ranking.h"
#include "season/fixture_list.h"
#include "season/human_involvement.h"
#include "season/national_tournaments.h"
#include "season/news.h"
#include "season/purchase_negotiation.h"
#include "season/transfer_lists.h"
#include "tools/gallery/widest_names.h"
#include "ui/controls/ui_combo_box.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/grid_column.h"
#include "ui/grid/grid_columns.h"
#include "ui/grid/grid_control.h"
#include "ui/grid/progress_column.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_radio_button.h"

namespace kv::gallery {
namespace {

int StrongestPlayerOf(const GameData& data, int club) {
    int best = -1;
    for (int p = 1; p < static_cast<int>(data.players.size()); ++p)
        if (data.players[p].team == club &&
            (best < 0 || data.players[p].strength > data.players[best].strength))
            best = p;
    return best;
}

// The game the windows are opened on; each window's child process may play it on.
HeadlessGame* g_game = nullptr;
// Whether the games the windows open on hold the widest names where the windows show them.
bool g_widest_names = false;
// The teams folder the games are made of: the sample's, or its copy with the widest names.
std::string g_teams = KORVANEL_SAMPLE_TEAMS;

// A folder of the gallery's own, removed when the process that made it ends (not when one of
// the copies it forks for each window does).
class OwnFolder {
  public:
    void Take(const std::string& folder) {
        path_ = folder;
        owner_ = getpid();
    }
    ~OwnFolder() {
        std::error_code ignored;
        if (!path_.empty() && getpid() == owner_) std::filesystem::remove_all(path_, ignored);
    }

  private:
    std::string path_;
    pid_t owner_ = 0;
};

// Plays `game` on to the end of its next match day, or to that day's results: the names it gives
// on the way (a new coach's, a youth player's) are made among the widest as every other.
void PlayRound(HeadlessGame& game) {
    game.PlayRound();
    if (g_widest_names) GiveWidestNames(Game());
}
void PlayToResults(HeadlessGame& game) {
    game.PlayToResults();
    if (g_widest_names) GiveWidestNames(Game());
}

// `coach`, given the widest name a coach can type when the windows are drawn with the widest
// names: a place that shows a coach other than the human one (his successor, a champion's
// coach, the seller's) is judged with the longest name a human coach may bear there.
int LongestNamed(int coach) {
    if (g_widest_names) GiveLongestCoachName(Game(), coach);
    return coach;
}

// The coach of the human club.
int HumanCoach() {
    return Game().game_state.human_coaches[0];
}

// The row of the human club's match among the prepared day's matches (the first row if none).
int HumanMatchRow() {
    return std::max(1, static_cast<int>(Game().human_match_rows[0]));
}

// Plays the prepared game on to the end of its season (the season review's moment).
void PlayToSeasonEnd() {
    for (int round = 0; round < 200 && !g_game->season_finished(); ++round) PlayRound(*g_game);
    if (!g_game->season_finished()) throw std::runtime_error("a temporada não terminou");
}

// Plays the prepared game on past the turn of the season: the histories hold a whole season.
void PlayPastSeason() {
    PlayToSeasonEnd();
    PlayToResults(*g_game);
}

// Plays the prepared game up to the next day that `wanted` accepts (its state is the next
// day's once a round is closed).
void PlayUntil(const std::function<bool(const t_game_state&)>& wanted, const char* what,
               HeadlessGame* game = nullptr) {
    for (int round = 0; round < 400; ++round) {
        if (wanted(Game().game_state)) return;
        PlayRound(game ? *game : *g_game);
    }
    throw std::runtime_error(std::string("nenhum dia de ") + what);
}

// The club `club` met last in the matches played so far (-1 if none).
int LastOpponent(int club) {
    const auto& archive = Game().match_archive;
    for (auto m = archive.rbegin(); m != archive.rend(); ++m)
        if (m->team[0] == club || m->team[1] == club) return m->team[m->team[0] == club ? 1 : 0];
    return -1;
}

// The prepared game's next day on which the human club plays, its matches played on a clock of
// their own up to `minute` of the second half (each half counts its own minutes): the match
// windows open on a match in progress, with its goals, cards and bench, as a coach meets them.
void PlayIntoMatch(int minute) {
    struct StillClock final : MatchClock {
        void Start(int) override {}
        void Stop() override {}
    };
    static StillClock clock;
    static AutomaticDecisions decisions;
    static MatchDay day(clock, decisions);
    PlayRound(*g_game);
    PlayUntil(
        [](const t_game_state& gs) {
            return HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
        },
        "jogo do clube humano");
    // The coach's turn as the headless game takes it: the computer's line-up, then "Jogar".
    GameData& data = Game();
    AutomaticWindows windows;
    CoachTurn turn;
    if (OpenMainWindow(data, turn, windows, data.opening_main_window != 0)) {
        do CommitComputerLineup(data, data.game_state.user_club, false);
        while (!NextHumanTurnOrPlay(data, turn, windows));
    } else {
        PrepareComputerLineups();
    }
    day.Begin();
    for (int tick = 0; tick < 5000 && !day.finished(); ++tick) {
        const GameData& gd = Game();
        if (gd.human_match_rows[0] > 0 && gd.clock_tick > kFirstHalfLastTick &&
            TickToMinute(gd.clock_tick) >= minute)
            return;
        day.OnClockFired();
    }
    throw std::runtime_error("nenhuma partida em andamento");
}

// Another new game of the sample, for windows the prepared game does not reach: its setup as
// the prepared game's with the one choice `choose` makes.
void StartOtherGame(HeadlessGame& game, const std::function<void(HeadlessSetup&)>& choose) {
    HeadlessSetup setup;
    setup.teams_folder = g_teams;
    setup.seed = 2014;
    choose(setup);
    if (const std::string error = game.StartNewGame(setup); !error.empty())
        throw std::runtime_error(error);
    if (!g_widest_names) return;
    // The windows open on the human clubs, their coaches and their strongest players.
    const GameData& data = Game();
    WidestFirst first;
    for (const int club : data.game_state.human_clubs)
        if (InTable(data.teams, club)) {
            first.clubs.push_back(club);
            first.coaches.push_back(data.teams[club].coach);
            first.players.push_back(StrongestPlayerOf(data, club));
        }
    GiveWidestNames(Game(), first);
}

// The events a row shows at its widest, with the longest names of the game: a substitution
// between the two longest, a free-kick goal and a sending-off, each in a row of its own.
void ShowLongEvents(TForm46& form) {
    GameData& gd = Game();
    std::vector<int> longest;  // players of different names, the longest first
    for (int p = 1; p < static_cast<int>(gd.players.size()); ++p) longest.push_back(p);
    std::stable_sort(longest.begin(), longest.end(), [&](int a, int b) {
        return gd.players[a].name.str().size() > gd.players[b].name.str().size();
    });
    std::set<std::string> names;
    std::erase_if(longest, [&](int p) { return !names.insert(gd.players[p].name.str()).second; });
    if (longest.size() < 3 || gd.day_match_count < 3) return;
    const int minute_tick = std::max(1, gd.clock_tick);
    const t_match_event events[] = {
        {meSubstitution, gd.day_matches[1].team[1], longest[0], longest[1], minute_tick + 170, 1},
        {meFreeKickGoal, gd.day_matches[2].team[0], longest[1], 0, minute_tick + 150, 2},
        {meCard, gd.day_matches[3].team[1], longest[2], 2, minute_tick + 160, 3},
    };
    for (const t_match_event& e : events) {
        gd.match_events.push_back(e);
        form.EventHappened(static_cast<int>(gd.match_events.size()) - 1);
    }
}

// A round a day of a competition can be at, as the game's state holds it: the kind of day, its
// round, its half (or phase), its leg and its group (league, state or region).
struct RoundState {
    int kind = 0, round = 0, phase = 1, leg = 1, group = 0;
};

// Every round of every competition: the texts the game makes of them run through all it says.
std::vector<RoundState> EveryRoundState() {
    std::vector<RoundState> all;
    const int leagues = static_cast<int>(Game().league_configs.size());
    for (int g = 0; g < leagues; ++g)
        for (int turn = 1; turn <= 2; ++turn) {
            // Each round of a half of the game's divisions (of 10 or of 20 clubs).
            const int rounds = Game().game_state.league_format == kDivisionsOf20 ? 19 : 9;
            for (int round = 1; round <= rounds; ++round)
                all.push_back({ckNationalLeague, round, turn, 1, g});
            for (int round = 0; round <= 5; ++round)
                all.push_back({ckNationalCup, round, 1, turn, g});
        }
    for (int state = 0; state < kStateCount; ++state) {
        for (int phase = 1; phase <= 2; ++phase)
            for (int round = 1; round <= 5; ++round)
                all.push_back({ckStateChampionship, round, phase, 1, state});
        for (const int final : {6, 7}) all.push_back({ckStateChampionship, final, 1, 1, state});
    }
    for (const int kind : {ckContinentalCup, ckSecondContinentalCup})
        for (int region = crSouthAmerica; region <= (kind == ckContinentalCup ? 4 : crEurope);
             ++region)
            for (int phase = 1; phase <= 2; ++phase)
                for (int round = 1; round <= 7; ++round)
                    all.push_back(
                        {kind, round, round <= 3 ? phase : 1, round <= 3 ? 1 : phase, region});
    for (int stage = 1; stage <= 3; ++stage) all.push_back({ckClubWorldCup, stage});
    for (const int kind : {ckWorldCup, ckAmericasNationsCup, ckEuropeanNationsCup})
        for (int round = 1; round <= (kind == ckWorldCup ? 7 : 6); ++round)
            all.push_back({kind, round});
    return all;
}

// Sets the game's state at the round `r`.
void SetRoundState(const RoundState& r) {
    GameData& gd = Game();
    t_game_state& gs = gd.game_state;
    gs.match_kind = r.kind;
    gd.match_day_group = r.group;
    switch (r.kind) {
        case ckNationalLeague:
            gs.league_round = r.round;
            gs.league_turn = r.phase;
            break;
        case ckNationalCup:
            gs.national_cup_round = r.round;
            gs.national_cup_leg = r.leg;
            break;
        case ckStateChampionship:
            gs.state_league_round = r.round;
            gs.state_league_phase = r.phase;
            gd.state_position = r.group;
            break;
        case ckContinentalCup:
            gs.continental_cup_round = r.round;
            gs.continental_cup_phase = r.phase;
            gs.continental_cup_leg = r.leg;
            break;
        case ckSecondContinentalCup:
            // The South American second cup counts its rounds from 3, its first phase.
            gd.second_cup_south_round = r.round + 2;
            gs.second_cup_round = r.round;
            gs.second_cup_phase = r.phase;
            gs.second_cup_leg = r.leg;
            break;
        case ckClubWorldCup:
            gs.club_world_cup_stage = r.round;
            break;
        default:
            gs.tournament_round = r.round;
            break;
    }
}

// How wide the lines of a text (of mark-up, its tags aside) are, added up, in the font the names
// are compared in: the text whose every line is long comes first.
int LinesWidth(const std::string& markup) {
    int width = 0;
    std::string line;
    for (std::size_t at = 0; at <= markup.size(); ++at) {
        if (at == markup.size() || markup.compare(at, 4, "<br>") == 0) {
            width += NameWidth(line);
            line.clear();
            at += at == markup.size() ? 0 : 3;
        } else if (markup[at] == '<') {
            at = markup.find('>', at);
            if (at == std::string::npos) break;
        } else {
            line += markup[at];
        }
    }
    return width;
}

// The text `text_of` makes of the game at the round `r`; the game's state put back after.
std::string TextAtRound(const RoundState& r, const std::function<std::string()>& text_of) {
    GameData& gd = Game();
    const t_game_state state = gd.game_state;
    const int group = gd.match_day_group, position = gd.state_position,
              south = gd.second_cup_south_round;
    const std::string round_text = gd.results_round_text;
    SetRoundState(r);
    std::string text = text_of();
    gd.game_state = state;
    gd.match_day_group = group;
    gd.state_position = position;
    gd.second_cup_south_round = south;
    gd.results_round_text = round_text;
    return text;
}

// Of the rounds `among` accepts (all when none), the one of which `text_of` makes the widest
// text, and that text.
std::pair<RoundState, std::string> WidestRound(
    const std::function<std::string()>& text_of,
    const std::function<bool(const RoundState&)>& among = {}) {
    std::pair<RoundState, std::string> widest;
    int most = -1;
    for (const RoundState& r : EveryRoundState()) {
        if (among && !among(r)) continue;
        std::string text = TextAtRound(r, text_of);
        if (const int w = LinesWidth(text); w > most) {
            most = w;
            widest = {r, std::move(text)};
        }
    }
    return widest;
}

// The next-match panel at its longest: the opponent (of one of the widest names, which the
// gallery's games give the human club's division) in the last place of its division.
void ShowLastPlacedOpponent(TForm13& main) {
    GameData& gd = Game();
    const int opponent = main.lineup_opponent();
    if (opponent < 0) return;
    const t_game_state& gs = gd.game_state;
    int last_place = 0;
    for (int t = 0; t < gs.league_club_count; ++t)
        if (gd.teams[t].country == gd.teams[opponent].country &&
            gd.teams[t].division == gd.teams[opponent].division)
            ++last_place;
    gd.teams[opponent].table_position[ckNationalLeague] = last_place;
    main.RefreshTurn();
}

// Whether a national team of a human coach plays today: the hub opens on it.
bool HumanNationalTeamPlaysToday(const GameData& data) {
    for (const int team : data.game_state.tournament_human_teams) {
        TodaysOpponent today;
        if (InTable(data.teams, team) && data.teams[team].in_tournament &&
            FindTodaysOpponent(data, team, today))
            return true;
    }
    return false;
}

// A new game whose coach leads a national team, played up to the world cup day `wanted`
// accepts; the national-team windows open on it.
void StartNationalGame(const std::function<bool(const t_game_state&)>& wanted,
                       int kind = ckWorldCup) {
    static HeadlessGame national;
    // The world cup comes in the first season, the Copa América in the second, the Eurocopa in
    // the third: the coach takes the first invitation of that season's tournament only (a
    // national team's coach is invited to no other).
    const auto tournament_year = [kind](const GameData& data) {
        return kind == ckAmericasNationsCup   ? IsAmericasNationsCupYear(data)
               : kind == ckEuropeanNationsCup ? IsEuropeanNationsCupYear(data)
                                              : IsWorldCupYear(data);
    };
    // The first invitation may come from a national team the tournament does not have: the next
    // seed's game is tried then, so that a change of play elsewhere leaves the view drawn.
    constexpr std::uint64_t kSeedsTried = 8;
    for (std::uint64_t seed = 2014; seed < 2014 + kSeedsTried; ++seed) {
        StartOtherGame(national, [seed](HeadlessSetup& setup) { setup.seed = seed; });
        bool year_seen = false;
        for (int r = 0; r < 1000; ++r) {
            const t_game_state& gs = Game().game_state;
            if (gs.match_kind == kind && wanted(gs) && HumanNationalTeamPlaysToday(Game())) return;
            const bool in_year = tournament_year(Game());
            // The tournament's season over without the day: this seed's coach missed it.
            if (year_seen && !in_year) break;
            year_seen = year_seen || in_year;
            national.set_national_team_coach(in_year);
            PlayRound(national);
        }
    }
    throw std::runtime_error("nenhum dia de copa com seleção humana");
}

// The window and control a press reaches: "Form36.btlib".
std::string PressedRow(Control& control) {
    const Form* form = control.ParentForm();
    return (form ? form->Name() : std::string()) + "." + control.Name();
}

// Presses a button the way a click does.
void Press(Control& button) {
    Presses().push_back(PressedRow(button));
    ControlEvent click{ControlEvent::Click};
    button.Dispatch(click);
}

// Chooses an entry of a list the way a click on it does.
void Choose(ComboBox& combo, int item) {
    if (item >= 0 && item < combo.Count())
        Presses().push_back(PressedRow(combo) + "=" +
                            combo.Items()[static_cast<std::size_t>(item)]);
    combo.SetItemIndex(item);
    if (combo.on_change) combo.on_change();
}

// The new-game setup window, its division system and number of human coaches chosen and
// "Iniciar Jogo >>" pressed: the club choice comes up on the new game being prepared.
Form& ThroughSetup(Screen& s, int division_system, int coaches = 1) {
    auto& setup = s.Create<TForm9>();
    setup.Show();
    ControlNamed<ComboBox>(setup, "ComboBox1").SetItemIndex(division_system);
    ControlNamed<ComboBox>(setup, "ComboBox2").SetItemIndex(coaches - 1);
    Press(ControlNamed<Control>(setup, "SchemeButton2"));
    for (const char* name : {"Form11", "Form56"})
        if (Form* choice = s.FindForm(name)) return *choice;
    throw std::runtime_error("a escolha do clube não abriu");
}

// The main window on the next day the human club plays, as its opener shows it.
TForm13& MainWindowOnMatchDay() {
    TForm13* main = ShowMainWindow();
    for (int day = 0; !main && day < 10; ++day) {
        PlayRound(*g_game);
        main = ShowMainWindow();
    }
    if (!main) throw std::runtime_error("nenhum dia com jogo do clube humano");
    return *main;
}

// Gives the squad grid's rows, two neighbours (an odd and an even row) for each, every state
// the grid colours a text for: a contract ending within a week, one ending within three weeks,
// a player on sale, one on loan to the club, one offered for loan, and one past 31.
void GiveSquadEveryColour(TForm13& main) {
    GameData& data = Game();
    auto& grid = ControlNamed<TReportGrid>(main, "gridview1");
    const TDateTime today = TodayDate(data);
    const std::function<void(t_player&)> states[] = {
        [&](t_player& p) { p.contract_end = today + 3; },
        [&](t_player& p) { p.contract_end = today + 10; },
        [](t_player& p) {
            p.on_sale = 1;
            p.asking_price = p.value;
        },
        [](t_player& p) { p.loan_status = 2; },
        [](t_player& p) { p.loan_status = 1; },
        [](t_player& p) { p.age = 33; },
    };
    int row = 0;
    for (const auto& give : states)
        for (int twice = 0; twice < 2 && row < grid.GetRowCount(); ++twice, ++row)
            if (const std::string id = grid.GetCellTextByVariant("id", row); !id.empty())
                give(data.players[std::stoi(id)]);
    main.RefreshSquadGrid();
}

}  // namespace

#define KV_WINDOW(cls, what, ...)                                   \
    Entry {                                                         \
#cls, what,                                                 \
            [](Screen & s, [[maybe_unused]] const Prepared& p)      \
                 -> Form& { return s.Create<T##cls>(__VA_ARGS__); } \
    }

namespace {

std::vector<Entry> FirstViews();

// Another view of a window: opened as `base` is, then turned to as a player turns to it.
Entry ViewOf(const Entry& base, const std::string& variant, const std::string& what,
             std::function<void(Form&)> turn) {
    Entry view = base;
    view.opened_as = base.opened_as;
    view.variant = base.variant + "_" + variant;
    view.what = base.what + ": " + what;
    view.turn = [before = base.turn, turn = std::move(turn)](Form& form) {
        if (before) before(form);
        turn(form);
    };
    return view;
}

// Presses a button of the window that a player can press: shown and enabled.
void PressShown(Form& form, const std::string& name) {
    Control& button = ControlNamed<Control>(form, name);
    if (!button.Visible() || !button.EnabledInTree())
        throw std::runtime_error("o botão " + name + " não aparece");
    Press(button);
}

// Chooses the entry of a list that reads `item`, as a click on it does.
void ChooseItem(ComboBox& combo, const std::string& item) {
    const auto& items = combo.Items();
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) throw std::runtime_error("\"" + item + "\" não está na lista");
    Choose(combo, static_cast<int>(found - items.begin()));
}

// Chooses the entry at `item` of a list, which must hold it.
void ChooseAt(ComboBox& combo, int item) {
    if (!combo.Visible()) throw std::runtime_error("a lista não aparece");
    if (item < 0 || item >= combo.Count()) throw std::runtime_error("a lista é mais curta");
    Choose(combo, item);
}

// A new game of the sample with one choice of its setup, played past its first league rounds so
// that the tables are full.
void StartPlayedGame(HeadlessGame& game, const std::function<void(HeadlessSetup&)>& choose) {
    StartOtherGame(game, choose);
    for (int round = 0; round < 120 && Game().game_state.league_round < 4; ++round) PlayRound(game);
    PlayToResults(game);
}

// A new game of the sample with the state championships, played past its first league rounds.
HeadlessGame& StartStatesGame() {
    static HeadlessGame game;
    StartPlayedGame(game, [](HeadlessSetup& setup) { setup.state_championships = true; });
    return game;
}

// A new game of the sample with three leagues, the player's Brazilian, played past its first
// league rounds, or to the end of its season (`season_end`).
HeadlessGame& StartLeaguesGame(bool season_end) {
    static HeadlessGame game;
    StartPlayedGame(game, [](HeadlessSetup& setup) { setup.countries = {kHomeCountry, 3, 11}; });
    for (int round = 0; season_end && round < 400 && !game.season_finished(); ++round)
        PlayRound(game);
    if (season_end && !game.season_finished()) throw std::runtime_error("a temporada não terminou");
    return game;
}

// Chooses the `other`-th league of a league list after the one it shows.
void ChooseOtherLeague(Form& form, const std::string& name, int other) {
    auto& leagues = ControlNamed<ComboBox>(form, name);
    if (leagues.Count() <= other) throw std::runtime_error(name + ": ligas de menos");
    ChooseAt(leagues, (std::max(0, leagues.ItemIndex()) + other) % leagues.Count());
}

// Careers longer than a page for the prepared player and the first human coach: seasons before
// the game's first at the clubs of the game, as a database of veterans gives them.
void GiveLongCareers(const Prepared& p) {
    GameData& data = Game();
    const int coach = data.game_state.human_coaches[0];
    for (int back = 1; back <= 2 * kPlayerCareerPageRows; ++back) {
        const int club = 1 + (back * 7) % std::max(1, data.game_state.league_club_count - 1);
        t_player_season player{};
        player.player = p.player;
        player.season = 1 - back;
        player.club = club;
        player.games = 30 + back % 9;
        player.goals = back % 13;
        player.yellow_cards = back % 5;
        data.player_seasons.insert(data.player_seasons.begin(), player);
        t_coach_season coached{};
        coached.coach = coach;
        coached.season = 1 - back;
        coached.team = club;
        coached.games = 38;
        coached.wins = 10 + back % 15;
        coached.losses = 8 + back % 7;
        coached.points = 3 * coached.wins + (38 - coached.wins - coached.losses);
        data.coach_seasons.insert(data.coach_seasons.begin(), coached);
    }
}

// The prepared game played past its first season into the second: up to the second
// continental cups' group days, or to the second season's end (`to_end`).
void PlayIntoSecondSeason(bool to_end) {
    PlayPastSeason();
    if (to_end) {
        PlayToSeasonEnd();
        return;
    }
    PlayUntil([](const t_game_state& gs) { return gs.second_cup_round >= 2; },
              "segunda copa continental");
}

// The load window on a saved game of the prepared game (or on a file that is not one), its
// row chosen: the folder of saved games is one of the view's own, gone once the window read it.
Form& LoadWindowOnSave(Screen& s, bool valid) {
    namespace fs = std::filesystem;
    const std::string before = GameFolder();
    const fs::path folder =
        fs::temp_directory_path() / ("korvanel-galeria-jogos-" + std::to_string(getpid()));
    fs::create_directories(folder / "sav");
    // The window's own background picture is the game's.
    std::error_code linked;
    fs::create_directory_symlink(fs::path(before) / "img", folder / "img", linked);
    SetGameFolder(folder.string());
    const fs::path file = folder / "sav" / "campeonato.s14";
    if (valid) {
        // Saved on the round whose next match the preview writes widest.
        SetRoundState(WidestRound([] { return NextMatchText(Game().game_state); }).first);
        std::string error;
        if (!SaveGameToFile(file.string(), &error)) throw std::runtime_error(error);
    } else {
        // As long as a saved game's head, of another version.
        std::ofstream(file, std::ios::binary) << std::string(kSavedGameHeadSize, '\0');
    }
    auto& form = s.Create<TForm21>();
    form.Grid().SelectCell(1, 0);
    form.ShowPreview();
    SetGameFolder(before);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return form;
}

// Chooses the first row of a list, as a click on it does, on which the window shows every
// control of `shown`; false when no row does.
bool ChooseRowShowing(Form& form, const std::string& list, const std::vector<std::string>& shown) {
    auto& grid = ControlNamed<TReportGrid>(form, list);
    const TGrCustomColumn* column = grid.Columns().FirstVisibleColumn();
    for (int row = 0; column && row < grid.GetRowCount(); ++row) {
        grid.SelectCell(column->GetIndex(), row);
        if (std::all_of(shown.begin(), shown.end(), [&form](const std::string& name) {
                return ControlNamed<Control>(form, name).Showing();
            }))
            return true;
    }
    return false;
}

// Chooses a club in the team view's tree, its branches opened down to it, as a coach's clicks
// leave it.
void ChooseClubInTree(Form& form, int club) {
    auto& tree = ControlNamed<TReportGrid>(form, "ReportGrid1");
    const std::string id = std::to_string(club);
    for (int row = 0; row < tree.GetRowCount(); ++row) {
        if (tree.GetCellTextByVariant("treeid", row) != id) continue;
        for (int up = tree.GetParentRow(row); up >= 0; up = tree.GetParentRow(up))
            tree.SetRowExpanded(up, true);
        tree.SelectCell(1, row);
        return;
    }
    throw std::runtime_error("o clube " + id + " não está na árvore");
}

// The names of a club of the editor's database: its short name, or its players.
std::vector<std::string> EditorClubName(const EditorClub& club) {
    return {club.club.short_name.str()};
}
std::vector<std::string> EditorPlayerNames(const EditorClub& club) {
    std::vector<std::string> names;
    for (const auto& name : club.squad.player_names)
        if (IsNamedSlot(name)) names.push_back(name.str());
    return names;
}

// The widest of the names `names_of` gives of the editor's listed clubs, the widest first: at
// least two.
std::vector<std::string> WidestEditorNames(
    const EditorDatabase& db,
    const std::function<std::vector<std::string>(const EditorClub&)>& names_of) {
    std::vector<std::string> names;
    for (const int club : db.ListedClubs())
        for (std::string& name : names_of(db.clubs()[static_cast<std::size_t>(club)]))
            names.push_back(std::move(name));
    std::vector<std::string> widest = WidestOf(names);
    if (widest.size() < 2) throw std::runtime_error("nomes de menos no editor");
    return widest;
}

// The last club of the editor's list.
int LastListedClub(const EditorDatabase& db) {
    const std::vector<int> clubs = db.ListedClubs();
    if (clubs.empty()) throw std::runtime_error("nenhum clube no editor");
    return clubs.back();
}

// The last player the squad list shows (by position, then slot) of the last full squad of the
// editor's list: {club, slot}.
std::pair<int, int> LastPlayerOfTheLastFullSquad(const EditorDatabase& db) {
    const std::vector<int> clubs = db.ListedClubs();
    for (auto club = clubs.rbegin(); club != clubs.rend(); ++club) {
        if (db.ClubPlayerCount(*club) != kClubSquadSlots) continue;
        const t_squad_file_record& squad = db.clubs()[static_cast<std::size_t>(*club)].squad;
        int last = 0;
        for (int position = 0; position <= 4; ++position)
            for (int slot = 1; slot <= kClubSquadSlots; ++slot)
                if (squad.position[slot - 1] == position) last = slot;
        return {*club, last};
    }
    throw std::runtime_error("nenhum elenco completo no editor");
}

// Gives `name` to the club `club` (slot 0) or to its player in `slot`, and the second widest
// name of its kind to every other club or player that held it: a search for it finds that one.
void GiveAlone(EditorDatabase& db, int club, int slot, const std::string& name) {
    const std::string other =
        WidestEditorNames(db, slot == 0 ? EditorClubName : EditorPlayerNames)[1];
    for (EditorClub& c : db.clubs()) {
        if (slot == 0 && c.club.short_name.str() == name) c.club.short_name.set(other);
        if (slot != 0)
            for (auto& player : c.squad.player_names)
                if (IsNamedSlot(player) && player.str() == name) player.set(other);
    }
    EditorClub& chosen = db.clubs()[static_cast<std::size_t>(club)];
    if (slot == 0)
        chosen.club.short_name.set(name);
    else
        chosen.squad.player_names[static_cast<std::size_t>(slot - 1)].set(name);
}

// The view a button of the window turns to.
Entry ButtonView(const Entry& base, const std::string& button, const std::string& what) {
    return ViewOf(base, button, what, [button](Form& form) { PressShown(form, button); });
}

// Every view of the windows that have several, but the one each opens on: the competitions,
// divisions and groups of the tables, the competitions of the fixtures, the rankings, the
// scorers of all time, the transfers' lists, the cup's preliminary phase, the editor's
// national teams.
std::vector<Entry> OtherViews(const std::vector<Entry>& first) {
    // The window as the gallery first draws it.
    auto base = [&first](const std::string& id) -> const Entry& {
        for (const Entry& e : first)
            if (e.id == id && e.variant.empty()) return e;
        throw std::logic_error("T" + id + " fora da galeria");
    };
    std::vector<Entry> views;
    // The tables: each competition button of the prepared game (divisions of 10).
    const Entry& tables = base("Form36");
    const std::pair<const char*, const char*> competitions[] = {
        {"btnacional", "Nacional, divisões de 10"},
        {"btlib", "Libertadores"},
        {"btcampeoes", "Liga dos Campeões"},
        {"btafricana", "Liga Africana"},
        {"btasiatica", "Liga Asiática"}};
    for (const auto& [button, what] : competitions)
        views.push_back(ButtonView(tables, button, what));
    // The second continental cup's groups from the second season on.
    views.push_back(ButtonView(Entry{"Form36", "Tabelas (2ª temporada)",
                                     [](Screen& s, const Prepared&) -> Form& {
                                         PlayPastSeason();
                                         return s.Create<TForm36>();
                                     }},
                               "bteuropa", "Liga Europa"));
    // The state championship's groups, on a game with them, of the player's state and another.
    const Entry state_tables{"Form36", "Tabelas (estaduais)",
                             [](Screen& s, const Prepared&) -> Form& {
                                 StartStatesGame();
                                 return s.Create<TForm36>();
                             }};
    views.push_back(ButtonView(state_tables, "btestadual", "Estadual"));
    views.push_back(ViewOf(state_tables, "estado", "outro estado", [](Form& form) {
        PressShown(form, "btestadual");
        auto& states = ControlNamed<ComboBox>(form, "combobox1");
        ChooseAt(states, states.ItemIndex() == 0 ? states.Count() - 1 : 0);
    }));
    // Divisions of 20: the first beside the second, the third or the fourth.
    const Entry twenty{
        "Form36", "Tabelas (divisões de 20)", [](Screen& s, const Prepared&) -> Form& {
            static HeadlessGame game;
            StartPlayedGame(game,
                            [](HeadlessSetup& setup) { setup.league_format = kDivisionsOf20; });
            return s.Create<TForm36>();
        }};
    const std::pair<const char*, const char*> lower[] = {{"labeltt", "Ver 2ª divisão"},
                                                         {"labeltt2", "Ver 3ª divisão"},
                                                         {"labeltt3", "Ver 4ª divisão"}};
    for (const auto& [button, what] : lower)
        views.push_back(ViewOf(twenty, button, what, [button](Form& form) {
            PressShown(form, "btnacional");
            PressShown(form, button);
        }));

    // The fixtures of each competition.
    const Entry& fixtures = base("Form63");
    const std::pair<const char*, const char*> fixture_buttons[] = {{"btnac", "Nacional"},
                                                                   {"btlib", "Libertadores"},
                                                                   {"bteuro", "Liga dos Campeões"},
                                                                   {"btafr", "Liga Africana"},
                                                                   {"btasi", "Liga Asiática"}};
    for (const auto& [button, what] : fixture_buttons)
        views.push_back(ButtonView(fixtures, button, what));

    // The rankings after a season: the second and the third.
    const Entry& ranking = base("Form71");
    views.push_back(ButtonView(ranking, "bt2", "segundo ranking"));
    views.push_back(ButtonView(ranking, "bt4", "terceiro ranking"));

    // The scorers of the cup, of the continental cup and of all time.
    const Entry& scorers = base("Form20");
    const std::pair<const char*, const char*> scorer_lists[] = {
        {"copa", "Copa"}, {"libertadores", "Libertadores"}, {"sempre", "Melhores de Sempre"}};
    for (const auto& [variant, item] : scorer_lists)
        views.push_back(ViewOf(scorers, variant, item, [item](Form& form) {
            ChooseItem(ControlNamed<ComboBox>(form, "combo1"), item);
        }));

    // A game of two coaches, the first of the widest name a coach can type having taken the
    // first club of the first division: its entry in the list, "[his name]", chosen again
    // so that the list shows it.
    Entry taken{"Form56", "Escolha do clube: clube tomado",
                [](Screen& s, const Prepared&) -> Form& {
                    auto& choice = static_cast<TForm56&>(ThroughSetup(s, 1, 2));
                    ComboBox* first = choice.DivisionList(1);
                    if (!first || first->Count() < 2)
                        throw std::runtime_error("a primeira divisão não tem clubes");
                    ControlNamed<Edit>(choice, "Edit1").SetText(LongestCoachName());
                    Choose(*first, 1);
                    Press(ControlNamed<Control>(choice, "Button1"));
                    Choose(*first, 1);
                    return choice;
                }};
    taken.variant = "_tomado";
    views.push_back(taken);

    // The transfers' other lists: the coaches' appointments and one club's transfers.
    Entry coaches{"Form58", "Transferências: técnicos", [](Screen& s, const Prepared&) -> Form& {
                      PlayToSeasonEnd();
                      // The human coach's appointment the newest, at the top of the list.
                      GameData& data = Game();
                      data.coach_appointment_log.push_back(
                          {HumanCoach(), data.game_state.season, data.game_state.user_club});
                      return s.Create<TForm58>(TransferListMode::kCoachAppointments, -1);
                  }};
    coaches.variant = "_tecnicos";
    views.push_back(coaches);
    Entry club{"Form58", "Transferências: do clube", [](Screen& s, const Prepared& p) -> Form& {
                   PlayToSeasonEnd();
                   return s.Create<TForm58>(TransferListMode::kClubTransfers, p.club);
               }};
    club.variant = "_clube";
    views.push_back(club);

    // The national cup's preliminary phase, played by the 64 clubs of a game of divisions of 20.
    views.push_back(ViewOf(
        Entry{"Form35", "Chaves da copa (divisões de 20)",
              [](Screen& s, const Prepared&) -> Form& {
                  static HeadlessGame game;
                  StartPlayedGame(
                      game, [](HeadlessSetup& setup) { setup.league_format = kDivisionsOf20; });
                  return s.Create<TForm35>(0);
              }},
        "preliminar", "fase preliminar", [](Form& form) { PressShown(form, "Label3"); }));

    // The new game's custom championship chosen: the real championship's choices greyed.
    views.push_back(ViewOf(base("Form9"), "rd2", "campeonato personalizado", [](Form& form) {
        // A click's dispatch alone does not check a radio button: checked as the mouse does.
        auto& custom = ControlNamed<TMarkupRadioButton>(form, "rd2");
        Presses().push_back(PressedRow(custom));
        custom.SetChecked(true);
        if (custom.on_click) custom.on_click();
    }));

    // The editor's national teams.
    views.push_back(ButtonView(base("Form3"), "xbt2", "seleções"));

    // The player's details in the place of his card.
    views.push_back(ButtonView(base("Form14"), "Image13", "dados do jogador"));
    // The coach's own club, his name beside "Técnico:".
    views.push_back(ViewOf(base("Form14"), "proprio", "o próprio clube", [](Form& form) {
        ChooseClubInTree(form, Game().game_state.user_club);
    }));
    // The other side's eleven of a match.
    views.push_back(ButtonView(base("Form52"), "nometime2", "time visitante"));
    // Each group of the national-team tournament's board.
    for (int g = 2; g <= 8; ++g) {
        const std::string selector = "gr" + std::to_string(g);
        views.push_back(ButtonView(base("Form78"), selector, "grupo " + std::to_string(g)));
    }

    // The tables of each other league of the league selector, on a game of three leagues (it
    // opens on the player's).
    for (int other = 1; other <= 2; ++other)
        views.push_back(ViewOf(Entry{"Form36", "Tabelas (três ligas)",
                                     [](Screen& s, const Prepared&) -> Form& {
                                         StartLeaguesGame(false);
                                         return s.Create<TForm36>();
                                     }},
                               "liga" + std::to_string(other), "liga " + std::to_string(other + 1),
                               [other](Form& form) {
                                   PressShown(form, "btnacional");
                                   ChooseOtherLeague(form, "comboboxd1", other);
                               }));

    // The round results of the other competitions of a day: the continental cup's regions,
    // the second continental cup's, another state, another league.
    auto results_on = [](const char* what, std::function<bool(const t_game_state&)> wanted,
                         bool states) {
        return Entry{"Form67", what, [what, wanted, states](Screen& s, const Prepared&) -> Form& {
                         static HeadlessGame state_game;
                         HeadlessGame* game = g_game;
                         if (states) {
                             StartOtherGame(state_game, [](HeadlessSetup& setup) {
                                 setup.state_championships = true;
                             });
                             game = &state_game;
                         }
                         for (int day = 0; day < 600; ++day) {
                             PlayToResults(*game);
                             if (wanted(Game().game_state)) return s.Create<TForm67>();
                             PlayRound(*game);
                         }
                         throw std::runtime_error(std::string("nenhum dia: ") + what);
                     }};
    };
    // A base drawn as it opens too, for the views turned from it: its variant names the picture.
    const auto drawn_base = [&views](Entry base, const char* variant) {
        Entry drawn = base;
        drawn.variant = variant;
        views.push_back(drawn);
        base.opened_as = drawn.id + drawn.variant;
        return base;
    };
    const Entry continental = drawn_base(
        results_on(
            "Resultados da rodada (copa continental)",
            [](const t_game_state& gs) { return gs.match_kind == ckContinentalCup; }, false),
        "_continental");
    for (int region = 1; region < 4; ++region)
        views.push_back(ViewOf(
            continental, "regiao" + std::to_string(region), "região " + std::to_string(region + 1),
            [region](Form& form) { ChooseAt(ControlNamed<ComboBox>(form, "Combolib"), region); }));
    views.push_back(ViewOf(drawn_base(results_on(
                                          "Resultados da rodada (segunda copa continental)",
                                          [](const t_game_state& gs) {
                                              return gs.match_kind == ckSecondContinentalCup &&
                                                     Game().south_second_cup_played;
                                          },
                                          false),
                                      "_segunda"),
                           "sul2", "segunda região", [](Form& form) {
                               ChooseAt(ControlNamed<ComboBox>(form, "Combolib"), 1);
                           }));
    views.push_back(ViewOf(
        results_on(
            "Resultados da rodada",
            [](const t_game_state& gs) { return gs.match_kind == ckStateChampionship; }, true),
        "estado", "outro estado", [](Form& form) {
            auto& states = ControlNamed<ComboBox>(form, "combo1");
            ChooseAt(states, states.ItemIndex() == 0 ? states.Count() - 1 : 0);
        }));
    views.push_back(ViewOf(Entry{"Form67", "Resultados da rodada (três ligas)",
                                 [](Screen& s, const Prepared&) -> Form& {
                                     HeadlessGame& game = StartLeaguesGame(false);
                                     for (int day = 0; day < 100; ++day) {
                                         if (Game().game_state.match_kind == ckNationalLeague)
                                             return s.Create<TForm67>();
                                         PlayRound(game);
                                         PlayToResults(game);
                                     }
                                     throw std::runtime_error("nenhum dia de liga");
                                 }},
                           "liga", "outra liga",
                           [](Form& form) { ChooseOtherLeague(form, "combopais", 1); }));

    // The roll of honour of a state championship, on a game with them after its first season.
    views.push_back(ViewOf(Entry{"Form29", "Campeões (estaduais)",
                                 [](Screen& s, const Prepared&) -> Form& {
                                     HeadlessGame& states = StartStatesGame();
                                     for (int r = 0; r < 400 && !states.season_finished(); ++r)
                                         PlayRound(states);
                                     PlayToResults(states);
                                     return s.Create<TForm29>();
                                 }},
                           "estadual", "Estadual", [](Form& form) {
                               ChooseItem(static_cast<TForm29&>(form).Competitions(), "Estadual");
                           }));

    // The scorers of a state championship.
    views.push_back(ViewOf(Entry{"Form20", "Artilheiros (estaduais)",
                                 [](Screen& s, const Prepared&) -> Form& {
                                     StartStatesGame();
                                     return s.Create<TForm20>();
                                 }},
                           "estadual", "Estadual", [](Form& form) {
                               ChooseItem(ControlNamed<ComboBox>(form, "combo1"), "Estadual");
                           }));

    // A message of the board that asks for an answer, chosen: its answer buttons show.
    Entry answer{"Form62", "Caixa de entrada: mensagem que pede resposta",
                 [](Screen& s, const Prepared& p) -> Form& {
                     if (AddNewsItem(Game(), p.club, neSentOff, 3, p.player, 0, 0) < 0)
                         throw std::runtime_error("nenhuma mensagem com resposta");
                     auto& inbox = s.Create<TForm62>();
                     ControlNamed<TReportGrid>(inbox, "grid1").SelectCell(2, 0);
                     if (!ControlNamed<Control>(inbox, "Panel1").Visible())
                         throw std::runtime_error("a mensagem não pede resposta");
                     return inbox;
                 }};
    answer.variant = "_resposta";
    views.push_back(answer);

    // The second page of the careers, on a player and a coach of many seasons.
    views.push_back(ViewOf(drawn_base(Entry{"Form16", "Histórico do jogador (carreira longa)",
                                            [](Screen& s, const Prepared& p) -> Form& {
                                                GiveLongCareers(p);
                                                return s.Create<TForm16>(p.player);
                                            }},
                                      "_longa"),
                           "pagina2", "»", [](Form& form) { PressShown(form, "SchemeButton2"); }));
    views.push_back(ViewOf(drawn_base(Entry{"Form47", "Ranking de técnicos (carreira longa)",
                                            [](Screen& s, const Prepared& p) -> Form& {
                                                GiveLongCareers(p);
                                                return s.Create<TForm47>(
                                                    Game().game_state.human_coaches[0]);
                                            }},
                                      "_longa"),
                           "pagina2", "»", [](Form& form) { PressShown(form, "SchemeButton1"); }));
    // The ranking as the team view opens it on a club whose coach stands last in the list.
    Entry last{"Form47", "Ranking de técnicos (o último técnico)",
               [](Screen& s, const Prepared& p) -> Form& {
                   const auto ranking = CoachRanking(Game(), Game().teams[p.club].country);
                   if (ranking.empty()) throw std::runtime_error("nenhum técnico no ranking");
                   return s.Create<TForm47>(ranking.back().coach);
               }};
    last.variant = "_ultimo";
    views.push_back(last);

    // The best eleven of the other divisions, of the first round and of the season before.
    const Entry& eleven = base("Form70");
    for (int division = 1; division < 4; ++division)
        views.push_back(ViewOf(eleven, "div" + std::to_string(division + 1),
                               std::to_string(division + 1) + "ª divisão", [division](Form& form) {
                                   ChooseAt(ControlNamed<ComboBox>(form, "combo1"), division);
                               }));
    views.push_back(ViewOf(eleven, "rodada1", "1ª rodada", [](Form& form) {
        ChooseAt(ControlNamed<ComboBox>(form, "ComboBox1"), 0);
    }));
    Entry year{"Form70", "Time do ano", [](Screen& s, const Prepared&) -> Form& {
                   PlayPastSeason();
                   return s.Create<TForm70>(2);
               }};
    year.variant = "_ano";
    views.push_back(year);

    // The other lists' other choices: the continental knock-outs of each region, the best
    // ratings of the second division, the club's fixtures of one competition.
    for (int region = 1; region < 4; ++region)
        views.push_back(ViewOf(base("Form69"), "regiao" + std::to_string(region),
                               "região " + std::to_string(region + 1), [region](Form& form) {
                                   ChooseAt(ControlNamed<ComboBox>(form, "combo1"), region);
                               }));
    views.push_back(ViewOf(base("Form83"), "div2", "2ª divisão", [](Form& form) {
        ChooseAt(ControlNamed<ComboBox>(form, "combo1"), 1);
    }));
    views.push_back(ViewOf(base("Form18"), "filtro", "uma competição", [](Form& form) {
        auto& filter = ControlNamed<ComboBox>(form, "combo1");
        ChooseAt(filter, filter.Count() - 1);
    }));
    // The lists of another league, on a game of three leagues: its season's review and roll of
    // honour, its cup's bracket, its scorers, rankings and ratings.
    const std::pair<const char*, const char*> league_lists[] = {{"Form26", "Resumo da temporada"},
                                                                {"Form35", "Chaves da copa"},
                                                                {"Form29", "Campeões"},
                                                                {"Form20", "Artilheiros"},
                                                                {"Form71", "Ranking de clubes"},
                                                                {"Form83", "Melhores médias"},
                                                                {"Form47", "Ranking de técnicos"}};
    for (const auto& [id, what] : league_lists)
        views.push_back(ViewOf(
            Entry{id, std::string(what) + " (três ligas)",
                  [id](Screen& s, const Prepared&) -> Form& {
                      const std::string form = id;
                      if (form == "Form35") {
                          StartLeaguesGame(false);
                          return s.Create<TForm35>(0);
                      }
                      HeadlessGame& game = StartLeaguesGame(true);
                      if (form == "Form26") return s.Create<TForm26>();
                      if (form == "Form20") return s.Create<TForm20>();
                      PlayToResults(game);
                      if (form == "Form29") return s.Create<TForm29>();
                      if (form == "Form71") return s.Create<TForm71>();
                      if (form == "Form83") return s.Create<TForm83>();
                      return s.Create<TForm47>(Game().game_state.human_coaches[0]);
                  }},
            "liga", "outra liga", [](Form& form) { ChooseOtherLeague(form, "combopais", 1); }));

    // The match day of each kind of day it lays out: a league of divisions of 10 in four
    // blocks, one of divisions of 20 with its division links, a state's groups, the club world
    // cup's last day and the national cup's preliminary phase; its first rows showing events
    // of the longest names of the game.
    const auto match_day = [](const char* variant, const char* what, std::function<void()> reach) {
        Entry day{"Form46", what, [reach](Screen&, const Prepared&) -> Form& {
                      reach();
                      TForm46* form = ShowMatchDayWindow();
                      if (!form) throw std::runtime_error("nenhuma rodada preparada");
                      return *form;
                  }};
        day.variant = variant;
        day.after = [](Form& form) { ShowLongEvents(static_cast<TForm46&>(form)); };
        return day;
    };
    views.push_back(match_day("_liga10", "Dia de jogo (liga, divisões de 10)", [] {
        PlayRound(*g_game);
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckNationalLeague &&
                       HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
            },
            "liga com jogo do clube humano");
    }));
    const Entry twenty_day = match_day("_liga20", "Dia de jogo (liga, divisões de 20)", [] {
        static HeadlessGame game;
        StartPlayedGame(game, [](HeadlessSetup& setup) { setup.league_format = kDivisionsOf20; });
        PlayRound(game);
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckNationalLeague &&
                       HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
            },
            "liga com jogo do clube humano", &game);
    });
    views.push_back(match_day("_liga20_uma", "Dia de jogo (liga de uma divisão de 20)", [] {
        static HeadlessGame game;
        StartPlayedGame(game, [](HeadlessSetup& setup) {
            setup.league_format = kDivisionsOf20;
            setup.countries = {3};
        });
        PlayRound(game);
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckNationalLeague &&
                       HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
            },
            "liga com jogo do clube humano", &game);
    }));
    for (const char* link : {"labvn2", "labvn3", "labvn4"})
        views.push_back(ViewOf(twenty_day, link, "[ver divisão]",
                               [link](Form& form) { PressShown(form, link); }));
    views.push_back(match_day("_estadual", "Dia de jogo (grupos estaduais)", [] {
        static HeadlessGame game;
        StartOtherGame(game, [](HeadlessSetup& setup) { setup.state_championships = true; });
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckStateChampionship && gs.state_league_round <= 5 &&
                       HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
            },
            "grupo estadual com jogo do clube humano", &game);
    }));
    views.push_back(match_day("_mundial", "Dia de jogo (final do mundial de clubes)", [] {
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckClubWorldCup && gs.club_world_cup_stage == 3;
            },
            "último dia do mundial de clubes");
    }));
    views.push_back(match_day("_preliminar", "Dia de jogo (fase preliminar da copa)", [] {
        static HeadlessGame game;
        StartOtherGame(game, [](HeadlessSetup& setup) { setup.league_format = kDivisionsOf20; });
        PlayUntil(
            [](const t_game_state& gs) {
                return gs.match_kind == ckNationalCup && gs.national_cup_round == 0;
            },
            "fase preliminar da copa", &game);
    }));

    // The longest texts of a competition and its round the game writes, in the windows that
    // show them: the match day's heading as a group starts, the round results' heading on the
    // state whose heading is the widest, the main window's next match.
    views.push_back(ViewOf(base("Form46"), "titulo", "título mais longo", [](Form& form) {
        const std::string heading =
            WidestRound([] { return GroupHeading(Game().game_state.match_kind); }).second;
        static_cast<TForm46&>(form).GroupStarted(heading, true);
    }));
    views.push_back(ViewOf(base("Form67"), "titulo", "título mais longo", [](Form& form) {
        const RoundState widest =
            WidestRound([] { return GroupHeading(ckStateChampionship); },
                        [](const RoundState& r) { return r.kind == ckStateChampionship; })
                .first;
        Game().results_round_text = TextAtRound(widest, [] {
            GroupHeading(ckStateChampionship);
            return Game().results_round_text;
        });
        ChooseItem(ControlNamed<ComboBox>(form, "combo1"),
                   std::string(state_names[static_cast<std::size_t>(widest.group)]));
    }));
    views.push_back(ViewOf(base("Form13"), "proximo", "próximo jogo mais longo", [](Form& form) {
        const GameData& data = Game();
        const int club = data.game_state.user_club;
        bool away = false;
        const int opponent = TodaysOpponentOf(data, club, away);
        if (opponent < 0) throw std::runtime_error("nenhum adversário hoje");
        // Its competition's and round's lines, after the opponent's (which the main window's
        // first view shows at its longest).
        SetRoundState(WidestRound([&] {
                          const std::string text = NextMatchText(Game(), club, opponent, away);
                          return text.substr(std::min(text.size(), text.find("<br>")));
                      }).first);
        static_cast<TForm13&>(form).RefreshTurn();
    }));

    // The main window's head-to-head panel in the place of the player's.
    views.push_back(ButtonView(base("Form13"), "Image13", "confrontos"));

    // The fixtures of a state championship, of the second continental cup (from the second
    // season) and of another league.
    views.push_back(ButtonView(Entry{"Form63", "Jogos por rodada (estaduais)",
                                     [](Screen& s, const Prepared&) -> Form& {
                                         StartStatesGame();
                                         return s.Create<TForm63>();
                                     }},
                               "btestadual", "Estadual"));
    views.push_back(ButtonView(Entry{"Form63", "Jogos por rodada (2ª temporada)",
                                     [](Screen& s, const Prepared&) -> Form& {
                                         PlayIntoSecondSeason(false);
                                         return s.Create<TForm63>();
                                     }},
                               "btuefa", "Copa UEFA"));
    views.push_back(ViewOf(Entry{"Form63", "Jogos por rodada (três ligas)",
                                 [](Screen& s, const Prepared&) -> Form& {
                                     StartLeaguesGame(false);
                                     return s.Create<TForm63>();
                                 }},
                           "liga", "outra liga",
                           [](Form& form) { ChooseOtherLeague(form, "combopais", 1); }));

    // The second continental cups at the end of the second season: the South American one's
    // bracket, both second phases, their scorers.
    Entry second_bracket{"Form35", "Chaves da Sul-Americana",
                         [](Screen& s, const Prepared&) -> Form& {
                             PlayIntoSecondSeason(true);
                             return s.Create<TForm35>(ckSecondContinentalCup);
                         }};
    second_bracket.variant = "_sul";
    views.push_back(second_bracket);
    const Entry second_phase{"Form69", "Segunda fase (2ª temporada)",
                             [](Screen& s, const Prepared&) -> Form& {
                                 PlayIntoSecondSeason(true);
                                 return s.Create<TForm69>(ckContinentalCup);
                             }};
    const Entry second_scorers{"Form20", "Artilheiros (2ª temporada)",
                               [](Screen& s, const Prepared&) -> Form& {
                                   PlayIntoSecondSeason(true);
                                   return s.Create<TForm20>();
                               }};
    for (const auto& [variant, item] :
         {std::pair{"sul", "Sul-Americana"}, std::pair{"europa", "Liga Europa"}}) {
        views.push_back(ViewOf(second_phase, variant, item, [item](Form& form) {
            ChooseItem(ControlNamed<ComboBox>(form, "combo1"), item);
        }));
        views.push_back(ViewOf(second_scorers, variant, item, [item](Form& form) {
            ChooseItem(ControlNamed<ComboBox>(form, "combo1"), item);
        }));
    }

    // The scorers of the other divisions and continental cups, and of all time in full.
    const std::pair<const char*, const char*> other_scorers[] = {
        {"div2", "Nacional - 2ª divisão"}, {"div3", "Nacional - 3ª divisão"},
        {"div4", "Nacional - 4ª divisão"}, {"campeoes", "Liga Campeões"},
        {"africana", "Liga Africana"},     {"asiatica", "Liga Asiática"}};
    for (const auto& [variant, item] : other_scorers)
        views.push_back(ViewOf(scorers, variant, item, [item](Form& form) {
            ChooseItem(ControlNamed<ComboBox>(form, "combo1"), item);
        }));
    views.push_back(ViewOf(scorers, "todos", "Melhores de Sempre, todos", [](Form& form) {
        ChooseItem(ControlNamed<ComboBox>(form, "combo1"), "Melhores de Sempre");
        PressShown(form, "Label1");
    }));

    // The roll of honour of every other competition of the list.
    const Entry& roll = base("Form29");
    const std::pair<const char*, const char*> other_rolls[] = {{"div2", "Nacional - 2ª divisão"},
                                                               {"div3", "Nacional - 3ª divisão"},
                                                               {"div4", "Nacional - 4ª divisão"},
                                                               {"copanacional", "Copa"},
                                                               {"libertadores", "Libertadores"},
                                                               {"campeoes", "Liga dos Campeões"},
                                                               {"africana", "Liga Africana"},
                                                               {"asiatica", "Liga Asiática"},
                                                               {"sul", "Sul-Americana"},
                                                               {"europa", "Liga Europa da UEFA"},
                                                               {"mundial", "Mundial de Clubes"},
                                                               {"america", "Copa América"},
                                                               {"euro", "Eurocopa"}};
    for (const auto& [variant, item] : other_rolls)
        views.push_back(ViewOf(roll, variant, item, [item](Form& form) {
            ChooseItem(static_cast<TForm29&>(form).Competitions(), item);
        }));

    // The rankings of the whole world, on a game of three leagues.
    const std::pair<const char*, const char*> world_rankings[] = {
        {"Form71", "Ranking de clubes"}, {"Form47", "Ranking de técnicos"}};
    for (const auto& [id, what] : world_rankings)
        views.push_back(
            ViewOf(Entry{id, std::string(what) + " (três ligas)",
                         [id](Screen& s, const Prepared&) -> Form& {
                             HeadlessGame& game = StartLeaguesGame(true);
                             PlayToResults(game);
                             if (std::string(id) == "Form71") return s.Create<TForm71>();
                             return s.Create<TForm47>(Game().game_state.human_coaches[0]);
                         }},
                   "internacional", "Internacional", [](Form& form) {
                       ChooseItem(ControlNamed<ComboBox>(form, "combopais"), "Internacional");
                   }));

    // The auction's bids for a computer club's player, the coach asked at his widest: the longest
    // name a coach can bear, the widest club name and the most cash a club holds, which the
    // window writes out in words. Every computer club's player listed, so that the auction finds
    // one to sell. And the coach's own auction that finds no buyer.
    Entry bids{"Form23", "Leilão: lances",
               [](Screen& s, const Prepared& p) -> Form& {
                   GameData& data = Game();
                   for (std::size_t i = 1; i < data.players.size(); ++i)
                       if (IsClub(data, data.players[i].team) &&
                           !IsHumanManaged(data, data.players[i].team))
                           data.players[i].on_sale = 1;
                   t_team& bidder = data.teams[static_cast<std::size_t>(p.club)];
                   if (g_widest_names) GiveLongestCoachName(data, bidder.coach);
                   bidder.cash = kCashLimit;
                   return s.Create<TForm23>(AuctionStart{});
               },
               1};
    bids.variant = "_lances";
    views.push_back(bids);
    Entry unsold{
        "Form23", "Leilão: sem compradores",
        [](Screen& s, const Prepared& p) -> Form& {
            return s.Create<TForm23>(AuctionStart{.player = p.player, .start_price = 900'000'000});
        },
        1};
    unsold.variant = "_sem";
    views.push_back(unsold);

    // The stadium with a work in progress; the expansion's quote, its refusal for too many
    // seats and for too little money.
    Entry works{"Form8", "Estádio: obra em andamento", [](Screen& s, const Prepared& p) -> Form& {
                    GameData& data = Game();
                    t_stadium_work work{};
                    work.team = p.club;
                    work.end_date = TodayDate(data) + 12;
                    work.added_seats[1] = 5000;
                    work.in_progress = 1;
                    data.stadium_works.push_back(work);
                    return s.Create<TForm8>();
                }};
    works.variant = "_obra";
    views.push_back(works);
    const Entry& expansion = base("Form10");
    const auto ask = [](Form& form, const char* seats) {
        ControlNamed<Edit>(form, "Editg").SetText(seats);
        PressShown(form, "SchemeButton1");
    };
    views.push_back(
        ViewOf(expansion, "orcamento", "orçamento", [ask](Form& form) { ask(form, "1000"); }));
    views.push_back(ViewOf(expansion, "mudado", "lugares mudados", [ask](Form& form) {
        ask(form, "1000");
        ControlNamed<Edit>(form, "Editg").SetText("2000");
    }));
    views.push_back(ViewOf(expansion, "tecnologia", "sem tecnologia",
                           [ask](Form& form) { ask(form, "99999"); }));
    views.push_back(ViewOf(expansion, "dinheiro", "dinheiro insuficiente", [ask](Form& form) {
        ask(form, "1000");
        Game().teams[Game().game_state.user_club].cash = 0;
        PressShown(form, "btconstruir");
    }));

    // The sale at a fixed price, chosen or already set; and a player without a contract to
    // pay off.
    const Entry& sale = base("Form44");
    views.push_back(ButtonView(sale, "ck2", "preço fixado"));
    Entry listed{"Form44", "Vender jogador: já à venda", [](Screen& s, const Prepared& p) -> Form& {
                     t_player& player = Game().players[p.player];
                     player.on_sale = 1;
                     player.asking_price = player.value;
                     return s.Create<TForm44>(p.player);
                 }};
    listed.variant = "_avenda";
    views.push_back(listed);
    Entry free_player{"Form44", "Vender jogador: sem contrato",
                      [](Screen& s, const Prepared& p) -> Form& {
                          Game().players[p.player].contract_end = TodayDate(Game());
                          return s.Create<TForm44>(p.player);
                      }};
    free_player.variant = "_semmulta";
    views.push_back(free_player);

    // The load window with a saved game chosen, its preview shown, and with a file that is not
    // a saved game.
    for (const bool valid : {true, false}) {
        Entry load{
            "Form21", valid ? "Carregar jogo: prévia" : "Carregar jogo: arquivo inválido",
            [valid](Screen& s, const Prepared&) -> Form& { return LoadWindowOnSave(s, valid); }};
        load.variant = valid ? "_previa" : "_invalido";
        views.push_back(load);
    }

    // The line-up opened from the national-team hub.
    Entry national_lineup{
        "Form87", "Escalação da seleção", [](Screen& s, const Prepared&) -> Form& {
            StartNationalGame([](const t_game_state& gs) { return gs.tournament_round == 1; });
            TForm75* hub = ShowNationalHub();
            if (!hub) throw std::runtime_error("nenhuma seleção humana joga");
            const int opponent = hub->opponent();
            // The line-up covers the hub, which a player no longer sees.
            hub->Hide();
            if (StartNationalTeamLineup(Game()) < 0)
                throw std::runtime_error("a seleção não escala");
            return s.Create<TForm87>(true, opponent);
        }};
    national_lineup.variant = "_selecao";
    views.push_back(national_lineup);

    // The head-to-head opened from the menu, with no teams chosen, and after two are chosen
    // and "Mostrar confrontos" pressed.
    const Entry menu_head_to_head{"Form15", "Confrontos (do menu)",
                                  [](Screen& s, const Prepared&) -> Form& {
                                      PlayToSeasonEnd();
                                      return s.Create<TForm15>(-1, -1);
                                  }};
    Entry empty_head_to_head = menu_head_to_head;
    empty_head_to_head.variant = "_menu";
    empty_head_to_head.opened_as = "Form15_menu";
    views.push_back(empty_head_to_head);
    views.push_back(ViewOf(empty_head_to_head, "mostrar", "Mostrar confrontos", [](Form& form) {
        auto& window = static_cast<TForm15&>(form);
        const int club = Game().game_state.user_club;
        window.ChooseTeam(0, club);
        window.ChooseTeam(1, LastOpponent(club));
        PressShown(form, "bt3");
    }));

    // The hub on a day of the Copa América and of the Eurocopa: their emblem in the place of the
    // world cup's.
    for (const auto& [variant, kind] :
         {std::pair{"_america", ckAmericasNationsCup}, std::pair{"_euro", ckEuropeanNationsCup}}) {
        Entry hub{"Form75", "Seleção", [kind](Screen&, const Prepared&) -> Form& {
                      StartNationalGame([](const t_game_state&) { return true; }, kind);
                      TForm75* form = ShowNationalHub();
                      if (!form) throw std::runtime_error("nenhum dia de copa com seleção humana");
                      return *form;
                  }};
        hub.variant = variant;
        views.push_back(hub);
    }

    // The answer to a friendly asked for on the date and with the club chosen.
    views.push_back(ButtonView(base("Form81"), "bt1", "pedido"));

    // The invitations to the other tournaments.
    for (const auto& [variant, kind] :
         {std::pair{"_america", ckAmericasNationsCup}, std::pair{"_euro", ckEuropeanNationsCup}}) {
        Entry invitation{"Form76", "Convite de seleção",
                         [kind](Screen& s, const Prepared&) -> Form& {
                             return s.Create<TForm76>(kind, 1, Game().game_state.human_coaches[0]);
                         }};
        invitation.variant = variant;
        views.push_back(invitation);
    }

    // The editor's lists marked for the clubs without a crest or a kit; the duplicated player
    // found, the longest a database can give (two players of the widest name in the club of the
    // widest name, the last club of the list); and a club and a player found by name at the end
    // of the lists, each holding the widest name of its kind alone.
    const Entry& editor = base("Form3");
    for (const auto& [button, what] :
         {std::pair{"Button2", "sem escudo"}, std::pair{"Button3", "sem camisa"}})
        views.push_back(ButtonView(editor, button, what));
    views.push_back(ViewOf(editor, "btdup", "jogadores duplicados", [](Form& form) {
        EditorDatabase& db = Editor().db;
        const std::string club = WidestEditorNames(db, EditorClubName)[0];
        const std::string player = WidestEditorNames(db, EditorPlayerNames)[0];
        EditorClub& last = db.clubs()[static_cast<std::size_t>(LastListedClub(db))];
        last.club.short_name.set(club);
        // The scan names the last pair it finds: none comes after the last two slots of the
        // last club.
        for (const int slot : {kClubSquadSlots - 1, kClubSquadSlots})
            last.squad.player_names[slot - 1].set(player);
        // The list shows the club by the name the finding gives it.
        static_cast<TForm3&>(form).FillClubList();
        PressShown(form, "btdup");
    }));
    views.push_back(ViewOf(editor, "procurar_time", "Procurar time", [](Form& form) {
        EditorDatabase& db = Editor().db;
        const std::string name = WidestEditorNames(db, EditorClubName)[0];
        GiveAlone(db, LastListedClub(db), 0, name);
        // The list shows the clubs by the names the search looks for.
        static_cast<TForm3&>(form).FillClubList();
        ControlNamed<Edit>(form, "Edit1").SetText(name);
        PressShown(form, "btpt");
    }));
    views.push_back(ViewOf(editor, "procurar_jogador", "Procurar jogador", [](Form& form) {
        EditorDatabase& db = Editor().db;
        const auto [club, slot] = LastPlayerOfTheLastFullSquad(db);
        const std::string name = WidestEditorNames(db, EditorPlayerNames)[0];
        GiveAlone(db, club, slot, name);
        ControlNamed<Edit>(form, "Edit2").SetText(name);
        PressShown(form, "btpj");
    }));

    // At the season's end, the round before the last: its matches played, with their scores,
    // attendance and income.
    views.push_back(ButtonView(Entry{"Form63", "Jogos por rodada (fim da temporada)",
                                     [](Screen& s, const Prepared&) -> Form& {
                                         PlayToSeasonEnd();
                                         return s.Create<TForm63>();
                                     }},
                               "bt3", "rodada anterior"));

    // The statistics of a match in play and of a match played; the other side of the match
    // in play.
    const Entry& in_match = base("Form88");
    views.push_back(ButtonView(in_match, "Image4", "estatísticas"));
    views.push_back(ViewOf(in_match, "outro_time", "outro time", [](Form& form) {
        PressShown(form, static_cast<TForm88&>(form).shown_side() == 1 ? "nometime2" : "nometime1");
    }));
    // And back by a click on the frame round the first team's side.
    views.push_back(ViewOf(views.back(), "quadro", "de volta pelo quadro", [](Form& form) {
        PressShown(form, static_cast<TForm88&>(form).shown_side() == 1 ? "sh2" : "sh1");
    }));
    views.push_back(ButtonView(base("Form52"), "MarkupLabel1", "estatísticas"));

    // The second job offer's squad; the shoot-out order with every player in it; a picture
    // chosen in the editor's picker.
    views.push_back(ButtonView(base("Form30"), "r2", "segunda proposta"));
    views.push_back(ButtonView(base("Form37"), "bt1", "todos na ordem"));
    views.push_back(ViewOf(base("form43"), "figura", "figura escolhida", [](Form& form) {
        auto& list = ControlNamed<ListBox>(form, "list1");
        if (list.Count() == 0) throw std::runtime_error("nenhuma figura");
        Presses().push_back("form43.list1");
        list.SetItemIndex(0);
        list.on_click();
    }));

    // The views a list's row shows and no other view does: the squad's player on sale chosen,
    // whose panel adds the button that takes him off the list; a match of the three leagues'
    // round results with goals and both sides' cards.
    for (const Entry& squad : first)
        if (squad.id == "Form13" && squad.variant == "_cores")
            views.push_back(ViewOf(squad, "avenda", "jogador à venda escolhido", [](Form& form) {
                if (!ChooseRowShowing(form, "gridview1", {"Button4"}))
                    throw std::runtime_error("nenhum jogador à venda");
            }));
    const auto leagues_results = std::find_if(views.begin(), views.end(), [](const Entry& e) {
        return e.id == "Form67" && e.variant == "_liga";
    });
    if (leagues_results != views.end())
        views.push_back(
            ViewOf(*leagues_results, "cartoes", "jogo com gols e cartões", [](Form& form) {
                auto& leagues = ControlNamed<ComboBox>(form, "combopais");
                const std::vector<std::string> parts = {"l_gols", "card1", "card2"};
                for (int other = 0; other < leagues.Count(); ++other) {
                    if (ChooseRowShowing(form, "grid1", parts)) return;
                    ChooseOtherLeague(form, "combopais", 1);
                }
                throw std::runtime_error("nenhum jogo com gols e cartões");
            }));
    return views;
}

}  // namespace

std::vector<Entry> Windows() {
    std::vector<Entry> windows = FirstViews();
    // A window drawn as it opens is its own opening.
    for (Entry& e : windows)
        if (!e.turn && !e.ask) e.opened_as = e.id + e.variant;
    // Each other view after the window's first.
    for (Entry& view : OtherViews(windows)) {
        auto last = windows.end();
        for (auto e = windows.begin(); e != windows.end(); ++e)
            if (e->id == view.id) last = e + 1;
        windows.insert(last, std::move(view));
    }
    return windows;
}

namespace {

// Every window of the game on the view it opens on.
std::vector<Entry> FirstViews() {
    static HumanLineup* lineup = nullptr;
    static StateChampionsTable champions;
    return {
        KV_WINDOW(Form1, "Abertura"),
        KV_WINDOW(Form17, "Aviso de fontes grandes"),
        KV_WINDOW(Form9, "Novo jogo"),
        Entry{"Form11", "Escolha do clube",
              [](Screen& s, const Prepared&) -> Form& { return ThroughSetup(s, 0); }},
        Entry{"Form56", "Escolha do clube (divisões de 20)",
              [](Screen& s, const Prepared&) -> Form& { return ThroughSetup(s, 1); }},
        Entry{"Form12", "Montando o jogo novo",
              [](Screen& s, const Prepared&) -> Form& {
                  return s.Create<TForm12>(ThroughSetup(s, 0));
              },
              0},
        // The custom championship lists the countries of the new game being set up, so it is
        // opened the way a player opens it: the setup window, the custom mode, "Iniciar Jogo >>".
        Entry{"Form39", "Campeonato personalizado",
              [](Screen& s, const Prepared&) -> Form& {
                  auto& setup = s.Create<TForm9>();
                  setup.Show();
                  ControlNamed<TMarkupRadioButton>(setup, "rd2").SetChecked(true);
                  Press(ControlNamed<Control>(setup, "SchemeButton2"));
                  if (Form* custom = s.FindForm("Form39")) return *custom;
                  throw std::runtime_error("o campeonato personalizado não abriu");
              }},
        // The main window fills itself only through its opener, on a day a human club plays: a
        // league day past the first round, so that the next-match panel names the opponent's
        // place, the longest opponent and place of the game in it.
        [] {
            Entry main_window{
                "Form13", "Janela principal", [](Screen&, const Prepared&) -> Form& {
                    PlayRound(*g_game);
                    PlayUntil(
                        [](const t_game_state& gs) {
                            return gs.match_kind == ckNationalLeague &&
                                   (gs.league_round > 1 || gs.league_turn > 1) &&
                                   HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
                        },
                        "liga com jogo do clube humano");
                    TForm13* main = ShowMainWindow();
                    if (!main) throw std::runtime_error("nenhum dia com jogo do clube humano");
                    return *main;
                }};
            main_window.after = [](Form& form) {
                ShowLastPlacedOpponent(static_cast<TForm13&>(form));
            };
            return main_window;
        }(),
        // The squad grid with rows in every colour it gives its texts.
        [] {
            Entry squad{"Form13", "Janela principal (elenco em todas as cores)",
                        [](Screen&, const Prepared&) -> Form& {
                            TForm13& main = MainWindowOnMatchDay();
                            GiveSquadEveryColour(main);
                            return main;
                        }};
            squad.variant = "_cores";
            return squad;
        }(),
        KV_WINDOW(Form45, "Sobre"),
        KV_WINDOW(Form32, "Opções"),
        KV_WINDOW(Form64, "Cores"),
        KV_WINDOW(Form21, "Carregar jogo"),
        KV_WINDOW(Form40, "Salvar jogo"),
        KV_WINDOW(Form41, "Salvar jogo (nome)"),
        KV_WINDOW(Form36, "Tabelas"),
        KV_WINDOW(Form63, "Jogos por rodada"),
        // The round results of a state day of a game with the state championships, the
        // state listed with its matches.
        Entry{"Form67", "Resultados da rodada",
              [](Screen& s, const Prepared&) -> Form& {
                  static HeadlessGame states;
                  StartOtherGame(states,
                                 [](HeadlessSetup& setup) { setup.state_championships = true; });
                  for (int day = 0; day < 60; ++day) {
                      PlayToResults(states);
                      if (Game().game_state.match_kind == ckStateChampionship) {
                          auto& form = s.Create<TForm67>();
                          if (!form.rows().empty()) return form;
                          throw std::runtime_error("dia estadual sem resultados");
                      }
                      PlayRound(states);
                  }
                  throw std::runtime_error("nenhum dia estadual");
              }},
        // The season review comes when a season ends; its champions' and runners-up's coaches
        // bear the widest name a coach can type.
        Entry{"Form26", "Resumo da temporada",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayToSeasonEnd();
                  GameData& data = Game();
                  for (const t_placing_record& r : data.placing_records)
                      if (r.season == data.game_state.season) LongestNamed(r.coach);
                  for (const t_honour& h : data.honours)
                      if (h.season == data.game_state.season) LongestNamed(h.coach);
                  return s.Create<TForm26>();
              }},
        // The lists of a season's league, the head-to-head and the trophies after a whole season
        // (the prepared day comes before the first league round).
        Entry{"Form70", "Seleção do campeonato",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayToSeasonEnd();
                  return s.Create<TForm70>(0);
              }},
        KV_WINDOW(Form35, "Chaves da copa", 0),
        // The continental cup's knock-out of a whole season, its champion crowned.
        Entry{"Form69", "Segunda fase",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayToSeasonEnd();
                  return s.Create<TForm69>(ckContinentalCup);
              }},
        // The human coach sacked, and his successor of the widest name a coach can type.
        KV_WINDOW(Form31, "Demissão", p.club, HumanCoach(),
                  LongestNamed(Game().teams[p.other_club].coach), DismissalReason::kResults),
        // The eleven the first automatic tactic picks, as a coach has it before a match.
        Entry{"Form87", "Escalação",
              [](Screen& s, const Prepared& p) -> Form& {
                  auto& form = s.Create<TForm87>(false, p.other_club);
                  auto& tactic = ControlNamed<TUiComboBox>(form, "combtat");
                  if (!tactic.Items().empty()) tactic.SelectItemByText(tactic.Items().front());
                  return form;
              }},
        Entry{"Form90", "Táticas salvas",
              [](Screen& s, const Prepared& p) -> Form& {
                  lineup = new HumanLineup(Game(), p.club, false);
                  // Tactics the coach saved before, each of its own formation, so the list
                  // shows rows as he meets it.
                  int formation = 1;
                  for (const char* name : {"Titulares", "Contra-ataque", "Retranca"}) {
                      lineup->AutoSelect(formation++);
                      lineup->SaveTactic(name);
                  }
                  return s.Create<TForm90>(*lineup);
              }},
        // A date and the other club chosen, as a coach has them before pressing to book.
        Entry{"Form81", "Amistosos",
              [](Screen& s, const Prepared& p) -> Form& {
                  auto& form = s.Create<TForm81>(false);
                  Choose(ControlNamed<ComboBox>(form, "combo1"), 0);
                  auto& opponents = ControlNamed<ComboBox>(form, "ComboBox1");
                  const auto& names = opponents.Items();
                  const auto other =
                      std::find(names.begin(), names.end(), Game().teams[p.other_club].name.str());
                  Choose(opponents,
                         other == names.end() ? 0 : static_cast<int>(other - names.begin()));
                  return form;
              }},
        KV_WINDOW(Form86, "Cores do clube"),
        KV_WINDOW(Form82, "Número da camisa", p.player),
        KV_WINDOW(Form72, "Falecimento", p.player),
        KV_WINDOW(Form59, "Pedido de empréstimo", p.player, p.other_club),
        KV_WINDOW(Form68, "Proposta por jogador", p.player, p.other_club),
        KV_WINDOW(Form80, "Ficha do árbitro", 1),
        KV_WINDOW(Form57, "Troca de técnicos",
                  std::vector<t_coach_dismissal>{
                      {p.other_club, Game().teams[p.other_club].coach, HumanCoach(), 2},
                      {p.club, HumanCoach(), Game().teams[p.other_club].coach, 0}}),
        KV_WINDOW(Form50, "Técnicos humanos"),
        KV_WINDOW(Form51, "Técnicos humanos (novo)"),
        KV_WINDOW(Form65, "Técnicos humanos (lista)"),
        // On its newest message, chosen, so that the message box shows its text.
        Entry{"Form62", "Caixa de entrada",
              [](Screen& s, const Prepared&) -> Form& {
                  auto& inbox = s.Create<TForm62>();
                  auto& grid = ControlNamed<TReportGrid>(inbox, "grid1");
                  if (grid.GetRowCount() > 0) grid.SelectCell(2, 0);
                  return inbox;
              }},
        // Offers from the other club and two more of the same country, as a season's end brings.
        Entry{"Form30", "Proposta de emprego",
              [](Screen& s, const Prepared& p) -> Form& {
                  GameData& data = Game();
                  data.job_offers.fill(-1);
                  data.job_offers[0] = p.other_club;
                  int place = 1;
                  for (int t = 1; t < static_cast<int>(data.teams.size()) && place < 3; ++t)
                      if (t != p.club && t != p.other_club && data.teams[t].division >= 1 &&
                          data.teams[t].country == data.teams[p.club].country && t % 7 == 0)
                          data.job_offers[place++] = t;
                  return s.Create<TForm30>();
              }},
        // A row for each state whose clubs the sample holds, with the texts that are hardest to
        // fit: the state's two longest club names as champion and runner-up, and the sample's
        // longest scorer's line (player and club).
        Entry{"Form66", "Campeões estaduais",
              [](Screen& s, const Prepared&) -> Form& {
                  const GameData& data = Game();
                  // Longest as the grid draws them.
                  const Font grid_font{.name = "Arial", .size = 8};
                  auto width = [&grid_font](const std::string& text) {
                      return MeasureTextWidth(grid_font, text);
                  };
                  auto longer = [&data, &width](int a, int b) {
                      return a < 0 ||
                             width(data.teams[b].name.str()) > width(data.teams[a].name.str());
                  };
                  std::string scorer;
                  for (std::size_t p = 1; p < data.players.size(); ++p) {
                      const t_player& player = data.players[p];
                      if (!InTable(data.teams, player.team)) continue;
                      std::string line = StateTopScorerText(player.name.str(),
                                                            data.teams[player.team].name.str(), 14);
                      if (width(line) > width(scorer)) scorer = std::move(line);
                  }
                  champions = {"Campeões Estaduais 2014", {}};
                  for (int state = 0; state < static_cast<int>(state_codes.size()); ++state) {
                      StateChampionRow row{state, std::string(state_codes[state]), -1, -1, {}};
                      for (int t = 1; t < static_cast<int>(data.teams.size()); ++t) {
                          const t_team& team = data.teams[t];
                          if (team.country != kHomeCountry || team.state != state) continue;
                          if (longer(row.champion, t)) {
                              row.runner_up = row.champion;
                              row.champion = t;
                          } else if (longer(row.runner_up, t)) {
                              row.runner_up = t;
                          }
                      }
                      if (row.runner_up < 0) continue;
                      row.top_scorer = scorer;
                      champions.rows.push_back(row);
                  }
                  return s.Create<TForm66>(champions);
              }},
        // The search made with every choice open and the players found called up in turn
        // until the squad is whole, as a coach picks a squad.
        Entry{"Form77", "Convocação da seleção",
              [](Screen& s, const Prepared& p) -> Form& {
                  auto& form =
                      s.Create<TForm77>(FindNationalTeam(Game(), Game().teams[p.club].country));
                  Press(ControlNamed<Control>(form, "SchemeButton3"));
                  auto& found = ControlNamed<TReportGrid>(form, "gfind");
                  auto& called = ControlNamed<TReportGrid>(form, "gsel");
                  for (int row = 0; row < found.GetRowCount() && called.GetRowCount() < 23; ++row) {
                      found.SelectCell(1, row);
                      Press(ControlNamed<Control>(form, "SchemeButton1"));
                  }
                  found.SelectCell(1, 0);
                  return form;
              }},
        // The board on a knock-out day of the world cup, its groups played.
        Entry{"Form78", "Tabela da copa de seleções",
              [](Screen& s, const Prepared&) -> Form& {
                  StartNationalGame(
                      [](const t_game_state& gs) { return gs.tournament_round >= 5; });
                  return s.Create<TForm78>();
              }},
        // The hub comes up only on a world cup day of a game whose coach leads a national team.
        Entry{"Form75", "Seleção (dia de copa)",
              [](Screen&, const Prepared&) -> Form& {
                  StartNationalGame(
                      [](const t_game_state& gs) { return gs.tournament_round == 1; });
                  TForm75* hub = ShowNationalHub();
                  if (!hub) throw std::runtime_error("nenhum dia de copa com seleção humana");
                  return *hub;
              }},
        // The match day on a continental group day, every region watched: eight groups live,
        // its first rows showing events of the longest names of the game.
        [] {
            Entry day{"Form46", "Dia de jogo", [](Screen&, const Prepared&) -> Form& {
                          PlayRound(*g_game);
                          PlayUntil(
                              [](const t_game_state& gs) {
                                  return gs.match_kind == ckContinentalCup &&
                                         gs.continental_cup_round < 4;
                              },
                              "fase de grupos continental");
                          for (auto& region : Game().game_state.show_continental_matches)
                              region = 1;
                          TForm46* form = ShowMatchDayWindow();
                          if (!form) throw std::runtime_error("nenhuma rodada preparada");
                          return *form;
                      }};
            day.after = [](Form& form) { ShowLongEvents(static_cast<TForm46&>(form)); };
            return day;
        }(),
        // The match day on a world cup group day of a national team's coach: eight groups of
        // national teams, the same events in its first rows.
        [] {
            Entry day{"Form46", "Dia de jogo (copa do mundo)",
                      [](Screen&, const Prepared&) -> Form& {
                          StartNationalGame(
                              [](const t_game_state& gs) { return gs.tournament_round < 4; });
                          TForm46* form = ShowMatchDayWindow();
                          if (!form) throw std::runtime_error("nenhuma rodada preparada");
                          return *form;
                      }};
            day.variant = "_copa";
            day.after = [](Form& form) { ShowLongEvents(static_cast<TForm46&>(form)); };
            return day;
        }(),
        // The match day at the end of a national cup day whose level ties went to shoot-outs:
        // "Desempate por Pênaltis" in the header, in the place of "Fim de jogo".
        [] {
            Entry day{"Form46", "Dia de jogo (pênaltis)", [](Screen&, const Prepared&) -> Form& {
                          PlayRound(*g_game);
                          PlayUntil(
                              [](const t_game_state& gs) {
                                  return gs.match_kind == ckNationalCup &&
                                         HumanClubPlaysToday(Game(), gs.match_kind, gs.user_club);
                              },
                              "copa nacional com jogo do clube humano");
                          TForm46* form = ShowMatchDayWindow();
                          if (!form) throw std::runtime_error("nenhuma rodada preparada");
                          return *form;
                      }};
            day.variant = "_penaltis";
            day.after = [](Form& form) {
                auto& day_window = static_cast<TForm46&>(form);
                day_window.GroupBooked(true);
                day_window.ShootoutsDecided(0);
            };
            return day;
        }(),
        // The windows of a match in play open on the human club's match of the prepared day.
        // The in-match line-up in the second half of the human club's match.
        Entry{"Form88", "Escalação na partida",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayIntoMatch(22);
                  const jogos* m = DayMatchAt(HumanMatchRow());
                  const int side = m && m->team[1] == Game().game_state.user_club ? 2 : 1;
                  return s.Create<TForm88>(HumanMatchRow(), side);
              }},
        KV_WINDOW(Form52, "Ver partida", 0, 1),
        // The injury in the same match: its replacements are the bench's.
        Entry{"Form53", "Contusão",
              [](Screen& s, const Prepared& p) -> Form& {
                  PlayIntoMatch(22);
                  const jogos* m = DayMatchAt(HumanMatchRow());
                  const int side = m && m->team[1] == Game().game_state.user_club ? 2 : 1;
                  const int hurt = m ? m->lineup[side - 1][6] : p.player;
                  return s.Create<TForm53>(HumanMatchRow(), side, hurt);
              }},
        KV_WINDOW(Form34, "Pênalti a favor", HumanMatchRow(), 1),
        KV_WINDOW(Form54, "Pênalti contra", HumanMatchRow(), 2),
        KV_WINDOW(Form37, "Ordem dos pênaltis", p.club, p.other_club),
        KV_WINDOW(Form38, "Disputa de pênaltis", p.club, p.other_club),
        KV_WINDOW(Form8, "Estádio"),
        KV_WINDOW(Form10, "Ampliação do estádio"),
        // The tree opened down to the club shown, as a coach's clicks leave it.
        Entry{"Form14", "Ver time",
              [](Screen& s, const Prepared& p) -> Form& {
                  auto& form = s.Create<TForm14>(p.other_club);
                  ChooseClubInTree(form, p.other_club);
                  return form;
              }},
        Entry{"Form15", "Confrontos",
              [](Screen& s, const Prepared& p) -> Form& {
                  PlayToSeasonEnd();
                  return s.Create<TForm15>(p.club, LastOpponent(p.club));
              }},
        Entry{"Form16", "Histórico do jogador",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm16>(p.player);
              }},
        KV_WINDOW(Form18, "Jogos do clube", p.club),
        Entry{"Form19", "Galeria de troféus",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm19>(Game().game_state.human_coaches[0]);
              }},
        Entry{"Form47", "Ranking de técnicos (carreira)",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm47>(Game().game_state.human_coaches[0]);
              }},
        Entry{"Form20", "Artilheiros",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayToSeasonEnd();
                  return s.Create<TForm20>();
              }},
        KV_WINDOW(Form22, "Finanças"),
        KV_WINDOW(Form28, "Empréstimo bancário"),
        // The search made on the choices it opens with.
        Entry{"Form27", "Procurar jogador",
              [](Screen& s, const Prepared&) -> Form& {
                  auto& form = s.Create<TForm27>();
                  Press(ControlNamed<Control>(form, "button2"));
                  return form;
              }},
        // The transfers of a whole season.
        Entry{"Form58", "Transferências",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayToSeasonEnd();
                  return s.Create<TForm58>(TransferListMode::kAllTransfers, -1);
              }},
        Entry{"Form29", "Campeões",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm29>();
              }},
        // The roll of a national-team cup: the finalists' flags before their names.
        [] {
            Entry roll{"Form29", "Campeões (copa do mundo)",
                       [](Screen& s, const Prepared&) -> Form& {
                           PlayPastSeason();
                           return s.Create<TForm29>();
                       }};
            roll.variant = "_copa";
            roll.opened_as = "Form29";
            roll.turn = [](Form& form) {
                ComboBox& list = static_cast<TForm29&>(form).Competitions();
                const auto& items = list.Items();
                const auto cup = std::find(items.begin(), items.end(), "Copa do Mundo");
                if (cup == items.end()) throw std::runtime_error("nenhuma copa do mundo");
                Choose(list, static_cast<int>(cup - items.begin()));
            };
            return roll;
        }(),
        // The rankings of clubs that have played a season, not a list of "0 pts".
        Entry{"Form71", "Ranking de clubes",
              [](Screen& s, const Prepared&) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm71>();
              }},
        Entry{"Form83", "Melhores médias",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm83>();
              }},
        Entry{"Form55", "Recordes do clube",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm55>(p.club);
              }},
        Entry{"Form74", "Sala de troféus",
              [](Screen& s, [[maybe_unused]] const Prepared& p) -> Form& {
                  PlayPastSeason();
                  return s.Create<TForm74>(p.club);
              }},
        Entry{"Form23", "Leilão",
              [](Screen& s, const Prepared& p) -> Form& {
                  return s.Create<TForm23>(
                      AuctionStart{.player = p.player, .start_price = 1000000});
              },
              1},
        KV_WINDOW(Form44, "Vender jogador", p.player),
        KV_WINDOW(Form24, "Contrato", p.player),
        KV_WINDOW(Form25, "Contraproposta do jogador", p.player, 50000, 12),
        KV_WINDOW(Form48, "Aposentadoria", p.player),
        KV_WINDOW(Form60, "Proposta de compra", p.other_player),
        // The seller's coach, who answers, of the widest name a coach can type.
        Entry{"Form49", "Resposta do vendedor",
              [](Screen& s, const Prepared& p) -> Form& {
                  LongestNamed(Game().teams[p.other_club].coach);
                  return s.Create<TForm49>(p.other_player, 1000000);
              }},
        KV_WINDOW(Form61, "Resposta à proposta", p.other_player, 1000000, OfferDecision{}),
        KV_WINDOW(Form76, "Convite de seleção", ckWorldCup, 1, Game().game_state.human_coaches[0]),
        Entry{"Form84", "Confirmar amistoso", nullptr, 1500,
              [](const Prepared& p) { ConfirmFriendly(p.other_club, 100000); }},
        Entry{"Form85", "Amistosos de pré-temporada", nullptr, 1500,
              [](const Prepared&) { AskPreseasonFriendlies(); }},
        KV_WINDOW(form89, "Bancada de teste do motor"),
        Entry{"Form2", "Editor: carregando",
              [](Screen& s, const Prepared&) -> Form& { return s.Create<TForm2>(); }, 0},
        KV_WINDOW(Form3, "Editor"),
        KV_WINDOW(Form4, "Editor: clube"),
        KV_WINDOW(Form7, "Editor: novo clube"),
        KV_WINDOW(Form5, "Editor: novo jogador", false),
        // A player of the chosen club, as "Alterar" opens it.
        KV_WINDOW(Form6, "Editor: jogador", false, 1),
        KV_WINDOW(Form79, "Editor: mover jogador", Editor().db.ListedClubs(), 1),
        KV_WINDOW(Form73, "Editor: seleção", false),
        KV_WINDOW(form43, "Editor: escolha de escudo", false),
    };
}

}  // namespace

std::vector<std::string> OpenWindow(const Entry& e, const Prepared& p, int w, int h,
                                    const OnShow& shown) {
    TestDriver driver(w, h);
    SetScreenSize({w, h});
    Screen& screen = driver.screen();
    if (e.ask) {
        // Drawn from inside the call, while its window waits for an answer; then answered no.
        std::vector<std::string> faults = {"a janela não abriu"};
        driver.Then([&] {
            Form* asking = screen.TopForm();
            if (!asking || asking->Name() != e.id) return;
            faults = shown(screen, *asking);
            asking->SetModalResult(mrCancel);
        });
        e.ask(p);
        return faults;
    }
    Form& form = e.open(screen, p);
    const std::string name = form.Name();
    // A window that opens another one modally while it shows gets it closed straight away.
    for (int i = 0; i < 4; ++i)
        driver.Then([&screen] {
            for (Form* f = screen.ActiveForm(); f && f->Modal(); f = nullptr) f->SetModalResult(2);
        });
    form.Show();
    if (e.ticks > 0) {
        driver.Pump();
        // Windows that fill themselves on a timer (the match day's clock) get their first ticks.
        driver.Advance(e.ticks);
    }
    Form* shown_form = screen.FindForm(name);
    if (!shown_form || !shown_form->Visible()) return {"a janela fechou sozinha"};
    if (e.after) {
        e.after(*shown_form);
        driver.Pump();
    }
    if (e.turn) {
        e.turn(*shown_form);
        driver.Pump();
    }
    // The answers kept for a modal window that never opened would close the first one the
    // checks open.
    driver.backend().ClearSteps();
    return shown(screen, *shown_form);
}

void UseWidestNames(bool on) {
    g_widest_names = on;
}

std::vector<std::string>& Presses() {
    static std::vector<std::string> presses;
    return presses;
}

std::size_t StateFingerprint() {
    std::size_t state = std::hash<std::string>{}(WriteSavedGame(Game()));
    const auto bytes = [&state](const auto& record) {
        const std::string_view raw(reinterpret_cast<const char*>(&record), sizeof record);
        state = state * 31 + std::hash<std::string_view>{}(raw);
    };
    const EditorDatabase& db = Editor().db;
    for (const EditorClub& club : db.clubs()) {
        bytes(club.club);
        bytes(club.squad);
        state = state * 31 + std::hash<std::string>{}(club.path) + club.deleted;
    }
    for (int country = 0; country < kEditorNationalTeams; ++country)
        bytes(db.national_team(country));
    return state;
}

std::string PrepareGame(int rounds, Prepared& p, const std::string& scratch) {
    namespace fs = std::filesystem;
    const fs::path sample = fs::path(KORVANEL_SAMPLE_TEAMS).parent_path();
    std::error_code error;
    // The games are made of a folder no window writes to: the sample's, or a copy of its files
    // with the widest names beside its pictures and sounds.
    g_teams = KORVANEL_SAMPLE_TEAMS;
    if (g_widest_names) {
        static OwnFolder folder;
        const fs::path root =
            fs::temp_directory_path() / ("korvanel-galeria-nomes-" + std::to_string(getpid()));
        folder.Take(root.string());
        fs::create_directories(root, error);
        for (const char* linked : {"img", "sons"})
            if (!error && !fs::exists(fs::symlink_status(root / linked)))
                fs::create_directory_symlink(sample / linked, root / linked, error);
        if (error) return root.string() + ": " + error.message();
        g_teams = (root / "teams").string();
        if (std::string failed = WriteWidestNamesTeams(KORVANEL_SAMPLE_TEAMS, g_teams);
            !failed.empty())
            return failed;
    }
    // The windows read and write the teams of the game's folder: that copy, or the scratch's.
    std::string teams = g_teams;
    if (!scratch.empty()) {
        fs::create_directories(scratch, error);
        for (const char* folder : {"teams", "img", "sons"})
            fs::copy(sample / folder, fs::path(scratch) / folder, fs::copy_options::recursive,
                     error);
        if (error) return "não copiei o banco de exemplo para " + scratch + ": " + error.message();
        teams = (fs::path(scratch) / "teams").string();
        if (g_widest_names)
            if (std::string failed = WriteWidestNamesTeams(teams, teams); !failed.empty())
                return failed;
    }
    HeadlessSetup setup;
    setup.teams_folder = g_teams;
    setup.seed = 2014;
    static HeadlessGame game;
    g_game = &game;
    if (std::string failed = game.StartNewGame(setup); !failed.empty()) return failed;
    if (g_widest_names) GiveWidestNames(Game());
    for (int r = 0; r < rounds; ++r) PlayRound(game);
    PlayToResults(game);
    SetGameFolder(std::filesystem::path(teams).parent_path().string());
    ConnectGameWindows();
    // What the title window loads at start for the windows after it: the tiled background and
    // the flags.
    LoadBackgroundBitmap();
    LoadFlagPictures(ProgramPicture("bandeira"));

    const GameData& data = Game();
    p.club = data.game_state.user_club;
    p.player = StrongestPlayerOf(data, p.club);
    for (int t = 0; t < data.game_state.league_club_count && p.other_club < 0; ++t)
        if (t != p.club && data.teams[t].country == data.teams[p.club].country &&
            data.teams[t].division >= 1)
            p.other_club = t;
    p.other_player = StrongestPlayerOf(data, p.other_club);
    // What the windows open on holds the widest name of its kind.
    if (g_widest_names)
        GiveWidestNames(Game(),
                        {.clubs = {p.club, p.other_club},
                         .coaches = {data.teams[p.club].coach, data.teams[p.other_club].coach},
                         .players = {p.player, p.other_player}});

    // The editor's windows work on the database it loads: the sample teams, their first club and
    // national team chosen.
    EditorSession& editor = Editor();
    editor.db.Load(teams);
    if (const auto clubs = editor.db.ListedClubs(); !clubs.empty())
        editor.current_club = clubs.front();
    if (const auto nations = editor.db.ListedNationalTeams(); !nations.empty())
        editor.current_national_team = nations.front();

    return {};
}

}  // namespace kv::gallery
