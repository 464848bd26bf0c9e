#include "core/saved_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <vector>

#include "core/byte_io.h"
#include "core/dates.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/money.h"
#include "season/contract_dates.h"
#include "season/load_game.h"
#include "tests/core/saves/saves_world.h"

namespace kv {
namespace {

using test::FillWorld;

// The blocks after the game state as the format lays them out, independent of the writer:
// record size, and for the fixed blocks the number of records they always carry.
struct BlockShape {
    int number;
    int record_size;
    int fixed_records;  // 0: as many as the count says
    const char* name;   // as a refusal names it
};
constexpr BlockShape kBlocks[] = {
    {3, 288, 0, "players"},
    {4, 752, 0, "teams"},
    {5, 48, 0, "national_team_list"},
    {6, 128, 0, "coaches"},
    {7, 16, 5, "ticket_prices"},
    {8, 56, 0, "finances"},
    {9, 24, 0, "result_history"},
    {10, 48, 16, "national_tournament_bracket"},
    {11, 48, 6, "club_world_cup_bracket"},
    {12, 152, 27, "state_leagues"},
    {13, 600, 0, "match_archive"},
    {14, 8, 0, "callups"},
    {15, 48, 0, "inbox"},
    {16, 24, 0, "friendlies"},
    {17, 660, 0, "league_configs"},
    {18, 72, 0, "fixtures"},
    {19, 24, 0, "match_event_archive"},
    {20, 20, 0, "honours"},
    {21, 28, 0, "placing_records"},
    {22, 28, 0, "top_scorers"},
    {23, 20, 0, "club_competition_history"},
    {24, 32, 0, "transfer_log"},
    {25, 12, 0, "coach_appointment_log"},
    {26, 40, 0, "stadium_works"},
    {27, 24, 0, "loans"},
    {28, 28, 0, "regional_division_candidates"},
    {29, 32, 0, "player_ratings"},
    {30, 32, 0, "substitute_ratings"},
    {31, 32, 0, "player_seasons"},
    {32, 16, 0, "season_goals"},
    {33, 16, 0, "season_appearances"},
    {34, 12, 0, "competitions"},
    {35, 32, 0, "coach_seasons"},
    {36, 120, 0, "default_lineups"},
    {37, 8, 0, "state_dismissals"},
    {38, 100, 0, "round_best_elevens"},
    {39, 24, 0, "rating_totals"},
    {40, 104, 0, "season_best_elevens"},
    {41, 156, 0, "saved_tactics"},
};
constexpr std::size_t kStateOffset = 4;
constexpr std::size_t kFirstBlockOffset = 4 + 5616;

struct BlockAt {
    int number;
    std::size_t offset;  // of its count
    std::int32_t count;
    bool fixed;
    const char* name;
};

// Walks a well-formed file block by block.
std::vector<BlockAt> WalkBlocks(const std::string& bytes, std::size_t* end = nullptr) {
    std::vector<BlockAt> blocks;
    ByteReader rd(bytes);
    rd.Seek(kFirstBlockOffset);
    for (const BlockShape& b : kBlocks) {
        const std::size_t at = rd.position();
        const std::int32_t count = rd.I32();
        blocks.push_back({b.number, at, count, b.fixed_records != 0, b.name});
        rd.Skip(static_cast<std::size_t>(b.fixed_records ? b.fixed_records : count) *
                static_cast<std::size_t>(b.record_size));
    }
    if (end) *end = rd.ok() ? rd.position() : std::string::npos;
    return blocks;
}

std::vector<std::int32_t> ExpectedCounts(const GameData& g) {
    auto n = [](const auto& t) { return static_cast<std::int32_t>(t.size()); };
    return {n(g.players),
            n(g.teams),
            n(g.national_team_list),
            n(g.coaches),
            4,
            n(g.finances),
            n(g.result_history),
            16,
            6,
            27,
            n(g.match_archive),
            n(g.callups),
            n(g.inbox),
            n(g.friendlies),
            n(g.league_configs),
            n(g.fixtures),
            n(g.match_event_archive),
            n(g.honours),
            n(g.placing_records),
            n(g.top_scorers),
            n(g.club_competition_history),
            n(g.transfer_log),
            n(g.coach_appointment_log),
            n(g.stadium_works),
            n(g.loans),
            n(g.regional_division_candidates),
            n(g.player_ratings),
            n(g.substitute_ratings),
            n(g.player_seasons),
            n(g.season_goals),
            n(g.season_appearances),
            n(g.competitions),
            n(g.coach_seasons),
            n(g.default_lineups),
            n(g.state_dismissals),
            n(g.round_best_elevens),
            n(g.rating_totals),
            n(g.season_best_elevens),
            n(g.saved_tactics)};
}

void PutI32(std::string& bytes, std::size_t at, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// Reads `bytes` as a file gives them, fewer than asked only at its end, through a buffer of
// `buffer` bytes, telling the reader the file holds `said_size`.
bool ReadInPieces(const std::string& bytes, std::size_t said_size, std::size_t buffer,
                  GameData& into, std::string& message) {
    std::size_t at = 0;
    const auto source = [&](char* to, std::size_t n) {
        const std::size_t take = std::min(n, bytes.size() - at);
        std::memcpy(to, bytes.data() + at, take);
        at += take;
        return take;
    };
    return ReadSavedGame(said_size, source, into, message, buffer);
}

// Lends `bytes` in pieces of `piece` bytes, as a save lends its buffers, telling the reader the
// game holds `said_size`. Every piece is lent from one buffer, written over with another byte
// when the next is asked for: a reader that kept a piece it was done with reads damage.
bool ReadLentPieces(const std::string& bytes, std::size_t said_size, std::size_t piece,
                    GameData& into, std::string& message) {
    std::string buffer(piece, '\0');
    std::size_t at = 0;
    const auto source = [&]() -> std::string_view {
        std::fill(buffer.begin(), buffer.end(), '\xA5');
        const std::size_t take = std::min(piece, bytes.size() - at);
        std::memcpy(buffer.data(), bytes.data() + at, take);
        at += take;
        return {buffer.data(), take};
    };
    return ReadSavedGame(said_size, source, into, message);
}

// The running game as far as a load could change it.
std::string RunningGame() {
    const GameData& g = Game();
    return WriteSavedGame(g) + std::to_string(g.fallback_league) + "/" +
           std::to_string(g.calendar[0].day_type) + "/" + std::to_string(g.autosave_turn_counter);
}

class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override { StartRunningGame(); }
    // A game is running, with values of its own outside the saved tables.
    void StartRunningGame() {
        FillWorld(Game(), true, 99);
        Game().fallback_league = 0;
        Game().calendar[0].day_type = 77;
        Game().autosave_turn_counter = 5;
        running_ = RunningGame();
    }
    void TearDown() override { Game().Reset(); }

    void ExpectRefused(const std::string& bytes, std::string_view message, const std::string& why) {
        const LoadOutcome out = LoadGameFromBytes(bytes, "x.s14");
        EXPECT_FALSE(out.loaded) << why;
        EXPECT_EQ(out.message, message) << why;
        EXPECT_TRUE(RunningGame() == running_) << "the running game changed: " << why;
    }
    // Refused as damaged with a message that says where: `said` is part of it.
    void ExpectRefusedSaying(const std::string& bytes, std::string_view said,
                             const std::string& why) {
        const LoadOutcome out = LoadGameFromBytes(bytes, "x.s14");
        EXPECT_FALSE(out.loaded) << why;
        EXPECT_TRUE(out.message.starts_with(std::string(kInvalidSaveMessage) + ": "))
            << out.message;
        EXPECT_NE(out.message.find(said), std::string::npos) << why << ": " << out.message;
        EXPECT_TRUE(RunningGame() == running_) << "the running game changed: " << why;
    }

    std::string running_;
};

// Real saves for the loader's fuzzer to start from.
void KeepAsFuzzSeed(const std::string& bytes, const std::string& name) {
    const std::filesystem::path dir =
        std::filesystem::path(KORVANEL_TEST_OUTPUT_DIR) / "saved_game_seeds";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

TEST_F(SavedGameTest, SaveLoadSaveGivesTheSameBytes) {
    for (const bool second_season : {false, true}) {
        GameData world;
        FillWorld(world, second_season);
        const std::string saved = WriteSavedGame(world);
        KeepAsFuzzSeed(saved, second_season ? "second_season.s14" : "new_game.s14");
        const LoadOutcome out = LoadGameFromBytes(saved, "jogo.s14");
        ASSERT_TRUE(out.loaded) << out.message;
        EXPECT_TRUE(WriteSavedGame(Game()) == saved) << "second season " << second_season;
    }
}

// A saved game read in pieces as its file is read (the load from disk), or as a save lends them
// to its read-back, takes and refuses what the whole image does, with the same message,
// whatever the pieces: every damage cut short, a byte too many, a source that ends before the
// size it was said to hold or runs on past it.
TEST_F(SavedGameTest, AStreamedReadAcceptsAndRefusesAsTheWholeImage) {
    GameData world;
    FillWorld(world, true);
    const std::string saved = WriteSavedGame(world);
    const std::size_t players_at = kFirstBlockOffset;
    std::string bad_count = saved;
    const std::int32_t huge = 1 << 30;
    std::memcpy(bad_count.data() + players_at, &huge, 4);
    struct Case {
        const char* what;
        std::string bytes;
        std::size_t said_size;  // what the reader is told; the source gives `bytes`
    };
    const std::vector<Case> cases = {
        {"whole", saved, saved.size()},
        {"cut in the head", saved.substr(0, 3000), 3000},
        {"cut in the players", saved.substr(0, players_at + 1000), players_at + 1000},
        {"cut one byte short", saved.substr(0, saved.size() - 1), saved.size() - 1},
        {"one byte too many", saved + "x", saved.size() + 1},
        {"a count past the end", bad_count, bad_count.size()},
        {"the source ends early", saved.substr(0, saved.size() - 100), saved.size()},
        {"the source runs on", saved + "xyz", saved.size()},
    };
    for (const Case& c : cases) {
        // The whole-image reader over what the file really holds.
        GameData whole;
        std::string whole_message;
        const bool whole_read = ReadSavedGame(c.bytes, whole, whole_message);
        // The file read through a buffer, and the pieces a save lends, read where they lie:
        // numbers, names and records split between pieces of every size, a record larger than
        // a piece.
        const struct {
            const char* how;
            bool (*read)(const std::string&, std::size_t, std::size_t, GameData&, std::string&);
        } readings[] = {{"read through a buffer of", ReadInPieces},
                        {"lent in pieces of", ReadLentPieces}};
        for (const auto& reading : readings) {
            for (const std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{100},
                                        kSavedGameHeadSize, std::size_t{1} << 20}) {
                GameData streamed;
                std::string message;
                const bool read = reading.read(c.bytes, c.said_size, n, streamed, message);
                const bool honest = c.said_size == c.bytes.size();
                EXPECT_EQ(read, honest && whole_read) << c.what << ", " << reading.how << " " << n;
                if (honest) {
                    EXPECT_EQ(message, whole_message) << c.what << ", " << reading.how << " " << n;
                }
                if (read) {
                    EXPECT_TRUE(WriteSavedGame(streamed) == saved) << c.what << ", " << reading.how;
                }
            }
        }
    }
}

// Whatever the buffer, the streamed save is the in-memory one piece by piece, names too long
// for their field clamped in the copy that goes out; a refused piece ends the stream.
// The results are read into the room the reserve after a load asks for them where the seasons
// before show enough fixtures, so that reserve copies nothing; where they do not (the first
// season, fewer results than fixtures) the reserve still gives the whole room. The room read is
// never more than the bytes after the results could hold in fixtures.
TEST_F(SavedGameTest, ResultsAreReadIntoTheirWholeRoomWhereTheSeasonsBeforeShowIt) {
    struct Case {
        const char* what;
        std::int32_t season;
        std::size_t results;
        bool room_at_once;
    };
    // The world has 60 fixtures.
    const Case cases[] = {
        {"fourth season, three seasons of 60 results", 4, 180, true},
        {"fourth season, a season of more fixtures than before", 4, 120, false},
        {"second season, fewer results than fixtures", 2, 24, false},
        {"first season", 1, 24, false},
        {"second season, more results than the bytes after could match", 2, 3000, true},
    };
    for (const Case& c : cases) {
        GameData world;
        FillWorld(world, true);
        world.game_state.season = c.season;
        test::PutIntoDomains(world);  // nothing dated after the season's days
        const std::vector<t_result_entry> some = world.result_history;
        world.result_history.clear();
        // Results of the seasons played, none of a season to come.
        for (std::size_t i = 0; i < c.results; ++i) {
            world.result_history.push_back(some[i % some.size()]);
            world.result_history.back().season = 1;
        }
        const std::string saved = WriteSavedGame(world);
        // The bytes after the results: the block after them to the end.
        const std::size_t after = saved.size() - WalkBlocks(saved)[7].offset;
        for (const std::size_t buffer : {std::size_t{100}, std::size_t{1} << 20}) {
            GameData read;
            std::string message;
            ASSERT_TRUE(ReadInPieces(saved, saved.size(), buffer, read, message))
                << c.what << ": " << message;
            const std::size_t room = ResultsRoom(c.results, world.fixtures.size());
            EXPECT_LE(read.result_history.capacity(),
                      ResultsRoom(c.results, after / sizeof(t_fixture)))
                << c.what;
            EXPECT_EQ(read.result_history.capacity() >= room, c.room_at_once) << c.what;
            const t_result_entry* first = read.result_history.data();
            ReserveHistoryGrowth(read);
            EXPECT_GE(read.result_history.capacity(), room) << c.what;
            EXPECT_EQ(read.result_history.data() == first, c.room_at_once) << c.what;
            EXPECT_TRUE(WriteSavedGame(read) == saved) << c.what;
        }
    }
}

// Archived matches are read stretch by stretch around the gaps of their file records: whatever
// the gaps hold is passed over, every field lands where it belongs, and a damaged date is still
// refused, from the whole image and from the file read in pieces.
TEST_F(SavedGameTest, ArchivedMatchesAreReadAroundTheirGapsWithEveryCheck) {
    GameData world;
    FillWorld(world, true);
    ASSERT_GE(world.match_archive.size(), 2u);
    const std::string saved = WriteSavedGame(world);
    const std::size_t first = WalkBlocks(saved)[10].offset + 4;
    std::string gaps_filled = saved;
    for (std::size_t m = 0; m < world.match_archive.size(); ++m) {
        std::fill_n(gaps_filled.begin() + first + m * 600 + 172, 176, '\xAB');
        std::fill_n(gaps_filled.begin() + first + m * 600 + 436, 88, '\xCD');
    }
    std::string bad_date = saved;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(bad_date.data() + first + 600 + 64, &nan, 8);
    struct Case {
        const char* what;
        const std::string& bytes;
        bool read;
    };
    for (const Case& c : {Case{"gaps filled", gaps_filled, true},
                          Case{"a date that is no number", bad_date, false}}) {
        GameData whole;
        std::string whole_message;
        EXPECT_EQ(ReadSavedGame(c.bytes, whole, whole_message), c.read) << c.what;
        for (const std::size_t buffer : {std::size_t{700}, std::size_t{1} << 20}) {
            GameData read;
            std::string message;
            EXPECT_EQ(ReadInPieces(c.bytes, c.bytes.size(), buffer, read, message), c.read)
                << c.what;
            EXPECT_EQ(message, whole_message) << c.what;
            if (c.read) {
                EXPECT_TRUE(WriteSavedGame(read) == saved) << c.what;
            } else {
                EXPECT_EQ(message, std::string(kInvalidSaveMessage) +
                                       ": match_archive[1].date: data inválida")
                    << c.what;
            }
        }
    }
}

TEST_F(SavedGameTest, AStreamedSaveHandsOnTheSameBytesThroughItsBuffer) {
    GameData world;
    FillWorld(world, true);
    // As a damaged record could hold them: in the first, a middle and the last record.
    for (const std::size_t i : {std::size_t{0}, world.players.size() / 2, world.players.size() - 1})
        world.players[i].name.length = 200;
    world.saved_tactics.back().formation.length = 255;
    const std::string whole = WriteSavedGame(world);
    for (const std::size_t buffer : {std::size_t{8}, std::size_t{300}, kSaveStreamBuffer}) {
        std::string streamed;
        std::size_t pieces = 0;
        ASSERT_TRUE(StreamSavedGame(
            world,
            [&](std::string_view piece) {
                streamed.append(piece);
                ++pieces;
                return true;
            },
            buffer))
            << buffer;
        EXPECT_TRUE(streamed == whole) << "buffer " << buffer;
        EXPECT_GT(pieces, buffer < whole.size() ? 1u : 0u) << buffer;
    }
    const std::vector<BlockAt> blocks = WalkBlocks(whole);
    EXPECT_EQ(static_cast<std::uint8_t>(whole[blocks[0].offset + 4 + offsetof(t_player, name)]),
              20);
    EXPECT_TRUE(LoadGameFromBytes(whole, "jogo.s14").loaded);

    int calls = 0;
    EXPECT_FALSE(StreamSavedGame(
        world, [&](std::string_view) { return ++calls < 3; }, 300));
    EXPECT_EQ(calls, 3) << "nothing is handed on after a refused piece";
}

TEST_F(SavedGameTest, BlocksComeInOrderWithTheirCounts) {
    GameData world;
    FillWorld(world, false);
    const std::string saved = WriteSavedGame(world);
    ByteReader head(saved);
    EXPECT_EQ(head.I32(), 1) << "lead word";
    head.Seek(kStateOffset + offsetof(t_game_state, version));
    EXPECT_EQ(head.I32(), 14);

    std::size_t end = 0;
    const std::vector<BlockAt> blocks = WalkBlocks(saved, &end);
    const std::vector<std::int32_t> expected = ExpectedCounts(world);
    ASSERT_EQ(blocks.size(), expected.size());
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].count, expected[i]) << "block " << blocks[i].number;
    EXPECT_EQ(end, saved.size()) << "nothing follows the last block";
    // A game in its first days has played nothing yet.
    EXPECT_EQ(blocks[13 - 3].count, 0);
    EXPECT_EQ(blocks[9 - 3].count, 0);
}

