/*
 * Runs the club's player search window. A name box, eight combos and four check boxes build a
 * PlayerSearchCriteria, the "Procurar" button runs SearchPlayers, and FillRow writes each found
 * player into the grid. Hidden columns carry each player's index and raw value. Double-clicking a
 * row opens the player's team through the function stored in PlayerSearchTeamView and then refills
 * every row from the game data. The value column sorts through the hidden raw numbers rather than
 * its text. SearchMarks and ShowSearching are shared with the national call-up window.
 */
#include "screens/club/player_search_window.h"

#include <memory>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/money_text.h"
#include "core/text_tables.h"
#include "core/types.h"
#include "platform/gfx/canvas.h"
#include "platform/window/busy_cursor.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/image_list.h"
#include "platform/window/layout_builder.h"
#include "platform/window/screen.h"
#include "screens/club/club_money_window_parts.h"
#include "screens/main/main_window.h"
#include "screens/start/country_columns.h"
#include "screens/start/star_points.h"
#include "screens/start/window_layout.h"
#include "ui/grid/column_classes.h"
#include "ui/grid/report_grid.h"
#include "ui/markup/markup_check_box.h"

namespace kv {
namespace {

constexpr std::string_view kAny = "Qualquer";

// ckpais starts checked, so a search is limited to the chosen league's country unless the user
// unticks it; in the custom championship the constructor hides ckpais and combopais.
const LayoutControl kControls[] = {
    ClubLabel("Label1", 16, 10, 300, "Procurar jogador", kClubHeadingFont),
    ClubLabel("Label2", 16, 40, 40, "Nome:"),
    {.name = "Edit1",
     .class_name = "TEdit",
     .bounds = {60, 36, 200, 21},
     .properties = {{"MaxLength", "20"}, {"TabOrder", "0"}}},
    ClubLabel("Label3", 60, 60, 220, "(deixe em branco para qualquer)"),
    ClubLabel("lbc2", 300, 20, 140, "Posição:"),
    {.name = "c2",
     .class_name = "TComboBox",
     .bounds = {300, 36, 140, 21},
     .properties = {{"TabOrder", "1"}}},
    ClubLabel("lbc1", 450, 20, 140, "Força:"),
    {.name = "c1",
     .class_name = "TComboBox",
     .bounds = {450, 36, 140, 21},
     .properties = {{"TabOrder", "2"}}},
    ClubLabel("lbc3", 600, 20, 140, "Idade:"),
    {.name = "c3",
     .class_name = "TComboBox",
     .bounds = {600, 36, 140, 21},
     .properties = {{"TabOrder", "3"}}},
    ClubLabel("lbc4", 300, 66, 140, "Valor:"),
    {.name = "c4",
     .class_name = "TComboBox",
     .bounds = {300, 82, 140, 21},
     .properties = {{"TabOrder", "4"}}},
    ClubLabel("lbc7", 450, 66, 140, "Nacionalidade:"),
    {.name = "c7",
     .class_name = "TComboBox",
     .bounds = {450, 82, 140, 21},
     .properties = {{"TabOrder", "5"}}},
    ClubLabel("lbcombo_lado", 600, 66, 140, "Lado:"),
    {.name = "combo_lado",
     .class_name = "TComboBox",
     .bounds = {600, 82, 140, 21},
     .properties = {{"TabOrder", "6"}}},
    ClubLabel("lbc5", 300, 112, 140, "Característica 1:"),
    {.name = "c5",
     .class_name = "TComboBox",
     .bounds = {300, 128, 140, 21},
     .properties = {{"TabOrder", "7"}}},
    ClubLabel("lbc6", 450, 112, 140, "Característica 2:"),
    {.name = "c6",
     .class_name = "TComboBox",
     .bounds = {450, 128, 140, 21},
     .properties = {{"TabOrder", "8"}}},
    {.name = "ckavenda",
     .class_name = "TMarkupCheckBox",
     .bounds = {16, 86, 270, 18},
     .caption = "Só mostrar jogadores à venda",
     .font = kClubTextFont,
     .properties = {{"TabOrder", "9"}, {"Transparent", "True"}}},
    {.name = "ckemp",
     .class_name = "TMarkupCheckBox",
     .bounds = {16, 106, 270, 18},
     .caption = "Só mostrar disponíveis para empréstimo",
     .font = kClubTextFont,
     .properties = {{"TabOrder", "10"}, {"Transparent", "True"}}},
    {.name = "ckestrela",
     .class_name = "TMarkupCheckBox",
     .bounds = {16, 126, 270, 18},
     .caption = "Só mostrar jogadores com estrela",
     .font = kClubTextFont,
     .properties = {{"TabOrder", "11"}, {"Transparent", "True"}}},
    {.name = "ckpais",
     .class_name = "TMarkupCheckBox",
     .bounds = {16, 146, 270, 18},
     .caption = "Só mostrar jogadores atuando no(a):",
     .font = kClubTextFont,
     .properties = {{"TabOrder", "12"}, {"Transparent", "True"}, {"Checked", "True"}}},
    {.name = "combopais",
     .class_name = "TComboBox",
     .bounds = {34, 166, 200, 21},
     .properties = {{"TabOrder", "13"}}},
    {.name = "button2",
     .class_name = "TUiGlowButton",
     .bounds = {600, 122, 140, 26},
     .caption = "Procurar",
     .properties = {{"TabOrder", "14"}}},
    ClubLabel("Label9", 300, 172, 300, "", kClubHeadingFont),
    {.name = "gfind",
     .class_name = "TReportGrid",
     .bounds = {8, 196, 764, 356},
     .properties = {{"Options", "goHeader, goSelectFullRow"},
                    {"RowSize", "18"},
                    {"TabOrder", "15"}}},
    {.name = "bt3",
     .class_name = "TSchemeButton",
     .bounds = {750, 6, 24, 22},
     .caption = "X",
     .properties = {{"TabOrder", "16"}}},
};

struct Column {
    const char* name;
    const char* header;
    int width;  // 0: hidden
    bool number;
};
// gcid and gcvalortmp are hidden; the constructor adds the on-sale mark column right after
// gchabilidade and puts a flag and a star column before all of these.
constexpr Column kColumns[] = {
    {"gcnome", "Jogador", 120, false},
    {"gcclube", "Clube", 114, false},
    {"gcposicao", "P", 24, false},
    {"gclado", "L", 24, false},
    {"gcforca", "F", 30, true},
    {"gcidade", "Idade", 40, true},
    {"gcsalario", "Salário", 70, false},
    {"gcpasse", "Passe", 84, false},
    {"gchabilidade", "Caract.", 70, false},
    {"gcid", "", 0, true},
    {"gcvalortmp", "", 0, true},
    {"gcgols", "Gols carr.", 60, true},
};

// The list's items, with "Qualquer" last; its index maps to kAnyChoice.
// `images` gives each item's picture; "Qualquer" has none.
void FillChoices(ComboBox& combo, std::vector<std::string> items, int chosen,
                 std::vector<int> images = {}) {
    // With a 4-entry table and `chosen` -1 the combo holds 5 items and index 4, "Qualquer", is
    // chosen; `images` gives one picture per item before "Qualquer".
    items.emplace_back(kAny);
    const int last = static_cast<int>(items.size()) - 1;
    combo.SetItems(std::move(items), std::move(images));
    combo.SetItemIndex(chosen < 0 ? last : chosen);
}

template <std::size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& table,
                               std::size_t count = N) {
    // Copies the first `count` entries; `count` must not exceed N.
    return {table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count)};
}

