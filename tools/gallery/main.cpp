// Opens every window of the game on a prepared game (a new game from the sample database, a few
// rounds played so that tables and lists are full) on the headless back end and writes a PNG of
// each at the five screen sizes players have (800x600, 1024x768, 1280x800, 1366x768, 1920x1080),
// with an index page listing them.
//
// Each window is opened in a child process of its own: a window that crashes on the prepared
// game is reported in the index and leaves the rest of the gallery to be drawn.
//
//   korvanel-gallery [--out FOLDER] [--only Form13,Form36,...] [--size WxH] [--rounds N]
//
// Exit code 1 when a window could not be opened, is blank (one colour), does not fit on the
// screen, is not centred on it (or, where it should, does not fill it), has a control outside the
// window or the screen, a text its control cuts (mark-up measured where its letters fall, at the
// control's own font scale), a grid cell cut short ("...") while its grid has width to spare,
// a coach's name neither whole nor cut short with "…", a list view whose columns are wider
// than the list or whose header cuts a caption while the list has width to spare, a list that ends
// on half a row, a text drawn over another text or over a list's rows, a drop-down list that does
// not open where the platform places it, or a paint that changes the game. A window with several
// views (pages, tabs, competitions, divisions) is drawn in each of them.

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/window/combo_box.h"
#include "platform/window/form.h"
#include "platform/window/layout_builder.h"
#include "platform/window/list_view.h"
#include "platform/window/test_driver.h"
#include "screens/layouts/window_layouts.h"
#include "tools/gallery/contrast_check.h"
#include "tools/gallery/control_look_check.h"
#include "tools/gallery/covered_text_check.h"
#include "tools/gallery/cut_cells_check.h"
#include "tools/gallery/drop_down_check.h"
#include "tools/gallery/flat_cut_check.h"
#include "tools/gallery/gallery_windows.h"
#include "tools/gallery/name_slots_check.h"
#include "tools/gallery/overlap_check.h"
#include "tools/gallery/paint_check.h"
#include "tools/gallery/pitch_names_check.h"
#include "tools/gallery/pointer_check.h"
#include "tools/gallery/recorded_texts.h"
#include "tools/gallery/text_fit_check.h"
#include "tools/gallery/text_over_lines_check.h"
#include "tools/gallery/views_check.h"
#include "tools/gallery/whole_rows_check.h"
#include "tools/gallery/wording_pass.h"
#include "ui/grid/grid_control.h"

