// The brief planet table: rows cut by its table into planet records, the
// figures a row does not show taken from the record held for its place,
// and only a table read whole listing all of the player's planets.
#include "harvex/brief_planets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "harvex/report_layouts.h"
#include "harvex/scanner.h"
#include "harvex/tests/layout_lines.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

class BriefPlanets : public testing::TempDirTest {};

const std::string kRule(79, '-');
const std::string kHeader =
    "Planet's Name         Location  Produx(Current/Max)  Stored Pts   Armies   GBs";
// The rows of the game's own example.
const std::string kHector =
    "hector                ( 7,16)       114 of 129           57         20       6";
const std::string kCinder =
    "Far Cinder            ( 5, 3)         2 of  89            1          0       0";

struct Scanned {
    std::vector<ec::PlanetRecord> planets;
    bool listing_read = false;
    std::vector<std::string> console;
};

// Scans `lines` over a planet database of `database`; the planets captured.
Scanned Scan(const std::vector<std::string>& lines,
             const std::vector<ec::PlanetRecord>& database = {}) {
    // The captured planets go to a scratch file beside the database.
    if (!database.empty()) WriteBytes("Planets.dat", Bytes(database));
    Session s;
    s.Capture(lines);
    EXPECT_EQ(s.state.new_planets.Create("Captured.Dat"), ec::IoError::kNone);
    EXPECT_TRUE(ScanCapture(s.state));
    EXPECT_EQ(s.state.new_planets.Close(), ec::IoError::kNone);
    Scanned out;
    const std::vector<uint8_t> bytes = FileBytes("Captured.Dat");
    for (std::size_t at = 0; at + ec::PlanetRecord::kSize <= bytes.size();
         at += ec::PlanetRecord::kSize) {
        ec::PlanetRecord planet;
        ec::Decode(std::span(bytes).subspan(at, ec::PlanetRecord::kSize), planet);
        out.planets.push_back(planet);
    }
    out.listing_read = s.state.listing_read;
    out.console = s.Lines();
    return out;
}

TEST_F(BriefPlanets, RowsGiveTheirFieldsOverWhatIsHeld) {
    // Hector is in the database with figures the row does not show; Far
    // Cinder is new to it.
    ec::PlanetRecord held = PlanetAt(7, 16, 0, 3, "Old name", "Contested");
    held.possible_armies = 140;
    held.possible_batteries = 70;
    held.armies_line_value = 14;
    held.efficiency = 77;
    held.info_date.Set("3040");
    const Scanned s = Scan({kHeader, kRule, kHector, kCinder, kRule}, {held});
    ASSERT_EQ(s.planets.size(), 2u);
    const ec::PlanetRecord& hector = s.planets[0];
    EXPECT_EQ(hector.name.Str(), Pad("hector", 20));
    EXPECT_EQ(hector.x, 7);
    EXPECT_EQ(hector.y, 16);
    EXPECT_EQ(hector.present_production, 114);
    EXPECT_EQ(hector.potential_production, 129);
    EXPECT_EQ(hector.available_points, 57);
    EXPECT_EQ(hector.armies, 20);
    EXPECT_EQ(hector.ground_batteries, 6);
    EXPECT_EQ(hector.own_flag, 1);
    EXPECT_EQ(hector.owner, ec::kOwnerPlayer);
    EXPECT_EQ(hector.possible_armies, 140);
    EXPECT_EQ(hector.possible_batteries, 70);
    EXPECT_EQ(hector.armies_line_value, 14);
    EXPECT_EQ(hector.efficiency, 77);
    EXPECT_EQ(hector.status.Str(), "Contested");
    EXPECT_EQ(hector.info_date.Str(), "3040");
    const ec::PlanetRecord& cinder = s.planets[1];
    EXPECT_EQ(cinder.present_production, 2);
    EXPECT_EQ(cinder.potential_production, 89);
    EXPECT_EQ(cinder.possible_armies, ec::kWordNotAvailable);
    EXPECT_EQ(cinder.possible_batteries, ec::kWordNotAvailable);
    EXPECT_EQ(cinder.armies_line_value, ec::kByteNotAvailable);
    EXPECT_EQ(cinder.efficiency, ec::kByteNotAvailable);
    EXPECT_EQ(cinder.status.Str(), "");
    EXPECT_TRUE(s.listing_read);
    EXPECT_NE(std::find(s.console.begin(), s.console.end(), "Searching brief planet table ..... 2"),
              s.console.end());
}

