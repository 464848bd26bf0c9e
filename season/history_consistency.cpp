#include "season/history_consistency.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <climits>
#include <utility>
#include <vector>

#include "core/dates.h"
#include "core/display_names.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/types.h"
#include "season/bracket_layout.h"
#include "season/competition_progress.h"
#include "season/fault_text.h"
#include "season/histories.h"
#include "season/loans.h"
#include "season/squad_bounds.h"
#include "season/state_championships.h"

namespace kv {
namespace {

// The rounds whose fixtures are a cup's final, and the state championships' round counter once
// their finals are closed.
constexpr int kNationalCupFinalRound = 5;
constexpr int kContinentalCupFinalRound = 7;
constexpr int kStateTitlesRound = 8;

// A row's placing that either finalist of a two-legged final may hold: the check does not work
// out the winner of a tie, only that its two teams hold first and second place.
constexpr int kEitherFinalist = 0;

template <class Table>
auto EntryAt(const Table& table, int index) -> decltype(&table[0]) {
    return InTable(table, index) ? &table[static_cast<std::size_t>(index)] : nullptr;
}

const t_competition* CompetitionOf(const GameData& g, int competition) {
    return competition > 0 && InTable(g.competitions, competition)
               ? &g.competitions[static_cast<std::size_t>(competition)]
               : nullptr;
}

std::string CompetitionText(const GameData& g, int competition) {
    std::string name = CompetitionName(g, competition);
    return name.empty() ? Says("competição ", competition) : name;
}

// The placings a competition of the kind gives: champion and runner-up, and third and fourth in
// the single-match brackets; none for a friendly.
int PlacingsOf(int kind) {
    if (kind <= ckFriendly || kind > ckSuperCup) return 0;
    return kind == ckClubWorldCup || IsNationalTeamTournament(kind) ? 4 : 2;
}

// Whether a team of that index could play a competition of the kind: the national-team
// tournaments are the national teams', everything else is the clubs'. The bounds are taken once:
// the histories run to tens of thousands of rows.
class TeamKinds {
  public:
    explicit TeamKinds(const GameData& g)
        : clubs_(ClubLimit(g)), teams_(static_cast<int>(g.teams.size())) {}
    bool Plays(int kind, int team) const {
        return IsNationalTeamTournament(kind) ? team >= clubs_ && team < teams_
                                              : team >= 0 && team < clubs_;
    }

  private:
    int clubs_, teams_;
};

// Whether the competition is the one of its kind play names for the team: a league or national
// cup of the club's country, a state's championship of the club's state, a continental cup or
// super cup of the club's continent.
bool CompetitionFitsTeam(const GameData& g, const t_competition& c, int team) {
    const t_team& t = g.teams[static_cast<std::size_t>(team)];
    switch (c.kind) {
        case ckNationalLeague:
        case ckNationalCup:
            return c.area == t.country;
        case ckStateChampionship:
            return c.area == t.state;
        case ckContinentalCup:
        case ckSecondContinentalCup:
        case ckSuperCup:
            return c.division == ContinentOfCountry(t.country);
        default:
            return true;
    }
}

bool Scheduled(const GameData& g, int kind) {
    return std::any_of(g.calendar.begin(), g.calendar.end(),
                       [kind](const t_calendar_day& d) { return d.day_type == kind; });
}

// The rows of the current season's roll of honour the competitions decided so far wrote, as play
// writes them (the competition named by the team's country, division or state).
class DecidedPlacings {
  public:
    struct Row {
        std::int32_t competition;
        std::int32_t team;
        std::int32_t placing;  // kEitherFinalist: first or second, the other finalist the other
        int final_pair = -1;   // the other finalist's row
        int matched = -1;      // the honours row found for it
    };

    explicit DecidedPlacings(const GameData& g) : g_(g) {
        AddFromFixtures();
        AddStateTitles();
        AddBracket(ckClubWorldCup, Scheduled(g, ckClubWorldCup) &&
                                       g.game_state.club_world_cup_stage >= 4);
        const int tournament = SeasonTournament(g);
        if (tournament >= 0) AddBracket(tournament, g.game_state.tournament_over != 0);
    }

    std::vector<Row>& rows() { return rows_; }

  private:
    int Add(int kind, int team, int country, int division, int state, int state_group,
            int placing) {
        if (!InTable(g_.teams, team)) return -1;
        // The placings of one competition come one after the other: its id is looked up once.
        const std::array<int, 5> key{kind, country, division, state, state_group};
        if (key != last_key_) {
            last_key_ = key;
            last_competition_ = FindCompetitionId(g_, kind, country, division, state, state_group);
        }
        rows_.push_back({last_competition_, team, placing});
        return static_cast<int>(rows_.size()) - 1;
    }

