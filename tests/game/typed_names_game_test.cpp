// The names a player types and the names a teams database gives a new game are held to the rule
// the load holds the saved names to: a name the load would refuse never reaches the game, so no
// save of it is refused later.

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/record_domains.h"
#include "core/saved_game.h"
#include "game/headless_game.h"
#include "match/human_lineup.h"
#include "season/human_coaches.h"
#include "season/retirement.h"
#include "tests/game/same_game_after_load.h"
#include "tests/season/teams_folder.h"

namespace kv {
namespace {

// Names no record may keep: blanks alone, no-break spaces, soft hyphens, control characters,
// a byte 1252 leaves undefined, characters with no 1252 form.
const std::vector<std::string>& RefusedNames() {
    static const std::vector<std::string> names = {
        "   ", "\u00A0\u00A0", "\u00AD\u00AD", "Ana\tSilva", "\x01", "Ana\n", "Ana\u0081", "Жора"};
    return names;
}

// The rules the windows call refuse each name and write nothing: a new coach, a successor, a
// saved tactic; the game saved after the refusals loads.
TEST(TypedNames, EveryRuleRefusesANameTheLoadRefusesAndTheNextSaveLoads) {
    HeadlessSetup setup;
    setup.teams_folder = KORVANEL_SAMPLE_TEAMS;
    setup.seed = 21;
    setup.cups = false;
    setup.tournaments = false;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    for (int round = 0; round < 3; ++round) game.PlayRound();
    GameData& data = Game();
    const int club = data.game_state.human_clubs[0];
    ASSERT_GE(club, 0);
    const std::span<const std::int32_t> players = data.PlayersOf(club);
    const std::vector<int> squad(players.begin(), players.end());
    ASSERT_FALSE(squad.empty());
    HumanLineup lineup(data, club, false);
    lineup.AutoSelect(9);
    ASSERT_EQ(lineup.StarterCount(), kStarterShirts);

    // Old enough for the retirement the command offers: only his successor's name decides.
    data.players[static_cast<std::size_t>(squad.front())].age = 33;
    data.players[static_cast<std::size_t>(squad.front())].loan_status = 0;
    const std::string before = WriteSavedGame(data);
    for (const std::string& name : RefusedNames()) {
        SCOPED_TRACE('"' + name + '"');
        EXPECT_FALSE(CoachNameProblem(name).empty());
        EXPECT_EQ(AddHumanCoach(data, name), -1);
        EXPECT_EQ(PromoteYouth(data, squad.front(), name, 4), -1);
        EXPECT_EQ(lineup.SaveTactic(name), -1);
        EXPECT_TRUE(WriteSavedGame(data) == before) << "the game changed";
    }
    test::ExpectSameGameAfterLoad("after the refusals");

    // The same rules take a name the load takes, without the blanks around it and with the
    // letters 1252 lacks in plain letters, and the game still saves.
    const int coach = AddHumanCoach(data, " Zé  Novo ");
    ASSERT_GE(coach, 0);
    EXPECT_EQ(data.coaches[static_cast<std::size_t>(coach)].name.str(), "Zé  Novo");
    const int tactic = lineup.SaveTactic(" Ataque\u00A0");
    ASSERT_GE(tactic, 0);
    EXPECT_EQ(data.saved_tactics[static_cast<std::size_t>(tactic)].name.str(), "Ataque");
    const int successor = PromoteYouth(data, squad.front(), "  Đorđe Čolić ", 4);
    ASSERT_GE(successor, 0);
    EXPECT_EQ(data.players[static_cast<std::size_t>(successor)].name.str(), "Dorde Colic");
    test::ExpectSameGameAfterLoad("after names the load takes");
}

// A teams database holding names a load refuses (edited by hand, or by another program): the
// files' readers mend each as they read it (a control byte turns into a blank, a name of blanks
// into none), a club with no name left and a national team with no coach left are not played,
// and the new game's saves load.
TEST(TypedNames, ANewGameMendsTheNamesOfItsTeamsDatabaseAndItsSaveLoads) {
    test::TeamsFolder folder;
    folder.AddClubs(kHomeCountry, 22);
    using test::ClubOptions;
    const auto edited = [&](auto edit) {
        // Strong clubs, which the league takes first.
        folder.AddClub(kHomeCountry, ClubOptions().Level(20).Edit(edit));
    };
    edited([](t_club_file_record& c, t_squad_file_record& s) {
        c.short_name.set("Clube\tTab");
        c.coach_name.set("   ");
        c.stadium.set("Arena\r\n");
        s.player_names[1].set("\t\t");
        s.player_names[2].set("Zé\nSilva");
        s.player_names[3].set(std::string(20, ' ') + "Longe");
        s.player_names[4].set("\u00A0\u00A0");
    });
    edited([](t_club_file_record& c, t_squad_file_record&) {
        c.short_name.set("Clube Controle");
        c.coach_name.set("\x01\x02");
        c.full_name.set("\x7F");
    });
    edited([](t_club_file_record& c, t_squad_file_record&) { c.short_name.set(" \t "); });
    // Bytes drawn as boxes turn into blanks, and a name of soft hyphens is no name either.
    edited([](t_club_file_record& c, t_squad_file_record& s) {
        c.short_name.set_raw(std::string("Clube\x81") + "Caixa");
        c.coach_name.set_raw("\xAD\xAD");
        s.player_names[1].set_raw("\xAD\xAD\xAD");
        s.player_names[2].set_raw("Jo\x8Fo");
        s.player_names[3].set_raw("\x9D\x90");
    });
    edited([](t_club_file_record& c, t_squad_file_record&) { c.short_name.set_raw("\xAD \x8D"); });
    folder.AddNationalTeam(kHomeCountry, 12, 18, [](t_national_team_file_record& n) {
        n.coach_name.set("Ana\tSilva");
        n.player_names[1].set("\x1B");
        n.player_names[2].set("N\x7F");
    });
    folder.AddNationalTeam(3, 12, 18,
                           [](t_national_team_file_record& n) { n.coach_name.set(" \u00A0 "); });

    HeadlessSetup setup;
    setup.teams_folder = folder.teams();
    setup.seed = 4;
    HeadlessGame game;
    ASSERT_EQ(game.StartNewGame(setup), "");
    const GameData& data = Game();
    for (const t_team& team : data.teams)
        EXPECT_TRUE(IsWritableName(team.name.raw())) << '"' << team.name.str() << '"';
    for (std::size_t p = 1; p < data.players.size(); ++p)
        EXPECT_TRUE(IsWritableName(data.players[p].name.raw()))
            << '"' << data.players[p].name.str() << '"';
    for (const t_national_team_entry& entry : data.national_team_list) {
        EXPECT_TRUE(IsWritableName(entry.coach_name.raw())) << entry.country;
        EXPECT_NE(entry.country, 3) << "a national team whose coach is blanks is not played";
    }
    const auto named = [&](std::string_view name) {
        return std::any_of(data.teams.begin(), data.teams.end(),
                           [&](const t_team& t) { return t.name.str() == name; });
    };
    EXPECT_TRUE(named("Clube Tab"));
    EXPECT_TRUE(named("Clube Controle"));
    EXPECT_TRUE(named("Clube Caixa"));
    EXPECT_TRUE(std::none_of(data.coaches.begin(), data.coaches.end(), [](const t_coach& c) {
        return !c.name.empty() && !IsWritableName(c.name.raw());
    }));
    test::ExpectSameGameAfterLoad("new game");
    game.PlayRound();
    test::ExpectSameGameAfterLoad("first round");
}

}  // namespace
}  // namespace kv
