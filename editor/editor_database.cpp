/*
 * Holds every club file, and one national team record per country, in memory and writes them back.
 * Load reads the teams folder into clubs_, national_teams_ and national_paths_, and returns one
 * message per file it could not fully use. Each change runs through ChangeClub or
 * ChangeNationalTeam. These apply an edit to the entry and write the whole file, and put the entry
 * back if either step refuses, so memory keeps matching disk. Public calls return an empty string
 * on success and also for an invalid index; any other string is a message for the user.
 */
#include "editor/editor_database.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "core/record_domains.h"
#include "core/text_tables.h"
#include "core/typed_figure.h"
#include "platform/base/files.h"

namespace kv {
namespace {

// Countries run from 0 to this value, one per national team the editor lists.
constexpr int kLastRealCountry = kEditorNationalTeams - 1;
// Goalkeepers take characteristics 0 to 3 and every other position takes 4 to 13, matching the
// dialogs' lists of 4 and 10 items.
constexpr int kLastGoalkeeperCharacteristic = 3;
constexpr int kFirstOutfieldCharacteristic = 4;
constexpr int kLastCharacteristic = 13;
constexpr int kOthersInAClub = 11;
constexpr int kOthersInANationalTeam = 15;

// Builds the path a message shows, such as "teams\Clube.b14", whatever the native folder path is.
std::string FilePrefix(std::string_view folder, std::string_view name) {
    return std::string(folder) + "\\" + std::string(name);
}

// The real file name less its ".b14" (any case), as the club list shows it.
std::string DisplayFileName(std::string_view real_name) {
    // For example, "Clube.B14" becomes "Clube", while "Clube.txt" keeps its extension.
    std::string name(real_name);
    const std::string ext = ExtensionOf(name);
    if (SameNameIgnoringCase(ext, ".b14")) name.resize(name.size() - ext.size());
    return name;
}

// Returns the 1-based number of the first slot without a name, or 0 when every slot is named. For
// example, named slots 1 and 2 followed by a free slot 3 give 3.
template <typename Names>
int FirstFreeSlot(const Names& names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!IsNamedSlot(names[i])) return static_cast<int>(i) + 1;
    return 0;
}

// Counts named slots wherever they sit, so gaps do not shorten the count.
template <typename Names>
int NamedCount(const Names& names) {
    return static_cast<int>(std::count_if(names.begin(), names.end(), IsNamedSlot));
}

// A starter flag on an unnamed slot is not counted.
template <typename Names, typename Starters>
int StarterCount(const Names& names, const Starters& starters) {
    int n = 0;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (IsNamedSlot(names[i]) && starters[i] != 0) ++n;
    return n;
}

// Built once from the capacity limits. The same text answers any figure outside them, too small or
// too large.
const std::string kCapacityRange = "Capacidade mínima: " + std::to_string(kMinCapacity) +
                                   ", máxima: " + std::to_string(kMaxCapacity) + ";";

// A capacity typed into a club dialog, read as every figure box reads its figure: the dialog's
// words when it is none or outside kMinCapacity..kMaxCapacity, otherwise empty with `capacity`
// set.
std::string ReadCapacity(std::string_view typed, int& capacity) {
    const TypedFigure figure = ReadTypedFigure(typed);
    // kTooLarge goes on to the range check below, just as a valid figure does. Letters get their
    // own message. Any other fault, such as an empty box, gets the words TypedFigureProblem
    // chooses with the missing-capacity text.
    switch (figure.fault) {
        case FigureFault::kNone:
        case FigureFault::kTooLarge:
            break;
        case FigureFault::kNotDigits:
            return "Coloque apenas números na capacidade";
        default:
            return TypedFigureProblem(figure, "Capacidade do estádio não informada");
    }
    if (!figure.ok() || figure.value < kMinCapacity || figure.value > kMaxCapacity)
        return kCapacityRange;
    // Only now is `capacity` written, so a refused figure leaves the caller's value untouched.
    capacity = static_cast<int>(figure.value);
    return {};
}

// Names typed into the editor's fields go into files every screen of the game draws, and a new
// game keeps them in its saves: each is held to the rule the game's load holds it to, as much
// of it as the game keeps, with the dialog's words for a name left out.
struct TypedName {
    std::string_view typed;
    std::size_t kept;  // the bytes the game keeps of it
    // The dialog's message when the name is left out.
    std::string_view missing;
};

// Checks the names in the order given and returns the first problem, so the user sees one message
// at a time, top field first.
std::string FirstNameProblem(std::initializer_list<TypedName> names) {
    for (const TypedName& n : names)
        if (std::string problem = TypedNameProblem(n.typed, n.kept, n.missing); !problem.empty())
            return problem;
    return {};
}

// Both club names are held to the short name's capacity; the coach and the stadium are held to
// their own fields' capacities.
constexpr std::size_t kClubNameKept = decltype(t_club_file_record::short_name)::kCapacity;
constexpr std::size_t kClubCoachKept = decltype(t_club_file_record::coach_name)::kCapacity;
constexpr std::size_t kStadiumKept = decltype(t_club_file_record::stadium)::kCapacity;
constexpr std::size_t kNationalCoachKept =
    decltype(t_national_team_file_record::coach_name)::kCapacity;
constexpr std::string_view kFullNameMissing = "Nome completo não informado";
constexpr std::string_view kShortNameMissing = "Nome abreviado não informado";
constexpr std::string_view kCoachMissing = "Técnico não informado";
constexpr std::string_view kStadiumMissing = "Estádio não informado";
constexpr std::string_view kNationalCoachMissing = "Nome do técnico não inserido";
constexpr std::string_view kPlayerNameMissing = "Nome do jogador em Branco";

// A player's name as the game keeps it: the first characters of the file's name.
std::string PlayerNameProblem(std::string_view typed) {
    return TypedNameProblem(typed, kPlayerNameKept, kPlayerNameMissing);
}

// The player's fields put within their tables: a characteristic outside its position's range
// takes the first of it, as the dialogs cannot offer it.
PlayerFields Sanitised(PlayerFields f) {
    f.position = std::clamp(f.position, 0, 4);
    f.side = f.side != 0 ? 1 : 0;
    f.nationality = std::clamp(f.nationality, 0, kLastRealCountry);
    f.age = std::clamp(f.age, kMinPlayerAge, kMaxPlayerAge);
    // For example, a goalkeeper with characteristic1 7 stores 0, and a forward with 2 stores 4.
    // Position, nationality and age are clamped to the nearest valid value.
    const int low = f.position == 0 ? 0 : kFirstOutfieldCharacteristic;
    const int high = f.position == 0 ? kLastGoalkeeperCharacteristic : kLastCharacteristic;
    if (f.characteristic1 < low || f.characteristic1 > high) f.characteristic1 = low;
    if (f.characteristic2 < low || f.characteristic2 > high) f.characteristic2 = low;
    return f;
}

// Writes every field of club slot `i` (0-based) except its starter flag, which each caller sets.
void PutClubSlot(t_squad_file_record& s, int i, const PlayerFields& f) {
    SetTypedName(s.player_names[i], f.name);
    s.position[i] = static_cast<std::uint8_t>(f.position);
    s.side[i] = static_cast<std::uint8_t>(f.side);
    s.characteristic1[i] = static_cast<std::uint8_t>(f.characteristic1);
    s.characteristic2[i] = static_cast<std::uint8_t>(f.characteristic2);
    s.age[i] = static_cast<std::uint8_t>(f.age);
    s.nationality[i] = static_cast<std::uint8_t>(f.nationality);
    s.star[i] = f.star ? 1 : 0;
}

// The national record keeps no nationality per slot; the team's country stands for it.
void PutNationalSlot(t_national_team_file_record& n, int i, const PlayerFields& f) {
    SetTypedName(n.player_names[i], f.name);
    n.position[i] = f.position;
    n.side[i] = static_cast<std::uint8_t>(f.side);
    n.characteristic1[i] = f.characteristic1;
    n.characteristic2[i] = f.characteristic2;
    n.age[i] = f.age;
    n.star[i] = f.star ? 1 : 0;
}

// Applies `change` to `entry` and writes it; a refusal of either puts the entry back.
template <typename Entry, typename Change, typename Write>
std::string ChangeAndWrite(Entry& entry, const Change& change, const Write& write) {
    // The whole entry is copied, squad included, so a refusal from either step undoes every field
    // the change touched.
    const Entry before = entry;
    std::string message = change(entry);
    // A change that returns a message is not written at all.
    if (message.empty()) message = write();
    if (!message.empty()) entry = before;
    return message;
}

// Removes spaces only at the two ends: "  Zé  " gives "Zé", and a string of blanks gives an empty
// string.
std::string TrimmedCopy(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

}  // namespace

// The public form of ReadCapacity for the dialogs' note: it returns only the message and drops the
// value.
std::string CapacityProblem(std::string_view typed) {
    int capacity = 0;
    return ReadCapacity(typed, capacity);
}

// Starts from an empty database on every call, so a failed or partial load never mixes with an
// earlier one.
std::vector<std::string> EditorDatabase::Load(std::string_view teams_folder,
                                              const std::function<void(int)>& progress) {
    teams_folder_ = std::string(teams_folder);
    clubs_.clear();
    national_teams_ = {};
    national_paths_ = {};
    std::vector<std::string> problems;
    const std::string folder = NativePath(teams_folder);
    int read = 0;
    for (const std::string& name : ListClubFiles(folder)) {
        // `progress` receives 1, 2, 3 and so on as each club file is started.
        if (progress) progress(++read);
        std::string problem;
        std::optional<ClubFile> file = ReadClubFile(folder, name, &problem);
        if (!file) {
            problems.push_back(FilePrefix("teams", name) + ": " + problem);
            continue;
        }
        // A short file is reported but still loaded, so the user can open and rewrite it.
        if (file->size < kClubFileSize)
            problems.push_back(FilePrefix("teams", name) + ": arquivo incompleto (" +
                               std::to_string(file->size) + " de " + std::to_string(kClubFileSize) +
                               " bytes)");
        EditorClub club;
        club.path = JoinPath(folder, file->real_name);
        club.club = file->club;
        club.squad = file->squad;
        // The record's file_name is replaced by the name found on disk, less its extension.
        club.club.file_name.set(DisplayFileName(file->real_name));
        clubs_.push_back(std::move(club));
    }
    // A country's national team is edited in the file the game plays. A country the game plays
    // no file of is edited in its first file read, so that it can be put right here; any other
    // file of the country is left alone and named with the reason the game's setup gives.
    const std::string national_folder = JoinPath(folder, kNationalTeamsFolder);
    const std::vector<NationalTeamFolderEntry> entries = ReadNationalTeamFolder(national_folder);
    std::array<bool, kEditorNationalTeams> played{};
    // First pass: marks every country that has a file the game plays, so the second pass knows
    // whether a file it meets is the one to edit.
    for (const NationalTeamFolderEntry& entry : entries)
        if (entry.played()) played[entry.file->record.country] = true;
    for (const NationalTeamFolderEntry& entry : entries) {
        const std::string shown = FilePrefix("teams\\selecoes", entry.name);
        if (!entry.file) {
            problems.push_back(shown + ": " + entry.problem);
            continue;
        }
        const NationalTeamFile& file = *entry.file;
        const int country = file.record.country;
        if (country < 0 || country > kLastRealCountry) {
            problems.push_back(shown + ": país desconhecido (" + std::to_string(country) + ")");
            continue;
        }
        // A file the game does not play is used only when its country has no played file and no
        // earlier file. With files A (not played) and B (played) of one country, A is reported and
        // B is loaded; with A and C, neither played, A is loaded and C is reported.
        if (!entry.played() && (played[country] || !national_paths_[country].empty())) {
            problems.push_back(shown + ": " + entry.problem);
            continue;
        }
        if (file.size < kNationalTeamFileSize)
            problems.push_back(shown + ": arquivo incompleto (" + std::to_string(file.size) +
                               " de " + std::to_string(kNationalTeamFileSize) + " bytes)");
        national_teams_[country] = file.record;
        national_paths_[country] = JoinPath(national_folder, file.real_name);
    }
    return problems;
}

// Valid means inside clubs_ and not deleted. A deleted club keeps its index, so the other clubs'
// indices never shift.
bool EditorDatabase::ValidClub(int club) const {
    return club >= 0 && club < static_cast<int>(clubs_.size()) && !clubs_[club].deleted;
}

// Only clubs in the current file version are listed.
bool EditorDatabase::IsListedClub(int club) const {
    return ValidClub(club) && clubs_[club].club.version == kClubFileVersion;
}

// A national team exists once its record has a coach name and the current version; AddNationalTeam
// sets both.
bool EditorDatabase::IsListedNationalTeam(int country) const {
    if (country < 0 || country > kLastRealCountry) return false;
    const t_national_team_file_record& n = national_teams_[country];
    return !n.coach_name.empty() && n.version == kNationalTeamFileVersion;
}

std::vector<int> EditorDatabase::ListedClubs() const {
    std::vector<int> rows;
    for (int i = 0; i < static_cast<int>(clubs_.size()); ++i)
        if (IsListedClub(i)) rows.push_back(i);
    return rows;
}

std::vector<int> EditorDatabase::ListedNationalTeams() const {
    std::vector<int> rows;
    for (int c = 0; c <= kLastRealCountry; ++c)
        if (IsListedNationalTeam(c)) rows.push_back(c);
    return rows;
}

// Club slots are 1-based, running from 1 to kClubSquadSlots.
bool EditorDatabase::ValidClubSlot(int club, int slot) const {
    return ValidClub(club) && slot >= 1 && slot <= kClubSquadSlots;
}

// National slots need a team that exists, while club slots need only a valid club.
bool EditorDatabase::ValidNationalSlot(int country, int slot) const {
    return IsListedNationalTeam(country) && slot >= 1 && slot <= kNationalSquadSlots;
}

// Returns the file loaded for the country if there is one. Otherwise it returns the country's
// standard name in the national teams folder, which is used when a team is written for the first
// time.
std::string EditorDatabase::NationalTeamPath(int country) const {
    if (!national_paths_[country].empty()) return national_paths_[country];
    return JoinPath(JoinPath(NativePath(teams_folder_), kNationalTeamsFolder),
                    NationalTeamFileName(country));
}

// Each club id at or above the running value pushes it to that id plus one. For example, ids 3
// then 7 give 4 then 8, and the result is 1008.
std::int32_t EditorDatabase::NewClubId() const {
    // Kept as the files have always been numbered: ids already given out depend on it.
    std::int32_t b = 0;
    for (const EditorClub& c : clubs_)
        if (b < c.club.club_id) b = c.club.club_id + 1;
    return b + 1000;
}

// Writes one club file from memory after setting the version, an id if the club has none, the
// level as stored and the completeness flag. A failed write restores the record, leaving the squad
// to ChangeAndWrite, and returns a message naming the file.
std::string EditorDatabase::WriteClub(int club) {
    if (!ValidClub(club)) return {};
    EditorClub& e = clubs_[club];
    const t_club_file_record before = e.club;
    e.club.version = kClubFileVersion;
    if (e.club.club_id == 0) e.club.club_id = NewClubId();
    e.club.level = static_cast<std::uint8_t>(ClubLevelAsWritten(e.club.level));
    e.club.squad_complete = IsClubSquadComplete(e.squad) ? 1 : 0;
    std::string error;
    if (!WriteFileAtomic(e.path, EncodeClubFile(e.club, e.squad), &error)) {
        e.club = before;  // the entry stays as the file on disk holds it
        return "Não foi possível gravar o arquivo " + FileNameOf(e.path) + ": " + error;
    }
    return {};
}

// Runs `change` on the club and writes it; an invalid club does nothing and returns empty.
std::string EditorDatabase::ChangeClub(int club,
                                       const std::function<std::string(EditorClub&)>& change) {
    if (!ValidClub(club)) return {};
    return ChangeAndWrite(clubs_[club], change, [&] { return WriteClub(club); });
}

std::string EditorDatabase::ChangeNationalTeam(
    int country, const std::function<std::string(t_national_team_file_record&)>& change) {
    if (country < 0 || country > kLastRealCountry) return {};
    return ChangeAndWrite(national_teams_[country], change,
                          [&] { return WriteNationalTeam(country); });
}

// Works like WriteClub for a national team. It creates the folder when it is missing, and
// remembers the path only after a successful write, so later writes go to the same file.
std::string EditorDatabase::WriteNationalTeam(int country) {
    if (country < 0 || country > kLastRealCountry) return {};
    t_national_team_file_record& n = national_teams_[country];
    const t_national_team_file_record before = n;
    n.version = kNationalTeamFileVersion;
    // The stored count is the editor's own; it is recomputed so that it never drifts from the
    // named slots.
    n.reserved1 = NamedCount(n.player_names);
    n.squad_complete = IsNationalSquadComplete(n) ? 1 : 0;
    const std::string path = NationalTeamPath(country);
    MakeFolders(FolderOf(path));
    std::string error;
    if (!WriteFileAtomic(path, EncodeNationalTeamFile(n), &error)) {
        n = before;
        return "Não foi possível gravar o arquivo " + FileNameOf(path) + ": " + error;
    }
    national_paths_[country] = path;
    return {};
}

// Checks every field in the dialog's order and stops at the first message: names, picture name,
// file name, capacity, country, state, and finally that no file of that name exists. Only then is
// the entry appended and written; a failed write removes it again, so clubs_ never holds a club
// without a file. On success `added`, when given, receives the new index.
std::string EditorDatabase::AddClub(const NewClubFields& f, int* added) {
    // The game's load takes a stadium of blanks; the editor asks for one all the same.
    if (std::string problem = FirstNameProblem({{f.full_name, kClubNameKept, kFullNameMissing},
                                                {f.short_name, kClubNameKept, kShortNameMissing},
                                                {f.coach_name, kClubCoachKept, kCoachMissing},
                                                {f.stadium, kStadiumKept, kStadiumMissing}});
        !problem.empty())
        return problem;
    if (HasControlCharacters(f.picture_name)) return std::string(kNameControlCharactersMessage);
    if (f.file_name.empty()) return "Nome arquivo não informado";
    if (!IsSafeClubFileName(f.file_name))
        return "Nome do arquivo: use apenas letras, números, espaços, \"-\" e \"_\" (até " +
               std::to_string(kMaxClubFileNameLength) + ")";
    int capacity = 0;
    if (std::string problem = ReadCapacity(f.capacity, capacity); !problem.empty()) return problem;
    if (f.country < 0 || f.country > kLastRealCountry) return "País não informado";
    const bool has_state = f.state >= 0 && f.state < static_cast<int>(state_codes.size());
    if (f.country == kHomeCountry && !has_state) return "Estado não informado";
    const std::string path = JoinPath(NativePath(teams_folder_), f.file_name + ".b14");
    if (FileExists(path)) return "Arquivo já existe, escolha outro nome";

    EditorClub e;
    e.path = path;
    t_club_file_record& c = e.club;
    c.file_name.set(f.file_name);
    c.version = kClubFileVersion;
    SetTypedName(c.short_name, f.short_name);
    SetTypedName(c.full_name, f.full_name);
    SetTypedName(c.coach_name, f.coach_name);
    SetTypedName(c.stadium, f.stadium);
    c.capacity = capacity;
    c.country = static_cast<std::uint8_t>(f.country);
    c.level = static_cast<std::uint8_t>(std::clamp(f.level, 0, 25));
    c.back_colour = f.back_colour;
    c.text_colour = f.text_colour;
    // A state is kept only for a home-country club; any other club gets kNoState.
    c.state =
        has_state && f.country == kHomeCountry ? static_cast<std::uint8_t>(f.state) : kNoState;
    c.reputation = std::clamp(f.reputation, 0, 5);
    c.club_id = NewClubId();
    c.picture_name.set(f.picture_name);
    // Every squad slot starts as the empty-slot marker, so the new club has no players.
    for (auto& name : e.squad.player_names) name.set_raw(kEmptySlotName);
    clubs_.push_back(std::move(e));
    const int n = static_cast<int>(clubs_.size()) - 1;
    if (std::string error = WriteClub(n); !error.empty()) {
        clubs_.pop_back();
        return error;
    }
    if (added) *added = n;
    return {};
}

// Returns null for a deleted or out-of-range club.
const t_club_file_record* EditorDatabase::ClubRecord(int club) const {
    return ValidClub(club) ? &clubs_[club].club : nullptr;
}

// Names are checked before anything changes. Country, capacity and the final state rule are
// checked inside the change, where a message makes ChangeAndWrite put the record back unwritten.
std::string EditorDatabase::EditClub(int club, const ClubChanges& ch) {
    if (!ValidClub(club)) return {};
    // An empty field leaves its name as it is; any other is held to the new club's rule.
    for (const TypedName& n : {TypedName{ch.full_name, kClubNameKept, kFullNameMissing},
                               TypedName{ch.short_name, kClubNameKept, kShortNameMissing},
                               TypedName{ch.coach_name, kClubCoachKept, kCoachMissing},
                               TypedName{ch.stadium, kStadiumKept, kStadiumMissing}})
        if (!n.typed.empty())
            if (std::string problem = TypedNameProblem(n.typed, n.kept, n.missing);
                !problem.empty())
                return problem;
    return ChangeClub(club, [&](EditorClub& e) -> std::string {
        t_club_file_record& c = e.club;
        if (!ch.full_name.empty()) SetTypedName(c.full_name, ch.full_name);
        if (!ch.short_name.empty()) SetTypedName(c.short_name, ch.short_name);
        if (!ch.coach_name.empty()) SetTypedName(c.coach_name, ch.coach_name);
        // A negative number in ch means unchanged; a level above 25 is stored as 25.
        if (ch.level >= 0) c.level = static_cast<std::uint8_t>(std::min(ch.level, 25));
        if (!ch.stadium.empty()) SetTypedName(c.stadium, ch.stadium);
        if (ch.country >= 0) {
            if (ch.country > kLastRealCountry) return "País não informado";
            c.country = static_cast<std::uint8_t>(ch.country);
            // Only clubs of Brasil play a state championship: a club moved abroad leaves its
            // state behind rather than keep a state it no longer has.
            if (c.country != kHomeCountry) c.state = kNoState;
        }
        if (ch.back_colour >= 0) c.back_colour = static_cast<std::int32_t>(ch.back_colour);
        if (ch.text_colour >= 0) c.text_colour = static_cast<std::int32_t>(ch.text_colour);
        // A state is applied only when the club ends up in the home country, and an index past the
        // table becomes kNoState.
        if (ch.state >= 0 && c.country == kHomeCountry)
            c.state = ch.state < static_cast<int>(state_codes.size())
                          ? static_cast<std::uint8_t>(ch.state)
                          : kNoState;
        if (ch.reputation >= 0) c.reputation = std::min(ch.reputation, 5);
        // An empty capacity keeps the stored one; anything else must pass ReadCapacity.
        if (ReadTypedFigure(ch.capacity).fault != FigureFault::kEmpty) {
            int capacity = 0;
            if (std::string problem = ReadCapacity(ch.capacity, capacity); !problem.empty())
                return problem;
            c.capacity = capacity;
        }
        // Refuses a home-country club left with a state outside the table, such as one moved home
        // whose stored state is not in the table.
        if (c.country == kHomeCountry && c.state >= state_codes.size())
            return "Estado não informado";
        return {};
    });
}

// The file is removed first, then the club is marked deleted rather than erased, so other clubs
// keep their indices. A file already gone counts as removed; a failure is reported only while the
// file still exists.
std::string EditorDatabase::DeleteClub(int club) {
    if (!ValidClub(club)) return {};
    std::error_code error;
    std::filesystem::remove(clubs_[club].path, error);  // a file already gone is no failure
    if (error && std::filesystem::exists(clubs_[club].path))
        return "Não foi possível excluir o arquivo " + FileNameOf(clubs_[club].path);
    clubs_[club].deleted = true;
    return {};
}

// Kit colours run from 0 to 6; any other value is ignored and returns empty.
std::string EditorDatabase::SetClubKit(int club, int kit_colour) {
    if (kit_colour < 0 || kit_colour > 6) return {};
    return ChangeClub(club, [&](EditorClub& e) -> std::string {
        e.club.kit_colour = static_cast<std::uint8_t>(kit_colour);
        return {};
    });
}

// The crest is looked up as escudos/<name>.png under the teams folder. When the file exists and a
// `loads` check is given, a crest that check cannot load refuses the change. A missing file does
// not refuse it, and the name is stored regardless.
std::string EditorDatabase::SetClubPicture(int club, std::string_view name,
                                           const std::function<bool(const std::string&)>& loads) {
    if (!ValidClub(club) || name.empty()) return {};
    const std::string crest = ResolvePath(
        JoinPath(JoinPath(NativePath(teams_folder_), "escudos"), std::string(name) + ".png"));
    if (FileExists(crest) && loads && !loads(crest))
        return "Não foi possível carregar o escudo " + FileNameOf(crest);
    return ChangeClub(club, [&](EditorClub& e) -> std::string {
        e.club.picture_name.set(name);
        return {};
    });
}

// A country already listed is refused. For an unlisted one, the record in memory is filled in
// place, keeping any players it held, and written, which sets the version that makes it listed.
std::string EditorDatabase::AddNationalTeam(const NationalTeamFields& f) {
    if (f.country < 0 || f.country > kLastRealCountry) return "Escolha o país da seleção";
    if (IsListedNationalTeam(f.country))
        return "Esta seleção já existe, você pode edita-la clicando em editar";
    if (std::string problem =
            TypedNameProblem(f.coach_name, kNationalCoachKept, kNationalCoachMissing);
        !problem.empty())
        return problem;
    if (HasControlCharacters(f.picture_name)) return std::string(kNameControlCharactersMessage);
    return ChangeNationalTeam(f.country, [&](t_national_team_file_record& n) -> std::string {
        SetTypedName(n.coach_name, f.coach_name);
        n.country = f.country;
        n.back_colour = f.back_colour;
        n.text_colour = f.text_colour;
        // National levels run from 1 to 25, unlike a club's 0 to 25.
        n.level = std::clamp(f.level, 1, 25);
        n.picture_name.set(f.picture_name);
        return {};
    });
}

// Changes only the coach, colours and level; country and picture stay as they are.
std::string EditorDatabase::EditNationalTeam(int country, const NationalTeamFields& f) {
    if (!IsListedNationalTeam(country)) return {};
    if (std::string problem =
            TypedNameProblem(f.coach_name, kNationalCoachKept, kNationalCoachMissing);
        !problem.empty())
        return problem;
    return ChangeNationalTeam(country, [&](t_national_team_file_record& n) -> std::string {
        SetTypedName(n.coach_name, f.coach_name);
        n.back_colour = f.back_colour;
        n.text_colour = f.text_colour;
        n.level = std::clamp(f.level, 1, 25);
        return {};
    });
}

std::string EditorDatabase::SetNationalTeamPicture(int country, std::string_view name) {
    if (!IsListedNationalTeam(country)) return {};
    return ChangeNationalTeam(country, [&](t_national_team_file_record& n) -> std::string {
        n.picture_name.set(name);
        return {};
    });
}

bool EditorDatabase::CanAddClubPlayer(int club) const {
    // A slot left with no name counts as free as well as the editor's marker.
    return ValidClub(club) && FirstFreeSlot(clubs_[club].squad.player_names) != 0;
}

bool EditorDatabase::CanAddNationalPlayer(int country) const {
    // Fewer players than the limit leave free slots among the 28.
    static_assert(kSquadListLimit < kNationalSquadSlots);
    return IsListedNationalTeam(country) && NationalPlayerCount(country) < kSquadListLimit;
}

// The name is checked before the free slot, so a blank name reports the name and not a full squad.
// The new player goes into the first free slot as a reserve, and `slot`, when given, receives its
// 1-based number. The player's nationality becomes the one the add dialog offers next, with 0
// counting as the home country.
std::string EditorDatabase::AddClubPlayer(int club, const PlayerFields& fields, int* slot) {
    if (!ValidClub(club)) return {};
    if (std::string problem = PlayerNameProblem(fields.name); !problem.empty()) return problem;
    if (!CanAddClubPlayer(club)) return std::string(kSquadListFull);
    const int t = FirstFreeSlot(clubs_[club].squad.player_names);
    const PlayerFields f = Sanitised(fields);
    std::string error = ChangeClub(club, [&](EditorClub& e) -> std::string {
        PutClubSlot(e.squad, t - 1, f);
        e.squad.starter[t - 1] = 0;
        return {};
    });
    if (!error.empty()) return error;
    last_nationality_ = f.nationality > 0 ? f.nationality : kHomeCountry;
    if (slot) *slot = t;
    return {};
}

// Works like AddClubPlayer but records no nationality, since national slots keep none.
std::string EditorDatabase::AddNationalPlayer(int country, const PlayerFields& fields, int* slot) {
    if (!IsListedNationalTeam(country)) return {};
    if (std::string problem = PlayerNameProblem(fields.name); !problem.empty()) return problem;
    if (!CanAddNationalPlayer(country)) return std::string(kSquadListFull);
    const int t = FirstFreeSlot(national_teams_[country].player_names);
    std::string error = ChangeNationalTeam(country, [&](t_national_team_file_record& n) {
        PutNationalSlot(n, t - 1, Sanitised(fields));
        n.starter[t - 1] = 0;
        return std::string();
    });
    if (error.empty() && slot) *slot = t;
    return error;
}

// Rewrites every field of the slot except its starter flag. The name check runs outside the
// change, and the rule that keeps the old name runs inside it, where the slot's current name is at
// hand.
std::string EditorDatabase::EditClubPlayer(int club, int slot, const PlayerFields& fields) {
    if (!ValidClubSlot(club, slot)) return {};
    // A field left empty or blank keeps the player's name; any other is held to the rule.
    if (!TrimmedCopy(fields.name).empty())
        if (std::string problem = PlayerNameProblem(fields.name); !problem.empty()) return problem;
    return ChangeClub(club, [&](EditorClub& e) -> std::string {
        PlayerFields f = Sanitised(fields);
        if (TrimmedCopy(f.name).empty()) f.name = e.squad.player_names[slot - 1].str();
        PutClubSlot(e.squad, slot - 1, f);
        return {};
    });
}

std::string EditorDatabase::EditNationalPlayer(int country, int slot, const PlayerFields& fields) {
    if (!ValidNationalSlot(country, slot)) return {};
    // A field left empty or blank keeps the player's name; any other is held to the rule.
    if (!TrimmedCopy(fields.name).empty())
        if (std::string problem = PlayerNameProblem(fields.name); !problem.empty()) return problem;
    return ChangeNationalTeam(country, [&](t_national_team_file_record& n) -> std::string {
        PlayerFields f = Sanitised(fields);
        if (TrimmedCopy(f.name).empty()) f.name = n.player_names[slot - 1].str();
        PutNationalSlot(n, slot - 1, f);
        return {};
    });
}

// Freeing a slot means writing the empty-slot marker; the other fields stay but are no longer
// counted.
std::string EditorDatabase::DeleteClubPlayer(int club, int slot) {
    if (!ValidClubSlot(club, slot)) return {};
    return ChangeClub(club, [&](EditorClub& e) -> std::string {
        e.squad.player_names[slot - 1].set_raw(kEmptySlotName);
        e.squad.starter[slot - 1] = 0;  // a free slot must not come back as a starter
        return {};
    });
}

std::string EditorDatabase::DeleteNationalPlayer(int country, int slot) {
    if (!ValidNationalSlot(country, slot)) return {};
    return ChangeNationalTeam(country, [&](t_national_team_file_record& n) -> std::string {
        n.player_names[slot - 1].set_raw(kEmptySlotName);
        n.starter[slot - 1] = 0;
        return {};
    });
}

namespace {

// The fields a club squad and a national team share go over byte for byte: a stored name may
// hold bytes no dialog types.
template <class To, class From>
void CopyPlayerSlot(To& to, int i, const From& from, int j) {
    // Copies everything except nationality and starter; callers set those.
    to.player_names[i] = from.player_names[j];
    to.position[i] = from.position[j];
    to.characteristic1[i] = from.characteristic1[j];
    to.characteristic2[i] = from.characteristic2[j];
    to.age[i] = from.age[j];
    to.side[i] = from.side[j];
    to.star[i] = from.star[j];
}

// A refused write is reported through `error` (when given) and counts as no change.
bool Written(std::string result, std::string* error) {
    if (error) *error = result;
    return result.empty();
}
}  // namespace

// Returns true only when the flag flipped and the file was written. An empty slot is refused, and
// so is a new starter once kMaxStarters are named; removing a starter needs no count check.
bool EditorDatabase::ToggleClubStarter(int club, int slot, std::string* error) {
    if (error) error->clear();
    if (!ValidClubSlot(club, slot)) return false;
    const t_squad_file_record& s = clubs_[club].squad;
    if (!IsNamedSlot(s.player_names[slot - 1])) return false;
    if (s.starter[slot - 1] == 0 && ClubStarterCount(club) >= kMaxStarters) return false;
    return Written(ChangeClub(club,
                              [&](EditorClub& e) -> std::string {
                                  std::uint8_t& starter = e.squad.starter[slot - 1];
                                  starter = starter != 0 ? 0 : 1;
                                  return {};
                              }),
                   error);
}

// The national counterpart of ToggleClubStarter, with the same rules.
bool EditorDatabase::ToggleNationalStarter(int country, int slot, std::string* error) {
    if (error) error->clear();
    if (!ValidNationalSlot(country, slot)) return false;
    const t_national_team_file_record& n = national_teams_[country];
    if (!IsNamedSlot(n.player_names[slot - 1])) return false;
    if (n.starter[slot - 1] == 0 && NationalStarterCount(country) >= kMaxStarters) return false;
    return Written(ChangeNationalTeam(country,
                                      [&](t_national_team_file_record& m) -> std::string {
                                          auto& starter = m.starter[slot - 1];
                                          starter = starter != 0 ? 0 : 1;
                                          return {};
                                      }),
                   error);
}

// Adds one year, stopping at kMaxPlayerAge: a player already at that age returns false without a
// write.
bool EditorDatabase::AgeClubPlayer(int club, int slot, std::string* error) {
    if (error) error->clear();
    if (!ValidClubSlot(club, slot)) return false;
    if (clubs_[club].squad.age[slot - 1] >= kMaxPlayerAge) return false;
    return Written(ChangeClub(club,
                              [&](EditorClub& e) -> std::string {
                                  ++e.squad.age[slot - 1];
                                  return {};
                              }),
                   error);
}

// Any nonzero side is stored as 1.
bool EditorDatabase::SetClubPlayerSide(int club, int slot, int side, std::string* error) {
    if (error) error->clear();
    if (!ValidClubSlot(club, slot)) return false;
    return Written(ChangeClub(club,
                              [&](EditorClub& e) -> std::string {
                                  e.squad.side[slot - 1] = side != 0 ? 1 : 0;
                                  return {};
                              }),
                   error);
}

// Reads a slot straight from the table, deleted clubs included; an out-of-range club or slot
// returns a default PlayerFields.
PlayerFields EditorDatabase::ClubPlayer(int club, int slot) const {
    PlayerFields f;
    if (club < 0 || club >= static_cast<int>(clubs_.size()) || slot < 1 || slot > kClubSquadSlots)
        return f;
    const t_squad_file_record& s = clubs_[club].squad;
    const int i = slot - 1;
    f.name = s.player_names[i].str();
    f.position = s.position[i];
    f.side = s.side[i];
    f.nationality = s.nationality[i];
    f.characteristic1 = s.characteristic1[i];
    f.characteristic2 = s.characteristic2[i];
    f.age = s.age[i];
    f.star = s.star[i] != 0;
    return f;
}

// The team's country stands in for the nationality that national slots do not store.
PlayerFields EditorDatabase::NationalPlayer(int country, int slot) const {
    PlayerFields f;
    if (country < 0 || country > kLastRealCountry || slot < 1 || slot > kNationalSquadSlots)
        return f;
    const t_national_team_file_record& n = national_teams_[country];
    const int i = slot - 1;
    f.name = n.player_names[i].str();
    f.position = n.position[i];
    f.side = n.side[i];
    f.nationality = country;
    f.characteristic1 = n.characteristic1[i];
    f.characteristic2 = n.characteristic2[i];
    f.age = n.age[i];
    f.star = n.star[i] != 0;
    return f;
}

// Requires a listed club with at least one free slot.
bool EditorDatabase::CanMovePlayerTo(int club) const {
    return IsListedClub(club) && FirstFreeSlot(clubs_[club].squad.player_names) != 0;
}

// Moves a named player to the first free slot of another club as a reserve, writing the
// destination before the source. If the destination write fails, memory is restored and nothing on
// disk has changed. If the source write fails, the destination file is written back as before.
// Should that fail too, memory is set to match both files, which then both hold the player, and
// the message says so.
std::string EditorDatabase::MovePlayer(int slot, int from_club, int to_club) {
    if (!ValidClubSlot(from_club, slot) || !IsListedClub(to_club)) return {};
    if (!IsNamedSlot(clubs_[from_club].squad.player_names[slot - 1])) return {};
    if (!CanMovePlayerTo(to_club)) return "O time de destino já tem 25 jogadores";
    const EditorClub from_before = clubs_[from_club];
    const EditorClub to_before = clubs_[to_club];
    t_squad_file_record& from = clubs_[from_club].squad;
    t_squad_file_record& to = clubs_[to_club].squad;
    const int i = FirstFreeSlot(to.player_names) - 1;
    const int j = slot - 1;
    CopyPlayerSlot(to, i, from, j);
    // Nationality is copied separately because CopyPlayerSlot leaves it out.
    to.nationality[i] = from.nationality[j];
    to.starter[i] = 0;
    from.player_names[j].set_raw(kEmptySlotName);
    from.starter[j] = 0;
    const auto undo = [&] {
        clubs_[from_club] = from_before;
        clubs_[to_club] = to_before;
    };
    if (std::string error = WriteClub(to_club); !error.empty()) {
        undo();
        return error + ". O jogador não foi transferido.";
    }
    // A move within the same club needs only the one write.
    if (to_club == from_club) return {};
    std::string error = WriteClub(from_club);
    if (error.empty()) return {};
    // The player must not end up in both files: the destination takes its old file back.
    const EditorClub to_written = clubs_[to_club];
    undo();
    // A successful rewrite means both files are back as they were before the move.
    if (WriteClub(to_club).empty()) return error + ". O jogador não foi transferido.";
    clubs_[to_club] = to_written;  // the tables stay as the files on disk hold them
    return error + ". O jogador ficou nos dois times: exclua-o de um deles.";
}

// Copies a named club player into the national team of the player's nationality and leaves the
// club slot as it is.
std::string EditorDatabase::CopyPlayerToNationalTeam(int club, int slot) {
    if (!ValidClubSlot(club, slot)) return {};
    const t_squad_file_record& s = clubs_[club].squad;
    if (!IsNamedSlot(s.player_names[slot - 1])) return {};
    const int country = s.nationality[slot - 1];
    if (!IsListedNationalTeam(country)) return "O país do jogador não tem seleção";
    const int t = FirstFreeSlot(national_teams_[country].player_names);
    // t is 0 only when every national slot is named.
    if (t == 0) return "A seleção já tem 28 jogadores";
    return ChangeNationalTeam(country, [&](t_national_team_file_record& n) -> std::string {
        const int i = t - 1;
        const int j = slot - 1;
        CopyPlayerSlot(n, i, s, j);
        n.starter[i] = 0;  // a player called in by a drag starts as a reserve
        return {};
    });
}

int EditorDatabase::ClubPlayerCount(int club) const {
    if (club < 0 || club >= static_cast<int>(clubs_.size())) return 0;
    return NamedCount(clubs_[club].squad.player_names);
}

int EditorDatabase::ClubStarterCount(int club) const {
    if (club < 0 || club >= static_cast<int>(clubs_.size())) return 0;
    return StarterCount(clubs_[club].squad.player_names, clubs_[club].squad.starter);
}

int EditorDatabase::NationalPlayerCount(int country) const {
    if (country < 0 || country > kLastRealCountry) return 0;
    return NamedCount(national_teams_[country].player_names);
}

int EditorDatabase::NationalStarterCount(int country) const {
    if (country < 0 || country > kLastRealCountry) return 0;
    return StarterCount(national_teams_[country].player_names, national_teams_[country].starter);
}

namespace {
// Table lookups for display; an index outside the table shows as "?".
template <std::size_t N>
std::string TableText(const std::array<std::string_view, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return "?";
    return std::string(table[index]);
}
}  // namespace

std::string CountryText(int country) {
    return TableText(country_names, country);
}
std::string PositionText(int position) {
    return TableText(position_names, position);
}
std::string ReputationText(int reputation) {
    return TableText(reputation_names, reputation);
}

// An unknown state shows as an empty string, unlike the other tables' "?".
std::string StateText(int state) {
    if (state < 0 || state >= static_cast<int>(state_codes.size())) return {};
    return std::string(state_codes[state]);
}

// Two equal characteristics show as one full name; two different ones show as their abbreviations
// joined by "/".
std::string CharacteristicsText(int characteristic1, int characteristic2) {
    if (characteristic1 == characteristic2) return TableText(characteristic_names, characteristic1);
    return TableText(characteristic_abbrevs, characteristic1) + "/" +
           TableText(characteristic_abbrevs, characteristic2);
}

// Maps a typed letter, ignoring case, to the first country in table order that starts with it. A
// non-letter, or a letter with no country, returns `current` unchanged. Only "M" uses a two-letter
// prefix.
int CountryForKey(char32_t key, int current) {
    if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
    if (key < 'A' || key > 'Z') return current;
    const std::string prefix = key == 'M' ? "Ma" : std::string(1, static_cast<char>(key));
    for (int c = 0; c < kEditorNationalTeams; ++c)
        if (country_names[c].starts_with(prefix)) return c;
    return current;
}

// Accepts 1 to kMaxClubFileNameLength characters of ASCII letters, digits, space, "-" and "_",
// with no space at either end. For example, "Meu Time_2" passes, while " Time" and "a.b" do not.
bool IsSafeClubFileName(std::string_view name) {
    if (name.empty() || name.size() > kMaxClubFileNameLength) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '-' || c == '_';
    });
}

}  // namespace kv
