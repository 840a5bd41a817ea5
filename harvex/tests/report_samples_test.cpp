// The sample capture of the reports of the past year, run through the real
// binary after the first sample session, on the cells of the sample map.
#include <gtest/gtest.h>

#include <array>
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

// The enemy fleets of the sample's reports, in stardate order: the sensor
// contact at (27,25) joined the 27th Fleet's identification (speed 4), the
// one at (30,27) stayed a contact of its own. Per contact: year, day,
// empire, fleet, x, y, speed, kind, sizes (large, medium, small), ships
// (BB CA DD SC TT ET armies), note.
struct ContactRow {
    int year, day, empire, fleet, x, y, speed, source;
    std::vector<int> sizes;
    std::vector<int> ships;
    std::string note;
};
const std::vector<int> kNoSizes = {9999, 9999, 9999};
const std::vector<int> kNoShips = {9999, 9999, 9999, 9999, 9999, 9999, 9999};
const std::vector<ContactRow> kContacts = {
    {3013, 16, 7, 3, 23, 28, 255, 4, kNoSizes, kNoShips, ""},
    {3013, 19, 7, 27, 27, 25, 4, 2, {2, 3, 5}, kNoShips, "Preparing to invade us"},
    {3013, 19, 0, 0, 30, 27, 0, 1, kNoSizes, kNoShips, ""},
    {3013, 20, 1, 4, 18, 25, 255, 2, {0, 0, 7}, kNoShips, "Moving to attack our starbase"},
    {3013, 20, 3, 12, 21, 24, 255, 3, kNoSizes, {1, 10, 5, 0, 16, 0, 16}, ""},
    {3013, 21, 1, 8, 32, 30, 255, 3, kNoSizes, {24, 26, 28, 0, 0, 2, 0}, ""},
    {3013, 21, 10, 2, 18, 25, 255, 3, kNoSizes, {0, 0, 0, 3, 0, 0, 0}, ""},
    {3013, 22, 7, 5, 20, 27, 255, 4, kNoSizes, {6, 4, 0, 0, 0, 0, 0}, ""},
    {3013, 22, 3, 6, 21, 25, 255, 4, kNoSizes, {0, 0, 2, 0, 8, 0, 8}, ""},
};

void CheckContacts(const std::vector<ContactRow>& rows) {
    std::vector<ec::ContactRecord> records;
    ASSERT_EQ(ec::ReadAllRecords(ec::ResolveName(ec::kContactsFile), records), ec::IoError::kNone);
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("contact " + std::to_string(i + 1));
        const ec::ContactRecord& r = records[i];
        const ContactRow& e = rows[i];
        EXPECT_EQ(
            std::vector<int>({r.year, r.day, r.empire, r.fleet, r.x, r.y, r.speed, r.source}),
            std::vector<int>({e.year, e.day, e.empire, e.fleet, e.x, e.y, e.speed, e.source}));
        EXPECT_EQ(std::vector<int>({r.large, r.medium, r.small}), e.sizes);
        EXPECT_EQ(std::vector<int>({r.battleships, r.cruisers, r.destroyers, r.scouts, r.transports,
                                    r.etacs, r.armies}),
                  e.ships);
        EXPECT_EQ(r.note.Str(), e.note);
        EXPECT_EQ(r.spare, (std::array<uint8_t, 3>{0, 0, 0}));
    }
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

    CheckContacts(kContacts);
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.starts_with("Reading contact"); }),
              10);
    EXPECT_TRUE(Has(out, "Reading contact ..... Fleet 27 of empire #7 at (27,25)"));
    EXPECT_TRUE(Has(out, "Reading contact ..... alien fleet at (30,27)"));

    // The same capture again changes nothing, so it backs nothing up.
    const auto after = FileBytes(ec::ResolveName("Planets.dat"));
    const auto contacts = FileBytes(ec::ResolveName(ec::kContactsFile));
    ASSERT_EQ(Run("reports.cap", "out3"), 0);
    EXPECT_EQ(FileBytes(ec::ResolveName("Planets.dat")), after);
    EXPECT_EQ(FileBytes(ec::ResolveName(ec::kContactsFile)), contacts);
    EXPECT_FALSE(Has(OutputLines("out3"), "Backing up Contatti.Dat"));

    // A run that changes the contacts backs the file up first.
    std::filesystem::remove(ec::ResolveName(ec::kContactsFile));
    WriteBytes(ec::kContactsFile, {contacts.begin(), contacts.begin() + ec::ContactRecord::kSize});
    const auto one_contact = FileBytes(ec::ResolveName(ec::kContactsFile));
    ASSERT_EQ(Run("reports.cap", "out4"), 0);
    EXPECT_TRUE(Has(OutputLines("out4"), "Backing up Contatti.Dat"));
    EXPECT_EQ(FileBytes(ec::ResolveName(ec::kContactsBackup)), one_contact);
    EXPECT_EQ(FileBytes(ec::ResolveName(ec::kContactsFile)), contacts);
}

// The capture logged in colour gives the files of the plain one.
TEST_F(ReportSamples, TheColourCaptureGivesWhatThePlainOneGives) {
    WriteSampleGrid();
    ASSERT_EQ(Run("session1.cap", "out1"), 0);
    std::filesystem::copy("Planets.dat", "start.dat");
    ASSERT_EQ(Run("reports.cap", "out2"), 0);
    const auto planets = FileBytes(ec::ResolveName("Planets.dat"));
    const auto contacts = FileBytes(ec::ResolveName(ec::kContactsFile));
    std::filesystem::remove(ec::ResolveName(ec::kContactsFile));
    std::filesystem::remove(ec::ResolveName("Planets.dat"));
    std::filesystem::copy("start.dat", "Planets.dat");
    ASSERT_EQ(Run("reports_colour.cap", "out3"), 0);
    EXPECT_EQ(FileBytes(ec::ResolveName("Planets.dat")), planets);
    EXPECT_EQ(FileBytes(ec::ResolveName(ec::kContactsFile)), contacts);
}

// A capture without reports leaves the contacts file as it was.
TEST_F(ReportSamples, ACaptureWithoutReportsKeepsTheContacts) {
    ASSERT_EQ(Run("reports.cap", "out1"), 0);
    const auto contacts = FileBytes(ec::ResolveName(ec::kContactsFile));
    ASSERT_EQ(contacts.size(), kContacts.size() * ec::ContactRecord::kSize);
    ASSERT_EQ(Run("session1.cap", "out2"), 0);
    EXPECT_EQ(FileBytes(ec::ResolveName(ec::kContactsFile)), contacts);
}

// A windowed run: the summary window, two rows taller, counts the reports
// read into a planet record and the enemy fleets read.
TEST_F(ReportSamples, WindowedSummaryCountsTheReportsRead) {
    WriteSampleGrid();
    RunState state;
    const auto screens = testing::RunWindowed("reports.cap", 18, 24, state);
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string>& rows = screens[0];
    EXPECT_NE(rows[0].substr(19, 41).find("Info"), std::string::npos);
    EXPECT_EQ(rows[1].substr(20, 35), "Planets Found : 0       Updated : 0");
    EXPECT_EQ(rows[4].substr(20, 18), "Reports read  : 10");
    EXPECT_EQ(rows[5].substr(20, 18), "Contacts read : 10");
    EXPECT_EQ(state.windows.window_count, 0);
}

}  // namespace
}  // namespace harvex
