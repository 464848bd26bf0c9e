#include "season/career_records.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/tallies.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {
namespace {

constexpr std::int32_t kNobody = -1;

// Each subject's records of a table, in the table's order: a coach's season lines or
// appointments. Records of no subject of the range are left out.
class Chains {
  public:
    template <class Record>
    Chains(const std::vector<Record>& table, std::int32_t Record::*subject, std::size_t subjects)
        : first_(subjects, 0), next_(table.size(), 0) {
        // Read from the end, each record goes in front of the subject's chain so far.
        for (std::size_t i = table.size(); i-- > 0;) {
            const auto s = static_cast<std::uint32_t>(table[i].*subject);
            if (s >= subjects) continue;
            next_[i] = first_[s];
            first_[s] = static_cast<std::int32_t>(i + 1);
        }
    }
    // The subject's first record, -1 for none.
    std::int32_t First(std::size_t subject) const { return first_[subject] - 1; }
    // The record after `record` of the same subject, -1 for none.
    std::int32_t Next(std::int32_t record) const {
        return next_[static_cast<std::size_t>(record)] - 1;
    }

  private:
    std::vector<std::int32_t> first_;  // by subject: 1 + its first record, 0: none
    std::vector<std::int32_t> next_;   // by record: 1 + the subject's next record, 0: none
};

std::string PlayerText(const GameData& g, int player) {
    return Says(g.players[static_cast<std::size_t>(player)].name.str(), " (jogador ", player, ")");
}

std::string CoachText(const GameData& g, int coach) {
    return Says(g.coaches[static_cast<std::size_t>(coach)].name.str(), " (técnico ", coach, ")");
}

// The clubs a player may be at after his transfers so far: the last one's buyer and, after a
// loan (a move for no fee), its lender too, whom he goes back to when it ends.
struct ClubsNow {
    std::int32_t buyer = kNobody, lender = kNobody;
    bool Has(std::int32_t club) const { return club >= 0 && (club == buyer || club == lender); }
};

// The clubs a player may have been at in one season: a few at most; a season of more moves than
// it holds takes any club.
class SeasonClubs {
  public:
    void Clear() { count_ = 0; }
    void Add(const ClubsNow& now) {
        for (const std::int32_t club : {now.buyer, now.lender}) {
            if (club < 0 || Has(club)) continue;
            if (count_ == kRoom) {
                full_ = true;
                continue;
            }
            clubs_[count_++] = club;
        }
    }
    bool Has(std::int32_t club) const {
        if (full_) return true;
        for (int i = 0; i < count_; ++i)
            if (clubs_[i] == club) return true;
        return false;
    }

