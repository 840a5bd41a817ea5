#include "quindar/planet/planet_save.h"

#include <array>
#include <cstdint>

#include "common/dos_files.h"
#include "common/folder_lock.h"
#include "quindar/data_loading.h"

namespace quindar {
namespace {

// Takes the lock, waiting up to kSaveLockWaitMs for a running Harvex.
bool TakeLock(Viewer& v, ec::DataFolderLock& lock) {
    for (int waited = 0;; waited += kSaveLockStepMs) {
        if (lock.TryAcquire()) return true;
        if (waited >= kSaveLockWaitMs) return false;
        v.graph.Delay(kSaveLockStepMs);
    }
}

// Whether the open Planets.dat is still the file under the name, as it was
// loaded or last written.
bool StillTheLoadedFile(const Tables& t) {
    ec::FileIdentity now;
    if (ec::IdentityOf(kPlanetFile, now) != ec::IoError::kNone) return false;
    return now == t.planet_file;
}

}  // namespace

SaveOutcome SavePlanet(Viewer& v, const ec::PlanetRecord& record, int& entry, bool& has_record,
                       bool& index_reloaded) {
    ec::DataFolderLock lock;
    if (!TakeLock(v, lock)) return SaveOutcome::kBusy;
    if (ec::FileExists(ec::kInterruptedPlanetsFile)) return SaveOutcome::kUpdateInterrupted;

    // The index is loaded again here when another file took the name, and
    // was loaded again by the viewer when its entry names another cell now,
    // or a record now stands at a cell that had none: either way the planet
    // is found anew by its cell.
    const bool file_replaced = !StillTheLoadedFile(v);
    if (file_replaced) ec::Check(LoadPlanetIndex(v));
    const bool entry_stale = has_record
                                 ? v.planets[entry].x != record.x || v.planets[entry].y != record.y
                                 : v.PlanetEntryAt(record.x, record.y) != 0;
    if (file_replaced || entry_stale) {
        entry = v.PlanetEntryAt(record.x, record.y);
        has_record = entry != 0;
        index_reloaded = true;
    }

    ec::RecordFile& file = v.files.planets;
    if (!file.IsOpen()) {
        // The first planet saved in a folder without a database makes it.
        ec::Check(ec::WriteFileDurably(kPlanetFile, {}));
        ec::Check(file.Open(kPlanetFile), "open", kPlanetFile);
    }
    long record_index = 0;
    if (has_record) {
        record_index = v.planets[entry].record_number - 1L;
    } else {
        ec::Check(file.Size(record_index), "size", kPlanetFile);
        // Record numbers of the index are 16-bit, like the table's size.
        if (v.planet_count >= kPlanetEntries || record_index + 1 > UINT16_MAX)
            return SaveOutcome::kTableFull;
    }

    std::array<uint8_t, ec::PlanetRecord::kSize> bytes{};
    ec::Encode(record, bytes);
    ec::Check(file.WriteRecordDurably(record_index, bytes), "write", kPlanetFile);

    if (has_record) {
        v.planets[entry].owner = record.owner;
        v.planet_records[entry] = record;
    } else {
        entry = ++v.planet_count;
        v.planets[entry] =
            PlanetEntry{record.x, record.y, record.owner, static_cast<uint16_t>(record_index + 1)};
        v.planet_records[entry] = record;
        has_record = true;
    }
    ec::Check(file.Identity(v.planet_file), "stat", kPlanetFile);
    return SaveOutcome::kSaved;
}

SaveMessage SaveFailureMessage(SaveOutcome outcome) {
    switch (outcome) {
        case SaveOutcome::kBusy:
            return {"Harvex is updating the planets.", "Click, then try Save again."};
        case SaveOutcome::kUpdateInterrupted:
            return {"A Harvex run was interrupted.", "Run Harvex again, then Save."};
        case SaveOutcome::kTableFull:
            return {"The planet table is full:", "this planet is not saved."};
        case SaveOutcome::kSaved:
            break;
    }
    return {"", ""};
}

}  // namespace quindar
