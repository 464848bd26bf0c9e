#include "match/discipline.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/random.h"
#include "match/lineup_strength.h"
#include "match/match_decisions.h"
#include "match/match_tables.h"
#include "match/substitutions.h"
#include "match/zone_engine.h"

namespace kv {

std::vector<int>& booked_players() {
    return Game().booked_players;
}

bool IsBookedToday(int player) {
    // The list holds every booking of the day in every match, and nearly every foul's card is a
    // first one, so the usual answer reads the whole list: it is compared eight entries at a time
    // with vector comparisons where the target has them.
    const auto& booked = booked_players();
    const std::int32_t* entries = booked.data();
    const std::size_t count = booked.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi32(player);
    for (; i + 8 <= count; i += 8) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entries + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(entries + i + 4));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi32(low, wanted), _mm_cmpeq_epi32(high, wanted));
        if (_mm_movemask_epi8(hits) != 0) return true;
    }
#endif
    for (; i < count; ++i)
        if (entries[i] == player) return true;
    return false;
}

void SendOffPlayer(int strength, int player) {
    t_match_strength* s = StrengthAt(strength);
    if (!s || player <= 0) return;
    for (int slot = 0; slot < 11; ++slot) {
        if (s->players[slot] == player) {
            if (t_player* p = PlayerAt(player)) p->on_pitch = 0;
            ComputeLineupStrength(strength);
            return;
        }
    }
}

namespace {

// A yellow card; a player booked already today is sent off with it. Out of line, as is the
// straight red below: six fouls in a hundred show a card, and a foul without one then saves and
// restores no registers.
[[gnu::noinline]] CardShown Booking(const t_match_strength& s, int strength, int zone) {
    const int p = ChooseInvolvedPlayer(s, zone);
    int card = 1;
    if (p > 0) {
        if (IsBookedToday(p)) {
            card = 3;
            SendOffPlayer(strength, p);
        } else {
            booked_players().push_back(p);
        }
    }
    return {p, card};
}

[[gnu::noinline]] CardShown StraightRed(const t_match_strength& s, int strength, int zone) {
    const int p = ChooseInvolvedPlayer(s, zone);
    if (p > 0) SendOffPlayer(strength, p);
    return {p, 2};
}

}  // namespace

CardShown CardAfterFoul(const t_match_strength& record, int strength, int zone, int tick) {
    // A card is shown when Random(100) > 93.
    constexpr std::uint64_t kNoCard = DrawBound(94, 100);
    if (!RandomBelow(kNoCard)) return Booking(record, strength, zone);
    if (Random(tick < 90 ? 700 : 400) == 1) return StraightRed(record, strength, zone);
    return {-1, -1};
}

CardShown CardAfterFoul(int strength, int zone, int tick) {
    const t_match_strength* s = StrengthAt(strength);
    if (!s) return {-1, -1};
    return CardAfterFoul(*s, strength, zone, tick);
}

int InjuryChanceOneIn(int energy) {
    if (energy < 0 || energy > 100) return 550;
    if (energy <= 10) return 19;
    if (energy <= 20) return 20;
    if (energy <= 30) return 21;
    if (energy <= 40) return 22;
    if (energy <= 50) return 23;
    if (energy <= 60) return 24;
    if (energy <= 80) return 25;
    return 26;
}

InjuryResult CheckInjury(int strength, int zone, int match, MatchDecisions* decisions) {
    const t_match_strength* s = StrengthAt(strength);
    jogos* m = DayMatchAt(match);
    if (!s || !m) return {-1, -1};
    const int p = ChooseInvolvedPlayer(*s, zone);
    const t_player* injured = PlayerAt(p);
    if (!injured) return {-1, -1};
    if (Random(InjuryChanceOneIn(injured->energy)) != 1) return {-1, -1};

    SendOffPlayer(strength, p);
    const int side = strength == m->strength_slot[0] ? 1 : 2;
    int q = -1;
    if (m->subs_left[side - 1] > 0) {
        const t_team* team = TeamAt(m->team[side - 1]);
        if (!decisions || !team || !team->human) {
            q = BenchReplacement(strength, p);
        } else {
            q = decisions->ReplaceInjuredPlayer(match, side, p);
            // Only a player still waiting on the bench can come on.
            if (q > 0 && !MarkBenchPlaceUsed(strength, q)) q = -1;
        }
    }
    if (q > 0) {
        m->subs_left[side - 1] -= 1;
        for (int slot = 0; slot < 11; ++slot) {
            if (s->players[slot] == p) {
                BringOn(strength, slot + 1, q);
                break;
            }
        }
    }
    return {p, q > 0 ? q : -1};
}

}  // namespace kv
