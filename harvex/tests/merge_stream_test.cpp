// The streamed update over real files against the rules applied record by
// record to a database held in memory: random databases (every byte of
// every record random, so bytes the merge must not touch are checked too),
// across the block boundaries of the stream, with damaged tails, duplicate
// coordinates, planets learnt from the database screens and write failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/tests/temp_dir.h"
#include "harvex/flow.h"
#include "harvex/known_planets.h"
#include "harvex/merge.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

constexpr std::size_t kRecordSize = ec::PlanetRecord::kSize;

ec::PlanetRecord RandomRecord(std::mt19937& rng, int places) {
    std::array<uint8_t, kRecordSize> bytes;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    ec::PlanetRecord r;
    ec::Decode(bytes, r);
    r.x = static_cast<uint8_t>(1 + rng() % places);
    r.y = static_cast<uint8_t>(1 + rng() % places);
    r.own_flag = static_cast<uint8_t>(rng() % 3 == 0 ? 0 : rng() % 3);  // 0, 1 or 2
    // A name of letters (the message lines name lost planets); the bytes
    // after it stay random.
    r.name.slot[0] = static_cast<uint8_t>(rng() % 31);
    for (std::size_t i = 1; i <= r.name.slot[0]; ++i)
        r.name.slot[i] = static_cast<uint8_t>('a' + rng() % 26);
    return r;
}

// A planet of the screens: a random year (or none) and owner.
KnownPlanet RandomKnown(std::mt19937& rng, int places) {
    KnownPlanet k;
    k.record = RandomRecord(rng, places);
    k.record.own_flag = 0;
    k.record.owner = static_cast<uint8_t>(1 + rng() % 4);
    const int year = static_cast<int>(rng() % 5);
    k.record.info_date.Set(year == 0 ? std::string() : std::to_string(3000 + year));
    return k;
}

struct Expected {
    std::vector<uint8_t> bytes;
    std::vector<std::string> lost_lines;
};

// The rules one record at a time: each captured record replaces the first
// record with its coordinates or is appended; then the lost marking; then
// the planets of the screens; the damaged tail stays when nothing was
// appended.
Expected RecordByRecord(const std::vector<uint8_t>& database_file,
                        const std::vector<ec::PlanetRecord>& captured, bool listing_read,
                        const std::vector<KnownPlanet>& known, const PlayerEmpire& player) {
    std::vector<ec::PlanetRecord> db(database_file.size() / kRecordSize);
    for (std::size_t i = 0; i < db.size(); ++i) {
        ec::Decode(std::span<const uint8_t>(database_file).subspan(i * kRecordSize, kRecordSize),
                   db[i]);
    }
    const std::size_t old_count = db.size();
    for (const ec::PlanetRecord& c : captured) {
        auto at = std::find_if(db.begin(), db.end(),
                               [&](const auto& d) { return d.x == c.x && d.y == c.y; });
        if (at == db.end()) {
            db.push_back(c);
        } else {
            *at = c;
        }
    }
    Expected out;
    for (ec::PlanetRecord& d : db) {
        const bool reported = std::any_of(captured.begin(), captured.end(),
                                          [&](const auto& c) { return c.x == d.x && c.y == d.y; });
        if (!listing_read || d.own_flag == 0 || reported) continue;
        d = testing::Lost(d);
        out.lost_lines.push_back("Lost " + d.name.Str());
    }
    ApplyKnownPlanets(known, db, player);
    out.bytes = Bytes(db);
    if (db.size() == old_count) {
        out.bytes.insert(out.bytes.end(),
                         database_file.begin() + static_cast<long>(old_count * kRecordSize),
                         database_file.end());
    }
    return out;
}

class MergeStream : public testing::TempDirTest {};

