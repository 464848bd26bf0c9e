/*
 * Builds the text a driving script reads. It produces a one-line summary of the forms on the
 * screen and a tab-separated list of the top form's visible controls and their clickable parts,
 * each cut to the screen's rectangle. ReportScreenFromEnvironment installs an idle handler that
 * rebuilds both on each call. The handler rewrites the controls file through a sibling ".part"
 * file and a rename, and appends to the log only when the line differs from the last one. The only
 * state kept between calls is the two strings the handler captured.
 */
#include "platform/window/window_report.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "platform/window/form.h"
#include "platform/window/screen.h"

namespace kv {
namespace {

// One field of a tab-separated line: a caption's tabs and line breaks become blanks.
std::string OneField(std::string text) {
    // A tab or line break left in a caption would add a column or start a new record for the
    // reader.
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

// For example, "bt3" at left 10, top 20, 100 wide and 30 high, captioned "X", adds
// "bt3\t10\t20\t100\t30\tX\n".
void AddLine(std::string& report, const std::string& name, const Rect& r,
             const std::string& caption) {
    report += OneField(name) + '\t' + std::to_string(r.left) + '\t' + std::to_string(r.top) + '\t' +
              std::to_string(r.width()) + '\t' + std::to_string(r.height()) + '\t' +
              OneField(caption) + '\n';
}

// Replaces the file whole: a reader finds the old report or the new one.
bool WriteWhole(const std::string& path, const std::string& text) {
    // On a failed write the function returns false before the rename, so the target file is left
    // as it was.
    const std::string part = path + ".part";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(part, std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    return std::rename(part.c_str(), path.c_str()) == 0;
}

const char* FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable and an empty one both count as absent.
    return value && *value ? value : nullptr;
}

}  // namespace

std::string ShownWindowsLine(Screen& screen) {
    std::string line;
    // Each name gets a leading blank, so after the colon the list starts with a space, or is empty
    // when no form shows.
    for (const Form* form : screen.Forms())
        if (form->Visible() && !form->Freed()) line += " " + form->Name();
    const Form* top = screen.TopForm();
    Control* focus = screen.Focused();
    // The focused control is named only when it belongs to the top form, so focus left in another
    // form adds nothing.
    return (top ? top->Name() : std::string("-")) +
           (top && focus && focus->ParentForm() == top ? "/" + focus->Name() : "") + ":" + line;
}

std::string ShownControlsReport(Screen& screen) {
    std::string report;
    Form* top = screen.TopForm();
    if (!top) return report;
    const Rect whole{0, 0, screen.Width(), screen.Height()};
    ForEachControl(*top, [&](Control& c) {
        if (&c == top || !c.Showing() || c.Freed()) return;
        // The control's whole area, from its own origin, is mapped to the screen and clipped
        // there, so partly hidden controls report only their visible part.
        const Rect shown = c.ShownOnScreen({0, 0, c.Width(), c.Height()}).intersect(whole);
        if (shown.empty()) return;
        AddLine(report, c.Name(), shown, c.Caption());
        const std::vector<ShownItem> items = c.ShownItems();
        // Items keep their index in ShownItems even when clipped away, so numbering can skip, as
        // in "list1:0" followed by "list1:2".
        for (std::size_t n = 0; n < items.size(); ++n) {
            const Rect place = c.ShownOnScreen(items[n].place).intersect(whole);
            if (!place.empty())
                AddLine(report, c.Name() + ":" + std::to_string(n), place, items[n].caption);
        }
    });
    return report;
}

void ReportScreenFromEnvironment(Screen& screen) {
    const char* log = FromEnvironment("KORVANEL_WINDOW_LOG");
    const char* controls = FromEnvironment("KORVANEL_CONTROLS_REPORT");
    // With neither variable set, on_idle is left untouched.
    if (!log && !controls) return;
    // The screen is captured by reference and must outlive the handler. mutable lets the captured
    // last strings change between idle calls.
    screen.on_idle = [&screen, log, controls, last_line = std::string(),
                      last_report = std::string()]() mutable {
        const std::string line = ShownWindowsLine(screen);
        if (controls) {
            // The report starts with the window line, so a change in either one makes it differ.
            const std::string report = line + '\n' + ShownControlsReport(screen);
            // last_report moves on only after a successful write, so a failed write is tried again
            // on the next idle call.
            if (report != last_report && WriteWhole(controls, report)) last_report = report;
        }
        if (line == last_line) return;
        last_line = line;
        // The file is reopened for appending on each change, and endl flushes the line before the
        // stream closes.
        if (log) std::ofstream(log, std::ios::app) << line << std::endl;
    };
}

}  // namespace kv
