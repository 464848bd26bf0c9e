/*
 * Registers the smooth and game control classes with the control factory, after the progress-bar
 * classes. Each registration gives a class name, a creator, the named properties a layout may set
 * and the setter each one calls, and for some classes a caption setter and a caption check.
 * Creators either default-construct the class or give it the game's starting look. Caption checks
 * take a control of their registered class and return text describing a caption that does not fit.
 * They return an empty string when there is nothing to judge or nothing to report.
 */
#include "ui/controls/control_classes.h"

#include <cmath>
#include <memory>

#include "platform/gfx/canvas.h"
#include "platform/window/control_factory.h"
#include "ui/controls/glow_button.h"
#include "ui/controls/gradient.h"
#include "ui/controls/progress_bar_classes.h"
#include "ui/controls/scheme_button.h"
#include "ui/controls/smooth_label.h"
#include "ui/controls/smooth_panel.h"
#include "ui/controls/ui_combo_box.h"
#include "ui/markup/markup_control_classes.h"

namespace kv {
namespace {

using P = const PropertyValue&;

// Creator for classes that need no starting look beyond their own constructor.
template <class T>
std::unique_ptr<Control> Make() {
    return std::make_unique<T>();
}

// A panel a window's layout places is one of the game's panels and starts with their look.
std::unique_ptr<Control> MakeGamePanel() {
    auto panel = std::make_unique<TUiSmoothPanel>();
    // The look is applied at creation, so the panel starts with it before any property is set.
    ApplyGamePanelLook(*panel);
    return panel;
}

// The game's glow buttons as their windows store them: the left-hand position of a button group
// and green borders while hot, pressed or checked. A table row may set its own.
std::unique_ptr<Control> MakeGameGlowButton() {
    auto button = std::make_unique<TUiGlowButton>();
    // bpLeft and the green borders are only the starting state; the Position and Appearance
    // properties registered below replace them.
    button->SetPosition(bpLeft);
    TGlowButtonAppearance& look = button->Appearance();
    look.SetBorderColorHot(clGreen);
    look.SetBorderColorDown(clGreen);
    look.SetBorderColorChecked(clGreen);
    return button;
}

// A one-line caption drawn inside the whole control.
CaptionCheck FitsOneLine() {
    // Returns a callable, so each registration holds its own copy. It measures the caption in the
    // control's font against the full client area, from (0,0) to (Width,Height), with single-line
    // layout.
    return [](const Control& c) {
        return CheckTextFits(c.Caption(), c.font(), {0, 0, c.Width(), c.Height()}, DT_SINGLELINE);
    };
}

// A panel's mark-up caption as the panel last drew it: its lines inside the panel, clear of the
// fill's shadow. A panel not drawn since its caption changed shows no caption to judge.
std::string CheckPanelCaption(const Control& c) {
    // The reference cast throws std::bad_cast for a control that is not a TUiSmoothPanel. This
    // check is only registered for that class.
    const auto& panel = dynamic_cast<const TUiSmoothPanel&>(c);
    const std::string& text = panel.Caption().HTMLText();
    // An empty caption, or an image not redrawn since the caption changed, gives nothing to
    // measure, so nothing is reported.
    if (text.empty() || panel.ImageStale()) return {};
    // Text running past a tab stop is reported first, and the size check is then skipped.
    if (const std::string overrun = TabOverrunText(panel.MarkupTabOverruns()); !overrun.empty())
        return overrun;
    const int shadow = panel.Fill().ShadowShare();
    const Rect box = panel.MarkupRect();
    const Size need = panel.MarkupExtent();
    // Rect here is left, top, right, bottom. For a 200x100 panel with a shadow share of 4 and
    // mark-up at (8,6), the room runs from (8,6) to (196,96), which leaves 188x90 for a caption
    // needing the size in need.
    const Rect room{box.left, box.top, panel.Width() - shadow, panel.Height() - shadow};
    return CaptionMisfit(text, panel.Caption().HTMLFont(), need, room);
}

// A smooth label's caption where it draws it: inside the label.
std::string CheckSmoothLabel(const Control& c) {
    const auto& label = dynamic_cast<const TUiSmoothLabel&>(c);
    // An empty caption box means the label draws no caption, so there is nothing to report.
    const RectF box = label.CaptionBox();
    if (box.empty()) return {};
    const Rect room{0, 0, label.Width(), label.Height()};
    // The float box is widened outward to whole pixels: floor for left and top, ceil for right and
    // bottom. For example, x 2.4 and width 10.3 give left 2 and right ceil(12.7) = 13, so every
    // touched pixel is covered.
    const Rect at{static_cast<int>(std::floor(box.x)), static_cast<int>(std::floor(box.y)),
                  static_cast<int>(std::ceil(box.x + box.width)),
                  static_cast<int>(std::ceil(box.y + box.height))};
    // A caption box wholly inside the label is a fit.
    if (room.encloses(at)) return {};
    // The misfit text is followed by the top-left pixel where the caption starts, as " at x,y".
    return CaptionMisfit(label.Caption().Text(), label.Caption().GetFont(),
                         {at.width(), at.height()}, room) +
           " at " + std::to_string(at.left) + "," + std::to_string(at.top);
}

}  // namespace

// The progress-bar classes are registered first. Each later call adds one class, with its
// properties keyed by the names a layout uses.
void RegisterSmoothControlClasses() {
    RegisterProgressBarClasses();

    // The panel's table caption is the text of its caption object, drawn in its own font and
    // place; the label's control caption is its caption object's text.
    RegisterControlClass({
        .name = "TUiSmoothPanel",
        .create = MakeGamePanel,
        .properties =
            {
                ControlProperty::Of<TUiSmoothPanel>(
                    "StylePreset", [](TUiSmoothPanel& p, P v) { p.ApplyStylePreset(v.Int()); }),
                ControlProperty::Of<TUiSmoothPanel>(
                    "CanMove", [](TUiSmoothPanel& p, P v) { p.SetCanMove(v.Bool()); }),
                ControlProperty::Of<TUiSmoothPanel>(
                    "Caption.HTMLText",
                    [](TUiSmoothPanel& p, P v) { p.Caption().SetHTMLText(std::string(v.Text())); }),
            },
        .set_caption =
            [](Control& c, std::string_view text) {
                // A caption set through the factory goes to the caption object's plain text. The
                // Caption.HTMLText property above sets the mark-up text instead.
                dynamic_cast<TUiSmoothPanel&>(c).Caption().SetText(std::string(text));
            },
        .check_caption = CheckPanelCaption,
    });

    RegisterControlClass({
        .name = "TUiSmoothLabel",
        .create = Make<TUiSmoothLabel>,
        .properties =
            {
                ControlProperty::Of<TUiSmoothLabel>(
                    "Caption.ColorStart",
                    [](TUiSmoothLabel& l, P v) { l.Caption().SetColorStart(v.Color()); }),
                ControlProperty::Of<TUiSmoothLabel>(
                    "Caption.ColorEnd",
                    [](TUiSmoothLabel& l, P v) { l.Caption().SetColorEnd(v.Color()); }),
                ControlProperty::Of<TUiSmoothLabel>("Caption.Location",
                                                    [](TUiSmoothLabel& l, P v) {
                                                        // Only these six location names are mapped.
                                                        const auto at =
                                                            v.Enum<TUiSmoothLabelLocation>(
                                                                {{"plTopLeft", plTopLeft},
                                                                 {"plTopCenter", plTopCenter},
                                                                 {"plTopRight", plTopRight},
                                                                 {"plCenterLeft", plCenterLeft},
                                                                 {"plCenterCenter", plCenterCenter},
                                                                 {"plCenterRight", plCenterRight}});
                                                        l.Caption().SetLocation(at);
                                                        // The shadow gets the same location so it stays
                                                        // behind the caption wherever the caption moves.
                                                        l.CaptionShadow().SetLocation(at);
                                                    }),
            },
        .check_caption = CheckSmoothLabel,
    });

    // TGradient is registered without a caption setter or caption check.
    RegisterControlClass({
        .name = "TGradient",
        .create = Make<TGradient>,
        .properties =
            {
                ControlProperty::Of<TGradient>(
                    "ColorBegin", [](TGradient& g, P v) { g.SetColorBegin(v.Color()); }),
                ControlProperty::Of<TGradient>("ColorEnd",
                                               [](TGradient& g, P v) { g.SetColorEnd(v.Color()); }),
                ControlProperty::Of<TGradient>(
                    "Style",
                    [](TGradient& g, P v) {
                        // All 25 style names map to the enumerator of the same name.
                        g.SetStyle(v.Enum<TGradientStyle>(
                            {{"gsCustom", gsCustom},         {"gsRadialC", gsRadialC},
                             {"gsRadialT", gsRadialT},       {"gsRadialB", gsRadialB},
                             {"gsRadialL", gsRadialL},       {"gsRadialR", gsRadialR},
                             {"gsRadialTL", gsRadialTL},     {"gsRadialTR", gsRadialTR},
                             {"gsRadialBL", gsRadialBL},     {"gsRadialBR", gsRadialBR},
                             {"gsLinearH", gsLinearH},       {"gsLinearV", gsLinearV},
                             {"gsReflectedH", gsReflectedH}, {"gsReflectedV", gsReflectedV},
                             {"gsDiagonalLF", gsDiagonalLF}, {"gsDiagonalLB", gsDiagonalLB},
                             {"gsDiagonalRF", gsDiagonalRF}, {"gsDiagonalRB", gsDiagonalRB},
                             {"gsArrowL", gsArrowL},         {"gsArrowR", gsArrowR},
                             {"gsArrowU", gsArrowU},         {"gsArrowD", gsArrowD},
                             {"gsDiamond", gsDiamond},       {"gsButterfly", gsButterfly},
                             {"gsRadialRect", gsRadialRect}}));
                    }),
                ControlProperty::Of<TGradient>("Reverse",
                                               [](TGradient& g, P v) { g.SetReverse(v.Bool()); }),
            },
    });

    // The glow button's caption must fit on one line across the whole button.
    RegisterControlClass({
        .name = "TUiGlowButton",
        .create = MakeGameGlowButton,
        .properties =
            {
                ControlProperty::Of<TUiGlowButton>("Position",
                                                   [](TUiGlowButton& b, P v) {
                                                       // The four positions map to the enumerators of the
                                                       // same name; a layout's Position replaces the bpLeft
                                                       // set at creation.
                                                       b.SetPosition(v.Enum<TButtonPosition>(
                                                           {{"bpStandalone", bpStandalone},
                                                            {"bpLeft", bpLeft},
                                                            {"bpMiddle", bpMiddle},
                                                            {"bpRight", bpRight}}));
                                                   }),
                ControlProperty::Of<TUiGlowButton>(
                    "Appearance.BorderColorHot",
                    [](TUiGlowButton& b, P v) { b.Appearance().SetBorderColorHot(v.Color()); }),
                ControlProperty::Of<TUiGlowButton>(
                    "Appearance.BorderColorDown",
                    [](TUiGlowButton& b, P v) { b.Appearance().SetBorderColorDown(v.Color()); }),
                ControlProperty::Of<TUiGlowButton>(
                    "Appearance.BorderColorChecked",
                    [](TUiGlowButton& b, P v) { b.Appearance().SetBorderColorChecked(v.Color()); }),
                ControlProperty::Of<TUiGlowButton>(
                    "Rounded", [](TUiGlowButton& b, P v) { b.SetRounded(v.Bool()); }),
                ControlProperty::Of<TUiGlowButton>(
                    "ShowCaption", [](TUiGlowButton& b, P v) { b.SetShowCaption(v.Bool()); }),
            },
        .check_caption = FitsOneLine(),
    });

    RegisterControlClass({
        .name = "TSchemeButton",
        .create = Make<TSchemeButton>,
        .properties =
            {
                ControlProperty::Of<TSchemeButton>("ColorScheme",
                                                   [](TSchemeButton& b, P v) {
                                                       // The thirteen scheme names map to enumerators of
                                                       // the same name. The scheme button, like the glow
                                                       // button, checks its caption on one line.
                                                       b.SetColorScheme(v.Enum<TColorScheme>(
                                                           {{"csNeoDesert", csNeoDesert},
                                                            {"csNeoSky", csNeoSky},
                                                            {"csNeoGrass", csNeoGrass},
                                                            {"csNeoSilver", csNeoSilver},
                                                            {"csNeoRose", csNeoRose},
                                                            {"csNeoSun", csNeoSun},
                                                            {"csDesert", csDesert},
                                                            {"csGrass", csGrass},
                                                            {"csSky", csSky},
                                                            {"csSun", csSun},
                                                            {"csRose", csRose},
                                                            {"csSilver", csSilver},
                                                            {"csCustom", csCustom}}));
                                                   }),
                ControlProperty::Of<TSchemeButton>(
                    "Default", [](TSchemeButton& b, P v) { b.SetDefault(v.Bool()); }),
                ControlProperty::Of<TSchemeButton>(
                    "Cancel", [](TSchemeButton& b, P v) { b.SetCancel(v.Bool()); }),
                ControlProperty::Of<TSchemeButton>(
                    "Gradient", [](TSchemeButton& b, P v) { b.SetGradient(v.Bool()); }),
            },
        .check_caption = FitsOneLine(),
    });

    // The flat combo takes the platform combo's properties (Items, ItemIndex) and its own look.
    RegisterControlClass({
        .name = "TUiComboBox",
        .base = "TComboBox",
        .create = Make<TUiComboBox>,
        .properties =
            {
                ControlProperty::Of<TUiComboBox>("Flat",
                                                 [](TUiComboBox& c, P v) { c.SetFlat(v.Bool()); }),
                ControlProperty::Of<TUiComboBox>(
                    "FlatParentColor", [](TUiComboBox& c, P v) { c.SetFlatParentColor(v.Bool()); }),
                ControlProperty::Of<TUiComboBox>(
                    "FlatLineColor", [](TUiComboBox& c, P v) { c.SetFlatLineColor(v.Color()); }),
                ControlProperty::Of<TUiComboBox>(
                    "FocusColor", [](TUiComboBox& c, P v) { c.SetFocusColor(v.Color()); }),
                ControlProperty::Of<TUiComboBox>(
                    "FocusFontColor", [](TUiComboBox& c, P v) { c.SetFocusFontColor(v.Color()); }),
            },
    });
}

}  // namespace kv