TEST_F(MergeStream, GivesTheResultOfTheRulesAppliedRecordByRecord) {
    struct Shape {
        std::size_t database;
        std::size_t captured;
        std::size_t known;
        int places;  // coordinates 1..places: few places give many duplicates
    };
    // Sizes around the 8,192 records of a block of the stream.
    const Shape shapes[] = {
        {0, 0, 0, 5},       {0, 12, 0, 3},       {1, 0, 0, 2},
        {40, 25, 10, 6},    {300, 60, 30, 20},   {8191, 150, 40, 45},
        {8192, 90, 20, 45}, {8193, 200, 60, 45}, {20000, 400, 80, 60},
    };
    // Empire 2 is the player's: planets of the screens owned by it are skipped.
    ec::EmpireRecord mine;
    mine.name.Set("Zed League");
    mine.status.Set("  *");
    const std::vector<ec::EmpireRecord> empires = {ec::EmpireRecord{}, mine};
    const PlayerEmpire player = FindPlayerEmpire(empires, ec::ProfileRecord{});

    std::mt19937 rng(20261213);
    int run = 0;
    for (const Shape& shape : shapes) {
        for (int variant = 0; variant < 3; ++variant, ++run) {
            SCOPED_TRACE("database " + std::to_string(shape.database) + ", variant " +
                         std::to_string(variant));
            for (const auto& e : std::filesystem::directory_iterator("."))
                std::filesystem::remove_all(e.path());
            std::vector<ec::PlanetRecord> database;
            for (std::size_t i = 0; i < shape.database; ++i)
                database.push_back(RandomRecord(rng, shape.places));
            std::vector<ec::PlanetRecord> captured;
            for (std::size_t i = 0; i < shape.captured; ++i)
                captured.push_back(RandomRecord(rng, shape.places));
            std::vector<uint8_t> database_file = Bytes(database);
            const std::size_t tail = variant == 1 ? rng() % kRecordSize : 0;
            for (std::size_t i = 0; i < tail; ++i)
                database_file.push_back(static_cast<uint8_t>(rng()));

            WriteBytes("Planets.dat", database_file);
            WriteBytes("Imperi.Dat", Bytes(empires));
            Session s;
            CapturePlanets(s.state, captured);
            s.state.listing_read = variant != 2;
            for (std::size_t i = 0; i < shape.known; ++i)
                s.state.known_planets.push_back(RandomKnown(rng, shape.places));
            ASSERT_TRUE(MergeIntoDatabase(s.state)) << RuntimeErrorLine(s.state);

            const Expected expected = RecordByRecord(database_file, captured, s.state.listing_read,
                                                     s.state.known_planets, player);
            EXPECT_EQ(FileBytes("Planets.dat"), expected.bytes);
            std::vector<std::string> lines = {"Updating file........",
                                              "Serching Captured Planets..."};
            lines.insert(lines.end(), expected.lost_lines.begin(), expected.lost_lines.end());
            EXPECT_EQ(s.Lines(), lines);
            EXPECT_FALSE(std::filesystem::exists(ec::TempNameFor("Planets.dat")));
        }
    }
    EXPECT_EQ(run, 27);
}

// A disk that fills while the merged database is written: every message
// line still comes, then the write error of Planets.dat is the run-time
// error; Planets.dat keeps the old database and no temporary file stays.
TEST_F(MergeStream, AWriteFailureKeepsTheOldDatabaseAfterEveryMessage) {
    std::mt19937 rng(7);
    std::vector<ec::PlanetRecord> database;
    for (int i = 0; i < 30000; ++i) database.push_back(RandomRecord(rng, 45));
    const std::vector<ec::PlanetRecord> captured = {PlanetAt(1, 1, 1, 0, "Home"),
                                                    PlanetAt(50, 50, 1, 0, "Far")};
    const std::vector<uint8_t> database_file = Bytes(database);
    WriteBytes("Planets.dat", database_file);
    const Expected expected = RecordByRecord(database_file, captured, true, {}, PlayerEmpire{});
    ASSERT_FALSE(expected.lost_lines.empty());

    Session s;
    CapturePlanets(s.state, captured);
    s.state.listing_read = true;
    bool done = true;
    {
        ec::testing::FileSizeLimit limit(database_file.size() / 3);
        done = MergeIntoDatabase(s.state);
    }
    EXPECT_FALSE(done);
    EXPECT_EQ(RuntimeErrorLine(s.state), "Runtime error 101 at write Planets.dat.");
    std::vector<std::string> lines = {"Updating file........", "Serching Captured Planets..."};
    lines.insert(lines.end(), expected.lost_lines.begin(), expected.lost_lines.end());
    EXPECT_EQ(s.Lines(), lines);
    EXPECT_EQ(FileBytes("Planets.dat"), database_file);
    EXPECT_FALSE(std::filesystem::exists(ec::TempNameFor("Planets.dat")));
}

}  // namespace
}  // namespace harvex
