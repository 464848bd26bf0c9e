/*
 * Lays out and draws mark-up text (fonts, anchors, lists, pictures, tabs and paragraph
 * backgrounds) into a rectangle, and reports sizes, the anchor under a point and related hints in
 * a MarkupResult. DrawMarkup builds one MarkupEngine per call, and Run takes the text one line at
 * a time in two passes over it. The laying-out pass consumes source from rest into a line, fixes
 * its width and height, and decides how each stretch between tabs is shrunk or cut. Alignment then
 * picks the line's left edge. The second pass then replays exactly the consumed source to draw or
 * hit-test it, after style counters are reset to their values at the line's start. Style state
 * such as fonts, colours, list level and anchor numbering runs on from line to line, with separate
 * font carries for the two passes.
 */
#include "ui/markup/markup_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "platform/gfx/drawn_text.h"
#include "ui/markup/markup_picture.h"
#include "ui/markup/markup_tag.h"
#include "ui/markup/markup_text.h"
#include "ui/markup/picture_container.h"

namespace kv {
namespace {

// Pixels per list level. A level-2 item pushes its text 24 pixels in.
constexpr int kListIndent = 12;
// Text between tabs that would reach the next tab is written up to this many points smaller,
// never below kSmallestTabTextSize (nor below its own size), before it is cut short.
constexpr int kTabShrink = 2;
constexpr int kSmallestTabTextSize = 7;
// Gradients are painted as this many bands of even colour.
constexpr int kGradientSteps = 64;
// Positions, widths and heights never leave this range, however long the text or large its
// numbers: sums of a few of them stay far inside an int.
constexpr int kFar = 1 << 28;
// The caller's rectangle and point are taken within this range.
constexpr int kSurfaceLimit = 1 << 20;

// Narrowing happens only after clamping in 64 bits, so an overflowing value saturates at the limit
// instead of wrapping. For example, 1 << 40 becomes 1 << 28.
int Clamped(long long v, int limit = kFar) {
    return static_cast<int>(std::clamp<long long>(v, -limit, limit));
}

// The sum is taken in long long before clamping, so two ints near the limit do not overflow.
int Sum(long long a, long long b) {
    return Clamped(a + b);
}

// A NaN fails v == v and gives 0. nearbyint in the default rounding mode sends halves to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, double(-kFar), double(kFar))));
}

Rect ClampedRect(const Rect& r) {
    return {Clamped(r.left, kSurfaceLimit), Clamped(r.top, kSurfaceLimit),
            Clamped(r.right, kSurfaceLimit), Clamped(r.bottom, kSurfaceLimit)};
}

// The caller's numbers, brought into the ranges the layout counts in.
MarkupOptions Sane(MarkupOptions o) {
    // Each field is clamped by itself. A rectangle whose right lies left of its left stays so.
    o.bounds = ClampedRect(o.bounds);
    o.point_x = Clamped(o.point_x, kSurfaceLimit);
    o.point_y = Clamped(o.point_y, kSurfaceLimit);
    o.shadow_offset = Clamped(o.shadow_offset, kMarkupNumberLimit);
    o.line_spacing = Clamped(o.line_spacing, kMarkupNumberLimit);
    // The tests are written negated so that a NaN, which fails every comparison, also falls back
    // to 1.0. The print scale may be 0, but the font scale must be above 0.
    if (!(o.print_scale >= 0 && o.print_scale <= 64)) o.print_scale = 1.0;
    if (!(o.font_scale > 0 && o.font_scale <= 64)) o.font_scale = 1.0;
    return o;
}

// Every byte up to ' ' counts as blank, control characters included. UTF-8 bytes are 0x80 or
// above, so they are kept.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Drops the last character of a UTF-8 text, with every byte of it.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    // After the continuation bytes go, this pops the lead byte. For "a€" (three bytes for the euro
    // sign), two continuation bytes and then the lead are dropped, leaving "a".
    if (!text.empty()) text.pop_back();
}

std::string WithoutEndBlanks(std::string text) {
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.pop_back();
    return text;
}

std::string AttributeOr(std::string_view tag, std::string_view name, std::string_view fallback) {
    auto value = MarkupAttribute(tag, name);
    return value ? *value : std::string(fallback);
}

// A clip that is given back however the drawing inside it ends.
class ClipScope {
  public:
    // The clip is pushed on construction and popped in the destructor, so a throw from a picture's
    // drawing still gives it back.
    ClipScope(MarkupCanvas& canvas, const Rect& r) : canvas_(canvas) { canvas_.PushClip(r); }
    ~ClipScope() { canvas_.PopClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

  private:
    MarkupCanvas& canvas_;
};

enum class Align { kLeft, kRight, kCenter };
// kMeasure also serves the hit-test-only pass: nothing is drawn, but widths and hits are counted.
enum class Mode { kMeasure, kDraw };

// Where a picture named in mark-up comes from.
struct PictureSource {
    // Either list and index are set, or picture is. Image and BodyPicture try the list first.
    const MarkupImageList* list = nullptr;
    int index = -1;
    EncodedPicture* picture = nullptr;
    int frame_left = 0;
    int frame_top = 0;
};

// Holds all state for one text and one call. It is used once through Run.
class MarkupEngine {
  public:
    // opt_ holds the clamped options, while gp_ reads the dialect from the options as given.
    MarkupEngine(MarkupCanvas& canvas, const MarkupFont& base_font, TColor background,
                 const MarkupOptions& options)
        : canvas_(canvas),
          opt_(Sane(options)),
          gp_(options.dialect == MarkupDialect::kGraphics),
          base_font_(base_font),
          entry_background_(background) {}

    MarkupResult Run(std::string_view source);

  private:
    // A run of text the laying-out pass of a line placed since its last tab.
    struct TabRun {
        std::size_t offset = 0;  // where it starts in the line's source
        std::string text;
        MarkupFont font;
        // Measured in the run's own font, before any shrink.
        int width = 0;
    };
    // How the drawing pass writes the runs of one stretch between tabs: `shrink` points smaller
    // and, from the run at `cut_offset` on, cut short: that run shows `cut_text`, the runs after
    // it nothing.
    struct TabFit {
        std::size_t first = 0, last = 0;  // the offsets of its first and last runs
        int shrink = 0;
        std::size_t cut_offset = std::string::npos;
        std::string cut_text;
        std::string whole;  // the stretch's text, for the hint of a cut one
    };
    // At a tab to x = `tab` in the laying-out pass: fits the stretch before it to end a blank
    // before the tab, or notes that it passes the tab.
    void FitTabStretch(int tab);
    // Finds the fit whose range of run offsets holds offset, or null. Offsets come from the line's
    // consumed source, so they match in both passes.
    const TabFit* TabFitAt(std::size_t offset) const;
    // Measured like RunWidth but in the given font, so tab fitting can try shrunk sizes without
    // touching font_.
    int RunWidthIn(const MarkupFont& font, const std::string& text);
    static MarkupFont Shrunk(MarkupFont font, int points);

    // One line: consumes from rest what it lays out and appends it to consumed.
    void Line(Mode mode, std::string_view& rest, std::string& consumed, int offset_carry);
    int DrawRun(const std::string& text, std::string_view after);
    int RunWidth(const std::string& text);
    void HitTestRun(int width_before, int width_after);
    void Zigzag(int from, int to, int bottom);
    // Calls draw(dx, dy) for each place a shadow copy of a run goes.
    template <class F>
    void ForEachShadowOffset(F draw) const;
    bool UnderlineContinues(const std::string& text, std::string_view after) const;

    void Tag(const MarkupTag& tag);
    void OpenTag(const MarkupTag& tag);
    void CloseTag(const MarkupTag& tag);
    void OpenAnchor(const MarkupTag& tag);
    void CloseAnchor();
    void ReportPointAnchor();
    void CloseFocusRect(int bottom);
    void Font(const MarkupTag& tag);
    void Image(const MarkupTag& tag);
    void ListItem(const MarkupTag& tag);
    void Rule(const MarkupTag& tag);
    void Paragraph(const MarkupTag& tag);
    void Body(const MarkupTag& tag);
    void BodyPicture(std::string_view source, bool top_right);
    void FillParagraphLine();

