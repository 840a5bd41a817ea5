/*
 * Implements `harvex --history` and `harvex --undo` on top of the run history. ListRuns prints the
 * entries in the order ListHistory returns them. UndoLastRun takes the data folder's lock, lets
 * UndoNewestRun restore the newest entry, then names each file it removed or put back.
 */
#include "history_commands.h"

#include <string>

#include "common/folder_lock.h"
#include "common/run_history.h"
#include "common/runtime_error.h"

namespace harvex {

int ListRuns(std::FILE* out) {
    const std::vector<ec::HistoryEntry> entries = ec::ListHistory();
    if (entries.empty()) {
        std::fprintf(out, "No run in the history of this folder.\n");
        return 0;
    }
    std::fprintf(out, "Runs kept in %s/, newest first (harvex --undo undoes the first):\n",
                 ec::kHistoryFolder);
    for (const ec::HistoryEntry& entry : entries)
        std::fprintf(out, "%s  %s\n", entry.number.c_str(), entry.line.c_str());
    return 0;
}

int UndoLastRun(std::FILE* out) {
    // The viewer saves planets and the converters update the files under
    // this lock: none of them writes while the files are put back.
    ec::DataFolderLock lock;
    // The lock is taken before the history is read, so the entry UndoNewestRun picks is the one
    // whose files are put back.
    lock.Acquire();
    ec::HistoryEntry undone;
    bool found = false;
    const ec::FileResult result = ec::UndoNewestRun(undone, found);
    // `found` is checked before `result`: an empty history answers 1 whatever the result holds.
    if (!found) {
        std::fprintf(out, "Nothing to undo: the history of this folder is empty.\n");
        return 1;
    }
    if (!result.Ok()) {
        std::fprintf(out, "%s\n", ec::RuntimeErrorReport(result.error, result.Place()).c_str());
        return static_cast<int>(result.error);
    }
    std::fprintf(out, "Undone: %s  %s\n", undone.number.c_str(), undone.line.c_str());
    for (const ec::ChangedFile& file : undone.files) {
        // A file the run created had nothing before it, so undoing it removes the file; any other
        // change is reported as restored.
        const char* what = file.change == ec::FileChange::kCreated ? "Removed" : "Restored";
        std::fprintf(out, "%s %s\n", what, file.name.c_str());
    }
    return 0;
}

}  // namespace harvex
