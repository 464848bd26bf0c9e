/*
 * Shows the "Adicionar Equipe" dialog, which collects a new club's names, coach, stadium,
 * capacity, file name, level, reputation, country, state (shown only for the home country), crest
 * and colours. The crest is chosen in the picture picker, and its name travels to BitBtn1Click in
 * editor.picked_picture_name, not in this form. BitBtn1Click first asks capacity_gate_, which is
 * tied to CapacityProblemTyped, then builds NewClubFields and calls AddClub. On success the crest
 * name is cleared, the new club becomes the editor's current club and is kept for AddedClub, and
 * the dialog closes with mrOk.
 */
#include "editor/new_club_window.h"

#include "core/text_tables.h"
#include "editor/club_dialog_capacity.h"
#include "editor/club_dialog_rows.h"
#include "editor/colour_shapes.h"
#include "editor/country_combo.h"
#include "editor/editor_session.h"
#include "editor/picture_picker_window.h"
#include "platform/base/files.h"
#include "platform/window/button.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/image.h"
#include "platform/window/label.h"
#include "platform/window/message_box.h"
#include "platform/window/screen.h"
#include "platform/window/shape.h"
#include "screens/start/figure_edit.h"
#include "screens/start/figure_gate.h"
#include "screens/start/window_layout.h"

