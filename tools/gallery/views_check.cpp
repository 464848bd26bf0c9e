// GCC 12 sees the sanitizer-instrumented std::regex's own std::function members as maybe
// uninitialized, a false alarm that would stop that build with -Werror; the state holds for the
// standard headers this file is the first to read.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "tools/gallery/views_check.h"
#include "tools/gallery/in_child.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/text_tables.h"
#include "platform/window/check_box.h"
#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/radio_button.h"
#include "platform/window/screen.h"
#include "tools/gallery/view_walk.h"
#include "ui/markup/markup_radio_button.h"

namespace kv::gallery {
namespace {

// The rows the gallery leaves out, each with its reason: a pattern matched against the whole
// row, or a test of the row. The rows of one exception on a view are a family: pressed in turn,
// and one of each layout they show judged (view_walk.h); the reason speaks for the data its
// rows show, so a member that shows a layout no view of the gallery shows is a fault all the
// same.
struct Exception {
    const char* row;
    const char* reason;
    bool (*matches)(const std::string& row) = nullptr;
};

// An entry of a list of the states, as the game's tables name them ("SP - Paulista",
// "Paulista").
bool StateEntry(const std::string& row) {
    const std::size_t at = row.find('=');
    if (at == std::string::npos) return false;
    const std::string entry = row.substr(at + 1);
    for (std::size_t s = 0; s < state_codes.size(); ++s)
        if (entry == state_adjectives[s] || entry == state_names[s] ||
            entry == std::string(state_codes[s]) + " - " + std::string(state_adjectives[s]))
            return true;
    return false;
}

const Exception kExceptions[] = {
    {"",
     "the states: each state's tables, fixtures, results, scorers and roll of honour are drawn "
     "as the player's state and one other are",
     StateEntry},
    {"Form(20|26|29|35|63|67|70|83)\\.combopais=.*|Form(47|71)\\.combopais=(?!Internacional).*",
     "the leagues: each league's lists are drawn as the player's league and one other are"},
    {"Form(4|7)\\.combo1=.*|Form58\\.combopais=.*",
     "the countries of a club or a transfer list: one list of clubs or moves each"},
    {"Form63\\.c1=.*|Form63\\.SchemeButton3|Form70\\.ComboBox1=.*",
     "the rounds: each round lists its matches or eleven as the current round (\">\": the "
     "next, unplayed) and the first or the round before (\"<\", played) do"},
    {"Form83\\.combo1=.*|Form18\\.combo1=.*",
     "a list's divisions or competitions: each lists its rows as the one drawn does"},
    {"Form(5|6)\\.ComboBox1=.*", "a new or edited player's position: an input"},
    {"Form(5|6)(\\.\\w+)?, tecla F\\d+",
     "a new or edited player's first characteristic, chosen by its F-key (the window hears it "
     "whichever of its controls holds the focus): an input"},
    {"Form11\\.Time\\d+_\\d+", "the clubs to choose from: choosing one marks it"},
    {"Form56\\.ComboDivisao[2-4]=.*",
     "the club choice's other divisions: choosing a club there only marks it chosen, as in "
     "the first division, whose choices are drawn"},
    {"Form76\\.r\\d", "the invitations: choosing one only frees \"Confirmar\""},
    {"Form30\\.r[34]", "the third and fourth offers show their squads as the second does"},
    {"Form46\\.(shap_est|est|labpub|shap_t[12]|labt[12]|esc[12]|labp[12]|labeven_n)\\d+",
     "each match's row opens the in-match line-up of its match, which is drawn"},
    {"Form24\\.UpDown1(Up|Down)", "the contract's length: a number typed or stepped"},
    {"Form9\\.(ck.*|SchemeButton3)",
     "the new game's choices: a box greys or frees the boxes that depend on it, \"Marcar "
     "todos\" ticks the countries; inputs of the setup"},
    {"form89\\.Button\\d+", "the engine test bench's runs: each plays matches and lists them"},
};

// How many windows are walked at once.
constexpr int kWorkers = 3;

const Exception* ExceptionOf(const std::string& row) {
    for (const Exception& e : kExceptions)
        if (e.matches ? e.matches(row) : std::regex_match(row, std::regex(e.row))) return &e;
    return nullptr;
}

// What the window on show draws chosen: its kind, each list's entry and each checked radio
// button.
void ShownChoices(Form& form, std::vector<std::string>& out) {
    if (!form.ShownKind().empty()) out.push_back(KindRow(form));
    ForEachControl(form, [&](Control& c) {
        const std::string name = form.Name() + "." + c.Name();
        // A list hidden because it holds one entry (a game of one league) still says what the
        // window shows.
        if (auto* combo = dynamic_cast<ComboBox*>(&c)) {
            if ((combo->on_change || combo->on_select) && combo->ItemIndex() >= 0)
                out.push_back(name + "=" + combo->Text());
            return;
        }
        if (!c.Showing()) return;
        if (auto* radio = dynamic_cast<TMarkupRadioButton*>(&c)) {
            if (radio->Checked()) out.push_back(name);
        } else if (auto* box = dynamic_cast<RadioButton*>(&c)) {
            if (box->Checked()) out.push_back(name);
        }
    });
}

// A layout's lines on one line of a report, and back.
std::string OneLine(std::string layout) {
    std::replace(layout.begin(), layout.end(), '\n', '\x1f');
    return layout;
}

std::set<std::string> LayoutLines(const std::string& one_line) {
    std::set<std::string> lines;
    std::stringstream ss(one_line);
    for (std::string line; std::getline(ss, line, '\x1f');) lines.insert(line);
    return lines;
}

// The family of a row the gallery leaves out: its exception and, for a list's entry, its list.
std::string FamilyOf(const std::string& row) {
    const Exception* e = ExceptionOf(row);
    if (!e) return {};
    const std::size_t entry = row.find('=');
    return std::to_string(e - kExceptions) + " " +
           (entry == std::string::npos ? std::string() : row.substr(0, entry));
}

// The lines a view's walk writes, tab-separated: "C" a row it draws, "K" a kind its window
// has, "G" the layout the view shows (its window, ShownLayout), "R" a press (what it did,
// forced, back, the number of the picture or layout it left, whether judged by layout, the row,
// what opened, the layout), "F" a fault.
std::string WalkView(const Entry& view, const Prepared& p, const std::set<std::string>& known) {
    std::ostringstream out;
    Presses().clear();
    Entry e = view;
    std::vector<std::uint32_t> opening;
    e.after = [&opening, after = view.after](Form& form) {
        if (after) after(form);
        opening = WindowPicture(Screen::Get(), form);
    };
    const std::vector<std::string> faults =
        OpenWindow(e, p, 800, 600, [&](Screen& screen, Form& form) {
            std::vector<std::string> drawn = Presses();
            ShownChoices(form, drawn);
            for (const std::string& row : drawn) out << "C\t" << row << "\n";
            const std::vector<std::string> kinds = form.ShownKinds();
            for (const std::string& kind : kinds)
                out << "K\t" << form.Name() << ": " << kind << "\n";
            std::vector<std::string> faults;
            const std::string kind = form.ShownKind();
            if (!kind.empty() && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                faults.push_back("o tipo \"" + kind + "\" não está entre os da janela");
            if (opening.empty()) opening = WindowPicture(screen, form);
            out << "G\t" << form.Name() << "\t" << OneLine(ShownLayout(form)) << "\n";
            const WalkRules rules{
                [&known](const std::string& row) { return known.count(row) > 0; }, FamilyOf,
                StateFingerprint};
            for (const PressResult& r : PressEveryControl(screen, form, opening, rules))
                out << "R\t" << r.what << "\t" << r.forced << "\t" << r.back << "\t" << r.shows
                    << "\t" << r.by_layout << "\t" << r.row << "\t" << r.opened << "\t"
                    << OneLine(r.layout) << "\n";
            return faults;
        });
    for (const std::string& f : faults) out << "F\t" << f << "\n";
    return out.str();
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, '\t');) fields.push_back(f);
    return fields;
}

// Runs `work` in a process of its own and returns what it wrote; a line "F" when it fell over.
std::string InChild(const std::function<std::string()>& work) {
    return gallery::InChild(
        work, {"F\tsem pipe\n", "F\terro ao abrir: ", "F\to programa caiu ao abrir a janela\n"});
}

// The views of one window, each walked in a process of its own; a control already judged on
// an earlier view (a view, a window it opens) is not pressed again. Each line gets the view's
// name first.
std::string WalkWindow(const std::vector<const Entry*>& views, const Prepared& p) {
    std::set<std::string> known;
    std::string all;
    for (const Entry* e : views) {
        const std::string name = ViewName(*e);
        std::stringstream text(InChild([&] { return WalkView(*e, p, known); }));
        for (std::string line; std::getline(text, line);) {
            all += name + "\t" + line + "\n";
            const std::vector<std::string> f = Fields(line);
            if (f.size() < 7 || f[0] != "R" || f[2] != "0") continue;
            const auto what = static_cast<PressResult::What>(std::stoi(f[1]));
            if (what != PressResult::kNothing && what != PressResult::kFailed &&
                what != PressResult::kSkipped && what != PressResult::kAlike)
                known.insert(f[6]);
        }
    }
    return all;
}

}  // namespace

