// The cursor tracking that runs on every pass of the command loops: the
// pointer position, the galaxy cell under it and the readout boxes.
#pragma once

#include "kit/mouse.h"
#include "quindar/viewer.h"

namespace quindar {

// Reads the pointer into the pointer position.
kit::PointerPosition ReadPointer(Viewer& viewer);

// Reads the pointer, finds the cell under it and, when that changed, shows
// it in the readout boxes and sets the cell-changed flag.
void TrackCursor(Viewer& viewer);

// The same inside the zoom view: the galaxy cell under the pointer in the
// zoom window becomes the zoom cursor cell, compared with the shown zoom
// cell.
void TrackZoomCursor(Viewer& viewer);

}  // namespace quindar
