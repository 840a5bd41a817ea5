// The map-window command loop: the map with planets in their owner colours,
// the map-window column (Exit, Ships, Vectors, Zoom, Who is) and the panels a
// click on a map cell opens.
#pragma once

#include "quindar/button_actions.h"
#include "quindar/viewer.h"

namespace quindar {

// The column's buttons in the order the loop tests them, with what each does.
std::span<const ButtonAction<MapButton>> MapWindowActions();

// What a click on a real map cell opens, by the ships switch and the button;
// nullptr: nothing yet.
using CellHandler = void (*)(Viewer&, Cell);
CellHandler MapCellAction(bool ships_on, kit::MouseButton button);

// Draws the map window as it opens over the start screen: its menu column,
// the grid planets dimmed, the planets in their owner colours and, with the
// ships switch on, the fleets and starbases (and their vectors when that
// switch is on too).
void DrawMapWindow(Viewer& viewer);
// Runs the map window until Exit, then restores the main screen.
void RunMapWindow(Viewer& viewer);

// The button a left click at (x, y) acts on; Vectors counts only while the
// ships switch is on. False for none.
bool HitMapButton(int x, int y, bool ships_on, MapButton& hit);

}  // namespace quindar
