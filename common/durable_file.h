// The one way the programs put a whole data file on disk: the new content is
// written to a temporary file beside it (every write checked), pushed to the
// disk, renamed over the file and the folder is pushed to the disk as well.
// A run stopped at any point leaves the file either as it was or complete;
// a failure removes the temporary file and leaves the file as it was. A file
// that is replaced keeps its permission bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "runtime_error.h"

namespace ec {

// The outcome of a file operation: the DOS error and the operation and file
// it belongs to, so that a caller can give the run-time error report.
struct FileResult {
    IoError error = IoError::kNone;
    std::string operation;  // "write", "rename", ...
    std::string file;       // the file the user knows (never the temporary name)

    bool Ok() const { return error == IoError::kNone; }
    // "write Planets.bak": the place of the run-time error report.
    std::string Place() const { return operation + " " + file; }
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
// write. A source that cannot be opened fails with "open" and names it.
FileResult CopyFileDurably(std::string_view from, std::string_view to);

class DurableWriter;
// The copy of CopyFileDurably up to the writer's Finish: `out` (of the
// copy's name) then holds the content, and Commit puts it in place.
FileResult CopyIntoWriter(std::string_view from, DurableWriter& out);

// The streaming form of WriteFileDurably, for a content too large to hold:
// Create, any number of Write calls, then Commit. Every write is checked;
// a writer destroyed without a successful Commit removes its temporary
// file and leaves the file as it was.
class DurableWriter {
  public:
    explicit DurableWriter(std::string_view name);
    ~DurableWriter();
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;

    // The file's name as it stands on disk (or will, when it is created).
    const std::string& target() const { return target_; }
    // The temporary name the content is written under.
    const std::string& temp() const { return temp_; }

    FileResult Create();
    FileResult Write(std::span<const uint8_t> bytes);
    // Appends the rest of the open file `fd`, from its position to its end:
    // copied inside the system where it can (copy_file_range), else read
    // and written. A failed read names `source`.
    FileResult CopyRest(int fd, std::string_view source);
    // Gives the file the permission bits of the file it replaces, pushes it
    // to the disk and closes it: the new content is safe under the
    // temporary name, and the file is still as it was.
    FileResult Finish();
    // Fails as the rename would when the name is taken by anything but a
    // file (a folder, say): found before anything is changed.
    FileResult CheckReplaceable() const;
    // Finishes the file when that is still to do, renames it into place,
    // then pushes the folder.
    FileResult Commit();

  private:
    void Abandon();
    // Counts bytes written and has the disk start on them.
    void Written(std::size_t bytes);

    std::string shown_;   // the name the user knows
    std::string target_;  // that name as it exists on disk
    std::string temp_;
    int fd_ = -1;
    bool finished_ = false;
    bool committed_ = false;
    std::size_t written_ = 0;
    std::size_t writeback_from_ = 0;  // the start of what the disk was not asked to take
};

// Renames `from` to `to` (a file or a folder; `to` must not be a folder
// that holds anything) and pushes the folder of `to` to the disk.
FileResult RenameDurably(std::string_view from, std::string_view to);

// Creates the folder `name` when it does not exist, and pushes the folder
// that holds it to the disk.
FileResult MakeFolderDurably(std::string_view name);

// Removes the temporary file a stopped write of `name` may have left.
FileResult DiscardLeftoverTemp(std::string_view name);

}  // namespace ec
