// The map cursor readout: a left click on a planet of the map shows what is
// known of it, read-only, until the next click.
#pragma once

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// Where the read-only planet popup opens for the cursor column, and whether
// that is the left half of the screen.
Rect ReadoutPanelRect(int cursor_x, bool& on_left);

// Shows the planet of the cursor cell: the planet panel when it has a
// record, otherwise a box with its coordinates and "No Data Available About
// This Planet.". With `mark` the cell is highlighted while the popup is open
// and then redrawn in its owner colour. A cell without a planet in the grid
// does nothing.
void ShowCursorReadout(Viewer& viewer, bool mark);

}  // namespace quindar