    void AddFinal(int kind, int team_a, int team_b) {
        if (!InTable(g_.teams, team_a) || !InTable(g_.teams, team_b)) return;
        const int a = Add(kind, team_a, g_.teams[team_a].country, -1, -1, -1, kEitherFinalist);
        const int b = Add(kind, team_b, g_.teams[team_b].country, -1, -1, -1, kEitherFinalist);
        rows_[a].final_pair = b;
        rows_[b].final_pair = a;
    }

    // One pass over the fixtures: whether every league match and every super cup match is
    // played, and each cup's final (its first fixture, and whether all of it is played). A cup is
    // decided when both legs of its final are played; its first leg names the finalists. The
    // leagues close their divisions together on the day of the last league round, with the
    // champion and the runner-up of the final tables; the super cups are closed together once
    // all their matches are played.
    void AddFromFixtures() {
        struct Final {
            int kind, owner, first;
            bool played;
        };
        std::vector<Final> finals;
        bool leagues = false, leagues_played = true, super_cups = false, super_cups_played = true;
        for (std::size_t i = 0; i < g_.fixtures.size(); ++i) {
            const t_fixture& f = g_.fixtures[i];
            int final_round = -1;
            switch (f.kind) {
                case ckNationalLeague:
                    leagues = true;
                    leagues_played = leagues_played && f.played;
                    continue;
                case ckSuperCup:
                    super_cups = true;
                    super_cups_played = super_cups_played && f.played;
                    final_round = 1;
                    break;
                case ckNationalCup: final_round = kNationalCupFinalRound; break;
                case ckContinentalCup:
                case ckSecondContinentalCup: final_round = kContinentalCupFinalRound; break;
                default: continue;
            }
            if (f.round != final_round) continue;
            const auto known = std::find_if(finals.begin(), finals.end(), [&f](const Final& x) {
                return x.kind == f.kind && x.owner == f.owner;
            });
            if (known == finals.end())
                finals.push_back({f.kind, f.owner, static_cast<int>(i), f.played != 0});
            else
                known->played = known->played && f.played;
        }
        if (leagues && leagues_played) AddLeagues();
        for (const Final& final_legs : finals) {
            const t_fixture& leg1 = g_.fixtures[static_cast<std::size_t>(final_legs.first)];
            if (final_legs.kind == ckSuperCup) {
                const t_fixture* leg2 = EntryAt(g_.fixtures, final_legs.first + 1);
                if (!super_cups || !super_cups_played || !leg2 || leg2->kind != ckSuperCup ||
                    leg2->owner != final_legs.owner)
                    continue;
            } else if (!final_legs.played) {
                continue;
            }
            AddFinal(final_legs.kind, leg1.home, leg1.away);
        }
    }

    void AddLeagues() {
        for (const t_league_config& config : g_.league_configs)
            for (int d = 1; d <= std::min(config.division_count, 4); ++d)
                for (int placing = 1; placing <= 2; ++placing) {
                    const int team = config.standings[d - 1][placing - 1];
                    if (InTable(g_.teams, team))
                        Add(ckNationalLeague, team, g_.teams[team].country, d, -1, -1, placing);
                }
    }

    // The state titles are closed together once every final has been played.
    void AddStateTitles() {
        const t_game_state& s = g_.game_state;
        if (!s.state_leagues_on || s.state_league_phase != 2 || s.state_league_round < kStateTitlesRound)
            return;
        for (int state = 0; state < kStateCount; ++state) {
            const t_state_league& l = g_.state_leagues[state];
            if (!l.active || !InTable(g_.teams, l.finalist_a) || !InTable(g_.teams, l.finalist_b))
                continue;
            const int champion =
                StateFinalWinner(l.finalist_a, l.finalist_b, l.final_goals_a1, l.final_goals_b1,
                                 l.final_goals_a2, l.final_goals_b2);
            const int runner_up = champion == l.finalist_a ? l.finalist_b : l.finalist_a;
            Add(ckStateChampionship, champion, -1, -1, state, 1, 1);
            Add(ckStateChampionship, runner_up, -1, -1, state, 1, 2);
        }
    }

    // The single-match brackets place four teams by their final and their match for third place.
    void AddBracket(int kind, bool closed) {
        if (!closed) return;
        const auto& stages = BracketLayoutOf(kind).stages;
        if (stages.empty()) return;
        const int final_tie = stages.back().first_tie;
        const bool national = kind != ckClubWorldCup;
        const t_bracket_tie* final_match =
            national ? EntryAt(g_.national_tournament_bracket, final_tie - 1)
                     : EntryAt(g_.club_world_cup_bracket, final_tie - 1);
        const t_bracket_tie* third = national
                                         ? EntryAt(g_.national_tournament_bracket, final_tie)
                                         : EntryAt(g_.club_world_cup_bracket, final_tie);
        if (!final_match || !third) return;
        const int placed[] = {final_match->winner, LoserOf(*final_match), third->winner,
                              LoserOf(*third)};
        for (int i = 0; i < 4; ++i) Add(kind, placed[i], -1, -1, -1, -1, i + 1);
    }