  private:
    static constexpr int kRoom = 16;
    std::int32_t clubs_[kRoom];
    int count_ = 0;
    bool full_ = false;
};

// The club a player's lines are held to, besides a club: a player at no club none of whose
// club lines is read yet; a player transferred or called up, whose lines are listed for
// ClubsFault; a player never either whose lines are not of one club (at a club, a fault the
// lines are read again for; at none, UntransferredFault names the line). No line of the file
// names these: the read holds every club to the teams.
constexpr std::int32_t kNoLineYet = INT32_MIN;
constexpr std::int32_t kListed = INT32_MIN + 1;
constexpr std::int32_t kAstray = INT32_MIN + 2;

// A player as the checks take him, one entry for each, filled from his own record: nothing of
// it needs a table cleared the size of the players. (Aligned to 64 bytes, an entry is found from
// the player's number with a shift.)
struct alignas(64) PlayerPass {
    // His career figures less the sums of his season lines: all 0 when they agree. (Kept apart,
    // each is taken from with one instruction of its own, not gathered into a vector first.)
    std::int64_t goals;
    std::int32_t club;        // the club his lines are held to (or one of the above)
    std::int32_t first_line;  // listed: 1 + his first season line, 0: none
    std::int64_t games;
    // This season's games of his lines less those of his entries by competition.
    std::int64_t season_games;
    std::int64_t cards;
    std::int32_t first_transfer;  // 1 + his first row of the transfer log, 0: none
    std::int32_t callup;          // 1 + his entry of callups, 0: none
    std::int32_t season_line;     // 1 + his first line of this season (from season_from_), 0: none
    bool bound;                   // a figure of this season's at the count's bound
};

class CareerCheck {
  public:
    explicit CareerCheck(const GameData& g)
        : g_(g),
          season_(g.game_state.season),
          clubs_(ClubLimit(g)),
          teams_(static_cast<int>(g.teams.size())),
          pass_(new PlayerPass[g.players.size()]),
          next_transfer_(new std::int32_t[g.transfer_log.size()]) {
        // Most players were never transferred nor called up: every line of one at a club is of
        // that club, and every club line of one at none (he retired) is of one club.
        for (std::size_t p = 0; p < g.players.size(); ++p) {
            const t_player& pl = g.players[p];
            pass_[p] = {.goals = pl.goals,
                        .club = IsClubIndex(pl.team) ? pl.team : kNoLineYet,
                        .first_line = 0,
                        .games = pl.games,
                        .season_games = 0,
                        .cards = pl.cards,
                        .first_transfer = 0,
                        .callup = 0,
                        .season_line = 0,
                        .bound = false};
        }
        // The dummy's lines are nobody's career: listed, and never looked at.
        if (g.players.size() > 0) pass_[0].club = kListed;
        // Each player's transfers chained in the log's order, read from its end.
        for (std::size_t i = g.transfer_log.size(); i-- > 0;) {
            const auto p = static_cast<std::uint32_t>(g.transfer_log[i].player);
            if (p >= g.players.size()) continue;
            next_transfer_[i] = pass_[p].first_transfer;
            pass_[p].first_transfer = static_cast<std::int32_t>(i + 1);
            pass_[p].club = kListed;
        }
        moves_ = LogHoldsMoves();
        // Each transfer's season, the log running in the order of the days: the years' first
        // days passed one by one.
        if (!moves_ || g.transfer_log.empty()) return;
        transfer_season_.resize(g.transfer_log.size());
        int year = DecodeDate(g.transfer_log.front().date).year;
        TDateTime next_year = EncodeDate(year + 1, 1, 1);
        for (std::size_t i = 0; i < g.transfer_log.size(); ++i) {
            while (g.transfer_log[i].date >= next_year) next_year = EncodeDate(++year + 1, 1, 1);
            transfer_season_[i] = year - kFirstSeasonYear;
        }
    }

    // A player is called up at most once a tournament: to his country's national team from his
    // club (which he goes back to), or put aside from his national team's own squad (until the
    // end of the tournament he has no team).
    std::string CallUps() {
        for (std::size_t i = 0; i < g_.callups.size(); ++i) {
            const t_callup& c = g_.callups[i];
            if (c.player <= 0 || !InTable(g_.players, c.player))
                return Says("callups[", i, "].player: o jogador ", c.player, " não existe");
            PlayerPass& seen = pass_[static_cast<std::size_t>(c.player)];
            if (seen.callup != 0)
                return Says("callups[", i, "].player: ", PlayerText(g_, c.player),
                            " já foi convocado (callups[", seen.callup - 1, "])");
            seen.callup = static_cast<std::int32_t>(i + 1);
            seen.club = kListed;
            const std::int32_t team = g_.players[static_cast<std::size_t>(c.player)].team;
            const auto where = [&] {
                return Says("callups[", i, "].return_team vale ", c.return_team, ": ",
                            PlayerText(g_, c.player));
            };
            if (IsNationalTeam(g_, c.return_team)) {
                if (team != kNobody)
                    return Says(where(), " volta à seleção ", TeamName(g_, c.return_team),
                                ", que o deixou de fora, e está no ", TeamName(g_, team),
                                " (team)");
            } else if (IsClub(g_, c.return_team)) {
                if (!IsNationalTeam(g_, team))
                    return Says(where(), " volta ao ", TeamName(g_, c.return_team),
                                " e não está numa seleção (team ", team, ")");
            } else {
                return Says(where(), " não volta nem a um clube nem a uma seleção");
            }
        }
        return {};
    }

