/*
 * Builds the paths of a team's picture files inside the game folder that SetGameFolder sets,
 * giving a path only when the file is there. PictureOf checks the team index and its picture name
 * and tells a club (an index below ClubLimit) from a national team. TeamPicturePath joins the
 * crest or kit folder with that name, and ExistingOrEmpty maps the Windows-style path into the
 * game folder before checking the disk. Every kit routine goes through TeamPicturePath; the
 * national symbol has its own .png-then-.gif lookup.
 */
#include "core/picture_paths.h"

#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/record_domains.h"
#include "platform/base/files.h"

namespace kv {

namespace {

std::string g_game_folder;

struct TeamPicture {
    bool found = false;
    bool club = false;
    std::string name;
};

// Gives found = false for an index outside game.teams or a name that is empty or fails
// IsPictureName, so no path is ever built from such a name.
TeamPicture PictureOf(const GameData& game, int team) {
    if (team < 0 || static_cast<std::size_t>(team) >= game.teams.size()) return {};
    const PString<30>& name = game.teams[static_cast<std::size_t>(team)].picture_name;
    // The name comes from a club file: it must not lead out of the pictures' folder.
    if (name.empty() || !IsPictureName(name.raw())) return {};
    return {true, team < ClubLimit(game), name.str()};
}

std::string ExistingOrEmpty(const std::string& windows_path) {
    const std::string path = GamePath(windows_path);
    // Any missing file gives the empty string, which the screens read as no picture.
    return FileExists(path) ? ResolvePath(path) : std::string();
}

// club_folder + name + ".png" for a club, "teams\selecoes\" + prefix + name + ".png" otherwise.
std::string TeamPicturePath(const GameData& game, int team, std::string_view club_folder,
                            std::string_view national_prefix) {
    const TeamPicture p = PictureOf(game, team);
    if (!p.found) return {};
    // For a picture name "abc", a club's crest is "teams\escudos\abc.png" and a national team's
    // first shirt is "teams\selecoes\c_abc.png".
    const std::string path =
        p.club ? std::string(club_folder) + p.name + ".png"
               : "teams\\selecoes\\" + std::string(national_prefix) + p.name + ".png";
    return ExistingOrEmpty(path);
}

}  // namespace

void SetGameFolder(std::string folder) {
    g_game_folder = std::move(folder);
}
const std::string& GameFolder() {
    return g_game_folder;
}

std::string GamePath(std::string_view windows_path) {
    return JoinPath(g_game_folder, NativePath(windows_path));
}

std::string BuildCrestPath(int team) {
    return BuildCrestPath(Game(), team);
}

std::string BuildCrestPath(const GameData& game, int team) {
    return TeamPicturePath(game, team, "teams\\escudos\\", "");
}

std::string BuildNationalSymbolPath(int team) {
    const TeamPicture p = PictureOf(Game(), team);
    if (!p.found) return {};
    // Always the selecoes folder, club or not; the .gif is looked for only when no .png exists.
    std::string path = ExistingOrEmpty("teams\\selecoes\\" + p.name + ".png");
    if (path.empty()) path = ExistingOrEmpty("teams\\selecoes\\" + p.name + ".gif");
    return path;
}

std::string BuildShirtPath(int team) {
    return TeamPicturePath(Game(), team, "teams\\camisas\\", "c_");
}
std::string BuildShirt2Path(int team) {
    return TeamPicturePath(Game(), team, "teams\\camisas2\\", "c2_");
}
std::string BuildShirt3Path(int team) {
    return TeamPicturePath(Game(), team, "teams\\camisas3\\", "c3_");
}

std::string BuildKitShirtPath(int team, int kit) {
    // Kits 0 and 1 both give the first shirt; any kit outside 0..kLastKit, such as -1 or 4, gives
    // an empty path.
    switch (kit) {
        case 0:
        case 1:
            return BuildShirtPath(team);
        case 2:
            return BuildShirt2Path(team);
        case kLastKit:
            return BuildShirt3Path(team);
        default:
            return {};
    }
}

bool ShirtPictureExists(int team, int kit) {
    // Builds the whole path and checks the disk again on each call.
    return !BuildKitShirtPath(team, kit).empty();
}

}  // namespace kv
