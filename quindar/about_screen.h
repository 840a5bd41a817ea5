// The about screen of the Info button: a box that says what the program is;
// a press of either mouse button turns it into the map's legend (every mark
// and colour of the map, drawn as the map draws them, on black), and the
// next press closes it, with the screen under it put back exactly. Esc
// closes it from either page.
#pragma once

#include <span>
#include <string_view>

#include "quindar/viewer.h"

namespace quindar {

struct AboutLine {
    std::string_view text;
    int y;  // in the box; x is 8
    int colour;
};
// The box's lines, top to bottom.
std::span<const AboutLine> AboutLines();

// One entry of the legend: a mark (or a row of marks, one colour each) at
// (x, y) in the box, and its text after it in the first mark's colour.
struct LegendItem {
    std::string_view mark;
    std::span<const int> colours;
    std::string_view text;
    int x;
    int y;
};
std::span<const LegendItem> LegendItems();

void ShowAboutScreen(Viewer& v);

}  // namespace quindar
