#include "merge.h"

#include <array>
#include <span>
#include <string>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "coordinate_merge.h"
#include "flow.h"
#include "known_planets.h"
#include "run_state.h"

namespace harvex {

namespace {

constexpr std::size_t kRecordSize = ec::PlanetRecord::kSize;

}  // namespace

std::vector<std::size_t> MergePlanets(const std::vector<ec::PlanetRecord>& captured,
                                      std::vector<ec::PlanetRecord>& database, bool listing_read) {
    CoordinateMerge merge(listing_read);
    std::array<uint8_t, kRecordSize> bytes;
    for (const ec::PlanetRecord& c : captured) {
        ec::Encode(c, bytes);
        merge.TakeCaptured(bytes);
    }
    std::vector<std::size_t> lost;
    std::string lost_name;
    for (std::size_t i = 0; i < database.size(); ++i) {
        ec::Encode(database[i], bytes);
        if (merge.ApplyToDatabaseRecord(bytes, lost_name)) lost.push_back(i);
        ec::Decode(bytes, database[i]);
    }
    merge.ForEachAppended(
        [&](CoordinateMerge::ConstRecord record) { ec::Decode(record, database.emplace_back()); });
    return lost;
}

namespace {

// Records read and written per block: few system calls, and the same
// memory whatever the size of the files.
constexpr std::size_t kBlockRecords = 8192;

// Reads a record file from its start in blocks of whole records, handing
// each block to `take` (which may change the records in place). The bytes
// after the last whole record (a damaged tail) go to `tail`.
template <typename Take>
bool ReadInBlocks(RunState& state, ec::RecordFile& file, std::vector<uint8_t>& block,
                  std::vector<uint8_t>& tail, Take take) {
    tail.clear();
    std::size_t offset = 0;
    for (;;) {
        std::size_t got = 0;
        if (!FileOk(state, file.ReadBytesAt(offset, block, got), "read", file.Name())) return false;
        const std::size_t whole = got / kRecordSize * kRecordSize;
        if (whole > 0) take(std::span<uint8_t>(block.data(), whole));
        offset += got;
        if (got < block.size()) {
            tail.assign(block.begin() + whole, block.begin() + got);
            return true;
        }
    }
}

// Each record of a block of whole records.
template <typename Each>
void ForEachRecord(std::span<uint8_t> records, Each each) {
    for (std::size_t at = 0; at < records.size(); at += kRecordSize) {
        each(CoordinateMerge::Record(records.data() + at, kRecordSize));
    }
}

// The player's empire from the empire list and the profile of this run,
// or where it read none, of the files of earlier runs (none in a new game).
PlayerEmpire LoadPlayerEmpire(const RunState& state) {
    std::vector<ec::EmpireRecord> empires;
    std::vector<ec::ProfileRecord> profiles;
    if (state.empire_list) {
        empires = *state.empire_list;
    } else if (!state.new_game && ec::FileExists(BaselineName(state, kEmpiresFile))) {
        (void)ec::ReadAllRecords(ec::ResolveName(BaselineName(state, kEmpiresFile)), empires);
    }
    if (state.profile_done) {
        profiles = {state.profile};
    } else if (!state.new_game && ec::FileExists(BaselineName(state, kProfileFile))) {
        (void)ec::ReadAllRecords(ec::ResolveName(BaselineName(state, kProfileFile)), profiles);
    }
    return FindPlayerEmpire(empires, profiles.empty() ? ec::ProfileRecord{} : profiles.front());
}

// The merged database, written under the database's temporary name as it
// is produced. The first failed write is kept and reported once the whole
// database has been gone through, so every message line comes as it does
// without it.
class MergedOutput {
  public:
    explicit MergedOutput(ec::DurableWriter& writer) : writer_(writer) {
        result_ = writer_.Create();
    }
    void Put(std::span<const uint8_t> bytes) {
        if (result_.Ok()) result_ = writer_.Write(bytes);
    }
    const ec::FileResult& Result() const { return result_; }

  private:
    ec::DurableWriter& writer_;
    ec::FileResult result_;
};

}  // namespace

bool MergePlanetDatabase(RunState& state, ec::DurableWriter& out, bool& changed) {
    changed = false;
    WriteLine(state, "Updating file........");
    OpenSectionWindow(state, SectionWindow::kUpdate);

    // The captured records were written through a buffer: a write that
    // failed at the disk is reported here as the write error it is.
    if (!FileOk(state, state.new_planets.Flush(), "write", state.new_planets.Name())) return false;
    // A new game starts from an empty database; so does a folder without one.
    const std::string database = BaselineName(state, kDatabaseFile);
    const bool database_read = !state.new_game && ec::FileExists(database);
    if (database_read) {
        const std::string name = ec::ResolveName(database);
        if (!FileOk(state, state.old_planets.Open(name), "open", name)) return false;
    } else {
        changed = true;  // the file is created
    }

    CoordinateMerge merge(state.listing_read);
    std::vector<uint8_t> block(kBlockRecords * kRecordSize);
    std::vector<uint8_t> tail;
    const bool captured_read =
        ReadInBlocks(state, state.new_planets, block, tail, [&](std::span<uint8_t> records) {
            ForEachRecord(records, [&](CoordinateMerge::Record record) {
                merge.TakeCaptured(record);
                if (state.windowed) WriteLine(state, "Updating " + RecordName(record));
            });
        });
    if (!captured_read) return false;
    if (!state.known_planets.empty() || !state.year_reports.planets.empty()) {
        const PlayerEmpire player = LoadPlayerEmpire(state);
        merge.TakeKnown(LatestForeignPlanets(state.known_planets, player));
        merge.TakeReports(state.year_reports.planets, state.known_planets, player);
    }

    // The database goes through the merge block by block into the
    // temporary file that takes its place once the whole run has
    // succeeded.
    WriteLine(state, "Serching Captured Planets...");  // the game's own misspelling, kept
    MergedOutput merged(out);
    std::string lost_name;
    std::vector<uint8_t> before;
    if (database_read) {
        const bool read_whole =
            ReadInBlocks(state, state.old_planets, block, tail, [&](std::span<uint8_t> records) {
                if (!changed) before.assign(records.begin(), records.end());
                ForEachRecord(records, [&](CoordinateMerge::Record record) {
                    if (merge.ApplyToDatabaseRecord(record, lost_name))
                        WriteLine(state, "Lost " + lost_name);
                });
                if (!changed && !std::equal(before.begin(), before.end(), records.begin()))
                    changed = true;
                merged.Put(records);
            });
        if (!read_whole) return false;
    }
    // A damaged tail stays unless a record is appended over it.
    if (merge.AppendedCount() == 0) {
        merged.Put(tail);
    } else {
        changed = true;
        std::size_t filled = 0;
        merge.ForEachAppended([&](CoordinateMerge::ConstRecord record) {
            if (filled == block.size()) {
                merged.Put(block);
                filled = 0;
            }
            std::copy(record.begin(), record.end(), block.begin() + filled);
            filled += kRecordSize;
        });
        merged.Put(std::span<const uint8_t>(block.data(), filled));
    }

    if (database_read && state.old_planets.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Planets.dat");
        WaitForKey(state);
    }
    CloseSectionWindow(state);
    return FileOk(state, merged.Result()) && FileOk(state, out.Finish());
}

}  // namespace harvex
