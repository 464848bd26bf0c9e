#include "core/save_game.h"

#include <string>

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/record_domains.h"
#include "core/saved_game.h"
#include "core/saved_game_files.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"

namespace kv {
namespace {

// The first-save window: asks until a name is acceptable and, when its file exists, the
// player agrees to overwrite it. Empty when no name was given.
std::string AskForSaveName(SaveGameDialogs& dialogs) {
    for (;;) {
        // The name field holds 30 characters; a 1252 name has one byte per character.
        const std::string typed = dialogs.AskSaveName();
        if (typed.empty()) return {};
        // A name of blanks, a character the game cannot keep and a control character (the
        // code page's undefined characters among them) each have their own words.
        if (const std::string problem =
                TypedNameProblem(typed, typed.size(), kBlankSaveNameMessage);
            !problem.empty()) {
            dialogs.ShowError(problem);
            continue;
        }
        // The game's names keep what the code page lacks in plain letters, and the file takes
        // the name the game keeps, so that the load window lists the game under its own name.
        const std::string name = TypedNameKept(typed, typed.size());
        if (!IsAcceptableSaveName(name)) {
            dialogs.ShowError(kBadSaveNameMessage);
            continue;
        }
        // Never saved under a shorter name than the one typed: the load window would list
        // another game than the one the player named.
        if (Utf8ToCp1252(name).size() > kMaxSaveNameLength) {
            dialogs.ShowError(kLongSaveNameMessage);
            continue;
        }
        const std::string file_name = name + std::string(kSavedGameExtension);
        if (FileExists(SavedGamePath(file_name)) && !dialogs.ConfirmOverwrite(kOverwriteQuestion))
            continue;
        return file_name;
    }
}

}  // namespace

void RefreshPreviewNames(GameData& game) {
    t_game_state& s = game.game_state;
    // On a national-team day the turn is the national team's: the hub gives it to its coach
    // (national_team, current_coach) but leaves user_club naming the club of the last coach who
    // took a club turn, or the national team lined up last. The preview takes the coach from the
    // national team and the club from the coach, so that it names one man's club and team.
    const int national = s.national_team;
    if (IsNationalTeamTournament(s.match_kind) && IsNationalTeam(game, national) &&
        InTable(game.coaches, game.teams[national].coach)) {
        const t_coach& coach = game.coaches[game.teams[national].coach];
        s.preview_coach_name = coach.name;
        std::string text(game.teams[national].name.raw());
        // A coach between clubs leads his national team alone.
        if (IsClub(game, coach.club))
            text += " (" + std::string(game.teams[coach.club].name.raw()) + ")";
        s.preview_club_name.set_raw(text);
        return;
    }
    if (!InTable(game.teams, s.user_club)) return;
    const t_team& club = game.teams[s.user_club];
    if (InTable(game.coaches, club.coach)) s.preview_coach_name = game.coaches[club.coach].name;
    s.preview_club_name = club.name;
}

bool SaveGameToFile(std::string_view path, std::string* error, SaveReadBack* read_back) {
    GameData& game = Game();
    const std::size_t size = SavedGameSize(game);
    if (size > MaxSavedGameSize()) {
        if (error) *error = kSaveTooLargeMessage;
        return false;
    }
    const t_game_state before = game.game_state;
    RefreshPreviewNames(game);
    // Straight to the file: a second copy of a large game would double the memory in use. The
    // read-back reads the same pieces where they lie as the file gets them, so the file is never
    // read again; the buffer a piece lies in is written over only once it is done with it.
    const auto produce = [&game, &path, size, read_back](const FilePieceWriter& write) {
        if (!read_back) return StreamSavedGame(game, write);
        read_back->Begin(size, FileNameOf(path));
        const bool streamed = StreamSavedGame(game, [&write, read_back](std::string_view piece) {
            read_back->Piece(piece);
            const bool written = write(piece);
            read_back->Settle();
            return written;
        });
        read_back->Finish();
        return streamed;
    };
    std::string refusal;
    ReplaceCheck check{
        .accept = [&refusal, read_back] { return (refusal = read_back->End()).empty(); },
        .refused_suffix = std::string(kRefusedSaveSuffix),
        .kept_as = {}};
    if (!WriteFileAtomicFrom(path, produce, error, read_back ? &check : nullptr)) {
        if (!refusal.empty() && error) {
            *error = std::string(kSaveRefusedMessage);
            *error += check.kept_as.empty()
                          ? std::string("; não foi possível guardá-lo à parte. ")
                          : "; ele foi guardado à parte como " + FileNameOf(check.kept_as) + ". ";
            *error += refusal;
        }
        game.game_state = before;
        return false;
    }
    return true;
}

bool SaveGame(SaveGameDialogs& dialogs, SaveReadBack* read_back) {
    t_game_state& state = Game().game_state;
    const bool first_save = state.save_name.empty();
    if (first_save) {
        const std::string file_name = AskForSaveName(dialogs);
        if (file_name.empty()) return false;
        state.save_name.set(file_name);
    }
    // A fresh install has no sav/ yet: the first save makes it.
    const std::string path = SavedGamePath(state.save_name.str());
    MakeFolders(FolderOf(path));
    std::string error;
    if (!SaveGameToFile(path, &error, read_back)) {
        // A refusal names the field the load stops at: the player can report it.
        const bool told = error == kSaveTooLargeMessage || error.starts_with(kSaveRefusedMessage);
        dialogs.ShowError(told ? std::string_view(error) : kSaveErrorMessage);
        if (first_save) state.save_name.clear();
        return false;
    }
    return true;
}

}  // namespace kv
