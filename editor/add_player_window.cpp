/*
 * Builds the add player and edit player dialogs from one shared control table and one class.
 * PlayerDialog fills the position, side and country lists. It refills both characteristic lists
 * whenever the position changes, and it maps the keys 0 to 9 and F1 to F10 onto those lists. A
 * slot of 0 means adding; a positive slot first loads that player from the editor's database into
 * the controls. The first button reads the controls back into PlayerFields and passes them to the
 * database's add or edit call for a club or a national team, and the dialog closes only when that
 * call returns no message.
 */
#include "editor/add_player_window.h"

#include "core/text_tables.h"
#include "editor/country_combo.h"
#include "editor/editor_session.h"
#include "platform/window/button.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/keys.h"
#include "platform/window/label.h"
#include "platform/window/message_box.h"
#include "platform/window/track_bar.h"
#include "screens/start/window_layout.h"

#include <algorithm>

namespace kv {
namespace {

// The caption font shared by every row label. kPlain turns AutoSize off so each label keeps its
// given bounds, and makes it transparent so the form's colour shows behind it.
constexpr LayoutFont kCaption = {"Tahoma", 8, fsBold, clWhite};
const std::initializer_list<LayoutProperty> kPlain = {{"AutoSize", "False"},
                                                      {"Transparent", "True"}};

// One caption label, placed 3 pixels below `top` so its text lines up with the 21-pixel control
// beside it. For example, top 36 puts the label at 39.
#define KV_CAPTION(label_name, text, top)                                            \
    {                                                                                \
        .name = label_name, .class_name = "TLabel", .bounds = {12, top + 3, 80, 16}, \
        .caption = text, .font = kCaption, .properties = kPlain                      \
    }

// Every control the two dialogs share, in tab order 0 to 7; only the title text differs. The class
// finds these controls with ControlNamed, so renaming a control here means renaming its lookup
// too.
#define KV_PLAYER_ROWS(title)                                                         \
    {.name = "Label8",                                                                \
     .class_name = "TLabel",                                                          \
     .bounds = {12, 8, 250, 20},                                                      \
     .caption = title,                                                                \
     .font = {"Tahoma", 11, fsBold, clWhite},                                         \
     .properties = kPlain},                                                           \
        KV_CAPTION("Label1", "Nome:", 36),                                            \
        {.name = "Edit1",                                                             \
         .class_name = "TEdit",                                                       \
         .bounds = {96, 36, 200, 21},                                                 \
         .properties = {{"TabOrder", "0"}, {"MaxLength", "20"}}},                     \
        KV_CAPTION("Label2", "Posição:", 62),                                         \
        {.name = "ComboBox1",                                                         \
         .class_name = "TComboBox",                                                   \
         .bounds = {96, 62, 120, 21},                                                 \
         .properties = {{"TabOrder", "1"}}},                                          \
        KV_CAPTION("Label3", "Lado:", 88),                                            \
        {.name = "ComboBox4",                                                         \
         .class_name = "TComboBox",                                                   \
         .bounds = {96, 88, 120, 21},                                                 \
         .properties = {{"TabOrder", "2"}}},                                          \
        KV_CAPTION("Label4", "País:", 114),                                           \
        {.name = "combo1",                                                            \
         .class_name = "TComboBox",                                                   \
         .bounds = {96, 114, 200, 21},                                                \
         .properties = {{"TabOrder", "3"}}},                                          \
        KV_CAPTION("Label6", "Caract. 1:", 140),                                      \
        {.name = "ComboBox2",                                                         \
         .class_name = "TComboBox",                                                   \
         .bounds = {96, 140, 200, 21},                                                \
         .properties = {{"TabOrder", "4"}}},                                          \
        KV_CAPTION("Label7", "Caract. 2:", 166),                                      \
        {.name = "ComboBox3",                                                         \
         .class_name = "TComboBox",                                                   \
         .bounds = {96, 166, 200, 21},                                                \
         .properties = {{"TabOrder", "5"}}},                                          \
        KV_CAPTION("Label9", "Idade:", 194),                                          \
        {.name = "TrackBar1",                                                         \
         .class_name = "TTrackBar",                                                   \
         .bounds = {96, 192, 160, 26},                                                \
         .color = 0x006600,                                                           \
         .properties = {{"TabOrder", "6"}}},                                          \
        {.name = "Label5",                                                            \
         .class_name = "TLabel",                                                      \
         .bounds = {262, 197, 34, 16},                                                \
         .caption = "25",                                                             \
         .font = kCaption,                                                            \
         .properties = kPlain},                                                       \
    {                                                                                 \
        .name = "CheckBox1", .class_name = "TCheckBox", .bounds = {96, 224, 100, 17}, \
        .caption = "Estrela", .font = kCaption, .color = 0x006600, .properties = {    \
            {"TabOrder", "7"}                                                         \
        }                                                                             \
    }

// The add dialog: the shared rows plus two buttons. The "Default" property lets Enter press the
// first button, and "Cancel" lets Escape press the second.
const LayoutControl kForm5Controls[] = {
    KV_PLAYER_ROWS("Adicionar jogador"),
    {.name = "BitBtn1",
     .class_name = "TButton",
     .bounds = {124, 252, 84, 25},
     .caption = "Adicionar",
     .properties = {{"TabOrder", "8"}, {"Default", "True"}}},
    {.name = "BitBtn2",
     .class_name = "TButton",
     .bounds = {214, 252, 84, 25},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "9"}, {"Cancel", "True"}}},
};

