#pragma once
// Whether a window's texts stand out from what lies around them.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// Texts of the window on show whose contrast with what lies around their letters is below
// `minimum` (3 to 1 by default), one line each: control, contrast, text. A text that reads as a
// whole but holds a letter that does not, against the pixels under that letter (a figure half
// over a bar's fill in one colour), is a fault too: control, contrast, letter and text.
//
// The window is painted once with every run of text recorded as it is drawn: its letters'
// colour and the pixels that were there before it, measured as DrawnTextContrast says. Every
// text drawn counts, whichever control draws it (labels, buttons, grids, lists, brackets,
// pictures painted with words); not counted are a copy of a text drawn again a pixel or two
// away (the shadow or outline of the one drawn last, which is then what lies around it), a text
// painted over by something drawn after it, texts outside the window, and the captions of
// disabled controls, which are greyed on purpose to say they cannot be used.
// Without `letters`, texts are judged whole only: for a window drawn without the rings that set
// a letter off from a line of a picture under it, where the colours it chose are what is judged.
std::vector<std::string> LowContrastTexts(Screen& screen, Form& form, double minimum = 3.0,
                                          bool letters = true);

// The cells of the window's visible grids whose text colour reads below `minimum` on the colour
// the grid fills the cell with, judged from the grid's own colours rather than from the pixels
// (where a ring drawn round an unreadable text would hide the fault): every row, not only those
// in view, in each state a player can bring it to (not chosen, chosen while the grid has the
// focus, chosen while it has not), with the row colouring, the cell colours and the text
// formatting the window gives it. Columns of pictures and bars hold no text to judge. One line
// for each grid, column, state and pair of colours: the first text found in them, its contrast
// and the two colours.
std::vector<std::string> LowContrastCells(Form& form, double minimum = 3.0);

// The progress bars of the window on show whose filled part does not stand out at `minimum`
// from the empty part it grows over, judged from the bars' own colours rather than from the
// pixels (a full bar shows no empty part to compare with, and still must not look empty): the
// smooth progress bars (every colour of the filled part's fill against every colour of the
// background's), the cylinder bars and gauges (the bar's colour against its back), and the bar
// columns of visible grids (each colour a bar of the column can take against the cell it grows
// in). Transparent bars and marquees show no empty part of their own and are not judged. One
// line for each bar or column and pair of colours: its worst contrast and the two colours.
std::vector<std::string> LowContrastBars(Form& form, double minimum = 3.0);

}  // namespace kv
