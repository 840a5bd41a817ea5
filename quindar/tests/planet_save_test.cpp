// A save whose write fails stops the program with the run-time error report
// and leaves Planets.dat as it was.
#include "quindar/planet/planet_save.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <vector>

#include "fixture_data.h"
#include "planet_record_check.h"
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

}  // namespace
}  // namespace quindar::testing
