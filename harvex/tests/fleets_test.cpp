// The detailed fleet list and the starbase table, read through the scanner
// from small captures; each record the run keeps is compared byte for byte.
#include "harvex/fleets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conkit/windows.h"
#include "harvex/planets.h"
#include "harvex/scanner.h"
#include "harvex/starbases.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// The fleet list starts at kListHeader. kBaseHeader is the earlier starbase header, with three
// blanks between "ID" and "Escort/Guard"; the later header has four, which is how
// StarbaseHeaderLayout tells the two apart.
const std::string kListHeader = "                Fleet Report (detailed)";
const std::string kBaseHeader = "ID   Escort/Guard    Location   Destination        Mission";

// The ordinal is passed on as given, so an indented or broken ordinal reaches the reader
// unchanged. For example, Header("3rd", pos) gives "3rd Fleet; Location (20,27), ...".
std::string Header(const std::string& ordinal, const std::string& rest) {
    return ordinal + " Fleet; " + rest;
}

// Every field defaults to zero and the orders to "", so a case names only what its report shows.
// Designated initializers must name the fields in this declaration order.
struct FleetFields {
    int16_t number = 0;
    uint8_t x = 0, y = 0, speed = 0, max_speed = 0, roe = 0;
    int16_t bb = 0, ca = 0, dd = 0, sc = 0, tt = 0, ar = 0, et = 0;
    std::string orders = "";
    uint8_t target_x = 0, target_y = 0, time = 0;
};

// Builds the record a report should leave in the fleet list. kind is set to 0 here, and every
// field the reader fills is written from the case.
ec::FleetRecord Fleet(const FleetFields& f) {
    ec::FleetRecord r;
    r.kind = 0;
    r.number = f.number;
    r.x = f.x;
    r.y = f.y;
    r.speed = f.speed;
    r.max_speed = f.max_speed;
    r.roe = f.roe;
    r.battleships = f.bb;
    r.cruisers = f.ca;
    r.destroyers = f.dd;
    r.scouts = f.sc;
    r.transports = f.tt;
    r.armies = f.ar;
    r.etacs = f.et;
    r.orders.Set(f.orders);
    r.target_x = f.target_x;
    r.target_y = f.target_y;
    r.time = f.time;
    return r;
}

// The records of the run's last complete fleet list and starbase table, as
// the end of the run writes them to Navi.Dat and StarBase.Dat; empty when
// the capture held no such section.
std::vector<uint8_t> FleetImage(const RunState& state) {
    // value_or gives an empty image when the run kept no complete list. A test that expects
    // records then fails on the comparison instead of on an empty optional.
    return state.fleet_list.value_or(std::vector<uint8_t>{});
}
std::vector<uint8_t> StarbaseImage(const RunState& state) {
    return state.starbase_list.value_or(std::vector<uint8_t>{});
}

class FleetReports : public testing::TempDirTest {};

// progress is the one "Working on fleet" line the console should show for the report, blanks
// included.
struct FleetCase {
    const char* name;
    std::vector<std::string> report;  // the three lines of one fleet
    ec::FleetRecord expected;
    std::string progress;  // the "Working on fleet # " line
};

