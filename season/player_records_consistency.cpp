#include "season/player_records_consistency.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/display_names.h"
#include "core/game_data.h"
#include "season/fault_text.h"

namespace kv {
namespace {

std::string PlayerText(const GameData& g, int player) {
    return InTable(g.players, player) ? g.players[player].name.str() : Says("jogador ", player);
}

std::string CompetitionText(const GameData& g, int competition) {
    std::string name = CompetitionName(g, competition);
    return name.empty() ? Says("competição ", competition) : name;
}

// Whether the index names a player of the table (player 0 is the dummy).
bool RealPlayer(const GameData& g, int player) {
    return player > 0 && InTable(g.players, player);
}

// The current season's lines of player_seasons, by player: the table runs in the order of the
// seasons, so they are its last ones.
class CurrentLines {
  public:
    explicit CurrentLines(const GameData& g)
        : lines_(g.player_seasons), from_(lines_.size()), last_(g.players.size(), 0) {
        const int season = g.game_state.season;
        while (from_ > 0 && lines_[from_ - 1].season == season) --from_;
        previous_.resize(lines_.size() - from_);
        for (std::size_t i = from_; i < lines_.size(); ++i) {
            const auto p = static_cast<std::uint32_t>(lines_[i].player);
            if (p >= last_.size()) continue;
            previous_[i - from_] = last_[p];
            last_[p] = static_cast<std::int32_t>(i - from_ + 1);
        }
    }

    // Where the current season's lines begin.
    std::size_t from() const { return from_; }

    // Whether the player has a line of the season for the club.
    bool PlayedFor(int player, int club) const {
        const auto p = static_cast<std::uint32_t>(player);
        if (p >= last_.size()) return false;
        for (std::int32_t n = last_[p]; n > 0; n = previous_[static_cast<std::size_t>(n - 1)])
            if (lines_[from_ + static_cast<std::size_t>(n - 1)].club == club) return true;
        return false;
    }