TEST_F(SavedGameTest, ALoadCompletesWhatIsNotSaved) {
    GameData world;
    FillWorld(world, true);
    test::StandOnDayOf(world, ckStateChampionship);
    Game().job_offers = {1, 2, 3, 4};
    Game().day_matches.resize(3);
    Game().match_strengths.resize(2);
    Game().opening_main_window = 0;

    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "minha carreira.s14");
    ASSERT_TRUE(out.loaded) << out.message;
    const GameData& g = Game();
    EXPECT_EQ(g.game_state.save_name.str(), "minha carreira.s14");
    EXPECT_EQ(g.fallback_league, -1);
    EXPECT_EQ(g.job_offers, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(g.regional_cup_entrants, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(g.autosave_turn_counter, 0);
    EXPECT_EQ(g.opening_main_window, 1);
    EXPECT_TRUE(g.day_matches.empty());
    EXPECT_TRUE(g.match_strengths.empty());
    EXPECT_FALSE(g.referees[0].name.empty()) << "the shipped referees stay";
    int league_days = 0;
    for (const t_calendar_day& d : g.calendar) league_days += d.day_type == ckNationalLeague;
    EXPECT_EQ(league_days, 38) << "the calendar of the loaded season is rebuilt";
    EXPECT_EQ(g.calendar[0].day, 1);
}

TEST_F(SavedGameTest, NationalTeamTournamentDaysContinentInTheHub) {
    GameData world;
    FillWorld(world, true);
    for (int kind = 0; kind <= 10; ++kind) {
        test::StandOnDayOf(world, kind);
        ASSERT_EQ(world.game_state.match_kind, kind);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
        ASSERT_TRUE(out.loaded) << out.message;
        const bool hub = kind == 7 || kind == 8 || kind == 9;
        EXPECT_EQ(out.next, hub ? NextWindow::kNationalTeamHub : NextWindow::kMainWindow) << kind;
    }
}

TEST_F(SavedGameTest, FilesThatAreNoGameGiveTheCorruptFileMessage) {
    struct Case {
        const char* why;
        std::function<void(GameData&)> change;
    };
    const Case cases[] = {
        {"version 13", [](GameData& g) { g.game_state.version = 13; }},
        {"19 teams", [](GameData& g) { g.teams.resize(19); }},
        {"199 players", [](GameData& g) { g.players.resize(199); }},
        {"no players, not even the dummy", [](GameData& g) { g.players.clear(); }},
    };
    for (const Case& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        ExpectRefused(WriteSavedGame(world), kCorruptSaveMessage, c.why);
    }
    ExpectRefused(std::string(100, '\0'), kCorruptSaveMessage, "shorter than a game state");
}

// Each refused with the block it broke off in: a cut, a count the bytes left cannot hold.
TEST_F(SavedGameTest, EveryCutAndEveryImpossibleCountIsRefused) {
    GameData world;
    FillWorld(world, true);
    const std::string saved = WriteSavedGame(world);
    ExpectRefusedSaying(saved.substr(0, kFirstBlockOffset),
                        "players: o arquivo acaba antes do fim do bloco", "cut after the state");
    ExpectRefusedSaying(saved + '\0', "há bytes depois do último bloco (saved_tactics)",
                        "a byte after the last block");
    for (const BlockAt& b : WalkBlocks(saved)) {
        const std::string at = " at block " + std::to_string(b.number);
        const std::string cut = std::string(b.name) + ": o arquivo acaba antes do fim do bloco";
        ExpectRefusedSaying(saved.substr(0, b.offset), cut, "cut before the count" + at);
        ExpectRefusedSaying(saved.substr(0, b.offset + 2), cut, "cut in the count" + at);
        if (b.fixed)
            ExpectRefusedSaying(saved.substr(0, b.offset + 5), cut, "cut in a record" + at);
        else if (b.count > 0)
            ExpectRefusedSaying(saved.substr(0, b.offset + 5),
                                std::string(b.name) + ": a contagem diz " +
                                    std::to_string(b.count) +
                                    " registros, e o resto do arquivo só tem bytes para 0",
                                "cut in a record" + at);
        if (b.fixed) continue;  // their count is written but never read
        for (const std::int32_t count : {-1, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max(), 0x10000000}) {
            std::string bad = saved;
            PutI32(bad, b.offset, count);
            ExpectRefusedSaying(bad,
                                std::string(b.name) + ": a contagem diz " + std::to_string(count),
                                "count " + std::to_string(count) + at);
        }
    }
}

TEST_F(SavedGameTest, TheCountOfAFixedBlockIsNotRead) {
    GameData world;
    FillWorld(world, true);
    std::string saved = WriteSavedGame(world);
    for (const BlockAt& b : WalkBlocks(saved))
        if (b.fixed) PutI32(saved, b.offset, -1);
    EXPECT_TRUE(LoadGameFromBytes(saved, "jogo.s14").loaded);
}

TEST_F(SavedGameTest, ANameLongerThanItsCapacityIsRefused) {
    GameData world;
    FillWorld(world, true);
    const std::string saved = WriteSavedGame(world);
    const std::vector<BlockAt> blocks = WalkBlocks(saved);
    struct Case {
        const char* said;
        std::size_t length_byte;
        std::uint8_t length;
    };
    const Case cases[] = {
        {"game_state.save_name: um nome de 51 caracteres, onde cabem 50",
         kStateOffset + offsetof(t_game_state, save_name), 51},
        {"players[1].name: um nome de 21 caracteres, onde cabem 20",
         blocks[0].offset + 4 + 288 + offsetof(t_player, name), 21},
        {"teams[0].stadium: um nome de 31 caracteres, onde cabem 30",
         blocks[1].offset + 4 + offsetof(t_team, stadium), 31},
        {"saved_tactics[0].formation: um nome de 11 caracteres, onde cabem 10",
         blocks.back().offset + 4 + offsetof(t_saved_tactic, formation), 11},
        {"teams[0].name: um nome de 255 caracteres, onde cabem 25", blocks[1].offset + 4, 255},
    };
    for (const Case& c : cases) {
        std::string bad = saved;
        bad[c.length_byte] = static_cast<char>(c.length);
        ExpectRefusedSaying(bad, c.said, c.said);
    }
}

TEST_F(SavedGameTest, IndexesOutsideTheirTablesAreRefused) {
    struct Case {
        const char* said;  // where the message says the damage is, and what it found
        std::function<void(GameData&)> change;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"players[5].team vale 28", [](GameData& g) { g.players[5].team = test::kWorldTeams; }},
        {"players[5].team vale -2", [](GameData& g) { g.players[5].team = -2; }},
        {"players[9].position vale 5", [](GameData& g) { g.players[9].position = 5; }},
        {"players[9].side vale 2", [](GameData& g) { g.players[9].side = 2; }},
        {"teams[2].coach vale 34",
         [](GameData& g) { g.teams[2].coach = static_cast<int>(g.coaches.size()); }},
        {"teams[2].captain vale 240",
         [](GameData& g) { g.teams[2].captain = test::kWorldPlayers; }},
        {"teams[2].division vale 5", [](GameData& g) { g.teams[2].division = 5; }},
        {"coaches[1].club vale 1000", [](GameData& g) { g.coaches[1].club = 1000; }},
        {"user_club vale 28", [](GameData& g) { g.game_state.user_club = test::kWorldTeams; }},
        {"human_coaches[5] vale -7", [](GameData& g) { g.game_state.human_coaches[5] = -7; }},
        {"tournament_groups[7][3] vale 500",
         [](GameData& g) { g.game_state.tournament_groups[7][3] = 500; }},
        {"match_kind vale 11", [](GameData& g) { g.game_state.match_kind = 11; }},
        {"calendar_day vale 0", [](GameData& g) { g.game_state.calendar_day = 0; }},
        {"calendar_day vale 367", [](GameData& g) { g.game_state.calendar_day = 367; }},
        {"season vale 0", [](GameData& g) { g.game_state.season = 0; }},
        {"league_club_count + background_club_count (finances) vale 24",
         [](GameData& g) { g.finances.resize(g.finances.size() - 1); }},
        {"fixtures[3].away vale 28", [](GameData& g) { g.fixtures[3].away = test::kWorldTeams; }},
        {"fixtures[3].kind vale -1", [](GameData& g) { g.fixtures[3].kind = -1; }},
        {"fixtures[3].owner vale -1",
         [](GameData& g) {
             g.fixtures[3].kind = ckNationalLeague;
             g.fixtures[3].owner = -1;
         }},
        {"fixtures[3].owner vale 1",
         [](GameData& g) {
             g.fixtures[3].kind = ckNationalCup;
             g.fixtures[3].owner = static_cast<int>(g.league_configs.size());
         }},
        {"fixtures[3].date: data inválida", [nan](GameData& g) { g.fixtures[3].date = nan; }},
        {"players[3].contract_end: data inválida",
         [](GameData& g) { g.players[3].contract_end = 1e12; }},
        {"rating_totals[0].rating_sum: número inválido",
         [](GameData& g) {
             g.rating_totals[0].rating_sum = std::numeric_limits<float>::infinity();
         }},
        {"league_configs[0].standings[3][19] vale 99",
         [](GameData& g) { g.league_configs[0].standings[3][19] = 99; }},
        {"state_leagues[26].group_count vale 5",
         [](GameData& g) { g.state_leagues[26].group_count = 5; }},
        {"club_world_cup_bracket[5].winner vale 99",
         [](GameData& g) { g.club_world_cup_bracket[5].winner = 99; }},
        {"match_archive[1].lineup[1][10] vale 9999",
         [](GameData& g) { g.match_archive[1].lineup[1][10] = 9999; }},
        {"match_archive[1].positions[0][0] vale 26",
         [](GameData& g) { g.match_archive[1].positions[0][0] = 26; }},
        {"match_event_archive[0].match vale",
         [](GameData& g) {
             g.match_event_archive[0].match = static_cast<int>(g.match_archive.size());
         }},
        {"honours[0].competition vale 8",
         [](GameData& g) { g.honours[0].competition = static_cast<int>(g.competitions.size()); }},
        {"honours[0].coach vale 50004", [](GameData& g) { g.honours[0].coach = 50004; }},
        {"competitions[2].kind vale 12", [](GameData& g) { g.competitions[2].kind = 12; }},
        {"top_scorers[1].player vale -5", [](GameData& g) { g.top_scorers[1].player = -5; }},
        {"season_goals[0].competition vale 8",
         [](GameData& g) { g.season_goals[0].competition = 8; }},
        {"inbox[4].club vale 28", [](GameData& g) { g.inbox[4].club = 28; }},
        {"transfer_log[0].to_team vale 28", [](GameData& g) { g.transfer_log[0].to_team = 28; }},
        {"loans[0].owner vale 28", [](GameData& g) { g.loans[0].owner = 28; }},
        {"default_lineups[0].positions[4] vale 40",
         [](GameData& g) { g.default_lineups[0].positions[4] = 40; }},
        {"saved_tactics[1].coach vale 34",
         [](GameData& g) { g.saved_tactics[1].coach = static_cast<int>(g.coaches.size()); }},
        {"callups[0].return_team vale 28", [](GameData& g) { g.callups[0].return_team = 28; }},
        {"regional_division_candidates[0].state vale 27",
         [](GameData& g) { g.regional_division_candidates[0].state = 27; }},
        {"season_best_elevens[0].players[10] vale 240",
         [](GameData& g) { g.season_best_elevens[0].players[10] = 240; }},
    };
    for (const Case& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        ExpectRefusedSaying(WriteSavedGame(world), c.said, c.said);
    }
}