int Choice(const ComboBox& combo) {
    const int i = combo.ItemIndex();
    // kAnyChoice for the last item, "Qualquer", or for no selection; any other index passes
    // through.
    return i < 0 || i >= static_cast<int>(combo.Items().size()) - 1 ? kAnyChoice : i;
}

TGrCustomColumn& AddMarkColumn(TReportGrid& grid, const char* name, const char* header, int width) {
    // The column's cells pick SearchMarks pictures by number.
    auto column = std::make_unique<TGrImageColumn>(name);
    column->Images = &SearchMarks();
    TGrCustomColumn& added = grid.Columns().Add(std::move(column));
    added.Header().SetCaption(header);
    added.SetWidth(width);
    return added;
}

std::string MoneyCell(Money amount) {
    // The amount in whole units with its digits grouped; the text cannot be sorted numerically,
    // which is why gcvalortmp exists.
    return FormatDigitGroups(MoneyToWholeUnits(amount));
}

}  // namespace

// The marks of the star and on-sale columns, by the cells' numbers: 1 a star, 2 on sale,
// 3 not on sale (0 draws nothing).
ImageList& SearchMarks() {
    // Built once, on the first call; the order of Add calls sets the numbers: the blank picture,
    // the star, then one disc per colour in the loop.
    static ImageList marks = [] {
        constexpr int kSide = 14;
        ImageList list(kSide, kSide);
        list.Add(Picture(kSide, kSide));
        list.Add(StarMark(kSide, 6.5, 2.8, static_cast<TColor>(0x0080C0),
                          static_cast<TColor>(0x00D7FF)));
        for (const TColor colour : {static_cast<TColor>(0x00B000), static_cast<TColor>(0xC0C0C0)})
            list.Add(DiscMark(kSide, {3, 3, 11, 11}, static_cast<TColor>(0x404040), colour));
        return list;
    }();
    return marks;
}

