#include "tools/gallery/widest_names.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/club_file.h"
#include "core/field_readers.h"
#include "core/game_data.h"
#include "core/national_team_file.h"
#include "platform/base/cp1252.h"
#include "platform/gfx/text_layout.h"

namespace kv::gallery {
namespace {

namespace fs = std::filesystem;

// The widest names of one kind and the next to deal out.
class Dealer {
  public:
    explicit Dealer(const std::vector<std::string>& names) : widest_(WidestOf(names)) {}
    bool Holds(const std::string& name) const {
        return std::find(widest_.begin(), widest_.end(), name) != widest_.end();
    }
    const std::string& Next() { return widest_[next_++ % widest_.size()]; }
    bool empty() const { return widest_.empty(); }

  private:
    std::vector<std::string> widest_;
    std::size_t next_ = 0;
};

// Gives `name` the next of the widest names unless it holds one already.
template <std::size_t N>
void Deal(Dealer& dealer, PString<N>& name) {
    if (!dealer.empty() && !dealer.Holds(name.str())) name.set(dealer.Next());
}

// Links every entry of `from` not already in `to` into it.
void LinkEach(const fs::path& from, const fs::path& to, std::error_code& error) {
    for (const fs::directory_entry& e : fs::directory_iterator(from, error)) {
        const fs::path link = to / e.path().filename();
        if (!fs::exists(fs::symlink_status(link)))
            fs::create_symlink(fs::absolute(e.path()), link, error);
        if (error) return;
    }
}

// Every file `list` finds in `folder`, read by `read` into `files`; or why one could not be.
template <class File, class Read>
std::string ReadEach(const std::string& folder, std::vector<std::string> (*list)(std::string_view),
                     std::vector<File>& files, const Read& read) {
    for (const std::string& name : list(folder)) {
        std::string problem;
        auto file = read(std::string_view(folder), std::string_view(name), &problem);
        if (!file) return name + ": " + problem;
        files.push_back(std::move(*file));
    }
    return {};
}

}  // namespace

int NameWidth(const std::string& name) {
    static const Font font{"Tahoma", 8, fsBold, clBlack};
    static std::unordered_map<std::string, int> widths;
    const auto [at, added] = widths.try_emplace(name, 0);
    if (added) at->second = MeasureTextWidth(font, name);
    return at->second;
}

std::vector<std::string> WidestOf(const std::vector<std::string>& names) {
    std::set<std::string> seen;
    std::vector<std::string> widest;
    int most = 0;
    for (const std::string& name : names) most = std::max(most, NameWidth(name));
    for (const std::string& name : names)
        if (!name.empty() && NameWidth(name) >= kWidestShare * most && seen.insert(name).second)
            widest.push_back(name);
    std::stable_sort(widest.begin(), widest.end(), [](const std::string& a, const std::string& b) {
        return NameWidth(a) > NameWidth(b);
    });
    return widest;
}

std::string WriteWidestNamesTeams(const std::string& sample, const std::string& teams) {
    std::vector<ClubFile> clubs;
    std::vector<NationalTeamFile> nations;
    const std::string sample_nations = (fs::path(sample) / "selecoes").string();
    if (std::string failed = ReadEach(sample, ListClubFiles, clubs,
                                      [](auto folder, auto name, std::string* problem) {
                                          return ReadClubFile(folder, name, problem);
                                      });
        !failed.empty())
        return failed;
    if (std::string failed = ReadEach(sample_nations, ListNationalTeamFiles, nations,
                                      [](auto folder, auto name, std::string* problem) {
                                          return ReadNationalTeamFile(folder, name, problem);
                                      });
        !failed.empty())
        return failed;

    std::vector<std::string> short_names, full_names, stadiums, coaches, players;
    for (const ClubFile& c : clubs) {
        short_names.push_back(c.club.short_name.str());
        full_names.push_back(c.club.full_name.str());
        stadiums.push_back(c.club.stadium.str());
        coaches.push_back(c.club.coach_name.str());
        for (const auto& p : c.squad.player_names)
            if (IsNamedSlot(p)) players.push_back(p.str());
    }
    for (const NationalTeamFile& n : nations) {
        coaches.push_back(n.record.coach_name.str());
        for (const auto& p : n.record.player_names)
            if (IsNamedSlot(p)) players.push_back(p.str());
    }
    Dealer short_name(short_names), full_name(full_names), stadium(stadiums), coach(coaches),
        player(players);
    for (ClubFile& c : clubs) {
        Deal(short_name, c.club.short_name);
        Deal(full_name, c.club.full_name);
        Deal(stadium, c.club.stadium);
        Deal(coach, c.club.coach_name);
        for (auto& p : c.squad.player_names)
            if (IsNamedSlot(p)) Deal(player, p);
    }
    for (NationalTeamFile& n : nations) {
        // A national team exists only with a coach: one without stays without.
        if (!n.record.coach_name.empty()) Deal(coach, n.record.coach_name);
        for (auto& p : n.record.player_names)
            if (IsNamedSlot(p)) Deal(player, p);
    }

    std::error_code error;
    const fs::path to(teams), to_nations = to / "selecoes";
    fs::create_directories(to_nations, error);
    if (error) return teams + ": " + error.message();
    // Written straight: a scratch copy needs none of the care a player's files get.
    const auto write = [](const fs::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
        return static_cast<bool>(out);
    };
    for (const ClubFile& c : clubs)
        if (!write(to / c.real_name, EncodeClubFile(c.club, c.squad)))
            return c.real_name + ": não gravado";
    for (const NationalTeamFile& n : nations)
        if (!write(to_nations / n.real_name, EncodeNationalTeamFile(n.record)))
            return n.real_name + ": não gravado";
    if (fs::equivalent(sample, teams, error)) return {};
    // The pictures (crests, kits, national symbols) are the sample's own.
    LinkEach(sample, to, error);
    if (!error) LinkEach(sample_nations, to_nations, error);
    return error ? teams + ": " + error.message() : std::string();
}

void GiveWidestNames(GameData& data, const WidestFirst& first) {
    // Read as the records hold them: a game holds thousands of names, few of them different.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    static std::unordered_map<std::string, int, Hash, std::equal_to<>> widths;
    const auto width = [](std::string_view raw) {
        auto at = widths.find(raw);
        if (at == widths.end())
            at = widths.emplace(std::string(raw), NameWidth(Cp1252ToUtf8(raw))).first;
        return at->second;
    };
    // One kind of name: its widest, dealt in turn to the others.
    struct Kind {
        std::vector<std::string> widest;
        double least = 0;  // the width a name needs to be among them
        std::size_t next = 0;
    };
    const auto widest_of = [&](auto&& each_name) {
        int most = 0;
        each_name([&](auto& name) { most = std::max(most, width(name.raw())); });
        Kind kind;
        kind.least = kWidestShare * most;
        each_name([&](auto& name) {
            const std::string_view raw = name.raw();
            if (!raw.empty() && width(raw) >= kind.least &&
                std::find(kind.widest.begin(), kind.widest.end(), raw) == kind.widest.end())
                kind.widest.emplace_back(raw);
        });
        std::stable_sort(
            kind.widest.begin(), kind.widest.end(),
            [&](const std::string& a, const std::string& b) { return width(a) > width(b); });
        return kind;
    };
    const auto deal = [&](Kind& kind, auto& name) {
        if (kind.widest.empty() || name.raw().empty() || width(name.raw()) >= kind.least) return;
        name.set_raw(kind.widest[kind.next++ % kind.widest.size()]);
    };

    const int clubs = ClubLimit(data);
    const int teams = static_cast<int>(data.teams.size());
    const auto each_team = [&](int from, int to, auto field) {
        return [&data, from, to, field](auto&& visit) {
            for (int t = from; t < to; ++t) visit(data.teams[static_cast<std::size_t>(t)].*field);
        };
    };
    // A human coach's name is what he typed: it is no name of the database to deal out.
    const auto each_coach = [&](auto&& visit) {
        for (t_coach& c : data.coaches)
            if (!c.human) visit(c.name);
    };
    const auto each_player = [&](auto&& visit) {
        for (std::size_t p = 1; p < data.players.size(); ++p) visit(data.players[p].name);
    };
    // Taken from the first game that holds names of the kind: the gallery's games are made of
    // one folder, and the names a game gives as it plays must not shift the widest (a round
    // dealt after each match day is one pass over the game's names, not the measuring of them).
    static Kind club, stadium, national, coach, player;
    const auto take = [&](Kind& kind, auto&& each_name) {
        if (kind.widest.empty()) kind = widest_of(each_name);
    };
    take(club, each_team(0, clubs, &t_team::name));
    take(stadium, each_team(0, clubs, &t_team::stadium));
    take(national, each_team(clubs, teams, &t_team::name));
    take(coach, each_coach);
    take(player, each_player);
    each_team(0, clubs, &t_team::name)([&](auto& name) { deal(club, name); });
    each_team(0, clubs, &t_team::stadium)([&](auto& name) { deal(stadium, name); });
    each_team(clubs, teams, &t_team::name)([&](auto& name) { deal(national, name); });
    each_coach([&](auto& name) { deal(coach, name); });
    each_player([&](auto& name) { deal(player, name); });

    for (const int t : first.clubs)
        if (t >= 0 && t < clubs && !club.widest.empty()) {
            data.teams[static_cast<std::size_t>(t)].name.set_raw(club.widest.front());
            if (!stadium.widest.empty())
                data.teams[static_cast<std::size_t>(t)].stadium.set_raw(stadium.widest.front());
        }
    for (const int c : first.coaches)
        if (InTable(data.coaches, c) && !data.coaches[static_cast<std::size_t>(c)].human &&
            !coach.widest.empty())
            data.coaches[static_cast<std::size_t>(c)].name.set_raw(coach.widest.front());
    for (const int p : first.players)
        if (p >= 1 && InTable(data.players, p) && !player.widest.empty())
            data.players[static_cast<std::size_t>(p)].name.set_raw(player.widest.front());
    for (std::size_t c = 0; c < data.coaches.size(); ++c)
        if (data.coaches[c].human) GiveLongestCoachName(data, static_cast<int>(c));
}

std::string LongestCoachName() {
    static const std::string longest = [] {
        // Every letter a coach can type (the code page's letters), the widest taken.
        std::string letters;
        for (int c = 'A'; c <= 'Z'; ++c)
            letters += {static_cast<char>(c), static_cast<char>(c + 32)};
        for (int c = 0xC0; c <= 0xFF; ++c)
            if (c != 0xD7 && c != 0xF7) letters += static_cast<char>(c);
        letters += "\x8A\x8C\x8E\x9A\x9C\x9E\x9F";
        const std::size_t capacity = decltype(t_coach::name)::kCapacity;
        std::string widest;
        for (const char letter : letters) {
            const std::string name = Cp1252ToUtf8(std::string(capacity, letter));
            if (NameWidth(name) > NameWidth(widest)) widest = name;
        }
        return widest;
    }();
    return longest;
}

void GiveLongestCoachName(GameData& data, int coach) {
    if (!InTable(data.coaches, coach)) return;
    auto& name = data.coaches[static_cast<std::size_t>(coach)].name;
    name.set(LongestCoachName());
    for (std::size_t slot = 0; slot < data.human_coach_names.size(); ++slot)
        if (data.game_state.human_coaches[slot] == coach) data.human_coach_names[slot] = name;
}

}  // namespace kv::gallery
