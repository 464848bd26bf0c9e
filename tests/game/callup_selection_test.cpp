/*
 * Tests the national-team call-up code on a small game world. SetUp builds a fresh game with one
 * club and one national team of the same country, and each test adds its players through
 * AddPlayer. The tests then call SearchCallUpPlayers and CallUpValueBand to check which players a
 * filter lets through. They use CallUpList to check the goalkeeper and outfield limits and when
 * confirming is allowed. They use ConfirmCallUp to check who changes team and what data.callups
 * records.
 */
#include "game/callup_selection.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/money.h"
#include "tests/game/game_world.h"

namespace kv {
namespace {

constexpr int kCountry = 29;

class CallUpSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameData& data = test::FreshGame(kDivisionsOf10);
        data.players.emplace_back();  // record 0 is never a player
        club_ = test::AddClub(data, kCountry);
        national_ = test::AddClub(data, kCountry);
        --data.game_state.league_club_count;  // the national team is no club
    }

    // Returns the new player's index in data.players. A team of -2 stands for the fixture's club
    // and -1 for no club. The player's team starts at -1 before SetPlayerTeam places him.
    int AddPlayer(const char* name, int position, int age = 24, int strength = 40,
                  long long value_units = 200'000, int team = -2, int country = kCountry) {
        GameData& data = Game();
        const int p = static_cast<int>(data.players.size());
        t_player& player = data.players.emplace_back();
        player.name.set(name);
        player.position = position;
        player.age = age;
        player.strength = strength;
        player.value = MoneyFromUnits(value_units);
        player.nationality = country;
        player.team = -1;
        data.SetPlayerTeam(p, team == -2 ? club_ : team);
        return p;
    }

    int club_ = 0;
    int national_ = 0;
};

