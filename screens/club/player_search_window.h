#pragma once
// The player search over every club of the game; a double click on a player opens the team
// view of his club, over the search.

#include <functional>

#include "platform/window/form.h"
#include "platform/window/layout_table.h"
#include "season/player_search.h"

namespace kv {

extern const WindowLayout kForm27Layout;

class ImageList;
class Label;
class TReportGrid;

// The marks of the search lists' picture columns: 1 a star, 2 on sale, 3 not on sale (0 draws
// nothing).
ImageList& SearchMarks();

// Empties a search's result list and writes "Procurando ..." in its result line, both shown on
// the screen before the search runs: a search over every player takes a moment, and the old
// rows and count standing meanwhile would read as its result.
void ShowSearching(TReportGrid& grid, Label& result);

// Opens the team view of a club (a team index) over the search, on the player's row. Unset, a
// double click only chooses the club.
std::function<void(int team, int player)>& PlayerSearchTeamView();

class TForm27 : public Form {
  public:
    TForm27();

    void button2Click();  // "Procurar"
    void gfindDblClick();
    // The criteria as the controls hold them.
    PlayerSearchCriteria Criteria();

  private:
    // The row's cells from the player as he now stands.
    void FillRow(int row, int player);

    bool value_ascending_ = false;
};

void ShowPlayerSearchWindow();

}  // namespace kv
