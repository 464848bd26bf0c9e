#pragma once
// Saving the running game. The first save of a game asks for a name; later saves write back
// to the kept name. A save never destroys the previous good file: the new one is written
// beside it, flushed and renamed over it, and any failure leaves the old file and the game
// as they were.

#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

class GameData;

inline constexpr std::string_view kSaveErrorMessage =
    "Erro ao salvar, verifique se você tem permissão para salvar ou se não existe a pasta sav";
// A game grown past the largest save the game loads is not written: the file would be refused
// at the next load, and would have taken the place of the last good one.
inline constexpr std::string_view kSaveTooLargeMessage =
    "O jogo ficou grande demais para ser salvo e não foi gravado; o último jogo salvo foi "
    "mantido";
inline constexpr std::string_view kOverwriteQuestion = "O arquivo já existe, sobrescrevê-lo?";
// A save the load would refuse: it takes no saved game's place. The message goes on with where
// it was kept and the load's own words, which name the field.
inline constexpr std::string_view kSaveRefusedMessage =
    "O jogo salvo agora não seria carregado de volta e não substituiu nenhum jogo salvo";
// What the name of a save the load would refuse ends with, beside the file it did not replace.
// Not the saved games' extension: the load window lists only games it can load.
inline constexpr std::string_view kRefusedSaveSuffix = ".recusado";

// A save read back through the load as its bytes are written, before its file takes the place
// of the old one: a save the load would refuse never replaces a good one.
class SaveReadBack {
  public:
    virtual ~SaveReadBack() = default;
    // Before the first piece: the saved game's size, and the name of the file it is saved to.
    virtual void Begin(std::size_t size, std::string_view file_name) = 0;
    // Each piece of the saved game, in order, as it is written. The piece is lent, not copied:
    // its bytes must stay as they are until Settle returns.
    virtual void Piece(std::string_view piece) = 0;
    // Waits until the read-back is done with every piece lent, so that their bytes may be
    // written over.
    virtual void Settle() = 0;
    // After the last piece, before the file is flushed: no piece comes after it, so that the
    // reading and its checks end while the file is flushed.
    virtual void Finish() = 0;
    // After the last piece: why the load would refuse the game (its message, naming the
    // field), empty when it takes it.
    virtual std::string End() = 0;
};

// The questions and messages of a save, answered by the save windows (or a test).
class SaveGameDialogs {
  public:
    virtual ~SaveGameDialogs() = default;
    // The first-save window: the name typed (at most 30 characters); empty when no name was
    // given, and nothing is saved then.
    virtual std::string AskSaveName() = 0;
    // "O arquivo já existe, sobrescrevê-lo?": true for "Sim"; "Não" goes back to the name.
    virtual bool ConfirmOverwrite(std::string_view question) = 0;
    // An error message box with an OK button.
    virtual void ShowError(std::string_view message) = 0;
};

// Saves the running game to sav/ + its save name, asking for a name first when it has none.
// True when the file was written. When the first save of a game fails, its name is dropped,
// so the next save asks again. With `read_back`, as SaveGameToFile.
bool SaveGame(SaveGameDialogs& dialogs, SaveReadBack* read_back = nullptr);

// Saves the running game to `path` (the headless runner's --save). False, with a short reason
// in `error`, when it could not be written (kSaveTooLargeMessage for a game too large to load
// again); the old file is then untouched. With `read_back`, the file replaces the old one only
// when the read-back takes it; else it is kept beside it, named with kRefusedSaveSuffix, and
// `error` starts with kSaveRefusedMessage and ends with the read-back's refusal.
bool SaveGameToFile(std::string_view path, std::string* error = nullptr,
                    SaveReadBack* read_back = nullptr);

// The coach and club names the load window previews, taken from the user's club; during a
// national-team tournament, from the national team whose turn it is: its coach, that team and
// his own club. A name that cannot be found leaves its field as it was.
void RefreshPreviewNames(GameData& game);

}  // namespace kv
