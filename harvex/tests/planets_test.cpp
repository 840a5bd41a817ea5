// Planet reports read through the scanner from small captures: each case
// lists the report lines after the planet list header and the records that
// must be written, compared byte for byte with Planets.Dat.
#include "harvex/planets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/scanner.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// Forty dashes, used as the separator lines between the empire list and the profile in the
// preamble.
const std::string kRule(40, '-');

// An empty empire list and profile, so that the planet list header counts.
std::vector<std::string> WithPreamble(const std::vector<std::string>& report_lines) {
    // The listing header must stay the last line here: SingleReportsAndTheListing pops it off so
    // that its cases can place the header themselves, or leave it out.
    std::vector<std::string> lines = {"Empire Name   ID",
                                      kRule,
                                      kRule,
                                      "      Empire Name: Tester",
                                      kRule,
                                      kRule,
                                      "Listing planets by current production:"};
    // Each case's report lines therefore come directly under the listing header, so its first
    // report follows the header as the listing needs.
    lines.insert(lines.end(), report_lines.begin(), report_lines.end());
    return lines;
}

// Names fill their 20 columns with blanks, as the record keeps them.
std::string P(const std::string& name) { return testing::Pad(name, 20); }

// Each label and value is placed at the column paired with it: labels at 1 and 42, values at 21
// and 64. The parsers take their fields from those positions.
std::string NameLine(const std::string& name, const std::string& production) {
    return Line(
        {{1, "Planet Name       :"}, {21, name}, {42, "Present Production  :"}, {64, production}});
}
// The location value is written as the report shows it, such as "(20,27)" or "( 5, 7)". The cases
// below check both with and without blanks inside the parentheses.
std::string LocationLine(const std::string& location, const std::string& potential) {
    return Line({{1, "Location          :"},
                 {21, location},
                 {42, "Potential Production:"},
                 {64, potential}});
}
// The right-hand number is the armies per turn. The case with 257 shows it keeps only its low byte
// (257 is stored as 1), while possible armies keep 16 bits.
std::string ArmiesLine(const std::string& possible, const std::string& right) {
    return Line(
        {{1, "Possible Armies   :"}, {21, possible}, {42, "Armies per Turn     :"}, {64, right}});
}
// This is the earlier label; the later version's "Maximum Batteries :" line is built inline in its
// case with the same columns.
std::string BatteriesLine(const std::string& possible, const std::string& points) {
    return Line(
        {{1, "Possible Batteries:"}, {21, possible}, {42, "Available Points    :"}, {64, points}});
}

// Every field defaults to zero or empty, so a case names only what its report sets. The designated
// initializers below must list fields in this declaration order, or they do not compile.
struct Fields {
    uint8_t x = 0, y = 0;
    std::string name = "";
    uint8_t present = 0, potential = 0;
    int16_t armies = 0, batteries = 0, possible_armies = 0, possible_batteries = 0;
    uint8_t armies_line_value = 0, points = 0, efficiency = 0;
    std::string status = "";
};

// This is the record the scanner should write for one of the player's planets: own_flag 1 and
// owner 0 in every case. info_date, spare and any field not in Fields keep the record's defaults,
// which CompleteReportBytes shows as zero bytes.
ec::PlanetRecord Planet(const Fields& f) {
    ec::PlanetRecord p;
    p.x = f.x;
    p.y = f.y;
    p.own_flag = 1;
    p.owner = 0;
    p.name.Set(f.name);
    p.present_production = f.present;
    p.potential_production = f.potential;
    p.armies = f.armies;
    p.ground_batteries = f.batteries;
    p.possible_armies = f.possible_armies;
    p.possible_batteries = f.possible_batteries;
    p.armies_line_value = f.armies_line_value;
    p.available_points = f.points;
    p.efficiency = f.efficiency;
    p.status.Set(f.status);
    return p;
}

