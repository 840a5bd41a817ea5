// The history of the converters' runs: before a run changes the data files,
// the files it changes are kept as they stood in History/NNNN/ (NNNN
// counting up) with a one-line run.txt that says when, which program, on
// which capture and what it changed. The last kHistoryKept entries are
// kept. The newest entry can be undone: its files are put back and the
// entry goes. Every file is written through the durable path, and an entry
// appears whole or not at all (it is written under a temporary name and
// renamed into place). Callers hold the data folder's lock.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "durable_file.h"

namespace ec {

inline constexpr const char* kHistoryFolder = "History";
inline constexpr std::size_t kHistoryKept = 20;

// What a run does to one data file.
enum class FileChange { kChanged, kCreated, kRemoved };

struct ChangedFile {
    std::string name;  // as it stands on disk (or will, for a file created)
    FileChange change = FileChange::kChanged;
    bool operator==(const ChangedFile&) const = default;
};

// One entry, as its run.txt tells it.
struct HistoryEntry {
    std::string number;  // "0007"
    std::string line;    // the line of run.txt
    std::vector<ChangedFile> files;
};

// The line of run.txt: "2026-12-13 17:30:02 | harvex | game.cap, 4210 bytes
// | changed: Planets.dat, Navi.Dat; created: StarBase.Dat".
std::string DescribeRun(std::time_t when, std::string_view program, std::string_view capture,
                        std::uintmax_t capture_size, const std::vector<ChangedFile>& files);

// The files named in the last part of a run.txt line; empty when the line
// is not one DescribeRun writes.
std::vector<ChangedFile> FilesOfRun(std::string_view line);

// Keeps the files of `files` that exist now (changed or removed by the run)
// in a new entry with `line` as its run.txt, then removes the oldest
// entries beyond kHistoryKept. `number` receives the entry's number.
FileResult KeepInHistory(const std::string& line, const std::vector<ChangedFile>& files,
                         std::string& number);

// Removes what an entry being written or removed when a run was stopped
// left behind (NNNN.new, NNNN.old).
void DiscardHistoryLeftovers();

// The entries, newest first.
std::vector<HistoryEntry> ListHistory();

// Puts the files of the newest entry back as they stood before its run (a
// file the run created is removed), then removes the entry. `undone` is
// the entry; `found` is false when the history is empty.
FileResult UndoNewestRun(HistoryEntry& undone, bool& found);

}  // namespace ec
