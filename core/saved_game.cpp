#include "core/saved_game.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/field_range_check.h"
#include "core/game_data.h"
#include "core/record_io.h"
#include "platform/base/fresh_memory.h"

namespace kv {
namespace {

// The blocks after the players and the teams, in file order. One list serves the writer and
// the reader, so the two cannot drift apart. A fixed block writes the count given here but
// always holds the table's own number of records (the ticket prices say 4 and carry 5 rows).
template <class Data, class Blocks>
void VisitLaterBlocks(Data& g, Blocks& b) {
    b.Table("national_team_list", g.national_team_list);
    b.Table("coaches", g.coaches);
    b.Fixed("ticket_prices", 4, g.ticket_prices);
    b.Table("finances", g.finances);
    b.Table("result_history", g.result_history);
    b.Fixed("national_tournament_bracket", 16, g.national_tournament_bracket);
    b.Fixed("club_world_cup_bracket", 6, g.club_world_cup_bracket);
    b.Fixed("state_leagues", 27, g.state_leagues);
    b.Table("match_archive", g.match_archive);
    b.Table("callups", g.callups);
    b.Table("inbox", g.inbox);
    b.Table("friendlies", g.friendlies);
    b.Table("league_configs", g.league_configs);
    b.Table("fixtures", g.fixtures);
    b.Table("match_event_archive", g.match_event_archive);
    b.Table("honours", g.honours);
    b.Table("placing_records", g.placing_records);
    b.Table("top_scorers", g.top_scorers);
    b.Table("club_competition_history", g.club_competition_history);
    b.Table("transfer_log", g.transfer_log);
    b.Table("coach_appointment_log", g.coach_appointment_log);
    b.Table("stadium_works", g.stadium_works);
    b.Table("loans", g.loans);
    b.Table("regional_division_candidates", g.regional_division_candidates);
    b.Table("player_ratings", g.player_ratings);
    b.Table("substitute_ratings", g.substitute_ratings);
    b.Table("player_seasons", g.player_seasons);
    b.Table("season_goals", g.season_goals);
    b.Table("season_appearances", g.season_appearances);
    b.Table("competitions", g.competitions);
    b.Table("coach_seasons", g.coach_seasons);
    b.Table("default_lineups", g.default_lineups);
    b.Table("state_dismissals", g.state_dismissals);
    b.Table("round_best_elevens", g.round_best_elevens);
    b.Table("rating_totals", g.rating_totals);
    b.Table("season_best_elevens", g.season_best_elevens);
    b.Table("saved_tactics", g.saved_tactics);
}

using TicketRow = std::array<std::int32_t, kStadiumSectors>;

class BlockWriter {
  public:
    BlockWriter() = default;
    BlockWriter(std::size_t buffer_size, ByteWriter::Sink sink) : w(buffer_size, std::move(sink)) {}

    template <class T>
    void Table(const char*, const std::vector<T>& t) {
        WriteTable(w, t);
    }
    // The match day's line-ups are not saved: a team's index into them is written as none, as
    // the load sets it whatever a file holds. Each team goes out as it lies around that field
    // (field by field only for a name to cut), with no copy of the table.
    void Table(const char*, const std::vector<t_team>& t) {
        constexpr std::size_t kIndex = offsetof(t_team, match_strength_index);
        constexpr std::size_t kAfter = kIndex + sizeof(t_team::match_strength_index);
        w.I32(static_cast<std::int32_t>(t.size()));
        const bool flat = IsFlatRecord<t_team>();
        for (const t_team& team : t) {
            if (!flat || HasOverlongName(team)) {
                t_team copy = team;
                copy.match_strength_index = -1;
                WriteRecord(w, copy);
                continue;
            }
            const char* bytes = reinterpret_cast<const char*>(&team);
            w.Bytes(bytes, kIndex);
            w.I32(-1);
            w.Bytes(bytes + kAfter, sizeof(t_team) - kAfter);
        }
    }
    template <class T, std::size_t N>
    void Fixed(const char*, std::int32_t written_count, const std::array<T, N>& t) {
        w.I32(written_count);
        for (const T& r : t) Record(r);
    }

    ByteWriter w;

  private:
    template <class T>
    void Record(const T& r) {
        WriteRecord(w, r);
    }
    void Record(const TicketRow& row) {
        for (std::int32_t v : row) w.I32(v);
    }
};

// What the blocks will take, so that the saved game's buffer is allocated once.
class BlockSizer {
  public:
    template <class T>
    void Table(const char*, const std::vector<T>& t) {
        size += 4 + t.size() * FileRecordSize<T>();
    }
    template <class T, std::size_t N>
    void Fixed(const char*, std::int32_t, const std::array<T, N>&) {
        if constexpr (std::is_same_v<T, TicketRow>)
            size += 4 + N * sizeof(TicketRow);
        else
            size += 4 + N * FileRecordSize<T>();
    }