    PictureSource FindPicture(std::string_view source);
    void DrawListPicture(const PictureSource& p, int x, int y);
    void Gradient(const Rect& rect, TColor from, TColor to, bool horizontal);

    // The height of "gh" in the current font covers both a riser and a descender. It is the base
    // height of a text line.
    int GhHeight() { return canvas_.TextExtent(font_, "gh").cy; }
    // The result is at least 1. A size of 12 at font_scale 1.5 gives 18.
    int ScaledFontSize(int size) const {
        return std::max(1, static_cast<int>(std::lround(size * opt_.font_scale)));
    }
    // The antialiased renderer counts pictures in their own pixels.
    int ScaleX(int v) { return gp_ ? v : MulDiv(v, canvas_.PixelsPerInchX(), 96); }
    int ScaleY(int v) { return gp_ ? v : MulDiv(v, canvas_.PixelsPerInchY(), 96); }
    // The bottom of ordinary text. A subscript's depth lies below it.
    int RunBottom() const { return line_.bottom - sub_depth_; }
    bool Drawing() const { return mode_ == Mode::kDraw; }
    // With hover off, every anchor counts as hovered. Otherwise the count is compared after
    // OpenAnchor's increment, so hover_index is one-based.
    bool Hovered() const { return !opt_.hover_enabled || anchor_counter_ == opt_.hover_index; }

    MarkupCanvas& canvas_;
    const MarkupOptions opt_;
    const bool gp_;
    const MarkupFont base_font_;
    const TColor entry_background_;
    MarkupResult out_;
    // Flags shared by every text call. Run sets them once from the whole text.
    MarkupTextFlags text_flags_;

    // Style state, carried from line to line.
    MarkupFont font_;
    // clNone means runs are drawn with no fill behind them.
    TColor background_ = clNone;
    // error_ is only ever set in the drawing pass, so the measuring pass never draws the wave.
    bool shadow_ = false, sub_ = false, sup_ = false, hidden_ = false, error_ = false;
    bool in_anchor_ = false;
    std::string target_, title_;
    int list_level_ = 0;
    bool ordered_ = false;
    int item_counter_ = 0;
    Align align_ = Align::kLeft;
    int indent_ = 0;
    int offset_ = 0;  // <OF>
    // Both counters are reset to the line's starting values before the second pass, so the two
    // passes number anchors and pictures alike.
    int anchor_counter_ = 0, image_counter_ = 0;
    TColor font_saved_background_ = clNone;
    bool highlight_saved_ = false;
    // Colours in force before <HI>, brought back by its closing tag.
    TColor highlight_saved_color_ = 0, highlight_saved_background_ = clNone;
    bool hover_background_saved_ = false, hover_color_switched_ = false;
    TColor hover_saved_background_ = clNone, hover_saved_color_ = 0;
    bool paragraph_background_ = false, paragraph_saved_ = false, paragraph_gradient_ = false;
    TColor paragraph_saved_background_ = clNone;
    TColor paragraph_from_ = 0, paragraph_to_ = 0;

    // The anchor under the point, and the focus rectangle.
    bool point_on_anchor_ = false;
    int point_anchor_number_ = -1;
    // Only left and top are used: where the anchor began on its line.
    Rect anchor_start_;
    bool anchor_started_on_line_ = false;
    Rect focus_;
    bool focus_open_ = false;
    // A focus rectangle still open at a line's end is closed there and reopened at the next drawn
    // line's left edge.
    bool focus_continues_ = false;

    // Hit tests run only in the pass whose positions are final (after alignment), so a
    // point where a centred line's text would lie if it were left-aligned finds nothing.
    bool final_pass_ = false;

    // The current line.
    Mode mode_ = Mode::kMeasure;
    Rect line_;
    int x_ = 0;
    int line_height_ = 0, sub_depth_ = 0, sup_height_ = 0, image_offset_ = 0;
    // The width of a blank that ended the last run. It comes off the line's width at the end, so
    // alignment ignores a trailing blank.
    int line_width_ = 0, trailing_blank_ = 0;
    char last_placed_ = ' ';  // the last character of text placed on the line
    // line_break_ ends the line after the current item. line_full_ ends it before the tag that set
    // it, leaving that tag for the next line.
    bool line_break_ = false, line_full_ = false, item_seen_ = false;
    // Set during the final pass. Run turns them into out_.hit once the line's bottom is known.
    bool run_hit_ = false, picture_hit_ = false;

