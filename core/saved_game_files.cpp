/*
 * Serves the sav folder: it builds paths inside it, checks names the save window may use, lists
 * and deletes saved games, and builds the load window's preview. ReadSavedGamePreview reads at
 * most kSavedGameHeadSize bytes of a file and passes them to PreviewSavedGameHead. That function
 * parses the lead word and the game state and, when the version matches, fills the coach, club,
 * year and, through NextMatchText, the next match.
 */
#include "core/saved_game_files.h"

#include <unistd.h>

#include <algorithm>

#include "core/byte_io.h"
#include "core/picture_paths.h"
#include "core/record_domains.h"
#include "core/record_io.h"
#include "core/saved_game.h"
#include "core/types.h"
#include "platform/base/cp1252.h"
#include "platform/base/files.h"

namespace kv {

std::string SavedGamePath(std::string_view file_name) {
    return JoinPath(GamePath("sav"), file_name);
}

bool IsAcceptableSaveName(std::string_view name) {
    if (TypedNameFaultOf(name, name.size()) != TypedNameFault::kNone ||
        name.find("..") != std::string_view::npos ||
        name.find_first_of("\\/:*?\"<>|") != std::string_view::npos)
        return false;
    // The name is kept in the game state in 1252: a character without a 1252 byte would come
    // back as another name (the save window gives its plain letters instead).
    return Cp1252ToUtf8(Utf8ToCp1252(name)) == name;
}

std::vector<std::string> ListSavedGames() {
    return ListFiles(GamePath("sav"), std::string("*") + std::string(kSavedGameExtension));
}

// The check looks for a separator anywhere in the name, so a name with one never reaches unlink,
// whatever lies elsewhere.
bool DeleteSavedGame(std::string_view file_name) {
    // Only a file of the folder itself: the name comes from its list.
    if (file_name.find_first_of("/\\") != std::string_view::npos || file_name == "." ||
        file_name == "..")
        return false;
    const std::string path = SavedGamePath(file_name);
    // FileExists is asked first, so a missing file yields false.
    return FileExists(path) && ::unlink(ResolvePath(path).c_str()) == 0;
}

SavedGamePreview PreviewSavedGameHead(std::string_view head) {
    SavedGamePreview p;
    // A short head leaves readable false, so the window keeps its labels.
    if (head.size() < kSavedGameHeadSize) return p;
    p.readable = true;
    ByteReader rd(head);
    // The lead word is read past; only the state's version decides validity.
    rd.I32();
    t_game_state state;
    ReadRecord(rd, state);
    // Another version is readable but not valid: coach, club and year stay empty and only
    // next_match is set.
    if (state.version != kSavedGameVersion) {
        p.next_match = kInvalidPreviewText;
        return p;
    }
    p.valid = true;
    p.coach = state.preview_coach_name.str();
    p.club = state.preview_club_name.str();
    // Widened to 64 bits so adding the first season year cannot overflow int; season 3 shows the
    // year three after kFirstSeasonYear.
    p.year = std::to_string(std::int64_t{state.season} + kFirstSeasonYear);
    p.next_match = NextMatchText(state);
    return p;
}

SavedGamePreview ReadSavedGamePreview(std::string_view file_name) {
    // An empty name gives an unreadable preview without touching the disk.
    if (file_name.empty()) return {};
    const FileContents head =
        ReadRegularFile(SavedGamePath(file_name), kSavedGameHeadSize, ReadLimit::kHead);
    return PreviewSavedGameHead(head.bytes);
}

std::string NextMatchText(const t_game_state& s) {
    // By competition kind; the league day also says its round and half.
    static constexpr std::string_view kTexts[kCompetitionKindCount] = {"Amistoso",
                                                                       "Campeonato Nacional",
                                                                       "Copa Nacional",
                                                                       "Campeonato estadual",
                                                                       "Libertadores/Liga Campeões",
                                                                       "Mundial Interclubes",
                                                                       "Sul-Americana/Liga Europa",
                                                                       "Copa do Mundo",
                                                                       "Copa América",
                                                                       "Eurocopa",
                                                                       "Recopa"};
    // An out-of-range kind yields empty text instead of indexing past the table.
    if (s.match_kind < 0 || s.match_kind >= kCompetitionKindCount) return {};
    std::string text(kTexts[s.match_kind]);
    // Round 5 of turn 2 gives "Campeonato Nacional 5ª rodada - 2º turno".
    if (s.match_kind == ckNationalLeague)
        text += " " + std::to_string(s.league_round) + "ª rodada - " + std::to_string(s.league_turn) +
                "º turno";
    return text;
}

}  // namespace kv
