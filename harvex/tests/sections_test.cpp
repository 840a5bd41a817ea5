// The enemy empire list and the empire profile, read through the scanner
// from small captures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/empires.h"
#include "harvex/profile.h"
#include "harvex/scanner.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// A run of 60 hyphens, far above the 25 in a row that IsRuleLine needs; the tests use it as the
// list's opening and closing rule.
const std::string kRule(60, '-');
// The same rule made of byte 196, the box-drawing form. IsRuleLine accepts a run of either
// character, but not a mix of the two.
const std::string kBoxRule(60, static_cast<char>(196));
// Header of the older list layout. Every test puts a rule line right under it, and ReadEmpireList
// needs that rule (see EmpireListWithoutRuleLineTouchesNothing).
const std::string kHeader = "Empire Name              ID     Planets     Production     Status";

// Builds a list row with each field at its column, counted from one: name 1, ID 25, planets 37,
// production 54, status 73. The expected records show the name read as 24 columns and the status
// as 7, so a status of "Neutral!!" loses its last two characters.
std::string EmpireLine(const std::string& name, const std::string& id, const std::string& planets,
                       const std::string& production, const std::string& status) {
    return Line({{1, name}, {25, id}, {37, planets}, {54, production}, {73, status}});
}

// Builds the record a row should give. Each field is Set from text, so the tests compare exactly
// what the reader sliced, blanks included.
ec::EmpireRecord Empire(const std::string& name, const std::string& id, const std::string& planets,
                        const std::string& production, const std::string& status) {
    ec::EmpireRecord e;
    e.name.Set(name);
    e.id.Set(id);
    e.planets.Set(planets);
    e.production.Set(production);
    e.status.Set(status);
    return e;
}

// Right-aligns s in n columns, e.g. Right("12", 3) gives " 12". Callers keep s no longer than n,
// because n - s.size() is an unsigned subtraction.
std::string Right(const std::string& s, std::size_t n) {
    return std::string(n - s.size(), ' ') + s;
}

class Sections : public testing::TempDirTest {};

// One table case: a label streamed into every failure message, the capture's lines, and the
// records Imperi.Dat should hold, in file order.
struct EmpireCase {
    const char* name;
    std::vector<std::string> capture;
    std::vector<ec::EmpireRecord> expected;
};

// Scans each case's capture and compares the empire list read for
// Imperi.Dat byte for byte.
template <std::size_t N>
void CheckEmpireCases(const EmpireCase (&cases)[N]) {
    for (const auto& tc : cases) {
        // A fresh Session for each case, so no capture, state or progress line carries over from
        // the case before.
        Session s;
        s.Capture(tc.capture);
        ScanCapture(s.state);
        // Compared as encoded bytes, so padding and field widths count, not just the visible text.
        EXPECT_EQ(EmpireImage(s.state), Bytes(tc.expected)) << tc.name;
        EXPECT_TRUE(s.state.empires_done) << tc.name;
        // None of these captures holds a profile, yet both searches are announced, the empire
        // search first.
        EXPECT_EQ(s.Lines(), (std::vector<std::string>{"Searching enemy Empires data .....",
                                                       "Searching profile data ....."}))
            << tc.name;
    }
}