    // One pass over the season lines, from the table's end: each line is taken from its player's
    // figures and held to his club (only a line of a club other than the one held to is looked
    // at further), each listed line goes in front of its player's chain, and each of this
    // season's (the table's last, as it runs in the order of the seasons) in front of his chain
    // of the season, its games counted.
    void ReadLines() {
        const auto& lines = g_.player_seasons;
        const std::size_t players = g_.players.size();
        season_from_ = lines.size();
        while (season_from_ > 0 && lines[season_from_ - 1].season == season_) --season_from_;
        next_line_.reset(new std::int32_t[lines.size()]);
        next_season_line_.reset(new std::int32_t[lines.size() - season_from_]);
        PlayerPass* const pass = pass_.get();
        const auto take = [&](std::size_t i) -> PlayerPass* {
            const t_player_season& l = lines[i];
            const auto p = static_cast<std::uint32_t>(l.player);
            if (p >= players) return nullptr;
            PlayerPass& s = pass[p];
            s.goals -= l.goals;
            s.games -= l.games;
            s.cards -= std::int64_t{l.yellow_cards} + l.red_cards;
            if (l.club != s.club) stray_ |= OtherClub(s, i);
            return &s;
        };
        for (std::size_t i = lines.size(); i-- > season_from_;) {
            PlayerPass* s = take(i);
            if (!s) continue;
            s->season_games += lines[i].games;
            s->bound |= lines[i].games == kLastCount;
            next_season_line_[i - season_from_] = s->season_line;
            s->season_line = static_cast<std::int32_t>(i - season_from_ + 1);
        }
        for (std::size_t i = season_from_; i-- > 0;) take(i);
    }

    // This season's games by competition (the squad list's): each entry is kept under the club
    // of the player's first match in the competition (his later ones, for another club after a
    // transfer, count there too), a club he has this season's line of; together they are the
    // games of his lines of the season.
    std::string Appearances() {
        const auto& lines = g_.player_seasons;
        const std::size_t players = g_.players.size();
        const auto& entries = g_.season_appearances;
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const t_competition_tally& a = entries[e];
            const auto p = static_cast<std::uint32_t>(a.player);
            bool played = false;
            if (p < players)
                for (std::int32_t n = pass_[p].season_line; n > 0 && !played;
                     n = next_season_line_[static_cast<std::size_t>(n - 1)])
                    played = lines[season_from_ + static_cast<std::size_t>(n - 1)].club == a.club;
            if (!played) {
                // His lines of the season, the last first, where one of them is the field that
                // moved.
                std::string season_lines;
                for (const std::size_t i : SeasonLinesLastFirst(p))
                    season_lines +=
                        Says(", player_seasons[", i, "].club: ", TeamName(g_, lines[i].club));
                return Says(
                    "season_appearances[", e, "].club: ",
                    p > 0 && p < players ? PlayerText(g_, a.player) : Says("o jogador ", a.player),
                    " não jogou pelo ", TeamName(g_, a.club), " nesta temporada (player_seasons",
                    season_lines, ")");
            }
            PlayerPass& s = pass_[p];
            s.season_games -= a.count;
            s.bound |= a.count == kLastCount;
        }
        // The first player, by number, whose games do not add up; a player without a line of the
        // season has no entry either (it would have been refused above).
        std::size_t p = 1;
        while (p < players && (pass_[p].season_games == 0 || pass_[p].bound)) ++p;
        if (p >= players) return {};
        // Every entry of his is a term of the sum.
        std::string where;
        std::int64_t counted = 0, games = 0;
        for (std::size_t e = 0; e < entries.size(); ++e)
            if (entries[e].player == static_cast<std::int32_t>(p)) {
                where += Says(where.empty() ? "" : " + ", "season_appearances[", e, "].count");
                counted += entries[e].count;
            }
        std::string season_lines;
        for (const std::size_t i : SeasonLinesLastFirst(static_cast<std::uint32_t>(p))) {
            season_lines += Says(season_lines.empty() ? "" : ", ", "player_seasons[", i, "].games");
            games += lines[i].games;
        }
        return Says(where.empty() ? std::string("season_appearances") : where, ": os jogos de ",
                    PlayerText(g_, static_cast<int>(p)), " nas competições desta temporada somam ",
                    counted, " e os da temporada dele pelos clubes (",
                    season_lines.empty() ? std::string("player_seasons") : season_lines, ") ",
                    games);
    }