TEST_F(FleetReports, ThreeLineReports) {
    const std::string pos = "Location (20,27), Speed: 3, Maximum Speed: 6, ROE: 5";
    // Beyond the plain cases: "No standing orders" leaves the target and time at 0 even though the
    // line names (9,9) and 4 years. The 12th's orders line has no blanks at all. "Contents:" with
    // no codes leaves every count at 0. "2y" still gives a time of 2. Orders are cut to their
    // first 30 characters.
    const FleetCase cases[] = {
        {"1st, all seven codes, a time in years",
         {Header("1st", pos), "    Contents: BB=1 CA=2 DD=3 SC=4 TT=5 AR=60 ET=7",
          "   Attack world; Target (22,28); Time: 3 years"},
         Fleet({.number = 1,
                .x = 20,
                .y = 27,
                .speed = 3,
                .max_speed = 6,
                .roe = 5,
                .bb = 1,
                .ca = 2,
                .dd = 3,
                .sc = 4,
                .tt = 5,
                .ar = 60,
                .et = 7,
                .orders = "Attack world",
                .target_x = 22,
                .target_y = 28,
                .time = 3}),
         "Working on fleet # 1"},
        {"2nd, a time of None",
         {Header("2nd", "Location ( 5, 7), Speed: 0, Maximum Speed: 4, ROE: 10"),
          "    Contents: DD=2", "   Guard world; Target ( 5, 7); Time: None"},
         Fleet({.number = 2,
                .x = 5,
                .y = 7,
                .max_speed = 4,
                .roe = 10,
                .dd = 2,
                .orders = "Guard world",
                .target_x = 5,
                .target_y = 7}),
         "Working on fleet # 2"},
        {"3rd, no standing orders",
         {Header("3rd", pos), "    Contents: TT=1 ET=2",
          "   No standing orders; Target (9,9); Time: 4 years"},
         Fleet({.number = 3,
                .x = 20,
                .y = 27,
                .speed = 3,
                .max_speed = 6,
                .roe = 5,
                .tt = 1,
                .et = 2,
                .orders = "No standing orders"}),
         "Working on fleet # 3"},
        {"12th, only BB and TT shown",
         {Header("12th", pos), "    Contents: BB=4 TT=12", "   Move;Target(1,45);Time:1 year"},
         Fleet({.number = 12,
                .x = 20,
                .y = 27,
                .speed = 3,
                .max_speed = 6,
                .roe = 5,
                .bb = 4,
                .tt = 12,
                .orders = "Move",
                .target_x = 1,
                .target_y = 45,
                .time = 1}),
         "Working on fleet # 12"},
        {"an indented header keeps its blanks in the progress line",
         {Header("  21st", pos), "Contents:", "   No standing orders"},
         Fleet({.number = 21, .x = 20, .y = 27, .speed = 3, .max_speed = 6, .roe = 5}),
         "Working on fleet #   21"},
        {"orders text cut at 30 characters",
         {Header("4th", pos), "    Contents: SC=1",
          "   Patrol the long route around the rim; Target (3,4); Time: 2y"},
         Fleet({.number = 4,
                .x = 20,
                .y = 27,
                .speed = 3,
                .max_speed = 6,
                .roe = 5,
                .sc = 1,
                .orders = "Patrol the long route around t",
                .target_x = 3,
                .target_y = 4,
                .time = 2}),
         "Working on fleet # 4"},
    };
    // Each case gets its own Session, so the counters start at zero. "(Press Return)" closes the
    // list, which is then kept as the run's fleet list.
    for (const FleetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        std::vector<std::string> lines = {kListHeader, ""};
        lines.insert(lines.end(), c.report.begin(), c.report.end());
        lines.push_back("(Press Return)");
        s.Capture(lines);
        ScanCapture(s.state);
        // The byte comparison also catches a field the reader sets that the case did not expect.
        EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{c.expected}));
        EXPECT_EQ(LinesStartingWith(s, "Working on fleet"), std::vector<std::string>{c.progress});
        // Both counters are 1: one report was found, and that same report gave one record.
        EXPECT_EQ(s.state.fleets_found, 1);
        EXPECT_EQ(s.state.fleets_updated, 1);
    }
}

// A report that must make the whole scan fail, not just be skipped.
struct FleetStopCase {
    const char* name;
    std::vector<std::string> report;
};