    std::size_t size = 0;
};

// Finds the block, the record and the field a byte of the saved game lies in, by the layout the
// writer gives the game.
class BlockLocator {
  public:
    explicit BlockLocator(std::size_t offset) : offset_(offset) {}

    template <class T>
    void Record(const char* name, const T& r) {
        const std::size_t size = FileRecordSize<T>();
        if (found.empty() && offset_ >= at_ && offset_ < at_ + size)
            found = std::string(name) + FieldNameAtFileOffset(r, offset_ - at_);
        at_ += size;
    }
    template <class T>
    void Table(const char* name, const std::vector<T>& t) {
        Count(name);
        const std::size_t size = FileRecordSize<T>();
        const std::size_t first = at_;
        if (found.empty() && offset_ >= at_ && offset_ < at_ + t.size() * size) {
            const std::size_t i = (offset_ - at_) / size;
            at_ += i * size;
            Record((std::string(name) + "[" + std::to_string(i) + "].").c_str(), t[i]);
        }
        at_ = first + t.size() * size;
    }
    template <class T, std::size_t N>
    void Fixed(const char* name, std::int32_t, const std::array<T, N>& t) {
        Count(name);
        for (std::size_t i = 0; i < N; ++i) {
            const std::string where = std::string(name) + "[" + std::to_string(i) + "]";
            if constexpr (std::is_same_v<T, TicketRow>) {
                if (found.empty() && offset_ >= at_ && offset_ < at_ + sizeof(TicketRow))
                    found = where + "[" + std::to_string((offset_ - at_) / 4) + "]";
                at_ += sizeof(TicketRow);
            } else {
                Record((where + ".").c_str(), t[i]);
            }
        }
    }

    std::string found;

  private:
    void Count(const char* name) {
        if (found.empty() && offset_ >= at_ && offset_ < at_ + 4)
            found = std::string(name) + " (contagem)";
        at_ += 4;
    }

    std::size_t offset_;
    std::size_t at_ = 4;  // past the lead word
};

// Appends `count` records lying as in memory at `bytes`: in one copy where `bytes` is aligned
// for T (a piece of a read buffer is), record by record elsewhere.
template <class T>
void AppendRecords(std::vector<T>& t, const char* bytes, std::size_t count) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (reinterpret_cast<std::uintptr_t>(bytes) % alignof(T) == 0) {
        const T* first = reinterpret_cast<const T*>(bytes);
        t.insert(t.end(), first, first + count);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        T r;
        std::memcpy(&r, bytes + i * sizeof(T), sizeof(T));
        t.push_back(r);
    }
}

// Day counts run from 1 Jan 0001 (-693593) to the end of 31 Dec 9999; a date outside
// them, or any number that is not one, can only come from a damaged file.
constexpr double kFirstDate = -693593;
constexpr double kLastDate = 2958466;

// The reader's checks of a record of T (a float finite, a date a day of the calendars, a name
// within its capacity) laid out as lanes of its words (FieldLanes), so that a piece of a table
// is tested with no word built and only a piece with a fault is checked field by field.
// A record with no such field (most tables) has nothing to test.
template <class T>
struct ReaderLanes {
    FieldLanes<sizeof(T) / 4> lanes;
    bool any = false;
    template <class V>
    requires std::is_arithmetic_v<V>
    void operator()(const V& v) {
        if constexpr (std::is_same_v<V, double>) {
            any = true;
            lanes.Between("", v, static_cast<std::int64_t>(kFirstDate),
                          static_cast<std::int64_t>(kLastDate));
        } else if constexpr (std::is_floating_point_v<V>) {
            any = true;
            lanes.Masked(&v, 0x7F800000u, 0, 0x7F7FFFFFu);
        }
    }
    template <std::size_t N>
    void operator()(const PString<N>& s) {
        any = true;
        lanes.Between("", s.length, 0, static_cast<std::int64_t>(N));
    }
};
template <class T>
const ReaderLanes<T>& ReaderLanesOf() {
    static const ReaderLanes<T> laid_out = [] {
        const T probe{};
        ReaderLanes<T> reader;
        reader.lanes.Over(&probe);
        FieldVisitor<ReaderLanes<T>> v{reader};
        RecordFields(probe, v);
        return reader;
    }();
    return laid_out;
}

// Whether every field of the `count` records at `records` passes the reader's checks; false
// also where the checks cannot be laid out as lanes, for the check of each field to decide.
template <class T>
bool NumbersInOrder(const T* records, std::size_t count) {
    static_assert(std::is_same_v<decltype(PString<1>::length), std::uint8_t>);
    if constexpr (sizeof(T) % 4 != 0) {
        return false;
    } else {
        const ReaderLanes<T>& reader = ReaderLanesOf<T>();
        if (!reader.any) return true;
        return reader.lanes.flat() && reader.lanes.AllIn(records, count);
    }
}

// Why a file that stops inside a block is refused, wherever the reading finds it.
constexpr const char* kEndsInsideBlock = "o arquivo acaba antes do fim do bloco";

// Reads the blocks through a ByteReader over the whole file image, a StreamByteReader over the
// file read in pieces or a LentPieceReader over the pieces a save is written from: the same
// checks every way.
template <class Reader>
class BlockReader {
  public:
    template <class... Args>
    explicit BlockReader(Args&&... args) : rd(std::forward<Args>(args)...) {}

