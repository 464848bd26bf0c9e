/*
 * Registers the mark-up label, the shared button base, the check box and the radio button with the
 * control factory, each with a name, a creator and property setters. The setters map stored
 * values, including enum names, onto the controls. The caption checks lay the text out in hit-test
 * mode and report, through CaptionMisfit, a text that does not fit its room; the label's check
 * also reports tab overruns and letters outside the label. RegisterMarkupControlClasses returns
 * early once TMarkupLabel is known, so repeated calls register once. The check box and radio
 * button name TCustomMarkupButton as their base, and that base has no creator of its own.
 */
#include "ui/markup/markup_control_classes.h"

#include <algorithm>

#include "platform/gfx/canvas.h"
#include "platform/window/control_factory.h"
#include "ui/markup/canvas_markup_surface.h"
#include "ui/markup/markup_check_box.h"
#include "ui/markup/markup_label.h"
#include "ui/markup/markup_radio_button.h"

namespace kv {
namespace {

// Each entry pairs a stored property name with the setter it calls. Enum entries map names to
// values, so "asBoth" becomes asBoth. The hover entries and AnchorHint assign fields directly.
std::vector<ControlProperty> LabelProperties() {
    using P = const PropertyValue&;
    using L = TMarkupLabel&;
    return {
        ControlProperty::Of<TMarkupLabel>("AutoSizing",
                                          [](L l, P v) { l.SetAutoSizing(v.Bool()); }),
        ControlProperty::Of<TMarkupLabel>(
            "AutoSizeType",
            [](L l, P v) {
                l.SetAutoSizeType(v.Enum<TAutoSizeType>({{"asVertical", asVertical},
                                                         {"asHorizontal", asHorizontal},
                                                         {"asBoth", asBoth}}));
            }),
        ControlProperty::Of<TMarkupLabel>(
            "VAlignment",
            [](L l, P v) {
                l.SetVAlignment(v.Enum<TVAlignment>(
                    {{"tvaTop", tvaTop}, {"tvaCenter", tvaCenter}, {"tvaBottom", tvaBottom}}));
            }),
        ControlProperty::Of<TMarkupLabel>("Transparent",
                                          [](L l, P v) { l.SetTransparent(v.Bool()); }),
        ControlProperty::Of<TMarkupLabel>("ShadowColor",
                                          [](L l, P v) { l.SetShadowColor(v.Color()); }),
        ControlProperty::Of<TMarkupLabel>("ShadowOffset",
                                          [](L l, P v) { l.SetShadowOffset(v.Int()); }),
        ControlProperty::Of<TMarkupLabel>("ShadowRing",
                                          [](L l, P v) { l.SetShadowRing(v.Bool()); }),
        ControlProperty::Of<TMarkupLabel>("URLColor", [](L l, P v) { l.SetURLColor(v.Color()); }),
        ControlProperty::Of<TMarkupLabel>("ColorTo", [](L l, P v) { l.SetColorTo(v.Color()); }),
        ControlProperty::Of<TMarkupLabel>(
            "GradientType",
            [](L l, P v) {
                l.SetGradientType(v.Enum<TGradientType>({{"gtFullHorizontal", gtFullHorizontal},
                                                         {"gtFullVertical", gtFullVertical},
                                                         {"gtBottomLine", gtBottomLine},
                                                         {"gtCenterLine", gtCenterLine},
                                                         {"gtTopLine", gtTopLine}}));
            }),
        ControlProperty::Of<TMarkupLabel>("LineWidth", [](L l, P v) { l.SetLineWidth(v.Int()); }),
        ControlProperty::Of<TMarkupLabel>(
            "BevelInner", [](L l, P v) { l.SetBevelInner(v.Enum(kBevelCutNames)); }),
        ControlProperty::Of<TMarkupLabel>(
            "BevelOuter", [](L l, P v) { l.SetBevelOuter(v.Enum(kBevelCutNames)); }),
        ControlProperty::Of<TMarkupLabel>("BevelWidth", [](L l, P v) { l.SetBevelWidth(v.Int()); }),
        ControlProperty::Of<TMarkupLabel>("BorderWidth",
                                          [](L l, P v) { l.SetBorderWidth(v.Int()); }),
        ControlProperty::Of<TMarkupLabel>("BorderColor",
                                          [](L l, P v) { l.SetBorderColor(v.Color()); }),
        ControlProperty::Of<TMarkupLabel>("Ellipsis", [](L l, P v) { l.SetEllipsis(v.Bool()); }),
        ControlProperty::Of<TMarkupLabel>("LineSpacing",
                                          [](L l, P v) { l.SetLineSpacing(v.Int()); }),
        ControlProperty::Of<TMarkupLabel>("Hover", [](L l, P v) { l.hover = v.Bool(); }),
        ControlProperty::Of<TMarkupLabel>("HoverColor",
                                          [](L l, P v) { l.hover_color = v.Color(); }),
        ControlProperty::Of<TMarkupLabel>("HoverFontColor",
                                          [](L l, P v) { l.hover_font_color = v.Color(); }),
        ControlProperty::Of<TMarkupLabel>("AnchorHint", [](L l, P v) { l.anchor_hint = v.Bool(); }),
    };
}

// A label's text is measured where and as its Paint lays it out: inside its frames, at its own
// font scale, and only across what it does not grow in. The renderer cuts a line at the room's
// right edge and counts two pixels beside the widest one. Its line boxes hold leading below the
// letters and the empty lines a closing paragraph or break leaves, so a text whose lines need
// more height than the label has is cut only where its letters reach past the label.
std::string CheckLabel(const Control& c) {
    // The reference cast throws std::bad_cast for anything but a TMarkupLabel; this check is
    // registered only for that class.
    const auto& label = dynamic_cast<const TMarkupLabel&>(c);
    const std::string text = label.GetDisplayText();
    if (text.empty()) return {};
    // Tab overruns are reported first, and alone.
    if (const std::string overrun = TabOverrunText(label.TabOverruns()); !overrun.empty())
        return overrun;
    const Rect room = label.TextRoom();
    Rect every_line = room;
    // The bottom is pushed at least 2^20 pixels below the top, so the room's height cuts no line
    // and the measure counts every line.
    every_line.bottom = std::max(room.bottom, room.top + (1 << 20));
    const Point need = label.TextExtentIn(every_line);
    const std::string misfit = CaptionMisfit(text, label.font(), {need.x, need.y}, room);
    if (misfit.empty()) return {};
    // A width beyond the renderer's 2-pixel allowance is reported at once. For example, a need of
    // 103 against a room 100 wide is reported, while 102 goes on to the ink test.
    if (need.x - 2 > room.width()) return misfit;
    const Rect ink = label.TextInk();
    // A height misfit is excused when the letters' ink stays inside the label's own box, or when
    // there is no ink.
    if (ink.empty() || Rect{0, 0, label.Width(), label.Height()}.encloses(ink)) return {};
    // The message adds the ink's span and the label's size.
    return misfit + "; its letters cover " + std::to_string(ink.left) + ".." +
           std::to_string(ink.right) + " x " + std::to_string(ink.top) + ".." +
           std::to_string(ink.bottom) + " of " + std::to_string(label.Width()) + " x " +
           std::to_string(label.Height());
}

std::vector<ControlProperty> ButtonProperties() {
    using P = const PropertyValue&;
    using B = TCustomMarkupButton&;
    return {
        ControlProperty::Of<TCustomMarkupButton>(
            "ButtonType",
            [](B b, P v) {
                b.SetButtonType(v.Enum<TButtonType>({{"btClassic", btClassic},
                                                     {"btBorland", btBorland},
                                                     {"btFlat", btFlat},
                                                     {"btOrvik", btOrvik},
                                                     {"btWinXP", btWinXP},
                                                     {"btTheme", btTheme}}));
            }),
        ControlProperty::Of<TCustomMarkupButton>(
            "Alignment", [](B b, P v) { b.SetAlignment(v.Enum(kAlignmentNames)); }),
        ControlProperty::Of<TCustomMarkupButton>("Transparent",
                                                 [](B b, P v) { b.SetTransparent(v.Bool()); }),
        ControlProperty::Of<TCustomMarkupButton>("ShadowColor",
                                                 [](B b, P v) { b.SetShadowColor(v.Color()); }),
        ControlProperty::Of<TCustomMarkupButton>("ShadowOffset",
                                                 [](B b, P v) { b.SetShadowOffset(v.Int()); }),
        ControlProperty::Of<TCustomMarkupButton>("ShadowRing",
                                                 [](B b, P v) { b.SetShadowRing(v.Bool()); }),
        ControlProperty::Of<TCustomMarkupButton>("CheckColor",
                                                 [](B b, P v) { b.SetCheckColor(v.Color()); }),
    };
}

std::string CheckButton(const Control& c) {
    const auto& button = dynamic_cast<const TCustomMarkupButton&>(c);
    // A button with no caption is never reported. Otherwise the caption is checked in the area
    // Paint draws it, with a shadow offset of 1 and the button's font scale.
    if (button.Caption().empty()) return {};
    return CheckMarkupFits(button.Caption(), button.font(), button.CaptionArea(), 1,
                           button.FontScale());
}

}  // namespace

std::string TabOverrunText(const std::vector<std::string>& overruns) {
    std::string text;
    // Each run is quoted and joined with "; ", so {"a", "b"} gives "\"a\" runs past the tab after
    // it; \"b\" runs past the tab after it". An empty list gives an empty string.
    for (const std::string& run : overruns)
        text += (text.empty() ? "\"" : "; \"") + run + "\" runs past the tab after it";
    return text;
}

Point MarkupExtent(std::string_view markup, const Font& font, const Rect& room, int shadow_offset,
                   double font_scale) {
    // The layout runs in hit-test mode on a 1x1 scratch canvas, so nothing is drawn.
    Canvas canvas(1, 1);
    canvas.font = font;
    MarkupOptions o;
    // Only the room's width limits the layout: the bounds run 2^20 pixels down from its top.
    o.bounds = {room.left, room.top, room.right, room.top + (1 << 20)};
    o.hit_test_only = true;
    o.shadow_offset = shadow_offset;
    o.font_scale = font_scale;
    const MarkupResult m = DrawMarkup(canvas, markup, o);
    return {m.extent_x, m.extent_y};
}

std::string CheckMarkupFits(std::string_view markup, const Font& font, const Rect& room,
                            int shadow_offset, double font_scale) {
    // The extent is measured as MarkupExtent lays the text out, and CaptionMisfit compares it with
    // the room; an empty result means the mark-up fits.
    const Point need = MarkupExtent(markup, font, room, shadow_offset, font_scale);
    return CaptionMisfit(markup, font, {need.x, need.y}, room);
}

void RegisterMarkupControlClasses() {
    // TMarkupLabel stands for the whole set: when it is known, none of the four is registered
    // again.
    if (FindControlClass("TMarkupLabel")) return;
    RegisterControlClass({
        .name = "TMarkupLabel",
        .create = [] { return std::make_unique<TMarkupLabel>(); },
        .properties = LabelProperties(),
        .set_caption =
            [](Control& c, std::string_view text) {
                dynamic_cast<TMarkupLabel&>(c).SetHTMLText(text);
            },
        .check_caption = CheckLabel,
    });
    // The base has properties and a caption check but no creator.
    RegisterControlClass({
        .name = "TCustomMarkupButton",
        .properties = ButtonProperties(),
        .check_caption = CheckButton,
    });
    // Only Checked is listed here; it is passed to SetChecked as a bool.
    RegisterControlClass({
        .name = "TMarkupCheckBox",
        .base = "TCustomMarkupButton",
        .create = [] { return std::make_unique<TMarkupCheckBox>(); },
        .properties = {ControlProperty::Of<TMarkupCheckBox>(
            "Checked", [](TMarkupCheckBox& b, const PropertyValue& v) { b.SetChecked(v.Bool()); })},
    });
    RegisterControlClass({
        .name = "TMarkupRadioButton",
        .base = "TCustomMarkupButton",
        .create = [] { return std::make_unique<TMarkupRadioButton>(); },
        .properties = {ControlProperty::Of<TMarkupRadioButton>(
            "Checked",
            [](TMarkupRadioButton& b, const PropertyValue& v) { b.SetChecked(v.Bool()); })},
    });
}

}  // namespace kv