TEST_F(FleetReports, BrokenReportsStopTheRun) {
    const std::string pos = "Location (20,27), Speed: 3, Maximum Speed: 6, ROE: 5";
    const std::string orders = "   Guard; Target (1,1); Time: None";
    // Each case breaks one line of the second report. "BB: 2" has no "=" and so an empty count
    // text. A blank before "Fleet" leaves the header without an ordinal letter. "Xth" has a letter
    // but no digits before it.
    const FleetStopCase cases[] = {
        {"an empty count text", {Header("2nd", pos), "    Contents: BB: 2 TT=1", orders}},
        {"a count with a comma", {Header("2nd", pos), "    Contents: BB=2, TT=1", orders}},
        {"a header without an ordinal letter", {"    Fleet; " + pos, "    Contents: BB=2", orders}},
        {"nothing but letters before the ordinal letter", {"Fleet;", "    Contents: BB=2", orders}},
        {"a number that is no number", {Header("Xth", pos), "    Contents: BB=2", orders}},
        {"a second line without Contents", {Header("2nd", pos), "    Ships: BB=2", orders}},
        {"a position without a comma",
         {Header("2nd", "Location (2027), Speed: 3, Maximum Speed: 6, ROE: 5"),
          "    Contents: BB=2", orders}},
        {"a speed that is no digit",
         {Header("2nd", "Location (20,27), Speed: ?, Maximum Speed: 6, ROE: 5"),
          "    Contents: BB=2", orders}},
        {"a time that is no number",
         {Header("2nd", pos), "    Contents: BB=2", "   Go; Target (1,1); Time: soon"}},
        {"a target without its parentheses",
         {Header("2nd", pos), "    Contents: BB=2", "   Go; Time: 2 years"}},
    };
    // A valid first fleet comes before every broken one, so the failure comes after a record was
    // already read. The checks below then show that even that record is not kept.
    const std::vector<std::string> first = {Header("1st", pos), "    Contents: DD=1", orders};
    for (const FleetStopCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {kListHeader};
        lines.insert(lines.end(), first.begin(), first.end());
        lines.insert(lines.end(), c.report.begin(), c.report.end());
        Session s;
        s.Capture(lines);
        EXPECT_FALSE(ScanCapture(s.state));
        // capture_error is set while file_error stays clear: the failure comes from the capture's
        // text, not from reading or writing files.
        EXPECT_TRUE(s.state.capture_error);
        EXPECT_TRUE(s.state.file_error.Ok());
        // A broken list is never kept: Navi.Dat stays as it was.
        EXPECT_FALSE(s.state.fleet_list.has_value());
    }
}