std::function<void(int team, int player)>& PlayerSearchTeamView() {
    // Empty until some other code assigns it; while empty, a double-click only records the viewed
    // team.
    static std::function<void(int, int)> open;
    return open;
}

const WindowLayout kForm27Layout =
    ClubWindowLayout("Form27", "TForm27", 780, 560, "Procurar jogador", kControls);

TForm27::TForm27() : Form("Form27") {
    BuildClubWindow(*this, kForm27Layout, "bt3");
    const GameData& data = Game();
    FillChoices(ControlNamed<ComboBox>(*this, "c2"), Texts(position_names), kAnyChoice);
    // The strength combo starts on its first entry; every other combo starts on "Qualquer".
    FillChoices(ControlNamed<ComboBox>(*this, "c1"), Texts(kSearchStrengthChoices), 0);
    FillChoices(ControlNamed<ComboBox>(*this, "c3"), Texts(kSearchAgeChoices), kAnyChoice);
    FillChoices(ControlNamed<ComboBox>(*this, "c4"), Texts(kSearchValueChoices), kAnyChoice);
    // The nationalities and the countries with leagues show their flags.
    ImageList& flags = FlagImages(*this);
    std::vector<int> nationality_flags;
    // One entry per country below kCustomChampionship, using the country's own flag when the image
    // list has that many and -1, no picture, otherwise.
    for (int c = 0; c < kCustomChampionship; ++c)
        nationality_flags.push_back(c < flags.Count() ? c : -1);
    auto& nationalities = ControlNamed<ComboBox>(*this, "c7");
    nationalities.images = &flags;
    FillChoices(nationalities, Texts(country_names, kCustomChampionship), kAnyChoice,
                std::move(nationality_flags));
    FillChoices(ControlNamed<ComboBox>(*this, "c5"), Texts(characteristic_names), kAnyChoice);
    FillChoices(ControlNamed<ComboBox>(*this, "c6"), Texts(characteristic_names), kAnyChoice);
    FillChoices(ControlNamed<ComboBox>(*this, "combo_lado"), {"Direito", "Esquerdo"}, kAnyChoice);
    if (data.game_state.main_country == kCustomChampionship) {
        // The custom championship's clubs are the only ones searched: no country to choose.
        auto& country = ControlNamed<Control>(*this, "ckpais");
        country.SetVisible(false);
        ControlNamed<Control>(*this, "combopais").SetVisible(false);
        // ckestrela takes the top that ckpais had.
        ControlNamed<Control>(*this, "ckestrela").SetTop(country.Top());
    } else {
        std::vector<std::string> leagues;
        std::vector<int> league_flags;
        // The combo starts on the first league of DefaultSearchCountry; when no league matches,
        // `chosen` stays -1, nothing is selected and Criteria sets no league country.
        const int first = DefaultSearchCountry(data);
        int chosen = -1;
        for (const t_league_config& config : data.league_configs) {
            // Only the first matching league is chosen, even if several share the country.
            if (config.country == first && chosen < 0) chosen = static_cast<int>(leagues.size());
            leagues.emplace_back(CountryName(config.country));
            league_flags.push_back(
                config.country >= 0 && config.country < flags.Count() ? config.country : -1);
        }
        auto& combo = ControlNamed<ComboBox>(*this, "combopais");
        combo.images = &flags;
        combo.SetItems(std::move(leagues), std::move(league_flags));
        combo.SetItemIndex(chosen);
    }

    auto& grid = ControlNamed<TReportGrid>(*this, "gfind");
    // The flag column comes first, then the star column, then kColumns in order.
    AddFlagColumn(grid, "gcpais");
    AddMarkColumn(grid, "gcimg", "", 20);
    for (const Column& c : kColumns) {
        TGrCustomColumn& column = grid.Columns().Add(c.name, c.number ? ckInteger : ckString);
        column.Header().SetCaption(c.header);
        column.SetWidth(c.width);
        column.SetVisible(c.width > 0);
        if (c.number) column.SetSortType(stNumeric);
        // Puts the on-sale column right after Caract., ahead of the hidden id and value columns.
        if (std::string_view(c.name) == "gchabilidade")
            AddMarkColumn(grid, "gcavenda", "À venda", 50);
    }
    BandReportRows(grid);
    FitListsToWholeRows(*this);
    // The value column sorts by the amount behind its grouped digits.
    grid.on_header_click = [this, &grid](int col, bool& sort) {
        // Clicks on any other column leave `sort` as it is, so the grid sorts them itself.
        if (!grid.Columns().IsValidIndex(col) || grid.Columns().GetItem(col).Name() != "gcpasse")
            return;
        // The grid's own sort is cancelled and the hidden numbers are sorted instead, flipping
        // direction on each click.
        sort = false;
        value_ascending_ = !value_ascending_;
        grid.SortColumn(*grid.Columns().ColumnByName("gcvalortmp"), value_ascending_);
    };
    grid.on_dbl_click = [this] { gfindDblClick(); };
    ControlNamed<Control>(*this, "button2").on_click = [this] { button2Click(); };
    DoCreate();
}

