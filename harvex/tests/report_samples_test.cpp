// The sample capture of the reports of the past year, run through the real
// binary after the first sample session, on the cells of the sample map.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "sample_checks.h"

namespace harvex {
namespace {

using testing::CheckPlanets;
using testing::Has;
using testing::OutputLines;
using testing::PlanetRow;
using testing::ReadRecords;
using testing::SampleRun;

// Planets.Pos of the sample map, from the list of its planet cells.
void WriteSampleGrid() {
    std::ifstream in(std::string(SAMPLES_DIR) + "/galaxy45.positions");
    ec::PositionGrid grid;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream cells(line);
        int x = 0, y = 0;
        if (cells >> x >> y) grid.Cell(x, y) = 1;
    }
    std::vector<uint8_t> bytes(ec::PositionGrid::kSize);
    ec::Encode(grid, bytes);
    WriteBytes("Planets.Pos", bytes);
}

// A planet a report gave: the figures it gave, the others not available.
PlanetRow Reported(int x, int y, int own_flag, int owner, const std::string& name, int present,
                   int potential, int armies, int batteries) {
    return {x,         y,    own_flag, owner, name, present, potential, armies,
            batteries, 9999, 9999,     255,   255,  255,     "",        "3013"};
}

constexpr int kNA8 = 255;
constexpr int kNA16 = 9999;

// Every kind of report: the player's Tarrow's Drift (23,28), conquered,
// keeps its name and its place in the file; the other planets come after
// the player's in the order of their reports. The arrival in empty space
// gives nothing, and the report for (25,22), where the map has no planet,
// is dropped.
std::vector<PlanetRow> ExpectedAfterReports(std::vector<PlanetRow> before) {
    before[4] = Reported(23, 28, 0, 7, Pad("Tarrow's Drift", 20), 4, 40, kNA16, kNA16);
    const std::vector<PlanetRow> reported = {
        Reported(26, 24, 0, 1, "Caldera Vex", 90, 100, 15, 5),
        Reported(29, 26, 0, 7, "", 64, 120, 30, 12),
        Reported(27, 27, 0, 3, "", kNA8, 80, kNA16, kNA16),
        Reported(30, 20, 0, 10, "Sable Reach", kNA8, 60, kNA16, kNA16),
        Reported(24, 18, 0, 101, "", kNA8, 45, kNA16, kNA16),
        Reported(21, 24, 1, 0, "Greywater", kNA8, kNA8, 12, kNA16),
        Reported(20, 24, 1, 0, "", kNA8, kNA8, kNA16, kNA16),
        Reported(26, 20, 0, 3, "Hollin Gate", kNA8, kNA8, kNA16, kNA16),
        Reported(31, 30, 0, 1, "Marrow Keep", kNA8, kNA8, 20, 6),
    };
    before.insert(before.end(), reported.begin(), reported.end());
    return before;
}

// The records of the first session as rows, to build what follows from.
std::vector<PlanetRow> Rows(const std::vector<ec::PlanetRecord>& records) {
    std::vector<PlanetRow> rows;
    for (const ec::PlanetRecord& r : records) {
        rows.push_back({r.x, r.y, r.own_flag, r.owner, r.name.Str(), r.present_production,
                        r.potential_production, r.armies, r.ground_batteries, r.possible_armies,
                        r.possible_batteries, r.armies_line_value, r.available_points, r.efficiency,
                        r.status.Str(), r.info_date.Str()});
    }
    return rows;
}

using ReportSamples = SampleRun;

TEST_F(ReportSamples, EveryKindOfReportAfterTheFirstSession) {
    WriteSampleGrid();
    ASSERT_EQ(Run("session1.cap", "out1"), 0);
    const auto session1 = ReadRecords<ec::PlanetRecord>("Planets.dat");
    ASSERT_EQ(session1.size(), 6u);
    ASSERT_EQ(session1[4].name.Str(), Pad("Tarrow's Drift", 20));

    ASSERT_EQ(Run("reports.cap", "out2"), 0);
    CheckPlanets(ExpectedAfterReports(Rows(session1)));
    const auto out = OutputLines("out2");
    EXPECT_TRUE(Has(out, "Reading report ..... (26,24) Caldera Vex"));
    EXPECT_TRUE(Has(out, "Reading report ..... (29,26)"));
    EXPECT_TRUE(Has(out, "Reading report ..... (26,20) Hollin Gate"));
    EXPECT_TRUE(Has(out, "Report skipped ..... no planet at (25,22)"));
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.starts_with("Reading report"); }),
              10);
    // No listing in the capture: no planet of the player is lost.
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.starts_with("Lost "); }),
              0);

    // The same capture again changes nothing.
    const auto after = FileBytes(ec::ResolveName("Planets.dat"));
    ASSERT_EQ(Run("reports.cap", "out3"), 0);
    EXPECT_EQ(FileBytes(ec::ResolveName("Planets.dat")), after);
}

// A windowed run: the summary window, one row taller, counts the reports
// read into a planet record.
TEST_F(ReportSamples, WindowedSummaryCountsTheReportsRead) {
    WriteSampleGrid();
    RunState state;
    const auto screens = testing::RunWindowed("reports.cap", 19, 24, state);
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string>& rows = screens[0];
    EXPECT_NE(rows[0].substr(19, 41).find("Info"), std::string::npos);
    EXPECT_EQ(rows[1].substr(20, 35), "Planets Found : 0       Updated : 0");
    EXPECT_EQ(rows[4].substr(20, 18), "Reports read  : 10");
    EXPECT_EQ(state.windows.window_count, 0);
}

}  // namespace
}  // namespace harvex