// In range and still self-contradicting: each file is refused with a message that names the
// field that disagrees, and the running game stays as it was.
TEST_F(SavedGameTest, SavesThatContradictThemselvesAreRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::function<void(GameData&)> change;
    };
    const Case cases[] = {
        {"human_clubs", [](GameData& g) { g.game_state.human_clubs[1] = 5; }},
        {"human_clubs", [](GameData& g) { g.game_state.human_clubs[1] = 3; }},  // twice
        {"human_clubs", [](GameData& g) { g.teams[6].human = 1; }},
        {"human_clubs",
         [](GameData& g) {  // a human club whose coach is a computer's
             g.coaches[3].human = 0;
             g.game_state.human_coaches[0] = -1;
             g.game_state.current_coach = -1;
         }},
        {"human_count", [](GameData& g) { g.game_state.human_count = 2; }},
        {"human_count", [](GameData& g) { g.game_state.human_count = 0; }},
        {"human_coaches", [](GameData& g) { g.game_state.human_coaches[2] = 7; }},
        {"human_coaches", [](GameData& g) { g.coaches[8].human = 1; }},  // coach of club 8
        {"current_coach", [](GameData& g) { g.game_state.current_coach = 7; }},
        {"league_club_count", [](GameData& g) { g.game_state.league_club_count = 0; }},
        {"league_club_count", [](GameData& g) { g.game_state.league_club_count = 19; }},
        {"club_count", [](GameData& g) { g.league_configs[0].club_count = 19; }},
        {"played", [](GameData& g) { g.teams[4].played[ckNationalLeague] += 1; }},
        {"played",
         [](GameData& g) {  // a league match played that no table counted
             g.fixtures.push_back(g.fixtures[0]);
             t_fixture& f = g.fixtures.back();
             f.kind = ckNationalLeague;
             f.home = 4;
             f.away = 5;
             f.played = 1;
         }},
        {"goals_for", [](GameData& g) { g.teams[4].goals_for[ckNationalLeague] += 1; }},
        {"goals_against", [](GameData& g) { g.teams[5].goals_against[ckNationalLeague] += 2; }},
        {"points", [](GameData& g) { g.teams[4].points[ckNationalLeague] += 1; }},
        {"points",  // more than the results give, by the points a death takes
         [](GameData& g) { g.teams[4].points[ckNationalLeague] += kPointsTakenForADeath; }},
        {"points", [](GameData& g) { g.teams[4].points[ckNationalCup] = 3; }},
        {"points",  // a draw made a win: three points where one was earned
         [](GameData& g) {
             t_team& t = g.teams[6];
             t.played[ckStateChampionship] = 1;
             t.wins[ckStateChampionship] = 1;
             t.points[ckStateChampionship] = 1;
         }},
        {"played",  // more wins and losses than matches
         [](GameData& g) { g.teams[7].losses[ckNationalLeague] += 1; }},
        {"played",
         [](GameData& g) {
             t_team& t = g.teams[7];
             t.wins[ckContinentalCup] = 2;
             t.points[ckContinentalCup] = 6;
             t.played[ckContinentalCup] = 1;
         }},
        {"calendar_day", [](GameData& g) { g.game_state.calendar_day += 1; }},
        {"calendar_day", [](GameData& g) { g.game_state.match_kind = ckNationalCup; }},
        {"coach", [](GameData& g) { g.teams[4].coach = -1; }},  // its coach still says club 4
        {"coach",
         [](GameData& g) {  // a league club whose coach was removed, the coach let go too
             t_coach& coach = g.coaches[g.teams[4].coach];
             coach.club = -1;
             coach.employed = 0;
             g.teams[4].coach = -1;
         }},
        {"coach", [](GameData& g) { std::swap(g.teams[4].coach, g.teams[5].coach); }},
        {"employed", [](GameData& g) { g.coaches[g.teams[4].coach].employed = 0; }},
        // The end of the tournament would take club 4's coach away.
        {"tournament_human_teams", [](GameData& g) { g.game_state.tournament_human_teams[0] = 4; }},
        {"club",  // a coach at work in a club that names another
         [](GameData& g) {
             t_coach& spare = g.coaches.back();
             spare.club = 4;
             spare.employed = 1;
         }},
        // Clubs first, then the national teams of the list: one club fewer makes a club a
        // national team.
        {"background_club_count", [](GameData& g) { g.game_state.background_club_count -= 1; }},
        {"home_regional_division",  // a game built without the regional division
         [](GameData& g) { g.game_state.home_regional_division = 1; }},
        {"home_regional_division",  // the regional division registered, its flag cleared
         [](GameData& g) {
             g.competitions.push_back({ckNationalLeague, kHomeCountry, 4});
         }},
        // The cups' counters count the days of theirs the calendar has passed.
        {"national_cup_round", [](GameData& g) { g.game_state.national_cup_round += 1; }},
        {"national_cup_leg", [](GameData& g) { g.game_state.national_cup_leg = 0; }},
        {"second_cup_leg",
         [](GameData& g) { g.game_state.second_cup_leg = 3 - g.game_state.second_cup_leg; }},
        {"club_world_cup_stage", [](GameData& g) { g.game_state.club_world_cup_stage = 0; }},
        // The season's tournament, still to come, drawn with a club.
        {"tournament_groups",
         [](GameData& g) {
             g.game_state.copa_america_on = 1;
             g.game_state.tournament_groups[0][0] = 4;
         }},
        // ... with a national team the draw did not place there, and a team placed in none.
        {"tournament_groups",
         [](GameData& g) {
             g.game_state.copa_america_on = 1;
             g.game_state.tournament_groups[0][0] = g.national_team_list[0].team;
         }},
        {"tournament_group",
         [](GameData& g) {
             g.game_state.copa_america_on = 1;
             t_team& team = g.teams[g.national_team_list[0].team];
             team.tournament_group = team.group_slot = 1;
         }},
        {"tournament_over", [](GameData& g) { g.game_state.tournament_over = 1; }},
        // A national team run by a human coach that the tournament's list does not name.
        {"tournament_human_teams", [](GameData& g) { g.teams[test::kWorldTeams - 1].human = 1; }},
        // The records hold the domains the teams files do.
        {"name", [](GameData& g) { g.players[5].name.set_raw("Jo\nao"); }},
        {"name", [](GameData& g) { g.players[5].name.set_raw("\x01\x02"); }},
        {"name", [](GameData& g) { g.players[5].name.set_raw("   "); }},
        {"name", [](GameData& g) { g.teams[4].name.set_raw("Clube\r\n"); }},
        {"name", [](GameData& g) { g.teams[4].name.set_raw("  "); }},
        {"name", [](GameData& g) { g.coaches[4].name.set_raw("T\tx"); }},
        {"stadium", [](GameData& g) { g.teams[4].stadium.set_raw("Est\ndio"); }},
        {"picture_name",
         [](GameData& g) { g.teams[4].picture_name.set("../../../../../dev/zero"); }},
        {"picture_name", [](GameData& g) { g.teams[4].picture_name.set("escudos\\x"); }},
        {"picture_name",
         [](GameData& g) { g.teams[test::kWorldTeams - 1].picture_name.set(".."); }},
        {"coach_name", [](GameData& g) { g.national_team_list[1].coach_name.set_raw("Jo\x01"); }},
        {"national_cup_name",
         [](GameData& g) { g.game_state.national_cup_name.set_raw("Copa\r\n"); }},
        {"preview_coach_name",
         [](GameData& g) { g.game_state.preview_coach_name.set_raw("\x1B[2J"); }},
        {"name", [](GameData& g) { g.saved_tactics[1].name.set_raw("4-4-2\n"); }},
        {"score_text",
         [](GameData& g) { g.club_world_cup_bracket[2].score_text.set_raw("2x1\x7F"); }},
        {"star", [](GameData& g) { g.players[5].star = 7; }},
        {"squad_role", [](GameData& g) { g.players[5].squad_role = 7; }},
        {"squad_role", [](GameData& g) { g.players[5].squad_role = -1; }},
        {"age", [](GameData& g) { g.players[5].age = 15; }},
        // Season 2: a player of the files, at most 42, is at most 43 now.
        {"age", [](GameData& g) { g.players[5].age = 44; }},
        // Every fixture played has its match in the archive, and no more.
        {"match_archive",
         [](GameData& g) {
             for (t_archived_match& m : g.match_archive)
                 if (m.kind == ckNationalLeague) {
                     m.kind = ckFriendly;
                     break;
                 }
         }},
        {"match_archive",  // a league match archived that no fixture played
         [](GameData& g) {
             for (const t_archived_match& m : g.match_archive)
                 if (m.kind == ckNationalLeague) {
                     g.match_archive.push_back(m);
                     break;
                 }
         }},
        {"wage", [](GameData& g) { g.players[9].wage = -10000; }},
        {"wage_bill",  // each wage possible, their sum more than the bill holds
         [](GameData& g) {
             for (int p = 1; p < static_cast<int>(g.players.size()); ++p)
                 if (g.players[p].team == 2) g.players[p].wage = Money{1'000'000'000} * 10000;
         }},
    };
    for (const Case& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
        EXPECT_FALSE(out.loaded) << c.field;
        EXPECT_TRUE(out.message.starts_with(kInvalidSaveMessage)) << out.message;
        EXPECT_NE(out.message.find(c.field), std::string::npos) << c.field << ": " << out.message;
        EXPECT_TRUE(RunningGame() == running_) << "the running game changed: " << c.field;
    }
}

