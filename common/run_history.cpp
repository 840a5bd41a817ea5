/*
 * Records each converter run as a numbered folder under History holding copies of the files the
 * run will change, plus a run.txt line, and reverses the newest such run. KeepInHistory makes the
 * folder, then WriteEntry builds the entry under NNNN.new, renames it into place and trims the
 * oldest entries beyond kHistoryKept. UndoNewestRun copies the kept files back, erases the files
 * the run created, then removes the entry. DescribeRun writes the run.txt line and FilesOfRun
 * parses its last part back, so the two must agree on the separators " | ", "; ", ": " and ", ".
 * EntryNumbers gives the entry order for all of them, after .new and .old leftovers are set aside.
 */
#include "run_history.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "dos_files.h"

namespace ec {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRunFile = "run.txt";
// FilesOfRun looks for the last of these, so a capture name containing it does not shift where the
// file list starts.
constexpr std::string_view kPartBreak = " | ";

// The words returned here must be the three that FilesOfRun accepts, or a line would read back as
// no files.
const char* VerbOf(FileChange change) {
    switch (change) {
        case FileChange::kChanged:
            return "changed";
        case FileChange::kCreated:
            return "created";
        case FileChange::kRemoved:
            return "removed";
    }
    // Reached only for a value outside the three enumerators.
    return "changed";
}

std::string EntryPath(std::string_view number) {
    return std::string(kHistoryFolder) + "/" + std::string(number);
}

// Rejects the empty name and names such as "0007.new", so leftovers and stray files are never
// taken as entries.
bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The numbers of the entries, oldest first.
std::vector<std::string> EntryNumbers() {
    std::vector<std::string> numbers;
    std::error_code ec;
    // An error opening or advancing the iterator ends the loop with what was found so far; a
    // missing History folder gives an empty list.
    for (fs::directory_iterator it(kHistoryFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (AllDigits(name) && it->is_directory()) numbers.push_back(name);
    }
    // Shorter names first, then text order, so "10000" follows "9999" where plain string order
    // would put it before "2".
    std::sort(numbers.begin(), numbers.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return numbers;
}

// Removes a folder of the history with what it holds: renamed out of the
// list first, so a stop half-way leaves no half entry in it.
FileResult RemoveEntry(std::string_view number) {
    const std::string path = EntryPath(number);
    const std::string gone = path + ".old";
    // If the rename fails, nothing has been removed and the entry stays listed.
    if (FileResult r = RenameDurably(path, gone); !r.Ok()) return r;
    std::error_code ec;
    fs::remove_all(gone, ec);
    // Every removal error is reported as access denied; the .old folder is left for
    // DiscardHistoryLeftovers to retry.
    if (ec) return FileResult{IoError::kAccessDenied, "erase", gone};
    return {};
}

std::string ReadLine(const std::string& file) {
    std::vector<uint8_t> bytes;
    // A missing or unreadable run.txt gives an empty line, which FilesOfRun turns into no files,
    // so such an entry restores nothing.
    if (ReadFileBytes(file, bytes) != IoError::kNone) return "";
    std::string line(bytes.begin(), bytes.end());
    const std::size_t end = line.find('\n');
    return end == std::string::npos ? line : line.substr(0, end);
}

// The entry of that number, as its run.txt tells it.
HistoryEntry ReadEntry(const std::string& number) {
    HistoryEntry entry;
    entry.number = number;
    entry.line = ReadLine(EntryPath(number) + "/" + kRunFile);
    entry.files = FilesOfRun(entry.line);
    return entry;
}

}  // namespace

std::string DescribeRun(std::time_t when, std::string_view program, std::string_view capture,
                        std::uintmax_t capture_size, const std::vector<ChangedFile>& files) {
    char stamp[32];
    std::tm local{};
    localtime_r(&when, &local);
    // The stamp is in local time, the form the run.txt line shows.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::string line = std::string(stamp) + std::string(kPartBreak) + std::string(program) +
                       std::string(kPartBreak) + std::string(capture) + ", " +
                       std::to_string(capture_size) + " bytes" + std::string(kPartBreak);
    bool first_verb = true;
    // Groups come out in this fixed order whatever the order of `files`, and a verb with no files
    // is left out: {A changed, B created, C changed} gives "changed: A, C; created: B". With no
    // files the line ends with the part break.
    for (FileChange change : {FileChange::kChanged, FileChange::kCreated, FileChange::kRemoved}) {
        bool first_name = true;
        for (const ChangedFile& f : files) {
            if (f.change != change) continue;
            if (first_name) {
                line += std::string(first_verb ? "" : "; ") + VerbOf(change) + ": ";
                first_verb = false;
            } else {
                line += ", ";
            }
            line += f.name;
            first_name = false;
        }
    }
    return line;
}

std::vector<ChangedFile> FilesOfRun(std::string_view line) {
    std::vector<ChangedFile> files;
    // Everything before the last part break, the stamp, program and capture, is ignored here.
    const std::size_t last = line.rfind(kPartBreak);
    if (last == std::string_view::npos) return files;
    std::string_view rest = line.substr(last + kPartBreak.size());
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find("; "), rest.size());
        std::string_view group = rest.substr(0, end);
        rest = end == rest.size() ? std::string_view() : rest.substr(end + 2);
        const std::size_t colon = group.find(": ");
        // A group without ": " or with an unknown verb empties the whole result instead of
        // returning a partial list.
        if (colon == std::string_view::npos) return {};
        const std::string_view verb = group.substr(0, colon);
        FileChange change = FileChange::kChanged;
        if (verb == "created") {
            change = FileChange::kCreated;
        } else if (verb == "removed") {
            change = FileChange::kRemoved;
        } else if (verb != "changed") {
            return {};
        }
        std::string_view names = group.substr(colon + 2);
        while (!names.empty()) {
            const std::size_t comma = std::min(names.find(", "), names.size());
            files.push_back({std::string(names.substr(0, comma)), change});
            names = comma == names.size() ? std::string_view() : names.substr(comma + 2);
        }
    }
    return files;
}

