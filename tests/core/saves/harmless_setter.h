#pragma once
// The fields the table of domains calls harmless, set to chosen values in every record of a
// game: the tests that hold "harmless" to what play and the windows make of a game.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "core/saved_field_domains.h"
#include "tests/core/saves/domain_entries.h"

namespace kv::test {

// Sets the fields called harmless in every record of a game to `pick(their value)` (a whole number
// of their type, or a float): those of `only` alone where it is given, and the fields `also` names
// as if they were called so. The keys of the fields it met go to `keys`. With `running`, a field
// the load itself rewrites is left as it is: it is harmless in a file, where the load puts it
// right, not in the running game.
template <class Pick>
class HarmlessSetter : public RangesAsBetween<HarmlessSetter<Pick>> {
  public:
    HarmlessSetter(Pick pick, const std::set<std::string>* only, const std::set<std::string>& also,
                   std::set<std::string>* keys, bool running = false)
        : pick_(pick), only_(only), also_(also), keys_(keys), running_(running) {}
    void At(const char* table, std::size_t) {
        table_ = table;
        part_ = nullptr;
    }
    void AtState() { At("game_state", 0); }
    void AtPart(const char* part, std::size_t) { part_ = part; }
    template <class T>
    void Between(const char* field, const T& value, std::int64_t, std::int64_t) {
        if (!also_.empty()) Set(field, value, true);
    }
    template <class T>
    void Harmless(const char* field, const T& value, const char* why) {
        // The reasons of the fields the load rewrites say so ("a carga o põe em -1", "contado
        // de novo a cada carga").
        if (running_ && std::string_view(why).find("carga") != std::string_view::npos) return;
        Set(field, value, false);
    }
    bool ok() const { return true; }

  private:
    template <class T>
    void Set(const char* field, const T& value, bool planted) {
        if constexpr (std::is_arithmetic_v<std::remove_all_extents_t<T>>) {
            const std::string key =
                std::string(table_) + (part_ ? "." + std::string(part_) : "") + "." + field;
            if (planted && !also_.contains(key)) return;
            if (keys_) keys_->insert(key);
            if (only_ && !only_->contains(key)) return;
            EachElement(const_cast<T&>(value), [this](auto& v) { v = pick_(v); });
        }
    }

    Pick pick_;
    const std::set<std::string>* only_;
    const std::set<std::string>& also_;
    std::set<std::string>* keys_;
    bool running_;
    const char* table_ = "";
    const char* part_ = nullptr;
};

// Sets the harmless fields of `g` by `pick`, as HarmlessSetter does.
template <class Pick>
void SetHarmlessFields(GameData& g, Pick pick, const std::set<std::string>* only,
                       const std::set<std::string>& also, std::set<std::string>* keys = nullptr,
                       bool running = false) {
    RangeCheck<HarmlessSetter<Pick>> setter(g, pick, only, also, keys, running);
    EverySavedField(g, setter);
}

// The groups among `keys` that `changes` says change something (what, or "" for no words; none
// where nothing changes): the keys are halved until each group is one field, or a group whose
// fields change it only together. Each is named "a + b", with what it changed after ": ".
template <class Changes>
std::vector<std::string> Culprits(const std::set<std::string>& keys, const Changes& changes) {
    const std::optional<std::string> what = changes(keys);
    if (!what) return {};
    if (keys.size() > 1) {
        std::set<std::string> halves[2];
        for (const std::string& key : keys)
            halves[halves[0].size() * 2 < keys.size() ? 0 : 1].insert(key);
        std::vector<std::string> found;
        for (const auto& half : halves) {
            const std::vector<std::string> more = Culprits(half, changes);
            found.insert(found.end(), more.begin(), more.end());
        }
        if (!found.empty()) return found;
    }
    std::string group;
    for (const std::string& key : keys) group += (group.empty() ? "" : " + ") + key;
    return {what->empty() ? group : group + ": " + *what};
}

}  // namespace kv::test
