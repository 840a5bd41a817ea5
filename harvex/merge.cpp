#include "merge.h"

#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "flow.h"
#include "known_planets.h"
#include "run_state.h"

namespace harvex {

namespace {

uint16_t CoordKey(const ec::PlanetRecord& p) {
    return static_cast<uint16_t>(p.x << 8 | p.y);
}

}  // namespace

std::vector<std::size_t> MergePlanets(const std::vector<ec::PlanetRecord>& captured,
                                      std::vector<ec::PlanetRecord>& database, bool listing_read) {
    // First database record per coordinates. Replacing a record keeps its
    // coordinates, so the index stays true while captured records apply.
    std::unordered_map<uint16_t, std::size_t> first_at;
    first_at.reserve(database.size() + captured.size());
    for (std::size_t i = 0; i < database.size(); ++i) {
        first_at.try_emplace(CoordKey(database[i]), i);
    }
    for (const ec::PlanetRecord& c : captured) {
        const auto [it, inserted] = first_at.try_emplace(CoordKey(c), database.size());
        if (inserted) {
            database.push_back(c);
        } else {
            database[it->second] = c;
        }
    }

    if (!listing_read) return {};
    std::unordered_set<uint16_t> captured_at;
    captured_at.reserve(captured.size());
    for (const ec::PlanetRecord& c : captured) captured_at.insert(CoordKey(c));

    std::vector<std::size_t> lost;
    for (std::size_t i = 0; i < database.size(); ++i) {
        ec::PlanetRecord& d = database[i];
        if (d.own_flag == 0) continue;
        if (captured_at.count(CoordKey(d)) != 0) continue;
        d.own_flag = 0;
        d.owner = ec::kOwnerLost;
        d.status.slot[0] = 0;  // emptied; the rest of the slot stays as it was
        lost.push_back(i);
    }
    return lost;
}

namespace {

// Reads every whole record of an open file from its first record.
bool ReadAll(RunState& state, ec::RecordFile& file, std::vector<ec::PlanetRecord>& records) {
    records.clear();
    if (!FileOk(state, file.Seek(0), "seek", file.Name())) return false;
    long count = 0;
    if (!FileOk(state, file.Size(count), "size", file.Name())) return false;
    records.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        ec::PlanetRecord rec;
        if (!FileOk(state, file.Read(rec), "read", file.Name())) return false;
        records.push_back(rec);
    }
    return true;
}

// The bytes after the last whole record of a file (a damaged tail). Written
// in place, the database keeps them unless a record is appended over them.
bool PartialTail(RunState& state, const std::string& name, long whole_records,
                 std::vector<uint8_t>& tail) {
    const auto from = static_cast<std::size_t>(whole_records) * ec::PlanetRecord::kSize;
    return FileOk(state, ec::ReadFileTail(name, from, tail), "read", name);
}

// The player's empire from the empire list and the profile as they stand
// after the scan: this run's, or the files of earlier runs.
PlayerEmpire LoadPlayerEmpire() {
    std::vector<ec::EmpireRecord> empires;
    std::vector<ec::ProfileRecord> profiles;
    if (ec::FileExists(kEmpiresFile)) (void)ec::ReadAllRecords(ec::ResolveName(kEmpiresFile), empires);
    if (ec::FileExists(kProfileFile)) (void)ec::ReadAllRecords(ec::ResolveName(kProfileFile), profiles);
    return FindPlayerEmpire(empires, profiles.empty() ? ec::ProfileRecord{} : profiles.front());
}

}  // namespace

bool UpdatePlanetDatabase(RunState& state) {
    WriteLine(state, "Updating file........");
    OpenSectionWindow(state, SectionWindow::kUpdate);

    if (!state.new_planets.IsOpen()) {
        const std::string name = ec::ResolveName(kNewPlanetsFile);
        if (!FileOk(state, state.new_planets.Open(name), "open", name)) return false;
    }
    // The captured records were written through a buffer: a write that
    // failed at the disk is reported here as the write error it is.
    if (!FileOk(state, state.new_planets.Flush(), "write", state.new_planets.Name())) return false;
    const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
    if (!FileOk(state, state.old_planets.Open(tmp_name), "open", tmp_name)) return false;

    std::vector<ec::PlanetRecord> captured;
    std::vector<ec::PlanetRecord> database;
    std::vector<uint8_t> tail;
    if (!ReadAll(state, state.new_planets, captured) || !ReadAll(state, state.old_planets, database) ||
        !PartialTail(state, tmp_name, static_cast<long>(database.size()), tail)) {
        return false;
    }
    const std::size_t old_count = database.size();

    const std::vector<std::size_t> lost = MergePlanets(captured, database, state.listing_read);
    if (state.windowed) {
        for (const ec::PlanetRecord& c : captured) WriteLine(state, "Updating " + c.name.Str());
    }
    WriteLine(state, "Serching Captured Planets...");
    for (std::size_t i : lost) WriteLine(state, "Lost " + database[i].name.Str());
    if (!state.known_planets.empty()) {
        ApplyKnownPlanets(state.known_planets, database, LoadPlayerEmpire());
    }

    // The merged database takes the place of Planets.tmp through a
    // temporary file pushed to the disk first.
    std::vector<uint8_t> bytes;
    bytes.reserve(database.size() * ec::PlanetRecord::kSize + tail.size());
    for (const ec::PlanetRecord& record : database) ec::AppendRecord(bytes, record);
    if (database.size() == old_count) bytes.insert(bytes.end(), tail.begin(), tail.end());

    if (state.old_planets.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Planets.TMP");
        WaitForKey(state);
    }
    if (!FileOk(state, ec::WriteFileDurably(tmp_name, bytes))) return false;
    const std::string captured_name = state.new_planets.Name();
    if (!FileOk(state, state.new_planets.Seek(0), "seek", captured_name)) return false;
    if (state.new_planets.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Planets.Dat");
        WaitForKey(state);
    }
    CloseSectionWindow(state);

    if (!FileOk(state, ec::EraseFile(captured_name), "erase", captured_name)) return false;
    if (!FileOk(state, ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name)) return false;
    WriteLine(state, "Harvex. Complete.");
    return true;
}

}  // namespace harvex
