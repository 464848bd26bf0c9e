// The computer market's surplus listing and its purchase index, checked against a plain scan
// of the players table over a played game: after the round closes' moves, loans, a season
// change with its transfer window and retirements, and further moves made here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/lookups.h"
#include "core/random.h"
#include "core/record_sort.h"
#include "game/headless_game.h"
#include "season/computer_market.h"
#include "season/loans.h"
#include "season/transfers.h"

namespace kv {
namespace {

// Starts a game of the sample teams from `seed` and plays `rounds` rounds; the start's error.
std::string StartSampleGame(HeadlessGame& game, std::uint64_t seed, int rounds) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = seed;
    const std::string error = game.StartNewGame(setup);
    if (error.empty())
        for (int r = 0; r < rounds; ++r) game.PlayRound();
    return error;
}

ComputerMarket EmptyMarket(const GameData& data) {
    ComputerMarket market;
    const int clubs = ClubLimit(data);
    market.average_strength.assign(clubs, 0);
    market.sales_count.assign(clubs, 0);
    std::vector<long long> sums(clubs, 0);
    std::vector<int> counts(clubs, 0);
    for (const t_player& p : data.players)
        if (p.team >= 0 && p.team < clubs) {
            sums[p.team] += p.strength;
            ++counts[p.team];
        }
    for (int c = 0; c < clubs; ++c)
        if (counts[c] > 0) market.average_strength[c] = static_cast<int>(sums[c] / counts[c]);
    return market;
}

// The listing as a scan of the whole players table and of the whole sorted surplus for every
// club and position gives it.
void ListSurplusByScan(GameData& data, ComputerMarket& market) {
    static constexpr int kLimits[3][5] = {{2, 3, 3, 5, 3}, {2, 3, 4, 6, 4}, {2, 4, 4, 6, 4}};
    auto limits_of = [](int reputation) {
        return reputation >= 4 ? kLimits[2] : reputation == 3 ? kLimits[1] : kLimits[0];
    };
    auto lists = [&](int team) {
        if (!IsClub(data, team) || data.teams[team].human) return false;
        const TContinent c = ContinentOfCountry(data.teams[team].country);
        return c == ctEurope || c == ctSouthAmerica;
    };
    market.candidates.clear();
    std::vector<t_surplus_player> surplus;
    for (std::size_t i = 1; i < data.players.size(); ++i) {
        const t_player& p = data.players[i];
        if (p.loan_status < 2 && !p.bought_by_computer && lists(p.team))
            surplus.push_back({static_cast<int>(i), p.strength, p.position, p.team,
                               data.teams[p.team].reputation, Random(500)});
    }
    QuickSortRecords(surplus, CompareSurplusPlayers);
    for (int club = 0; club < ClubCount(data); ++club) {
        if (!lists(club)) continue;
        const t_team& team = data.teams[club];
        const int* limits =
            limits_of(IsLeagueClub(data, club) && team.division != 0 ? team.reputation : -1);
        for (int position = 0; position < kPositionCount; ++position) {
            int excess = team.position_counts[position] - limits[position];
            for (auto it = surplus.rbegin(); it != surplus.rend() && excess > 0; ++it)
                if (it->team == club && it->position == position) {
                    AddMarketCandidate(data, market, it->player);
                    --excess;
                }
        }
    }
    QuickSortRecords(market.candidates, CompareMarketCandidates);
}

std::vector<int> Listed(const ComputerMarket& market) {
    std::vector<int> out;
    for (const t_market_candidate& c : market.candidates) {
        out.push_back(c.player);
        out.push_back(c.random_key);
    }
    return out;
}

// Both listings draw the same numbers and list the same players with the same keys in the
// same order.
void ExpectListingMatchesTheScan(GameData& data, const char* when) {
    ComputerMarket indexed = EmptyMarket(data);
    ComputerMarket scanned = EmptyMarket(data);
    SeedRandom(901);
    ListClubSurplus(data, indexed);
    const int next_indexed = Random(1 << 30);
    SeedRandom(901);
    ListSurplusByScan(data, scanned);
    const int next_scanned = Random(1 << 30);
    EXPECT_FALSE(scanned.candidates.empty()) << when;
    EXPECT_EQ(Listed(indexed), Listed(scanned)) << when;
    EXPECT_EQ(next_indexed, next_scanned) << when;
}

// The purchase index after every purchase opens what one built afresh would: every unsold
// candidate of each position whose seller is below the sale limit, in list order. Entries it
// still shows open may be closed already (they are closed when a purchase next meets them),
// and no link passes over an open entry.
void ExpectIndexIsFresh(const ComputerMarket& market, const char* when) {
    if (market.places_indexed != market.candidates.size()) return;  // rebuilt on the next look
    auto closed = [&market](std::int32_t place) {
        const t_market_candidate& c = market.candidates[place];
        return !c.available || market.sales_count[c.seller_team] >= market.indexed_sale_limit;
    };
    for (int position = 0; position < kPositionCount; ++position) {
        const auto& places = market.places_by_position[position];
        const auto& next = market.next_open[position];
        ASSERT_EQ(next.size(), places.size() + 1) << when;
        std::vector<std::int32_t> open;
        for (std::size_t e = 0; e < places.size(); ++e) {
            if (next[e] == static_cast<std::int32_t>(e)) {
                if (!closed(places[e])) open.push_back(places[e]);
                continue;
            }
            ASSERT_GT(next[e], static_cast<std::int32_t>(e)) << when;
            for (std::int32_t k = static_cast<std::int32_t>(e) + 1; k < next[e]; ++k)
                EXPECT_NE(next[k], k) << when << ": a link passes over an open entry";
        }
        std::vector<std::int32_t> fresh;
        for (std::size_t i = 0; i < market.candidates.size(); ++i)
            if (market.candidates[i].position == position && !closed(static_cast<std::int32_t>(i)))
                fresh.push_back(static_cast<std::int32_t>(i));
        EXPECT_EQ(open, fresh) << when << " " << position;
    }
}

TEST(ComputerMarketGame, SurplusListingMatchesAScanOfThePlayersTableThroughAPlayedGame) {
    HeadlessGame game;
    ASSERT_EQ(StartSampleGame(game, 61, 4), "");
    ExpectListingMatchesTheScan(Game(), "after four rounds");

    while (!game.season_finished()) game.PlayRound();
    game.PlayRound();  // the season change: the window, retirements, new players
    ExpectListingMatchesTheScan(Game(), "after the season change");

    // Players moved here, one on loan, one bought by a computer club.
    GameData& data = Game();
    const auto first = data.PlayersOf(0);
    const std::vector<int> squad(first.begin(), first.end());
    ASSERT_GE(squad.size(), 3u);
    TransferPlayer(data, squad[0], 1, 100);
    MovePlayerOnLoan(data, squad[1], 2, TodayDate(data) + 30);
    data.players[squad[2]].bought_by_computer = 1;
    ExpectListingMatchesTheScan(data, "after moves");

    // Another game replaces the running one.
    HeadlessGame other;
    ASSERT_EQ(StartSampleGame(other, 62, 1), "");
    ExpectListingMatchesTheScan(Game(), "in a new game");
}

TEST(ComputerMarketGame, PurchaseIndexStaysTheFreshIndexThroughAWindowOfPurchases) {
    HeadlessGame game;
    ASSERT_EQ(StartSampleGame(game, 63, 3), "");
    GameData& data = Game();
    ComputerMarket market = EmptyMarket(data);
    SeedRandom(17);
    ListClubSurplus(data, market);
    ASSERT_FALSE(market.candidates.empty());
    int bought = 0;
    for (int round = 0; round < 3; ++round)
        for (int buyer = 0; buyer < ClubLimit(data); ++buyer) {
            if (data.teams[buyer].human) continue;
            for (int wanted = -1; wanted < kPositionCount; ++wanted) {
                bought += TryComputerPurchase(data, market, buyer, wanted, 2);
                ExpectIndexIsFresh(market, "after a purchase");
            }
            // A candidate offered in the middle of the window is looked at too.
            if (buyer % 7 == 0) {
                const auto squad = data.PlayersOf(buyer);
                if (!squad.empty()) AddMarketCandidate(data, market, squad.front());
            }
        }
    EXPECT_GT(bought, 0);
}

// A window of purchases through the index kept from one purchase to the next buys the same
// players, draws the same numbers and leaves the same game as one whose index is made afresh
// for every purchase: the first rounds with their sale limit of three, a new listing, then the
// need rounds with theirs.
TEST(ComputerMarketGame, KeptIndexBuysAsAFreshIndexForEveryPurchase) {
    HeadlessGame game;
    ASSERT_EQ(StartSampleGame(game, 64, 3), "");

    struct Trace {
        std::vector<int> bought;           // 0/1 for every call
        std::vector<std::uint64_t> draws;  // the source's state after every call
        std::vector<int> teams;
    };
    auto run = [](GameData data, bool fresh_every_time) {
        Trace trace;
        ComputerMarket market = EmptyMarket(data);
        SeedRandom(29);
        market.scan_start = Random(5);
        for (int c = 0; c < ClubLimit(data); ++c)
            if (!data.teams[c].human)
                market.buyers.push_back({c, data.teams[c].country, data.teams[c].reputation,
                                         data.teams[c].division, market.average_strength[c],
                                         ContinentOfCountry(data.teams[c].country), Random(5000)});
        auto look = [&](int buyer, int wanted, int mode) {
            if (fresh_every_time) market.places_indexed = ComputerMarket::kNotIndexed;
            trace.bought.push_back(TryComputerPurchase(data, market, buyer, wanted, mode));
            trace.draws.push_back(RandomState());
            if (!fresh_every_time) ExpectIndexIsFresh(market, mode == 1 ? "limit 3" : "limit 10");
        };
        ListClubSurplus(data, market);
        for (int round = 0; round < 3; ++round)
            for (const t_market_buyer& b : market.buyers) look(b.team, -1, 1);
        ListClubSurplus(data, market);
        for (int round = 0; round < 3; ++round)
            for (const t_market_buyer& b : market.buyers)
                look(b.team, round == 1 ? posMidfielder : -1, 2);
        for (const t_player& p : data.players) trace.teams.push_back(p.team);
        return trace;
    };
    const Trace kept = run(Game(), false);
    const Trace fresh = run(Game(), true);
    EXPECT_GT(std::count(kept.bought.begin(), kept.bought.end(), 1), 10);
    EXPECT_EQ(kept.bought, fresh.bought);
    EXPECT_EQ(kept.draws, fresh.draws);
    EXPECT_EQ(kept.teams, fresh.teams);
}

}  // namespace
}  // namespace kv
