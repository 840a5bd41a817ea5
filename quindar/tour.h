// The tour: a walk through every screen of the viewer on the data files of
// the current folder, run headless, with each screen written as a PNG, so
// that a player without a desktop still sees what the viewer draws. The walk
// picks its planet and fleet cells from the data.
#pragma once

#include <cstdio>
#include <string>

#include "quindar/viewer.h"

namespace quindar {

// The pointer script of the walk (see pointer_script.h) for the loaded
// tables: the main menu's screens, the map window with a planet's summary
// and panel, ships, vectors and a fleet panel, the zoom view with its
// panels, vectors and a pan, and the who-is filter with one empire added and
// shown. Screens that need a planet or a fleet are left out without one.
std::string TourScript(const Tables& tables);

// Loads the data files here, runs the viewer headless through the tour and
// writes every screen as DIR/NN-name.png. Answers the exit code: 0 when all
// were written, 1 otherwise (the reason goes to `err`).
int WriteTour(const std::string& dir, std::FILE* err = stderr);

}  // namespace quindar
