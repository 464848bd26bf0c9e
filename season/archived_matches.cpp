#include "season/archived_matches.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/game_data.h"
#include "core/types.h"
#include "season/fault_text.h"

namespace kv {

std::string ArchivedMatchesFault(const GameData& game) {
    // The national-team tournaments and the club world cup keep no fixtures, and friendlies are
    // not counted: only the kinds with fixtures are compared.
    // Counted by kind in arrays (every load counts the season's thousands of each), a kind
    // outside the codes in the last place, which no fixture's kind is compared with.
    static constexpr std::size_t kOther = kCompetitionKindCount;
    const auto place = [](int kind) {
        return std::min(static_cast<std::size_t>(static_cast<std::uint32_t>(kind)), kOther);
    };
    std::array<long long, kOther + 1> played{}, archived{};
    std::array<bool, kOther + 1> kept{};
    for (const t_fixture& f : game.fixtures) {
        if (f.kind == ckFriendly) continue;
        kept[place(f.kind)] = true;
        played[place(f.kind)] += f.played && f.home >= 0 && f.away >= 0;
    }
    for (const t_archived_match& m : game.match_archive) ++archived[place(m.kind)];
    for (std::size_t k = 0; k < kOther; ++k)
        if (kept[k] && archived[k] != played[k])
            return Says("a tabela de jogos tem ", played[k], " jogos do tipo ", k,
                        " jogados e o arquivo de partidas (match_archive) ", archived[k]);
    return {};
}

namespace {

// The values play writes for each kind of event, kinds beyond the last standing for none.
constexpr int kLastEventKind = meInjurySubstitution + 1;
struct ValueDomain {
    std::int32_t lo;
    std::uint32_t span;  // the values lo..lo + span
};
std::array<ValueDomain, kLastEventKind + 1> EventValueDomains(const GameData& game) {
    const auto players = static_cast<std::uint32_t>(game.players.size());
    std::array<ValueDomain, kLastEventKind + 1> domains;
    domains.fill({-1, 0});
    domains[meCard] = {1, 2};
    domains[meInjury] = {-1, players};  // nobody, or a player (not the dummy 0 in play)
    // A real player comes on: the rating of the substitute holds which.
    domains[meSubstitution] = domains[meInjurySubstitution] = {1, players >= 2 ? players - 2 : 0};
    if (players < 2) domains[meSubstitution].lo = domains[meInjurySubstitution].lo = 0;
    return domains;
}

}  // namespace

std::string MatchEventValuesFault(const GameData& game) {
    const std::vector<t_match_event>& events = game.match_event_archive;
    const std::vector<t_substitute_rating>& rated = game.substitute_ratings;
    const auto domains = EventValueDomains(game);
    const t_substitute_rating* next = rated.data();
    const t_substitute_rating* const last = next + rated.size();
    for (const t_match_event& e : events) {
        // Counted from the domain's first value in unsigned arithmetic, a value below it wraps
        // past the span (and no value of the file overflows).
        const auto kind = static_cast<std::uint32_t>(e.kind);
        const ValueDomain d = domains[std::min<std::uint32_t>(kind, kLastEventKind)];
        const bool in_domain =
            static_cast<std::uint32_t>(e.value) - static_cast<std::uint32_t>(d.lo) <= d.span;
        static_assert(meInjurySubstitution == meSubstitution + 1);
        if (kind - meSubstitution > 1u) {
            if (in_domain) continue;
        } else if (in_domain && next != last && next->archived_match == e.match &&
                   next->team == e.team && next->replaced == e.player && next->player == e.value) {
            ++next;
            continue;
        }
        const auto i = static_cast<std::size_t>(&e - events.data());
        if (!in_domain)
            return Says("match_event_archive[", i, "].value vale ", e.value,
                        ", que não é um valor de um evento do tipo ", e.kind);
        const char* field = next == last || next->archived_match != e.match ? "match"
                            : next->team != e.team                          ? "team"
                            : next->replaced != e.player                    ? "player"
                                                                            : "value";
        return Says("match_event_archive[", i, "].", field, ": a substituição do jogador ",
                    e.player, " pelo ", e.value, " (", TeamName(game, e.team), ", partida ",
                    e.match, ") não é a da nota de reserva seguinte (substitute_ratings[",
                    next - rated.data(), "])");
    }
    if (next != last)
        return Says("substitute_ratings[", next - rated.data(), "]: nota de reserva do jogador ",
                    next->player,
                    " sem a substituição nos eventos da partida (match_event_archive)");
    return {};
}

}  // namespace kv