// The league takes points from a club, five for each player who died in its care: a table
// short of its results by such points loads, as the game writes it.
TEST_F(SavedGameTest, LeaguePointsTakenForADeathLoad) {
    GameData world;
    FillWorld(world, true);
    int club = 0;
    while (world.teams[club].played[ckNationalLeague] == 0) ++club;
    world.teams[club].points[ckNationalLeague] -= 2 * kPointsTakenForADeath;
    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
    EXPECT_TRUE(out.loaded) << out.message;
}

// The wage bills follow from the players' wages: whatever the file says, the load counts them.
TEST_F(SavedGameTest, WageBillsAreCountedAgainOnLoad) {
    GameData world;
    FillWorld(world, true);
    const std::int32_t right = world.finances[2].wage_bill;
    world.finances[2].wage_bill = right + 12345;
    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
    ASSERT_TRUE(out.loaded) << out.message;
    EXPECT_EQ(Game().finances[2].wage_bill, right);
}

// So do the squad sizes, a called-up player at his club: play may save a size that lags behind
// a move, and a damaged one would be taken as it stands.
TEST_F(SavedGameTest, SquadSizesAreCountedAgainOnLoad) {
    for (const std::int32_t saved : {3, 40, -7}) {
        GameData world;
        FillWorld(world, true);
        const int club = world.callups[0].return_team;
        const std::int32_t right = world.teams[club].squad_size;
        world.teams[club].squad_size = saved;
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
        ASSERT_TRUE(out.loaded) << out.message;
        EXPECT_EQ(Game().teams[club].squad_size, right) << saved;
    }
}

