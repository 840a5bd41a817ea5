// The map cursor readout: a left click on a planet of the map shows what is
// known of it, read-only, until the next click.
#pragma once

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// Shows the planet of the cell: the planet panel when it has a
// record, otherwise a box with its coordinates and "No Data Available About
// This Planet.". With `mark` the cell is highlighted while the popup is open
// and then redrawn in its owner colour. A cell without a planet in the grid
// does nothing.
void ShowCursorReadout(Viewer& viewer, Cell cell, bool mark);

}  // namespace quindar
