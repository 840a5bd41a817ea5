// The viewer following its data files while it runs: a file replaced while
// a panel is open (the panel stays as it was, the map shows the new data once
// it closes, the title the time of the update), and files met half-written
// or while Harvex holds the folder's lock (the old data stay whole until the
// new can be read whole).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/folder_lock.h"
#include "common/records.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "quindar/data_watcher.h"
#include "screen_check.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

std::string At(FixtureCell c) {
    return std::to_string(86 + 12 * c.x) + " " + std::to_string(458 - 10 * c.y);
}

// The colour of the planet mark at the cell's centre.
int MarkColour(const kit::Frame& f, FixtureCell c) {
    return f.At(80 + 12 * c.x + 6, 1 + 457 - 10 * c.y);
}

template <typename Record>
std::vector<uint8_t> Encoded(const std::vector<Record>& records) {
    std::vector<uint8_t> bytes(records.size() * Record::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        ec::Encode(records[i], std::span(bytes).subspan(i * Record::kSize, Record::kSize));
    return bytes;
}

// Planets.dat with the enemy's planet now free.
std::vector<uint8_t> PlanetsWithTheEnemyPlanetFree() {
    std::vector<ec::PlanetRecord> planets;
    EXPECT_EQ(ec::ReadAllRecords("Planets.dat", planets), ec::IoError::kNone);
    for (ec::PlanetRecord& p : planets) {
        if (p.x == kEnemy.x && p.y == kEnemy.y) p.owner = ec::kOwnerFree;
    }
    return Encoded(planets);
}

// Imperi.Dat with empire 2 an ENEMY too.
std::vector<uint8_t> EmpiresBothEnemies() {
    std::vector<ec::EmpireRecord> empires;
    EXPECT_EQ(ec::ReadAllRecords("Imperi.Dat", empires), ec::IoError::kNone);
    for (ec::EmpireRecord& e : empires) e.status.Set("ENEMY");
    return Encoded(empires);
}

void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(Reload, APanelStaysOpenAndTheMapFollowsWhenItCloses) {
    TempWorkDir dir;
    WriteFixtureData();
    const RunResult run = RunViewerScript(
        "click 40 165\nmove 20 460\nshot map\nrclick " + At(kMine) +
            "\nshot panel\ncall replace\nmove 400 150\n"
            "move 401 150\nshot panel_after\nclick 410 210\n"
            "move 20 460\nmove 21 460\nshot map_after\n"
            "click 40 115\nclick 40 365\n",
        {{"replace", [] {
              ASSERT_TRUE(
                  ec::WriteFileDurably("Planets.dat", PlanetsWithTheEnemyPlanetFree()).Ok());
          }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(MarkColour(run.shots.at("map"), kEnemy), 12);
    EXPECT_EQ(run.shots.at("panel_after"), run.shots.at("panel"));
    EXPECT_EQ(run.titles.at("panel_after"), "Quindar");
    EXPECT_EQ(MarkColour(run.shots.at("map_after"), kEnemy), 5);
    EXPECT_EQ(MarkColour(run.shots.at("map_after"), kMine), 10);
    EXPECT_EQ(run.titles.at("map_after").rfind("Quindar \u2014 updated ", 0), 0u)
        << run.titles.at("map_after");
}

TEST(Reload, HalfWrittenFilesAndTheLockKeepTheOldDataWhole) {
    TempWorkDir dir;
    WriteFixtureData();
    ec::DataFolderLock harvex;
    std::vector<uint8_t> planets;
    const RunResult run = RunViewerScript(
        "click 40 165\nmove 20 460\nshot map\n"
        "call locked\nmove 21 460\nmove 20 460\nshot while_locked\n"
        "call cut\nmove 21 460\nmove 20 460\nshot while_cut\n"
        "call whole\nmove 21 460\nmove 20 460\nshot after\n"
        "click 40 115\nclick 40 365\n",
        {{"locked",
          [&] {
              // Harvex mid-update: the lock taken and both files new.
              ASSERT_TRUE(harvex.TryAcquire());
              planets = PlanetsWithTheEnemyPlanetFree();
              ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", planets).Ok());
              ASSERT_TRUE(ec::WriteFileDurably("Imperi.Dat", EmpiresBothEnemies()).Ok());
              Wait(300);
          }},
         {"cut",
          [&] {
              // The lock given up, but Planets.dat being written in place.
              harvex.Release();
              std::vector<uint8_t> cut(planets.begin(), planets.end() - 40);
              ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", cut).Ok());
              Wait(300);
          }},
         {"whole", [&] {
              ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", planets).Ok());
              Wait(300);
          }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    EXPECT_EQ(run.exit_code, 0);
    const kit::Frame& map = run.shots.at("map");
    EXPECT_EQ(MarkColour(map, kNeutral), 11);
    // Neither file of the update shows while one of them cannot be read.
    for (const char* shot : {"while_locked", "while_cut"}) {
        SCOPED_TRACE(shot);
        EXPECT_EQ(run.shots.at(shot), map);
        EXPECT_EQ(run.titles.at(shot), "Quindar");
    }
    const kit::Frame& after = run.shots.at("after");
    EXPECT_EQ(MarkColour(after, kEnemy), 5);
    EXPECT_EQ(MarkColour(after, kNeutral), 12);  // empire 2 an ENEMY now
}

// Without inotify the files are looked at once a second.
TEST(Reload, WithoutInotifyAChangeIsSeenWithinASecond) {
    TempWorkDir dir;
    WriteFixtureData();
    int64_t now = 0;
    DataWatcher watcher([&] { return now; }, false);
    EXPECT_FALSE(watcher.uses_inotify());
    EXPECT_FALSE(watcher.ChangeDue());
    ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", PlanetsWithTheEnemyPlanetFree()).Ok());
    now = 999;
    EXPECT_FALSE(watcher.ChangeDue());
    now = 1000;
    EXPECT_TRUE(watcher.ChangeDue());
    watcher.RetryLater();
    EXPECT_FALSE(watcher.ChangeDue());
    now = 1000 + DataWatcher::kRetryMs;
    EXPECT_TRUE(watcher.ChangeDue());
    watcher.Loaded();
    now = 5000;
    EXPECT_FALSE(watcher.ChangeDue());
}

TEST(Reload, InotifySeesOnlyTheDataFiles) {
    TempWorkDir dir;
    WriteFixtureData();
    DataWatcher watcher;
    ASSERT_TRUE(watcher.uses_inotify());
    EXPECT_FALSE(watcher.ChangeDue());
    ASSERT_TRUE(ec::WriteFileDurably("quindar-001.png", std::vector<uint8_t>{1}).Ok());
    EXPECT_FALSE(watcher.ChangeDue());
    ASSERT_TRUE(ec::WriteFileDurably("NAVI.DAT", std::vector<uint8_t>{}).Ok());
    EXPECT_TRUE(watcher.ChangeDue());
    watcher.Loaded();
    EXPECT_FALSE(watcher.ChangeDue());
}

// The viewer opens its files again after each reload: a file opened for
// writing and closed unchanged must not start another one.
TEST(Reload, AFileClosedUnchangedIsNoChange) {
    TempWorkDir dir;
    WriteFixtureData();
    DataWatcher watcher;
    ASSERT_TRUE(watcher.uses_inotify());
    {
        ec::RecordFile planets(ec::PlanetRecord::kSize);
        ASSERT_EQ(planets.Open("Planets.dat"), ec::IoError::kNone);
        ASSERT_EQ(planets.Close(), ec::IoError::kNone);
    }
    EXPECT_FALSE(watcher.ChangeDue());
    ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", PlanetsWithTheEnemyPlanetFree()).Ok());
    EXPECT_TRUE(watcher.ChangeDue());
}

TEST(Reload, UpdatedTitle) {
    EXPECT_EQ(UpdatedTitle(21, 4, 31), "Quindar \u2014 updated 21:04:31");
}

}  // namespace
}  // namespace quindar::testing