// TakeFleetNumber takes the text before the ordinal letter and converts it. "3r" fails because its
// letter is the last character. "42" has no letter. "-1st" keeps its sign. "  7th" keeps its
// leading blanks in the text, and these are what the progress line later shows.
TEST(FleetNumber, OrdinalLetterBeforeTheLastColumn) {
    struct Case {
        const char* header;
        bool ok;
        int16_t number;
        const char* text;
    };
    const Case cases[] = {
        {"12th Fleet;", true, 12, "12"}, {"3rd", true, 3, "3"}, {"3r", false, 0, "3"},
        {"  7th", true, 7, "  7"},       {"42", false, 0, ""},  {"-1st", true, -1, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        ec::FleetRecord fleet;
        std::string_view text;
        EXPECT_EQ(TakeFleetNumber(c.header, fleet, text), c.ok);
        // Checked on failure too: here a failed parse leaves the number at 0.
        EXPECT_EQ(fleet.number, c.number);
        if (c.ok) {
            // The text is compared only on success; after a failure it holds whatever the scan
            // reached, such as "3" for "3r".
            EXPECT_EQ(text, c.text);
        }
    }
}

class FleetLists : public testing::TempDirTest {};

// The first fleet has speed 0 and "Time: None", so its record holds 0 for both.
const std::vector<std::string> kFirstFleet = {
    "1st Fleet; Location (20,27), Speed: 0, Maximum Speed: 6, ROE: 5", "    Contents: BB=2 CA=3",
    "   Guard home system; Target (20,27); Time: None"};
const std::vector<std::string> kSecondFleet = {
    "2nd Fleet; Location (23,26), Speed: 3, Maximum Speed: 6, ROE: 7", "    Contents: DD=2 SC=1",
    "   Reinforce world; Target (22,28); Time: 1 year"};
const ec::FleetRecord kFirstRecord = Fleet({.number = 1,
                                            .x = 20,
                                            .y = 27,
                                            .max_speed = 6,
                                            .roe = 5,
                                            .bb = 2,
                                            .ca = 3,
                                            .orders = "Guard home system",
                                            .target_x = 20,
                                            .target_y = 27});
const ec::FleetRecord kSecondRecord = Fleet({.number = 2,
                                             .x = 23,
                                             .y = 26,
                                             .speed = 3,
                                             .max_speed = 6,
                                             .roe = 7,
                                             .dd = 2,
                                             .sc = 1,
                                             .orders = "Reinforce world",
                                             .target_x = 22,
                                             .target_y = 28,
                                             .time = 1});

// Concatenates the groups of lines in the order given, so a capture can be built from whole
// reports.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Places each field at the column given: the number at 1, the escort at 6, then the location,
// destination and mission. This is the earlier layout; the later one moves the escort and mission
// further right.
std::string BaseLine(const std::string& number, const std::string& escort, const std::string& pos,
                     const std::string& dest, const std::string& mission) {
    return Line({{1, number}, {6, escort}, {22, pos}, {33, dest}, {52, mission}});
}

// The escort is compared as stored. Its 15 characters include the blanks up to the next column, as
// in "1st Fleet      ", but are shorter when the line ends sooner.
ec::StarbaseRecord Base(int16_t number, const std::string& escort, uint8_t x, uint8_t y, uint8_t dx,
                        uint8_t dy, const std::string& mission) {
    ec::StarbaseRecord b;
    b.kind = 0;
    b.number = number;
    b.escort.Set(escort);
    b.x = x;
    b.y = y;
    b.dest_x = dx;
    b.dest_y = dy;
    b.mission.Set(mission);
    return b;
}

// The starbase header ends the fleet list and starts the earlier table, which is read to the end
// of the capture. The fleet header after the table stays out of both images.
TEST_F(FleetLists, EndingOnTheStarbaseHeaderStartsTheStarbaseTable) {
    Session s;
    s.Capture(Join({{kListHeader},
                    kFirstFleet,
                    {"", "   Starbases", kBaseHeader},
                    {BaseLine("1", "1st Fleet", "(20,27)", "(20,27)", "Guard home system")},
                    {"2nd Fleet; Location (1,1), Speed: 0, Maximum Speed: 1, ROE: 1"}}));
    ScanCapture(s.state);
    EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{kFirstRecord}));
    // The fleet header after the table is no starbase: its first word is no
    // number.
    EXPECT_EQ(StarbaseImage(s.state),
              Bytes(std::vector<ec::StarbaseRecord>{
                  Base(1, "1st Fleet      ", 20, 27, 20, 27, "Guard home system")}));
    // The fleet list is announced and its one fleet worked on before the starbase table starts,
    // and the table shows one base.
    EXPECT_EQ(s.Lines(), (std::vector<std::string>{
                             "Searching enemy Empires data .....", "Searching fleets data .....",
                             "Working on fleet # 1", "Searching Starbases data ....",
                             "Working on Starbase #1"}));
}

// fleets_found counts every report read in the run (two, then one), while the image holds only the
// second list's fleet.
TEST_F(FleetLists, ASecondListReplacesTheFirst) {
    Session s;
    s.Capture(Join({{kListHeader},
                    kFirstFleet,
                    kSecondFleet,
                    {"(Press Return)", "", kListHeader},
                    kSecondFleet,
                    {"(Press Return)"}}));
    ScanCapture(s.state);
    EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{kSecondRecord}));
    EXPECT_EQ(s.state.fleets_found, 3);
}

TEST_F(FleetLists, ThePagePromptEndsTheList) {
    Session s;
    // kSecondFleet comes after "(Press Return)" with no new list header, so no list takes it in.
    s.Capture(Join({{kListHeader}, kFirstFleet, {"(Press Return)"}, kSecondFleet}));
    ScanCapture(s.state);
    EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{kFirstRecord}));
}

