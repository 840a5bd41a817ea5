#include "merge.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
std::vector<uint8_t> PartialTail(const std::string& name, long whole_records) {
    std::vector<uint8_t> bytes;
    const auto from = static_cast<std::size_t>(whole_records) * ec::PlanetRecord::kSize;
    ec::Check(ec::ReadFileTail(name, from, bytes), "read", name);
    return bytes;
}

[[noreturn]] void StopOnWriteFailure(const char* operation, const std::string& name) {
    ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kDiskWrite), std::string(operation) + " " + name);
}

void WriteAll(int fd, const uint8_t* bytes, std::size_t count, const std::string& name) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) StopOnWriteFailure("write", name);
        done += static_cast<std::size_t>(n);
    }
}

// Writes the records and then `tail` as the whole file, encoded a block at
// a time, and pushes it to the disk before returning; any failure stops the
// program with the run-time error report.
void WriteFileDurably(const std::string& name, const std::vector<ec::PlanetRecord>& records,
                      const std::vector<uint8_t>& tail) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kAccessDenied), "create " + name);
    constexpr std::size_t kRecordsPerBlock = 64 * 1024 / ec::PlanetRecord::kSize;
    std::vector<uint8_t> block(kRecordsPerBlock * ec::PlanetRecord::kSize);
    for (std::size_t first = 0; first < records.size(); first += kRecordsPerBlock) {
        const std::size_t count = std::min(kRecordsPerBlock, records.size() - first);
        for (std::size_t i = 0; i < count; ++i) {
            ec::Encode(records[first + i],
                       std::span<uint8_t>(block).subspan(i * ec::PlanetRecord::kSize, ec::PlanetRecord::kSize));
        }
        WriteAll(fd, block.data(), count * ec::PlanetRecord::kSize, name);
    }
    WriteAll(fd, tail.data(), tail.size(), name);
    if (::fsync(fd) != 0) StopOnWriteFailure("flush", name);
    if (::close(fd) != 0) StopOnWriteFailure("close", name);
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
    // The captured records were written through a buffer: a write that
    // failed at the disk is reported here as the write error it is.
    ec::Check(state.new_planets.Flush(), "write", state.new_planets.Name());
    const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
    ec::Check(state.old_planets.Open(tmp_name), "open", tmp_name);

    const std::vector<ec::PlanetRecord> captured = ReadAll(state.new_planets);
    std::vector<ec::PlanetRecord> database = ReadAll(state.old_planets);
    const std::size_t old_count = database.size();
    const std::vector<uint8_t> tail = PartialTail(tmp_name, static_cast<long>(old_count));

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
    const std::string scratch = ec::ResolveName(kScratchPlanetsFile);
    WriteFileDurably(scratch, database, database.size() == old_count ? tail : std::vector<uint8_t>{});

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
