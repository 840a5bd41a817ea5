// The two sample sessions (samples/session1.cap, then session2.cap) run in
// order through the real harvex binary in a fresh directory. The tables
// below are what the captures were written to contain, read off their text:
// every field of every record of the five data files is checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "harvex/flow.h"
#include "harvex_test_support.h"
#include "sample_checks.h"

namespace harvex {
namespace {

namespace fs = std::filesystem;
using namespace testing;

using SampleSessions = SampleRun;

// ---- what the captures hold ----

const std::string kKaethra = "K\x91thra";  // code page 437 ae ligature

// Session 1, Planets.dat after the first run: the reports in capture order.
const std::vector<PlanetRow> kPlanets1 = {
    // x   y own own name                      pres pot arm bat pa  pb  alv pts eff status
    {22, 28, 1, 0, Pad("Mirecastle", 20), 200, 210, 40, 20, 105, 52, 21, 60, 95,
     "Border world - under threat"},
    {20, 27, 1, 0, Pad("Vexhollow Prime", 20), 120, 150, 25, 12, 60, 30, 12, 45, 87,
     "Homeworld, well defended"},
    {18, 24, 1, 0, Pad(kKaethra, 20), 64, 90, 0, 6, 40, 20, 8, 18, 100, "Developing"},
    {21, 25, 1, 0, Pad("Ossuary Reach", 20), 38, 110, 10, 4, 55, 25, 11, 9, 62,
     "Colony established 3010"},
    {23, 28, 1, 0, Pad("Tarrow's Drift", 20), 12, 40, 0, 0, 20, 10, 4, 3, 45, "New colony"},
    {18, 30, 1, 0, Pad("Quillon Minor", 20), 5, 75, 2, 0, 38, 19, 7, 2, 12, "Recently colonized"},
};

// After the second run: Mirecastle is no longer listed and is marked lost
// (everything else of its record kept), the others are replaced in place,
// Hesper Lode is appended.
const std::vector<PlanetRow> kPlanets2 = {
    {22, 28, 0, 26, Pad("Mirecastle", 20), 200, 210, 40, 20, 105, 52, 21, 60, 95, ""},
    {20, 27, 1, 0, Pad("Vexhollow Prime", 20), 130, 150, 30, 15, 60, 30, 12, 51, 90,
     "Homeworld, well defended"},
    {18, 24, 1, 0, Pad(kKaethra, 20), 70, 90, 5, 6, 40, 20, 8, 22, 100, "Developing"},
    {21, 25, 1, 0, Pad("Ossuary Reach", 20), 52, 110, 12, 6, 55, 25, 11, 14, 70,
     "Fortifying - starbase in orbit"},
    {23, 28, 1, 0, Pad("Tarrow's Drift", 20), 20, 40, 0, 2, 20, 10, 4, 5, 50, "Under blockade"},
    {18, 30, 1, 0, Pad("Quillon Minor", 20), 15, 75, 3, 1, 38, 19, 7, 4, 20, "Growing"},
    {25, 31, 1, 0, Pad("Hesper Lode", 20), 3, 60, 1, 0, 30, 15, 6, 1, 5, "Recently colonized"},
};

const std::vector<FleetRow> kFleets1 = {
    // no x  y  sp max roe BB CA DD SC TT AR ET orders                tx  ty time
    {1, 20, 27, 0, 6, 5, 2, 3, 4, 0, 0, 0, 0, "Guard home system", 20, 27, 0},
    {2, 23, 26, 3, 6, 7, 0, 0, 2, 1, 4, 20, 0, "Reinforce world", 22, 28, 1},
    {3, 18, 24, 0, 4, 0, 0, 0, 0, 0, 1, 0, 2, "No standing orders", 0, 0, 0},
    {4, 24, 25, 5, 5, 9, 0, 0, 0, 1, 0, 0, 0, "Scout sector", 27, 27, 3},
};

const std::vector<FleetRow> kFleets2 = {
    {1, 20, 27, 0, 6, 6, 2, 3, 4, 0, 0, 0, 0, "Guard home system", 20, 27, 0},
    {2, 21, 25, 0, 6, 7, 0, 0, 1, 0, 4, 20, 0, "Guard world", 21, 25, 0},
    {3, 25, 31, 0, 4, 0, 0, 0, 0, 0, 1, 0, 1, "No standing orders", 0, 0, 0},
    {4, 27, 27, 0, 5, 9, 0, 0, 0, 1, 0, 0, 0, "Scout sector", 27, 27, 0},
    {5, 20, 27, 4, 6, 10, 0, 2, 3, 0, 0, 0, 0, "Attack world", 22, 28, 2},
};

const std::vector<StarbaseRow> kStarbases1 = {
    {1, "1st Fleet      ", 20, 27, 20, 27, "Guard home system"},
    {2, "None           ", 18, 24, 21, 25, "Relocating"},
};

const std::vector<StarbaseRow> kStarbases2 = {
    {1, "1st Fleet      ", 20, 27, 20, 27, "Guard home system"},
    {2, "2nd Fleet      ", 21, 25, 21, 25, "Orbital defense"},
};

const std::vector<EmpireRow> kEmpires1 = {
    E("Selvane Concord", " 1", "  9", "   512", "ENEMY"),
    E("Drossmark Hegemony", " 2", "  7", "   398", "Neutral"),
    E("Ylliric League", " 3", "  5", "   260", "ENEMY"),
    E("Korvath Dominion", " 4", "  6", "   439", "  *"),
    E("Cindral Pact", " 5", "  4", "   201", "Neutral"),
    E("Othrym Reach", " 6", "  0", "     0", "Dead"),
    E("Barrowgate Union", " 7", "  8", "   455", "ENEMY"),
    E("Quessa Ascendancy", " 8", "  3", "   150", "Neutral"),
    E("Vantor Free Worlds", " 9", "  2", "    77", "Neutral"),
    E("Helmgard Combine", "10", "  6", "   310", "ENEMY"),
    E("Azhur Collective", "11", "  5", "   248", "Neutral"),
};

const std::vector<EmpireRow> kEmpires2 = {
    E("Selvane Concord", " 1", " 10", "   560", "ENEMY"),
    E("Drossmark Hegemony", " 2", "  7", "   402", "Neutral"),
    E("Ylliric League", " 3", "  6", "   281", "ENEMY"),
    E("Korvath Dominion", " 4", "  6", "   290", "  *"),
    E("Cindral Pact", " 5", "  4", "   199", "ENEMY"),
    E("Othrym Reach", " 6", "  0", "     0", "Dead"),
    E("Barrowgate Union", " 7", "  9", "   497", "ENEMY"),
    E("Quessa Ascendancy", " 8", "  3", "   151", "Neutral"),
    E("Vantor Free Worlds", " 9", "  1", "    40", "Neutral"),
    E("Helmgard Combine", "10", "  6", "   322", "ENEMY"),
    E("Azhur Collective", "11", "  5", "   250", "Neutral"),
};

// The profile fields in record order, as the text in their columns.
const std::vector<std::string> kProfile1 = {
    "Korvath Dominion", "  6",    " 4",     "   439", " 3",     "   675", " 35",
    "   137",           "    12", "  67.1", "     4", "     6", "     2", "     3",
    "     0",           "     2", "     1", "     2", "     0", "     5", "     3",
    "     2",           "     0", "  2",    "  0",    "    77", "    42", "OFF"};

const std::vector<std::string> kProfile2 = {
    "Korvath Dominion", "  6",    " 5",     "   290", " 5",     "   525", " 40",
    "    97",           "    12", "  64.7", "     5", "     8", "     0", "     5",
    "     0",           "     2", "     0", "     1", "     1", "     5", "     0",
    "     1",           "     0", "  2",    "  0",    "    51", "    30", "ON"};

TEST_F(SampleSessions, TwoSessionsInOrderGiveTheDataFilesTheyHold) {
    ASSERT_EQ(Run("session1.cap", "out1"), 0);
    const auto out1 = OutputLines("out1");
    EXPECT_TRUE(Has(out1, "End. (no errors detected)"));
    EXPECT_FALSE(Has(out1, "Warning : Possible error on file Navi.Dat"));
    EXPECT_FALSE(Has(out1, "Error encountered in capture file."));
    // Plain output shows the code page 437 name in UTF-8.
    EXPECT_TRUE(Has(out1, "Working on K\xC3\xA6thra               ....."));
    EXPECT_TRUE(Has(out1, "Working on fleet # 4"));
    EXPECT_TRUE(Has(out1, "Working on Starbase #2"));
    {
        SCOPED_TRACE("after session1.cap");
        CheckPlanets(kPlanets1);
        CheckFleets(kFleets1);
        CheckStarbases(kStarbases1);
        CheckEmpires(kEmpires1);
        CheckProfile(kProfile1);
    }
    const auto planets1 = FileBytes(ec::ResolveName("Planets.dat"));
    const auto fleets1 = FileBytes(ec::ResolveName("Navi.Dat"));
    const auto bases1 = FileBytes(ec::ResolveName("StarBase.Dat"));
    const auto empires1 = FileBytes(ec::ResolveName("Imperi.Dat"));
    const auto profile1 = FileBytes(ec::ResolveName("Profilo.Dat"));

    ASSERT_EQ(Run("session2.cap", "out2"), 0);
    const auto out2 = OutputLines("out2");
    EXPECT_TRUE(Has(out2, "End. (no errors detected)"));
    EXPECT_TRUE(Has(out2, "Lost Mirecastle          "));
    EXPECT_TRUE(Has(out2, "Working on fleet # 5"));
    {
        SCOPED_TRACE("after session2.cap");
        CheckPlanets(kPlanets2);
        CheckFleets(kFleets2);
        CheckStarbases(kStarbases2);
        CheckEmpires(kEmpires2);
        CheckProfile(kProfile2);
    }
    // The backups hold the files as the first session left them.
    EXPECT_EQ(FileBytes(ec::ResolveName("Planets.bak")), planets1);
    EXPECT_EQ(FileBytes(ec::ResolveName("Navi.Bak")), fleets1);
    EXPECT_EQ(FileBytes(ec::ResolveName("StarBase.Bak")), bases1);
    EXPECT_EQ(FileBytes(ec::ResolveName("Imperi.Bak")), empires1);
    EXPECT_EQ(FileBytes(ec::ResolveName("Profilo.Bak")), profile1);
    EXPECT_FALSE(ec::FileExists("Planets.tmp"));
}

// The first session with every carriage return taken out, as a capture
// saved on Linux looks, gives the same messages and the same data files as
// the original with its CR LF line ends.
TEST_F(SampleSessions, LineFeedOnlyCaptureConvertsLikeItsCrLfOriginal) {
    const std::vector<uint8_t> original = FileBytes(std::string(SAMPLES_DIR) + "/session1.cap");
    std::vector<uint8_t> lf_only = original;
    std::erase(lf_only, '\r');
    ASSERT_LT(lf_only.size(), original.size());
    const std::pair<const char*, const std::vector<uint8_t>*> runs[] = {{"crlf", &original},
                                                                        {"lf", &lf_only}};
    for (const auto& [dir, bytes] : runs) {
        fs::create_directory(dir);
        testing::WriteBytes(std::string(dir) + "/session.cap", *bytes);
        const std::string command = std::string("cd ") + dir + " && '" + HARVEX_BINARY +
                                    "' session.cap </dev/null >../" + dir + ".out 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << dir;
    }
    EXPECT_TRUE(Has(OutputLines("lf.out"), "Working on fleet # 4"));
    EXPECT_EQ(FileBytes("lf.out"), FileBytes("crlf.out"));
    for (const char* file :
         {"Planets.dat", "Navi.Dat", "StarBase.Dat", "Imperi.Dat", "Profilo.Dat"}) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> crlf = FileBytes(ec::ResolveName(std::string("crlf/") + file));
        EXPECT_FALSE(crlf.empty());
        EXPECT_EQ(FileBytes(ec::ResolveName(std::string("lf/") + file)), crlf);
    }
}

// A windowed run of the first session: the planets window is closed by the
// fleet list, so the summary's two closes leave no window open, and the
// readers' counts reach the summary.
TEST_F(SampleSessions, WindowedRunLeavesNoWindowOpen) {
    RunState state;
    const auto screens = RunWindowed("session1.cap", 21, 23, state);
    // The one key wait is the summary's: inside the "Info" window, from
    // screen column 21, each count beside its "Updated" figure.
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string>& rows = screens[0];
    EXPECT_EQ(rows[0].substr(20, 35), "Planets Found : 6       Updated : 6");
    EXPECT_EQ(rows[1].substr(20, 35), "Fleets Found  : 4       Updated : 4");
    EXPECT_EQ(rows[2].substr(20, 35), "Bases Found   : 2       Updated : 2");
    EXPECT_TRUE(state.windowed);
    EXPECT_EQ(state.planets_window, PlanetsWindow::kClosed);
    EXPECT_EQ(state.windows.window_count, 0);
    EXPECT_EQ(state.planets_found, 6);
    EXPECT_EQ(state.fleets_found, 4);
    EXPECT_EQ(state.bases_found, 2);
    CheckFleets(kFleets1);
    CheckStarbases(kStarbases1);
}

// The sessions' planets lie on planet cells of the sample galaxy map, so
// that the viewer shows them where the map has its stars.
TEST(SampleSessionPlanets, LieOnPlanetCellsOfTheGalaxyMap) {
    std::ifstream in(std::string(SAMPLES_DIR) + "/galaxy45.positions");
    ASSERT_TRUE(in) << "galaxy45.positions";
    std::set<std::pair<int, int>> cells;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int x = 0, y = 0;
        if (fields >> x >> y) cells.insert({x, y});
    }
    for (const auto* planets : {&kPlanets1, &kPlanets2}) {
        for (const PlanetRow& p : *planets) {
            EXPECT_TRUE(cells.contains({p.x, p.y})) << p.name << " at " << p.x << "," << p.y;
        }
    }
}

}  // namespace
}  // namespace harvex