TEST_F(Sections, EmpireListRecordsInTableOrder) {
    std::vector<std::string> twelve = {kHeader, kRule};
    std::vector<ec::EmpireRecord> twelve_records;
    for (int i = 1; i <= 12; ++i) {
        const std::string n = "Empire " + std::to_string(i);
        // Each ID is a digit followed by a letter, e.g. "0x" for i = 10. None of them reads as a
        // number, so each record takes the next position, and the records stay in table order.
        const std::string id = std::to_string(i % 10) + "x";
        // For i = 12 these give planets " 12" and production "  1200", right-aligned in their
        // columns.
        const std::string planets = Right(std::to_string(i), 3);
        const std::string production = Right(std::to_string(100 * i), 6);
        twelve.push_back(EmpireLine(n, id, planets, production, "ENEMY"));
        // The name is padded to 24 because the row is blank between the name and the ID column,
        // and the name slice runs to column 24.
        twelve_records.push_back(Empire(Pad(n, 24), id, planets, production, "ENEMY"));
        // A page prompt after row 8 splits the table. Twelve records are still expected, so the
        // prompt must yield no record.
        if (i == 8) twelve.push_back("<-More?->");
    }
    twelve.push_back(kRule);

    // A row with every column filled, and the player's own row with "  *" as its status.
    const std::string full = EmpireLine("The Old Guard", "AB", " 12", "  1500", "Neutral");
    const std::string mine = EmpireLine("Home Empire", "CD", "  3", "   120", "  *");
    const std::string short_line = "Tiny Empire";  // ends before the other columns

    // A blank line still gives a record, with every field empty. A line shorter than the columns
    // gives short or empty slices, so "Tiny Empire" stays unpadded. An empty table gives no record
    // but still marks the list done.
    const EmpireCase cases[] = {
        {"twelve empires with a page prompt after the eighth", twelve, twelve_records},
        {"a blank line gives an empty record",
         {kHeader, kRule, full, "", mine, kRule},
         {Empire(Pad("The Old Guard", 24), "AB", " 12", "  1500", "Neutral"),
          Empire("", "", "", "", ""),
          Empire(Pad("Home Empire", 24), "CD", "  3", "   120", "  *")}},
        {"box-drawing rule lines",
         {kHeader, kBoxRule, full, kBoxRule},
         {Empire(Pad("The Old Guard", 24), "AB", " 12", "  1500", "Neutral")}},
        {"a short line gives shorter slices",
         {kHeader, kRule, short_line, kRule},
         {Empire("Tiny Empire", "", "", "", "")}},
        {"a status wider than seven columns is cut",
         {kHeader, kRule, EmpireLine("Wide", "EF", "  1", "     9", "Neutral!!"), kRule},
         {Empire(Pad("Wide", 24), "EF", "  1", "     9", "Neutral")}},
        {"an empty table", {kHeader, kRule, kRule}, {}},
    };
    CheckEmpireCases(cases);
}

// The later layout: last year's figures in parentheses after the current
// ones, "(" in column 38.
std::string LaterEmpireLine(const std::string& name, const std::string& id,
                            const std::string& planets, const std::string& production,
                            const std::string& status) {
    // Planets at 33 and production at 51, with last year's figures at 38 and 59. The expected
    // records take " 23" and "   724" from those columns and drop the parenthesised figures, so
    // the reader must tell this layout from the older one.
    return Line({{1, name},
                 {25, id},
                 {33, planets},
                 {38, "(  9)"},
                 {51, production},
                 {59, "(  498)"},
                 {73, status}});
}

