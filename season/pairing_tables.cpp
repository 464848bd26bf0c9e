/*
 * Serves round-robin pairings from fixed compile-time tables for 20, 10, 6 and 4 positions. Lookup
 * reads a pairing by round and match and swaps the sides for any leg other than 1. SlotMatches
 * inverts each table at compile time into a round-by-slot index of match numbers, which LookupSlot
 * uses to reach a slot's pairing without scanning the round. PairingOfSlot picks the table by team
 * count, the PairingNTeams functions go straight to Lookup, and every out-of-range argument yields
 * {0, 0}.
 */
#include "season/pairing_tables.h"

namespace kv {
namespace {

// The classic rotation for n positions: n stays put and changes side every round,
// the others move on by n/2. Written out as data, so the order of the rounds is fixed.
constexpr SlotPairing kTable20[19][10] = {
    {{1, 20}, {2, 19}, {3, 18}, {4, 17}, {5, 16}, {6, 15}, {7, 14}, {8, 13}, {9, 12}, {10, 11}},
    {{20, 11}, {12, 10}, {13, 9}, {14, 8}, {15, 7}, {16, 6}, {17, 5}, {18, 4}, {19, 3}, {1, 2}},
    {{2, 20}, {3, 1}, {4, 19}, {5, 18}, {6, 17}, {7, 16}, {8, 15}, {9, 14}, {10, 13}, {11, 12}},
    {{20, 12}, {13, 11}, {14, 10}, {15, 9}, {16, 8}, {17, 7}, {18, 6}, {19, 5}, {1, 4}, {2, 3}},
    {{3, 20}, {4, 2}, {5, 1}, {6, 19}, {7, 18}, {8, 17}, {9, 16}, {10, 15}, {11, 14}, {12, 13}},
    {{20, 13}, {14, 12}, {15, 11}, {16, 10}, {17, 9}, {18, 8}, {19, 7}, {1, 6}, {2, 5}, {3, 4}},
    {{4, 20}, {5, 3}, {6, 2}, {7, 1}, {8, 19}, {9, 18}, {10, 17}, {11, 16}, {12, 15}, {13, 14}},
    {{20, 14}, {15, 13}, {16, 12}, {17, 11}, {18, 10}, {19, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}},
    {{5, 20}, {6, 4}, {7, 3}, {8, 2}, {9, 1}, {10, 19}, {11, 18}, {12, 17}, {13, 16}, {14, 15}},
    {{20, 15}, {16, 14}, {17, 13}, {18, 12}, {19, 11}, {1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}},
    {{6, 20}, {7, 5}, {8, 4}, {9, 3}, {10, 2}, {11, 1}, {12, 19}, {13, 18}, {14, 17}, {15, 16}},
    {{20, 16}, {17, 15}, {18, 14}, {19, 13}, {1, 12}, {2, 11}, {3, 10}, {4, 9}, {5, 8}, {6, 7}},
    {{7, 20}, {8, 6}, {9, 5}, {10, 4}, {11, 3}, {12, 2}, {13, 1}, {14, 19}, {15, 18}, {16, 17}},
    {{20, 17}, {18, 16}, {19, 15}, {1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}},
    {{8, 20}, {9, 7}, {10, 6}, {11, 5}, {12, 4}, {13, 3}, {14, 2}, {15, 1}, {16, 19}, {17, 18}},
    {{20, 18}, {19, 17}, {1, 16}, {2, 15}, {3, 14}, {4, 13}, {5, 12}, {6, 11}, {7, 10}, {8, 9}},
    {{9, 20}, {10, 8}, {11, 7}, {12, 6}, {13, 5}, {14, 4}, {15, 3}, {16, 2}, {17, 1}, {18, 19}},
    {{20, 19}, {1, 18}, {2, 17}, {3, 16}, {4, 15}, {5, 14}, {6, 13}, {7, 12}, {8, 11}, {9, 10}},
    {{10, 20}, {11, 9}, {12, 8}, {13, 7}, {14, 6}, {15, 5}, {16, 4}, {17, 3}, {18, 2}, {19, 1}},
};

// The same rotation for 10 positions, in 9 rounds of 5 matches: position 10 is away in odd rounds
// and home in even ones.
constexpr SlotPairing kTable10[9][5] = {
    {{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}, {{10, 6}, {7, 5}, {8, 4}, {9, 3}, {1, 2}},
    {{2, 10}, {3, 1}, {4, 9}, {5, 8}, {6, 7}}, {{10, 7}, {8, 6}, {9, 5}, {1, 4}, {2, 3}},
    {{3, 10}, {4, 2}, {5, 1}, {6, 9}, {7, 8}}, {{10, 8}, {9, 7}, {1, 6}, {2, 5}, {3, 4}},
    {{4, 10}, {5, 3}, {6, 2}, {7, 1}, {8, 9}}, {{10, 9}, {1, 8}, {2, 7}, {3, 6}, {4, 5}},
    {{5, 10}, {6, 4}, {7, 3}, {8, 2}, {9, 1}},
};

// The same rotation for 6 positions, in 5 rounds of 3 matches.
constexpr SlotPairing kTable6[5][3] = {
    {{1, 6}, {2, 5}, {3, 4}}, {{6, 4}, {5, 3}, {1, 2}}, {{2, 6}, {3, 1}, {4, 5}},
    {{6, 5}, {1, 4}, {2, 3}}, {{3, 6}, {4, 2}, {5, 1}},
};

// Groups of four do not follow the rotation.
constexpr SlotPairing kTable4[3][2] = {
    {{1, 2}, {3, 4}},
    {{1, 3}, {4, 2}},
    {{4, 1}, {2, 3}},
};

// Rounds and Matches are deduced from the array reference, so one template serves all four tables.
template <int Rounds, int Matches>
SlotPairing Lookup(const SlotPairing (&table)[Rounds][Matches], int round, int leg, int match) {
    // Round and match are 1-based; anything outside gives the default {0, 0}, which valid()
    // rejects. The leg is not range-checked.
    if (round < 1 || round > Rounds || match < 1 || match > Matches) return {};
    const SlotPairing p = table[round - 1][match - 1];
    // For example, kTable20 round 1, match 1 gives {1, 20} at leg 1 and {20, 1} at any other leg.
    return leg == 1 ? p : SlotPairing{p.away, p.home};
}

// Each slot's match in each round of a table, so that a slot's pairing is found without a
// search of the round: a load looks up every league and group fixture so.
template <int Rounds, int Matches>
struct SlotMatches {
    // The extra column lets slots 1..2*Matches index directly; column 0 is never written. A slot
    // missing from a round would keep 0 here, and Lookup would then return {0, 0}.
    int match[Rounds][2 * Matches + 1]{};  // by round and slot (1-based), the match (1-based)

    // Both sides of each match record its 1-based number. For kTable4 round 2, {1,3} and {4,2} set
    // match[1][1] = match[1][3] = 1 and match[1][4] = match[1][2] = 2.
    constexpr explicit SlotMatches(const SlotPairing (&table)[Rounds][Matches]) {
        for (int r = 0; r < Rounds; ++r)
            for (int m = 0; m < Matches; ++m)
                match[r][table[r][m].home] = match[r][table[r][m].away] = m + 1;
    }
};

// Class template argument deduction takes Rounds and Matches from each table, so every index is
// built before the program runs.
constexpr SlotMatches kSlots20{kTable20};
constexpr SlotMatches kSlots10{kTable10};
constexpr SlotMatches kSlots6{kTable6};
constexpr SlotMatches kSlots4{kTable4};

template <int Rounds, int Matches>
SlotPairing LookupSlot(const SlotPairing (&table)[Rounds][Matches],
                       const SlotMatches<Rounds, Matches>& slots, int round, int leg, int slot) {
    // The round check guards the index into slots.match before Lookup checks it again; slot must
    // be a position of the table.
    if (round < 1 || round > Rounds || slot < 1 || slot > 2 * Matches) return {};
    // For example, PairingOfSlot(6, 2, 2, 3) finds slot 3 in match 2 of round 2, {5, 3}, and leg 2
    // turns it into {3, 5}.
    return Lookup(table, round, leg, slots.match[round - 1][slot]);
}

}  // namespace

SlotPairing PairingOfSlot(int teams, int round, int leg, int slot) {
    // Only these four sizes have tables; any other team count gives {0, 0}.
    switch (teams) {
        case 20:
            return LookupSlot(kTable20, kSlots20, round, leg, slot);
        case 10:
            return LookupSlot(kTable10, kSlots10, round, leg, slot);
        case 6:
            return LookupSlot(kTable6, kSlots6, round, leg, slot);
        case 4:
            return LookupSlot(kTable4, kSlots4, round, leg, slot);
        default:
            return {};
    }
}

// These take a match number within the round, not a slot.
SlotPairing Pairing20Teams(int round, int leg, int match) {
    return Lookup(kTable20, round, leg, match);
}

SlotPairing Pairing10Teams(int round, int leg, int match) {
    return Lookup(kTable10, round, leg, match);
}

SlotPairing Pairing6Teams(int round, int leg, int match) {
    return Lookup(kTable6, round, leg, match);
}

SlotPairing Pairing4Teams(int round, int leg, int match) {
    return Lookup(kTable4, round, leg, match);
}

}  // namespace kv
