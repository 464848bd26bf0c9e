#pragma once
// Loading a saved game. It lives beside the season because a load ends by rebuilding the
// season's calendar, which is never saved; the file format itself is core/saved_game.h.
//
// The file is read into a scratch game, checked whole, completed (calendar, values that are
// never saved) and only then swapped in: a refused file leaves the running game untouched.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/save_game.h"

namespace kv {

// The window a loaded game continues in.
enum class NextWindow {
    kMainWindow,       // TForm13
    kNationalTeamHub,  // TForm75, on national-team tournament days
};

struct LoadOutcome {
    bool loaded = false;
    std::string message;  // why the file was refused; empty when loaded or nothing was asked
    NextWindow next = NextWindow::kMainWindow;
};

// Loads a saved game from its bytes; `file_name` becomes the game's save name, so later saves
// write back to the same file, unless the save name cannot hold it exactly (the first save then
// asks for a name).
LoadOutcome LoadGameFromBytes(std::string_view bytes, std::string_view file_name);

// Loads the saved game at `path` (the headless runner's --load).
LoadOutcome LoadGameFromFile(std::string_view path);

// "Carregar" of the load window: loads sav/<file_name>; nothing happens for an empty name.
LoadOutcome LoadSelectedGame(std::string_view file_name);

// A save read back through this load, as the load window loads a file, with the game never
// swapped in. The pieces are parsed on a thread of its own as the save writes them, where they
// lie in the save's own buffers (or its tables), with no copy: the save lends a piece, writes
// it to the file while the reader parses it, and waits for the reader to be done with it before
// it writes over its buffer. Once the last piece is lent, the reader's checks run while the
// file is flushed. The file is never read again nor held whole. One save at a time.
class LoadReadBack : public SaveReadBack {
  public:
    LoadReadBack() = default;
    ~LoadReadBack() override;
    LoadReadBack(const LoadReadBack&) = delete;
    LoadReadBack& operator=(const LoadReadBack&) = delete;

    void Begin(std::size_t size, std::string_view file_name) override;
    void Piece(std::string_view piece) override;
    void Settle() override;
    void Finish() override;
    std::string End() override;

  private:
    void Read(std::size_t size, std::string file_name);
    std::string_view Next();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string_view> pieces_;  // lent, not yet taken by the reader
    std::size_t lent_ = 0;                 // pieces lent in all
    std::size_t done_with_ = 0;            // pieces the reader is done with
    bool holding_ = false;                 // the reader holds the last piece it took
    bool ended_ = false;                   // the save has lent every piece
    bool done_ = false;                    // the reader needs no more
    std::string head_;  // the first bytes, for the check the load makes of the head
    std::string refusal_;
    std::thread reader_;
};

}  // namespace kv
