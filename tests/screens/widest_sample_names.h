#pragma once
// The players' and clubs' names of the sample database that take the most room on the pitch
// pictures' labels, for the tests that make sure the longest names a player meets still stand
// clear of the shirts around them.

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records_player.h"
#include "platform/gfx/text_layout.h"
#include "tools/sampledb/world_data.h"

namespace kv::test {

// The screens the game is drawn on: the small one, the standard ones and the two wide ones.
inline constexpr std::pair<int, int> kPitchScreenSizes[] = {
    {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};

inline std::vector<std::string_view> SplitNames(std::string_view list) {
    std::vector<std::string_view> names;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t bar = std::min(list.find('|', start), list.size());
        names.push_back(list.substr(start, bar - start));
        start = bar + 1;
    }
    return names;
}

// The `count` player names of the sample database (a first and a last name of one language, as
// a player's record holds it) that `shown` writes widest in `font`, widest first; each of them a
// different first name.
inline std::vector<std::string> WidestSampleNames(
    int count, const Font& font, const std::function<std::string(const std::string&)>& shown) {
    std::vector<std::pair<int, std::string>> widest;
    std::set<std::string> firsts;
    for (int lang = 0; lang <= static_cast<int>(sampledb::Lang::kGeorgian); ++lang) {
        const sampledb::NamePool& pool = sampledb::NamesOf(static_cast<sampledb::Lang>(lang));
        for (std::string_view first : SplitNames(pool.first)) {
            if (!firsts.insert(std::string(first)).second) continue;
            std::pair<int, std::string> best{-1, {}};
            for (std::string_view last : SplitNames(pool.last)) {
                t_player held;
                held.name.set(std::string(first) + " " + std::string(last));
                const std::string name = held.name.str();
                best = std::max(best, {MeasureTextWidth(font, shown(name)), name});
            }
            widest.push_back(best);
        }
    }
    std::sort(widest.rbegin(), widest.rend());
    std::vector<std::string> names;
    for (int i = 0; i < count && i < static_cast<int>(widest.size()); ++i)
        names.push_back(widest[i].second);
    return names;
}

}  // namespace kv::test
