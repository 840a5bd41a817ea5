// The zoom loop: picking a 7 x 7 block on the map with the selection
// rectangle, then the zoom popup with its control column (four arrows that
// pan, "vectors", "EXIT") and the panels a click on a zoom cell opens.
#pragma once

#include "quindar/button_actions.h"
#include "quindar/viewer.h"

namespace quindar {

// The zoom control column's buttons in the order the loop tests them.
std::span<const ButtonAction<ZoomControl>> ZoomActions();

// What a click on a real zoom cell opens, by button; nullptr: nothing.
using ZoomCellHandler = void (*)(Viewer&, Cell);
ZoomCellHandler ZoomCellAction(kit::MouseButton button);

// Runs the zoom view: picking, then the zoom window until EXIT, which puts
// the map back as it was and draws the map-window column again.
void RunZoom(Viewer& v);

enum class ZoomDirection { kNorth, kEast, kWest, kSouth };
// Moves the zoom window one cell; the centre stays between 4 and 42, so a
// pan past the edge draws the same window again.
void ZoomScroll(Viewer& v, ZoomDirection direction);

}  // namespace quindar
