// The fields the table of domains calls harmless, at the extremes of their types in the game the
// windows open on, held to what every window draws: a field only the windows read (a team's kit,
// say) is no harmless field, and is named with the window that shows it.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "core/game_data.h"
#include "platform/window/form.h"
#include "platform/window/screen.h"
#include "tests/core/saves/harmless_setter.h"
#include "tests/tools/gallery/prepared_game_suite.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/in_child.h"

namespace kv {
namespace {

constexpr int kWidth = 1024, kHeight = 768;

class HarmlessFieldsInWindows : public PreparedGameSuite {};

// The screen's picture as a number any pixel changes.
std::string PictureOf(Screen& screen) {
    const PixelView view = screen.BackBuffer();
    std::uint64_t hash = 1469598103934665603ULL;
    for (int y = 0; y < view.height; ++y)
        for (int x = 0; x < view.width; ++x)
            hash = (hash ^ view.pixels[y * view.stride / 4 + x]) * 1099511628211ULL;
    return std::to_string(hash);
}

// The values a harmless field is drawn at: the extremes of its type (a float's as a float
// holds them), -1 and 0.
enum class Extreme { kNone, kMax, kMin, kMinusOne, kZero };

template <class T>
T ValueAt(Extreme x, T v) {
    constexpr bool kFloat = std::is_floating_point_v<T>;
    switch (x) {
        case Extreme::kMax:
            return kFloat ? static_cast<T>(std::numeric_limits<float>::max())
                          : std::numeric_limits<T>::max();
        case Extreme::kMin:
            return kFloat ? static_cast<T>(-std::numeric_limits<float>::max())
                          : std::numeric_limits<T>::lowest();
        case Extreme::kMinusOne:
            return static_cast<T>(-1);
        case Extreme::kZero:
            return static_cast<T>(0);
        case Extreme::kNone:
            break;
    }
    return v;
}

// The window `e` drawn on the prepared game, in a process of its own, with the harmless fields of
// the running game (those of `only` where given, `also`'s as if harmless) set at `x`: its
// picture, or why it gave none.
std::string Drawn(const gallery::Entry& e, const gallery::Prepared& p, Extreme x,
                  const std::set<std::string>* only, const std::set<std::string>& also) {
    return gallery::InChild(
        [&] {
            if (x != Extreme::kNone)
                test::SetHarmlessFields(
                    Game(), [x](auto v) { return ValueAt(x, v); }, only, also, nullptr, true);
            std::string picture;
            const std::vector<std::string> faults =
                gallery::OpenWindow(e, p, kWidth, kHeight, [&](Screen& screen, Form&) {
                    picture = PictureOf(screen);
                    return std::vector<std::string>{};
                });
            for (const std::string& f : faults) picture += " " + f;
            return picture;
        },
        {"sem pipe", "lançou: ", "caiu\n"});
}

// The harmless fields (and `also`'s) that change what a window `drawn` takes (by its place in the
// gallery's list) draws at one of the extremes, each as "field: window, extreme". All of them are
// set at once first: only a window whose picture that changes is drawn again field by field.
std::vector<std::string> FieldsTheWindowsShow(
    const gallery::Prepared& p, const std::function<bool(std::size_t, const gallery::Entry&)>& drawn,
    const std::set<std::string>& also) {
    struct AnExtreme {
        const char* name;
        Extreme x;
    };
    const AnExtreme extremes[] = {{"o máximo do tipo", Extreme::kMax},
                                  {"o mínimo do tipo", Extreme::kMin},
                                  {"-1", Extreme::kMinusOne},
                                  {"0", Extreme::kZero}};
    // The keys the setter meets, every one of them.
    std::set<std::string> keys;
    test::SetHarmlessFields(
        Game(), [](auto v) { return v; }, nullptr, also, &keys, true);
    std::vector<std::string> named;
    const std::vector<gallery::Entry> windows = gallery::Windows();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const gallery::Entry& e = windows[i];
        if (!drawn(i, e)) continue;
        const std::string before = Drawn(e, p, Extreme::kNone, nullptr, also);
        for (const AnExtreme& x : extremes)
            if (Drawn(e, p, x.x, nullptr, also) != before)
                for (const std::string& field : test::Culprits(
                         keys,
                         [&](const std::set<std::string>& some) -> std::optional<std::string> {
                             if (Drawn(e, p, x.x, &some, also) == before) return std::nullopt;
                             return "";
                         }))
                    named.push_back(field + ": " + e.id + e.variant + ", " + x.name);
    }
    return named;
}

// A field only a window reads, called harmless (a team's kit, which the match's line-up window
// draws the shirt by), is named with that window at the extremes it shows otherwise, and no
// field called harmless changes that window's picture.
TEST_F(HarmlessFieldsInWindows, AFieldOnlyAWindowReadsIsNamed) {
    const std::vector<std::string> named = FieldsTheWindowsShow(
        prepared_, [](std::size_t, const gallery::Entry& e) { return e.id == "Form88"; },
        {"teams.kit"});
    ASSERT_FALSE(named.empty());
    for (const std::string& n : named) EXPECT_TRUE(n.starts_with("teams.kit: Form88")) << n;
}

// Every window and view of the gallery, questions included, drawn with the harmless fields at
// each extreme draws as it did before: a window reads none of them. The windows are shared out
// among a few tests so that the test command draws them side by side.
constexpr std::size_t kShares = 8;

class HarmlessFieldsInEveryWindow : public HarmlessFieldsInWindows,
                                    public ::testing::WithParamInterface<std::size_t> {};

TEST_P(HarmlessFieldsInEveryWindow, NoWindowReadsAHarmlessField) {
    const std::size_t share = GetParam();
    std::size_t drawn = 0;
    const std::vector<std::string> named = FieldsTheWindowsShow(
        prepared_,
        [&](std::size_t i, const gallery::Entry&) {
            if (i % kShares != share) return false;
            ++drawn;
            return true;
        },
        {});
    EXPECT_GT(drawn, 0u);
    for (const std::string& n : named) ADD_FAILURE() << n;
}

INSTANTIATE_TEST_SUITE_P(Shares, HarmlessFieldsInEveryWindow,
                         ::testing::Range(std::size_t{0}, kShares));

}  // namespace
}  // namespace kv
