// The planet panel with its Exit, Edit and Save buttons, opened by a right
// click on a planet of the grid in the map window. A planet without a
// record gets a blank one, so that the player can create it. Save writes it
// to Planets.dat and the map shows the new owner colour at once.
#pragma once

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// The panel's buttons, in the popup's coordinates.
enum class PanelButton { kExit, kEdit, kSave };
struct PanelButtonFace {
    PanelButton button;
    Rect face;
    int face_colour;
    const char* label;
};
inline constexpr PanelButtonFace kPanelButtons[] = {
    {PanelButton::kExit, {40, 150, 100, 170}, 1, "Exit"},
    {PanelButton::kEdit, {120, 150, 180, 170}, 0, "Edit"},
    {PanelButton::kSave, {200, 150, 260, 170}, 8, "Save"},
};

inline constexpr const Rect& AreaOf(const PanelButtonFace& b) { return b.face; }

// The button a click at screen (x, y) hits, for a panel whose popup has its
// top-left corner at (left, top); false for none.
bool HitPanelButton(int left, int top, int x, int y, PanelButton& hit);

// The right-click opener: for the cell's planet of the grid, the
// panel with buttons, run until Exit or Save. Does nothing for a cell
// without a planet in the grid.
void OpenPlanetPanel(Viewer& v, Cell cell);

}  // namespace quindar