namespace kv {
namespace {

// The form's background colour.
constexpr TColor kGreen = 0x006600;

// The field rows are 26 pixels apart, starting at 36. Each row pairs a caption label with its
// input control.
const LayoutControl kForm7Controls[] = {
    {.name = "Label12",
     .class_name = "TLabel",
     .bounds = {12, 8, 300, 20},
     .caption = "Adicionar Equipe",
     .font = {"Tahoma", 11, fsBold, clWhite},
     .properties = kPlain},
    KV_CLUB_ROW("Label1", "Nome Completo:", 36, "Edit1", "TEdit", 200, "0", "25"),
    KV_CLUB_ROW("Label2", "Nome Abreviado:", 62, "Edit2", "TEdit", 200, "1", "25"),
    KV_CLUB_ROW("Label3", "Técnico:", 88, "Edit3", "TEdit", 200, "2", "25"),
    KV_CLUB_ROW("Label5", "Estádio:", 114, "Edit5", "TEdit", 200, "3", "30"),
    KV_CLUB_ROW("Label6", "Capacidade:", 140, "Edit6", "TFigureEdit", 200, "4", "6"),
    KV_CLUB_ROW("Label4", "Nome do arquivo:", 166, "Edit4", "TEdit", 200, "5", "21"),
    {.name = "Label7",
     .class_name = "TLabel",
     .bounds = {12, 195, 110, 16},
     .caption = "Nível inicial:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "ComboBox1",
     .class_name = "TComboBox",
     .bounds = {124, 192, 60, 21},
     .properties = {{"TabOrder", "6"}}},
    {.name = "Label8",
     .class_name = "TLabel",
     .bounds = {12, 221, 110, 16},
     .caption = "Reputação:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "ComboBox2",
     .class_name = "TComboBox",
     .bounds = {124, 218, 120, 21},
     .properties = {{"TabOrder", "7"}}},
    {.name = "Label9",
     .class_name = "TLabel",
     .bounds = {12, 247, 110, 16},
     .caption = "País:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "combo1",
     .class_name = "TComboBox",
     .bounds = {124, 244, 200, 21},
     .properties = {{"TabOrder", "8"}}},
    {.name = "Label10",
     .class_name = "TLabel",
     .bounds = {12, 273, 110, 16},
     .caption = "Estado:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "estadocombo",
     .class_name = "TComboBox",
     .bounds = {124, 270, 80, 21},
     .properties = {{"TabOrder", "9"}}},
    // The crest's place: a frame with its invitation inside, both gone once a crest is chosen.
    {.name = "Shape3",
     .class_name = "TShape",
     .bounds = {336, 32, 88, 88},
     .properties = {{"BrushStyle", "bsClear"}, {"PenColor", "clWhite"}}},
    {.name = "Image1",
     .class_name = "TImage",
     .bounds = {340, 36, 80, 80},
     .properties = {{"Proportional", "True"}, {"Center", "True"}}},
    {.name = "Label11",
     .class_name = "TLabel",
     .bounds = {340, 60, 80, 32},
     .caption = "Clique para selecionar",
     .font = {"Tahoma", 8, 0, clWhite},
     .properties = {{"AutoSize", "False"},
                    {"Transparent", "True"},
                    {"WordWrap", "True"},
                    {"Alignment", "taCenter"}}},
    {.name = "Label14",
     .class_name = "TLabel",
     .bounds = {330, 180, 90, 16},
     .caption = "Cor de fundo:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "Shape1", .class_name = "TShape", .bounds = {330, 198, 40, 20}},
    {.name = "Label15",
     .class_name = "TLabel",
     .bounds = {330, 230, 90, 16},
     .caption = "Cor de texto:",
     .font = kCaption,
     .properties = kPlain},
    {.name = "Shape2", .class_name = "TShape", .bounds = {330, 250, 40, 20}},
    KV_CAPACITY_NOTE(298),
    {.name = "BitBtn1",
     .class_name = "TButton",
     .bounds = {250, 306, 84, 25},
     .caption = "Adicionar",
     .properties = {{"TabOrder", "10"}, {"Default", "True"}}},
    {.name = "BitBtn2",
     .class_name = "TButton",
     .bounds = {340, 306, 84, 25},
     .caption = "Cancelar",
     .properties = {{"TabOrder", "11"}, {"Cancel", "True"}}},
};

}  // namespace

const WindowLayout kForm7Layout = {
    .name = "Form7",
    .class_name = "TForm7",
    .client_width = 436,
    .client_height = 342,
    .caption = "Adicionar Equipe",
    .font = {"Tahoma", 8, 0, clWindowText},
    .color = kGreen,
    .properties = {{"BorderStyle", "bsNone"}, {"Position", "poScreenCenter"}},
    .controls = kForm7Controls,
    .register_classes = RegisterFigureEditClass,
};

TForm7::TForm7() : Form("Form7") {
    BuildWindowLayout(*this, kForm7Layout);
    std::vector<std::string> levels;
    // The items are "0" to "25", so the item index equals the level; the default index 10 means
    // level 10.
    for (int l = 0; l <= 25; ++l) levels.push_back(std::to_string(l));
    auto& level = ControlNamed<ComboBox>(*this, "ComboBox1");
    level.SetItems(levels);
    level.SetItemIndex(10);
    auto& reputation = ControlNamed<ComboBox>(*this, "ComboBox2");
    // The list shows the reputation names in table order, and their indexes are what AddClub
    // receives.
    reputation.SetItems({reputation_names.begin(), reputation_names.end()});
    reputation.SetItemIndex(0);
    auto& country = ControlNamed<ComboBox>(*this, "combo1");
    FillCountryCombo(country);
    // The dialog opens on the home country, and every later change to the country shows or hides
    // the state row.
    country.SetItemIndex(kHomeCountry);
    country.on_change = [this] { combo1Change(); };
    FillStateCombo(ControlNamed<ComboBox>(*this, "estadocombo"));
    // The crest place and its text open the picture picker.
    for (const char* name : {"Image1", "Label11"})
        ControlNamed<Control>(*this, name).cursor = crHandPoint;
    // Label11 lies inside Image1's area, so both controls open the picker and a click on the hint
    // text works too.
    ControlNamed<Image>(*this, "Image1").on_mouse_down = [this](MouseButton, ShiftState, int, int) {
        Image1MouseDown();
    };
    ControlNamed<Label>(*this, "Label11").on_mouse_down = [this](MouseButton, ShiftState, int,
                                                                 int) { Image1MouseDown(); };
    // A new club starts with a white background and black text.
    ConnectColourShape(ControlNamed<Shape>(*this, "Shape1"), clWhite);
    ConnectColourShape(ControlNamed<Shape>(*this, "Shape2"), clBlack);
    ControlNamed<Button>(*this, "BitBtn1").on_click = [this] { BitBtn1Click(); };
    // Cancel sets the result and closes the form, and nothing is written.
    ControlNamed<Button>(*this, "BitBtn2").on_click = [this] {
        SetModalResult(mrCancel);
        Close();
    };
    // The gate is given CapacityProblemTyped as its check, and BitBtn1Click goes on only when
    // capacity_gate_.Ask() returns true.
    GuardClubCapacity(*this, capacity_gate_, [this] { return CapacityProblemTyped(); });
    DoCreate();
}

void TForm7::combo1Change() {
    // The state row applies only to the home country; for any other country both its label and
    // combo are hidden.
    const bool home = ControlNamed<ComboBox>(*this, "combo1").ItemIndex() == kHomeCountry;
    ControlNamed<Label>(*this, "Label10").SetVisible(home);
    ControlNamed<ComboBox>(*this, "estadocombo").SetVisible(home);
}

void TForm7::Image1MouseDown() {
    EditorSession& editor = Editor();
    editor.picker_for_existing = false;
    auto& picker = Screen::Get().Create<Tform43>(false);
    const bool chosen = picker.ShowModal() == mrOk;
    picker.Release();
    if (!chosen) return;
    const std::string folder = JoinPath(NativePath(editor.db.teams_folder()), "escudos");
    for (const char* ext : {".png", ".gif", ".bmp"}) {
        const std::string path = JoinPath(folder, editor.picked_picture_name + ext);
        if (!FileExists(path)) continue;
        Picture picture;
        if (!picture.LoadFromFile(ResolvePath(path))) continue;
        ControlNamed<Image>(*this, "Image1").SetPicture(picture);
        ControlNamed<Label>(*this, "Label11").Hide();
        ControlNamed<Control>(*this, "Shape3").Hide();
        break;
    }
}

// Passes the raw text of the capacity field to CapacityProblem, for example "12000" as typed.
std::string TForm7::CapacityProblemTyped() {
    return CapacityProblem(ControlNamed<Edit>(*this, "Edit6").Text());
}

void TForm7::BitBtn1Click() {
    // Nothing is read or written unless the capacity gate lets the add go on.
    if (!capacity_gate_.Ask()) return;
    auto text = [this](std::string_view name) { return ControlNamed<Edit>(*this, name).Text(); };
    NewClubFields f;
    f.full_name = text("Edit1");
    f.short_name = text("Edit2");
    f.coach_name = text("Edit3");
    f.stadium = text("Edit5");
    f.file_name = text("Edit4");
    f.capacity = text("Edit6");
    f.level = ControlNamed<ComboBox>(*this, "ComboBox1").ItemIndex();
    // If no reputation is selected (index -1), reputation 0 is used.
    f.reputation = std::max(0, ControlNamed<ComboBox>(*this, "ComboBox2").ItemIndex());
    f.country = ControlNamed<ComboBox>(*this, "combo1").ItemIndex();
    const int state = ControlNamed<ComboBox>(*this, "estadocombo").ItemIndex();
    // If no state is selected, kNoState is stored, which also covers clubs outside the home
    // country.
    f.state = state >= 0 ? state : kNoState;
    EditorSession& editor = Editor();
    // This is the crest name from the last picker run, or empty if none was picked since the last
    // add.
    f.picture_name = editor.picked_picture_name;
    f.back_colour = static_cast<std::int32_t>(ShapeColour(ControlNamed<Shape>(*this, "Shape1")));
    f.text_colour = static_cast<std::int32_t>(ShapeColour(ControlNamed<Shape>(*this, "Shape2")));
    int added = -1;
    // AddClub writes the new club's index into `added` and returns an empty string on success; on
    // failure its message is shown and the dialog stays open.
    if (std::string error = editor.db.AddClub(f, &added); !error.empty()) {
        MessageDlg(error, mtError, mbOK);
        return;
    }
    // The name is cleared so the next new club does not inherit this crest.
    editor.picked_picture_name.clear();
    editor.current_club = added;
    added_ = added;
    SetModalResult(mrOk);  // ends the modal loop with this result
}

}  // namespace kv