    const GameData& g_;
    std::vector<Row> rows_;
    std::array<int, 5> last_key_{-2, -2, -2, -2, -2};
    int last_competition_ = 0;
};

std::string PlacingText(int placing) {
    return placing == kEitherFinalist ? std::string("um lugar da final") : Says(placing, "º lugar");
}

// The current season's rows are exactly those the decided competitions wrote.
std::string CheckCurrentHonours(const GameData& g) {
    DecidedPlacings decided(g);
    std::vector<DecidedPlacings::Row>& wanted = decided.rows();
    const int season = g.game_state.season;
    for (std::size_t i = 0; i < g.honours.size(); ++i) {
        const t_honour& h = g.honours[i];
        if (h.season != season) continue;
        const auto fits = [&](const DecidedPlacings::Row& w) {
            return w.matched < 0 && w.competition == h.competition && w.team == h.team &&
                   (w.placing == h.placing ||
                    (w.placing == kEitherFinalist && (h.placing == 1 || h.placing == 2)));
        };
        const auto found = std::find_if(wanted.begin(), wanted.end(), fits);
        if (found != wanted.end()) {
            found->matched = static_cast<int>(i);
            continue;
        }
        const std::string where = Says("honours: a linha ", i, " (temporada ", season, ") dá ");
        const std::string what = CompetitionText(g, h.competition);
        const bool decided_here = std::any_of(wanted.begin(), wanted.end(), [&](const auto& w) {
            return w.competition == h.competition;
        });
        if (!decided_here)
            return Says(where, "o ", h.placing, "º lugar de ", what,
                        " (competition), que esta temporada (season) ainda não decidiu");
        const auto holder = std::find_if(wanted.begin(), wanted.end(), [&](const auto& w) {
            return w.competition == h.competition && w.placing == h.placing;
        });
        if (holder != wanted.end() && holder->team != h.team)
            return Says(where, "o ", h.placing, "º lugar de ", what, " ao ", TeamName(g, h.team),
                        " (team), e ele é do ", TeamName(g, holder->team));
        return Says(where, "ao ", TeamName(g, h.team), " o ", h.placing, "º lugar (placing) de ",
                    what, ", que não é o lugar dele ou já foi dado");
    }
    for (const DecidedPlacings::Row& w : wanted) {
        if (w.matched < 0)
            return Says("honours: ", CompetitionText(g, w.competition),
                        " foi decidida nesta temporada e falta nos títulos ", PlacingText(w.placing),
                        " do ", TeamName(g, w.team), " (season, competition, placing)");
        if (w.final_pair >= 0) {
            const DecidedPlacings::Row& other = wanted[static_cast<std::size_t>(w.final_pair)];
            if (other.matched >= 0 && g.honours[w.matched].placing == g.honours[other.matched].placing)
                return Says("honours: ", CompetitionText(g, w.competition), " dá o ",
                            g.honours[w.matched].placing, "º lugar (placing) aos dois finalistas, ",
                            TeamName(g, w.team), " e ", TeamName(g, other.team));
        }
    }
    return {};
}

// Every row, of any season: a season already begun, in the order play appends them; a placing
// its competition gives, to a team that plays it, once a season. The rows come season by season,
// so each competition's placings keep only the season and team that last held them.
std::string CheckHonourRows(const GameData& g) {
    struct Held {
        std::int32_t season = 0;
        std::int32_t team = -1;
    };
    constexpr int kMostPlacings = 4;
    std::vector<std::array<Held, kMostPlacings>> held(g.competitions.size());
    const TeamKinds kinds(g);
    const int season = g.game_state.season;
    int last_season = 1;
    for (std::size_t i = 0; i < g.honours.size(); ++i) {
        const t_honour& h = g.honours[i];
        // The words are put together only for a row at fault: a clean game has thousands.
        const auto where = [i] { return Says("honours: a linha ", i, " "); };
        if (h.season > season)
            return Says(where(), "é da temporada (season) ", h.season, ", depois da atual, ", season);
        if (h.season < last_season)
            return Says(where(), "é da temporada (season) ", h.season, ", antes da temporada ",
                        last_season, " das linhas anteriores");
        last_season = h.season;
        const t_competition* c = CompetitionOf(g, h.competition);
        if (!c) continue;  // a competition never registered: play names it 0, and no look-up finds it
        const auto what = [&] { return CompetitionText(g, h.competition); };
        if (h.placing < 1 || h.placing > PlacingsOf(c->kind))
            return Says(where(), "dá o ", h.placing, "º lugar (placing) de ", what(), ", que dá ",
                        PlacingsOf(c->kind), " lugares");
        if (!kinds.Plays(c->kind, h.team) || !CompetitionFitsTeam(g, *c, h.team))
            return Says(where(), "dá um lugar de ", what(), " (competition) ao ", TeamName(g, h.team),
                        " (team), que não a joga");
        auto& places = held[static_cast<std::size_t>(h.competition)];
        if (places[h.placing - 1].season == h.season)
            return Says(where(), "dá de novo o ", h.placing, "º lugar (placing) de ", what(),
                        " na temporada (season) ", h.season);
        for (const Held& other : places)
            if (other.season == h.season && other.team == h.team)
                return Says(where(), "dá ao ", TeamName(g, h.team), " (team) um segundo lugar de ",
                            what(), " na temporada (season) ", h.season);
        places[h.placing - 1] = {h.season, h.team};
    }
    return {};
}

// The area a placing record is filed under, by its kind: the team's country (leagues, national
// cups, national-team tournaments), the home country (its state championships), the cup region
// of the day that closed it (continental cups), the super cup's number, none (club world cup).
bool PlacingAreaFits(const GameData& g, const t_placing_record& r) {
    switch (r.kind) {
        case ckNationalLeague:
        case ckNationalCup:
        case ckWorldCup:
        case ckAmericasNationsCup:
        case ckEuropeanNationsCup:
            return InTable(g.teams, r.team) && r.area == g.teams[r.team].country;
        case ckStateChampionship:
            return r.area == kHomeCountry;
        case ckContinentalCup:
        case ckSecondContinentalCup:
            return r.area >= crSouthAmerica && r.area <= crAsia;
        case ckSuperCup:
            return r.area == 1 || r.area == 2;
        case ckClubWorldCup:
            return r.area == -1;
        default:
            return true;
    }
}

// A placing record is written with the roll of honour's row of the same season, team, placing and
// coach, for a competition of its kind (a league's division, a state championship's state): each
// record holds to a row of its own. The current season's rows are those its competitions decided
// (CheckCurrentHonours), so its records are too. The honours of one season are found by their
// team: the seasons of both tables run in order.
std::string CheckPlacingRecords(const GameData& g) {
    const auto& honours = g.honours;
    std::vector<std::int32_t> season_of(g.teams.size(), 0), first_of(g.teams.size(), -1);
    std::vector<std::int32_t> next(honours.size(), -1);
    std::vector<bool> used(honours.size(), false);
    std::size_t read = 0;
    int season = 0;
    for (std::size_t i = 0; i < g.placing_records.size(); ++i) {
        const t_placing_record& r = g.placing_records[i];
        if (r.season != season) {
            season = r.season;
            while (read < honours.size() && honours[read].season < season) ++read;
            for (; read < honours.size() && honours[read].season == season; ++read) {
                const int team = honours[read].team;
                if (!InTable(g.teams, team)) continue;
                if (season_of[team] != season) season_of[team] = season, first_of[team] = -1;
                next[read] = first_of[team];
                first_of[team] = static_cast<std::int32_t>(read);
            }
        }
        const int first =
            InTable(g.teams, r.team) && season_of[r.team] == season ? first_of[r.team] : -1;
        const auto kind_fits = [&](int h) {
            const t_competition* c = CompetitionOf(g, honours[h].competition);
            return !c || c->kind == r.kind;  // a competition never registered is named 0
        };
        int found = -1;
        bool same_kind = false, same_placing = false;
        for (int h = first; h >= 0; h = next[h]) {
            const bool fits = kind_fits(h), placed = honours[h].placing == r.placing;
            same_kind = same_kind || fits;
            same_placing = same_placing || placed;
            if (fits && placed && !used[h]) found = h;
        }
        const auto where = [i] { return Says("placing_records[", i, "]."); };
        if (found < 0)
            return Says(where(),
                        same_kind      ? "placing"
                        : same_placing ? "kind"
                                       : "team",
                        ": nenhuma linha dos títulos (honours) da temporada ", season, " dá ao ",
                        TeamName(g, r.team), " o ", r.placing, "º lugar de uma competição do tipo ",
                        r.kind);
        used[found] = true;
        const t_honour& h = honours[found];
        if (h.coach != r.coach)
            return Says(where(), "coach vale ", r.coach, " e a linha ", found,
                        " dos títulos (honours) dá o lugar ao técnico ", h.coach);
        if (const t_competition* c = CompetitionOf(g, h.competition)) {
            const int division = r.kind == ckNationalLeague      ? c->division
                                 : r.kind == ckStateChampionship ? c->area
                                                                 : -1;
            if (r.division != division)
                return Says(where(), "division vale ", r.division, " e o lugar é de ",
                            CompetitionText(g, h.competition), " (", division, ")");
        }
        if (!PlacingAreaFits(g, r))
            return Says(where(), "area vale ", r.area, " num lugar do tipo ", r.kind, " do ",
                        TeamName(g, r.team));
    }
    return {};
}

// A coach's title counters count his titles in the roll of honour: a league title in the first
// division, the national cup, the continental cups and the club world cup by kind, the lower
// divisions' in division_titles. Play counts no other title there. A champion of a competition
// never registered (named 0) may have been counted under any of them.
constexpr int kTitleCounters = kTableKindCount + 4;  // titles[0..9], then division_titles[0..3]

bool CountedByPlay(int counter) {
    return counter == ckNationalLeague || counter == ckNationalCup ||
           counter == ckContinentalCup || counter == ckSecondContinentalCup ||
           counter == ckClubWorldCup || counter > kTableKindCount;
}

// The counter a title of the competition counts in, -1 for none.
int TitleCounterOf(const t_competition& c) {
    if (c.kind == ckNationalLeague && c.division >= 2 && c.division <= 4)
        return kTableKindCount + c.division - 1;
    return CountedByPlay(c.kind) ? c.kind : -1;
}

std::string CheckCoachTitles(const GameData& g) {
    struct Won {
        std::array<int, kTitleCounters> counted{};
        int unnamed = 0;
    };
    // Only the coaches the roll names as champions have a line: every other coach has no title.
    std::vector<int> line(g.coaches.size(), -1);
    std::vector<Won> won;
    for (const t_honour& h : g.honours) {
        if (h.placing != 1 || !InTable(g.coaches, h.coach)) continue;
        int& at = line[static_cast<std::size_t>(h.coach)];
        if (at < 0) {
            at = static_cast<int>(won.size());
            won.emplace_back();
        }
        Won& w = won[static_cast<std::size_t>(at)];
        if (const t_competition* c = CompetitionOf(g, h.competition)) {
            if (const int counter = TitleCounterOf(*c); counter >= 0)
                ++w.counted[static_cast<std::size_t>(counter)];
        } else if (h.competition == 0) {
            ++w.unnamed;
        }
    }
    const Won none;
    for (std::size_t k = 0; k < g.coaches.size(); ++k) {
        const t_coach& coach = g.coaches[k];
        if (line[k] < 0) {
            std::int32_t any = 0;
            for (const std::int32_t v : coach.titles) any |= v;
            for (const std::int32_t v : coach.division_titles) any |= v;
            if (any == 0) continue;
        }
        const Won& w = line[k] < 0 ? none : won[static_cast<std::size_t>(line[k])];
        for (int counter = 0; counter < kTitleCounters; ++counter) {
            const std::int32_t value = counter < kTableKindCount
                                           ? coach.titles[counter]
                                           : coach.division_titles[counter - kTableKindCount];
            const int low = w.counted[static_cast<std::size_t>(counter)];
            const int high = low + (CountedByPlay(counter) ? w.unnamed : 0);
            if (value >= low && value <= high) continue;
            const std::string field =
                counter < kTableKindCount ? Says("titles[", counter, "]")
                                          : Says("division_titles[", counter - kTableKindCount, "]");
            return Says("o técnico ", k, " tem ", value, " títulos em ", field, " e ", low,
                        " nos títulos (honours)");
        }
    }
    return {};
}

// A club's state titles are its state championship titles in the roll of honour (a title of a
// competition never registered, named 0, may be one); its reputation level is never below the
// level its reputation points give, as every title that adds points raises it.
std::string CheckClubHonourTallies(const GameData& g) {
    std::vector<std::int32_t> titles(g.teams.size(), 0), unnamed(g.teams.size(), 0);
    for (const t_honour& h : g.honours) {
        if (h.placing != 1 || !InTable(g.teams, h.team)) continue;
        if (const t_competition* c = CompetitionOf(g, h.competition)) {
            titles[h.team] += c->kind == ckStateChampionship;
        } else if (h.competition == 0) {
            ++unnamed[h.team];
        }
    }
    for (std::size_t t = 0; t < g.teams.size(); ++t) {
        const t_team& team = g.teams[t];
        if (team.state_titles < titles[t] || team.state_titles > titles[t] + unnamed[t])
            return Says("teams[", t, "].state_titles: o ", team.name.str(), " tem ",
                        team.state_titles, " títulos estaduais e ", titles[t],
                        " nos títulos (honours)");
        if (team.reputation < ReputationLevel(team.reputation_points))
            return Says("teams[", t, "].reputation_points: ", team.reputation_points,
                        " pontos dão a reputação ", ReputationLevel(team.reputation_points),
                        ", e o ", team.name.str(), " tem ", team.reputation, " (reputation)");
    }
    return {};
}

// The seasons of a history's rows: none before the row written before it, and so, when the last
// row's season has begun, none after the current one.
class SeasonOrder {
  public:
    SeasonOrder(const GameData& g, const char* table) : table_(table), season_(g.game_state.season) {}
    // Whether the row's season follows the rows before it (taken as the last one when it does).
    bool Follows(int s) {
        if (s < last_) return false;
        last_ = s;
        return true;
    }
    // The fault of a row whose season does not follow.
    std::string Fault(std::size_t row, int s) const {
        return Says(table_, ": a linha ", row, " é da temporada (season) ", s,
                    ", antes da temporada ", last_, " das linhas anteriores");
    }
    // Once every row has followed: the fault when the last row's season is after the current one.
    std::string LastFault(std::size_t rows) const {
        if (last_ <= season_) return {};
        return Says(table_, ": a linha ", rows - 1, " é da temporada (season) ", last_,
                    ", depois da atual, ", season_);
    }