// The edit dialog differs from the add dialog only in its title and in the caption of its first
// button.
const LayoutControl kForm6Controls[] = {
    KV_PLAYER_ROWS("Editar jogador"),
    {.name = "BitBtn1",
     .class_name = "TButton",
     .bounds = {124, 252, 84, 25},
     .caption = "OK",
     .properties = {{"TabOrder", "8"}, {"Default", "True"}}},
    {.name = "BitBtn2",
     .class_name = "TButton",
     .bounds = {214, 252, 84, 25},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "9"}, {"Cancel", "True"}}},
};
#undef KV_PLAYER_ROWS
#undef KV_CAPTION

}  // namespace

// Both forms are the same size, borderless and centred on the screen. The buttons end at 277,
// inside the 288-pixel client height.
const WindowLayout kForm5Layout = {
    .name = "Form5",
    .class_name = "TForm5",
    .client_width = 310,
    .client_height = 288,
    .caption = "Adicionar jogador",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = 0x006600,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm5Controls,
};

const WindowLayout kForm6Layout = {
    .name = "Form6",
    .class_name = "TForm6",
    .client_width = 310,
    .client_height = 288,
    .caption = "Editar jogador",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = 0x006600,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm6Controls,
};

// Items of the first characteristic list, each labelled with the function key that picks it. A
// goalkeeper (position 0) gets table entries 0 to 3 as "F1" to "F4"; any other position gets
// entries 4 to 13 as "F1" to "F10". A list index plus the position's offset (0 or 4) is therefore
// the table index, which BitBtn1Click and ShowSlot rely on.
std::vector<std::string> FirstCharacteristics(int position) {
    std::vector<std::string> items;
    const int count = position == 0 ? 4 : 10;
    const int base = position == 0 ? 0 : 4;
    for (int k = 1; k <= count; ++k)
        items.push_back("F" + std::to_string(k) + " - " +
                        std::string(characteristic_names[base + k - 1]));
    return items;
}

// Holds the same entries as FirstCharacteristics, labelled with the digit key that picks each one.
// For position 2, item 0 is "0 - " with table entry 4, and item 9 is "9 - " with entry 13.
std::vector<std::string> SecondCharacteristics(int position) {
    std::vector<std::string> items;
    const int count = position == 0 ? 4 : 10;
    const int base = position == 0 ? 0 : 4;
    for (int k = 0; k < count; ++k)
        items.push_back(std::to_string(k) + " - " + std::string(characteristic_names[base + k]));
    return items;
}

