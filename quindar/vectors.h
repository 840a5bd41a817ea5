// Vectors: a line from each moving fleet or starbase to the cell it heads
// for, on the galaxy map (the map-window Vectors switch) and in the zoom
// view (its own switch). A fleet or starbase moves when its destination
// differs from its position and the destination's column is not 0. Lines
// start where the marks are drawn and end at the destination's centre.
#pragma once

#include "quindar/viewer.h"

namespace quindar {

// Whether a fleet or starbase at `at` heading for `to` gets a vector.
inline constexpr bool IsMoving(Cell at, Cell to) { return to != at && to.x != 0; }

// With toggle, flips the map vectors switch first. Switch on: draws every
// map vector over the map. Switch off: redraws the map (grid, planets,
// fleets and starbases) without them.
void MapVectors(Viewer& v, bool toggle);

// With toggle, flips the zoom vectors switch first. Switch on: draws every
// vector into the zoom window, clipped to it. Switch off after a toggle:
// redraws the zoom window without them; without a toggle, nothing.
void ZoomVectors(Viewer& v, bool toggle);

}  // namespace quindar