// Headers as the game prints them and headers the column rules read (an
// extra blank, two blanks before the ROE) in one list, with the lines between
// them: every report is read in order and announced once.
TEST_F(FleetLists, HeadersInAndOutOfTheGamesLayout) {
    // Two blanks after the ordinal here, and two before the ROE value in wide_roe. Both follow the
    // column rules and are read like the game's own headers.
    const std::vector<std::string> wide_header = {
        "3rd  Fleet; Location (23,26), Speed: 3, Maximum Speed: 6, ROE: 7",
        "    Contents: DD=2 SC=1", "   Reinforce world; Target (22,28); Time: 1 year"};
    const std::vector<std::string> wide_roe = {
        "14th Fleet; Location ( 1, 2), Speed: 3, Maximum Speed: 9, ROE:  0", "    Contents: ET=4",
        "   No standing orders;"};
    Session s;
    // The blank lines and "(More)" between reports do not end the list; only "(Press Return)"
    // does. So the trailing kFirstFleet is neither read nor counted.
    s.Capture(Join({{kListHeader, ""},
                    kFirstFleet,
                    {""},
                    wide_header,
                    {"", "(More)", ""},
                    kSecondFleet,
                    {""},
                    wide_roe,
                    {"", "(Press Return)"},
                    kFirstFleet}));
    ASSERT_TRUE(ScanCapture(s.state));
    // The third fleet's lines match the second's apart from the ordinal, so only the number
    // differs.
    ec::FleetRecord third = kSecondRecord;
    third.number = 3;
    const ec::FleetRecord fourteenth = Fleet({.number = 14,
                                              .x = 1,
                                              .y = 2,
                                              .speed = 3,
                                              .max_speed = 9,
                                              .roe = 0,
                                              .et = 4,
                                              .orders = "No standing orders"});
    EXPECT_EQ(FleetImage(s.state),
              Bytes(std::vector<ec::FleetRecord>{kFirstRecord, third, kSecondRecord, fourteenth}));
    EXPECT_EQ(LinesStartingWith(s, "Working on fleet"),
              (std::vector<std::string>{"Working on fleet # 1", "Working on fleet # 3",
                                        "Working on fleet # 2", "Working on fleet # 14"}));
    // Four, not five: the fleet after "(Press Return)" is outside the list.
    EXPECT_EQ(s.state.fleets_found, 4);
}

// A header as the game prints it announces its fleet before the lines
// after it are read; a broken one of them stops the run there.
TEST_F(FleetLists, ABrokenLineAfterAHeaderOfTheGameStopsTheList) {
    // The first report breaks a count in its Contents line; the second breaks the time in its
    // orders line.
    const std::vector<std::string> reports[] = {
        {"2nd Fleet; Location (23,26), Speed: 3, Maximum Speed: 6, ROE: 7", "    Contents: DD=x"},
        {"2nd Fleet; Location (23,26), Speed: 3, Maximum Speed: 6, ROE: 7", "    Contents: DD=2",
         "   Reinforce world; Target (22,28); Time: soon"},
    };
    for (const std::vector<std::string>& report : reports) {
        SCOPED_TRACE(report.back());
        Session s;
        s.Capture(Join({{kListHeader, ""}, kFirstFleet, {""}, report, {"", "(Press Return)"}}));
        EXPECT_FALSE(ScanCapture(s.state));
        EXPECT_TRUE(s.state.capture_error);
        EXPECT_FALSE(s.state.fleet_list.has_value());
        // Fleet 2 is announced even though its report fails, because the header is announced
        // before the lines after it are read.
        EXPECT_EQ(LinesStartingWith(s, "Working on fleet"),
                  (std::vector<std::string>{"Working on fleet # 1", "Working on fleet # 2"}));
    }
}

// The capture ends inside the list, which still makes a complete list. Sections the capture does
// not hold leave their lists unset.
TEST_F(FleetLists, ACaptureWithAFleetListOnly) {
    Session s;
    s.Capture(Join({{"Command: F", kListHeader}, kFirstFleet, kSecondFleet}));
    ScanCapture(s.state);
    EXPECT_EQ(FleetImage(s.state),
              Bytes(std::vector<ec::FleetRecord>{kFirstRecord, kSecondRecord}));
    EXPECT_FALSE(s.state.starbase_list.has_value());
    EXPECT_FALSE(s.state.empire_list.has_value());
}

class StarbaseTables : public testing::TempDirTest {};

// expected is compared only when is_base holds; otherwise it stays default-built.
struct BaseCase {
    const char* name;
    std::string line;
    bool is_base;
    ec::StarbaseRecord expected;
};

