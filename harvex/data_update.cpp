#include "data_update.h"

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/run_history.h"
#include "flow.h"
#include "merge.h"
#include "run_state.h"
#include "year_reports.h"

namespace harvex {
namespace {

// A file the run puts in place at its end: its new content finished under
// the temporary name, or nothing for a file the run removes.
struct PendingFile {
    std::string name;   // as it stands on disk, or will
    const char* shown;  // as messages name it
    ec::FileChange change = ec::FileChange::kChanged;
    std::unique_ptr<ec::DurableWriter> writer;
};

// The files the run reads sections into, besides the planet database.
constexpr const char* kSectionFiles[] = {kEmpiresFile, kProfileFile, kFleetsFile, kStarbasesFile,
                                         ec::kContactsFile};

template <typename T>
std::vector<uint8_t> ImageOf(const std::vector<T>& records) {
    std::vector<uint8_t> image;
    for (const T& record : records) ec::AppendRecord(image, record);
    return image;
}

// The new content of each section file the capture held.
std::optional<std::vector<uint8_t>> NewContent(
    const RunState& state, std::string_view name,
    const std::optional<std::vector<uint8_t>>& contacts) {
    if (name == ec::kContactsFile) return contacts;
    if (name == kEmpiresFile && state.empire_list) return ImageOf(*state.empire_list);
    if (name == kProfileFile && state.profile_done) return ImageOf(std::vector{state.profile});
    if (name == kFleetsFile) return state.fleet_list;
    if (name == kStarbasesFile) return state.starbase_list;
    return std::nullopt;
}

// Adds `name` with `content` unless the file holds it already; the content
// is written and pushed to the disk under the temporary name.
bool AddWhenChanged(RunState& state, const char* name, const std::vector<uint8_t>& content,
                    std::vector<PendingFile>& pending) {
    const bool exists = ec::FileExists(name);
    if (exists) {
        std::vector<uint8_t> old;
        if (ec::ReadFileBytes(ec::ResolveName(name), old) == ec::IoError::kNone && old == content)
            return true;
    }
    auto writer = std::make_unique<ec::DurableWriter>(name);
    if (!FileOk(state, writer->Create()) || !FileOk(state, writer->Write(content)) ||
        !FileOk(state, writer->Finish()))
        return false;
    pending.push_back({writer->target(), name,
                       exists ? ec::FileChange::kChanged : ec::FileChange::kCreated,
                       std::move(writer)});
    return true;
}

// The backups of the data files that exist, finished under their
// temporary names. A backup that cannot be written whole stops the run
// before anything is changed.
bool PrepareBackups(RunState& state, std::vector<std::unique_ptr<ec::DurableWriter>>& backups) {
    for (const DataFile& file : kDataFiles) {
        if (ec::OpenForReadingError(file.name) != ec::IoError::kNone) continue;
        WriteLine(state, {"Backing up ", file.name});
        auto writer = std::make_unique<ec::DurableWriter>(file.backup);
        if (!FileOk(state, ec::CopyIntoWriter(file.name, *writer))) return false;
        backups.push_back(std::move(writer));
    }
    return true;
}

// Whether the two files hold the same bytes (a file that cannot be read
// holds none of them).
bool SameContent(const std::string& a, const std::string& b) {
    std::vector<uint8_t> first;
    std::vector<uint8_t> second;
    return ec::ReadFileBytes(a, first) == ec::IoError::kNone &&
           ec::ReadFileBytes(b, second) == ec::IoError::kNone && first == second;
}

// The history entry of a --follow run holds every data file as it stood
// before the session, whatever its updates change later.
std::vector<ec::ChangedFile> EveryDataFile() {
    std::vector<ec::ChangedFile> files;
    for (const DataFile& file : kDataFiles) {
        const bool exists = ec::FileExists(file.name);
        files.push_back({ec::ResolveName(file.name),
                         exists ? ec::FileChange::kChanged : ec::FileChange::kCreated});
    }
    return files;
}

std::uintmax_t SizeOf(const std::string& name) {
    struct stat st;
    return ::stat(ec::ResolveName(name).c_str(), &st) == 0 ? static_cast<std::uintmax_t>(st.st_size)
                                                           : 0;
}

}  // namespace

bool UpdateDataFiles(RunState& state) {
    std::vector<PendingFile> pending;
    {
        auto database = std::make_unique<ec::DurableWriter>(kDatabaseFile);
        bool changed = false;
        const bool existed = ec::FileExists(kDatabaseFile);
        if (!MergePlanetDatabase(state, *database, changed)) return false;
        // A --follow update merges into the database as it stood before the
        // session: it changes the file only where it differs from the last
        // update's.
        if (!state.baseline_folder.empty())
            changed = !existed || !SameContent(database->temp(), database->target());
        if (changed) {
            pending.push_back({database->target(), kDatabaseFile,
                               existed ? ec::FileChange::kChanged : ec::FileChange::kCreated,
                               std::move(database)});
        }
    }
    std::optional<std::vector<uint8_t>> contacts;
    if (!NewContactsContent(state, contacts)) return false;
    for (const char* name : kSectionFiles) {
        if (const auto content = NewContent(state, name, contacts)) {
            if (!AddWhenChanged(state, name, *content, pending)) return false;
        } else if (state.new_game && ec::FileExists(name)) {
            pending.push_back({ec::ResolveName(name), name, ec::FileChange::kRemoved, nullptr});
        }
    }
    if (pending.empty()) {
        WriteLine(state, "Harvex. Complete.");
        return true;
    }

    // An update of --follow after the first one that changed a file keeps
    // no entry and makes no backup: they hold the state before the session.
    const bool keep = !state.history_kept;
    std::vector<std::unique_ptr<ec::DurableWriter>> backups;
    if (keep && !PrepareBackups(state, backups)) return false;
    // A name taken by a folder, say, is found before any file is renamed.
    for (const PendingFile& file : pending) {
        if (file.writer && !FileOk(state, file.writer->CheckReplaceable())) return false;
    }
    for (const auto& backup : backups) {
        if (!FileOk(state, backup->CheckReplaceable())) return false;
    }

    std::vector<ec::ChangedFile> changes;
    for (const PendingFile& file : pending) changes.push_back({file.name, file.change});
    if (!state.baseline_folder.empty()) changes = EveryDataFile();
    if (keep) {
        const std::string line = ec::DescribeRun(std::time(nullptr), "harvex", state.capture_name,
                                                 SizeOf(state.capture_path), changes);
        std::string number;
        if (!FileOk(state, ec::KeepInHistory(line, changes, number))) return false;
    }

    for (const auto& backup : backups) {
        if (!FileOk(state, backup->Commit())) return false;
    }
    for (const PendingFile& file : pending) {
        if (file.writer) {
            if (!FileOk(state, file.writer->Commit())) return false;
        } else if (!FileOk(state, ec::EraseFile(file.name), "erase", file.shown)) {
            return false;
        }
    }
    if (!state.baseline_folder.empty()) state.history_kept = true;
    WriteLine(state, "Harvex. Complete.");
    return true;
}

}  // namespace harvex
