// The viewer's first screen and its command loops: the main menu loop, the
// map-window loop and the cursor tracking that runs on every pass of both.
#pragma once

#include "quindar/viewer.h"

namespace quindar {

// Draws the start screen: the screen layout, the galaxy grid with the grid's
// planets and the main menu column.
void DrawStartScreen(Viewer& viewer);
// Runs the main menu loop until the player chooses Quit (or closes the
// window).
void RunMainMenu(Viewer& viewer);
// Draws the map window as it opens over the start screen: its menu column,
// the grid planets dimmed, the planets in their owner colours and, with the
// ships switch on, the fleets and starbases.
void DrawMapWindow(Viewer& viewer);
// Runs the map window until Exit, then restores the main screen.
void RunMapWindow(Viewer& viewer);

// The galaxy cell under a screen point, or (0, 0) off the map.
Cell CellUnderPointer(int x, int y);
// Reads the pointer, finds the cell under it and, when that changed, shows
// it in the readout boxes and sets the cell-changed flag. Leaves the viewport
// at the button column.
void TrackCursor(Viewer& viewer);

}  // namespace quindar