    std::string Players() {
        const std::size_t players = g_.players.size();
        const auto& lines = g_.player_seasons;
        // A player never moved whose line is of another club: the first such line is named.
        if (stray_) return StrayLineFault();
        // The figures' differences are gathered together, and the players whose clubs are
        // looked at further noted, in the order of their numbers.
        std::int64_t off = 0;
        std::vector<std::int32_t> looked_at;
        looked_at.reserve(g_.transfer_log.size() + g_.callups.size());
        for (std::size_t p = 1; p < players; ++p) {
            const PlayerPass& s = pass_[p];
            off |= s.goals | s.games | s.cards;
            if (s.club == kListed || s.club == kAstray)
                looked_at.push_back(static_cast<std::int32_t>(p));
        }
        if (off != 0)
            for (std::size_t p = 1; p < players; ++p) {
                const t_player& pl = g_.players[p];
                const PlayerPass& s = pass_[p];
                if (std::string fault = FiguresFault(static_cast<int>(p), pl.goals - s.goals,
                                                     pl.games - s.games, pl.cards - s.cards);
                    !fault.empty())
                    return fault;
            }
        // A log of rows that are no moves, or out of the order of the days, is the histories'
        // check's to refuse: the clubs are not read from it.
        if (!moves_) return {};
        for (const std::int32_t p : looked_at) {
            if (pass_[static_cast<std::size_t>(p)].club == kListed) {
                if (std::string fault = ClubsFault(p); !fault.empty()) return fault;
            } else {
                // Astray, rare (a damaged file): his lines looked up again, for the words.
                std::vector<std::int32_t> own;
                for (std::size_t i = 0; i < lines.size(); ++i)
                    if (lines[i].player == p) own.push_back(static_cast<std::int32_t>(i));
                if (std::string fault = UntransferredFault(p, kNobody, kNobody, own);
                    !fault.empty())
                    return fault;
            }
        }
        return {};
    }

    std::string Coaches();

  private:
    // A line of another club than the one its player's lines are held to, met by the pass over
    // them: listed, or held to his club. True when it is a fault of a player at a club never
    // moved, which StrayLineFault names.
    bool OtherClub(PlayerPass& s, std::size_t i) {
        const t_player_season& l = g_.player_seasons[i];
        if (s.club == kListed) {
            next_line_[i] = s.first_line;
            s.first_line = static_cast<std::int32_t>(i + 1);
            return false;
        }
        if (s.club == kAstray) return false;
        if (IsNationalIndex(l.club)) {
            if (NationalLineFits(l.player, l.club)) return false;
        } else if (s.club == kNoLineYet) {
            s.club = l.club;
            return false;
        }
        s.club = kAstray;
        // A retired player's lines are judged after the figures, in ClubsFault's turn.
        return IsClubIndex(g_.players[static_cast<std::size_t>(l.player)].team);
    }

    // The player's lines of this season, his last first.
    std::vector<std::size_t> SeasonLinesLastFirst(std::uint32_t p) const {
        std::vector<std::size_t> own;
        if (p < g_.players.size())
            for (std::int32_t n = pass_[p].season_line; n > 0;
                 n = next_season_line_[static_cast<std::size_t>(n - 1)])
                own.push_back(season_from_ + static_cast<std::size_t>(n - 1));
        std::reverse(own.begin(), own.end());
        return own;
    }

