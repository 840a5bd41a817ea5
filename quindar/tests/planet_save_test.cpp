// A save whose write fails stops the program with the run-time error report
// and leaves Planets.dat as it was; a save after the tables were loaded again
// writes the planet it was opened on.
#include "quindar/planet/planet_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <span>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "fixture_data.h"
#include "planet_record_check.h"
#include "quindar/data_watcher.h"
#include "quindar/planet/planet_panel.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

TEST(PlanetSaveDeathTest, AFailedWriteStopsWithTheRuntimeErrorReport) {
    GTEST_FLAG_SET(death_test_style, "fast");  // the child works in this folder
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    const std::vector<uint8_t> before = PlanetFileBytes();
    // No file may grow: the appended record cannot be written.
    auto save_on_full_disk = [&] {
        ::dup2(2, 1);  // the report, written to the output, is matched below
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{before.size(), before.size()};
        setrlimit(RLIMIT_FSIZE, &limit);
        int entry = 0;
        bool has_record = false;
        bool index_reloaded = false;
        SavePlanet(rig.v(), BlankPlanetRecord(kNoRecord.x, kNoRecord.y), entry, has_record,
                   index_reloaded);
    };
    EXPECT_EXIT(save_on_full_disk(), ::testing::ExitedWithCode(101),
                "Runtime error 101 at write Planets\\.dat\\.");
    EXPECT_EQ(PlanetFileBytes(), before);
}

// Harvex rewrote Planets.dat in another order while a panel was open: the
// panel's entry number now names another planet, and the save must find its
// own by its cell rather than overwrite that one.
std::vector<uint8_t> Encoded(const std::vector<ec::PlanetRecord>& records) {
    std::vector<uint8_t> bytes(records.size() * ec::PlanetRecord::kSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        ec::Encode(records[i],
                   std::span(bytes).subspan(i * ec::PlanetRecord::kSize, ec::PlanetRecord::kSize));
    }
    return bytes;
}

// Planets.dat holds `planets` in their order, nothing appended, with only the
// enemy's planet renamed as `edited`.
void ExpectOnlyTheEnemyRenamed(const std::vector<ec::PlanetRecord>& planets,
                               const ec::PlanetRecord& edited) {
    std::vector<ec::PlanetRecord> after;
    ASSERT_EQ(ec::ReadAllRecords("Planets.dat", after), ec::IoError::kNone);
    ASSERT_EQ(after.size(), planets.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        const bool enemy = after[i].x == kEnemy.x && after[i].y == kEnemy.y;
        EXPECT_EQ(after[i].name.Str(), enemy ? edited.name.Str() : planets[i].name.Str());
    }
}

TEST(PlanetSave, AfterTheTablesWereLoadedAgainThePlanetIsFoundByItsCell) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    Viewer& v = rig.v();
    DataWatcher watcher;
    v.watcher = &watcher;
    int entry = v.PlanetEntryAt(kEnemy.x, kEnemy.y);
    ASSERT_NE(entry, 0);
    bool has_record = true;
    ec::PlanetRecord edited = v.planet_records[entry];
    edited.name.Set("Renamed");

    std::vector<ec::PlanetRecord> planets;
    ASSERT_EQ(ec::ReadAllRecords("Planets.dat", planets), ec::IoError::kNone);
    std::reverse(planets.begin(), planets.end());
    ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", Encoded(planets)).Ok());
    ASSERT_TRUE(ReloadIfChanged(v));
    v.watcher = nullptr;
    const int now_at_cell = v.PlanetEntryAt(kEnemy.x, kEnemy.y);
    ASSERT_NE(now_at_cell, entry);

    bool index_reloaded = false;
    ASSERT_EQ(SavePlanet(v, edited, entry, has_record, index_reloaded), SaveOutcome::kSaved);
    EXPECT_TRUE(index_reloaded);
    EXPECT_TRUE(has_record);
    EXPECT_EQ(entry, now_at_cell);
    ExpectOnlyTheEnemyRenamed(planets, edited);
}

// The panel was opened on a cell without a record; the tables loaded again
// since hold one there: the save writes onto it rather than adding a second.
TEST(PlanetSave, ARecordThatAppearedSinceThePanelOpenedIsWrittenOnto) {
    TempWorkDir dir;
    WriteFixtureData();
    std::vector<ec::PlanetRecord> planets;
    ASSERT_EQ(ec::ReadAllRecords("Planets.dat", planets), ec::IoError::kNone);
    const auto without = [&] {
        std::vector<ec::PlanetRecord> rest;
        for (const ec::PlanetRecord& p : planets)
            if (p.x != kEnemy.x || p.y != kEnemy.y) rest.push_back(p);
        return rest;
    }();
    ASSERT_EQ(without.size() + 1, planets.size());
    ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", Encoded(without)).Ok());
    ViewerRig rig;
    Viewer& v = rig.v();
    DataWatcher watcher;
    v.watcher = &watcher;
    int entry = v.PlanetEntryAt(kEnemy.x, kEnemy.y);
    ASSERT_EQ(entry, 0);
    bool has_record = false;
    ec::PlanetRecord edited;
    edited.x = kEnemy.x;
    edited.y = kEnemy.y;
    edited.name.Set("Renamed");

    ASSERT_TRUE(ec::WriteFileDurably("Planets.dat", Encoded(planets)).Ok());
    ASSERT_TRUE(ReloadIfChanged(v));
    v.watcher = nullptr;
    const int now_at_cell = v.PlanetEntryAt(kEnemy.x, kEnemy.y);
    ASSERT_NE(now_at_cell, 0);

    bool index_reloaded = false;
    ASSERT_EQ(SavePlanet(v, edited, entry, has_record, index_reloaded), SaveOutcome::kSaved);
    EXPECT_TRUE(has_record);
    EXPECT_EQ(entry, now_at_cell);
    ExpectOnlyTheEnemyRenamed(planets, edited);
}

}  // namespace
}  // namespace quindar::testing