// Each empire's record stands at its ID: the viewer and the planet records
// number the empires by their positions in Imperi.Dat.
TEST_F(Sections, EmpireRecordsStandAtTheirIds) {
    // A default record: what a position holds when no row carries its ID.
    const ec::EmpireRecord none;
    // Only the name and the ID vary between rows; planets, production and status are fixed.
    auto rec = [](const std::string& name, const std::string& id) {
        return Empire(Pad(name, 24), id, "  1", "    10", "ENEMY");
    };
    auto line = [](const std::string& name, const std::string& id) {
        return EmpireLine(name, id, "  1", "    10", "ENEMY");
    };
    // IDs 1, 2 and 6 give six records, with positions 3 to 5 left default. A blank line after ID 1
    // fills position 2 with an all-empty record, and ID 4 leaves position 3 default. IDs "26", "
    // 0" and "AB" are unusable, so they fill positions 2, 3 and 4 in turn. A page prompt fills no
    // position, and a blank ID "  " takes the next one.
    const EmpireCase cases[] = {
        {"the later layout",
         {"Empire Name             ID     Planets Owned     Current Production     Status", kRule,
          LaterEmpireLine("Vantor Reach", " 1", " 23", "   724", "  *"),
          LaterEmpireLine("Hollow Crown", " 2", " 11", "   536", "ENEMY"), kRule},
         {Empire(Pad("Vantor Reach", 24), " 1", " 23", "   724", "  *"),
          Empire(Pad("Hollow Crown", 24), " 2", " 11", "   536", "ENEMY")}},
        {"a skipped ID leaves empty records",
         {kHeader, kRule, line("One", " 1"), line("Two", " 2"), line("Six", " 6"), kRule},
         {rec("One", " 1"), rec("Two", " 2"), none, none, none, rec("Six", " 6")}},
        {"a list that starts at ID 3",
         {kHeader, kRule, line("Three", " 3"), kRule},
         {none, none, rec("Three", " 3")}},
        {"IDs out of order",
         {kHeader, kRule, line("Two", " 2"), line("One", " 1"), kRule},
         {rec("One", " 1"), rec("Two", " 2")}},
        {"a blank line takes the next position; the next ID puts the list right",
         {kHeader, kRule, line("One", " 1"), "", line("Four", " 4"), kRule},
         {rec("One", " 1"), Empire("", "", "", "", ""), none, rec("Four", " 4")}},
        {"an ID beyond 25 or of letters takes the next position",
         {kHeader, kRule, line("One", " 1"), line("Big", "26"), line("Zero", " 0"),
          line("Abc", "AB"), kRule},
         {rec("One", " 1"), rec("Big", "26"), rec("Zero", " 0"), rec("Abc", "AB")}},
        {"a page prompt takes no position",
         {kHeader, kRule, line("One", " 1"), "More? [Y]es, <N>o, <NS> (non-stop) -> Y",
          line("Next", "  "), kRule},
         {rec("One", " 1"), rec("Next", "  ")}},
        {"later lines with a skipped ID",
         {"Empire Name             ID     Planets Owned", kRule,
          LaterEmpireLine("Sable Drift", " 3", "  7", "   433", "Neutral"),
          LaterEmpireLine("Orim Basin", " 6", "  1", "   100", "Neutral"), kRule},
         {none, none, Empire(Pad("Sable Drift", 24), " 3", "  7", "   433", "Neutral"), none, none,
          Empire(Pad("Orim Basin", 24), " 6", "  1", "   100", "Neutral")}},
    };
    CheckEmpireCases(cases);
}

// A header with no rule under it is a capture error. ReadEmpireList leaves the list unread, and
// the Imperi.Dat already on disk stays byte for byte as it was.
TEST_F(Sections, EmpireListWithoutRuleLineTouchesNothing) {
    testing::WriteBytes("Imperi.Dat", {1, 2, 3});
    Session s;
    s.Capture({kHeader, "not a rule", EmpireLine("X", "AB", "1", "2", "ENEMY"), kRule});
    // The header is read into s.state.line first, because ReadEmpireList is called here the way
    // the scanner calls it, with the header already the current line.
    s.state.capture.ReadLine(s.state.line);
    ReadEmpireList(s.state);
    EXPECT_TRUE(s.state.capture_error);
    EXPECT_FALSE(s.state.empires_done);
    EXPECT_EQ(FileBytes("Imperi.Dat"), (std::vector<uint8_t>{1, 2, 3}));
    // Either no progress line at all or one empty line is accepted.
    EXPECT_TRUE(s.Lines().empty() || s.Lines() == std::vector<std::string>{""});
}

TEST_F(Sections, EmpireListWithoutClosingRuleSwallowsTheRest) {
    Session s;
    // Four lines stand between the two rules: row A, the profile header, a blank and a planets
    // label. They give the four records checked below.
    s.Capture({kHeader, kRule, EmpireLine("A", "AA", "1", "1", "ENEMY"), "      Empire Name: Mine",
               "", "Number of Planets", kRule});
    ScanCapture(s.state);
    // Every line up to the rule is an empire; the profile is never seen.
    EXPECT_EQ(EmpireImage(s.state).size(), 4 * ec::EmpireRecord::kSize);
    EXPECT_FALSE(s.state.profile_done);
    EXPECT_FALSE(std::filesystem::exists("Profilo.Dat"));
}

