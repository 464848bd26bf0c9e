#include "season/rating_totals.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/calendar_slots.h"
#include "core/game_data.h"
#include "season/fault_text.h"

namespace kv {
namespace {

constexpr float kBestRating = 10;

// A float's bits, which order the numbers from +0 up as the numbers do, every negative one
// after them: one unsigned compare holds a value to 0..a bound.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

}  // namespace

std::string RatingTotalsFault(const GameData& game) {
    const t_game_state& s = game.game_state;
    const int seasons = std::clamp(s.season, 1, kLastSeason);
    // The most matches counted by competition; a competition outside the registry counts none.
    std::vector<std::uint32_t> most(game.competitions.size() + 1, Bits(0));
    for (std::size_t c = 0; c < game.competitions.size(); ++c)
        most[c] = Bits(static_cast<float>(
            seasons * MostSeasonDaysOf(s.league_format, game.competitions[c].kind)));
    const auto outside = static_cast<std::uint32_t>(game.competitions.size());
    const auto in_domain = [&](const t_rating_total& t) {
        const std::uint32_t c = std::min(static_cast<std::uint32_t>(t.competition), outside);
        return (Bits(t.rating_count) <= most[c]) &
               (Bits(t.rating_sum) <= Bits(kBestRating * t.rating_count));
    };
    bool all = true;
    for (const t_rating_total& t : game.rating_totals) all &= in_domain(t);
    if (all) return {};
    for (std::size_t i = 0; i < game.rating_totals.size(); ++i) {
        const t_rating_total& t = game.rating_totals[i];
        if (in_domain(t)) continue;
        const std::uint32_t c = std::min(static_cast<std::uint32_t>(t.competition), outside);
        if (Bits(t.rating_count) > most[c])
            return Says("rating_totals[", i, "].rating_count vale ", t.rating_count,
                        ", fora de 0 a ", std::bit_cast<float>(most[c]), " jogos da competição ",
                        t.competition, " em ", seasons, " temporadas");
        return Says("rating_totals[", i, "].rating_sum vale ", t.rating_sum, ", fora de 0 a ",
                    kBestRating * t.rating_count, " (nota 10 em cada um dos ", t.rating_count,
                    " jogos de rating_count)");
    }
    return {};
}

}  // namespace kv
