#pragma once
// Whether a window's texts are written without slips.

#include <string>
#include <vector>

namespace kv {

class Form;
class Screen;

// The slips of writing (WordingFaults) in what the window on show gives a player to read, one
// line per slip: every text it draws inside itself (painted once while they are recorded), the
// whole texts of its visible mark-up controls (drawn piece by piece, between the tags, a slip
// joining two pieces shows only in the whole) and the hints of its visible controls. The engine
// test bench, a developer's window, writes its log lines in a shorthand of its own ("g:43",
// "ca:5", buttons "Button1"): only its words are judged there.
std::vector<std::string> WordingSlips(Screen& screen, Form& form);

}  // namespace kv