// A profile section after a one-line empire list.
std::vector<std::string> WithProfile(const std::vector<std::string>& profile_lines) {
    // The profile header's name field covers 20 columns from column 20, so "Star League of Zed
    // (extra)" gives "Star League of Zed  " and "(extra)" is dropped. The following "second line"
    // is the line under the header, which yields no field.
    std::vector<std::string> capture = {kHeader,
                                        kRule,
                                        EmpireLine("A", "AA", "1", "1", "ENEMY"),
                                        kRule,
                                        "      Empire Name: Star League of Zed  (extra)",
                                        "second line"};
    capture.insert(capture.end(), profile_lines.begin(), profile_lines.end());
    return capture;
}

// Puts v1 at column c1 of the label line and, when c2 is above zero, v2 at column c2. A c2 of 0
// means the line holds one value.
std::string Labelled(const std::string& label, int c1, const std::string& v1, int c2 = 0,
                     const std::string& v2 = "") {
    std::string line = label;
    At(line, c1, v1);
    if (c2 > 0) At(line, c2, v2);
    return line;
}

// Every expected profile starts from this: the name that WithProfile's header gives, with all
// other fields as a default record holds them.
ec::ProfileRecord Named() {
    ec::ProfileRecord p;
    p.empire_name.Set("Star League of Zed  ");
    return p;
}

// One profile case: a label, the lines that follow the header, and the single record ProfileImage
// should encode.
struct ProfileCase {
    const char* name;
    std::vector<std::string> lines;
    ec::ProfileRecord expected;
};

