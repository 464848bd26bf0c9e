#pragma once
// The match windows' own pictures, drawn here rather than shipped: the pitch, the four shirts
// (empty place, outfield, goalkeeper, bench), the seven event icons, the star of a star player
// and the drag cursors. Each is drawn once and kept.

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/records_match.h"
#include "platform/gfx/colors.h"
#include "platform/gfx/picture.h"
#include "platform/window/layout_table.h"
#include "ui/markup/picture_container.h"

namespace kv {

class Control;
class TUiSmoothPanel;

inline constexpr int kPitchWidth = 380;
inline constexpr int kPitchHeight = 600;
// The pitch's side and end lines stand this far in from the picture's edges, two pixels wide.
inline constexpr int kPitchLineInset = 12;
inline constexpr int kShirtSide = 55;
inline constexpr int kEventIconSide = 14;

// The mark-up labels over the dark green of a match window: see-through, their shadows one
// pixel of black, which sets small coloured text off from the green without a grey double of
// every letter beside it.
inline const std::initializer_list<LayoutProperty> kMatchMarkup = {
    {"Transparent", "True"}, {"ShadowColor", "clBlack"}, {"ShadowOffset", "1"}};

// "campogrande", "campoalpha" (the drop overlay), "camisa0".."camisa3", "i_gol", "i_golv",
// "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub", "estrela", "cursor0".."cursor3"; an empty
// picture for any other name.
const Picture& MatchPicture(std::string_view name);

// An event icon `side` pixels square (MatchPicture's at the design size); an empty picture for
// any other name.
const Picture& EventIcon(std::string_view name, int side);

// The names of the seven event icons.
const std::array<std::string_view, 7>& EventIconNames();

// The seven event icons under their names, for mark-up that shows them, grown from the design
// size as the windows grow with the screen.
void AddEventIcons(TPictureContainer& container);
void AddEventIcons(TGDIPPictureContainer& container);

// Registers the drag cursors with the screen under the numbers kMatchCursor + 0..3.
inline constexpr int kMatchCursor = 40;
void RegisterMatchCursors();

// The match windows' events panel: dark green, rounded, with a light green rim, its mark-up
// list across its width with a black one-pixel shadow.
void ShowAsEventsPanel(TUiSmoothPanel& panel);

// A match's events in such a panel (EventListMarkup): at kEventListSize points, or a point
// smaller where that holds more of them; as many lines as the panel holds, at most `most`; an
// event left out is marked, with `latest` the newest kept in view.
inline constexpr int kEventListSize = 8;
void ShowEventList(TUiSmoothPanel& panel, std::span<const t_match_event> events, int home_team,
                   int most, bool latest);

// A match window's team names: the smooth labels "nometime1" and "nometime2" over their black
// copies "nometime_s1" and "nometime_s2" show the two teams' names (home on the left, away on the
// right) shaded from each team's back colour to its text colour, readable on `ground`; no team,
// no name. Each name keeps inside its side's frame, the shape "sh1" or "sh2": from where its
// label starts (the away name: ends) to a pixel clear of the frame's line on the other side. Both
// are written at one size, up to four points smaller (never below kSmallestTextSize) where one
// does not fit its room; a name that still does not fit is cut with an ellipsis, its hint the
// whole name. Call once per window: the labels keep the size and the bounds the names left them.
void ShowTeamNames(Control& window, int home, int away, TColor ground);

// The crest a match window shows for a team: a national team of a national-team tournament's
// match shows its national symbol when there is one. Empty when there is no picture.
std::string MatchCrestPath(int team);

// The control classes the match windows' layout tables place: mark-up labels and the
// custom-drawn buttons and panels.
void RegisterMatchWindowClasses();

}  // namespace kv
