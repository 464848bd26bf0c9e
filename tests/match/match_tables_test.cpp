#include "match/match_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <vector>

namespace kv {
namespace {

// The tables' look-up checks byte offsets rather than entry counts: for records of sizes that are
// not powers of two, every index from the ends of an int to just past the table is placed as a
// plain bounds check places it, and an empty table holds nothing.
TEST(MatchTables, LookUpFindsExactlyTheEntriesOfItsTable) {
    auto check = [](auto& table) {
        const int size = static_cast<int>(table.size());
        for (const int index : {INT_MIN, INT_MIN + 1, -2, -1, 0, 1, size - 1, size, size + 1,
                                INT_MAX - 1, INT_MAX}) {
            const bool held = index >= 0 && index < size;
            EXPECT_EQ(InTable(table, index), held) << index << " of " << size;
            EXPECT_EQ(TableEntry(table, index),
                      held ? &table[static_cast<std::size_t>(index)] : nullptr)
                << index << " of " << size;
        }
    };
    std::vector<jogos> matches(7);
    std::vector<t_match_strength> strengths(3);
    std::vector<t_player> players(1);
    const std::vector<t_team> teams;
    check(matches);
    check(strengths);
    check(players);
    check(teams);
}

}  // namespace
}  // namespace kv
