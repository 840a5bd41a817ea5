// Loading the data files of the current folder into the viewer's tables, at
// start and again when the files change (data_watcher.h).
#pragma once

#include "common/durable_file.h"
#include "quindar/viewer.h"

namespace quindar {

// Fills every table from the data files that are there (a missing one leaves
// its table empty; nothing is created), and leaves Planets.Pos, Imperi.Dat,
// Planets.dat, Navi.Dat and StarBase.Dat open when they are there. Answers
// the file operation that failed, if any.
ec::FileResult LoadData(Viewer& viewer);

// The same for the tables alone, as LoadData loads them.
ec::FileResult LoadTables(Tables& tables);

// Opens the data files that are there (again), as loading leaves them.
ec::FileResult ReopenFiles(Tables& tables);

// Opens Planets.dat (when it is there) and fills the planet index from it as the
// file stands now, noting the file's identity; used at loading, and again by
// a save that finds another file under the name. Answers the file operation
// that failed, if any.
ec::FileResult LoadPlanetIndex(Tables& tables);

}  // namespace quindar