// A report of the planet earlier in the capture comes before the database.
TEST_F(BriefPlanets, AnEarlierReportOfTheCaptureIsWhatIsHeld) {
    const Scanned s =
        Scan({"Planet Name       : hector               Present Production  : 100",
              "Location          : ( 7,16)              Potential Production: 120",
              "Efficiency:       55.0%", "Status: Core world", kHeader, kRule, kHector, kRule},
             {PlanetAt(7, 16, 1, 0, "hector", "Database status")});
    ASSERT_EQ(s.planets.size(), 2u);
    EXPECT_EQ(s.planets[1].efficiency, 55);
    EXPECT_EQ(s.planets[1].status.Str(), "Core world");
    EXPECT_EQ(s.planets[1].present_production, 114);
}

// Only a table read from its header to its closing rule line lists all of
// the player's planets; a cut table's rows are still captured.
TEST_F(BriefPlanets, OnlyAWholeTableCounts) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::size_t rows;
        bool whole;
    };
    const std::string more = "More? [Y]es, <N>o, <NS> (non-stop) -> ";
    const Case cases[] = {
        {"whole", {kHeader, kRule, kHector, kCinder, kRule}, 2, true},
        {"paged",
         {kHeader, kRule, kHector, "", more + "Y", "Invalid Response", kCinder, kRule},
         2,
         true},
        {"non-stop", {kHeader, kRule, kHector, more + "NS", kCinder, kRule}, 2, true},
        {"cut by More? n", {kHeader, kRule, kHector, more + "n", kCinder, kRule}, 1, false},
        {"cut by the end of the capture", {kHeader, kRule, kHector, kCinder}, 2, false},
        {"no rule under the header", {kHeader, kHector, kRule}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scanned s = Scan(c.lines);
        EXPECT_EQ(s.planets.size(), c.rows);
        EXPECT_EQ(s.listing_read, c.whole);
    }
}

// Lines that are no rows: a figure out of range or missing, a location off
// the map or missing. Each ends the table cut, and is looked at again by
// the scanner (here it is followed by a report, which is read).
TEST_F(BriefPlanets, ALineThatIsNoRowEndsTheTableCut) {
    const std::vector<std::string> bad = {
        "hector                ( 7,16)       255 of 129           57         20       6",
        "hector                ( 7,16)       114 of 129           57       9999       6",
        "hector                ( 7,16)       114 of 129           57         20",
        "hector                (46,16)       114 of 129           57         20       6",
        "hector                 7,16         114 of 129           57         20       6",
        "hector                ( 7,16)       1x4 of 129           57         20       6",
        "Planet Name       : Ossery               Present Production  :  12",
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        const Scanned s =
            Scan({kHeader, kRule, kCinder, line, kHector, kRule, kHeader, kRule, kHector});
        // Far Cinder, then the second table's Hector (cut by the end).
        // A report's first line starts a report, which runs to the end of the
        // capture without its status line: only Far Cinder then.
        ASSERT_EQ(s.planets.size(), line.starts_with("Planet Name") ? 1u : 2u);
        EXPECT_FALSE(s.listing_read);
    }
}

// The game prints two lines between the listing's header and the table:
// the table is read as the table, the listing holds no reports, and the
// screens after it are read as themselves.
TEST_F(BriefPlanets, TheTableUnderTheListingHeaderAfterCtrlLines) {
    const Scanned s =
        Scan({"Listing planets by current production:", "", "Ctrl-S will pause and resume output.",
              "Ctrl-X or Ctrl-K will abort.", "", kHeader, kRule, kHector, kCinder, kRule, "",
              "Empire Name              ID     Planets", kRule, Pad("Tester", 24) + "TE", kRule});
    ASSERT_EQ(s.planets.size(), 2u);
    EXPECT_TRUE(s.listing_read);
    EXPECT_TRUE(std::filesystem::exists("Imperi.Dat"));
}

// Made from the table: rows with figures at the edges of their ranges.
TEST_F(BriefPlanets, RowsMadeFromTheTable) {
    for (const std::vector<int>& values :
         {std::vector<int>{0, 1, 0, 0, 0, 0, 0}, std::vector<int>{0, 45, 254, 254, 254, 9998, 9998},
          std::vector<int>{0, 23, 17, 200, 3, 120, 40}}) {
        ec::PlanetRecord expected;
        const std::string line =
            testing::MakeLine(kBriefPlanetRow, values, {"Twenty Characters Ok"}, expected);
        ec::PlanetRecord planet;
        ASSERT_TRUE(PlanetFromRow(line, nullptr, planet)) << '"' << line << '"';
        EXPECT_EQ(planet.present_production, expected.present_production) << line;
        EXPECT_EQ(planet.potential_production, expected.potential_production) << line;
        EXPECT_EQ(planet.available_points, expected.available_points) << line;
        EXPECT_EQ(planet.armies, expected.armies) << line;
        EXPECT_EQ(planet.ground_batteries, expected.ground_batteries) << line;
        EXPECT_EQ(planet.name, expected.name) << line;
    }
}

}  // namespace
}  // namespace harvex