std::string ViewName(const Entry& e) {
    return e.id + e.variant;
}

std::vector<std::string> UndrawnViews(const std::vector<Entry>& views, const Prepared& p,
                                      const std::set<std::string>& only) {
    // The views of each window, walked kWorkers windows at a time, each into a file of its own.
    std::map<std::string, std::vector<const Entry*>> windows;
    std::set<std::string> names;
    for (const Entry& e : views) {
        names.insert(ViewName(e));
        if (only.empty() || only.count(e.id)) windows[e.id].push_back(&e);
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("korvanel-vistas-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::map<pid_t, std::string> running;
    std::vector<std::string> reports;
    const auto wait_one = [&running] {
        int status = 0;
        const pid_t done = wait(&status);
        running.erase(done);
    };
    for (const auto& [id, window_views] : windows) {
        if (static_cast<int>(running.size()) >= kWorkers) wait_one();
        const std::string report = (folder / (id + ".txt")).string();
        reports.push_back(report);
        std::fflush(nullptr);
        const pid_t worker = fork();
        if (worker == 0) {
            std::ofstream(report) << WalkWindow(window_views, p);
            _exit(0);
        }
        running[worker] = id;
    }
    while (!running.empty()) wait_one();

    std::vector<std::string> faults;
    std::set<std::string> drawn;
    std::map<std::string, std::string> rows;  // a row and where it was found
    std::map<std::string, std::string> forced_rows;
    std::set<std::string> judged;  // rows pressed as a player presses them
    std::map<std::pair<std::string, std::string>, std::set<std::string>> same;  // by picture
    std::set<const Exception*> used;
    // Each window's layouts the gallery draws.
    std::map<std::string, std::vector<std::set<std::string>>> layouts;
    // A row and the view it was found on, and the layout it shows.
    std::map<std::string, std::pair<std::string, std::string>> layout_rows;
    for (const std::string& report : reports) {
        std::ifstream in(report);
        if (!in) faults.push_back(report + ": sem relatório");
        for (std::string line; std::getline(in, line);) {
            const std::vector<std::string> f = Fields(line);
            if (f.size() < 3) continue;
            const std::string& view = f[0];
            if (f[1] == "C") drawn.insert(f[2]);
            if (f[1] == "K") rows.emplace(f[2], view);
            if (f[1] == "F") faults.push_back(view + ": " + f[2]);
            if (f[1] == "G" && f.size() > 3) layouts[f[2]].push_back(LayoutLines(f[3]));
            if (f[1] != "R" || f.size() < 8) continue;
            const auto what = static_cast<PressResult::What>(std::stoi(f[2]));
            const bool forced = f[3] == "1", back = f[4] == "1", by_layout = f[6] == "1";
            const std::string& row = f[7];
            const std::string opened = f.size() > 8 ? f[8] : std::string();
            if (const Exception* e = ExceptionOf(row)) used.insert(e);
            if (what == PressResult::kSkipped || what == PressResult::kAlike) continue;
            if (!forced) judged.insert(row);
            // A window opened in one of its kinds is a view of that window.
            if (what == PressResult::kOpens && opened.find(": ") != std::string::npos)
                rows.emplace(opened, view + " (" + row + ")");
            if (what == PressResult::kFailed && !forced)
                faults.push_back(row + ": o aperto não terminou (" + opened + ", em " + view + ")");
            if (what != PressResult::kView) continue;
            // A list's row or a family's entry: drawn where a view of its window shows its
            // layout, or more.
            if (by_layout) {
                if (f.size() > 9) layout_rows.emplace(row, std::pair{view, f[9]});
                continue;
            }
            // Back to the window as it opened: drawn where the gallery draws that opening.
            const auto opening = std::find_if(views.begin(), views.end(),
                                              [&](const Entry& e) { return ViewName(e) == view; });
            if (back && opening != views.end() && names.count(opening->opened_as)) continue;
            (forced ? forced_rows : rows).emplace(row, view);
            same[{view, f[5]}].insert(row);
        }
    }
    std::filesystem::remove_all(folder);
    // A hidden control pressed by its handler counts where no view shows it to be pressed.
    for (const auto& [row, view] : forced_rows)
        if (!judged.count(row)) rows.emplace(row, view + ", escondido");
    // Controls that show the same thing on one view are drawn when one of them is.
    for (const auto& [key, group] : same)
        if (std::any_of(group.begin(), group.end(), [&](auto& r) { return drawn.count(r); }))
            drawn.insert(group.begin(), group.end());
    for (const auto& [row, where] : rows) {
        if (drawn.count(row)) continue;
        // A kind of a window left unwalked: its views were not looked at.
        if (!only.empty() && !only.count(row.substr(0, row.find_first_of(".,:")))) continue;
        if (const Exception* e = ExceptionOf(row)) {
            used.insert(e);
            continue;
        }
        faults.push_back(row + ": nenhuma vista da galeria mostra (achada em " + where + ")");
    }
    // A row whose layout is one the gallery draws, or part of one, shows nothing undrawn.
    for (const auto& [row, found] : layout_rows) {
        const std::set<std::string> shown = LayoutLines(found.second);
        const auto& drawn_layouts = layouts[row.substr(0, row.find_first_of(".,:"))];
        if (std::none_of(drawn_layouts.begin(), drawn_layouts.end(), [&](const auto& drawn) {
                return std::includes(drawn.begin(), drawn.end(), shown.begin(), shown.end());
            }))
            faults.push_back(row + ": nenhuma vista da galeria mostra o que mostra (achada em " +
                             found.first + ")");
    }
    if (only.empty())
        for (const Exception& e : kExceptions)
            if (!used.count(&e))
                faults.push_back(std::string("exceção que nada casa: ") + e.reason);
    return faults;
}

}  // namespace kv::gallery