TEST_F(StarbaseTables, TableLines) {
    const std::string escort = "1st Fleet      ";
    // A blank after a coordinate's digits makes it fail to convert, so that coordinate is stored
    // as 0. Only the first three characters are read as the number, so "1234" gives 123. A
    // coordinate keeps its low byte, so 300 & 0xFF is 44. A line with no pairs still counts, with
    // zero coordinates and an empty mission. A leading blank, or a number with nothing after it,
    // is no starbase line.
    const BaseCase cases[] = {
        {"equal destination", BaseLine("3", "1st Fleet", "(10,20)", "(10,20)", "Guard"), true,
         Base(3, escort, 10, 20, 10, 20, "Guard")},
        {"different destination", BaseLine("3", "1st Fleet", "(10,20)", "(11,21)", "Relocating"),
         true, Base(3, escort, 10, 20, 11, 21, "Relocating")},
        {"a blank after a number gives 0",
         BaseLine("3", "1st Fleet", "(10 ,20)", "(11,21 )", "Guard"), true,
         Base(3, escort, 0, 20, 11, 0, "Guard")},
        {"a blank before a number is accepted", BaseLine("4", "None", "( 5, 7)", "( 5, 7)", "Hold"),
         true, Base(4, "None           ", 5, 7, 5, 7, "Hold")},
        {"a four-digit number is read as its first three digits",
         BaseLine("1234", "1st Fleet", "(1,2)", "(3,4)", "Far"), true,
         Base(123, escort, 1, 2, 3, 4, "Far")},
        {"a number beyond a byte keeps the low 8 bits in a coordinate",
         BaseLine("5", "1st Fleet", "(300,2)", "(3,4)", "Odd"), true,
         Base(5, escort, 44, 2, 3, 4, "Odd")},
        {"no pairs at all", "7    None", true, Base(7, "None", 0, 0, 0, 0, "")},
        {"a blank line", "", false, {}},
        {"a page prompt", "(Press Return)", false, {}},
        {"a line starting with a blank", " 3   1st Fleet  (1,2) (1,2)", false, {}},
        {"a line without a blank", "12", false, {}},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ec::StarbaseRecord base;
        ASSERT_EQ(ParseStarbaseLine(c.line, base), c.is_base);
        if (c.is_base) {
            // Compared as bytes so that the escort's padding and the fields left unset are checked
            // too.
            EXPECT_EQ(Bytes(std::vector{base}), Bytes(std::vector{c.expected}));
        }
    }
}

// After the header, every line whose first word is no number is skipped, including the blank line,
// the page prompt, "Command: Q" and "NO CARRIER". The table runs to the end of the capture and
// keeps both bases.
TEST_F(StarbaseTables, ReadToTheEndSkippingOtherLines) {
    Session s;
    s.Capture({"Command: S", kBaseHeader,
               BaseLine("1", "1st Fleet", "(20,27)", "(20,27)", "Guard home system"), "",
               "(Press Return)", BaseLine("7", "None", "(18,24)", "(21,25)", "Relocating"),
               "Command: Q", "NO CARRIER"});
    ScanCapture(s.state);
    EXPECT_EQ(StarbaseImage(s.state),
              Bytes(std::vector<ec::StarbaseRecord>{
                  Base(1, "1st Fleet      ", 20, 27, 20, 27, "Guard home system"),
                  Base(7, "None           ", 18, 24, 21, 25, "Relocating")}));
    EXPECT_EQ(LinesStartingWith(s, "Working on"),
              (std::vector<std::string>{"Working on Starbase #1", "Working on Starbase #7"}));
    EXPECT_EQ(s.state.bases_found, 2);
}

// ---- the later version's table ----

const std::string kLaterBaseHeader =
    "ID    Escort/Guard     Location       Destination   ETA  Present Operation";
// The later table has a rule line under its header and another closing it.
const std::string kBaseRule(79, '-');

std::string LaterBaseLine(const std::string& number, const std::string& escort,
                          const std::string& pos, const std::string& dest,
                          const std::string& operation) {
    // The later columns: escort at 7, location at 24, destination at 39, an ETA of "0" at 54 and
    // the operation at 58. Locations are written as "System(x,y)".
    return Line({{1, number}, {7, escort}, {24, pos}, {39, dest}, {54, "0"}, {58, operation}});
}