namespace kv {
namespace {

using gallery::Entry;
using gallery::Prepared;

// More than one colour inside the window.
bool Drawn(Screen& screen, const Rect& r) {
    const PixelView view = screen.BackBuffer();
    bool first = true;
    uint32_t colour = 0;
    for (int y = std::max(0, r.top); y < std::min(view.height, r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(view.width, r.right); ++x) {
            const uint32_t c = view.pixels[y * view.stride / 4 + x] & 0xFFFFFFu;
            if (first)
                colour = c, first = false;
            else if (c != colour)
                return true;
        }
    return false;
}

bool Scrolls(const Control& c) {
    return std::string(typeid(c).name()).find("Scroll") != std::string::npos;
}

// Visible controls that reach outside the client area of the control holding them.
void Outside(const Control& holder, const std::string& path, std::vector<std::string>& faults) {
    const Rect area = holder.ClientArea();
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        const Rect b = child->BoundsRect();
        if (!Rect{0, 0, area.width(), area.height()}.encloses(b))
            faults.push_back(path + child->Name() + " fora da janela (" + std::to_string(b.left) +
                             "," + std::to_string(b.top) + " " + std::to_string(b.width()) + "x" +
                             std::to_string(b.height()) + " em " + std::to_string(area.width()) +
                             "x" + std::to_string(area.height()) + ")");
        if (!Scrolls(*child)) Outside(*child, path + child->Name() + ".", faults);
    }
}

// --contrast: texts that do not stand out from what lies around them are faults too;
// --contrast-only: they are the only faults looked for.
bool g_check_contrast = false;
bool g_only_contrast = false;
// --wording-only: the slips of writing in every text the window draws are the only faults.
bool g_only_wording = false;
// --looks-only: whether the window and its controls are as designed (size, classes, colour
// schemes, cursors, pictures) are the only faults; --looks-list lists what the check sees.
bool g_only_looks = false;
bool g_list_looks = false;
// --pointer-only: the cursors the pointer shows over the links and clickable controls, as it
// comes and goes and after each click, are the only faults.
bool g_only_pointer = false;

std::string Box(const Rect& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width()) +
           "x" + std::to_string(b.height());
}

// Visible controls, and the rows in view of visible grids, that reach outside the screen.
void OffScreen(const Control& holder, int w, int h, std::vector<std::string>& faults) {
    const Point scroll = holder.ScrollOffset();
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        const Rect b = child->BoundsRect();
        const Point at = holder.ClientToScreen({b.left - scroll.x, b.top - scroll.y});
        const Rect on{at.x, at.y, at.x + b.width(), at.y + b.height()};
        if (on.left < 0 || on.top < 0 || on.right > w || on.bottom > h) {
            faults.push_back(child->Name() + " fora da tela (" + Box(on) + ")");
            continue;
        }
        if (auto* grid = dynamic_cast<TGrCustomGridControl*>(child.get())) {
            for (int row = std::max(0, grid->TopRow()); row < grid->GetRowCount(); ++row) {
                const Rect cell = grid->GetCellRect(0, row);
                if (cell.top >= grid->ClientHeight()) break;
                if (grid->ClientToScreen({0, cell.bottom}).y > h) {
                    faults.push_back(child->Name() + ": linha " + std::to_string(row + 1) +
                                     " fora da tela");
                    break;
                }
            }
        }
        if (!Scrolls(*child)) OffScreen(*child, w, h, faults);
    }
}

// Visible list views whose columns are wider together than the list: a player scrolls sideways
// to read a column the list had the width for, had its columns been laid out to fit. Or whose
// header cuts a caption short while the list has width to spare.
void WideLists(const Control& holder, std::vector<std::string>& faults) {
    for (const auto& child : holder.Children()) {
        if (!child->Visible()) continue;
        WideLists(*child, faults);
        auto* list = dynamic_cast<ListView*>(child.get());
        if (!list) continue;
        if (list->HorzBarShown())
            faults.push_back(child->Name() + ": colunas mais largas que a lista");
        // A caption cut short while the list has width no column uses.
        if (list->SpareWidth() > 0)
            for (const int c : list->CutCaptions())
                faults.push_back(child->Name() + ": título \"" + list->Columns()[c].caption +
                                 "\" cortado com largura sobrando na lista");
    }
}

// The windows that fill the screen: the main window, the national team's hub and the editor at
// every size; the large lists the main window opens on the smallest screen.
bool FillsScreen(const std::string& id, int w) {
    static const std::set<std::string> always = {"Form13", "Form75", "Form3"};
    static const std::set<std::string> small = {"Form29", "Form20", "Form47",
                                                "Form71", "Form35", "Form69"};
    return always.count(id) > 0 || (w == 800 && small.count(id) > 0);
}