    // Called by FieldVisitor for every field.
    template <class T>
    requires std::is_arithmetic_v<T>
    void operator()(T& v) {
        rd(v);
        Check(v);
    }
    template <std::size_t N>
    void operator()(PString<N>& s) {
        s.length = rd.U8();
        rd.Bytes(s.bytes, N);
        Check(s);
    }
    void Gap(std::size_t n) { rd.Gap(n); }

    // The checks of a field read, whether it came alone or in a block.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Check(const T& v) {
        if constexpr (std::is_same_v<T, double>) {
            if (!std::isfinite(v) || v < kFirstDate || v > kLastDate) Refuse("data inválida", &v);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(v)) Refuse("número inválido", &v);
        }
    }
    // A name longer than its capacity is damage, not something to cut.
    template <std::size_t N>
    void Check(const PString<N>& s) {
        if (s.length > N)
            Refuse("um nome de " + std::to_string(s.length) + " caracteres, onde cabem " +
                       std::to_string(N),
                   &s);
    }

    // The game state (a record of no table) is read first.
    template <class T>
    bool Record(T& r) {
        FieldVisitor<BlockReader> v{*this};
        RecordFields(r, v);
        if (!rd.ok()) NameTheField(r);
        return rd.ok();
    }

    template <class T>
    void Table(const char* name, std::vector<T>& t) {
        const std::int32_t n = Count(name, FileRecordSize<T>());
        if (n < 0) return;
        // The large tables are allocated afresh here, with the room the game will reserve for
        // them after the load: growing them then would copy them whole into fresh memory.
        // Their pages are mapped in bulk before the records are written into them.
        t.clear();
        t.reserve(Room(t, static_cast<std::size_t>(n)));
        PrepareForFilling(t.data(), static_cast<std::size_t>(n) * sizeof(T));
        Checker checker{*this};
        FieldVisitor<Checker> v{checker};
        if (!IsFlatRecord<T>()) {
            const std::vector<FileRun>& runs = FileRuns<T>();
            if (runs.empty()) {
                t.assign(static_cast<std::size_t>(n), T{});
                for (record_ = 0; record_ < t.size(); ++record_)
                    if (!Record(t[record_])) return;
                return;
            }
            // The fields lie in the file as in memory but for gaps in the file: each record is
            // copied stretch by stretch from the read buffer and checked as the others.
            const std::size_t file_size = FileRecordSize<T>();
            rd.Records(static_cast<std::size_t>(n), file_size, 1,
                       [&](const char* bytes, std::size_t count) {
                           for (std::size_t i = 0; i < count; ++i) {
                               record_ = t.size();
                               T& r = t.emplace_back();
                               const char* from = bytes + i * file_size;
                               for (const FileRun& run : runs)
                                   std::memcpy(reinterpret_cast<char*>(&r) + run.memory,
                                               from + run.file, run.size);
                               RecordFields(r, v);
                               if (!rd.ok()) return NameTheField(r);
                           }
                       });
            return;
        }
        // The records lie in the file as in memory: each piece is copied once into the table,
        // never zero-filled first, and checked field by field while it is still in the cache.
        // A record of whole numbers only has nothing to check: its loop is left empty and the
        // compiler drops it.
        rd.Records(static_cast<std::size_t>(n), sizeof(T), alignof(T),
                   [&](const char* bytes, std::size_t count) {
                       const std::size_t from = t.size();
                       AppendRecords(t, bytes, count);
                       T* const piece = t.data() + from;
                       if (rd.ok() && NumbersInOrder(piece, count)) {
                           record_ = t.size();
                           return;
                       }
                       std::size_t i = 0;
                       for (; i < count && rd.ok(); ++i) RecordFields(piece[i], v);
                       record_ = rd.ok() ? t.size() : from + i - 1;
                       if (!rd.ok() && i > 0) NameTheField(piece[i - 1]);
                   });
    }
    template <class T, std::size_t N>
    void Fixed(const char* name, std::int32_t, std::array<T, N>& t) {
        if (!rd.ok()) return;
        block_ = name;
        in_records_ = false;
        rd.I32();  // the count written is not the number of records
        if (rd.remaining() < N * sizeof(T)) {
            Refuse(kEndsInsideBlock);
            return;
        }
        in_records_ = true;
        for (record_ = 0; record_ < N; ++record_) {
            Element(t[record_]);
            if (!rd.ok()) return;
        }
    }

    // Why the bytes read were refused, in words naming where: the block (the game state's,
    // or a table's record); empty while nothing was refused.
    std::string Fault() {
        if (rd.ok() && rd.AtEnd()) return {};
        if (rd.ok()) return "há bytes depois do último bloco (" + std::string(block_) + ")";
        if (why_.empty()) why_ = kEndsInsideBlock;
        const std::string field = field_.empty() ? "" : "." + field_;
        if (!block_) return "game_state" + field + ": " + why_;
        return std::string(block_) + (in_records_ ? "[" + std::to_string(record_) + "]" : "") +
               field + ": " + why_;
    }

    Reader rd;
    // The players at clubs, once the players are read.
    std::size_t active_players = 0;
    // The game state's season, once the state is read (not yet checked).
    std::int32_t season = 0;

  private:
    // Fails the reader, keeping the first reason and the value refused, if one was.
    void Refuse(std::string why, const void* value = nullptr) {
        if (rd.ok()) {
            why_ = std::move(why);
            refused_ = value;
        }
        rd.Fail();
    }
    // Names the field of `r` the value refused lies in, once the record is known.
    template <class T>
    void NameTheField(const T& r) {
        const auto* at = static_cast<const char*>(refused_);
        const auto* from = reinterpret_cast<const char*>(&r);
        if (field_.empty() && at >= from && at < from + sizeof r)
            field_ = FieldNameAtAddress(r, refused_);
    }
    // A table's count of records of `size` bytes: -1 when negative or more than the bytes
    // left hold.
    std::int32_t Count(const char* name, std::size_t size) {
        // After a refusal the blocks are passed over: the reason stays with its own block.
        if (!rd.ok()) return -1;
        block_ = name;
        in_records_ = false;
        const std::int32_t n = rd.I32();
        if (!rd.ok()) return -1;
        const std::size_t room = rd.remaining() / size;
        if (n < 0 || static_cast<std::size_t>(n) > room) {
            Refuse("a contagem diz " + std::to_string(n) + " registros, e o resto do arquivo " +
                   "só tem bytes para " + std::to_string(room));
            return -1;
        }
        in_records_ = true;
        return n;
    }

    const char* block_ = nullptr;  // the block being read; none while in the game state
    bool in_records_ = false;      // past the block's count
    std::size_t record_ = 0;       // the record being read in a block
    std::string why_;
    const void* refused_ = nullptr;  // the value refused, in its record
    std::string field_;              // its field

    template <class T>
    std::size_t Room(const std::vector<T>&, std::size_t n) const {
        return n;
    }
    // Every player counted as at a club: the most room the reserve after the load can ask.
    std::size_t Room(const std::vector<t_player>&, std::size_t n) const {
        return PlayersRoom(n, n);
    }
    std::size_t Room(const std::vector<t_player_season>&, std::size_t n) const {
        return PlayerSeasonsRoom(n, active_players);
    }
    // The results' room depends on the season's fixtures, which come later in the file. A
    // season writes a result for about every fixture it plays, so the results of the seasons
    // before this one, and a quarter more for a season with more matches, stand in for the
    // fixtures; never more fixtures than the bytes after the results could hold. In the first
    // season there is nothing to go by: the room is then the results', and too little room
    // only means the reserve after the load copies them.
    std::size_t Room(const std::vector<t_result_entry>&, std::size_t n) const {
        if (season <= 1) return n;
        const std::size_t before = static_cast<std::size_t>(std::min(season, kLastSeason)) - 1;
        const std::size_t per_season = n / before;
        const std::size_t after = rd.remaining() - n * FileRecordSize<t_result_entry>();
        const std::size_t fixtures =
            std::min(per_season + per_season / 4, after / FileRecordSize<t_fixture>());
        return ResultsRoom(n, fixtures);
    }

    struct Checker {
        BlockReader& b;
        template <class T>
        void operator()(const T& field) {
            b.Check(field);
        }
    };

    template <class T>
    void Element(T& r) {
        Record(r);
    }
    void Element(TicketRow& row) {
        for (std::int32_t& v : row) v = rd.I32();
    }
};