    // The first line, in the table's order, of a player at a club never moved that is neither of
    // his club nor of his country's national team.
    std::string StrayLineFault() const {
        const auto& lines = g_.player_seasons;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const t_player_season& l = lines[i];
            const auto p = static_cast<std::uint32_t>(l.player);
            if (p >= g_.players.size() || pass_[p].club == kListed) continue;
            const std::int32_t team = g_.players[p].team;
            if (!IsClubIndex(team) || l.club == team) continue;
            if (IsNationalIndex(l.club)) {
                if (NationalLineFits(static_cast<int>(p), l.club)) continue;
                return NationalLineFault(static_cast<int>(p), static_cast<std::int32_t>(i));
            }
            return Says("player_seasons[", i, "].club: ", PlayerText(g_, static_cast<int>(p)),
                        " jogou pelo ", TeamName(g_, l.club), " na temporada ", l.season,
                        ", e ele, sem transferências (transfer_log), é do ", TeamName(g_, team),
                        " (players[", p, "].team)");
        }
        return {};
    }

    // Whether every row of the transfer log moves a player from one club to another, in the
    // order of the days and none after today.
    bool LogHoldsMoves() const {
        TDateTime last = -1e300;
        for (const t_transfer& t : g_.transfer_log) {
            if (t.player < 1 || t.to_team < 0 || t.to_team == t.from_team || !(t.date >= last))
                return false;
            last = t.date;
        }
        return g_.transfer_log.empty() || last <= TodayDate(g_);
    }

    // The career figures are the season lines' sums: the page's total and the figures shown
    // beside it agree. A figure at the count's bound stops there while its lines go on (a line
    // at the bound holds its player's figure there too).
    std::string FiguresFault(int p, std::int64_t goals, std::int64_t games, std::int64_t cards) {
        const t_player& pl = g_.players[static_cast<std::size_t>(p)];
        if (pl.goals == kLastCount || pl.games == kLastCount || pl.cards == kLastCount ||
            (goals == pl.goals && games == pl.games && cards == pl.cards))
            return {};
        // This season's lines are held to this season's games: the fault is in a past one, or
        // in the player's own figure.
        std::int32_t line = kNobody;
        for (std::size_t i = 0; i < g_.player_seasons.size(); ++i) {
            const t_player_season& l = g_.player_seasons[i];
            if (l.player == p && (line == kNobody || l.season < season_))
                line = static_cast<std::int32_t>(i);
        }
        const auto say = [&](const char* field, const char* what, std::int64_t sum,
                             std::int32_t career, const char* career_field) {
            const std::string where = line == kNobody ? Says("players[", p, "].", career_field)
                                                      : Says("player_seasons[", line, "].", field);
            return Says(where, ": as temporadas de ", PlayerText(g_, p), " somam ", sum, " ", what,
                        " e a carreira dele (players[", p, "].", career_field, ") tem ", career);
        };
        if (goals != pl.goals) return say("goals", "gols", goals, pl.goals, "goals");
        if (games != pl.games) return say("games", "jogos", games, pl.games, "games");
        return say("yellow_cards e red_cards", "cartões", cards, pl.cards, "cards");
    }

    // The player's clubs: each season line is of a club he was at that season (or of his
    // country's national team), each transfer takes him from where the one before took him, the
    // last to where he is now (or is sent back to from his national team).
    std::string ClubsFault(int p) {
        const t_player& pl = g_.players[static_cast<std::size_t>(p)];
        const std::int32_t call = pass_[static_cast<std::size_t>(p)].callup - 1;
        // The club he belongs to now: his own, or the one his call-up sends him back to.
        std::int32_t home = kNobody;
        if (IsClubIndex(pl.team)) home = pl.team;
        if (call != kNobody && IsClubIndex(g_.callups[static_cast<std::size_t>(call)].return_team))
            home = g_.callups[static_cast<std::size_t>(call)].return_team;
        const std::int32_t first_transfer = pass_[static_cast<std::size_t>(p)].first_transfer - 1;
        if (first_transfer < 0) return UntransferredFault(p, home, call, PlayerLines(p));

        ClubsNow now{g_.transfer_log[static_cast<std::size_t>(first_transfer)].from_team};
        std::int32_t next = first_transfer, previous = kNobody;
        // The clubs he may have been at in the season at hand.
        SeasonClubs seen;
        // Takes his transfers of the seasons before `season`, noting where each may have left him
        // in `seen`; false at a move that does not follow the one before (at `next`).
        const auto move_to = [&](int season) {
            for (; next >= 0; next = next_transfer_[static_cast<std::size_t>(next)] - 1) {
                if (transfer_season_[static_cast<std::size_t>(next)] >= season) break;
                const t_transfer& t = g_.transfer_log[static_cast<std::size_t>(next)];
                if (!now.Has(t.from_team)) return false;
                now = {t.to_team, t.fee == 0 ? t.from_team : kNobody};
                seen.Add(now);
                previous = next;
            }
            return true;
        };
        bool moves_follow = true;
        int at_season = -1;
        // Whether he moved in the season at hand: else he was where he stood at its start.
        bool moved = false;
        for (std::int32_t n = pass_[static_cast<std::size_t>(p)].first_line; n > 0;
             n = next_line_[static_cast<std::size_t>(n - 1)]) {
            const std::int32_t i = n - 1;
            const t_player_season& l = g_.player_seasons[static_cast<std::size_t>(i)];
            if (l.season != at_season) {
                at_season = l.season;
                if (!(moves_follow = move_to(at_season))) break;
                moved = next >= 0 && transfer_season_[static_cast<std::size_t>(next)] == at_season;
                if (moved) {
                    seen.Clear();
                    seen.Add(now);
                    if (!(moves_follow = move_to(at_season + 1))) break;
                }
            }
            if (IsNationalIndex(l.club)) {
                if (std::string fault = NationalLineFault(p, i); !fault.empty()) return fault;
                continue;
            }
            if (moved ? !seen.Has(l.club) : !now.Has(l.club))
                return Says("player_seasons[", i, "].club: ", PlayerText(g_, p), " jogou pelo ",
                            TeamName(g_, l.club), " na temporada ", l.season,
                            ", e as transferências dele não o levam lá nela",
                            previous == kNobody
                                ? Says(" (a primeira, transfer_log[", first_transfer,
                                       "], o tira do ", TeamName(g_, now.buyer), ")")
                                : Says(" (a última até ela, transfer_log[", previous,
                                       "].to_team, o leva ao ", TeamName(g_, now.buyer), ")"));
        }
        if (moves_follow) moves_follow = move_to(kLastSeason + 1);
        if (!moves_follow) {
            const t_transfer& last = g_.transfer_log[static_cast<std::size_t>(previous)];
            return Says("transfer_log[", previous, "].to_team vale ", last.to_team, ": ",
                        PlayerText(g_, p), " foi para o ", TeamName(g_, last.to_team),
                        ", e a transferência seguinte dele (transfer_log[", next,
                        "].from_team) o tira do ",
                        TeamName(g_, g_.transfer_log[static_cast<std::size_t>(next)].from_team));
        }
        if (home == kNobody || now.Has(home)) return {};
        if (call != kNobody && home != pl.team)
            return Says("callups[", call, "].return_team vale ", home, ": ", PlayerText(g_, p),
                        " volta da seleção ao ", TeamName(g_, home),
                        ", e a última transferência dele (transfer_log[", previous,
                        "].to_team) o levou ao ", TeamName(g_, now.buyer));
        return Says("transfer_log[", previous, "].to_team vale ", now.buyer, ": ",
                    PlayerText(g_, p), " foi para o ", TeamName(g_, now.buyer), " e está no ",
                    TeamName(g_, home), " (players[", p, "].team)");
    }

    // A player never transferred has one club: the one he is at, or is sent back to, and of
    // every line of his at a club.
    std::string UntransferredFault(int p, std::int32_t home, std::int32_t call,
                                   std::span<const std::int32_t> own_lines) {
        // Without a club now (he retired), the club of his newest line; called up, the club most
        // of his lines name, should it not be the one he is sent back to.
        std::int32_t club = home;
        if (call != kNobody || club == kNobody) {
            std::int32_t newest = kNobody, home_lines = 0, newest_lines = 0;
            for (const std::int32_t i : own_lines) {
                const std::int32_t c = g_.player_seasons[static_cast<std::size_t>(i)].club;
                if (IsNationalIndex(c)) continue;
                if (c != newest) newest = c, newest_lines = 0;
                ++newest_lines;
                home_lines += c == home;
            }
            if (newest != kNobody && (home == kNobody || (home_lines == 0 && newest_lines > 0)))
                club = newest;
        }
        for (const std::int32_t i : own_lines) {
            const t_player_season& l = g_.player_seasons[static_cast<std::size_t>(i)];
            if (IsNationalIndex(l.club)) {
                if (std::string fault = NationalLineFault(p, i); !fault.empty()) return fault;
                continue;
            }
            if (l.club != club)
                return Says("player_seasons[", i, "].club: ", PlayerText(g_, p), " jogou pelo ",
                            TeamName(g_, l.club), " na temporada ", l.season,
                            ", e ele, sem transferências (transfer_log), é do ",
                            TeamName(g_, club));
        }
        if (call != kNobody && home != club)
            return Says("callups[", call, "].return_team vale ", home, ": ", PlayerText(g_, p),
                        " volta da seleção ao ", TeamName(g_, home),
                        ", e ele, sem transferências (transfer_log), só jogou pelo ",
                        TeamName(g_, club), " (player_seasons)");
        return {};
    }

    // A line at a national team is of the player's own country's.
    bool NationalLineFits(int p, std::int32_t team) const {
        return g_.teams[static_cast<std::size_t>(team)].country ==
               g_.players[static_cast<std::size_t>(p)].nationality;
    }
    std::string NationalLineFault(int p, std::int32_t line) const {
        const std::int32_t team = g_.player_seasons[static_cast<std::size_t>(line)].club;
        if (NationalLineFits(p, team)) return {};
        return Says("player_seasons[", line, "].club: ", PlayerText(g_, p), " jogou pela ",
                    TeamName(g_, team), ", seleção de outro país");
    }

    // The season lines of a player Players() listed, in the table's order.
    std::span<const std::int32_t> PlayerLines(int p) {
        own_lines_.clear();
        for (std::int32_t n = pass_[static_cast<std::size_t>(p)].first_line; n > 0;
             n = next_line_[static_cast<std::size_t>(n - 1)])
            own_lines_.push_back(n - 1);
        return own_lines_;
    }

    bool IsClubIndex(std::int32_t team) const { return team >= 0 && team < clubs_; }
    bool IsNationalIndex(std::int32_t team) const { return team >= clubs_ && team < teams_; }

    const GameData& g_;
    int season_;
    int clubs_, teams_;
    std::unique_ptr<PlayerPass[]> pass_;  // by player
    // By row of the transfer log: 1 + the player's next row, 0: none.
    std::unique_ptr<std::int32_t[]> next_transfer_;
    // By season line of a listed player: 1 + his next line, 0: none.
    std::unique_ptr<std::int32_t[]> next_line_;
    // Where this season's lines begin, and by line of the season: 1 + the player's next one.
    std::size_t season_from_ = 0;
    std::unique_ptr<std::int32_t[]> next_season_line_;
    bool stray_ = false;  // a player never moved has a line of another club (StrayLineFault)
    std::vector<std::int32_t> own_lines_;  // PlayerLines's
    bool moves_ = false;                   // the log holds moves (LogHoldsMoves)
    std::vector<std::int32_t> transfer_season_;
};

