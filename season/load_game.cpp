#include "season/load_game.h"

#include <memory>
#include <string>
#include <utility>

#include "core/game_data.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "platform/base/files.h"
#include "season/calendar.h"
#include "season/saved_game_consistency.h"

namespace kv {

namespace {

// A file the system would not let the game read: the message, and the system's cause.
std::string LoadErrorMessage(FileReadStatus status, int error_number) {
    return std::string(kLoadOpenErrorMessage) + ": " + FileReadErrorText(status, error_number);
}

// What follows the read of the saved tables before the game may be swapped in: the values
// never saved, the calendar and the checks that span tables. Why the load refuses the game,
// empty when it takes it. `payrolls` is left with the clubs' payrolls the checks counted.
std::string CompleteAndCheck(GameData& g, std::string_view file_name, ClubPayrolls& payrolls) {
    // Later saves write back to the file loaded, but only under its own name: one the name
    // field cannot hold whole (too long, a character without a 1252 form) would be saved as
    // another file, perhaps one the load window never lists. The first save then asks for a
    // name instead.
    g.game_state.save_name.set(file_name);
    if (g.game_state.save_name.str() != file_name ||
        !SameNameIgnoringCase(ExtensionOf(file_name), kSavedGameExtension))
        g.game_state.save_name.clear();
    g.autosave_turn_counter = 0;
    g.opening_main_window = 1;
    // The match day's line-ups are not saved: a loaded game has none for a team to point at,
    // whatever a game saved in the middle of a match day held.
    for (t_team& team : g.teams) team.match_strength_index = -1;
    BuildSeasonCalendar(g);
    if (const std::string broken = SavedGameInconsistency(g, payrolls); !broken.empty())
        return std::string(kInvalidSaveMessage) + ": " + broken;
    return {};
}

// The rest of the load: the values derived from others, and the swap into the running game.
LoadOutcome FinishLoad(std::unique_ptr<GameData> scratch, std::string_view file_name) {
    LoadOutcome out;
    GameData& g = *scratch;
    ClubPayrolls payrolls;
    out.message = CompleteAndCheck(g, file_name, payrolls);
    if (!out.message.empty()) return out;
    RecomputeDerivedValues(g, payrolls);
    ReserveHistoryGrowth(g);
    SwapInGame(g);
    out.loaded = true;
    out.next = IsNationalTeamTournament(Game().game_state.match_kind) ? NextWindow::kNationalTeamHub
                                                                      : NextWindow::kMainWindow;
    return out;
}

}  // namespace

LoadOutcome LoadGameFromBytes(std::string_view bytes, std::string_view file_name) {
    // A fresh game holds what a new game gives every value that is not saved (no job offers,
    // no fallback league, the shipped referees, empty match-day tables).
    auto scratch = std::make_unique<GameData>();
    LoadOutcome out;
    if (!ReadSavedGame(bytes, *scratch, out.message)) return out;
    return FinishLoad(std::move(scratch), file_name);
}

LoadOutcome LoadGameFromFile(std::string_view path) {
    LoadOutcome out;
    // The head first: a file of another version, or one that is no saved game at all, is
    // refused before its body is read, however large it is. Only a regular file is opened: a
    // pipe or a device named like a saved game would hang the load or fill the memory.
    const FileContents head = ReadRegularFile(path, kSavedGameHeadSize, ReadLimit::kHead);
    if (!head.ok()) {
        out.message = LoadErrorMessage(head.status, head.error_number);
        return out;
    }
    if (!PreviewSavedGameHead(head.bytes).valid) {
        out.message = kCorruptSaveMessage;
        return out;
    }
    // The body is parsed as it is read, never held whole: a saved game runs to tens of
    // megabytes, and a second copy of it would cost as much again in fresh memory.
    RegularFileReader file(path);
    if (!file.ok()) {
        out.message = LoadErrorMessage(file.status(), file.error_number());
        return out;
    }
    if (file.size() > MaxSavedGameSize()) {
        out.message = kCorruptSaveMessage;
        return out;
    }
    auto scratch = std::make_unique<GameData>();
    const bool read = ReadSavedGame(
        static_cast<std::size_t>(file.size()),
        [&file](char* into, std::size_t n) { return file.Read(into, n); }, *scratch, out.message);
    if (!file.ok()) {
        out.message = LoadErrorMessage(file.status(), file.error_number());
        return out;
    }
    if (!read) return out;
    return FinishLoad(std::move(scratch), FileNameOf(path));
}

LoadOutcome LoadSelectedGame(std::string_view file_name) {
    if (file_name.empty()) return {};
    return LoadGameFromFile(SavedGamePath(file_name));
}

LoadReadBack::~LoadReadBack() {
    // A save that failed before its end leaves the reader waiting for more.
    if (reader_.joinable()) End();
}

void LoadReadBack::Begin(std::size_t size, std::string_view file_name) {
    if (reader_.joinable()) End();
    pieces_.clear();
    lent_ = done_with_ = 0;
    holding_ = ended_ = done_ = false;
    head_.clear();
    refusal_.clear();
    reader_ = std::thread(&LoadReadBack::Read, this, size, std::string(file_name));
}

void LoadReadBack::Piece(std::string_view piece) {
    if (head_.size() < kSavedGameHeadSize)
        head_.append(piece.substr(0, kSavedGameHeadSize - head_.size()));
    if (piece.empty()) return;
    {
        const std::lock_guard lock(mutex_);
        if (done_) return;
        pieces_.push_back(piece);
        ++lent_;
    }
    changed_.notify_all();
}

void LoadReadBack::Settle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return done_with_ == lent_ || done_; });
}

void LoadReadBack::Finish() {
    {
        const std::lock_guard lock(mutex_);
        ended_ = true;
    }
    changed_.notify_all();
}

std::string LoadReadBack::End() {
    // A save that failed before its last piece never said it was finished.
    Finish();
    if (reader_.joinable()) reader_.join();
    // The head is read first, and on its own, by the load.
    if (refusal_.empty() && !PreviewSavedGameHead(head_).valid) refusal_ = kCorruptSaveMessage;
    return refusal_;
}

// The reader's source: the next piece lent, once the save has lent one; empty once the save has
// ended. Asking for it is being done with the piece before.
std::string_view LoadReadBack::Next() {
    std::unique_lock lock(mutex_);
    if (holding_) {
        holding_ = false;
        ++done_with_;
        changed_.notify_all();
    }
    changed_.wait(lock, [this] { return !pieces_.empty() || ended_; });
    if (pieces_.empty()) return {};
    const std::string_view piece = pieces_.front();
    pieces_.pop_front();
    holding_ = true;
    return piece;
}

void LoadReadBack::Read(std::size_t size, std::string file_name) {
    auto scratch = std::make_unique<GameData>();
    std::string refusal;
    const bool read = ReadSavedGame(
        size, [this] { return Next(); }, *scratch, refusal);
    {
        // The reader needs no piece any more: the save may write over every one.
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    changed_.notify_all();
    ClubPayrolls payrolls;
    if (read) refusal = CompleteAndCheck(*scratch, file_name, payrolls);
    // Read by End after the join.
    refusal_ = std::move(refusal);
}

}  // namespace kv