  private:
    const char* table_;
    int season_;
    int last_ = 1;
};

// A row of this season is of a club the competition has let go: out of the national cup or a
// continental cup (its flag cleared), out of a state group it played in (the row's group, its
// flag cleared), or one of its state's finalists.
std::string CurrentClubResultFault(const GameData& g, std::size_t i) {
    const t_club_result& r = g.club_competition_history[i];
    const t_team& t = g.teams[static_cast<std::size_t>(r.team)];
    const auto fault = [&](const char* why) {
        return Says("club_competition_history[", i, "].team: o ", t.name.str(), " ", why, " (tipo ",
                    r.kind, ", temporada ", r.season, ")");
    };
    switch (r.kind) {
        case ckNationalCup:
            return t.in_national_cup ? fault("ainda está na copa (in_national_cup)") : "";
        case ckContinentalCup:
            return t.in_continental_cup ? fault("ainda está na copa (in_continental_cup)") : "";
        case ckSecondContinentalCup:
            return t.in_second_continental_cup
                       ? fault("ainda está na copa (in_second_continental_cup)")
                       : "";
        case ckStateChampionship: {
            if (t.state < 0 || t.state >= kStateCount) return fault("não é de um estado");
            const t_state_league& league = g.state_leagues[static_cast<std::size_t>(t.state)];
            if (r.placing <= 2 && r.extra == 1)
                return r.team == league.finalist_a || r.team == league.finalist_b
                           ? ""
                           : fault("não jogou a final do seu estado (finalist_a, finalist_b)");
            const bool in_group = r.extra >= 1 && r.extra <= std::min<int>(league.group_count, 4) &&
                                  std::find(std::begin(league.groups[r.extra - 1]),
                                            std::end(league.groups[r.extra - 1]),
                                            r.team) != std::end(league.groups[r.extra - 1]);
            if (!in_group) return fault("não jogou o grupo da linha (extra) no seu estado");
            return t.in_state_league ? fault("ainda está no estadual (in_state_league)") : "";
        }
        default:
            return {};
    }
}

// The placing records, the top scorers, the clubs' competition history and the coaches' season
// lines: each in the order of the seasons, for a team that plays what the row names.
std::string CheckOtherHistories(const GameData& g) {
    const TeamKinds kinds(g);
    SeasonOrder placings(g, "placing_records");
    for (std::size_t i = 0; i < g.placing_records.size(); ++i) {
        const t_placing_record& r = g.placing_records[i];
        if (!placings.Follows(r.season)) return placings.Fault(i, r.season);
        if (r.placing < 1 || r.placing > PlacingsOf(r.kind))
            return Says("placing_records: a linha ", i, " dá o ", r.placing,
                        "º lugar (placing) numa competição do tipo (kind) ", r.kind);
        if (!kinds.Plays(r.kind, r.team))
            return Says("placing_records: a linha ", i, " põe o ", TeamName(g, r.team),
                        " (team) numa competição do tipo (kind) ", r.kind, " que ele não joga");
    }
    if (std::string fault = placings.LastFault(g.placing_records.size()); !fault.empty())
        return fault;
    SeasonOrder scorers(g, "top_scorers");
    for (std::size_t i = 0; i < g.top_scorers.size(); ++i) {
        const t_top_scorer& t = g.top_scorers[i];
        if (!scorers.Follows(t.season)) return scorers.Fault(i, t.season);
        const t_competition* c = CompetitionOf(g, t.competition);
        if (c && !kinds.Plays(c->kind, t.team))
            return Says("top_scorers: a linha ", i, " dá a artilharia de ",
                        CompetitionText(g, t.competition), " a um jogador do ", TeamName(g, t.team),
                        " (team), que não a joga");
    }
    if (std::string fault = scorers.LastFault(g.top_scorers.size()); !fault.empty()) return fault;
    SeasonOrder results(g, "club_competition_history");
    // A club leaves each competition once a season, and the league is the league clubs': by
    // team, the season of its rows seen last and the kinds of that season's.
    std::vector<std::int32_t> season_of(g.teams.size(), 0);
    std::vector<std::uint32_t> kinds_of(g.teams.size(), 0);
    // A row's club played a match of the competition's kind in the row's season: the result
    // history keeps every season's (in the order of the seasons), the kinds of the season at hand
    // gathered by team, each with the season it was gathered in (the season the high half of
    // the team's entry, the kinds' bits the low one).
    std::vector<std::uint64_t> played(g.teams.size(), 0);
    const t_result_entry* next_result = g.result_history.data();
    const t_result_entry* const results_end = next_result + g.result_history.size();
    int results_season = 0;
    for (std::size_t i = 0; i < g.club_competition_history.size(); ++i) {
        const t_club_result& r = g.club_competition_history[i];
        if (!results.Follows(r.season)) return results.Fault(i, r.season);
        if (r.kind == ckFriendly || !kinds.Plays(r.kind, r.team) ||
            (r.kind == ckNationalLeague && !IsLeagueClub(g, r.team)))
            return Says("club_competition_history: a linha ", i, " põe o ", TeamName(g, r.team),
                        " (team) numa competição do tipo (kind) ", r.kind, " que ele não joga");
        const std::uint64_t season_mark = std::uint64_t{static_cast<std::uint32_t>(r.season)}
                                          << 32;
        if (r.season != results_season) {
            results_season = r.season;
            while (next_result != results_end && next_result->season < r.season) ++next_result;
            const auto teams = static_cast<std::uint32_t>(g.teams.size());
            const auto gather = [&](std::int32_t team, std::uint32_t bit) {
                const auto t = static_cast<std::uint32_t>(team);
                if (t >= teams) return;
                std::uint64_t& v = played[t];
                if ((v >> 32) != season_mark >> 32) v = season_mark;
                v |= bit;
            };
            for (; next_result != results_end && next_result->season == r.season; ++next_result) {
                const t_result_entry& e = *next_result;
                // Every league club plays the league: its matches, most of the history, are not
                // gathered. Every kind is 0..10, as the read holds it.
                if (e.kind == ckNationalLeague) continue;
                const std::uint32_t bit = 1u << (static_cast<std::uint32_t>(e.kind) & 31u);
                gather(e.home, bit);
                gather(e.away, bit);
            }
        }
        const auto t = static_cast<std::size_t>(r.team);
        if (r.kind != ckNationalLeague &&
            ((played[t] >> 32) != season_mark >> 32 ||
             ((static_cast<std::uint32_t>(played[t]) >> r.kind) & 1u) == 0))
            return Says("club_competition_history[", i, "].team: o ", TeamName(g, r.team),
                        " não jogou partida do tipo ", r.kind, " na temporada ", r.season,
                        " (result_history)");
        if (r.season == g.game_state.season)
            if (std::string fault = CurrentClubResultFault(g, i); !fault.empty()) return fault;
        if (season_of[t] != r.season) season_of[t] = r.season, kinds_of[t] = 0;
        const std::uint32_t bit = 1u << r.kind;  // kinds 1..10, held by the read
        if ((kinds_of[t] & bit) == 0) {
            kinds_of[t] |= bit;
            continue;
        }
        std::size_t before = i;
        while (before > 0) {
            const t_club_result& o = g.club_competition_history[--before];
            if (o.team == r.team && o.season == r.season && o.kind == r.kind) break;
        }
        return Says("club_competition_history[", i, "].team: o ", TeamName(g, r.team),
                    " deixa a competição do tipo ", r.kind, " duas vezes na temporada ", r.season,
                    " (club_competition_history[", before, "].team)");
    }
    if (std::string fault = results.LastFault(g.club_competition_history.size()); !fault.empty())
        return fault;
    // A coach's ranking points are those of his season lines: both are added together.
    SeasonOrder lines(g, "coach_seasons");
    std::vector<std::int64_t> ranked(g.coaches.size(), 0);
    for (std::size_t i = 0; i < g.coach_seasons.size(); ++i) {
        const t_coach_season& line = g.coach_seasons[i];
        if (!lines.Follows(line.season)) return lines.Fault(i, line.season);
        if (InTable(g.coaches, line.coach)) ranked[line.coach] += line.points;
    }
    if (std::string fault = lines.LastFault(g.coach_seasons.size()); !fault.empty()) return fault;
    for (std::size_t k = 0; k < g.coaches.size(); ++k) {
        const t_coach& c = g.coaches[k];
        if (c.ranking_points != ranked[k])
            return Says("coaches[", k, "].ranking_points vale ", c.ranking_points,
                        " e as linhas de temporada dele (coach_seasons) somam ", ranked[k]);
        // The world ranking takes the same points but the state championships'.
        if (c.world_ranking_points > c.ranking_points)
            return Says("coaches[", k, "].world_ranking_points vale ", c.world_ranking_points,
                        ", mais que os ", c.ranking_points, " pontos do ranking (ranking_points)");
    }
    return {};
}

// A transfer moves a player from one team to another, on a day already played, after the
// transfers logged before it.
std::string CheckTransferLog(const GameData& g) {
    const TDateTime today = TodayDate(g);
    TDateTime last = -1e300;
    for (std::size_t i = 0; i < g.transfer_log.size(); ++i) {
        const t_transfer& t = g.transfer_log[i];
        if (t.player >= 1 && t.to_team >= 0 && t.to_team != t.from_team && t.date >= last) {
            last = t.date;
            continue;
        }
        const std::string where = Says("transfer_log: a linha ", i, " ");
        if (t.player < 1) return Says(where, "não tem jogador (player)");
        if (t.to_team < 0) return Says(where, "não tem comprador (to_team)");
        if (t.to_team == t.from_team)
            return Says(where, "vende o jogador ", t.player,
                        " ao próprio vendedor (to_team = from_team)");
        return Says(where, "tem data (date) ", FormatDate(t.date),
                    ", antes da transferência anterior, ", FormatDate(last));
    }
    // The dates follow each other, so the last is the latest.
    if (!g.transfer_log.empty() && !(last <= today))
        return Says("transfer_log: a linha ", g.transfer_log.size() - 1, " tem data (date) ",
                    FormatDate(last), ", depois de hoje, ", FormatDate(today));
    return {};
}

}  // namespace

std::string HistoriesFault(const GameData& game) {
    for (auto check : {CheckHonourRows, CheckCurrentHonours, CheckCoachTitles, CheckOtherHistories,
                       CheckPlacingRecords, CheckClubHonourTallies, CheckTransferLog})
        if (std::string fault = check(game); !fault.empty()) return fault;
    return {};
}

std::string LoansFault(const GameData& game, const std::vector<int>& on_loan) {
    std::vector<std::pair<int, int>> open;  // player, lender
    for (const t_loan& l : game.loans)
        if (l.player >= 0) open.emplace_back(l.player, l.owner);
    std::sort(open.begin(), open.end());
    for (const int player : on_loan) {
        const int team = game.players[static_cast<std::size_t>(player)].team;
        const auto loan = std::lower_bound(open.begin(), open.end(), std::pair{player, INT32_MIN});
        if (loan == open.end() || loan->first != player)
            return Says("o jogador ", player,
                        " está emprestado (loan_status 2) sem empréstimo aberto em loans");
        if (std::none_of(loan, open.end(), [&](const std::pair<int, int>& l) {
                return l.first == player && l.second != team;
            }))
            return Says("o jogador ", player,
                        " está emprestado (loan_status 2) ao clube que o emprestou (owner)");
    }
    // A coach borrows, lends and offers for loan within the bounds every one of his moves keeps;
    // a computer club may hold more, and is given to no coach while it does.
    for (int club = 0; club < ClubLimit(game); ++club) {
        if (!game.teams[static_cast<std::size_t>(club)].human) continue;
        const std::string name = game.teams[static_cast<std::size_t>(club)].name.str();
        if (const int in = CountLoanedIn(game, club); LoanedInAboveCeiling(game, club, in))
            return Says(name, ": clube de técnico humano com ", in,
                        " jogadores emprestados por outros clubes (loans), mais que os ",
                        kMaxLoanedIn, " permitidos");
        const int out = CountLoanedOut(game, club) + CountOfferedForLoan(game, club);
        if (LentOrOfferedAboveCeiling(game, club, out))
            return Says(name, ": clube de técnico humano com ", out,
                        " jogadores emprestados ou oferecidos para empréstimo (loans, loan_status "
                        "1), mais que os ",
                        kMaxLoanedOutOrOffered, " permitidos");
    }
    return {};
}

}  // namespace kv
