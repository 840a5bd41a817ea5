// The one way the programs put a whole data file on disk: the new content is
// written to a temporary file beside it (every write checked), pushed to the
// disk, renamed over the file and the folder is pushed to the disk as well.
// A run stopped at any point leaves the file either as it was or complete;
// a failure removes the temporary file and leaves the file as it was. A file
// that is replaced keeps its permission bits.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime_error.h"

namespace ec {

// The step of a file operation that failed.
enum class FileStep { kNone, kOpen, kCreate, kRead, kWrite, kFlush, kClose, kRename, kErase };

// The outcome of a file operation: the DOS error and the step and file it
// belongs to, so that a caller can give the run-time error report.
struct FileResult {
    IoError error = IoError::kNone;
    FileStep step = FileStep::kNone;
    std::string file;  // the file the user knows (never the temporary name)

    bool Ok() const { return error == IoError::kNone; }
    // "write Planets.bak": the place of the run-time error report.
    std::string Place() const;
};

// Stops the program with the run-time error report when `result` failed.
void Check(const FileResult& result);

// The temporary name the new content of `name` is written under: the name
// with ".new" added, in the same folder.
std::string TempNameFor(std::string_view name);

// Writes `bytes` as the whole content of `name` (matched without regard to
// letter case; created with the spelling given when absent).
FileResult WriteFileDurably(std::string_view name, std::span<const uint8_t> bytes);

// Copies the file `from` to `to` the same way, checking every read and
// write. A source that cannot be opened fails with step kOpen and names it.
FileResult CopyFileDurably(std::string_view from, std::string_view to);

// Removes the temporary file a stopped write of `name` may have left.
FileResult DiscardLeftoverTemp(std::string_view name);

}  // namespace ec
