// The about screen of the Info button: a box that says what the program is,
// closed by a press of either mouse button, with the screen under it put
// back exactly.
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

void ShowAboutScreen(Viewer& v);

}  // namespace quindar