// The picture of a window on show and its faults.
std::vector<std::string> Picture(Screen& screen, Form& form, int w, int h, const std::string& png) {
    std::vector<std::string> faults;
    if (g_only_wording) return WordingSlips(screen, form);
    if (g_list_looks) return ControlLooks(form);
    if (g_only_looks) return ControlLookFaults(form);
    if (g_only_pointer) return PointerFaults(screen, form);
    if (!g_only_contrast)
        if (std::string changed = gallery::FieldThePaintChanged(screen); !changed.empty())
            faults.push_back(std::move(changed));
    if (screen.SavePng(png) == false) faults.push_back("PNG não gravado");
    if (g_check_contrast) {
        for (std::string& f : LowContrastTexts(screen, form)) faults.push_back(std::move(f));
        for (std::string& f : LowContrastCells(form)) faults.push_back(std::move(f));
        for (std::string& f : LowContrastBars(form)) faults.push_back(std::move(f));
    }
    if (g_only_contrast) return faults;
    if (!Drawn(screen, form.BoundsRect())) faults.push_back("janela em branco");
    const Rect b = form.BoundsRect();
    if (b.width() > w || b.height() > h)
        faults.push_back("janela maior que a tela (" + std::to_string(b.width()) + "x" +
                         std::to_string(b.height()) + ")");
    if (FillsScreen(form.Name(), w)) {
        if (b.left != 0 || b.top != 0 || b.width() != w || b.height() != h)
            faults.push_back("janela não preenche a tela (" + Box(b) + ")");
    } else if (std::abs(b.left - (w - b.width()) / 2) > 1 ||
               std::abs(b.top - (h - b.height()) / 2) > 1) {
        faults.push_back("janela fora do centro (" + Box(b) + ")");
    }
    Outside(form, "", faults);
    OffScreen(form, w, h, faults);
    for (std::string& f : OverflowingTexts(form)) faults.push_back(std::move(f));
    for (std::string& f : CutCellsWithRoom(form)) faults.push_back(std::move(f));
    WideLists(form, faults);
    for (std::string& f : HalfRowLists(form)) faults.push_back(std::move(f));
    for (std::string& f : PitchNameFaults(form)) faults.push_back(std::move(f));
    for (std::string& f : OverlappingTexts(screen, form)) faults.push_back(std::move(f));
    // The checks of names drawn judge one recording of the window's texts.
    const std::vector<DrawnText> texts = RecordWindowTexts(screen, form);
    for (std::string& f : FlatCutTexts(texts, screen, form)) faults.push_back(std::move(f));
    for (std::string& f : CutTextsWithRoom(texts, screen, form)) faults.push_back(std::move(f));
    for (std::string& f : NarrowNameSlots(texts, screen, form)) faults.push_back(std::move(f));
    for (std::string& f : CutCoachNames(texts, screen, form)) faults.push_back(std::move(f));
    for (std::string& f : CoveredTexts(screen, form)) faults.push_back(std::move(f));
    for (std::string& f : TextsOverLines(screen, form)) faults.push_back(std::move(f));
    // Last: opening the lists moves the focus, which the pictures and the checks above must not
    // see.
    for (std::string& f : DropDownFaults(screen, form)) faults.push_back(std::move(f));
    return faults;
}

// Opens one window on a screen of that size, writes its picture and returns its faults.
std::vector<std::string> Draw(const Entry& e, const Prepared& p, int w, int h,
                              const std::string& png) {
    const bool checks_paint = !g_only_wording && !g_list_looks && !g_only_looks && !g_only_contrast;
    return gallery::OpenWindow(
        checks_paint ? gallery::WatchFirstPaint(e) : e, p, w, h,
        [&](Screen& screen, Form& form) { return Picture(screen, form, w, h, png); });
}

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace
}  // namespace kv