namespace {

// The entry of KeepInHistory, written under NNNN.new and renamed into
// place; the oldest entries beyond kHistoryKept removed.
FileResult WriteEntry(const std::string& line, const std::vector<ChangedFile>& files,
                      std::string& number) {
    DiscardHistoryLeftovers();
    const std::vector<std::string> numbers = EntryNumbers();
    // The next number is one past the newest, so 0007 gives 8, written "0008"; numbers keep rising
    // after trimming, and past 9999 they simply gain a digit.
    const unsigned long next = numbers.empty() ? 1 : std::stoul(numbers.back()) + 1;
    char text[24];
    std::snprintf(text, sizeof text, "%04lu", next);
    number = text;

    const std::string entry = EntryPath(number);
    const std::string building = entry + ".new";
    if (FileResult r = MakeFolderDurably(building); !r.Ok()) return r;
    for (const ChangedFile& f : files) {
        // A created file did not exist before the run, so there is nothing to keep; undo erases it
        // instead.
        if (f.change == FileChange::kCreated) continue;
        if (FileResult r = CopyFileDurably(f.name, building + "/" + f.name); !r.Ok()) return r;
    }
    const std::string text_line = line + "\n";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text_line.data()),
                                         text_line.size());
    if (FileResult r = WriteFileDurably(building + "/" + kRunFile, bytes); !r.Ok()) return r;
    // The rename is the moment the entry becomes visible; a failure before it leaves only
    // NNNN.new, which later calls discard.
    if (FileResult r = RenameDurably(building, entry); !r.Ok()) return r;

    // Listed again after the rename so the new entry counts: with 21 entries the loop runs once
    // and removes the oldest.
    std::vector<std::string> kept = EntryNumbers();
    for (std::size_t i = 0; i + kHistoryKept < kept.size(); ++i) {
        if (FileResult r = RemoveEntry(kept[i]); !r.Ok()) return r;
    }
    return {};
}

}  // namespace

// Best effort: errors are ignored and whatever could not be removed is tried again on the next
// call.
void DiscardHistoryLeftovers() {
    std::error_code ec;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator it(kHistoryFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.ends_with(".new") || name.ends_with(".old")) leftovers.push_back(it->path());
    }
    // Paths are collected first so removal does not change the folder while it is being iterated.
    for (const fs::path& p : leftovers) fs::remove_all(p, ec);
}

FileResult KeepInHistory(const std::string& line, const std::vector<ChangedFile>& files,
                         std::string& number) {
    std::error_code ec;
    // Taken before MakeFolderDurably so a failed entry can tell whether this call created History.
    const bool had_folder = fs::is_directory(kHistoryFolder, ec);
    if (FileResult r = MakeFolderDurably(kHistoryFolder); !r.Ok()) return r;
    const FileResult result = WriteEntry(line, files, number);
    if (!result.Ok()) {
        // A failed entry leaves nothing behind, not even a new empty folder.
        DiscardHistoryLeftovers();
        // fs::remove removes only an empty folder, so a History this call created goes, and
        // nothing else.
        if (!had_folder) fs::remove(kHistoryFolder, ec);
    }
    return result;
}

std::vector<HistoryEntry> ListHistory() {
    std::vector<HistoryEntry> entries;
    const std::vector<std::string> numbers = EntryNumbers();
    // EntryNumbers is oldest first; walking it backwards gives newest first.
    for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) entries.push_back(ReadEntry(*it));
    return entries;
}

FileResult UndoNewestRun(HistoryEntry& undone, bool& found) {
    DiscardHistoryLeftovers();
    const std::vector<std::string> numbers = EntryNumbers();
    found = !numbers.empty();
    if (!found) return {};
    undone = ReadEntry(numbers.back());
    const std::string entry = EntryPath(undone.number);
    for (const ChangedFile& f : undone.files) {
        if (f.change == FileChange::kCreated) {
            // A created file that is already gone is skipped rather than treated as an error.
            if (!FileExists(f.name)) continue;
            const std::string name = ResolveName(f.name);
            if (IoError err = EraseFile(name); err != IoError::kNone)
                return FileResult{err, "erase", name};
            continue;
        }
        // Changed and removed files alike are restored from the entry's copy, so a removed file
        // reappears.
        if (FileResult r = CopyFileDurably(entry + "/" + f.name, f.name); !r.Ok()) return r;
    }
    // The entry is removed only after every file is back; a failure part way keeps it, so the undo
    // can be run again.
    return RemoveEntry(undone.number);
}

}  // namespace ec