// A coach's clubs: from the club a new game gave him, each appointment takes him to its club.
// Each of his season lines is of a club he was appointed to in a stretch of seasons that holds
// its season (from the appointment's to the next one's), or of a national team a human coach
// led; the club he coaches now is his last appointment's, and each club's coach is its last
// appointment's.
std::string CareerCheck::Coaches() {
    const std::size_t coaches = g_.coaches.size();
    const Chains lines(g_.coach_seasons, &t_coach_season::coach, coaches);
    const Chains appointments(g_.coach_appointment_log, &t_coach_appointment::coach, coaches);
    const auto& log = g_.coach_appointment_log;
    // Each club's last appointment.
    std::vector<std::int32_t> last_of_club(static_cast<std::size_t>(std::max(clubs_, 0)), kNobody);
    for (std::size_t a = 0; a < log.size(); ++a)
        if (IsClubIndex(log[a].team))
            last_of_club[static_cast<std::size_t>(log[a].team)] = static_cast<std::int32_t>(a);
    struct Stretch {
        std::int32_t club, from, appointment;  // appointment -1: the new game's
    };
    std::vector<Stretch> stretches;
    for (std::size_t c = 0; c < coaches; ++c) {
        const t_coach& coach = g_.coaches[c];
        stretches.clear();
        if (static_cast<int>(c) < clubs_)
            stretches.push_back({static_cast<std::int32_t>(c), 1, -1});
        for (std::int32_t a = appointments.First(c); a >= 0; a = appointments.Next(a))
            stretches.push_back({log[static_cast<std::size_t>(a)].team,
                                 log[static_cast<std::size_t>(a)].season, a});
        // Stretch k runs from its season to the next one's, both included: a coach may move in
        // the middle of a season.
        const auto until = [&](std::size_t k) {
            return k + 1 < stretches.size() ? stretches[k + 1].from : kLastSeason + 1;
        };
        const auto covered = [&](std::int32_t club, std::int32_t season) {
            for (std::size_t k = 0; k < stretches.size(); ++k)
                if (stretches[k].club == club && stretches[k].from <= season && season <= until(k))
                    return true;
            return false;
        };
        for (std::int32_t i = lines.First(c); i >= 0; i = lines.Next(i)) {
            const t_coach_season& l = g_.coach_seasons[static_cast<std::size_t>(i)];
            if (IsNationalIndex(l.team) ? coach.human : covered(l.team, l.season)) continue;
            // The appointment of the stretch that holds the season, if none of his lines is of
            // its club in it, is the one that names another club.
            for (std::size_t k = 0; k < stretches.size(); ++k) {
                const Stretch& s = stretches[k];
                if (s.appointment < 0 || s.from > l.season || l.season > until(k)) continue;
                bool coached = false;
                for (std::int32_t j = lines.First(c); j >= 0 && !coached; j = lines.Next(j)) {
                    const t_coach_season& o = g_.coach_seasons[static_cast<std::size_t>(j)];
                    coached = o.team == s.club && s.from <= o.season && o.season <= until(k);
                }
                if (!coached)
                    return Says("coach_appointment_log[", s.appointment, "].team vale ", s.club,
                                ": ", CoachText(g_, static_cast<int>(c)), " foi nomeado para o ",
                                TeamName(g_, s.club), " na temporada ", s.from, ", e dirigiu o ",
                                TeamName(g_, l.team), " (coach_seasons[", i, "].team)");
            }
            return Says("coach_seasons[", i, "].team: ", CoachText(g_, static_cast<int>(c)),
                        " dirigiu o ", TeamName(g_, l.team), " na temporada ", l.season,
                        ", e nenhuma nomeação (coach_appointment_log) o leva lá");
        }
        // The club he coaches now (a slot a new game left for a human coach who did not come
        // holds no coach, at no club).
        if (!coach.employed || !IsClubIndex(coach.club)) continue;
        const Stretch* last = stretches.empty() ? nullptr : &stretches.back();
        if (last && last->club == coach.club) continue;
        if (last && last->appointment >= 0)
            return Says("coach_appointment_log[", last->appointment, "].team vale ", last->club,
                        ": a última nomeação de ", CoachText(g_, static_cast<int>(c)), " é para o ",
                        TeamName(g_, last->club), ", e ele dirige o ", TeamName(g_, coach.club),
                        " (club)");
        return Says("coaches[", c, "].club: ", CoachText(g_, static_cast<int>(c)), " dirige o ",
                    TeamName(g_, coach.club), " sem nomeação (coach_appointment_log)");
    }
    // Each club's coach is its last appointment's, or the new game's.
    for (int t = 0; t < clubs_; ++t) {
        const std::int32_t coach = g_.teams[static_cast<std::size_t>(t)].coach;
        const std::int32_t a = last_of_club[static_cast<std::size_t>(t)];
        if (coach < 0 || (a < 0 ? coach == t : log[static_cast<std::size_t>(a)].coach == coach))
            continue;
        if (a >= 0)
            return Says("coach_appointment_log[", a, "].team vale ", t, ": a última nomeação do ",
                        TeamName(g_, t), " é de ",
                        InTable(g_.coaches, log[static_cast<std::size_t>(a)].coach)
                            ? CoachText(g_, log[static_cast<std::size_t>(a)].coach)
                            : Says("técnico ", log[static_cast<std::size_t>(a)].coach),
                        ", e o técnico dele (coach) é ", CoachText(g_, coach));
        return Says("teams[", t, "].coach: o ", TeamName(g_, t), " tem ", CoachText(g_, coach),
                    " sem nomeação (coach_appointment_log)");
    }
    return {};
}

}  // namespace

std::string CareerRecordsFault(const GameData& game) {
    CareerCheck check(game);
    if (std::string fault = check.CallUps(); !fault.empty()) return fault;
    check.ReadLines();
    if (std::string fault = check.Appearances(); !fault.empty()) return fault;
    if (std::string fault = check.Players(); !fault.empty()) return fault;
    return check.Coaches();
}

}  // namespace kv