std::size_t saved_game_size_limit = kMaxSavedGameSize;

void WriteBlocks(const GameData& game, BlockWriter& b) {
    b.w.I32(kSavedGameLeadWord);
    WriteRecord(b.w, game.game_state);
    b.Table("players", game.players);
    b.Table("teams", game.teams);
    VisitLaterBlocks(game, b);
}

}  // namespace

std::size_t MaxSavedGameSize() {
    return saved_game_size_limit;
}

SavedGameSizeLimitForTest::SavedGameSizeLimitForTest(std::size_t limit)
    : before_(saved_game_size_limit) {
    saved_game_size_limit = limit;
}

SavedGameSizeLimitForTest::~SavedGameSizeLimitForTest() {
    saved_game_size_limit = before_;
}

std::size_t SavedGameSize(const GameData& game) {
    BlockSizer sizer;
    sizer.Table("players", game.players);
    sizer.Table("teams", game.teams);
    VisitLaterBlocks(game, sizer);
    return 4 + FileRecordSize<t_game_state>() + sizer.size;
}

std::string SavedGameFieldAt(const GameData& game, std::size_t offset) {
    if (offset < 4) return "(palavra inicial)";
    BlockLocator where(offset);
    where.Record("game_state.", game.game_state);
    where.Table("players", game.players);
    where.Table("teams", game.teams);
    VisitLaterBlocks(game, where);
    return where.found;
}