  private:
    const std::vector<t_player_season>& lines_;
    std::size_t from_;
    std::vector<std::int32_t> last_;      // by player: 1 + his last line of the season, 0: none
    std::vector<std::int32_t> previous_;  // by line of the season: 1 + his line before it, 0: none
};

// Tables by player that the checks share rather than each clearing its own: every entry 0
// between checks (a check clears what it set).
struct ByPlayer {
    explicit ByPlayer(std::size_t players) : index(players, 0), named(players + 1, 0) {}
    std::vector<std::int32_t> index;
    std::vector<std::uint8_t> named;  // by 1 + player, for the players -1 up the read lets in
};

// Hands `take` each of the first `count` records whose player `named` marks (entry 1 + player,
// for the players -1 up the read lets in). The records are read eight at a time: a pass reads
// tens of thousands of them for the few a check asks about.
template <class Record, class Take>
void ForEachNamed(const Record* records, std::size_t count, const std::vector<std::uint8_t>& named,
                  Take&& take) {
    const std::uint8_t* is_named = named.data() + 1;
    constexpr std::size_t kRead = 8;
    std::size_t i = 0;
    for (; i + kRead <= count; i += kRead) {
        unsigned any = 0;
#pragma GCC unroll 8
        for (std::size_t j = 0; j < kRead; ++j) any |= is_named[records[i + j].player];
        if (any == 0) continue;
        for (std::size_t j = i; j < i + kRead; ++j)
            if (is_named[records[j].player]) take(records[j]);
    }
    for (; i < count; ++i)
        if (is_named[records[i].player]) take(records[i]);
}

// The season's goals are each counted for a club the scorer played for this season; and the
// current season's top scorers are the top of them: a competition's row names a player with the
// most goals of it, that count, and the club his goals entry gives.
std::string CheckCurrentTopScorers(const GameData& g, const CurrentLines& lines, ByPlayer&) {
    for (std::size_t i = 0; i < g.season_goals.size(); ++i) {
        const t_competition_tally& e = g.season_goals[i];
        if (!lines.PlayedFor(e.player, e.club))
            return Says("season_goals[", i, "].club: ", PlayerText(g, e.player), " não jogou pelo ",
                        TeamName(g, e.club), " nesta temporada (player_seasons)");
    }
    const int season = g.game_state.season;
    std::vector<std::int32_t> row_of(g.competitions.size(), -1);
    bool any = false;
    for (std::size_t i = g.top_scorers.size(); i > 0 && g.top_scorers[i - 1].season == season;
         --i) {
        const t_top_scorer& t = g.top_scorers[i - 1];
        // Of a competition never registered only the club he played for is known.
        if (t.competition <= 0 || !InTable(row_of, t.competition)) {
            if (lines.PlayedFor(t.player, t.team)) continue;
            return Says("top_scorers[", i - 1, "].player: ", PlayerText(g, t.player),
                        " não jogou pelo ", TeamName(g, t.team), " (team) nesta temporada",
                        " (player_seasons)");
        }
        if (row_of[t.competition] >= 0)
            return Says("top_scorers[", i - 1, "].competition: a artilharia de ",
                        CompetitionText(g, t.competition), " é dada duas vezes na temporada ",
                        season);
        row_of[t.competition] = static_cast<std::int32_t>(i - 1);
        any = true;
    }
    if (!any) return {};
    struct Seen {
        std::int32_t most = 0, goals = -1, club = -1;
    };
    std::vector<Seen> seen(g.competitions.size());
    for (const t_competition_tally& e : g.season_goals) {
        if (!InTable(row_of, e.competition) || row_of[e.competition] < 0) continue;
        Seen& s = seen[e.competition];
        s.most = std::max(s.most, e.count);
        if (e.player == g.top_scorers[row_of[e.competition]].player)
            s.goals = e.count, s.club = e.club;
    }
    for (std::size_t c = 0; c < row_of.size(); ++c) {
        if (row_of[c] < 0) continue;
        const t_top_scorer& t = g.top_scorers[row_of[c]];
        const Seen& s = seen[c];
        const auto where = [&] { return Says("top_scorers[", row_of[c], "]."); };
        const auto what = [&] { return CompetitionText(g, static_cast<int>(c)); };
        if (s.goals < 0 || s.goals != s.most)
            return Says(where(), "player: ", PlayerText(g, t.player), " tem ", std::max(s.goals, 0),
                        " gols em ", what(), " nesta temporada e o artilheiro, ", s.most,
                        " (count de season_goals)");
        if (s.club != t.team || !lines.PlayedFor(t.player, t.team))
            return Says(where(), "team: os gols de ", PlayerText(g, t.player), " em ", what(),
                        " são pelo ", TeamName(g, s.club), ", não pelo ", TeamName(g, t.team),
                        " (season_goals, player_seasons)");
        if (t.goals != s.goals)
            return Says(where(), "goals vale ", t.goals, " e ", PlayerText(g, t.player), " tem ",
                        s.goals, " gols em ", what(), " (count de season_goals)");
    }
    return {};
}

// A past season's top scorer is a player of the game whose career goals hold the season's. (His
// club is not looked for among the lines of player_seasons: a pass over every past season's
// lines costs a load more than everything else these checks read.)
std::string CheckPastTopScorers(const GameData& g, const CurrentLines&, ByPlayer&) {
    const int season = g.game_state.season;
    for (std::size_t i = 0; i < g.top_scorers.size() && g.top_scorers[i].season < season; ++i) {
        const t_top_scorer& t = g.top_scorers[i];
        if (!RealPlayer(g, t.player))
            return Says("top_scorers[", i, "].player: o jogador ", t.player, " não existe");
        if (t.goals < 1 || t.goals > g.players[t.player].goals)
            return Says("top_scorers[", i, "].goals vale ", t.goals, " e ", PlayerText(g, t.player),
                        " fez ", g.players[t.player].goals, " gols na carreira (goals)");
    }
    return {};
}

// The current season's teams of the round (the only ones shown: a past season's are kept and
// read by nothing): each player played this season for the club the row gives him. They are the
// table's last rows, among the empty ones of season 0 a round that found nobody files.
std::string CheckRoundBestElevens(const GameData& g, const CurrentLines& lines, ByPlayer&) {
    const int season = g.game_state.season;
    for (std::size_t i = g.round_best_elevens.size(); i > 0; --i) {
        const t_round_best_eleven& b = g.round_best_elevens[i - 1];
        if (b.season != season && b.season != 0) break;
        for (std::size_t k = 0; k < std::size(b.players); ++k) {
            const int p = b.players[k], club = b.teams[k];
            if (p == 0 || p == -1) continue;
            // Most are still at the club they played for.
            if (b.season == season && RealPlayer(g, p) &&
                (g.players[p].team == club || lines.PlayedFor(p, club)))
                continue;
            return Says("round_best_elevens[", i - 1, "].players[", k, "]: ", PlayerText(g, p),
                        " não jogou pelo ", TeamName(g, club), " (teams[", k, "]) na temporada ",
                        b.season, " (player_seasons)");
        }
    }
    return {};
}

// The current season's archived starters: each of the side's club now, or with a line of the
// season for it (he moved since, or came back from his national team). A match's starters are
// looked at together, and one by one only when one of them is not at the club now.
std::string CheckArchivedStarters(const GameData& g, const CurrentLines& lines, ByPlayer&) {
    // By 1 + player, for the players -1 up the read lets in: his club; none for -1 and the dummy.
    const std::size_t players = g.players.size();
    const std::unique_ptr<std::int32_t[]> club_of(new std::int32_t[players + 1]);
    club_of[0] = club_of[1] = -1;
    for (std::size_t p = 1; p < players; ++p) club_of[p + 1] = g.players[p].team;
    const std::int32_t* club = club_of.get() + 1;
    for (std::size_t a = 0; a < g.match_archive.size(); ++a) {
        const t_archived_match& m = g.match_archive[a];
        const std::int32_t home = m.team[0], away = m.team[1];
        std::int32_t moved[2] = {0, 0};
#pragma GCC unroll 11
        for (int k = 0; k < 11; ++k) {
            moved[0] |= club[m.lineup[0][k]] ^ home;
            moved[1] |= club[m.lineup[1][k]] ^ away;
        }
        if ((moved[0] | moved[1]) == 0) continue;
        for (int s = 0; s < 2; ++s)
            for (std::size_t k = 0; moved[s] != 0 && k < std::size(m.lineup[s]); ++k) {
                const int p = m.lineup[s][k];
                if (p <= 0 || club[p] == m.team[s] || lines.PlayedFor(p, m.team[s])) continue;
                return Says("match_archive[", a, "].lineup[", s, "][", k, "]: ", PlayerText(g, p),
                            ", titular do ", TeamName(g, m.team[s]),
                            ", não é dele nem jogou por ele nesta temporada (player_seasons)");
            }
    }
    return {};
}

// The first place of a team of the season that names no total of ratings `group_of` knows (it
// gives the total's group, -1 for none); or whose best player is not the eleven's first of his
// group: the best of the ranking heads it, and each group takes its places from the top.
template <class GroupOf>
std::string SeasonBestElevenFault(const GameData& g, const GroupOf& group_of) {
    for (std::size_t i = 0; i < g.season_best_elevens.size(); ++i) {
        const t_season_best_eleven& b = g.season_best_elevens[i];
        std::array<std::int32_t, std::extent_v<decltype(t_season_best_eleven::players)>> groups;
        for (std::size_t k = 0; k < std::size(b.players); ++k) {
            groups[k] = -1;
            if (b.players[k] == 0) continue;
            groups[k] = group_of(b.players[k], b.teams[k], b.competition);
            if (groups[k] < 0)
                return Says("season_best_elevens[", i, "].players[", k,
                            "]: ", PlayerText(g, b.players[k]), " não tem notas pelo ",
                            TeamName(g, b.teams[k]), " (teams[", k, "]) em ",
                            CompetitionText(g, b.competition), " (rating_totals)");
        }
        // A division with nobody rated names no best player: -1.
        if (b.best_player == -1) continue;
        const std::int32_t group = group_of(b.best_player, b.best_player_team, b.competition);
        if (group < 0)
            return Says("season_best_elevens[", i, "].best_player: ", PlayerText(g, b.best_player),
                        " não tem notas pelo ", TeamName(g, b.best_player_team),
                        " (best_player_team) em ", CompetitionText(g, b.competition),
                        " (rating_totals)");
        for (std::size_t k = 0; k < std::size(b.players); ++k) {
            if (groups[k] != group) continue;
            if (b.players[k] == b.best_player && b.teams[k] == b.best_player_team) break;
            return Says("season_best_elevens[", i, "].best_player: ", PlayerText(g, b.best_player),
                        " (", TeamName(g, b.best_player_team),
                        ") não encabeça o seu grupo no time da temporada, que começa por ",
                        PlayerText(g, b.players[k]), " (players[", k, "])");
        }
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            return Says("season_best_elevens[", i, "].best_player: ", PlayerText(g, b.best_player),
                        " não está no time da temporada (players)");
    }
    return {};
}

// A team of the season names, for each place, a player and club of the ratings it was picked
// from: a total of ratings of that player, club and competition. The totals of the players it
// names are found in one pass, each chained to the one found before it.
std::string CheckSeasonBestElevens(const GameData& g, const CurrentLines&, ByPlayer& by) {
    if (g.season_best_elevens.empty()) return {};
    std::vector<std::uint8_t>& named = by.named;
    const auto name = [&](std::int32_t p) {
        if (RealPlayer(g, p)) named[static_cast<std::size_t>(p) + 1] = 1;
    };
    for (const t_season_best_eleven& b : g.season_best_elevens) {
        for (const std::int32_t p : b.players) name(p);
        name(b.best_player);
    }
    const auto& totals = g.rating_totals;
    std::vector<std::int32_t>& last = by.index;  // 1 + the last total found, 0: none
    // The totals found, each with 1 + the one of its player found before it.
    const std::unique_ptr<const t_rating_total*[]> found(new const t_rating_total*[totals.size()]);
    const std::unique_ptr<std::int32_t[]> previous(new std::int32_t[totals.size()]);
    std::int32_t found_count = 0;
    ForEachNamed(totals.data(), totals.size(), named, [&](const t_rating_total& t) {
        found[found_count] = &t;
        previous[found_count] = last[t.player];
        last[t.player] = ++found_count;
    });
    const auto group_of = [&](std::int32_t player, std::int32_t team, std::int32_t competition) {
        if (!RealPlayer(g, player)) return -1;
        for (std::int32_t n = last[player]; n > 0; n = previous[n - 1]) {
            const t_rating_total& t = *found[n - 1];
            if (t.team == team && t.competition == competition) return t.group;
        }
        return -1;
    };
    const std::string fault = SeasonBestElevenFault(g, group_of);
    for (std::int32_t n = 0; n < found_count; ++n) last[found[n]->player] = 0;
    for (const t_season_best_eleven& b : g.season_best_elevens) {
        for (const std::int32_t p : b.players)
            if (RealPlayer(g, p)) named[static_cast<std::size_t>(p) + 1] = 0;
        if (RealPlayer(g, b.best_player)) named[static_cast<std::size_t>(b.best_player) + 1] = 0;
    }
    return fault;
}

}  // namespace

std::string PlayerRecordsFault(const GameData& game) {
    const CurrentLines lines(game);
    ByPlayer scratch(game.players.size());
    for (auto check : {CheckCurrentTopScorers, CheckPastTopScorers, CheckRoundBestElevens,
                       CheckArchivedStarters, CheckSeasonBestElevens})
        if (std::string fault = check(game, lines, scratch); !fault.empty()) return fault;
    return {};
}

}  // namespace kv