TEST_F(Sections, ProfileLineRules) {
    ec::ProfileRecord full = Named();
    // Field widths show in the kept text: planet count three columns from 26, rank two from 71,
    // the tax rate's " 65" three from 71, and each ship count six from 20 and from 60.
    full.planet_count.Set(" 12");
    full.planet_rank.Set(" 3");
    full.present_production.Set("  1500");
    full.production_rank.Set(" 4");
    full.potential_production.Set("  2000");
    full.tax_rate.Set(" 65");
    full.available_points.Set("   750");
    full.max_fleets.Set("    20");
    full.efficiency.Set("  98.5");
    full.current_fleets.Set("     7");
    full.destroyers_active.Set("    10");
    full.destroyers_stardock.Set("     1");
    full.cruisers_active.Set("     5");
    full.cruisers_stardock.Set("     2");
    full.battleships_active.Set("     3");
    full.battleships_stardock.Set("     0");
    full.scouts_active.Set("     8");
    full.scouts_stardock.Set("     4");
    full.transports_active.Set("     6");
    full.transports_stardock.Set("     5");
    full.etacs_active.Set("     2");
    full.etacs_stardock.Set("     9");
    // The StarBases row holds "    12" and "     1", but only three columns are kept from 20 and
    // from 60, and those columns are blanks.
    full.starbases_active.Set("   ");
    full.starbases_stardock.Set("   ");
    full.armies.Set("   400");
    full.ground_batteries.Set("    55");
    full.autopilot.Set("OFF");
    // A value at column 71 goes to the field its line holds it for: Potential Production gives the
    // tax rate, Total Available Points the fleet maximum, and Efficiency the current fleet count.
    const std::vector<std::string> full_lines = {
        Labelled("Number of Planets   :", 26, " 12", 71, " 3"),
        Labelled("Present Production  :", 26, "  1500", 71, " 4"),
        Labelled("Potential Production:", 26, "  2000", 71, " 65"),
        Labelled("Total Available Points", 26, "   750", 71, "    20"),
        Labelled("Efficiency of Empire", 26, "  98.5", 71, "     7"),
        Labelled("Destroyers", 20, "    10", 60, "     1"),
        Labelled("Cruisers", 20, "     5", 60, "     2"),
        Labelled("Battleships", 20, "     3", 60, "     0"),
        Labelled("Scouts", 20, "     8", 60, "     4"),
        Labelled("Transports", 20, "     6", 60, "     5"),
        Labelled("ETACs", 20, "     2", 60, "     9"),
        Labelled("StarBases", 20, "    12", 60, "     1"),
        Labelled("Armies           :", 20, "   400"),
        Labelled("Ground Batteries :", 20, "    55"),
        "                              Autopilot is OFF",
        kRule,
    };

    // The planets line, cut at 40 characters, ends before column 71, so the rank slice is empty.
    ec::ProfileRecord short_planets = Named();
    short_planets.planet_count.Set(" 12");
    short_planets.planet_rank.Set("");

    // A line naming both Destroyers and Cruisers counts as the destroyers line; the cruiser fields
    // stay default.
    ec::ProfileRecord both = Named();
    both.destroyers_active.Set("     4");
    both.destroyers_stardock.Set("     6");

    // "Armies:" without the label's blanks is not taken as the armies line; the expected record
    // holds an empty armies field.
    ec::ProfileRecord no_figures = Named();
    no_figures.armies.Set("");

    // The line has no value at column 60, so the stardock slice is empty.
    ec::ProfileRecord second_rule = Named();
    second_rule.scouts_active.Set("     1");
    second_rule.scouts_stardock.Set("");

    const ProfileCase cases[] = {
        {"every line rule", full_lines, full},
        {"a 40-character planets line",
         {Labelled("Number of Planets   :", 26, " 12", 40, "x").substr(0, 40), kRule},
         short_planets},
        {"a line with Cruisers and Destroyers fills the destroyers",
         {Labelled("Destroyers and Cruisers", 20, "     4", 60, "     6"), kRule},
         both},
        {"armies label without its blanks is ignored", {"Armies: 400", kRule}, no_figures},
        {"a rule line as second line is skipped",
         {Labelled("Scouts", 20, "     1"), kBoxRule},
         second_rule},
        {"no closing rule: read to the end", {Labelled("Scouts", 20, "     1")}, second_rule},
    };
    for (const auto& tc : cases) {
        Session s;
        std::vector<std::string> capture = WithProfile(tc.lines);
        // In this case index 5, the line under the header, becomes a rule, and the profile closes
        // with the box-drawing rule.
        if (std::string(tc.name) == "a rule line as second line is skipped") {
            capture[5] = kRule;  // the line under the header is itself a rule
        }
        s.Capture(capture);
        ScanCapture(s.state);
        EXPECT_TRUE(s.state.profile_done) << tc.name;
        EXPECT_EQ(ProfileImage(s.state), Bytes(std::vector<ec::ProfileRecord>{tc.expected}))
            << tc.name;
        const std::vector<std::string> lines = s.Lines();
        ASSERT_GE(lines.size(), 3u) << tc.name;
        // After the empire and profile searches, the third progress line announces the planets
        // search.
        EXPECT_EQ(lines[2], "Searching planets data .....") << tc.name;
    }
}

// The profile's header ("Empire Name:") never starts the empire list: the
// profile is read wherever it stands, and a list after it too.
TEST_F(Sections, ProfileBeforeTheEmpireListIsReadAndTheListAfterIt) {
    // Values wider than their fields are cut: the rank "1st" keeps two columns as "1s", and the
    // tax "50.0%" keeps three as "50.".
    const std::string profile_header = "      Empire Name: Mine";
    const std::string count = Labelled("Number of Planets", 26, " 12", 71, "1st");
    const std::string tax = Labelled("Potential Production", 26, "   690", 71, "50.0%");
    ec::ProfileRecord profile;
    profile.empire_name.Set("Mine");
    profile.planet_count.Set(" 12");
    profile.planet_rank.Set("1s");
    profile.potential_production.Set("   690");
    profile.tax_rate.Set("50.");
    const std::string empire = EmpireLine("Mine", " 1", "  5", "   100", "  *");
    struct Case {
        const char* name;
        std::vector<std::string> capture;
        bool list_read;
        // Default expected name; the third case overrides it.
        std::string empire_name = "Mine";
    };
    // The third case's header carries list column words after the name. The 20-column name slice
    // gives "Mine       ID     Pl", and no list is started.
    const Case cases[] = {
        {"the profile alone", {profile_header, kRule, count, tax, kRule}, false},
        {"the profile, then the list",
         {profile_header, kRule, count, tax, kRule, kHeader, kRule, empire, kRule},
         true},
        {"a line with \"Empire Name:\" and the list's columns is still the profile",
         {"      Empire Name: Mine       ID     Planets", kRule, count, tax, kRule},
         false,
         "Mine       ID     Pl"},
    };
    for (const Case& c : cases) {
        // Removes any Imperi.Dat left by the previous case in this directory.
        std::filesystem::remove("Imperi.Dat");
        Session s;
        s.Capture(c.capture);
        ScanCapture(s.state);
        EXPECT_TRUE(s.state.profile_done) << c.name;
        ec::ProfileRecord expected = profile;
        expected.empire_name.Set(c.empire_name);
        EXPECT_EQ(ProfileImage(s.state), Bytes(std::vector<ec::ProfileRecord>{expected})) << c.name;
        // The list is read only when its header follows the profile, and empires_done and
        // empire_list must agree on that.
        EXPECT_EQ(s.state.empires_done, c.list_read) << c.name;
        EXPECT_EQ(s.state.empire_list.has_value(), c.list_read) << c.name;
        if (c.list_read) {
            EXPECT_EQ(EmpireImage(s.state), Bytes(std::vector<ec::EmpireRecord>{Empire(
                                                Pad("Mine", 24), " 1", "  5", "   100", "  *")}))
                << c.name;
        }
    }
}

}  // namespace
}  // namespace harvex