std::string WriteSavedGame(const GameData& game) {
    BlockWriter b;
    b.w.Reserve(SavedGameSize(game));
    WriteBlocks(game, b);
    return b.w.Take();
}

bool StreamSavedGame(const GameData& game, const std::function<bool(std::string_view)>& sink,
                     std::size_t buffer_size) {
    BlockWriter b(buffer_size, sink);
    WriteBlocks(game, b);
    return b.w.Flush();
}

namespace {

template <class Reader>
bool ReadBlocks(BlockReader<Reader>& b, GameData& into, std::string& message) {
    const std::size_t size = b.rd.size();
    if (size > MaxSavedGameSize()) {
        message = kCorruptSaveMessage;
        return false;
    }
    b.rd.I32();  // the lead word is written but never meant to be checked
    const bool state_read = b.Record(into.game_state);
    b.season = into.game_state.season;
    if (size < kSavedGameHeadSize || into.game_state.version != kSavedGameVersion) {
        message = kCorruptSaveMessage;
        return false;
    }
    const auto refuse = [&message](const std::string& why) {
        message = std::string(kInvalidSaveMessage) + ": " + why;
        return false;
    };
    if (!state_read) return refuse(b.Fault());
    b.Table("players", into.players);
    b.active_players = ActivePlayers(into.players);
    b.Table("teams", into.teams);
    if (!b.rd.ok()) return refuse(b.Fault());
    if (into.teams.size() < static_cast<std::size_t>(kMinSavedTeams) ||
        into.players.size() < static_cast<std::size_t>(kMinSavedPlayers)) {
        message = kCorruptSaveMessage;
        return false;
    }
    VisitLaterBlocks(into, b);
    // Nothing follows the last block in a saved game.
    if (std::string fault = b.Fault(); !fault.empty()) return refuse(fault);
    if (std::string fault = SavedGameIndexFault(into); !fault.empty()) return refuse(fault);
    if (std::string fault = SavedGameCounterFault(into); !fault.empty()) return refuse(fault);
    return true;
}

}  // namespace

bool ReadSavedGame(std::string_view bytes, GameData& into, std::string& message) {
    BlockReader<ByteReader> b(bytes);
    return ReadBlocks(b, into, message);
}

bool ReadSavedGame(std::size_t size, const StreamByteReader::Source& source, GameData& into,
                   std::string& message, std::size_t buffer_size) {
    BlockReader<StreamByteReader> b(size, source, buffer_size);
    return ReadBlocks(b, into, message);
}

bool ReadSavedGame(std::size_t size, const LentPieceReader::Source& source, GameData& into,
                   std::string& message) {
    BlockReader<LentPieceReader> b(size, source);
    return ReadBlocks(b, into, message);
}

}  // namespace kv