TEST_F(StarbaseTables, LaterTableLines) {
    const BaseCase cases[] = {
        {"an escort and an operation",
         LaterBaseLine("1", "The 12th Fleet", "System(15,13)", "System(15,13)",
                       "Protect & Enhance"),
         true, Base(1, "The 12th Fleet ", 15, 13, 15, 13, "Protect & Enhance")},
        {"a destination elsewhere",
         LaterBaseLine("2", "None", "System(7,16)", "System(9,16)", "Protect & Enhance"), true,
         Base(2, "None           ", 7, 16, 9, 16, "Protect & Enhance")},
        {"a long operation is cut to 30 characters",
         LaterBaseLine("3", "None", "System(1,2)", "System(1,2)", std::string(35, 'M')), true,
         Base(3, "None           ", 1, 2, 1, 2, std::string(30, 'M'))},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ec::StarbaseRecord base;
        ASSERT_EQ(ParseStarbaseLine(c.line, base, StarbaseLayout::kLater), c.is_base);
        // Every case here is a starbase, so the record is compared without a guard.
        EXPECT_EQ(Bytes(std::vector{base}), Bytes(std::vector{c.expected}));
    }
}

TEST_F(StarbaseTables, HeaderLayouts) {
    EXPECT_EQ(StarbaseHeaderLayout(kBaseHeader), StarbaseLayout::kEarlier);
    EXPECT_EQ(StarbaseHeaderLayout(kLaterBaseHeader), StarbaseLayout::kLater);
    EXPECT_EQ(StarbaseHeaderLayout("ID  Escort/Guard"), std::nullopt);
    // Two or five blanks between "ID" and "Escort/Guard" match neither layout.
    EXPECT_EQ(StarbaseHeaderLayout("ID     Escort/Guard"), std::nullopt);
}

// The later table comes right after the fleet list and ends it; its closing
// rule line ends the table and the scan goes on: a fleet list after it is
// read again.
TEST_F(StarbaseTables, LaterTableEndsTheFleetListAndItsClosingRule) {
    Session s;
    // The later header follows the last fleet with no blank line and ends the fleet list. After
    // the closing rule, "4    not a starbase" is not stored even though it starts with a number.
    // The new list header then starts a second list, which replaces the first, so two fleets are
    // found in all.
    s.Capture(
        Join({{kListHeader},
              kFirstFleet,
              {kLaterBaseHeader, kBaseRule},
              {LaterBaseLine("1", "The 1st Fleet", "System(20,27)", "System(20,27)",
                             "Protect & Enhance"),
               "", LaterBaseLine("2", "None", "System(7,16)", "System(9,16)", "Protect & Enhance"),
               kBaseRule, "4    not a starbase after the table", kListHeader},
              kSecondFleet}));
    ScanCapture(s.state);
    EXPECT_EQ(StarbaseImage(s.state),
              Bytes(std::vector<ec::StarbaseRecord>{
                  Base(1, "The 1st Fleet  ", 20, 27, 20, 27, "Protect & Enhance"),
                  Base(2, "None           ", 7, 16, 9, 16, "Protect & Enhance")}));
    EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{kSecondRecord}));
    EXPECT_EQ(s.state.bases_found, 2);
    EXPECT_EQ(s.state.fleets_found, 2);
}

TEST_F(StarbaseTables, LaterTableWithoutRuleUnderTheHeaderEndsAtTheFirstRule) {
    Session s;
    // Without a rule under the header, the first rule line closes the table, so base 6 after it is
    // not read.
    s.Capture({kLaterBaseHeader, LaterBaseLine("5", "None", "System(1,2)", "System(1,2)", "Hold"),
               kBaseRule, LaterBaseLine("6", "None", "System(1,2)", "System(1,2)", "Hold")});
    ScanCapture(s.state);
    EXPECT_EQ(
        StarbaseImage(s.state),
        Bytes(std::vector<ec::StarbaseRecord>{Base(5, "None           ", 1, 2, 1, 2, "Hold")}));
}

}  // namespace
}  // namespace harvex

