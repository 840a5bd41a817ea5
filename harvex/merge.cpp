#include "merge.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/dos_files.h"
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
std::vector<ec::PlanetRecord> ReadAll(ec::RecordFile& file) {
    std::vector<ec::PlanetRecord> records;
    ec::Check(file.Seek(0), "seek", file.Name());
    long count = 0;
    ec::Check(file.Size(count), "size", file.Name());
    records.reserve(static_cast<std::size_t>(count));
    for (long i = 0; i < count; ++i) {
        ec::PlanetRecord rec;
        ec::Check(file.Read(rec), "read", file.Name());
        records.push_back(rec);
    }
    return records;
}

// The bytes after the last whole record of a file (a damaged tail). Written
// in place, the database keeps them unless a record is appended over them.
std::vector<uint8_t> PartialTail(const std::string& name) {
    std::vector<uint8_t> bytes;
    ec::Check(ec::ReadFileBytes(name, bytes), "read", name);
    const std::size_t whole = bytes.size() / ec::PlanetRecord::kSize * ec::PlanetRecord::kSize;
    return std::vector<uint8_t>(bytes.begin() + static_cast<long>(whole), bytes.end());
}

// Writes the whole file and pushes it to the disk before returning; any
// failure stops the program with the run-time error report.
void WriteFileDurably(const std::string& name, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kAccessDenied), "create " + name);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ec::RuntimeError(ec::IoErrorFromErrno(n < 0 ? errno : ENOSPC, ec::IoError::kDiskWrite), "write " + name);
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kDiskWrite), "flush " + name);
    if (::close(fd) != 0) ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kDiskWrite), "close " + name);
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

void UpdatePlanetDatabase(RunState& state) {
    WriteLine(state, "Updating file........");
    OpenSectionWindow(state, SectionWindow::kUpdate);

    if (!state.new_planets.IsOpen()) {
        const std::string name = ec::ResolveName(kNewPlanetsFile);
        ec::Check(state.new_planets.Open(name), "open", name);
    }
    const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
    ec::Check(state.old_planets.Open(tmp_name), "open", tmp_name);

    const std::vector<ec::PlanetRecord> captured = ReadAll(state.new_planets);
    std::vector<ec::PlanetRecord> database = ReadAll(state.old_planets);
    const std::size_t old_count = database.size();
    const std::vector<uint8_t> tail = PartialTail(tmp_name);

    const std::vector<std::size_t> lost = MergePlanets(captured, database, state.listing_read);
    if (state.windowed) {
        for (const ec::PlanetRecord& c : captured) WriteLine(state, "Updating " + c.name.Str());
    }
    WriteLine(state, "Serching Captured Planets...");
    for (std::size_t i : lost) WriteLine(state, "Lost " + database[i].name.Str());
    if (!state.known_planets.empty()) {
        ApplyKnownPlanets(state.known_planets, database, LoadPlayerEmpire());
    }

    // The merged database goes to a scratch file first, flushed to the disk,
    // and only then takes the place of Planets.tmp.
    std::vector<uint8_t> bytes(database.size() * ec::PlanetRecord::kSize);
    for (std::size_t i = 0; i < database.size(); ++i) {
        ec::Encode(database[i], std::span<uint8_t>(bytes).subspan(i * ec::PlanetRecord::kSize,
                                                                   ec::PlanetRecord::kSize));
    }
    if (database.size() == old_count) bytes.insert(bytes.end(), tail.begin(), tail.end());
    const std::string scratch = ec::ResolveName(kScratchPlanetsFile);
    WriteFileDurably(scratch, bytes);

    if (state.old_planets.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Planets.TMP");
        WaitForKey(state);
    }
    const std::string captured_name = state.new_planets.Name();
    ec::Check(state.new_planets.Seek(0), "seek", captured_name);
    if (state.new_planets.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Planets.Dat");
        WaitForKey(state);
    }
    CloseSectionWindow(state);

    ec::Check(ec::ReplaceFile(ec::ResolveName(kScratchPlanetsFile), tmp_name), "rename",
              kScratchPlanetsFile);
    ec::Check(ec::EraseFile(captured_name), "erase", captured_name);
    ec::Check(ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name);
    WriteLine(state, "Harvex. Complete.");
}

}  // namespace harvex
