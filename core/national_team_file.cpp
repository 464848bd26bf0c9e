/*
 * Converts a national-team record to and from its fixed byte layout and judges whether a team file
 * can be played. ReadNationalTeamFile loads at most one record's bytes and decodes them, repairing
 * out-of-range fields. NationalTeamFileProblem then checks size, version, country, coach and
 * squad, in that order. ReadNationalTeamFolder runs both over every listed file and plays only the
 * first usable file of each country.
 */
#include "core/national_team_file.h"

#include <algorithm>

#include "core/byte_io.h"
#include "core/club_file.h"
#include "core/record_domains.h"
#include "core/text_tables.h"
#include "platform/base/files.h"

namespace kv {
namespace {

// The leading int32, which the encoder writes as 1, is skipped; the record's fields start after
// it.
constexpr std::size_t kRecordOffset = 4;
constexpr std::int32_t kLastCharacteristic = 13;
constexpr std::int32_t kLastRealCountry = 201;
// Passed to SquadProblem as the number of others the squad needs beside a goalkeeper.
constexpr int kOutfieldPlayersOnPitch = 10;

}  // namespace

std::string EncodeNationalTeamFile(const t_national_team_file_record& n) {
    ByteWriter w;
    w.I32(1);
    w.I32(n.country);
    w.I32(n.continent);
    w.String(n.picture_name);
    w.String(n.coach_name);
    // Two zero bytes after the names bring the writer to the level's fixed position, the one the
    // decoder seeks to with kRecordOffset + 72.
    w.Zeros(2);
    w.I32(n.level);
    w.U8(n.squad_complete);
    // The level takes four bytes and the flag one, so three zero bytes put the colours at
    // kRecordOffset + 80.
    w.Zeros(3);
    w.I32(n.text_colour);
    w.I32(n.back_colour);
    w.I32(n.reserved1);
    w.Array(n.player_names);
    w.Array(n.age);
    w.Array(n.position);
    w.Array(n.starter);
    w.Array(n.characteristic1);
    w.Array(n.characteristic2);
    w.Array(n.star);
    w.U8(n.version);
    w.Array(n.side);
    w.Array(n.reserved);
    w.U8(n.reputation);
    w.Zeros(2);
    return w.Take();
}

void DecodeNationalTeamFile(std::string_view bytes, t_national_team_file_record& n) {
    ByteReader r(bytes);
    r.Seek(kRecordOffset);
    n.country = r.I32();
    n.continent = r.I32();
    r.String(n.picture_name);
    r.String(n.coach_name);
    // Seeks instead of relying on how far the name reads moved, so the level is always found at
    // its fixed position.
    r.Seek(kRecordOffset + 72);
    n.level = r.I32();
    n.squad_complete = r.U8();
    r.Seek(kRecordOffset + 80);
    n.text_colour = r.I32();
    n.back_colour = r.I32();
    n.reserved1 = r.I32();
    r.Array(n.player_names);
    r.Array(n.age);
    r.Array(n.position);
    r.Array(n.starter);
    r.Array(n.characteristic1);
    r.Array(n.characteristic2);
    r.Array(n.star);
    n.version = r.U8();
    r.Array(n.side);
    r.Array(n.reserved);
    // The reputation byte is the last one read; anything above 5 reads as 5.
    n.reputation = std::min<std::uint8_t>(r.U8(), 5);
    n.level = std::clamp(n.level, kMinTeamLevel, kMaxTeamLevel);
    CleanPictureNameRead(n.picture_name);
    CleanNameRead(n.coach_name);
    for (int i = 0; i < kNationalSquadSlots; ++i) {
        CleanNameRead(n.player_names[i]);
        n.star[i] = n.star[i] != 0 ? 1 : 0;
        // Ages are clamped only in named slots, so an empty slot keeps whatever age its bytes
        // hold. The position is never changed, and IsUsableNationalSquadSlot rejects a bad one.
        if (IsNamedSlot(n.player_names[i]))
            n.age[i] = std::clamp(n.age[i], kMinPlayerAge, kMaxPlayerAge);
        if (n.characteristic1[i] < 0 || n.characteristic1[i] > kLastCharacteristic) {
            n.characteristic1[i] = 0;
        }
        if (n.characteristic2[i] < 0 || n.characteristic2[i] > kLastCharacteristic) {
            n.characteristic2[i] = 0;
        }
        if (n.side[i] > 1) n.side[i] = 0;
    }
}

std::optional<NationalTeamFile> ReadNationalTeamFile(std::string_view folder, std::string_view name,
                                                     std::string* problem) {
    const std::string path = ResolvePath(JoinPath(NativePath(folder), name));
    // kHead reads just the record's length from a longer file. A shorter file leaves size below
    // kNationalTeamFileSize, which NationalTeamFileProblem then reports.
    const FileContents bytes = ReadRegularFile(path, kNationalTeamFileSize, ReadLimit::kHead);
    if (!bytes.ok()) {
        if (problem) *problem = UnreadableFileProblem(bytes.status);
        return std::nullopt;
    }
    NationalTeamFile file;
    // The name comes from the resolved path; ReadNationalTeamFolder quotes it when a later file
    // repeats the country.
    file.real_name = FileNameOf(path);
    file.size = bytes.bytes.size();
    DecodeNationalTeamFile(bytes.bytes, file.record);
    return file;
}

bool WriteNationalTeamFile(std::string_view path, const t_national_team_file_record& record) {
    return WriteFileAtomic(path, EncodeNationalTeamFile(record));
}

std::vector<std::string> ListNationalTeamFiles(std::string_view folder) {
    return ListFiles(NativePath(folder), "*.s11");
}

std::string NationalTeamFileName(int country) {
    return std::to_string(country) + ".s11";
}

bool IsUsableNationalTeam(const t_national_team_file_record& n) {
    return n.version == kNationalTeamFileVersion && n.country >= 0 &&
           n.country <= kLastRealCountry && !n.coach_name.empty();
}

bool IsUsableNationalSquadSlot(const t_national_team_file_record& n, int index) {
    if (index < 0 || index >= kNationalSquadSlots) return false;
    return IsPlayableName(n.player_names[index]) && n.position[index] >= 0 &&
           n.position[index] <= 4;
}

bool IsNationalSquadComplete(const t_national_team_file_record& n) {
    return HasGoalkeeperAndOthers(n.player_names, n.position, 15);
}

std::string NationalTeamFileProblem(const NationalTeamFile& file) {
    const t_national_team_file_record& n = file.record;
    // Checks stop at the first problem. A short or wrong-version file is reported before its
    // country or coach, which may be zero because of the missing bytes.
    if (std::string problem = SizeOrVersionProblem(file.size, kNationalTeamFileSize, n.version,
                                                   kNationalTeamFileVersion);
        !problem.empty())
        return problem;
    if (n.country < 0 || n.country > kLastRealCountry)
        return "país desconhecido (" + std::to_string(n.country) + ")";
    if (n.coach_name.empty()) return "seleção sem técnico";
    SquadCount count;
    for (int i = 0; i < kNationalSquadSlots; ++i)
        if (IsUsableNationalSquadSlot(n, i))
            ++(n.position[i] == 0 ? count.goalkeepers : count.others);
    return SquadProblem(count, kOutfieldPlayersOnPitch);
}

std::vector<NationalTeamFolderEntry> ReadNationalTeamFolder(std::string_view folder) {
    std::vector<NationalTeamFolderEntry> entries;
    // The file each country's national team comes from, once one is played.
    std::array<std::string, kLastRealCountry + 1> played_from;
    for (const std::string& name : ListNationalTeamFiles(folder)) {
        NationalTeamFolderEntry& entry = entries.emplace_back();
        entry.name = name;
        entry.file = ReadNationalTeamFile(folder, name, &entry.problem);
        if (entry.file) entry.problem = NationalTeamFileProblem(*entry.file);
        if (entry.problem.empty()) {
            // An empty problem means the country passed the 0..201 check, so this index stays
            // within played_from.
            std::string& first = played_from[static_cast<std::size_t>(entry.file->record.country)];
            // Files are taken in listing order, so the first listed file of a country is kept;
            // later ones get a problem naming it and are not played.
            if (first.empty())
                first = entry.file->real_name;
            else
                entry.problem =
                    "seleção repetida: " + std::string(CountryName(entry.file->record.country)) +
                    " já vem de " + first;
        }
    }
    return entries;
}

}  // namespace kv