    // Text between tabs. The first pass over a line lays it out and decides how each stretch
    // before a tab is fitted; the second draws (or hit-tests) it so.
    bool laying_out_ = false;
    const char* line_source_ = nullptr;  // the second pass's line, for its runs' offsets
    std::vector<TabRun> tab_runs_;
    // Set by <IN> and <OF>.
    int tab_start_ = 0;  // the line's width where the stretch began
    std::vector<TabFit> tab_fits_;
};

MarkupResult MarkupEngine::Run(std::string_view source) {
    const std::string text = PrepareMarkup(source, gp_);
    text_flags_.prefix = text.find(" & ") == std::string::npos;
    // Without word wrap, a text too long for its line ends in an ellipsis.
    text_flags_.end_ellipsis = !opt_.word_wrap;

    const Rect& bounds = opt_.bounds;
    // The two passes change font_ differently (colours change only when drawing), so each pass
    // carries its own font on to its next line.
    MarkupFont measure_carry = base_font_;
    MarkupFont draw_carry = base_font_;
    // An <OF> offset left open on one line indents the lines after it.
    int offset_carry = 0;
    int top = bounds.top;
    std::string_view rest = text;

    while (!rest.empty()) {
        font_ = measure_carry;
        // These are restored after the laying-out pass, so the second pass starts the line in the
        // same anchor and shadow state.
        const bool saved_shadow = shadow_;
        const bool saved_in_anchor = in_anchor_;
        const std::string saved_target = target_;
        sub_depth_ = sup_height_ = image_offset_ = 0;
        sub_ = sup_ = false;
        // Taken in the line's starting font, it is used at the end of the loop to stop once
        // another line would start below the bounds.
        const int start_gh = GhHeight();
        line_height_ = start_gh;
        // Each line starts at its first non-blank byte. A rest of only blanks ends the text.
        rest = TrimBlanks(rest);
        if (rest.empty()) break;

        const int start_anchor_counter = anchor_counter_;
        const int start_list_level = list_level_;
        const int start_image_counter = image_counter_;
        const bool start_hidden = hidden_;
        const std::size_t rest_before = rest.size();

        std::string consumed;
        // When only measuring, the laying-out pass is the last one, so it does the hit tests.
        final_pass_ = opt_.measure_only;
        const int line_left = bounds.left + (gp_ ? 1 : 0);
        // The laying-out pass may grow the line down to the bounds' bottom. Its real height is
        // only known afterwards.
        line_ = {line_left, top, bounds.right, bounds.bottom};
        laying_out_ = true;
        Line(Mode::kMeasure, rest, consumed, offset_carry);
        laying_out_ = false;

        shadow_ = saved_shadow;
        in_anchor_ = saved_in_anchor;
        target_ = saved_target;
        measure_carry = font_;
        // The antialiased surface adds no spacing after the last line, that is, when only blanks
        // remain.
        if (!gp_ || !TrimBlanks(rest).empty()) line_height_ = Sum(line_height_, opt_.line_spacing);

        int left = line_left;
        // Bounds 0 to 200 and a width of 120 give a left of 80 for right alignment, or 40 for
        // centring. A line wider than the bounds stays at line_left.
        if (align_ == Align::kRight) {
            if (bounds.right - line_width_ > bounds.left) left = bounds.right - line_width_;
        } else if (align_ == Align::kCenter) {
            const int free = bounds.width() - line_width_;
            if (free > 0) left = bounds.left + free / 2;
        }
        left += indent_;
        // The measuring pass decides the line's height; drawing only follows it.
        const int step = Sum(line_height_, Sum(sub_depth_, sup_height_));
        line_ = {left, top, bounds.right, top + step};

        if (opt_.measure_only) {
            offset_carry = offset_;
        } else {
            font_ = draw_carry;
            anchor_counter_ = start_anchor_counter;
            list_level_ = start_list_level;
            image_counter_ = start_image_counter;
            sub_ = sup_ = false;
            hidden_ = start_hidden;
            final_pass_ = true;
            // The second pass walks only what the first consumed. Pointing line_source_ at it
            // makes each run's offset match the first pass's consumed.size().
            std::string_view again = consumed;
            line_source_ = again.data();
            std::string unused;
            // A hit-test-only call repeats the line in measure mode with final positions, so
            // nothing is drawn.
            Line(opt_.hit_test_only ? Mode::kMeasure : Mode::kDraw, again, unused, offset_carry);
            draw_carry = font_;
            const int base = line_.bottom - image_offset_;
            // A run hit counts only when the point lies within one "gh" height above the base. A
            // picture hit was already checked against the picture's own box.
            if ((run_hit_ && opt_.point_y > base - GhHeight() && opt_.point_y < base) ||
                picture_hit_) {
                out_.hit = true;
            }
            offset_carry = offset_;
        }

        top = Sum(top, step);
        out_.extent_y = Sum(out_.extent_y, step);
        // Measuring goes on to the end of the text. Drawing stops once the next line's top plus
        // this line's starting height passes the bounds' bottom.
        if (!opt_.measure_only && top + start_gh > bounds.bottom) break;
        // If a line took nothing from rest, stopping here avoids an endless loop.
        if (rest.size() == rest_before) break;  // nothing laid out: never loop on it
    }

    // Empty text still reports one line's height in the base font.
    if (out_.extent_y == 0) {
        font_ = base_font_;
        out_.extent_y = GhHeight();
    }
    if (gp_) out_.extent_y += 2;
    out_.anchor_count = anchor_counter_;
    return std::move(out_);
}

void MarkupEngine::Line(Mode mode, std::string_view& rest, std::string& consumed,
                        int offset_carry) {
    mode_ = mode;
    line_width_ = trailing_blank_ = 0;
    last_placed_ = ' ';
    line_break_ = line_full_ = item_seen_ = run_hit_ = picture_hit_ = false;
    anchor_started_on_line_ = false;
    offset_ = offset_carry;
    // Only the drawing pass starts x_ at the carried offset. The measuring pass accounts for it
    // through free below.
    x_ = line_.left + (Drawing() ? offset_carry : 0);
    tab_runs_.clear();
    tab_start_ = 0;
    // The fits are cleared only when laying out, so the second pass reads what the first decided.
    if (laying_out_) tab_fits_.clear();
    if (Drawing() && focus_continues_) {
        focus_.left = line_.left + 1;
        focus_continues_ = false;
        focus_open_ = true;
    }
    // Each drawn line of a paragraph with a background is filled before its text, so the text lies
    // over the fill.
    if (Drawing() && paragraph_background_) FillParagraphLine();

    while (!rest.empty() && !line_break_ && !line_full_) {
        const MarkupRun run = CutMarkupRun(rest, opt_.word_wrap);
        if (run.source_length > 0) {
            const int h = canvas_.TextExtent(font_, run.text).cy;
            // For a run 16 high, the antialiased surface moves a subscript 8 down, while the
            // classic one moves it 4. The antialiased value, once set, stays at half of the first
            // such run's height.
            if (gp_) {
                if (sub_ && sub_depth_ < h / 4) sub_depth_ = h / 2;
                if (sup_ && sup_height_ < h / 4) sup_height_ = h / 2;
            } else {
                if (sub_) sub_depth_ = std::max(sub_depth_, h / 4);
                if (sup_) sup_height_ = std::max(sup_height_, h / 4);
            }
            line_height_ = std::max(line_height_, h);
            out_.plain_text += run.text;
            // Hidden text is taken from rest without entering consumed, so the second pass never
            // sees it. Its height has already counted toward the line.
            if (hidden_) {
                rest.remove_prefix(run.source_length);
                continue;
            }
            // Where the run starts in the line's source: the first pass is consuming the line,
            // the second goes over what the first consumed.
            const std::size_t offset = laying_out_
                                           ? consumed.size()
                                           : static_cast<std::size_t>(rest.data() - line_source_);
            const TabFit* fit = laying_out_ ? nullptr : TabFitAt(offset);
            // The shrink applies to this run only. font_ is restored after it.
            const MarkupFont run_font = font_;
            std::string shown = run.text;
            bool left_out = false;
            if (fit) {
                font_ = Shrunk(font_, fit->shrink);
                // Only the run at cut_offset shows the shortened text. Runs after it in the same
                // stretch are skipped and add no width.
                if (offset == fit->cut_offset)
                    shown = fit->cut_text;
                else if (fit->cut_offset != std::string::npos && offset > fit->cut_offset)
                    left_out = true;
            }
            const int before = line_width_;
            int w = 0;
            if (left_out) {
                // Cut away with the stretch's end.
            } else if (Drawing()) {
                // What follows the run is passed along so the underline can decide whether to
                // bridge to the next word.
                w = DrawRun(shown, rest.substr(run.source_length));
                line_width_ = Sum(line_width_, w);
            } else {
                w = RunWidth(shown);
                line_width_ = Sum(line_width_, w);
                HitTestRun(before, line_width_);
            }
            font_ = run_font;
            // Over a cut stretch, the point reports the stretch's whole text as the cut text under
            // the point.
            if (fit && fit->cut_offset != std::string::npos && final_pass_) {
                const int d = opt_.point_x - line_.left;
                if (d >= before && d <= line_width_ && opt_.point_y >= line_.top &&
                    opt_.point_y < line_.bottom)
                    out_.cut_text_under_point = fit->whole;
            }
            // free is the room the line has, less the carried offset.
            const int free = line_.width() - offset_carry;
            // The drawing pass always places what measuring decided. With 100 free and a width of
            // 100, the antialiased surface fits the run while the classic one breaks. A run at
            // least as wide as the line is placed anyway, or no line could ever take it.
            bool fits = Drawing() || (gp_ ? line_width_ <= free : line_width_ < free) || w >= free;
            // Tags inside a word never split it on the antialiased surface.
            if (gp_ && last_placed_ != ' ') fits = true;
            if (fits || !opt_.word_wrap) {
                if (laying_out_) tab_runs_.push_back({consumed.size(), run.text, font_, w});
                last_placed_ = run.text.back();
                consumed.append(rest.substr(0, run.source_length));
                rest.remove_prefix(run.source_length);
                // A run whose text differs in length from its source, such as an entity, is not
                // treated as ending in a blank.
                const bool blank_end =
                    run.text.size() == run.source_length && run.text.back() == ' ';
                trailing_blank_ = blank_end ? canvas_.TextExtent(font_, " ").cx : 0;
            } else {
                // The run stays in rest for the next line, and its width comes back off.
                line_break_ = true;
                line_width_ -= w;
            }
        }
        if (line_break_ || rest.empty() || rest.front() != '<') continue;
        // A lone "<" or "<x" at the end of the text is dropped whole.
        if (rest.size() <= 2) {
            rest = {};
            break;
        }
        const MarkupTag tag = ReadMarkupTag(rest);
        Tag(tag);
        // The tag was not taken from rest, so the next line starts with it.
        if (line_full_) break;
        // Only a tag marked closed is copied into consumed, so the second pass never replays one
        // that is not.
        if (tag.closed) consumed.append(tag.text);
        rest.remove_prefix(tag.text.size());
    }

    line_width_ -= trailing_blank_;
    // The extent keeps 2 pixels beyond the widest line. A width of 150 over an extent of 100 gives
    // 152.
    if (out_.extent_x < line_width_) out_.extent_x = Sum(line_width_, 2);
    // An anchor the point lies on that goes on past this line (or is never closed) is
    // reported with this line's part until its </A> says otherwise.
    if (final_pass_ && point_on_anchor_) ReportPointAnchor();
    // A focus rectangle still open at the line's end is closed here and marked to reopen on the
    // next line.
    if (Drawing() && focus_open_) {
        CloseFocusRect(line_.bottom);
        focus_continues_ = true;
    }
}

MarkupFont MarkupEngine::Shrunk(MarkupFont font, int points) {
    // The floor is 7, or the size itself if that is smaller. A shrink of 2 takes 12 to 10 and 8 to
    // 7, and leaves 6 at 6, so the size never grows.
    font.size = std::max(std::min(font.size, kSmallestTabTextSize), font.size - points);
    return font;
}

int MarkupEngine::RunWidthIn(const MarkupFont& font, const std::string& text) {
    MarkupTextFlags flags = text_flags_;
    flags.external_leading = true;
    return Clamped(canvas_.MeasureText(font, text, flags).cx);
}

const MarkupEngine::TabFit* MarkupEngine::TabFitAt(std::size_t offset) const {
    for (const TabFit& fit : tab_fits_)
        if (offset >= fit.first && offset <= fit.last) return &fit;
    return nullptr;
}

// Fitting goes in order: first shrink up to kTabShrink points, then cut with "…", then a lone "…".
// If none of these fit, the stretch is noted as overrunning and is drawn as it is.
void MarkupEngine::FitTabStretch(int tab) {
    // A tab straight after another tab has no stretch to fit.
    if (tab_runs_.empty()) return;
    // A blank's room is left before the tab, as a blank would part two words; a blank the
    // stretch ends with counts in it.
    const int gap = canvas_.TextExtent(font_, " ").cx;
    if (line_width_ - trailing_blank_ <= tab - gap) return;
    int runs = 0;
    for (const TabRun& r : tab_runs_) runs = Sum(runs, r.width);
    // Pictures and list marks between the tabs keep their width.
    const int others = std::max(0, line_width_ - tab_start_ - runs);
    // A tab at 200, a blank 4 wide, a stretch starting at 50 and 10 of pictures leave a room of
    // 136.
    const int room = tab - gap + trailing_blank_ - tab_start_ - others;
    TabFit fit;
    fit.first = tab_runs_.front().offset;
    fit.last = tab_runs_.back().offset;
    for (const TabRun& r : tab_runs_) fit.whole += r.text;
    fit.whole = WithoutEndBlanks(fit.whole);
    auto width_at = [&](int shrink) {
        int w = 0;
        for (const TabRun& r : tab_runs_) w = Sum(w, RunWidthIn(Shrunk(r.font, shrink), r.text));
        return w;
    };
    // Shrinking stops early once no run's size would drop any further, since every run is then at
    // its floor.
    auto shrinks_further = [&](int shrink) {
        for (const TabRun& r : tab_runs_)
            if (Shrunk(r.font, shrink).size < Shrunk(r.font, shrink - 1).size) return true;
        return false;
    };
    int width = runs;
    while (width > room && fit.shrink < kTabShrink && shrinks_further(fit.shrink + 1))
        width = width_at(++fit.shrink);
    if (width > room) {
        // The longest start of the stretch that fits with "…" after it, cut on a whole
        // character of one of its runs.
        int before = 0;
        for (const TabRun& r : tab_runs_) {
            const MarkupFont f = Shrunk(r.font, fit.shrink);
            const int whole_run = RunWidthIn(f, r.text);
            std::string start = r.text;
            bool crosses = Sum(before, Sum(whole_run, RunWidthIn(f, "…"))) > room;
            for (; !start.empty(); DropLastCharacter(start)) {
                const std::string cut = WithoutEndBlanks(start) + "…";
                // A cut that would leave the ellipsis alone is not taken here. The fallback below
                // handles that case.
                if (cut.size() > std::string_view("…").size() &&
                    Sum(before, RunWidthIn(f, cut)) <= room) {
                    fit.cut_offset = r.offset;
                    fit.cut_text = cut;
                    width = Sum(before, RunWidthIn(f, cut));
                    break;
                }
                if (!crosses) break;  // whole with "…" it does not fit: nor shorter
            }
            before = Sum(before, whole_run);
            // No run after the crossing one can be reached with a cut, so the search ends there.
            if (crosses) break;
        }
        // When no start of text fits, the stretch becomes a lone "…" on its first run.
        if (fit.cut_offset == std::string::npos) {
            const MarkupFont f = Shrunk(tab_runs_.front().font, fit.shrink);
            if (RunWidthIn(f, "…") > room) {
                // Not even an ellipsis fits between the tabs: the text passes the next one.
                if (line_width_ - trailing_blank_ > tab) out_.tab_overruns.push_back(fit.whole);
                return;
            }
            fit.cut_offset = tab_runs_.front().offset;
            fit.cut_text = "…";
            width = RunWidthIn(f, "…");
        }
    }
    // The fitted width now stands for the stretch. Its trailing blank was already counted in room,
    // so it is zeroed.
    line_width_ = Sum(tab_start_, Sum(others, width));
    trailing_blank_ = 0;
    tab_fits_.push_back(std::move(fit));
}

int MarkupEngine::RunWidth(const std::string& text) {
    MarkupTextFlags flags = text_flags_;
    flags.external_leading = true;
    return Clamped(canvas_.MeasureText(font_, text, flags).cx);
}

// This is true only when the underline is on, the run is more than a blank, a visible non-tag
// character follows, and there is no "</A" before the next blank in what follows.
bool MarkupEngine::UnderlineContinues(const std::string& text, std::string_view after) const {
    if (!font_.underline || text == " " || after.empty()) return false;
    const unsigned char next = static_cast<unsigned char>(after.front());
    if (next == '<' || next <= ' ') return false;
    // A blank before the anchor's end: only the text up to the next blank needs looking at.
    const std::size_t blank = after.find(' ');
    // With no blank after the run, there is no gap to bridge.
    if (blank == std::string_view::npos) return false;
    return FindIgnoreCase(after.substr(0, blank), "</A") == std::string_view::npos;
}

int MarkupEngine::DrawRun(const std::string& text, std::string_view after) {
    Rect r{x_, line_.top, line_.right, RunBottom()};
    if (gp_) {
        // With a superscript height of 8, the antialiased text box moves 4 up at the top and 8 up
        // at the bottom. A classic superscript moves only the bottom.
        if (sup_) r = {r.left, r.top - sup_height_ / 2, r.right, r.bottom - sup_height_};
        if (sub_) r = {r.left, r.top + sub_depth_ / 2, r.right, r.bottom + sub_depth_};
    } else {
        if (sup_) r.bottom -= sup_height_;
        if (sub_) r.bottom += sub_depth_;
    }
    // A picture aligned TOP or MIDDLE raises the line's text by image_offset_.
    r.bottom -= image_offset_;

    // Without wrapping, a run starting within one "l" width of the right edge is not drawn. Its
    // width still advances x_.
    const bool cut_off = !opt_.word_wrap && x_ >= line_.right - canvas_.TextExtent(font_, "l").cx;
    MarkupTextFlags flags = text_flags_;
    flags.background = background_;
    const int w = gp_ ? RunWidth(text) : Clamped(canvas_.MeasureText(font_, text, flags).cx);
    if (gp_) {
        // The antialiased surface leaves the blank after an anchor's word bare; an underscore
        // carries the underline on to the next word of the same anchor.
        const std::string shown = UnderlineContinues(text, after) ? text + "_" : text;
        if (shadow_ && !cut_off) {
            MarkupFont shade = font_;
            shade.color = opt_.shadow_color;
            // A shadow is part of the text it shades, not a text of its own: no ring.
            const TextRings plain(false);
            ForEachShadowOffset(
                [&](int dx, int dy) { canvas_.DrawText(shade, shown, r.offset(dx, dy), flags); });
        }
        if (!cut_off) canvas_.DrawText(font_, shown, r, flags);
        // The counter was raised when the anchor opened, so counter − 1 is this anchor's
        // zero-based number.
        if (in_anchor_ && anchor_counter_ - 1 == opt_.focus_index) out_.anchor_title = target_;
        if (error_) Zigzag(x_, Sum(x_, w), RunBottom());
        x_ = Sum(x_, w);
        return w;
    }
    const Size extent = canvas_.MeasureText(font_, text, flags);
    Rect drawn = r;
    // An italic run's box is 2 pixels wider so its slanted end is not clipped. Only the counted
    // width w advances x_.
    if (font_.italic) drawn.right += 2;
    if (shadow_ && !cut_off) {
        // The run's background goes down first, so that neither text hides the shadow.
        if (background_ != clNone) {
            const Rect cell{r.left, std::max(r.top, r.bottom - extent.cy),
                            std::min(r.right, r.left + extent.cx), r.bottom};
            canvas_.FillRect(cell, background_);
            // The fill is already down, so the shadow and text draw without one and do not cover
            // each other.
            flags.background = clNone;
        }
        MarkupFont shade = font_;
        shade.color = opt_.shadow_color;
        const TextRings plain(false);
        ForEachShadowOffset(
            [&](int dx, int dy) { canvas_.DrawText(shade, text, r.offset(dx, dy), flags); });
    }
    if (!cut_off) canvas_.DrawText(font_, text, drawn, flags);
    if (in_anchor_ && anchor_counter_ - 1 == opt_.focus_index) out_.anchor_title = target_;
    if (error_) Zigzag(x_, Sum(x_, w), RunBottom());
    x_ = Sum(x_, w);
    return w;
}

template <class F>
void MarkupEngine::ForEachShadowOffset(F draw) const {
    const int d = opt_.shadow_offset;
    // Without a ring there is one copy at (d, d). With a ring there are eight around the run, at a
    // distance of at least 1, so d = 0 still rings by one pixel.
    if (!opt_.shadow_ring) return draw(d, d);
    const int ring = std::max(1, d);
    for (int dy = -ring; dy <= ring; dy += ring)
        for (int dx = -ring; dx <= ring; dx += ring)
            if (dx != 0 || dy != 0) draw(dx, dy);
}

void MarkupEngine::Zigzag(int from, int to, int bottom) {
    // The canvas's wave runs across the run's bottom; the antialiased one just above it.
    const int low = gp_ ? bottom - 2 : bottom + 1;
    const int high = gp_ ? bottom - 4 : bottom - 1;
    // Text past the line's right edge is cut, and so is its wave.
    to = std::min(to, line_.right + 2);
    // x is rounded down to even, and the phase comes from x % 4, so waves of neighbouring runs
    // join. Starting at 7, x becomes 6 and 6 % 4 = 2 gives the high point.
    int x = from / 2 * 2;
    int y = x % 4 == 0 ? low : high;
    while (x < to) {
        const int next_y = y == low ? high : low;
        canvas_.Line(x, y, x + 2, next_y, clRed);
        x += 2;
        y = next_y;
    }
    // The antialiased wave gets one extra segment past the run's end.
    if (gp_) canvas_.Line(x, y, x + 2, y == low ? high : low, clRed);
}

void MarkupEngine::HitTestRun(int width_before, int width_after) {
    // Only an anchor with a target can be hit, and only in the pass whose positions are final.
    if (!final_pass_ || !in_anchor_ || target_.empty()) return;
    const int d = opt_.point_x - line_.left;
    // Both ends are inclusive, so a point on the boundary between two runs hits both, and the
    // later run reports last.
    if (d < width_before || d > width_after) return;
    run_hit_ = true;
    // On the antialiased surface only the first "gh" height of the line is hot. Picture height
    // does not count.
    const int bottom = gp_ ? line_.top + GhHeight() : line_.bottom;
    if (opt_.point_y > line_.top && opt_.point_y < bottom) {
        out_.anchor_under_point = target_;
        if (!gp_) out_.anchor_title = title_;
        point_on_anchor_ = true;
        point_anchor_number_ = anchor_counter_;
    }
}

// Tags are told apart by their first letter and by tag.second, which is '>' for one-letter tags
// such as <B> and the next letter otherwise, as in <BR>.
void MarkupEngine::Tag(const MarkupTag& tag) {
    if (tag.closing) {
        CloseTag(tag);
    } else {
        OpenTag(tag);
    }
}

void MarkupEngine::OpenTag(const MarkupTag& tag) {
    const char second = tag.second;
    switch (tag.letter) {
        case 'A':
            OpenAnchor(tag);
            break;
        case 'B':
            if (second == '>') {
                font_.bold = true;
            } else if (second == 'L') {
                // While blink_on is false, the text takes the colour it is drawn on, so it
                // vanishes for that phase.
                if (!opt_.blink_on) font_.color = entry_background_;
            } else if (second == 'O') {
                if (Drawing() && !opt_.selected) Body(tag);
            } else if (second == 'R') {
                line_break_ = true;
                // A line break also puts a carriage return into the plain text.
                out_.plain_text += '\r';
            }
            break;
        case 'E':
            if (Drawing()) error_ = true;
            break;
        case 'F':
            if (tag.closed) Font(tag);
            break;
        case 'H':
            if (second == 'I') {
                if (Drawing()) {
                    highlight_saved_ = true;
                    highlight_saved_color_ = font_.color;
                    highlight_saved_background_ = background_;
                    background_ = clHighlight;
                    font_.color = clHighlightText;
                }
            } else if (second == 'R') {
                line_break_ = true;
                if (Drawing()) Rule(tag);
            }
            break;
        case 'I':
            if (second == '>') {
                font_.italic = true;
            } else if (second == 'N') {
                // With a width of 60 and X=100, x_ moves on 40 and the width becomes 100. A line
                // already past the tab stays where it is. Fitting happens first, so the stretch's
                // width is final before the jump.
                const auto n = ReadWholeNumber(AttributeOr(tag.attributes, "X", ""));
                if (n && laying_out_) FitTabStretch(*n);
                if (n && line_width_ < *n) {
                    x_ = Sum(x_, *n - line_width_);
                    line_width_ = *n;
                }
                // Each tab with a number starts a new stretch, whether or not the line had reached
                // it.
                if (n) {
                    tab_runs_.clear();
                    tab_start_ = line_width_;
                }
            } else if (second == 'M') {
                Image(tag);
            }
            break;
        case 'L':
            ListItem(tag);
            break;
        case 'O':
            if (second == 'L' && !gp_) {
                line_break_ = true;
                ++list_level_;
                ordered_ = true;
                item_counter_ = 1;
            } else if (second == 'F') {
                // The offset is absolute from the line's left (from the bounds' left on the
                // antialiased surface). It is also carried to the next lines until </OF>.
                const int n = ReadMarkupNumber(AttributeOr(tag.attributes, "X", ""));
                x_ = (gp_ ? opt_.bounds.left : line_.left) + n;
                line_width_ = n;
                offset_ = n;
                tab_runs_.clear();
                tab_start_ = n;
            }
            break;
        case 'P':
            if (tag.closed) Paragraph(tag);
            break;
        case 'R':
            if (!gp_) font_.angle = ReadMarkupNumber(AttributeOr(tag.attributes, "A", ""));
            break;
        case 'S':
            if (second == '>') {
                font_.strikeout = true;
            } else if (second == 'H') {
                shadow_ = true;
            } else if (StartsWithIgnoreCase(tag.text, "<SUB>")) {
                sub_ = true;
            } else if (StartsWithIgnoreCase(tag.text, "<SUP>")) {
                sup_ = true;
            }
            break;
        case 'U':
            if (second == '>') {
                font_.underline = true;
            } else {
                line_break_ = true;
                ++list_level_;
                ordered_ = false;
            }
            break;
        case 'Z':
            hidden_ = true;
            break;
        default:
            break;
    }
}

void MarkupEngine::CloseTag(const MarkupTag& tag) {
    const char second = tag.second;
    switch (tag.letter) {
        case 'A':
            CloseAnchor();
            break;
        case 'B':
            if (second == '>') {
                font_.bold = false;
            } else {
                // Any closing B tag other than </B> resets the colour to the base font's.
                font_.color = base_font_.color;
            }
            break;
        case 'E':
            if (Drawing()) error_ = false;
            break;
        case 'F':
            // Name and size go back to the base font's, not to those of an enclosing <FONT>.
            font_.name = base_font_.name;
            font_.size = base_font_.size;
            if (Drawing() && !opt_.selected) {
                font_.color = base_font_.color;
                background_ = font_saved_background_;
            }
            break;
        case 'H':
            if (Drawing() && highlight_saved_) {
                font_.color = highlight_saved_color_;
                background_ = highlight_saved_background_;
                highlight_saved_ = false;
            }
            break;
        case 'I':
            font_.italic = false;
            break;
        case 'L':
            line_break_ = true;
            break;
        case 'O':
            if (gp_) {
                // On the antialiased surface, a closing O tag only ends an offset.
                offset_ = 0;
            } else if (second != '>' && list_level_ > 0) {
                --list_level_;
                ordered_ = false;
            } else {
                offset_ = 0;
            }
            break;
        case 'P':
            // Each </P> ends the line as well as the paragraph's fill.
            line_break_ = true;
            if (Drawing() && gp_) {
                background_ = clNone;
                paragraph_background_ = false;
            } else if (Drawing()) {
                if (paragraph_saved_ && !opt_.selected) background_ = paragraph_saved_background_;
                paragraph_saved_ = false;
                paragraph_background_ = false;
            }
            break;
        case 'R':
            if (!gp_) font_.angle = 0;
            break;
        case 'S':
            if (second == 'U') {
                sub_ = sup_ = false;
            } else if (second == 'H') {
                shadow_ = false;
            } else {
                font_.strikeout = false;
            }
            break;
        case 'U':
            if (second != '>' && list_level_ > 0) {
                --list_level_;
            } else {
                font_.underline = false;
            }
            break;
        case 'Z':
            hidden_ = false;
            break;
        default:
            break;
    }
}

void MarkupEngine::OpenAnchor(const MarkupTag& tag) {
    // The focus check comes before the increment, so focus_index is zero-based here.
    if (Drawing() && opt_.focus_index == anchor_counter_) {
        focus_.left = x_;
        focus_.top = line_.top;
        focus_open_ = true;
    }
    ++anchor_counter_;
    if (gp_) {
        // The first quoted value is the target, whatever its attribute; without one the anchor
        // is still an anchor, with nothing to open.
        target_.clear();
        // On the antialiased surface every anchor takes a new target, cleared when no quoted value
        // is found.
        const std::size_t open = tag.text.find('"');
        if (open != std::string_view::npos) {
            const std::size_t close = tag.text.find('"', open + 1);
            if (close != std::string_view::npos)
                target_ = tag.text.substr(open + 1, close - open - 1);
        }
        in_anchor_ = true;
        title_.clear();
    } else {
        // A classic anchor without HREF is still counted but leaves in_anchor_ and target_ as they
        // were.
        if (auto href = MarkupAttribute(tag.attributes, "HREF")) {
            target_ = *href;
            in_anchor_ = true;
        }
        title_ = AttributeOr(tag.attributes, "TITLE", "");
    }

    const bool hovered = Hovered();
    hover_background_saved_ = hover_color_switched_ = false;
    if (hovered && Drawing()) {
        font_.underline = true;
        if (opt_.hover_color != clNone) {
            hover_saved_background_ = background_;
            hover_background_saved_ = true;
            background_ = opt_.hover_color;
        }
        if (opt_.hover_font_color != clNone) {
            hover_saved_color_ = font_.color;
            hover_color_switched_ = true;
            font_.color = opt_.hover_font_color;
        }
    }
    const bool keeps_hover_color = opt_.hover_enabled && hovered && opt_.hover_font_color != clNone;
    // Unless the anchor is drawn selected or keeps a hover font colour, it takes the link colour.
    if (!opt_.selected && !keeps_hover_color) font_.color = opt_.url_color;
    // The left edge is kept relative to the line's start for the reported anchor rectangle.
    anchor_start_ = {line_.left + line_width_, line_.top, 0, 0};
    anchor_started_on_line_ = true;
}

void MarkupEngine::CloseAnchor() {
    if (Hovered() && Drawing()) {
        font_.underline = false;
        if (hover_background_saved_) background_ = hover_saved_background_;
        if (hover_color_switched_) font_.color = hover_saved_color_;
    }
    hover_background_saved_ = hover_color_switched_ = false;
    // The colour goes back to the base font's, not to any colour in force before the anchor.
    if (!opt_.selected) font_.color = base_font_.color;
    in_anchor_ = false;
    // The final report for the anchor under the point is made at its closing tag, with this line's
    // extent.
    if (point_on_anchor_) {
        ReportPointAnchor();
        point_on_anchor_ = false;
    }
    // Only the focused anchor's rectangle is closed here, just above any picture offset.
    if (Drawing() && focus_open_ && anchor_counter_ == opt_.focus_index + 1) {
        CloseFocusRect(RunBottom() - image_offset_);
        focus_open_ = focus_continues_ = false;
    }
}

void MarkupEngine::ReportPointAnchor() {
    // An anchor that began on an earlier line is reported from this line's left edge.
    const Rect start = anchor_started_on_line_ ? anchor_start_ : Rect{line_.left, line_.top, 0, 0};
    out_.point_anchor_rect = {start.left, start.top, line_.left + line_width_, RunBottom()};
    out_.point_anchor = point_anchor_number_;
}

void MarkupEngine::CloseFocusRect(int bottom) {
    focus_.right = x_;
    focus_.bottom = bottom;
    focus_.top = bottom - GhHeight();
    // The drawn rectangle is one "gh" high up to bottom, grown by one pixel on every side. It is
    // drawn only on the classic surface.
    const Rect r{focus_.left - 1, focus_.top - 1, focus_.right + 1, focus_.bottom + 1};
    if (Drawing() && !gp_) canvas_.DrawFocusRect(r);
    // top is set to bottom afterwards, so a rectangle reopened on the next line starts there.
    focus_.top = bottom;
}

void MarkupEngine::Font(const MarkupTag& tag) {
    const std::string_view a = tag.attributes;
    // The classic surface saves the background before FONT changes it, so </FONT> can restore it.
    if (!gp_) font_saved_background_ = background_;
    if (auto face = MarkupAttribute(a, "FACE")) font_.name = *face;
    if (auto color = MarkupAttribute(a, " COLOR"); color && !opt_.selected) {
        font_.color = ColorFromValue(*color);
    }
    if (auto back = MarkupAttribute(a, "BGCOLOR"); back && Drawing() && !opt_.selected) {
        if (gp_) font_saved_background_ = background_;
        background_ = ColorFromValue(*back);
    }
    // SIZE needs no quotes: size=3 and size="3" alike.
    const std::size_t at = FindIgnoreCase(a, "SIZE");
    if (at != std::string_view::npos) {
        std::string_view v = a.substr(at + 4);
        const std::size_t eq = v.find('=');
        if (eq != std::string_view::npos) v.remove_prefix(eq + 1);
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        if (!v.empty() && v.front() == '"') v.remove_prefix(1);
        static constexpr int kHtmlSizes[] = {8, 10, 12, 14, 16};
        const int n = ReadMarkupNumber(v);
        // A size of nothing or below would make the text vanish; it is ignored.
        if (n >= 1 && n <= 5) {
            font_.size = ScaledFontSize(kHtmlSizes[n - 1]);
        } else if (n > 0) {
            font_.size = ScaledFontSize(n);
        }
    }
}

PictureSource MarkupEngine::FindPicture(std::string_view source) {
    PictureSource p;
    // The number is read from the fifth byte onward. An index outside the list, or a missing list,
    // gives no picture.
    if (FindIgnoreCase(source, "IDX:") != std::string_view::npos) {
        const int n = ReadMarkupNumber(source.substr(std::min<std::size_t>(4, source.size())));
        if (opt_.images && n >= 0 && n < opt_.images->Count()) {
            p.list = opt_.images;
            p.index = n;
        }
        return p;
    }
    // Shell icons come from the desktop's system image list, which the game does not have.
    if (FindIgnoreCase(source, "SSYS:") != std::string_view::npos ||
        FindIgnoreCase(source, "LSYS:") != std::string_view::npos) {
        return p;
    }
    // A name without a colon is looked up in the picture container.
    if (source.find(':') == std::string_view::npos) {
        if (opt_.picture_container) p.picture = opt_.picture_container->FindEncoded(source);
    } else if (source.find("://") != std::string_view::npos && opt_.picture_cache && !gp_) {
        TMarkupPicture* cached = opt_.picture_cache->FindPictureByAddress(source);
        if (!cached) {
            cached = opt_.picture_cache->AddPicture();
            cached->Asynchronous = false;
            cached->LoadFromAddress(source);
        }
        p.picture = cached;
    }
    // Pictures with frames are drawn shifted by the current frame's offset.
    if (auto* animated = dynamic_cast<TMarkupPicture*>(p.picture)) {
        p.frame_left = animated->FrameLeft();
        p.frame_top = animated->FrameTop();
    }
    return p;
}

void MarkupEngine::DrawListPicture(const PictureSource& p, int x, int y) {
    const int w = Clamped(p.list->Width(), kMarkupNumberLimit);
    const int h = Clamped(p.list->Height(), kMarkupNumberLimit);
    // In print mode a 16-pixel picture at scale 1.5 covers 24 pixels.
    if (opt_.print_mode) {
        const Rect r{x, y, x + RoundEven(w * opt_.print_scale),
                     y + RoundEven(h * opt_.print_scale)};
        canvas_.DrawListImage(*p.list, p.index, r, true);
    } else {
        canvas_.DrawListImage(*p.list, p.index, {x, y, x + w, y + h}, false);
    }
}

void MarkupEngine::Image(const MarkupTag& tag) {
    // The counter rises even when no picture is found, so numbering follows the tags.
    ++image_counter_;
    const std::string source = AttributeOr(tag.attributes, "SRC", "");
    const int given_w = ReadMarkupNumber(AttributeOr(tag.attributes, "WIDTH", ""));
    const int given_h = ReadMarkupNumber(AttributeOr(tag.attributes, "HEIGHT", ""));
    const PictureSource p = FindPicture(source);
    const int top = line_.top;
    int counted_w = 0, counted_h = 0;
    if (p.list) {
        counted_w = ScaleX(Clamped(p.list->Width(), kMarkupNumberLimit));
        counted_h = ScaleY(Clamped(p.list->Height(), kMarkupNumberLimit));
        // A list picture is not drawn in print mode on the antialiased surface, though its room is
        // still kept.
        if (Drawing() && !(gp_ && opt_.print_mode)) DrawListPicture(p, x_, top);
    } else if (p.picture && !p.picture->Empty() && p.picture->Width() > 0 &&
               p.picture->Height() > 0) {
        // A picture whose size reads 0 is drawn as nothing: there is nothing to scale by.
        const int pw = Clamped(p.picture->Width(), kMarkupNumberLimit);
        const int ph = Clamped(p.picture->Height(), kMarkupNumberLimit);
        int w = pw, h = ph;
        // With both sizes given, they are used as is. A 40×20 picture with only WIDTH=100 becomes
        // 100×50 on the classic surface.
        if (given_w > 0 && given_h > 0) {
            w = given_w;
            h = given_h;
        } else if (gp_) {
            // One given side alone is ignored: the picture keeps its own size.
        } else if (given_w > 0) {
            w = given_w;
            h = RoundEven(static_cast<double>(ph) * given_w / pw);
        } else if (given_h > 0) {
            h = given_h;
            w = RoundEven(static_cast<double>(pw) * given_h / ph);
        }
        if (Drawing()) {
            // A resized picture is stretched into its box. One at its own size is drawn at its
            // frame offset, with no stretch.
            if (w != pw || h != ph || (!gp_ && (given_w > 0 || given_h > 0))) {
                if (auto* m = dynamic_cast<TMarkupPicture*>(p.picture)) m->Stretch = true;
                canvas_.DrawPicture(*p.picture, {x_, top, x_ + w, top + h});
            } else {
                const int x = x_ + p.frame_left, y = top + p.frame_top;
                canvas_.DrawPicture(*p.picture, {x, y, x + pw, y + ph});
            }
        }
        // The classic surface counts the picture's room in screen pixels scaled from 96 per inch.
        counted_w = ScaleX(w);
        counted_h = ScaleY(h);
    } else {
        // Without a picture the tag takes no room at all.
        return;
    }

    if (final_pass_ && in_anchor_ && !target_.empty()) {
        const int d = opt_.point_x - line_.left;
        // The bounds are strict, so a point on the picture's edge misses.
        if (d > line_width_ && d < Sum(line_width_, counted_w) && opt_.point_y > top &&
            opt_.point_y < Sum(top, counted_h)) {
            picture_hit_ = true;
            out_.anchor_under_point = target_;
            if (!title_.empty()) out_.anchor_title = title_;
        }
    }

    // Only the measuring pass decides the line: the drawing pass places what it was given.
    const int line_w = line_.width();
    // A picture that would overflow the line moves the tag on to the next line. One wider than the
    // whole line is placed anyway, or it would never fit.
    if (!Drawing() && counted_w < line_w && Sum(line_width_, counted_w) > line_w) {
        line_full_ = true;
        return;
    }
    line_width_ = Sum(line_width_, counted_w);
    x_ = Sum(x_, counted_w);
    line_height_ = std::max(line_height_, counted_h);

    const std::string upper = UpperAscii(tag.text);
    if (upper.find("ALIGN") != std::string::npos) {
        if (upper.find("\"TOP") != std::string::npos) {
            image_offset_ = line_height_ - GhHeight();
        } else if (upper.find("\"MIDDLE") != std::string::npos) {
            image_offset_ = (line_height_ - GhHeight()) / 2;
        }
    }
    // WRAP puts the line back to text height, so the picture does not make the line taller.
    if (upper.find("WRAP") != std::string::npos) {
        line_height_ = GhHeight();
        image_offset_ = 0;
    }
}

void MarkupEngine::ListItem(const MarkupTag& tag) {
    if (item_seen_) {
        line_full_ = true;  // one item per line: the second starts the next
        return;
    }
    item_seen_ = true;
    const std::string type = UpperAscii(AttributeOr(tag.attributes, "TYPE", ""));
    const auto color_value = MarkupAttribute(tag.attributes, "COLOR");
    const TColor color = color_value ? ColorFromValue(*color_value) : clNone;

    // The antialiased renderer knows no <OL>: its items count as the first level of a list.
    const int level = gp_ ? std::max(list_level_, 1) : list_level_;
    line_width_ = Sum(line_width_, 1LL * level * kListIndent);
    x_ = Sum(x_, (level - 1LL) * kListIndent);
    if (Drawing() && !hidden_ && gp_ && type == "IMAGE") {
        const auto name = MarkupAttribute(tag.attributes, "NAME");
        EncodedPicture* picture =
            name && opt_.picture_container ? opt_.picture_container->FindEncoded(*name) : nullptr;
        if (picture && !picture->Empty() && picture->Width() > 0 && picture->Height() > 0) {
            const int pw = Clamped(picture->Width(), kMarkupNumberLimit);
            const int ph = Clamped(picture->Height(), kMarkupNumberLimit);
            canvas_.DrawPicture(*picture, {x_, line_.top + 2, x_ + pw, line_.top + 2 + ph});
            // A picture mark wider than the indent pushes the text along by the excess.
            if (pw > kListIndent) x_ = Sum(x_, pw - kListIndent);
        }
    } else if (Drawing() && !hidden_) {
        if (!type.empty()) {
            // Without COLOR the shape takes the text's colour.
            const TColor fill = color != clNone ? color : font_.color;
            // SQUARE and CIRCLE fill an 8×8 box 2 pixels below the line's top. Any other TYPE
            // draws nothing but still takes the indent.
            const Rect box{x_, line_.top + 2, x_ + 8, line_.top + 10};
            if (type == "SQUARE") canvas_.FillRect(box, fill);
            if (type == "CIRCLE") canvas_.FillEllipse(box, fill);
            background_ = clNone;
        } else {
            MarkupFont bullet = font_;
            if (color != clNone) bullet.color = color;
            bullet.name = "Symbol";
            std::string mark;
            if (ordered_) {
                // Ordered marks count on from 1, as set by <OL>, and only the drawing pass raises
                // the counter.
                mark = std::to_string(item_counter_++) + ". ";
            } else {
                // Odd levels take a bullet and even levels an "o".
                mark = level % 2 != 0 ? "•" : "o";
            }
            MarkupTextFlags flags = text_flags_;
            flags.top_aligned = true;
            canvas_.DrawText(bullet, mark, {x_, line_.top, line_.right, line_.bottom}, flags);
            // The mark's width replaces the 12 added below, so longer numbers push the text
            // further along.
            if (ordered_) x_ = Sum(x_, canvas_.TextExtent(bullet, mark).cx - kListIndent);
        }
    }
    x_ = Sum(x_, kListIndent);
}

void MarkupEngine::Rule(const MarkupTag& tag) {
    // On the antialiased surface rules are always black.
    const auto value = gp_ ? std::nullopt : MarkupAttribute(tag.attributes, "COLOR");
    const TColor color = value ? ColorFromValue(*value) : clBlack;
    const int y = RunBottom() + 1;
    canvas_.Line(line_.left, y, line_.right, y, color);
}

void MarkupEngine::Paragraph(const MarkupTag& tag) {
    const std::string_view a = tag.attributes;
    // The checks run in order, so a value holding several words ends with the last of RIGHT, LEFT
    // and CENTER that it contains.
    if (auto align = MarkupAttribute(a, "ALIGN")) {
        const std::string upper = UpperAscii(*align);
        if (upper.find("RIGHT") != std::string::npos) align_ = Align::kRight;
        if (upper.find("LEFT") != std::string::npos) align_ = Align::kLeft;
        if (upper.find("CENTER") != std::string::npos) align_ = Align::kCenter;
    }
    indent_ = ReadMarkupNumber(AttributeOr(a, "INDENT", ""));

    const auto back = MarkupAttribute(a, "BGCOLOR");
    if (gp_) {
        // Read but never filled on the antialiased surface.
        if (!back || !Drawing()) return;
        paragraph_background_ = true;
        if (MarkupAttribute(a, "BGCOLORTO")) background_ = clNone;
        return;
    }
    if (!back || !Drawing() || opt_.selected) return;
    const Rect& b = opt_.bounds;
    const TColor from = ColorFromValue(*back);
    paragraph_background_ = true;
    if (auto to = MarkupAttribute(a, "BGCOLORTO")) {
        paragraph_gradient_ = true;
        paragraph_from_ = from;
        paragraph_to_ = ColorFromValue(*to);
        // The gradient spans the bounds' full width and this line's height plus 2. Later lines
        // repeat it through FillParagraphLine.
        Gradient({b.left, line_.top, b.right, RunBottom() + 2}, paragraph_from_, paragraph_to_,
                 true);
        background_ = clNone;
    } else {
        paragraph_gradient_ = false;
        paragraph_saved_ = true;
        paragraph_saved_background_ = background_;
        background_ = from;
        // A plain fill also becomes the runs' background. The previous one is saved for </P>.
        canvas_.FillRect({b.left, line_.top, b.right, RunBottom()}, from);
    }
}

void MarkupEngine::FillParagraphLine() {
    if (gp_) return;
    // The fill uses the line's height as measured, across the full width of the bounds.
    const Rect r{opt_.bounds.left, line_.top, opt_.bounds.right, line_.top + line_height_};
    // Further lines of a gradient paragraph repeat the gradient rather than stay bare.
    if (paragraph_gradient_) {
        Gradient(r, paragraph_from_, paragraph_to_, true);
    } else if (background_ != clNone) {
        canvas_.FillRect(r, background_);
    }
}

void MarkupEngine::Body(const MarkupTag& tag) {
    const std::string_view a = tag.attributes;
    if (gp_) {
        // Only the colours are read, and nothing is filled: the runs carry the colour.
        const auto back = MarkupAttribute(a, "BGCOLOR");
        if (!back) return;
        if (MarkupAttribute(a, "BGCOLORTO")) {
            background_ = clNone;
        } else {
            font_saved_background_ = background_;
            background_ = ColorFromValue(*back);
        }
        return;
    }
    if (auto v = MarkupAttribute(a, "BACKGROUND")) BodyPicture(*v, false);
    if (auto v = MarkupAttribute(a, "BGTOPLEFT")) BodyPicture(*v, false);
    if (auto v = MarkupAttribute(a, "BGTOPRIGHT")) BodyPicture(*v, true);

    const auto back = MarkupAttribute(a, "BGCOLOR");
    if (!back) return;
    const Rect& b = opt_.bounds;
    const TColor from = ColorFromValue(*back);
    if (auto to = MarkupAttribute(a, "BGCOLORTO")) {
        // DIR defaults to H. Any other value gives a vertical gradient.
        const bool horizontal = UpperAscii(AttributeOr(a, "DIR", "H")) == "H";
        Gradient(b, from, ColorFromValue(*to), horizontal);
        background_ = clNone;
    } else {
        font_saved_background_ = background_;
        background_ = from;
        // The fill starts 2 pixels left of the bounds.
        canvas_.FillRect({b.left - 2, b.top, b.right, b.bottom}, from);
    }
}

void MarkupEngine::BodyPicture(std::string_view source, bool top_right) {
    const PictureSource p = FindPicture(source);
    if (p.list) {
        // A list picture is drawn once, at the right edge or at x_, not tiled.
        const int x =
            top_right ? line_.right - ScaleX(Clamped(p.list->Width(), kMarkupNumberLimit)) : x_;
        DrawListPicture(p, x, line_.top);
        return;
    }
    if (!p.picture || p.picture->Empty()) return;
    const int pw = Clamped(p.picture->Width(), kMarkupNumberLimit);
    const int ph = Clamped(p.picture->Height(), kMarkupNumberLimit);
    if (pw <= 0 || ph <= 0) return;
    const Rect& b = opt_.bounds;
    // Tiles are laid from the corner of the bounds, but only those that can show are drawn:
    // a tiny picture over a large rectangle would otherwise take forever.
    const Rect seen = b.intersect(canvas_.VisibleArea());
    if (seen.empty()) return;
    // Tiles stay on the grid from the bounds' corner. With the bounds' top at 0, the visible top
    // at 50 and tiles 16 high, the first row starts at 48.
    const int first_y = b.top + (seen.top - b.top) / ph * ph;
    const int first_x = b.left + (seen.left - b.left) / pw * pw;
    ClipScope clip(canvas_, b);
    for (int y = first_y; y < seen.bottom; y += ph) {
        // TOPRIGHT tiles one column down the right edge.
        if (top_right) {
            canvas_.DrawPicture(*p.picture, {b.right - pw, y, b.right, y + ph});
            continue;
        }
        for (int x = first_x; x < seen.right; x += pw) {
            canvas_.DrawPicture(*p.picture, {x, y, x + pw, y + ph});
        }
    }
}

void MarkupEngine::Gradient(const Rect& rect, TColor from, TColor to, bool horizontal) {
    const TColor a = canvas_.ToRgb(from), b = canvas_.ToRgb(to);
    const int n = kGradientSteps;
    const int span = horizontal ? rect.width() : rect.height();
    // Each channel moves k/64 of the way. The last band is 63/64 of the way, so it falls just
    // short of the end colour.
    auto channel = [&](int shift, int k) {
        const int ca = static_cast<int>((a >> shift) & 0xFF),
                  cb = static_cast<int>((b >> shift) & 0xFF);
        return static_cast<TColor>(std::clamp(ca + RoundEven(double(cb - ca) * k / n), 0, 255));
    };
    for (int k = 0; k < n; ++k) {
        // The channels at bits 0, 8 and 16 are mixed apart and packed back.
        const TColor c = channel(0, k) | channel(8, k) << 8 | channel(16, k) << 16;
        const int from_offset = RoundEven(double(k) * span / n);
        // Each band runs one pixel past its share so no seam is left. With a span of 128, band k
        // covers 2k to 2k + 3.
        const int to_offset = std::min(span, from_offset + span / n + 1);
        if (to_offset <= from_offset) continue;
        if (horizontal) {
            canvas_.FillRect(
                {rect.left + from_offset, rect.top, rect.left + to_offset, rect.bottom}, c);
        } else {
            canvas_.FillRect({rect.left, rect.top + from_offset, rect.right, rect.top + to_offset},
                             c);
        }
    }
}

}  // namespace

MarkupResult DrawMarkup(MarkupCanvas& canvas, const MarkupFont& base_font, TColor background,
                        std::string_view text, const MarkupOptions& options) {
    // A paint never fails because of what a text says: whatever goes wrong inside (a picture
    // that cannot be decoded, memory) ends this text's drawing, not the program.
    try {
        MarkupEngine engine(canvas, base_font, background, options);
        // Any exception gives an empty result. Whatever was already drawn stays on the canvas.
        return engine.Run(text);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace kv
