// The viewer's first screen and its command loops.
#pragma once

#include "quindar/viewer.h"

namespace quindar {

// Draws the start screen: the screen layout, the galaxy grid with the grid's
// planets and the main menu column.
void DrawStartScreen(Viewer& viewer);
// Runs the main menu loop until the player chooses Quit.
void RunMainMenu(Viewer& viewer);

}  // namespace quindar