// Only a and b pass the empty filter, in index order, and their ages of 17 and 79 show that no age
// is cut off. The others are left out for being of country 30, having no club, already being at
// the national team, or having an empty name.
TEST_F(CallUpSelectionTest, AnySearchListsCountrysClubPlayersOnly) {
    const int a = AddPlayer("Ávila", posForward, 17);
    const int b = AddPlayer("Bruno", posGoalkeeper, 79);
    AddPlayer("Estrangeiro", posForward, 24, 40, 200'000, -2, 30);
    AddPlayer("Sem clube", posForward, 24, 40, 200'000, -1);
    AddPlayer("Da seleção", posForward, 24, 40, 200'000, national_);
    AddPlayer("", posForward);
    EXPECT_EQ(SearchCallUpPlayers(Game(), kCountry, CallUpFilter{}), (std::vector<int>{a, b}));
}

// A name matches only from its start and ignores case, accented capitals included. The accent
// itself must match, since "alv" misses "Álvaro". Empty text matches every player.
TEST_F(CallUpSelectionTest, NameMatchesTheBeginningInAnyCase) {
    const int p = AddPlayer("Álvaro Souza", posMidfielder);
    struct Case {
        const char* text;
        bool found;
    } cases[] = {{"álv", true}, {"ÁLVARO", true}, {"alv", false}, {"Souza", false}, {"", true}};
    for (const Case& c : cases) {
        CallUpFilter filter;
        filter.name = c.text;
        EXPECT_EQ(SearchCallUpPlayers(Game(), kCountry, filter),
                  c.found ? std::vector<int>{p} : std::vector<int>{})
            << c.text;
    }
}

// The cases pin the band edges: 100'000 is band 0 but 100'500 is band 1, and 500'000 is band 1 but
// 500'001 is band 2. Band 7 matches any value.
TEST_F(CallUpSelectionTest, EveryValueHasExactlyOneBand) {
    struct Case {
        long long units;
        int band;
    } cases[] = {{1'000, 0},     {100'000, 0},   {100'500, 1},   {500'000, 1},    {500'001, 2},
                 {1'000'000, 2}, {3'000'000, 3}, {5'000'000, 4}, {10'000'000, 5}, {10'000'001, 6}};
    for (const Case& c : cases) {
        EXPECT_EQ(CallUpValueBand(c.units), c.band) << c.units;
        // Keeps only record 0, so each case searches a single player and earlier cases cannot make
        // a band look found.
        Game().players.resize(1);
        AddPlayer("Caio", posForward, 24, 40, c.units);
        for (int band = 0; band <= 7; ++band) {
            CallUpFilter filter;
            filter.value_band = band;
            const bool found = !SearchCallUpPlayers(Game(), kCountry, filter).empty();
            EXPECT_EQ(found, band == c.band || band == 7) << c.units << " band " << band;
        }
    }
}

// Dudu (age 16, strength 10) falls in age band 0 and strength band 0. Edu (37, 51) falls in age
// band 2 and strength band 3.
TEST_F(CallUpSelectionTest, BandsAndOtherFilters) {
    const int young = AddPlayer("Dudu", posFullBack, 16, 10);
    const int old = AddPlayer("Edu", posFullBack, 37, 51);
    Game().players[old].star = 1;
    Game().players[old].characteristic1 = 3;
    CallUpFilter filter;
    filter.age_band = 0;
    filter.strength_band = 0;
    EXPECT_EQ(SearchCallUpPlayers(Game(), kCountry, filter), std::vector<int>{young});
    filter = {};
    filter.age_band = 2;
    filter.strength_band = 3;
    filter.position = posFullBack;
    EXPECT_EQ(SearchCallUpPlayers(Game(), kCountry, filter), std::vector<int>{old});
    filter = {};
    filter.stars_only = true;
    filter.characteristic1 = 3;
    EXPECT_EQ(SearchCallUpPlayers(Game(), kCountry, filter), std::vector<int>{old});
    // Edu's characteristic2 was left unset, so asking for 5 leaves the search empty.
    filter.characteristic2 = 5;
    EXPECT_TRUE(SearchCallUpPlayers(Game(), kCountry, filter).empty());
}

// With three goalkeepers, confirming needs 15 outfield players: 14 is refused and 15 is enough.
// The list holds at most three goalkeepers and 20 outfield players.
TEST_F(CallUpSelectionTest, ListLimitsAndOneConfirmRule) {
    CallUpList list(Game(), national_);
    std::vector<int> keepers, outfield;
    for (int i = 0; i < 4; ++i) keepers.push_back(AddPlayer("Goleiro", posGoalkeeper));
    for (int i = 0; i < 21; ++i) outfield.push_back(AddPlayer("Linha", posMidfielder));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(list.Add(keepers[i]));
    EXPECT_FALSE(list.CanAdd(keepers[3]));
    EXPECT_FALSE(list.CanAdd(keepers[0]));  // already listed
    for (int i = 0; i < 14; ++i) list.Add(outfield[i]);
    EXPECT_FALSE(list.CanConfirm());
    list.Add(outfield[14]);
    EXPECT_TRUE(list.CanConfirm());
    list.Add(outfield[15]);
    list.Add(outfield[16]);
    list.Add(outfield[17]);
    // 18 outfield players, one removed: 17 is still enough, the same rule as when adding.
    EXPECT_TRUE(list.Remove(outfield[17]));
    EXPECT_TRUE(list.CanConfirm());
    list.Remove(keepers[0]);
    list.Remove(keepers[1]);
    // Down to one goalkeeper, confirming is refused again even with 17 outfield players.
    EXPECT_FALSE(list.CanConfirm());
    // Removing a player who is not listed returns false.
    EXPECT_FALSE(list.Remove(keepers[0]));
    EXPECT_EQ(list.goalkeepers(), 1);
    for (int i = 17; i < 20; ++i) list.Add(outfield[i]);
    EXPECT_EQ(list.outfield(), 20);
    EXPECT_FALSE(list.Add(outfield[20]));
}

// The search shows the country's players at a club only; the list and the confirmation keep
// the same rule for a player reached by any other way (the decisions' own lists, a stale
// choice): one of another country, or of no club, would return to no club of his.
TEST_F(CallUpSelectionTest, TheListAndTheConfirmationTakeOnlyTheCountrysPlayersAtAClub) {
    GameData& data = Game();
    const int own = AddPlayer("Nacional", posForward);
    const int foreign = AddPlayer("Estrangeiro", posForward, 24, 40, 200'000, -2, kCountry + 1);
    const int clubless = AddPlayer("Sem clube", posForward, 24, 40, 200'000, -1);
    const int already = AddPlayer("Já convocado", posForward, 24, 40, 200'000, national_);
    CallUpList list(data, national_);
    EXPECT_TRUE(list.CanAdd(own));
    // Index 0, the record that is never a player, is refused too.
    for (const int p : {foreign, clubless, already, 0}) {
        EXPECT_FALSE(list.CanAdd(p)) << data.players[p].name.str();
        EXPECT_FALSE(list.Add(p)) << data.players[p].name.str();
    }
    EXPECT_EQ(list.outfield(), 0);
    // The foreign and clubless players passed here stay where they were; only the own player
    // moves.
    ConfirmCallUp(data, national_, {own, foreign, clubless});
    EXPECT_EQ(data.players[own].team, national_);
    EXPECT_EQ(data.players[foreign].team, club_);
    EXPECT_EQ(data.players[clubless].team, -1);
    // The national team's own player and the one called up: nobody else is recorded.
    EXPECT_EQ(data.callups.size(), 2u);
}

TEST_F(CallUpSelectionTest, ConfirmSwapsTheSquadAndRecordsTheWayBack) {
    GameData& data = Game();
    const int own = AddPlayer("Antigo", posForward, 24, 40, 200'000, national_);
    const int called = AddPlayer("Novo", posForward);
    ConfirmCallUp(data, national_, {called});
    EXPECT_EQ(data.players[own].team, -1);
    EXPECT_EQ(data.players[called].team, national_);
    ASSERT_EQ(data.callups.size(), 2u);
    EXPECT_EQ(data.callups[0].player, own);
    EXPECT_EQ(data.callups[0].return_team, national_);
    EXPECT_EQ(data.callups[1].player, called);
    EXPECT_EQ(data.callups[1].return_team, club_);
}

}  // namespace
}  // namespace kv