// Shared with the national call-up window's search.
void ShowSearching(TReportGrid& grid, Label& result) {
    grid.ClearRows();
    result.SetCaption("Procurando ...");
    // Only the paint, not the input waiting: a click taken now would act on a window in the
    // middle of its search.
    result.Update();
}

PlayerSearchCriteria TForm27::Criteria() {
    PlayerSearchCriteria c;
    c.name = ControlNamed<Edit>(*this, "Edit1").Text();
    c.position = Choice(ControlNamed<ComboBox>(*this, "c2"));
    c.strength = Choice(ControlNamed<ComboBox>(*this, "c1"));
    c.age = Choice(ControlNamed<ComboBox>(*this, "c3"));
    c.value = Choice(ControlNamed<ComboBox>(*this, "c4"));
    c.nationality = Choice(ControlNamed<ComboBox>(*this, "c7"));
    c.characteristic1 = Choice(ControlNamed<ComboBox>(*this, "c5"));
    c.characteristic2 = Choice(ControlNamed<ComboBox>(*this, "c6"));
    c.side = Choice(ControlNamed<ComboBox>(*this, "combo_lado"));
    c.on_sale = ControlNamed<TMarkupCheckBox>(*this, "ckavenda").Checked();
    c.offered_for_loan = ControlNamed<TMarkupCheckBox>(*this, "ckemp").Checked();
    c.star = ControlNamed<TMarkupCheckBox>(*this, "ckestrela").Checked();
    const GameData& data = Game();
    // The index into league_configs, matching the order the constructor filled combopais in.
    const int league = ControlNamed<ComboBox>(*this, "combopais").ItemIndex();
    // The league country is set only when ckpais is ticked and a league is selected; otherwise
    // c.league_country keeps its default.
    if (ControlNamed<TMarkupCheckBox>(*this, "ckpais").Checked() && league >= 0 &&
        league < static_cast<int>(data.league_configs.size()))
        c.league_country = data.league_configs[static_cast<std::size_t>(league)].country;
    return c;
}

void TForm27::button2Click() {
    // The busy cursor lasts until this method returns.
    const BusyCursor busy;
    auto& grid = ControlNamed<TReportGrid>(*this, "gfind");
    auto& result = ControlNamed<Label>(*this, "Label9");
    // Clears the grid and paints "Procurando ..." before the search starts.
    ShowSearching(grid, result);
    const GameData& data = Game();
    const std::vector<int> found = SearchPlayers(data, Criteria());
    // Inside an update the new rows come in the order the list's header marks.
    grid.BeginUpdate();
    for (const int index : found) FillRow(grid.AddRow(), index);
    grid.EndUpdate();
    result.SetCaption(PlayersFoundText(found.size()));
}

