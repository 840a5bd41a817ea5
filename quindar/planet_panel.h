// The planet panel: everything the database knows about one planet, drawn
// into a popup the caller has opened. The read-only form waits for a left
// click and closes its popup.
#pragma once

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// Popups of the planet panel, by the side of the screen they go on: the left
// half for a planet right of column 22, the right half otherwise, so that
// the planet stays in sight.
inline constexpr bool PanelOnLeft(int cell_x) { return cell_x > 22; }
inline constexpr Rect ReadOnlyPanelRect(bool on_left) {
    return on_left ? Rect{50, 50, 350, 200} : Rect{340, 50, 639, 200};
}

// The read-only panel for planet index entry `entry`, in the popup the
// caller opened with the pointer hidden: reads the record, draws it, waits
// for a left click (the right button does not close it), closes the popup
// and shows the pointer.
void ShowPlanetPanelReadOnly(Viewer& v, int entry);

}  // namespace quindar
