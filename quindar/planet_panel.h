// The planet panel: everything the database knows of one planet, drawn into
// a popup that the caller has opened.
#pragma once

#include "quindar/viewer.h"

namespace quindar {

// Draws the labels and the values of planet index entry `entry`, read from
// Planets.dat into the panel record. With `wait` it then waits for a press
// of the left button and closes the popup; without, the popup stays open.
void ShowPlanetPanel(Viewer& viewer, int entry, bool wait);

}  // namespace quindar