// A `slot` of 0 opens an empty dialog; a positive slot is the 1-based squad slot to show and later
// overwrite. `national` picks the national team tables over the club ones and hides the country
// row, because a national slot stores no nationality of its own.
PlayerDialog::PlayerDialog(std::string name, const WindowLayout& layout, bool national, int slot)
    : Form(std::move(name)), national_(national), slot_(slot) {
    // Comes first because every ControlNamed lookup below needs the controls this builds.
    BuildWindowLayout(*this, layout);
    auto& position = ControlNamed<ComboBox>(*this, "ComboBox1");
    position.SetItems({"Goleiro", "Lateral", "Zagueiro", "Meio Campo", "Atacante"});
    position.SetItemIndex(0);
    position.on_change = [this] { ComboBox1Change(); };
    auto& side = ControlNamed<ComboBox>(*this, "ComboBox4");
    side.SetItems({"Direito", "Esquerdo"});
    side.SetItemIndex(0);
    auto& country = ControlNamed<ComboBox>(*this, "combo1");
    FillCountryCombo(country);
    // Offers again the country last used for an added club player. A value of 0 counts as none and
    // falls back to the home country.
    const int last = Editor().db.last_nationality();
    country.SetItemIndex(last > 0 ? last : kHomeCountry);
    if (national_) {
        country.Hide();
        ControlNamed<Label>(*this, "Label4").Hide();
    }
    // Fills both characteristic lists for the goalkeeper chosen above; the lists stay empty until
    // this runs.
    ComboBox1Change();
    auto& age = ControlNamed<TrackBar>(*this, "TrackBar1");
    age.SetRange(kMinPlayerAge, kMaxPlayerAge);
    // 25 matches the caption Label5 starts with, so the label and the bar agree before any move.
    age.SetPosition(25);
    age.on_change = [this] { TrackBar1Change(); };
    ControlNamed<Button>(*this, "BitBtn1").on_click = [this] { BitBtn1Click(); };
    ControlNamed<Button>(*this, "BitBtn2").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    // With key_preview set, the form sees keys before the focused control, so the shortcuts below
    // work from any field.
    key_preview = true;
    on_key_down = [this](int& key, ShiftState) {
        // The keys '0' to '9' pick items 0 to 9 of the second list. An index past the list's end,
        // such as '7' for a goalkeeper's four items, is ignored.
        if (key >= '0' && key <= '9') {
            // The digit is typed as well when the name box has the focus.
            auto& second = ControlNamed<ComboBox>(*this, "ComboBox3");
            const int index = key - '0';
            if (index < second.Count()) second.SetItemIndex(index);
        } else if (key >= VK_F1 && key <= VK_F10) {
            auto& first = ControlNamed<ComboBox>(*this, "ComboBox2");
            const int index = key - VK_F1;
            if (index < first.Count()) first.SetItemIndex(index);
            key = 0;
        }
    };
    // Loading the player runs after every handler and list exists, because ShowSlot refills the
    // lists through ComboBox1Change.
    if (slot_ > 0) ShowSlot();
    DoCreate();
}

// Copies one stored player into the controls. The position is set and the characteristic lists are
// refilled before the characteristics are chosen, because refilling resets both choices to item 0.
// Stored characteristics are table indexes and lose the position's offset here: an outfield player
// with characteristic1 7 shows item 3 ("F4").
void PlayerDialog::ShowSlot() {
    EditorSession& editor = Editor();
    const PlayerFields p = national_ ? editor.db.NationalPlayer(editor.current_national_team, slot_)
                                     : editor.db.ClubPlayer(editor.current_club, slot_);
    // A stored position outside 0..4 shows as the nearest of the five list entries.
    const int position = std::clamp(p.position, 0, 4);
    ControlNamed<ComboBox>(*this, "ComboBox1").SetItemIndex(position);
    ComboBox1Change();
    ControlNamed<Edit>(*this, "Edit1").SetText(p.name);
    const int offset = position == 0 ? 0 : 4;
    ControlNamed<ComboBox>(*this, "ComboBox2").SetItemIndex(p.characteristic1 - offset);
    ControlNamed<ComboBox>(*this, "ComboBox3").SetItemIndex(p.characteristic2 - offset);
    // Any nonzero stored side shows as the second entry.
    ControlNamed<ComboBox>(*this, "ComboBox4").SetItemIndex(p.side != 0 ? 1 : 0);
    ControlNamed<TrackBar>(*this, "TrackBar1").SetPosition(p.age);
    // Called directly so that Label5 shows the loaded age.
    TrackBar1Change();
    // A national slot has no nationality to show, and its country row is hidden anyway.
    if (!national_) ControlNamed<ComboBox>(*this, "combo1").SetItemIndex(p.nationality);
    ControlNamed<CheckBox>(*this, "CheckBox1").SetChecked(p.star);
}