// Gives `folder` back the files of `sample` it had when copied from it: those written since (newer
// or of another size) copied again, those added removed. Only what a window wrote is copied,
// not the whole sample for every window.
static void RestoreWritten(const std::filesystem::path& sample,
                           const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code walking;
    std::vector<fs::path> added;
    for (auto it = fs::recursive_directory_iterator(folder, walking);
         !walking && it != fs::recursive_directory_iterator(); it.increment(walking)) {
        std::error_code e;
        if (it->is_regular_file(e) && !fs::exists(sample / fs::relative(it->path(), folder, e), e))
            added.push_back(it->path());
    }
    for (const fs::path& p : added) fs::remove(p, walking);
    walking.clear();
    for (auto it = fs::recursive_directory_iterator(sample, walking);
         !walking && it != fs::recursive_directory_iterator(); it.increment(walking)) {
        std::error_code e;
        const fs::path copy = folder / fs::relative(it->path(), sample, e);
        if (it->is_directory(e)) {
            fs::create_directories(copy, e);
            continue;
        }
        std::error_code size_e, time_e;
        const bool same = fs::file_size(copy, size_e) == it->file_size(e) && !size_e &&
                          fs::last_write_time(copy, time_e) <= it->last_write_time(e) && !time_e;
        if (!same) fs::copy_file(it->path(), copy, fs::copy_options::overwrite_existing, e);
    }
}

