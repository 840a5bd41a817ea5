// The commands that work on the history of the runs instead of a capture:
// `harvex --history` and `harvex --undo`. Both write plain lines to `out`
// and answer the exit code.
#pragma once

#include <cstdio>

namespace harvex {

// Lists the entries of History/, newest first. Always 0.
int ListRuns(std::FILE* out);

// Puts back the files of the newest entry, under the data folder's lock,
// and removes the entry, saying what it restored. 1 when the history is
// empty; the DOS error code after a failed file operation, with the
// run-time error report.
int UndoLastRun(std::FILE* out);

}  // namespace harvex