// Runs when the position changes, and also from the constructor and ShowSlot. A position list with
// no choice (-1) is read as goalkeeper. Both characteristic lists are replaced and set back to
// their first item, so any earlier choice is lost.
void PlayerDialog::ComboBox1Change() {
    const int position = std::max(0, ControlNamed<ComboBox>(*this, "ComboBox1").ItemIndex());
    auto& first = ControlNamed<ComboBox>(*this, "ComboBox2");
    auto& second = ControlNamed<ComboBox>(*this, "ComboBox3");
    first.SetItems(FirstCharacteristics(position));
    second.SetItems(SecondCharacteristics(position));
    first.SetItemIndex(0);
    second.SetItemIndex(0);
}

// Mirrors the bar's position in Label5; for example, position 31 shows "31".
void PlayerDialog::TrackBar1Change() {
    ControlNamed<Label>(*this, "Label5")
        .SetCaption(std::to_string(ControlNamed<TrackBar>(*this, "TrackBar1").Position()));
}

// Reads every control into PlayerFields and hands it to one of four database calls, chosen by
// slot_ and national_. A nonempty message from the database is shown and the dialog stays open for
// another try; only an empty one sets mrOk.
void PlayerDialog::BitBtn1Click() {
    PlayerFields f;
    f.name = ControlNamed<Edit>(*this, "Edit1").Text();
    f.position = std::max(0, ControlNamed<ComboBox>(*this, "ComboBox1").ItemIndex());
    f.side = std::max(0, ControlNamed<ComboBox>(*this, "ComboBox4").ItemIndex());
    f.nationality = std::max(0, ControlNamed<ComboBox>(*this, "combo1").ItemIndex());
    // A list left with no choice stores the first entry rather than a value off the table.
    const int offset = f.position == 0 ? 0 : 4;
    // The list index becomes a table index by adding the position's offset. For example, a
    // defender (position 2) with item 5 chosen stores 9.
    f.characteristic1 =
        std::max(0, ControlNamed<ComboBox>(*this, "ComboBox2").ItemIndex()) + offset;
    f.characteristic2 =
        std::max(0, ControlNamed<ComboBox>(*this, "ComboBox3").ItemIndex()) + offset;
    f.age = ControlNamed<TrackBar>(*this, "TrackBar1").Position();
    f.star = ControlNamed<CheckBox>(*this, "CheckBox1").Checked();
    EditorSession& editor = Editor();
    std::string error;
    // A positive slot edits that slot; slot 0 adds the player to the first free slot.
    if (slot_ > 0)
        error = national_ ? editor.db.EditNationalPlayer(editor.current_national_team, slot_, f)
                          : editor.db.EditClubPlayer(editor.current_club, slot_, f);
    else
        error = national_ ? editor.db.AddNationalPlayer(editor.current_national_team, f)
                          : editor.db.AddClubPlayer(editor.current_club, f);
    if (!error.empty()) {
        MessageDlg(error, mtError, mbOK);
        return;
    }
    SetModalResult(mrOk);  // ends the modal loop with this result
}

// The add dialog: its slot of 0 selects the add calls in BitBtn1Click.
TForm5::TForm5(bool national) : PlayerDialog("Form5", kForm5Layout, national, 0) {}

// The edit dialog: `slot` is the 1-based slot that is shown and then overwritten.
TForm6::TForm6(bool national, int slot) : PlayerDialog("Form6", kForm6Layout, national, slot) {}

}  // namespace kv
