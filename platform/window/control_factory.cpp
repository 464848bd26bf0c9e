/*
 * Keeps a registry of control classes by name, each holding an optional factory, named property
 * setters, an optional caption setter, an optional caption-fit check, a scrolls-children flag and
 * an optional base class name. Lookups of properties, caption setters, checks and the scroll flag
 * walk from a class through its bases to the common "TControl" class, and the nearest class that
 * has the entry wins. PropertyValue turns a property's text into booleans, whole numbers, colours,
 * cursors, pictures or lines, and throws LayoutError quoting the text when it cannot. The standard
 * classes are registered on first use of the registry. RegisterControlClass adds or replaces a
 * class and bumps a counter, which makes CaptionCheckFor rebuild its map from a control's dynamic
 * type to its class.
 */
#include "platform/window/control_factory.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <typeindex>
#include <typeinfo>

#include "platform/base/ascii.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/window/button.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/edit.h"
#include "platform/window/form.h"
#include "platform/window/gauge.h"
#include "platform/window/image.h"
#include "platform/window/label.h"
#include "platform/window/list_box.h"
#include "platform/window/list_view.h"
#include "platform/window/memo.h"
#include "platform/window/page_control.h"
#include "platform/window/panel.h"
#include "platform/window/radio_button.h"
#include "platform/window/scroll_box.h"
#include "platform/window/shape.h"
#include "platform/window/track_bar.h"