void TForm27::FillRow(int row, int index) {
    auto& grid = ControlNamed<TReportGrid>(*this, "gfind");
    const GameData& data = Game();
    const t_player& p = data.players[static_cast<std::size_t>(index)];
    auto cell = [&](const char* column, const std::string& text) {
        grid.SetCellTextByVariant(column, row, text);
    };
    // The flag cell gets the nationality as it is; the country-name hint is added only for 0 to
    // kCountryCount - 1.
    const bool known_country = p.nationality >= 0 && p.nationality < kCountryCount;
    SetFlagCell(grid, "gcpais", row, p.nationality);
    if (known_country)
        grid.GetCellByVariant("gcpais", row)
            .SetHint(std::string(country_names[static_cast<std::size_t>(p.nationality)]));
    cell("gcimg", p.star ? "1" : "0");
    cell("gcnome", p.name.str());
    // The club is blank when the player's team index is out of range.
    cell("gcclube", InTable(data.teams, p.team)
                        ? data.teams[static_cast<std::size_t>(p.team)].name.str()
                        : std::string());
    // Empty text for any position outside 0 to 4.
    cell("gcposicao", p.position >= 0 && p.position < 5
                          ? std::string(position_letters[static_cast<std::size_t>(p.position)])
                          : "");
    // Side 1 reads "E"; any other value reads "D".
    cell("gclado", p.side == 1 ? "E" : "D");
    cell("gcforca", std::to_string(p.strength));
    cell("gcidade", std::to_string(p.age));
    cell("gcsalario", MoneyCell(p.wage));
    cell("gcpasse", MoneyCell(p.value));
    // The characteristic cell and its hint are filled only when both characteristics are in 0 to
    // 13.
    auto known = [](int c) { return c >= 0 && c < 14; };
    if (known(p.characteristic1) && known(p.characteristic2)) {
        const auto a = static_cast<std::size_t>(p.characteristic1);
        const auto b = static_cast<std::size_t>(p.characteristic2);
        cell("gchabilidade",
             std::string(characteristic_abbrevs[a]) + "/" + std::string(characteristic_abbrevs[b]));
        grid.GetCellByVariant("gchabilidade", row)
            .SetHint(std::string(characteristic_names[a]) + "/" +
                     std::string(characteristic_names[b]));
    }
    // "2" draws the on-sale disc and "3" the other one.
    cell("gcavenda", p.on_sale ? "2" : "3");
    // The hidden id is what a double-click and the refill after it read back.
    cell("gcid", std::to_string(index));
    // The raw whole-unit amount the value column's header click sorts by.
    cell("gcvalortmp", std::to_string(MoneyToWholeUnits(p.value)));
    cell("gcgols", std::to_string(p.goals));
}

void TForm27::gfindDblClick() {
    auto& grid = ControlNamed<TReportGrid>(*this, "gfind");
    const int row = grid.SelectedRow();
    if (row < 0 || row >= grid.GetRowCount()) return;
    const std::string id = grid.GetCellTextByVariant("gcid", row);
    const GameData& data = Game();
    // std::stoi throws on text that is not a number; the ids FillRow writes always are.
    const int player = id.empty() ? -1 : std::stoi(id);
    if (!InTable(data.players, player)) return;
    const int team = data.players[static_cast<std::size_t>(player)].team;
    // Recorded even when no team view is set.
    MainWindowSelections().viewed_team = team;
    auto& open = PlayerSearchTeamView();
    if (!open) return;
    open(team, player);
    // A purchase, an offer or a loan in the team view moves players: the rows show them as they
    // now stand, in the same order.
    for (int r = 0; r < grid.GetRowCount(); ++r) {
        const std::string shown = grid.GetCellTextByVariant("gcid", r);
        const int p = shown.empty() ? -1 : std::stoi(shown);
        // Rows whose id no longer names a player keep their old text.
        if (InTable(Game().players, p)) FillRow(r, p);
    }
    // Repaints the grid with the refilled rows.
    grid.Invalidate();
}

void ShowPlayerSearchWindow() {
    // Shows the window through ShowClubWindow for TForm27.
    ShowClubWindow<TForm27>();
}

}  // namespace kv
