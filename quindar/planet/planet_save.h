// Saving a planet record into Planets.dat: over the planet's record, or
// appended with a new planet index entry for a planet that has none.
//
// Harvex may have run while the viewer was open: it renames the database
// away, merges, and renames a new file into place, so the file opened at
// start may no longer be the database and its record numbers may have
// changed. A save therefore takes the data-folder lock (Harvex holds it
// around its whole update), and when the file under the name Planets.dat is
// no longer the one loaded, loads the index again from it and finds the
// planet by its coordinates. The record is written whole, in one write at
// its offset, and is on the disk before the save answers.
#pragma once

#include "common/records.h"
#include "quindar/viewer.h"

namespace quindar {

enum class SaveOutcome {
    kSaved,
    // Harvex held the lock all the time the save waited: nothing written.
    kBusy,
    // A Harvex run was stopped half-way (Planets.tmp is there): the file
    // under the name may be its scratch file, so nothing is written.
    kUpdateInterrupted,
    // A new planet needs an index entry and none is free: nothing written.
    kTableFull,
};

// How long a save waits for a running Harvex, and in what steps.
inline constexpr int kSaveLockWaitMs = 3000;
inline constexpr int kSaveLockStepMs = 50;

// Writes the record. `entry` and `has_record` describe the planet on entry
// (the index entry found when the panel opened) and, after a save, the
// entry that now describes it. `index_reloaded` is set when the planet index
// was loaded again from a new database, saved or not. A failing write stops
// the program with the run-time error report.
SaveOutcome SavePlanet(Viewer& v, const ec::PlanetRecord& record, int& entry, bool& has_record,
                       bool& index_reloaded);

// The two lines of the message box that tells why nothing was saved.
struct SaveMessage {
    const char* first;
    const char* second;
};
SaveMessage SaveFailureMessage(SaveOutcome outcome);

}  // namespace quindar