// A counter at its type's maximum would run over on the next match day: each is refused past
// the range play can give it, and accepted at its edge.
TEST_F(SavedGameTest, CountersOutsideTheRangePlayReachesAreRefused) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* field;
        std::int32_t t_game_state::*counter;
        std::int32_t last_accepted;
        std::int32_t refused;
    };
    using S = t_game_state;
    const Case cases[] = {
        {"league_round", &S::league_round, kLastRound, kMax},
        {"league_turn", &S::league_turn, 2, 3},
        {"national_cup_round", &S::national_cup_round, kLastRound, kMax},
        {"national_cup_leg", &S::national_cup_leg, 2, kMax},
        {"state_league_round", &S::state_league_round, kLastRound, kLastRound + 1},
        {"continental_cup_round", &S::continental_cup_round, kLastRound, kMax},
        {"second_cup_phase", &S::second_cup_phase, 2, -1},
        {"club_world_cup_stage", &S::club_world_cup_stage, kLastRound, kMax},
        {"tournament_round", &S::tournament_round, kLastRound, kMax},
        {"season", &S::season, kLastSeason, kMax},
        {"world_cup_edition", &S::world_cup_edition, kLastSeason, kMax},
        {"european_cup_edition", &S::european_cup_edition, 0, -1},
        {"tournament_host_number", &S::tournament_host_number, 11,
         std::numeric_limits<std::int32_t>::min()},
        {"match_delay", &S::match_delay, 3000, -5},
        {"autosave_mode", &S::autosave_mode, 3, 4},
        {"contract_notices", &S::contract_notices, 3, kMax},
        {"league_format", &S::league_format, kDivisionsOf20, 3},
        // One high byte of a counter changed.
        {"national_cup_leg", &S::national_cup_leg, 2, 1 << 16},
        {"second_cup_phase", &S::second_cup_phase, 2, 1 << 24},
        {"continental_cup_leg", &S::continental_cup_leg, 2, 2 + (1 << 8)},
        {"tournament_leg", &S::tournament_leg, 2, 1 << 8},
        {"second_cup_leg", &S::second_cup_leg, 2, -(1 << 24)},
        {"tournament_callups_done", &S::tournament_callups_done, 1, 1 << 8},
    };
    for (const Case& c : cases) {
        GameData world;
        FillWorld(world, true);
        world.game_state.*c.counter = c.last_accepted;
        // The season's calendar may change with the counter: stand on one of its league days.
        test::StandOnDayOf(world, world.game_state.match_kind);
        world.game_state.*c.counter = c.last_accepted;
        // At its edge the counter is in range for the reader; whether it agrees with the
        // fixtures and the days played is the cross-checks' to say.
        GameData scratch;
        std::string message;
        EXPECT_TRUE(ReadSavedGame(WriteSavedGame(world), scratch, message)) << c.field;
        StartRunningGame();
        world.game_state.*c.counter = c.refused;
        ExpectRefusedSaying(WriteSavedGame(world),
                            std::string(c.field) + " vale " + std::to_string(c.refused), c.field);
    }
}