namespace harvex {
namespace {

class Scanner : public testing::TempDirTest {};

// Byte 26 (Ctrl-Z) ends the capture. The empire table after it is never reached, so the list is
// not done and no Imperi.Dat is written.
TEST_F(Scanner, CtrlZEndsTheCapture) {
    Session s;
    std::vector<uint8_t> bytes = testing::CaptureBytes({"chatter"});
    bytes.push_back(26);
    const auto rest = testing::CaptureBytes({kHeader, kRule, "Late Empire", kRule});
    bytes.insert(bytes.end(), rest.begin(), rest.end());
    s.state.capture.OpenBytes(bytes);
    ScanCapture(s.state);
    EXPECT_FALSE(s.state.empires_done);
    EXPECT_FALSE(std::filesystem::exists("Imperi.Dat"));
}

// Lines ended by bare line feeds still split, and the one-row table yields one record.
TEST_F(Scanner, LineFeedsEndLinesOfACaptureWithoutCarriageReturns) {
    Session s;
    std::string text = kHeader + "\n" + kRule + "\nLate Empire\n" + kRule + "\n";
    s.state.capture.OpenBytes(std::vector<uint8_t>(text.begin(), text.end()));
    ScanCapture(s.state);
    EXPECT_TRUE(s.state.empires_done);
    EXPECT_EQ(EmpireImage(s.state).size(), ec::EmpireRecord::kSize);
}

TEST_F(Scanner, LineFeedsEndLinesBesideCarriageReturns) {
    // A capture appended to from two terminal programs: CR LF lines, then
    // LF lines, then a last CR. The list read across both parts is whole.
    Session s;
    std::string text =
        "chatter\r\n" + kHeader + "\r\n" + kRule + "\nLate Empire\n" + kRule + "\n\r";
    s.state.capture.OpenBytes(std::vector<uint8_t>(text.begin(), text.end()));
    // The scan returns true and raises no capture error on the mixed line endings; one record of
    // kSize bytes lands in Imperi.Dat.
    EXPECT_TRUE(ScanCapture(s.state));
    EXPECT_FALSE(s.state.capture_error);
    EXPECT_TRUE(s.state.empires_done);
    EXPECT_EQ(std::filesystem::file_size("Imperi.Dat"), ec::EmpireRecord::kSize);
}

// An empty capture prints only the empire search line and leaves the working directory without any
// file.
TEST_F(Scanner, EmptyCaptureWritesNothing) {
    Session s;
    s.state.capture.OpenBytes({});
    ScanCapture(s.state);
    EXPECT_EQ(s.Lines(), std::vector<std::string>{"Searching enemy Empires data ....."});
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

}  // namespace
}  // namespace harvex