class PlanetReports : public testing::TempDirTest {
  protected:
    // Runs the scanner over the capture with a fresh Planets.Dat.
    void Scan(Session& s, const std::vector<std::string>& report_lines) {
        s.Capture(WithPreamble(report_lines));
        // A fatal assertion inside this helper returns only from Scan, not from the test, so the
        // calling loop goes on with its checks even when Create fails.
        ASSERT_EQ(s.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
        ScanCapture(s.state);
        // The file is closed before the caller reads it back with FileBytes, so the comparison
        // sees every record the scan wrote.
        ASSERT_EQ(s.state.new_planets.Close(), ec::IoError::kNone);
    }
};

struct PlanetCase {
    const char* name;
    std::vector<std::string> lines;
    std::vector<ec::PlanetRecord> expected;
};

TEST_F(PlanetReports, RecordsWrittenOnStatus) {
    // A report with every line, and the record it gives.
    const std::string vex = "Vexhollow Prime     ";
    // A report with every kind of line. The ground batteries come on the indented line right after
    // the armies line, and efficiency 87.5% is expected back as 87.
    const auto vex_report = [&](const std::string& status) {
        return std::vector<std::string>{
            NameLine(vex, "120"),          LocationLine("(20,27)", "150"),
            ArmiesLine("   60", " 12"),    BatteriesLine(" 30", " 45"),
            "Surface Forces:   25 armies", "                  12 ground batteries",
            "Efficiency:       87.5%",     "Status: " + status};
    };
    const auto vex_planet = [&](const std::string& status) {
        return Planet({.x = 20,
                       .y = 27,
                       .name = vex,
                       .present = 120,
                       .potential = 150,
                       .armies = 25,
                       .batteries = 12,
                       .possible_armies = 60,
                       .possible_batteries = 30,
                       .armies_line_value = 12,
                       .points = 45,
                       .efficiency = 87,
                       .status = status});
    };
    // The second report, after a blank line, has only a name and status. Its expected record is
    // zero everywhere else, so no value from the first report may carry over.
    std::vector<std::string> two_reports = vex_report("Homeworld");
    two_reports.insert(two_reports.end(), {"", NameLine("Bare", "  1"), "Status: bare"});
    // Each case scans on its own Session. Numbers wider than their field keep only their low bits:
    // production 300 becomes 300 − 256 = 44, and possible armies 40000 become 40000 − 65536 =
    // −25536.
    const PlanetCase cases[] = {
        {"a complete report",
         vex_report("Homeworld, well defended"),
         {vex_planet("Homeworld, well defended")}},
        {"armies and a next line without ground batteries",
         {NameLine("Alpha", "5"), "Surface Forces:   25 armies", "", "Status: ok"},
         {Planet({.name = P("Alpha"), .present = 5, .armies = 25, .status = "ok"})}},
        {"ground batteries without armies",
         {NameLine("Beta", "5"), "Surface Forces:    6 ground batteries", "Status: ok"},
         {Planet({.name = P("Beta"), .present = 5, .batteries = 6, .status = "ok"})}},
        {"surface forces with neither",
         {"Surface Forces:  none", "Status: none"},
         {Planet({.status = "none"})}},
        {"the line after armies is swallowed, even an efficiency line",
         {"Surface Forces:   25 armies", "Efficiency:       87.5%", "Status: swallowed"},
         {Planet({.armies = 25, .status = "swallowed"})}},
        {"a swallowed status line does not end the report",
         {"Surface Forces:    3 armies", "Status: first", "Efficiency:       10.0%",
          "Status: second"},
         {Planet({.armies = 3, .efficiency = 10, .status = "second"})}},
        {"location with a blank after the parenthesis",
         {LocationLine("( 5,12)", " 90"), "Status: a"},
         {Planet({.x = 5, .y = 12, .potential = 90, .status = "a"})}},
        {"location with blanks before both numbers",
         {LocationLine("( 5, 7)", "  9"), "Status: b"},
         {Planet({.x = 5, .y = 7, .potential = 9, .status = "b"})}},
        {"efficiency 100. with its point in column 21",
         {"Efficiency:      100.0%", "Status: c"},
         {Planet({.efficiency = 100, .status = "c"})}},
        {"efficiency with one digit",
         {"Efficiency:        5.5%", "Status: d"},
         {Planet({.efficiency = 5, .status = "d"})}},
        {"a production of 300 is stored as 44",
         {NameLine("Gamma", "300"), LocationLine("(1,1)", "300"), "Status: big"},
         {Planet({.x = 1,
                  .y = 1,
                  .name = P("Gamma"),
                  .present = 44,
                  .potential = 44,
                  .status = "big"})}},
        {"possible armies keep 16 bits, their right-hand number 8",
         {ArmiesLine("40000", "257"), BatteriesLine("999", "256"), "Status: e"},
         {Planet({.possible_armies = -25536,
                  .possible_batteries = 999,
                  .armies_line_value = 1,
                  .points = 0,
                  .status = "e"})}},
        {"a status is cut to 50 characters",
         {"Status: " + std::string(55, 'S')},
         {Planet({.status = std::string(50, 'S')})}},
        {"a name and status with code page 437 bytes are stored as captured",
         {NameLine("K\x91thra", " 64"), "Status: \x8e\x99 under siege"},
         {Planet({.name = P("K\x91thra"), .present = 64, .status = "\x8e\x99 under siege"})}},
        {"two reports in a row share no values",
         two_reports,
         {vex_planet("Homeworld"), Planet({.name = P("Bare"), .present = 1, .status = "bare"})}},
        {"the later version's maximum armies and batteries, same columns",
         {Line({{1, "Maximum Armies    :"},
                {21, "  100"},
                {42, "Armies per Turn     :"},
                {64, " 20"}}),
          Line({{1, "Maximum Batteries :"},
                {21, " 50"},
                {42, "Available Points    :"},
                {64, " 64"}}),
          "Status: later"},
         {Planet({.possible_armies = 100,
                  .possible_batteries = 50,
                  .armies_line_value = 20,
                  .points = 64,
                  .status = "later"})}},
        {"a report without a status line writes nothing",
         {NameLine("Lost", "  1"), LocationLine("(3,4)", "  2")},
         {}},
    };
    // For the report without a status line, the file must be empty and both counters zero. In
    // every case, found and updated equal the number of records written.
    for (const PlanetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        Scan(s, c.lines);
        EXPECT_EQ(FileBytes("Planets.Dat"), Bytes(c.expected));
        EXPECT_EQ(s.state.planets_found, c.expected.size());
        EXPECT_EQ(s.state.planets_updated, c.expected.size());
    }
}

// The complete report's record as raw bytes, independent of the record
// codec.
TEST_F(PlanetReports, CompleteReportBytes) {
    Session s;
    // Possible armies are 300 here, not 60 as in vex_report, so both bytes of the 16-bit value are
    // checked.
    Scan(s, {NameLine("Vexhollow Prime", "120"), LocationLine("(20,27)", "150"),
             ArmiesLine("  300", " 12"), BatteriesLine(" 30", " 45"), "Surface Forces:   25 armies",
             "                  12 ground batteries", "Efficiency:       87.5%", "Status: Home"});
    // The name is given unpadded, yet it is stored padded. Offsets: 0-3 coordinates and ownership;
    // 4 name length, then its characters from 5; 35 the date's length; 40-41 productions; 42-49
    // four two-byte numbers; 50-53 single bytes; 54 status length, characters from 55, up to 50.
    // Unused bytes must be zero.
    std::vector<uint8_t> expected(105, 0);
    expected[0] = 20;
    expected[1] = 27;
    expected[2] = 1;  // own_flag
    expected[3] = 0;  // owner: the player
    const std::string name = "Vexhollow Prime     ";
    expected[4] = 20;
    std::copy(name.begin(), name.end(), expected.begin() + 5);
    expected[35] = 0;  // info_date empty
    expected[40] = 120;
    expected[41] = 150;
    expected[42] = 25;    // armies
    expected[44] = 12;    // ground batteries
    expected[46] = 0x2C;  // possible armies 300, low byte first
    expected[47] = 0x01;
    expected[48] = 30;
    expected[50] = 12;
    expected[51] = 45;
    expected[52] = 87;
    expected[53] = 0;  // spare
    expected[54] = 4;
    const std::string status = "Home";
    std::copy(status.begin(), status.end(), expected.begin() + 55);
    EXPECT_EQ(FileBytes("Planets.Dat"), expected);
    // The flag must be set once a record has been written.
    EXPECT_TRUE(s.state.planets_started);
}

TEST_F(PlanetReports, ProgressLineNamesThePlanet) {
    Session s;
    Scan(s,
         {NameLine("Mirecastle", "200"), "Status: x", NameLine("K\x91thra", "  1"), "Status: y"});
    // One progress line per report, in capture order, showing the name padded to 20 columns, the
    // non-ASCII byte included, as the record keeps it.
    const std::vector<std::string> expected = {"Working on " + P("Mirecastle") + " .....",
                                               "Working on " + P("K\x91thra") + " ....."};
    EXPECT_EQ(LinesStartingWith(s, "Working on"), expected);
}

struct HeaderCase {
    const char* name;
    std::vector<std::string> lines;  // after the empire list and the profile
    // The number of records that must be written.
    std::size_t records;
    bool listing_read;  // the capture counts as listing all of the player's planets
};

// A report is read wherever it stands; only the listing, whose first
// report follows its header, counts as the list of all the player's
// planets. The later version's short planet table under the same header is
// not the listing.
TEST_F(PlanetReports, SingleReportsAndTheListing) {
    const std::vector<std::string> report = {NameLine("Early", "  7"), "Status: early"};
    const std::string listing = "Listing planets by current production:";
    const std::string table_header =
        "Planet's Name         Location  Produx(Current/Max)  Stored Pts   Armies   GBs";
    // The row is built directly from a string, with no column helper; only the header line shows
    // where a table starts.
    const std::string table_row = "Calder Prime          (30,22)       184/200     72   48   20";
    // The line after a listing that makes it complete (the fleet list's
    // question, in the earlier layout).
    const std::string after = "General Command (?=help): F";
    const HeaderCase cases[] = {
        {"a single report without the listing", report, 1, false},
        {"a single report, then the listing with a report",
         {report[0], report[1], listing, NameLine("Late", "  8"), "Status: late", after},
         2,
         true},
        {"the listing with a report", {listing, "", report[0], report[1], "", after}, 1, true},
        {"the listing with a report at the end of the capture",
         {listing, "", report[0], report[1]},
         1,
         false},
        {"the listing followed by blank lines only",
         {listing, report[0], report[1], "", ""},
         1,
         false},
        {"the short table is not the listing",
         {listing, "", table_header, table_row, "", report[0], report[1], after},
         1,
         false},
        {"the short table right under the header, then the listing",
         {listing, table_header, table_row, listing, report[0], report[1], after},
         1,
         true},
        {"the short table: its reader reads no further than its header",
         {listing, table_header, "Status: not a report"},
         0,
         false},
        {"the listing header without a report", {listing, "", "chatter"}, 0, false},
    };
    // Only the size of Planets.Dat is compared, so these cases check how many reports were read,
    // not their contents.
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = WithPreamble({});
        // With the header popped, cases without a listing header have no listing at all, such as
        // the first case.
        lines.pop_back();  // the listing header
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        Session s;
        s.Capture(lines);
        ASSERT_EQ(s.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
        ScanCapture(s.state);
        ASSERT_EQ(s.state.new_planets.Close(), ec::IoError::kNone);
        // A size that is not a multiple of the record size would fail here too, since the expected
        // size is records times kSize.
        EXPECT_EQ(FileBytes("Planets.Dat").size(), c.records * ec::PlanetRecord::kSize);
        EXPECT_EQ(s.state.planets_started, c.records > 0);
        EXPECT_EQ(s.state.listing_read, c.listing_read);
        EXPECT_EQ(LinesStartingWith(s, "Working on").size(), c.records);
    }
}

// The listing and single reports need neither the empire list nor the
// profile before them.
TEST_F(PlanetReports, ReportsWithoutTheEmpireListAndProfile) {
    // There is no preamble here: the capture starts at the listing header.
    Session s;
    s.Capture({"Listing planets by current production:", NameLine("One", "  1"), "Status: a",
               "chatter", NameLine("Two", "  2"), "Status: b"});
    ASSERT_EQ(s.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
    ScanCapture(s.state);
    ASSERT_EQ(s.state.new_planets.Close(), ec::IoError::kNone);
    EXPECT_EQ(FileBytes("Planets.Dat"),
              Bytes(std::vector<ec::PlanetRecord>{
                  Planet({.name = P("One"), .present = 1, .status = "a"}),
                  Planet({.name = P("Two"), .present = 2, .status = "b"})}));
    EXPECT_TRUE(s.state.listing_read);
    // The empire list was never read, so no empire file may have been written.
    EXPECT_FALSE(s.state.empires_done);
    EXPECT_FALSE(std::filesystem::exists("Imperi.Dat"));
}

struct StopCase {
    const char* name;
    std::vector<std::string> lines;
    // The last case keeps one record: the first report's status line came before the unreadable
    // ground batteries, so its record was already written.
    std::size_t records_kept;  // complete reports before the broken line
};

// Every conversion failure stops the run; the records written before it
// stay in Planets.Dat.
TEST_F(PlanetReports, BrokenLinesStopTheRun) {
    const StopCase cases[] = {
        {"location without a comma", {LocationLine("(512)", "  1"), "Status: x"}, 0},
        {"location without a closing parenthesis",
         {LocationLine("( 5,12 ", "  1"), "Status: x"},
         0},
        {"efficiency without a point in columns 18-21", {"Efficiency:       87%", "Status: x"}, 0},
        {"a blank production", {NameLine("Delta", "   "), "Status: x"}, 0},
        {"letters for possible batteries", {BatteriesLine("n/a", " 10"), "Status: x"}, 0},
        {"ground batteries that are no number",
         {NameLine("Ok", "  1"), "Status: ok", NameLine("Next", "  2"),
          "Surface Forces:    2 armies", "                  ?? ground batteries", "Status: x"},
         1},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reads back the same Planets.Dat name after its run.
        EXPECT_TRUE(StopsOnCaptureError(WithPreamble(c.lines)));
        EXPECT_EQ(FileBytes("Planets.Dat").size(), c.records_kept * ec::PlanetRecord::kSize);
    }
}

// The rules are tried in order. The efficiency rule matches this line first, so the status rule
// never runs and the status stays empty.
TEST(PlanetLineRules, FirstRuleThatHoldsWins) {
    // A status line that also mentions efficiency is taken for efficiency.
    ec::PlanetRecord planet = ResetPlanet();
    const PlanetLineResult r = ApplyPlanetLine("Efficiency:       50.0%  Status: x", planet);
    EXPECT_EQ(r.rule, PlanetRule::kEfficiency);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(planet.efficiency, 50);
    EXPECT_TRUE(planet.status.Empty());
}

}  // namespace
}  // namespace harvex