TEST_F(SavedGameTest, TalliesAtTheirTypesLimitAreRefused) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* said;
        std::function<void(GameData&)> change;
    } cases[] = {
        {"teams[4].points[1] vale 2147483647",
         [](GameData& g) { g.teams[4].points[ckNationalLeague] = kMax; }},
        {"teams[0].alltime_record[0].goals_for vale 2147483647",
         [](GameData& g) { g.teams[0].alltime_record[0].goals_for = kMax; }},
        {"players[7].age vale 2147483647", [](GameData& g) { g.players[7].age = kMax; }},
        {"players[7].yellow_cards[2] vale 2147483647",
         [](GameData& g) { g.players[7].yellow_cards[2] = kMax; }},
        {"coaches[3].titles[1] vale 2147483647",
         [](GameData& g) { g.coaches[3].titles[1] = kMax; }},
        // Values play multiplies by: a value or a gate past the arithmetic's types.
        {"players[7].strength vale 1001", [](GameData& g) { g.players[7].strength = 1001; }},
        {"players[7].strength vale -1", [](GameData& g) { g.players[7].strength = -1; }},
        {"teams[3].ticket_prices[3] vale 101",
         [](GameData& g) { g.teams[3].ticket_prices[3] = 101; }},
        {"teams[3].sector_capacity[1] vale 125001",
         [](GameData& g) { g.teams[3].sector_capacity[1] = 125'001; }},
        {"ticket_prices[2][1] vale -1", [](GameData& g) { g.ticket_prices[2][1] = -1; }},
    };
    for (const auto& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        ExpectRefusedSaying(WriteSavedGame(world), c.said, c.said);
    }
}

// Bytes of a saved game changed where a hand would change them: a club's cash, a player's
// contract end, a news item's text and the national-team tournament's lists. Each file is
// refused naming the field, and the running game stays as it was.
TEST_F(SavedGameTest, MoneyDatesTextsAndTournamentListsPlayCannotGiveAreRefused) {
    GameData world;
    FillWorld(world, true);
    const std::string saved = WriteSavedGame(world);
    std::map<std::string, std::size_t> block;
    for (const BlockAt& b : WalkBlocks(saved)) block[b.name] = b.offset + 4;
    const std::size_t cash = block["teams"] + 4 * 752 + 72;
    ASSERT_EQ(world.players[5].contract_end, test::WorldContractEnd(5));
    const std::size_t contract_end = block["players"] + 5 * 288 + 112;
    const auto put_i64 = [](std::string& bytes, std::size_t at, std::int64_t v) {
        for (int i = 0; i < 8; ++i)
            bytes[at + i] = static_cast<char>(static_cast<std::uint64_t>(v) >> (8 * i));
    };
    const struct {
        const char* said;
        std::function<void(std::string&)> change;
    } cases[] = {
        {"teams[4].cash vale 9223372036854774808",  // 2^63 - 1000
         [&](std::string& b) { put_i64(b, cash, std::numeric_limits<std::int64_t>::max() - 999); }},
        {"teams[4].cash vale -", [&](std::string& b) { b[cash + 7] = static_cast<char>(128); }},
        {"o jogador 5 tem fim de contrato (contract_end) em 01/01/1900",
         [&](std::string& b) { b[contract_end + 6] = 0; }},
        {"o jogador 5 tem fim de contrato (contract_end) em 25/05/2251",
         [&](std::string& b) { b[contract_end + 6] = static_cast<char>(0xFF); }},
        // None at all: the new game gives every player one.
        {"o jogador 5 tem fim de contrato (contract_end) em 30/12/1899",
         [&](std::string& b) { put_i64(b, contract_end, 0); }},
        {"inbox[2].body vale 200",
         [&](std::string& b) { PutI32(b, block["inbox"] + 2 * 48 + 16, 200); }},
        {"inbox[2].body vale 0",
         [&](std::string& b) { PutI32(b, block["inbox"] + 2 * 48 + 16, 0); }},
        {"tournament_ranking[0][3] nomeia o Clube 4",
         [&](std::string& b) { PutI32(b, kStateOffset + 5336 + 3 * 4, 4); }},
        {"tournament_ranking[3][7] nomeia o Clube 23",  // a background club
         [&](std::string& b) { PutI32(b, kStateOffset + 5336 + 31 * 4, 23); }},
        // Four national teams counted, none listed.
        {"tournament_human_count diz 4",
         [&](std::string& b) { PutI32(b, kStateOffset + 5276, 4); }},
        // ... and one listed of the two counted.
        {"tournament_human_count diz 2",
         [&](std::string& b) {
             PutI32(b, kStateOffset + 5276, 2);
             PutI32(b, kStateOffset + 5284, world.national_team_list[0].team);
         }},
    };
    for (const auto& c : cases) {
        std::string bytes = saved;
        c.change(bytes);
        ExpectRefusedSaying(bytes, c.said, c.said);
    }
}

// The fields a byte sweep found taking any value: a player's worth, asking price, injury and
// loan status, the histories' seasons, placings, competitions and clubs, the transfer log's
// fee, a news item's sender, subject and date. Each outside what play gives it is refused,
// named; TodayDate needs the calendar, so the day is counted from the season here.
TEST_F(SavedGameTest, FieldsASweepFoundTakingAnyValueAreRefusedNamed) {
    const auto today = [](const GameData& g) {
        return EncodeDate(SeasonYear(g.game_state.season), 1, 1) + g.game_state.calendar_day - 1;
    };
    const struct {
        const char* said;
        std::function<void(GameData&)> change;
    } cases[] = {
        {"players[5].value vale -1", [](GameData& g) { g.players[5].value = -1; }},
        {"players[5].value vale 10000000000000001",
         [](GameData& g) { g.players[5].value = kCashLimit + 1; }},
        {"players[5].asking_price vale -",
         [](GameData& g) { g.players[5].asking_price = -15668040700000; }},
        {"players[5].wage vale -1", [](GameData& g) { g.players[5].wage = -1; }},
        // Year 2252: never auctioned or called up again.
        {"players[5].injured_until vale 128859",
         [](GameData& g) { g.players[5].injured_until = EncodeDate(2252, 10, 19); }},
        {"players[5].injured_until vale",
         [&](GameData& g) { g.players[5].injured_until = today(g) + 143; }},
        {"players[5].loan_status vale 3", [](GameData& g) { g.players[5].loan_status = 3; }},
        {"players[5].loan_status vale -1", [](GameData& g) { g.players[5].loan_status = -1; }},
        {"honours[2].season vale 0", [](GameData& g) { g.honours[2].season = 0; }},
        {"honours[2].season vale 3", [](GameData& g) { g.honours[2].season = 3; }},
        {"honours[2].placing vale 0", [](GameData& g) { g.honours[2].placing = 0; }},
        {"honours[2].competition vale -2", [](GameData& g) { g.honours[2].competition = -2; }},
        {"honours[2].team vale -1", [](GameData& g) { g.honours[2].team = -1; }},
        {"placing_records[1].placing vale 9",
         [](GameData& g) { g.placing_records[1].placing = 9; }},
        {"placing_records[1].season vale 0", [](GameData& g) { g.placing_records[1].season = 0; }},
        {"placing_records[1].division vale 27",
         [](GameData& g) { g.placing_records[1].division = 27; }},
        {"placing_records[1].area vale 203", [](GameData& g) { g.placing_records[1].area = 203; }},
        {"top_scorers[1].season vale 3", [](GameData& g) { g.top_scorers[1].season = 3; }},
        {"top_scorers[1].goals vale -1", [](GameData& g) { g.top_scorers[1].goals = -1; }},
        {"club_competition_history[1].placing vale 21",
         [](GameData& g) { g.club_competition_history[1].placing = 21; }},
        {"club_competition_history[1].season vale 3",
         [](GameData& g) { g.club_competition_history[1].season = 3; }},
        {"club_competition_history[1].team vale -1",
         [](GameData& g) { g.club_competition_history[1].team = -1; }},
        {"transfer_log[1].fee vale -5", [](GameData& g) { g.transfer_log[1].fee = -5; }},
        {"transfer_log[1].date vale", [&](GameData& g) { g.transfer_log[1].date = today(g) + 1; }},
        {"inbox[2].sender vale 200", [](GameData& g) { g.inbox[2].sender = 200; }},
        {"inbox[2].subject vale 200", [](GameData& g) { g.inbox[2].subject = 200; }},
        {"inbox[2].sender vale 0", [](GameData& g) { g.inbox[2].sender = 0; }},
    };
    for (const auto& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        ExpectRefusedSaying(WriteSavedGame(world), c.said, c.said);
    }
}

// The same fields at the edges of what play gives them load.
TEST_F(SavedGameTest, MoneyAndContractsAtTheEdgesPlayReachesLoad) {
    const struct {
        const char* what;
        std::function<void(GameData&)> change;
    } cases[] = {
        {"cash at the bound", [](GameData& g) { g.teams[4].cash = kCashLimit; }},
        {"debt at the bound", [](GameData& g) { g.teams[4].cash = -kCashLimit; }},
        {"the first contract end",
         [](GameData& g) { g.players[5].contract_end = EarliestContractEnd(); }},
        {"the longest contract, given today",
         [](GameData& g) { g.players[5].contract_end = LatestContractEnd(TodayDate(g)); }},
        {"the last news text", [](GameData& g) { g.inbox[2].body = 74; }},
        {"the last sender and subject of a news item",
         [](GameData& g) {
             g.inbox[2].sender = nsMedical;
             g.inbox[2].subject = sjLoanCannotReturn;
         }},
        {"a player worth the bound, and one given away",
         [](GameData& g) {
             g.players[5].value = g.players[5].asking_price = kCashLimit;
             g.players[6].value = g.players[6].asking_price = 0;
         }},
        {"the longest injury, from today",
         [](GameData& g) {
             const t_game_state& s = g.game_state;
             g.players[5].injured_until =
                 EncodeDate(SeasonYear(s.season), 1, 1) + s.calendar_day - 1 + 7 * 20 + 2;
         }},
        {"a national team ranked, one counted",
         [](GameData& g) {
             const int team = g.national_team_list[1].team;
             g.game_state.tournament_ranking[0][0] = team;
             g.game_state.tournament_human_count = 1;
             g.game_state.tournament_human_teams[0] = team;
             g.teams[team].human = 1;
         }},
    };
    for (const auto& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
        EXPECT_TRUE(out.loaded) << c.what << ": " << out.message;
    }
}

// The whole refusal, word for word, for a value out of range in each kind of place: a field of
// the game state, of a table's record, of a record kept inside one, an element of an array and of
// an array of arrays, a sum; and when two values are out, the first in file order is named.
TEST_F(SavedGameTest, ValuesOutOfRangeAreNamedWordForWord) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* message;
        std::function<void(GameData&)> change;
    } cases[] = {
        {"Arquivo de jogo salvo inválido: match_kind vale 11, fora de 0 a 10",
         [](GameData& g) { g.game_state.match_kind = 11; }},
        {"Arquivo de jogo salvo inválido: tournament_groups[7][3] vale 500, fora de -1 a 27",
         [](GameData& g) { g.game_state.tournament_groups[7][3] = 500; }},
        {"Arquivo de jogo salvo inválido: human_coaches[5] vale -7, fora de -1 a 33",
         [](GameData& g) { g.game_state.human_coaches[5] = -7; }},
        {"Arquivo de jogo salvo inválido: league_club_count + background_club_count (finances) "
         "vale 24, fora de 0 a 23",
         [](GameData& g) { g.finances.resize(g.finances.size() - 1); }},
        {"Arquivo de jogo salvo inválido: players[5].team vale 28, fora de -1 a 27",
         [](GameData& g) { g.players[5].team = test::kWorldTeams; }},
        {"Arquivo de jogo salvo inválido: teams[2].captain vale 240, fora de -1 a 239",
         [](GameData& g) { g.teams[2].captain = test::kWorldPlayers; }},
        {"Arquivo de jogo salvo inválido: league_configs[0].standings[3][19] vale 99, fora de -1 a "
         "27",
         [](GameData& g) { g.league_configs[0].standings[3][19] = 99; }},
        {"Arquivo de jogo salvo inválido: state_leagues[26].group_count vale 5, fora de 0 a 4",
         [](GameData& g) { g.state_leagues[26].group_count = 5; }},
        {"Arquivo de jogo salvo inválido: fixtures[3].owner vale -1, fora de 0 a 0",
         [](GameData& g) {
             g.fixtures[3].kind = ckNationalLeague;
             g.fixtures[3].owner = -1;
         }},
        {"Arquivo de jogo salvo inválido: club_world_cup_bracket[5].winner vale 99, fora de -1 a "
         "27",
         [](GameData& g) { g.club_world_cup_bracket[5].winner = 99; }},
        {"Arquivo de jogo salvo inválido: match_archive[1].lineup[1][10] vale 9999, fora de -1 a "
         "239",
         [](GameData& g) { g.match_archive[1].lineup[1][10] = 9999; }},
        {"Arquivo de jogo salvo inválido: match_archive[1].positions[0][0] vale 26, fora de 0 a "
         "25",
         [](GameData& g) { g.match_archive[1].positions[0][0] = 26; }},
        {"Arquivo de jogo salvo inválido: match_event_archive[29].match vale 60, fora de -1 a 59",
         [](GameData& g) {
             g.match_event_archive.back().match = static_cast<int>(g.match_archive.size());
         }},
        {"Arquivo de jogo salvo inválido: player_ratings[17].position vale -2, fora de 0 a 25",
         [](GameData& g) { g.player_ratings.back().position = -2; }},
        {"Arquivo de jogo salvo inválido: honours[0].coach vale 50004, fora de 50000 a 50003",
         [](GameData& g) { g.honours[0].coach = 50004; }},
        {"Arquivo de jogo salvo inválido: placing_records[5].coach vale -2, fora de -1 a 33",
         [](GameData& g) { g.placing_records.back().coach = -2; }},
        {"Arquivo de jogo salvo inválido: season_best_elevens[0].players[10] vale 240, fora de -1 "
         "a 239",
         [](GameData& g) { g.season_best_elevens[0].players[10] = 240; }},
        {"Arquivo de jogo salvo inválido: default_lineups[0].positions[4] vale 40, fora de 0 a 25",
         [](GameData& g) { g.default_lineups[0].positions[4] = 40; }},
        {"Arquivo de jogo salvo inválido: regional_division_candidates[0].state vale 27, fora de 0 "
         "a 26",
         [](GameData& g) { g.regional_division_candidates[0].state = 27; }},
        {"Arquivo de jogo salvo inválido: saved_tactics[1].players[0] vale -3, fora de -1 a 239",
         [](GameData& g) { g.saved_tactics.back().players[0] = -3; }},
        // Two values out: the first record, and in an array the first element, is named.
        {"Arquivo de jogo salvo inválido: match_archive[1].lineup[0][7] vale -9, fora de -1 a 239",
         [](GameData& g) {
             g.match_archive[1].lineup[1][2] = 9999;
             g.match_archive[1].lineup[0][7] = -9;
             g.match_archive.back().kind = 99;
         }},
        {"Arquivo de jogo salvo inválido: players[9].side vale 2, fora de 0 a 1",
         [](GameData& g) {
             g.inbox.back().club = 28;
             g.players[9].side = 2;
         }},
        // The counters and tallies.
        {"Arquivo de jogo salvo inválido: league_turn vale 3, fora de 1 a 2",
         [](GameData& g) { g.game_state.league_turn = 3; }},
        {"Arquivo de jogo salvo inválido: league_format vale 3, nem 4 nem 2",
         [](GameData& g) { g.game_state.league_format = 3; }},
        {"Arquivo de jogo salvo inválido: ticket_prices[2][1] vale -1, fora de 0 a 100",
         [](GameData& g) { g.ticket_prices[2][1] = -1; }},
        {"Arquivo de jogo salvo inválido: teams[4].points[1] vale 2147483647, fora de -1000000000 "
         "a 1098",
         [](GameData& g) { g.teams[4].points[ckNationalLeague] = kMax; }},
        {"Arquivo de jogo salvo inválido: teams[0].alltime_record[2].goals_against vale "
         "-2147483647, fora de 0 a 1073741823",
         [](GameData& g) { g.teams[0].alltime_record[2].goals_against = -kMax; }},
        {"Arquivo de jogo salvo inválido: teams[3].sector_capacity[1] vale 125001, fora de 0 a "
         "125000",
         [](GameData& g) { g.teams[3].sector_capacity[1] = 125'001; }},
        {"Arquivo de jogo salvo inválido: players[239].yellow_cards[2] vale 2147483647, fora de "
         "0 a 1073741823",
         [](GameData& g) { g.players.back().yellow_cards[2] = kMax; }},
        {"Arquivo de jogo salvo inválido: coaches[3].titles[1] vale 2147483647, fora de "
         "0 a 1073741823",
         [](GameData& g) { g.coaches[3].titles[1] = kMax; }},
    };
    for (const auto& c : cases) {
        GameData world;
        FillWorld(world, true);
        c.change(world);
        const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
        EXPECT_FALSE(out.loaded);
        EXPECT_EQ(out.message, c.message);
    }
}

TEST_F(SavedGameTest, TheEdgesOfEveryTableAreAccepted) {
    GameData world;
    FillWorld(world, true);
    // Players of the teams outside the leagues, so that every league club keeps its eleven.
    world.players[test::kWorldPlayers - 1].team = test::kWorldTeams - 1;
    world.players[test::kWorldPlayers - 2].team = -1;
    // The last coach in charge of a club, its former coach at none.
    const int last_coach = static_cast<int>(world.coaches.size()) - 1;
    world.coaches[world.teams[2].coach].club = -1;
    world.coaches[world.teams[2].coach].employed = 0;
    world.coaches[last_coach].club = 2;
    world.coaches[last_coach].employed = 1;
    world.teams[2].coach = last_coach;
    world.coach_appointment_log.push_back({last_coach, world.game_state.season, 2});
    // The last day, as a game whose season is over is saved: a friendly day with none left.
    world.game_state.calendar_day = 366;
    world.game_state.match_kind = ckFriendly;
    world.game_state.continental_cup_on = 0;  // no club world cup, whose matches it would archive
    test::CountTheDaysPassed(world);
    world.honours[0].coach = 50003;  // and of its placing record
    world.placing_records[0].coach = 50003;
    world.players[7].strength = 100;
    world.teams[3].ticket_prices[3] = 100;
    world.teams[3].sector_capacity[1] = 125'000;
    world.ticket_prices[2][1] = 100;
    world.match_archive[1].positions[0][0] = 25;
    world.season_goals[0].competition = static_cast<int>(world.competitions.size()) - 1;
    const LoadOutcome out = LoadGameFromBytes(WriteSavedGame(world), "x.s14");
    EXPECT_TRUE(out.loaded) << out.message;
}

}  // namespace
}  // namespace kv