int main(int argc, char** argv) {
    using namespace kv;
    std::string out = KORVANEL_GALLERY_OUT;
    std::set<std::string> only;
    int rounds = 4;
    // --shard K/N: only every N-th window from the K-th (counted from 0), so that a long check
    // runs as N programs side by side; the windows missing from the gallery are named by shard 0.
    int shard = 0, shards = 1;
    // --views: only whether every view a player can reach is drawn; --without VIEW leaves a
    // view out of the gallery (to see what then goes undrawn).
    bool views_only = false;
    std::set<std::string> without;
    std::vector<std::pair<int, int>> sizes = {
        {800, 600}, {1024, 768}, {1280, 800}, {1366, 768}, {1920, 1080}};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 320 || h < 240) return 2;
            sizes = {{w, h}};
        } else if (a == "--contrast")
            g_check_contrast = true;
        else if (a == "--contrast-only")
            g_check_contrast = g_only_contrast = true;
        else if (a == "--wording-only")
            g_only_wording = true;
        else if (a == "--views")
            views_only = true;
        else if (a == "--without" && i + 1 < argc)
            without.insert(argv[++i]);
        else if (a == "--looks-only")
            g_only_looks = true;
        else if (a == "--looks-list")
            g_list_looks = true;
        else if (a == "--pointer-only")
            g_only_pointer = true;
        else if (a == "--shard" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%d/%d", &shard, &shards) != 2 || shards < 1 || shard < 0 ||
                shard >= shards)
                return 2;
        } else if (a == "--rounds" && i + 1 < argc)
            rounds = std::atoi(argv[++i]);
        else if (a == "--only" && i + 1 < argc) {
            std::stringstream ss(argv[++i]);
            for (std::string id; std::getline(ss, id, ',');) only.insert(id);
        } else {
            std::fprintf(stderr,
                         "uso: %s [--out PASTA] [--only Form13,Form36] [--size LxA] [--rounds N] "
                         "[--shard K/N] "
                         "[--contrast | --contrast-only | --wording-only | --looks-only | "
                         "--pointer-only | --views] "
                         "[--without VISTA]\n",
                         argv[0]);
            return 2;
        }
    }
    std::filesystem::create_directories(out);
    // Every control class any window uses, so that each text the windows show is measured.
    for (const WindowLayout* layout : EveryWindowLayout())
        if (layout->register_classes) layout->register_classes();

    // Every window is drawn with the widest names it can meet.
    gallery::UseWidestNames(true);
    // The walk of the views and the pointer check press every button, "Salvar" and "OK" too:
    // what they write goes to a copy of the sample, removed at the end.
    const std::string scratch = views_only || g_only_pointer
                                    ? (std::filesystem::temp_directory_path() /
                                       ("korvanel-galeria-" + std::to_string(getpid())))
                                          .string()
                                    : std::string();
    struct RemoveScratch {
        const std::string& folder;
        ~RemoveScratch() {
            std::error_code ignored;
            if (folder.empty()) return;
            std::filesystem::remove_all(folder, ignored);
            std::filesystem::remove_all(folder + "-exemplo", ignored);
        }
    } remove_scratch{scratch};
    Prepared p;
    if (const std::string error = gallery::PrepareGame(rounds, p, scratch); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (g_only_pointer) {
        std::error_code ignored;
        std::filesystem::copy(std::filesystem::path(scratch) / "teams", scratch + "-exemplo",
                              std::filesystem::copy_options::recursive, ignored);
    }
    ReadSampleNames();
    std::vector<Entry> windows = gallery::Windows();
    std::erase_if(windows, [&](const Entry& e) { return without.count(gallery::ViewName(e)); });
    if (views_only) {
        const std::vector<std::string> faults = gallery::UndrawnViews(windows, p, only);
        for (const std::string& f : faults) std::printf("%s\n", f.c_str());
        std::printf("%zu vistas, %zu faltas\n", windows.size(), faults.size());
        return faults.empty() ? 0 : 1;
    }
    std::ofstream index(out + "/index.html");
    index << "<!doctype html><meta charset=utf-8><title>Janelas</title>\n"
             "<style>figure{display:inline-block;margin:8px}.f{color:#b00}</style>\n";
    int failed = 0, shown = 0;
    // Every window of the game has its place here.
    for (const WindowLayout* layout : EveryWindowLayout()) {
        const std::string id(layout->name);
        bool listed = false;
        for (const Entry& e : windows) listed = listed || e.id == id;
        if (listed || shard != 0 || (!only.empty() && !only.count(id))) continue;
        ++failed;
        index << "<h2>T" << Escape(id) << "</h2><pre class=f>fora da galeria</pre>\n";
        std::printf("T%s: fora da galeria\n", id.c_str());
    }
    for (std::size_t at = 0; at < windows.size(); ++at) {
        const Entry& e = windows[at];
        if (static_cast<int>(at % static_cast<std::size_t>(shards)) != shard) continue;
        if (!only.empty() && !only.count(e.id)) continue;
        index << "<h2>T" << e.id << ": " << Escape(e.what) << "</h2>\n";
        for (const auto& [w, h] : sizes) {
            const std::string file =
                e.id + e.variant + "_" + std::to_string(w) + "x" + std::to_string(h);
            const std::string report = out + "/" + file + ".txt";
            std::fflush(nullptr);
            const pid_t child = fork();
            if (child == 0) {
                // The pointer check clicks through the windows before this one, which may have
                // saved a team or the options into the game's folder: each starts from the
                // sample as it was.
                if (g_only_pointer) {
                    std::error_code ignored;
                    std::filesystem::remove(std::filesystem::path(scratch) / "korvanel.ini",
                                            ignored);
                    RestoreWritten(scratch + "-exemplo", std::filesystem::path(scratch) / "teams");
                }
                std::ofstream r(report);
                try {
                    for (const std::string& f : Draw(e, p, w, h, out + "/" + file + ".png"))
                        r << f << "\n";
                } catch (const std::exception& ex) {
                    r << "erro ao abrir: " << ex.what() << "\n";
                }
                r.close();
                std::fflush(nullptr);
                _exit(0);
            }
            int status = 0;
            waitpid(child, &status, 0);
            std::string faults;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                faults = "o programa caiu ao abrir a janela\n";
            } else {
                std::ifstream r(report);
                std::stringstream ss;
                ss << r.rdbuf();
                faults = ss.str();
            }
            std::filesystem::remove(report);
            ++shown;
            index << "<figure><img src=\"" << file << ".png\" width=" << w / 2 << "><figcaption>"
                  << w << "x" << h;
            if (!faults.empty()) {
                ++failed;
                index << "<pre class=f>" << Escape(faults) << "</pre>";
                std::printf("T%s %dx%d:\n%s", e.id.c_str(), w, h, faults.c_str());
            }
            index << "</figcaption></figure>\n";
        }
    }
    std::printf("%d imagens em %s/index.html, %d com falhas\n", shown, out.c_str(), failed);
    return failed ? 1 : 0;
}