namespace harvex {
namespace {

// A windowed run: the main window is open when the readers start.
struct WindowedSession {
    // The console and run state live together, so window state carries over from one reader call
    // to the next.
    conkit::HeadlessConsole con{
        conkit::HeadlessOptions{conkit::kModeColour80, conkit::kEquipmentColour80}};
    RunState state;
    WindowedSession() {
        state.console = &con;
        state.windowed = true;
        conkit::InitWindows(state.windows, con);
        // The main window has an empty title. TopTitle shows that "" once the readers' windows are
        // closed.
        conkit::OpenWindow(state.windows, con, 20, 5, 60, 17, 21, "");
    }
    // Swaps in a new capture but keeps the state, so window and counter state carry over between
    // captures.
    void Capture(const std::vector<std::string>& lines) {
        state.capture.OpenBytes(testing::CaptureBytes(lines));
    }
    std::string TopTitle() const {
        // "-" marks that no window is on top, which the main window's empty title cannot be
        // mistaken for.
        return state.windows.top_window ? state.windows.top_window->title : "-";
    }
};

class WindowedReaders : public testing::TempDirTest {};

// The first report opens the "Planets" window, making two windows. A later report does not open it
// again. The fleet list closes it and marks it closed for good, so the third report opens nothing,
// yet still counts: three planets in all.
TEST_F(WindowedReaders, PlanetsWindowOpensOnceAndClosesWhenTheFleetListStarts) {
    WindowedSession s;
    ASSERT_EQ(s.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
    s.Capture({"", "Status: first"});
    ReadPlanetReport(s.state, true);
    EXPECT_EQ(s.state.windows.window_count, 2);
    EXPECT_EQ(s.TopTitle(), "Planets");
    EXPECT_NE(s.con.RowText(20).find("Planets"), std::string::npos);

    std::string name_line = "Planet Name       : Second";
    At(name_line, 64, "  2");
    s.Capture({name_line, "Status: second"});
    // The second report is started with its name line already read into state.line.
    s.state.capture.ReadLine(s.state.line);
    ReadPlanetReport(s.state, false);
    EXPECT_EQ(s.state.windows.window_count, 2);  // not opened again
    EXPECT_EQ(s.state.planets_window, PlanetsWindow::kOpen);

    s.Capture(Join({kFirstFleet, {"(Press Return)"}}));
    ReadFleetList(s.state);
    EXPECT_EQ(s.state.planets_window, PlanetsWindow::kClosed);
    EXPECT_EQ(s.state.windows.window_count, 1);
    EXPECT_EQ(s.TopTitle(), "");

    // Later reports do not open the planets window again.
    s.Capture({"Status: third"});
    ReadPlanetReport(s.state, true);
    EXPECT_EQ(s.state.windows.window_count, 1);
    EXPECT_EQ(s.state.planets_found, 3);
}

// Neither list reader opens a window that outlasts it, and neither touches the planets window,
// which stays not yet opened. ReadStarbaseList starts on the header in state.line, and it is
// called right after ReadFleetList, so ReadFleetList leaves the starbase header there.
TEST_F(WindowedReaders, FleetAndStarbaseListsCloseOnlyTheirOwnWindow) {
    WindowedSession s;
    s.Capture(Join({kFirstFleet, {kBaseHeader, BaseLine("1", "None", "(1,1)", "(1,1)", "Hold")}}));
    ReadFleetList(s.state);
    EXPECT_EQ(s.state.windows.window_count, 1);
    EXPECT_EQ(s.state.planets_window, PlanetsWindow::kNotYetOpened);
    ReadStarbaseList(s.state);
    EXPECT_EQ(s.state.windows.window_count, 1);
    EXPECT_EQ(s.TopTitle(), "");
    EXPECT_EQ(s.state.bases_found, 1);
    EXPECT_EQ(FleetImage(s.state), Bytes(std::vector<ec::FleetRecord>{kFirstRecord}));
}

}  // namespace
}  // namespace harvex