namespace kv {
namespace {

// Every control takes these; the window itself ("TForm") adds its own on top.
constexpr const char* kCommonClass = "TControl";

using Registry = std::map<std::string, ControlClass, std::less<>>;

// Declared ahead so that Classes() can fill the registry with the standard classes before their
// definition further down.
void RegisterStandardClasses(Registry& registry);

// A function-local static, so the registry is built on the first call, with every standard class
// already in it. Nothing can look up or register a class before that, so a class registered later
// under a standard name replaces the standard one.
Registry& Classes() {
    static Registry registry = [] {
        Registry r;
        RegisterStandardClasses(r);
        return r;
    }();
    return registry;
}

// The common class ends every chain. A class with no base falls back to the common class, and a
// base name that is not registered gives nullptr, which ends the chain there. Example:
// TRadioButton -> TCheckBox -> TControl -> nullptr.
const ControlClass* BaseOf(const ControlClass& c) {
    if (c.name == kCommonClass) return nullptr;
    return FindControlClass(c.base.empty() ? std::string_view(kCommonClass) : c.base);
}

// Follows the chain of bases; a class that names itself, directly or not, ends it.
template <class F>
auto FirstInChain(const ControlClass& start, F pick) -> decltype(pick(start)) {
    // Caps the walk at 32 classes, so that bases naming each other in a loop end with nullptr
    // instead of hanging. The first non-null pick wins, so a class's own entry shadows the same
    // entry in its bases.
    int guard = 0;
    for (const ControlClass* c = &start; c && guard < 32; c = BaseOf(*c), ++guard)
        if (auto found = pick(*c)) return found;
    return nullptr;
}

// The factory stored as a class's `create`; it makes a default-constructed control of that type.
template <class T>
std::unique_ptr<Control> Make() {
    return std::make_unique<T>();
}

// The names a button's ModalResult property accepts, each paired with its modal result value.
const std::initializer_list<std::pair<std::string_view, int>> kModalResults = {
    {"mrNone", mrNone},   {"mrOk", mrOk},         {"mrCancel", mrCancel}, {"mrAbort", mrAbort},
    {"mrRetry", mrRetry}, {"mrIgnore", mrIgnore}, {"mrYes", mrYes},       {"mrNo", mrNo},
    {"mrAll", mrAll},     {"mrClose", mrClose}};

// The room a caption gets inside a control of the given size, by how each control paints it.
CaptionCheck TextIn(Rect (*room)(const Control&), unsigned (*flags)(const Control&)) {
    // The room and the flags are worked out from the control each time the check runs, so a size
    // or word-wrap change made after loading is measured as it now stands. The check returns an
    // empty string when the caption fits and a message when it does not.
    return [room, flags](const Control& c) {
        return CheckTextFits(c.Caption(), c.font(), room(c), flags(c));
    };
}

// The control's own rectangle with its origin at 0,0, as each control paints its caption in it.
Rect Whole(const Control& c) {
    return {0, 0, c.Width(), c.Height()};
}

// Casts to a label reference, so it is only meant for TLabel's check. Word wrap adds word
// breaking, and a label that shows '&' literally is measured without prefix handling, the same way
// it is drawn.
unsigned LabelFlags(const Control& c) {
    const auto& label = dynamic_cast<const Label&>(c);
    unsigned flags = DT_EXPANDTABS;
    if (label.WordWrap()) flags |= DT_WORDBREAK;
    if (!label.show_accel_char) flags |= DT_NOPREFIX;
    return flags;
}

// The flags for captions drawn on a single line: buttons, check boxes and panels.
unsigned OneLine(const Control&) {
    return DT_SINGLELINE;
}

// The name is copied out first, so the map key does not depend on the class that is moved into the
// map. Adding a name a second time replaces the earlier entry.
void RegisterStandardClasses(Registry& r) {
    auto add = [&r](ControlClass c) {
        std::string name = c.name;
        r[name] = std::move(c);
    };

    // Every chain of bases ends at this class, so these properties are accepted for any class. It
    // has no `create`, so it cannot be made by name.
    add({.name = kCommonClass,
         .properties = {
             {"Visible", [](Control& c, const PropertyValue& v) { c.SetVisible(v.Bool()); }},
             {"Enabled", [](Control& c, const PropertyValue& v) { c.SetEnabled(v.Bool()); }},
             {"TabOrder", [](Control& c, const PropertyValue& v) { c.SetTabOrder(v.Int()); }},
             {"TabStop", [](Control& c, const PropertyValue& v) { c.tab_stop = v.Bool(); }},
             {"Tag", [](Control& c, const PropertyValue& v) { c.tag = v.Int(); }},
             {"Hint", [](Control& c, const PropertyValue& v) { c.hint = std::string(v.Text()); }},
             {"ShowHint", [](Control& c, const PropertyValue& v) { c.show_hint = v.Bool(); }},
             {"Cursor", [](Control& c, const PropertyValue& v) { c.cursor = v.Cursor(); }},
             {"Transparent", [](Control& c, const PropertyValue& v) { c.transparent = v.Bool(); }},
             {"Align",
              [](Control& c, const PropertyValue& v) {
                  // Align goes through SetAlign rather than a field, so the parent can lay out its
                  // aligned children again.
                  c.SetAlign(v.Enum<Align>({{"alNone", alNone},
                                            {"alTop", alTop},
                                            {"alBottom", alBottom},
                                            {"alLeft", alLeft},
                                            {"alRight", alRight},
                                            {"alClient", alClient}}));
              }},
         }});

    // No base is given, so a form falls back to the common properties. There is no `create`, so no
    // form is made through the registry.
    add({.name = "TForm",
         .properties = {
             ControlProperty::Of<Form>(
                 "BorderStyle",
                 [](Form& f, const PropertyValue& v) {
                     f.SetBorderStyle(v.Enum<BorderStyle>(
                         {{"bsNone", bsNone}, {"bsSingle", bsSingle}, {"bsDialog", bsDialog}}));
                 }),
             ControlProperty::Of<Form>("Position",
                                       [](Form& f, const PropertyValue& v) {
                                           f.position = v.Enum<FormPosition>(
                                               {{"poDesigned", poDesigned},
                                                {"poScreenCenter", poScreenCenter},
                                                {"poDesktopCenter", poDesktopCenter},
                                                {"poMainFormCenter", poMainFormCenter},
                                                {"poOwnerFormCenter", poOwnerFormCenter}});
                                       }),
             ControlProperty::Of<Form>(
                 "KeyPreview", [](Form& f, const PropertyValue& v) { f.key_preview = v.Bool(); }),
             ControlProperty::Of<Form>("FormStyle",
                                       [](Form& f, const PropertyValue& v) {
                                           f.form_style =
                                               v.Enum<FormStyle>({{"fsNormal", fsNormal},
                                                                  {"fsStayOnTop", fsStayOnTop}});
                                       }),
         }});

    // A label's caption is measured over its whole rectangle with the label's own wrapping and
    // prefix flags.
    add({.name = "TLabel",
         .create = Make<Label>,
         .properties =
             {
                 ControlProperty::Of<Label>(
                     "AutoSize", [](Label& l, const PropertyValue& v) { l.SetAutoSize(v.Bool()); }),
                 ControlProperty::Of<Label>(
                     "WordWrap", [](Label& l, const PropertyValue& v) { l.SetWordWrap(v.Bool()); }),
                 ControlProperty::Of<Label>("Alignment",
                                            [](Label& l, const PropertyValue& v) {
                                                // kAlignmentNames is defined later in this file; the
                                                // lambda only reads it when a property is set, after
                                                // static initialization.
                                                l.SetAlignment(v.Enum(kAlignmentNames));
                                            }),
                 ControlProperty::Of<Label>("Layout",
                                            [](Label& l, const PropertyValue& v) {
                                                l.layout =
                                                    v.Enum<TextLayout>({{"tlTop", tlTop},
                                                                        {"tlCenter", tlCenter},
                                                                        {"tlBottom", tlBottom}});
                                            }),
                 ControlProperty::Of<Label>(
                     "ShowAccelChar",
                     [](Label& l, const PropertyValue& v) { l.show_accel_char = v.Bool(); }),
             },
         .check_caption = TextIn(Whole, LabelFlags)});

    // A button's check leaves 3 pixels on each side: the 2-pixel edge plus the default button's
    // extra frame. A 75x25 button gives its caption 69x19.
    add({.name = "TButton",
         .create = Make<Button>,
         .properties =
             {
                 ControlProperty::Of<Button>("ModalResult",
                                             [](Button& b, const PropertyValue& v) {
                                                 // Maps the name to its value through the
                                                 // kModalResults list above.
                                                 b.modal_result = v.Enum(kModalResults);
                                             }),
                 ControlProperty::Of<Button>(
                     "Default", [](Button& b, const PropertyValue& v) { b.is_default = v.Bool(); }),
                 ControlProperty::Of<Button>(
                     "Cancel", [](Button& b, const PropertyValue& v) { b.cancel = v.Bool(); }),
             },
         // Inside the 2-pixel edge and the default button's extra frame.
         .check_caption =
             TextIn([](const Control& c) { return Whole(c).inflate(-3, -3); }, OneLine)});

    // An edit's caption is routed to its text by `set_caption`, so a caption in a layout fills the
    // edit instead of going through Control::SetCaption.
    add({.name = "TEdit",
         .create = Make<Edit>,
         .properties =
             {
                 ControlProperty::Of<Edit>(
                     "MaxLength", [](Edit& e, const PropertyValue& v) { e.max_length = v.Int(); }),
                 ControlProperty::Of<Edit>(
                     "ReadOnly", [](Edit& e, const PropertyValue& v) { e.read_only = v.Bool(); }),
                 ControlProperty::Of<Edit>(
                     "AutoSelect",
                     [](Edit& e, const PropertyValue& v) { e.auto_select = v.Bool(); }),
                 ControlProperty::Of<Edit>("PasswordChar",
                                           [](Edit& e, const PropertyValue& v) {
                                               // The text is decoded to UTF-32 so that one
                                               // multibyte character counts as one. Empty text or
                                               // text of two or more characters throws.
                                               const std::u32string c = ToUtf32(v.Text());
                                               if (c.size() != 1)
                                                   throw LayoutError("one character is needed");
                                               e.password_char = c[0];
                                           }),
             },
         .set_caption =
             [](Control& c, std::string_view text) {
                 // The cast only succeeds on an Edit; SetControlCaption reaches this setter for
                 // TEdit and for any class whose chain leads to TEdit.
                 dynamic_cast<Edit&>(c).SetText(std::string(text));
             },
         .check_caption = TextIn([](const Control& c) { return Whole(c).inflate(-2, -2); },
                                 [](const Control&) { return DT_SINGLELINE | DT_NOPREFIX; })});

    // Memos and lists scroll what does not fit, so their texts are not measured.
    add({.name = "TMemo",
         .create = Make<Memo>,
         .properties =
             {
                 ControlProperty::Of<Memo>(
                     "WordWrap", [](Memo& m, const PropertyValue& v) { m.word_wrap = v.Bool(); }),
                 ControlProperty::Of<Memo>(
                     "ReadOnly", [](Memo& m, const PropertyValue& v) { m.read_only = v.Bool(); }),
             },
         .set_caption = [](Control& c, std::string_view text) {
             // Like TEdit, the caption becomes the memo's text. TMemo has no `check_caption`, so
             // its text is never measured.
             dynamic_cast<Memo&>(c).SetText(std::string(text));
         }});

    // A check box measures its caption in the room CaptionRoom gives it, presumably beside the
    // box, on a single line.
    add({.name = "TCheckBox",
         .create = Make<CheckBox>,
         .properties = {ControlProperty::Of<CheckBox>(
             "Checked", [](CheckBox& c, const PropertyValue& v) { c.SetChecked(v.Bool()); })},
         .check_caption = TextIn(
             [](const Control& c) { return dynamic_cast<const CheckBox&>(c).CaptionRoom(); },
             OneLine)});
    // Adds no properties or checks of its own. Checked, the caption check and the common
    // properties all come to it through its base, TCheckBox.
    add({.name = "TRadioButton", .base = "TCheckBox", .create = Make<RadioButton>});

    // One setter shared by the list box and combo box classes. It picks the control's type at run
    // time and throws for any other type, so a class that inherits Items through its base must
    // create one of these two types.
    const ControlProperty items = {"Items", [](Control& c, const PropertyValue& v) {
                                       if (auto* list = dynamic_cast<ListBox*>(&c))
                                           list->SetItems(v.Lines());
                                       else if (auto* combo = dynamic_cast<ComboBox*>(&c))
                                           combo->SetItems(v.Lines());
                                       else
                                           throw LayoutError("the control has no items");
                                   }};
    // A list box scrolls its rows, so it gets no caption check.
    add({.name = "TListBox",
         .create = Make<ListBox>,
         .properties = {
             items,
             ControlProperty::Of<ListBox>(
                 "ItemHeight", [](ListBox& l, const PropertyValue& v) { l.item_height = v.Int(); }),
             ControlProperty::Of<ListBox>(
                 "ItemIndex", [](ListBox& l, const PropertyValue& v) { l.SetItemIndex(v.Int()); }),
         }});
    // TComboBoxEx further down inherits these properties through its base, and it creates the same
    // ComboBox type.
    add({.name = "TComboBox",
         .create = Make<ComboBox>,
         .properties = {
             items,
             ControlProperty::Of<ComboBox>(
                 "ItemIndex", [](ComboBox& b, const PropertyValue& v) { b.SetItemIndex(v.Int()); }),
             ControlProperty::Of<ComboBox>(
                 "DropDownCount",
                 [](ComboBox& b, const PropertyValue& v) { b.drop_down_count = v.Int(); }),
         }});
    // The extended combo box: a combo box whose items show a picture of its image list, which
    // this platform's combo box does already.
    add({.name = "TComboBoxEx", .base = "TComboBox", .create = Make<ComboBox>});

    // Picture needs the window's source of pictures, which PropertyValue::GetPicture checks.
    add({.name = "TImage",
         .create = Make<Image>,
         .properties = {
             ControlProperty::Of<Image>(
                 "Picture", [](Image& i, const PropertyValue& v) { i.SetPicture(v.GetPicture()); }),
             ControlProperty::Of<Image>(
                 "Center", [](Image& i, const PropertyValue& v) { i.center = v.Bool(); }),
             ControlProperty::Of<Image>(
                 "Stretch", [](Image& i, const PropertyValue& v) { i.stretch = v.Bool(); }),
             ControlProperty::Of<Image>(
                 "Proportional",
                 [](Image& i, const PropertyValue& v) { i.proportional = v.Bool(); }),
             ControlProperty::Of<Image>(
                 "AutoSize", [](Image& i, const PropertyValue& v) { i.auto_size = v.Bool(); }),
             ControlProperty::Of<Image>(
                 "Transparent",
                 [](Image& i, const PropertyValue& v) { i.SetTransparent(v.Bool()); }),
         }});

    // Pen and brush properties write straight into the shape's pen and brush fields.
    add({.name = "TShape",
         .create = Make<Shape>,
         .properties = {
             ControlProperty::Of<Shape>("Shape",
                                        [](Shape& s, const PropertyValue& v) {
                                            s.shape =
                                                v.Enum<ShapeType>({{"stRectangle", stRectangle},
                                                                   {"stSquare", stSquare},
                                                                   {"stRoundRect", stRoundRect},
                                                                   {"stRoundSquare", stRoundSquare},
                                                                   {"stEllipse", stEllipse},
                                                                   {"stCircle", stCircle}});
                                        }),
             ControlProperty::Of<Shape>(
                 "PenColor", [](Shape& s, const PropertyValue& v) { s.pen.color = v.Color(); }),
             ControlProperty::Of<Shape>(
                 "PenWidth", [](Shape& s, const PropertyValue& v) { s.pen.width = v.Int(); }),
             ControlProperty::Of<Shape>(
                 "BrushColor", [](Shape& s, const PropertyValue& v) { s.brush.color = v.Color(); }),
             ControlProperty::Of<Shape>("BrushStyle",
                                        [](Shape& s, const PropertyValue& v) {
                                            s.brush.style = v.Enum<BrushStyle>(
                                                {{"bsSolid", bsSolid}, {"bsClear", bsClear}});
                                        }),
         }});

    // Bevel and border properties are plain fields. The caption check below reads them when it
    // runs, not when it is registered.
    add({.name = "TPanel",
         .create = Make<Panel>,
         .properties =
             {
                 ControlProperty::Of<Panel>("BevelOuter",
                                            [](Panel& p, const PropertyValue& v) {
                                                p.bevel_outer = v.Enum(kBevelCutNames);
                                            }),
                 ControlProperty::Of<Panel>("BevelInner",
                                            [](Panel& p, const PropertyValue& v) {
                                                p.bevel_inner = v.Enum(kBevelCutNames);
                                            }),
                 ControlProperty::Of<Panel>(
                     "BevelWidth",
                     [](Panel& p, const PropertyValue& v) { p.bevel_width = v.Int(); }),
                 ControlProperty::Of<Panel>(
                     "BorderWidth",
                     [](Panel& p, const PropertyValue& v) { p.border_width = v.Int(); }),
                 ControlProperty::Of<Panel>("Alignment",
                                            [](Panel& p, const PropertyValue& v) {
                                                p.alignment = v.Enum(kAlignmentNames);
                                            }),
             },
         // Inside both bevels and the border between them.
         .check_caption = TextIn(
             [](const Control& c) {
                 // The cast succeeds only on a Panel, which this check expects to be given.
                 const auto& p = dynamic_cast<const Panel&>(c);
                 // Each bevel counts only when it is not bvNone. Example: outer raised with width
                 // 2, border 1, inner none gives edge 3, so a 100x30 panel leaves its caption
                 // 94x24.
                 const int edge = (p.bevel_outer != bvNone ? p.bevel_width : 0) + p.border_width +
                                  (p.bevel_inner != bvNone ? p.bevel_width : 0);
                 return Whole(c).inflate(-edge, -edge);
             },
             OneLine)});

    // A bevel has no caption check; only the common properties and these two apply to it.
    add({.name = "TBevel",
         .create = Make<Bevel>,
         .properties = {
             ControlProperty::Of<Bevel>("Shape",
                                        [](Bevel& b, const PropertyValue& v) {
                                            b.shape =
                                                v.Enum<BevelShape>({{"bsBox", bsBox},
                                                                    {"bsFrame", bsFrame},
                                                                    {"bsTopLine", bsTopLine},
                                                                    {"bsBottomLine", bsBottomLine},
                                                                    {"bsLeftLine", bsLeftLine},
                                                                    {"bsRightLine", bsRightLine},
                                                                    {"bsSpacer", bsSpacer}});
                                        }),
             ControlProperty::Of<Bevel>("Style",
                                        [](Bevel& b, const PropertyValue& v) {
                                            b.style = v.Enum<BevelStyle>(
                                                {{"bsLowered", bsLowered}, {"bsRaised", bsRaised}});
                                        }),
         }});

    // A scroll box's BorderStyle takes only the two names below and stores them as a border flag.
    // `scrolls_children` is what ScrollsChildren reports for this class and its descendants.
    add({.name = "TScrollBox",
         .create = Make<ScrollBox>,
         .properties = {ControlProperty::Of<ScrollBox>(
             "BorderStyle",
             [](ScrollBox& s, const PropertyValue& v) {
                 // bsNone gives false and bsSingle gives true.
                 s.border = v.Enum<bool>({{"bsNone", false}, {"bsSingle", true}});
             })},
         .scrolls_children = true});

    // The bounds are plain fields while Progress goes through SetProgress.
    add({.name = "TGauge",
         .create = Make<Gauge>,
         .properties = {
             ControlProperty::Of<Gauge>(
                 "MinValue", [](Gauge& g, const PropertyValue& v) { g.min_value = v.Int(); }),
             ControlProperty::Of<Gauge>(
                 "MaxValue", [](Gauge& g, const PropertyValue& v) { g.max_value = v.Int(); }),
             ControlProperty::Of<Gauge>(
                 "Progress", [](Gauge& g, const PropertyValue& v) { g.SetProgress(v.Int()); }),
             ControlProperty::Of<Gauge>(
                 "ShowText", [](Gauge& g, const PropertyValue& v) { g.show_text = v.Bool(); }),
             ControlProperty::Of<Gauge>(
                 "ForeColor", [](Gauge& g, const PropertyValue& v) { g.fore_color = v.Color(); }),
         }});

    // Showing or hiding the tabs goes through SetShowTabs rather than a plain field.
    add({.name = "TPageControl",
         .create = Make<PageControl>,
         .properties = {ControlProperty::Of<PageControl>(
             "ShowTabs",
             [](PageControl& p, const PropertyValue& v) { p.SetShowTabs(v.Bool()); })}});

    // TabVisible also goes through a setter, SetTabVisible.
    add({.name = "TTabSheet",
         .create = Make<TabSheet>,
         .properties = {ControlProperty::Of<TabSheet>(
             "TabVisible",
             [](TabSheet& t, const PropertyValue& v) { t.SetTabVisible(v.Bool()); })}});

    // A list view can be made by name but takes only the common properties, and its caption is not
    // measured.
    add({.name = "TListView", .create = Make<ListView>});

    // Min, Max and Position go through setters, while Frequency is a plain field.
    add({.name = "TTrackBar",
         .create = Make<TrackBar>,
         .properties = {
             ControlProperty::Of<TrackBar>(
                 "Min", [](TrackBar& t, const PropertyValue& v) { t.SetMin(v.Int()); }),
             ControlProperty::Of<TrackBar>(
                 "Max", [](TrackBar& t, const PropertyValue& v) { t.SetMax(v.Int()); }),
             ControlProperty::Of<TrackBar>(
                 "Position", [](TrackBar& t, const PropertyValue& v) { t.SetPosition(v.Int()); }),
             ControlProperty::Of<TrackBar>(
                 "Frequency", [](TrackBar& t, const PropertyValue& v) { t.frequency = v.Int(); }),
         }});
}

}  // namespace

// The alignment names shared by the label and panel Alignment properties.
const std::initializer_list<std::pair<std::string_view, Alignment>> kAlignmentNames = {
    {"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}};
// The bevel cut names shared by a panel's BevelOuter and BevelInner.
const std::initializer_list<std::pair<std::string_view, BevelCut>> kBevelCutNames = {
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}};

// Case is ignored, so "true" and "TRUE" work too. Any other text, empty text included, throws.
bool PropertyValue::Bool() const {
    if (EqualsIgnoreAsciiCase(text_, "True")) return true;
    if (EqualsIgnoreAsciiCase(text_, "False")) return false;
    throw LayoutError(Quoted() + " is neither True nor False");
}

// std::from_chars takes an optional '-' but no '+' and no spaces, and a value outside int range is
// an error. Example: "12px" stops at 'p', so `last` is not `end` and it throws.
int PropertyValue::Int() const {
    int value = 0;
    const char* begin = text_.data();
    const char* end = begin + text_.size();
    const auto [last, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || last != end || text_.empty())
        throw LayoutError(Quoted() + " is not a whole number");
    return value;
}

// A colour name is tried first, then a decimal number, or a hexadecimal one after a leading '$'.
// Example: "$FF" is 255. A lone "$" leaves no digits and throws, and a '-' sign is refused because
// the value is parsed as unsigned.
TColor PropertyValue::Color() const {
    TColor color = 0;
    if (ColorFromName(text_, color)) return color;
    std::string_view digits = text_;
    int base = 10;
    if (!digits.empty() && digits[0] == '$') {
        digits.remove_prefix(1);
        base = 16;
    }
    unsigned value = 0;
    const auto [last, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || error != std::errc() || last != digits.data() + digits.size())
        throw LayoutError(Quoted() + " is not a colour");
    // The unsigned value is cast to TColor, so hexadecimal values above INT_MAX keep their bits.
    return static_cast<TColor>(value);
}

// Text that starts with '-' or a digit is read as a number. Anything else must be one of the
// cursor names below.
int PropertyValue::Cursor() const {
    static const std::initializer_list<std::pair<std::string_view, int>> kCursors = {
        {"crDefault", crDefault}, {"crArrow", crArrow},         {"crCross", crCross},
        {"crIBeam", crIBeam},     {"crHourGlass", crHourGlass}, {"crDrag", crDrag},
        {"crNoDrop", crNoDrop},   {"crHandPoint", crHandPoint}};
    if (!text_.empty() && (text_[0] == '-' || (text_[0] >= '0' && text_[0] <= '9'))) return Int();
    return Enum(kCursors);
}

// `pictures_` resolves the name. An empty picture means it knows no picture of that name, and that
// throws.
Picture PropertyValue::GetPicture() const {
    if (!pictures_) throw LayoutError("the window names no source of pictures");
    Picture picture = pictures_(text_);
    if (picture.empty()) throw LayoutError("no picture named " + Quoted());
    return picture;
}

// Splits the text on '\n' only, so a '\r' before it stays in the line. Example: "a\n\nb" gives
// "a", "", "b". A trailing '\n' adds no empty last line, and empty text gives no lines.
std::vector<std::string> PropertyValue::Lines() const {
    std::vector<std::string> lines;
    std::string_view rest = text_;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

// Bumped by every registration: what was looked up in the registry before may have changed.
int g_registrations = 0;

// Replaces any class of the same name. A pointer that FindControlClass returned for that name
// stays valid, because std::map keeps its node, but it now points at the new class. The counter
// makes CaptionCheckFor relearn its map of types.
void RegisterControlClass(ControlClass control_class) {
    std::string name = control_class.name;
    Classes()[name] = std::move(control_class);
    ++g_registrations;
}

// The pointer stays valid while other classes are added, since std::map never moves its nodes.
const ControlClass* FindControlClass(std::string_view name) {
    const Registry& registry = Classes();
    const auto it = registry.find(name);
    return it == registry.end() ? nullptr : &it->second;
}

// Property names match case-sensitively. The nearest class in the chain that has the name wins, so
// a class can override a setter of its base.
void SetControlProperty(const ControlClass& control_class, Control& control, std::string_view name,
                        const PropertyValue& value) {
    const ControlProperty* property = FirstInChain(control_class, [&](const ControlClass& c) {
        const auto it = std::find_if(c.properties.begin(), c.properties.end(),
                                     [&](const ControlProperty& p) { return p.name == name; });
        return it == c.properties.end() ? nullptr : &*it;
    });
    // The message names the class that was asked about, not the classes in its chain.
    if (!property) throw LayoutError(control_class.name + " has no property " + std::string(name));
    // Errors from the setter, such as a bad value, get the property's name in front, so a layout
    // error reads like "property Tag: \"x\" is not a whole number".
    try {
        property->set(control, value);
    } catch (const LayoutError& e) {
        throw LayoutError("property " + std::string(name) + ": " + e.what());
    }
}

// The nearest `set_caption` in the chain wins. Without one, the caption goes to
// Control::SetCaption.
void SetControlCaption(const ControlClass& control_class, Control& control,
                       std::string_view caption) {
    const auto* set = FirstInChain(control_class, [](const ControlClass& c) {
        return c.set_caption ? &c.set_caption : nullptr;
    });
    if (set)
        (*set)(control, caption);
    else
        control.SetCaption(std::string(caption));
}

// Returns nullptr when no class in the chain has a check, as for memos and lists, whose text
// scrolls.
const CaptionCheck* CaptionCheckOf(const ControlClass& control_class) {
    return FirstInChain(control_class, [](const ControlClass& c) {
        return c.check_caption ? &c.check_caption : nullptr;
    });
}

// Matches the control's exact dynamic type. A type that no class creates, even a subclass of one
// that some class does create, gets nullptr.
const CaptionCheck* CaptionCheckFor(const Control& control) {
    // The type each class makes, learnt once from a sample of it, until a class is registered.
    static std::map<std::type_index, const ControlClass*> by_type;
    // Starts at -1 so that the first call always builds the map, because the counter itself starts
    // at 0.
    static int learnt = -1;
    if (learnt != g_registrations) {
        by_type.clear();
        // One sample of every class with a factory is made and destroyed. The map goes in name
        // order and emplace keeps the first entry, so TComboBox, which sorts before TComboBoxEx,
        // claims the ComboBox type.
        for (const auto& [name, control_class] : Classes()) {
            if (!control_class.create) continue;
            if (const std::unique_ptr<Control> sample = control_class.create())
                by_type.emplace(std::type_index(typeid(*sample)), &control_class);
        }
        learnt = g_registrations;
    }
    // The lookup is by typeid of the control itself, its most derived type.
    const auto it = by_type.find(std::type_index(typeid(control)));
    return it == by_type.end() ? nullptr : CaptionCheckOf(*it->second);
}

// True when the class or any class in its chain sets `scrolls_children`. The address is only used
// as a non-null marker.
bool ScrollsChildren(const ControlClass& control_class) {
    return FirstInChain(control_class, [](const ControlClass& c) {
               return c.scrolls_children ? &c : nullptr;
           }) != nullptr;
}

// An empty text always fits. Ellipsis and calc-rect flags are cleared so that the whole text is
// measured, and a caption that would need cutting does not fit.
std::string CheckTextFits(std::string_view text, const Font& font, const Rect& room,
                          unsigned flags) {
    if (text.empty()) return {};
    // Measured as drawn but never cut: a caption that needs an ellipsis does not fit.
    flags &= ~(DT_CALCRECT | DT_END_ELLIPSIS | DT_WORD_ELLIPSIS | DT_PATH_ELLIPSIS);
    // The width is kept at least 1, so a room of zero or negative width still lays the text out
    // and then reports that it does not fit.
    const TextBlock block = LayoutText(text, font, std::max(room.width(), 1), flags);
    return CaptionMisfit(text, font, {block.width, block.height}, room);
}

// The text fits only when both its width and its height fit. Example: a need of 120x16 in a 100x20
// room gives "\"…\" needs 120 x 16 px in <font name> <size>, has 100 x 20".
std::string CaptionMisfit(std::string_view text, const Font& font, Size need, const Rect& room) {
    if (need.cx <= room.width() && need.cy <= room.height()) return {};
    return "\"" + std::string(text) + "\" needs " + std::to_string(need.cx) + " x " +
           std::to_string(need.cy) + " px in " + font.name + " " + std::to_string(font.size) +
           ", has " + std::to_string(room.width()) + " x " + std::to_string(room.height());
}

}  // namespace kv
