// The end of a run that read its capture without a fault. The new content
// of every data file the run changes, and of every backup, is written under
// its temporary name and pushed to the disk first; then the files as they
// stood are kept in the history (History/NNNN/), and only then is each new
// file renamed into place. A run stopped before the renames leaves every
// file as it was; a kill during them leaves each file old or new. A run
// that changes no data file keeps no history entry and makes no backup.
#pragma once

#include "common/file_names.h"

namespace harvex {

struct RunState;

// A data file a run may change, and the backup a run that changes a file
// makes of it.
struct DataFile {
    const char* name;
    const char* backup;
};

// Every data file a run may change, in the order they are backed up.
inline constexpr DataFile kDataFiles[] = {
    {ec::kPlanetsFile, ec::kPlanetsBackup},     {ec::kFleetsFile, ec::kFleetsBackup},
    {ec::kEmpiresFile, ec::kEmpiresBackup},     {ec::kProfileFile, ec::kProfileBackup},
    {ec::kStarbasesFile, ec::kStarbasesBackup}, {ec::kContactsFile, ec::kContactsBackup},
};

// False when a file operation failed (state.file_error); every data file
// and backup is then as it was, unless a rename itself failed.
bool UpdateDataFiles(RunState& state);

}  // namespace harvex
