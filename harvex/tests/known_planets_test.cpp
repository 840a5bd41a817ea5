// The planet database screens of the later version: the list rows, the
// information screen, the player's empire and the fold into the database.
#include "harvex/known_planets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/scanner.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// Markers for figures a screen does not give: byte fields take kNA8 and word fields kNA16.
// Expected and parsed records are compared byte for byte, so every unknown figure in an expected
// record must hold exactly these values.
constexpr uint8_t kNA8 = 255;
constexpr int16_t kNA16 = 9999;

// The fields a case expects from a line. The defaults are owner 100 (unknown), no year and marker
// figures, so a case lists only what its line gives; the "never scouted" row, for example, sets
// just coordinates, name, owner, year and potential.
struct Known {
    int x = 0, y = 0;
    std::string name;
    int owner = 100;
    std::string year;
    uint8_t potential = kNA8, present = kNA8, points = kNA8;
    int16_t armies = kNA16, batteries = kNA16;
};

// Builds a complete ec::PlanetRecord from a Known, setting every field so the expected bytes are
// fully defined. Fields no database screen fills (possible armies and batteries, armies line
// value, efficiency) take the markers, and own_flag and spare take zero.
ec::PlanetRecord Record(const Known& k) {
    ec::PlanetRecord r;
    // Coordinates are narrowed to bytes; every case keeps them between 1 and 45.
    r.x = static_cast<uint8_t>(k.x);
    r.y = static_cast<uint8_t>(k.y);
    r.own_flag = 0;
    r.owner = static_cast<uint8_t>(k.owner);
    r.name.Set(k.name);
    r.info_date.Set(k.year);
    r.present_production = k.present;
    r.potential_production = k.potential;
    r.armies = k.armies;
    r.ground_batteries = k.batteries;
    r.possible_armies = kNA16;
    r.possible_batteries = kNA16;
    r.armies_line_value = kNA8;
    r.available_points = k.points;
    r.efficiency = kNA8;
    r.spare = 0;
    return r;
}

// One database-list line, whether ParseDatabaseRow should accept it, and the record it should
// yield when accepted; rejected cases leave expected at its defaults and it is not checked.
struct RowCase {
    const char* name;
    std::string line;
    bool is_row;
    Known expected = {};
};

// Owner codes map as the cases show: "#4" gives 4, NONE gives 101, and both UNKNOWN and "#31"
// (beyond 25) give 100. A "?" figure leaves its marker, and "Never" in the Seen column leaves the
// year empty.
TEST(DatabaseRows, Rows) {
    // Over-large figures clamp one below their marker or at the type's top: potential 300 and
    // points 999 become 254, armies 40000 become 32767, batteries 9999 become 9998. In
    // "Corvxx\x7f\x7fin" each \x7f removes the character before it, giving "Corv" + "in" =
    // "Corvin". X 45 is accepted and 46 rejected.
    const RowCase cases[] = {
        {"a scouted planet",
         " 3, 4  Tessaly                #1     64  3051    17    0     6      6    3051",
         true,
         {.x = 3,
          .y = 4,
          .name = "Tessaly",
          .owner = 1,
          .year = "3051",
          .potential = 64,
          .present = 6,
          .points = 6,
          .armies = 17,
          .batteries = 0}},
        {"a name of several words",
         "12, 3  Not Named Yet          #4    100  3049   311   31   100     68    3049",
         true,
         {.x = 12,
          .y = 3,
          .name = "Not Named Yet",
          .owner = 4,
          .year = "3049",
          .potential = 100,
          .present = 100,
          .points = 68,
          .armies = 311,
          .batteries = 31}},
        {"never scouted: question marks",
         " 5,12  Not Named Yet          #6    100  3011     ?    ?     ?      ?    Never",
         true,
         {.x = 5, .y = 12, .name = "Not Named Yet", .owner = 6, .year = "3011", .potential = 100}},
        {"a free planet",
         "40,45  Drift Rock             NONE    9  3050     0 NONE     0      0    3050",
         true,
         {.x = 40,
          .y = 45,
          .name = "Drift Rock",
          .owner = 101,
          .year = "3050",
          .potential = 9,
          .present = 0,
          .points = 0,
          .armies = 0,
          .batteries = 0}},
        {"an unknown owner",
         " 1, 1  Edge                   UNKNOWN ?  Never     ?    ?     ?      ?    Never",
         true,
         {.x = 1, .y = 1, .name = "Edge", .owner = 100, .year = ""}},
        {"an owner beyond 25 is unknown",
         " 2, 2  Far                    #31    10  3050     ?    ?     ?      ?    Never",
         true,
         {.x = 2, .y = 2, .name = "Far", .owner = 100, .year = "3050", .potential = 10}},
        {"numbers beyond a field keep its limit",
         " 7, 7  Big                    #2    300  3050 40000 9999   999    255    3050",
         true,
         {.x = 7,
          .y = 7,
          .name = "Big",
          .owner = 2,
          .year = "3050",
          .potential = 254,
          .present = 254,
          .points = 254,
          .armies = 32767,
          .batteries = 9998}},
        {"typed corrections in the name",
         " 8, 9  Corvxx\x7f\x7fin  \x08 #2  35  3007  5  0  1  1  3007",
         true,
         {.x = 8,
          .y = 9,
          .name = "Corvin",
          .owner = 2,
          .year = "3007",
          .potential = 35,
          .present = 1,
          .points = 1,
          .armies = 5,
          .batteries = 0}},
        {"a column header",
         "(X,Y)  Planet Name           Owner  Prod Seen    ARs  GBs  Prod  Points  Scout", false},
        {"the page prompt", "More? [Y]es, <N>o, <NS> (non-stop) -> ", false},
        {"a coordinate off the map",
         "46, 4  Out                    #1     64  3051    17    0     6      6    3051", false},
        {"a figure that is no number",
         " 3, 4  Odd                    #1     6x  3051    17    0     6      6    3051", false},
        {"no name", " 3, 4  #1     64  3051    17    0     6      6    3051", false},
        {"an owner that is no code",
         " 3, 4  Odd                    Bob    64  3051    17    0     6      6    3051", false},
        {"ordinary text", "Fleet 3, 4 is moving", false},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        KnownPlanet planet;
        // ASSERT ends the whole test on the first wrong accept or reject, so later cases are then
        // not run.
        ASSERT_EQ(ParseDatabaseRow(c.line, planet), c.is_row);
        if (c.is_row) {
            // Wrapping each record in a one-element vector lets Bytes compare the whole record, so
            // any field that differs shows up.
            EXPECT_EQ(Bytes(std::vector{planet.record}), Bytes(std::vector{Record(c.expected)}));
        }
    }
}

// The 79-dash rule that closes an information screen; in the capture an identical rule also stands
// before the screen.
const std::string kInfoRule(79, '-');
// The two dashed runs under the PLANET INFO and SCOUT INFO headings.
const std::string kUnderline =
    "--------------------------------------   ------------------------------------";

// Pads the left half to 40 characters so the right half starts at column 41, where the information
// screen prints its scout column.
std::string Halves(const std::string& left, const std::string& right) {
    return Pad(left, 40) + right;
}

// A screen's lines, whether InfoScreenGivesPlanet should report a planet, the record expected, and
// the owner name that precedes "(#n)" on the Owner line.
struct InfoCase {
    const char* name;
    std::vector<std::string> lines;  // from the PLANET INFO line to the closing rule
    bool gives;
    Known expected = {};
    std::string owner_name = "";
};

TEST(InfoScreens, Forms) {
    // The cases trace the screen's rules. "NEVER SEEN" leaves the name and year empty and the
    // owner 100, even when the scout half is dated 3049. "NEVER SCOUTED" leaves the scout figures
    // as markers. "NONE" batteries give 0, and Owner NONE gives 101 with an empty owner name. In
    // the raw-length case, "\x7fTP Dec\x7f\x7f\x7fSector" loses nothing to the leading \x7f, then
    // "Dec" to three more, giving "TP Sector".
    const InfoCase cases[] = {
        {"seen and scouted",
         {Halves("PLANET INFO (posted 3007: 15 yrs ago)", "SCOUT INFO (posted 3007: 15 yrs ago)"),
          kUnderline, Halves("Name      : Corvin", "Maximum Production            : 35"),
          Halves("Location  : (20,11)", "Current Production (year 3007): 1"),
          Halves("Owner     : Hollow Crown (#2)", "Production Points Stored      : 1"),
          "Owned for : 15 Years", Halves("Prev Owner: Vantor Reach (#1)", "Armies           : 5"),
          Halves("", "Ground Batteries : NONE"), kInfoRule},
         true,
         {.x = 20,
          .y = 11,
          .name = "Corvin",
          .owner = 2,
          .year = "3007",
          .potential = 35,
          .present = 1,
          .points = 1,
          .armies = 5,
          .batteries = 0},
         "Hollow Crown"},
        {"seen, never scouted, free",
         {Halves("PLANET INFO (posted 3050: 1 yrs ago)", "SCOUT INFO (NEVER SCOUTED)"), kUnderline,
          Halves("Name      : Drift Rock", "Maximum Production            : 9"),
          Halves("Location  : ( 4, 9)", "Current Production (year ?\?\?\?): UNKNOWN"),
          Halves("Owner     : NONE", "Production Points Stored      : UNKNOWN"),
          "Owned for : UNKNOWN", Halves("Prev Owner: NONE", "Armies           : UNKNOWN"),
          Halves("", "Ground Batteries : UNKNOWN"), kInfoRule},
         true,
         {.x = 4, .y = 9, .name = "Drift Rock", .owner = 101, .year = "3050", .potential = 9}},
        {"never seen, but scouted",
         {Halves("PLANET INFO (NEVER SEEN)", "SCOUT INFO (posted 3049: 2 yrs ago)"), kUnderline,
          Halves("Name      : UNKNOWN", "Maximum Production            : 80"),
          Halves("Location  : (30,30)", "Current Production (year 3049): 12"),
          Halves("Owner     : UNKNOWN", "Production Points Stored      : 3"),
          Halves("Prev Owner: UNKNOWN", "Armies           : 7"), Halves("", "Ground Batteries : 2"),
          kInfoRule},
         true,
         {.x = 30,
          .y = 30,
          .name = "",
          .owner = 100,
          .year = "",
          .potential = 80,
          .present = 12,
          .points = 3,
          .armies = 7,
          .batteries = 2}},
        {"never seen, never scouted: nothing known",
         {Halves("PLANET INFO (NEVER SEEN)", "SCOUT INFO (NEVER SCOUTED)"), kUnderline,
          Halves("Name      : UNKNOWN", "Maximum Production            : UNKNOWN"),
          Halves("Location  : (30,31)", "Current Production (year ?\?\?\?): UNKNOWN"), kInfoRule},
         false},
        {"typed corrections in a line",
         {Halves("PLANET INFO (posted 3007: 15 yrs ago)", "SCOUT INFO (NEVER SCOUTED)"), kUnderline,
          // Four characters more than the screen shows: the right half
          // stands at column 41 once they are removed.
          Pad("Name      : Corvxx\x7f\x7fin", 44) + "Maximum Production            : 35",
          Halves("Location  : (20,11)", ""), Halves("Owner     : Hollow Crown (#2)", ""),
          kInfoRule},
         true,
         {.x = 20, .y = 11, .name = "Corvin", .owner = 2, .year = "3007", .potential = 35},
         "Hollow Crown"},
        {"a name typed with corrections, padded by its raw length",
         {Halves("PLANET INFO (posted 3051: 1 yrs ago)", "SCOUT INFO (NEVER SCOUTED)"), kUnderline,
          std::string(
              "Name      : \x7fTP Dec\x7f\x7f\x7fSector            Maximum Production : 52"),
          Halves("Location  : (12,30)", ""), Halves("Owner     : NONE", ""), kInfoRule},
         true,
         {.x = 12, .y = 30, .name = "TP Sector", .owner = 101, .year = "3051", .potential = 52},
         ""},
        {"a screen cut short by other text keeps what it read",
         {Halves("PLANET INFO (posted 3040: 1 yrs ago)", "SCOUT INFO (NEVER SCOUTED)"), kUnderline,
          Halves("Location  : (2,3)", ""), Halves("Owner     : Serrin Throne (#5)", ""),
          "General Command (?=help): F", Halves("Name      : Never read", "")},
         true,
         {.x = 2, .y = 3, .name = "", .owner = 5, .year = "3040"},
         "Serrin Throne"},
    };
    for (const InfoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first line carries both halves' headings, so the seen year and whether the planet
        // was seen or scouted are fixed before any field line is taken.
        InfoScreen screen = StartInfoScreen(c.lines[0]);
        std::size_t used = 1;
        while (used < c.lines.size() && TakeInfoLine(c.lines[used], screen)) ++used;
        // A screen knowing nothing at all gives no planet, but one cut short after some fields
        // still gives what it read.
        EXPECT_EQ(InfoScreenGivesPlanet(screen), c.gives);
        if (c.gives) {
            EXPECT_EQ(Bytes(std::vector{screen.planet.record}),
                      Bytes(std::vector{Record(c.expected)}));
            EXPECT_EQ(screen.planet.owner_name, c.owner_name);
        }
        // TakeInfoLine must answer false at the closing rule or at a foreign line such as a
        // command prompt. Accepting the last line would push used up to lines.size() and fail this
        // check.
        EXPECT_LE(used, c.lines.size() - 1) << "the screen ends on its closing line";
    }
}

// Empire names are stored padded to 24 characters, as in the empire file, so the lookup must
// tolerate trailing blanks.
ec::EmpireRecord Empire(const std::string& name, const std::string& status) {
    ec::EmpireRecord e;
    e.name.Set(Pad(name, 24));
    e.status.Set(status);
    return e;
}

// Empire numbers are positions counted from 1. Number 2 matches the profile's empire name despite
// the different trailing blanks, and number 3 is marked by the status "  *". With an empty profile
// only the star counts; with no empires both the numbers and the name come back empty.
TEST(KnownPlanetsMerge, PlayersEmpire) {
    ec::ProfileRecord profile;
    profile.empire_name.Set("Calder Expanse      ");
    const std::vector<ec::EmpireRecord> empires = {Empire("Hollowmere", "ENEMY"),
                                                   Empire("Calder Expanse", "Neutral"),
                                                   Empire("Starred", "  *")};
    EXPECT_EQ(FindPlayerEmpire(empires, profile).numbers, (std::set<int>{2, 3}));
    // The returned name has the padding removed.
    EXPECT_EQ(FindPlayerEmpire(empires, profile).name, "Calder Expanse");
    EXPECT_EQ(FindPlayerEmpire(empires, {}).numbers, (std::set<int>{3}));
    EXPECT_TRUE(FindPlayerEmpire({}, {}).numbers.empty());
    EXPECT_TRUE(FindPlayerEmpire({}, {}).name.empty());
}

// A known planet with only location, name, owner and year set; the other figures are markers, and
// owner_name stands in for the Owner line of an information screen.
KnownPlanet KnownAt(int x, int y, int owner, const std::string& year, const std::string& name,
                    const std::string& owner_name = "") {
    KnownPlanet k;
    k.record = Record({.x = x, .y = y, .name = name, .owner = owner, .year = year});
    k.owner_name = owner_name;
    return k;
}

// A starting database, the planets read from a capture, the database expected after the fold, and
// the count ApplyKnownPlanets should return.
struct FoldCase {
    const char* name;
    std::vector<ec::PlanetRecord> database;
    std::vector<KnownPlanet> known;
    std::vector<ec::PlanetRecord> expected;
    std::size_t changed;
};

// Planets match by coordinates. A known planet replaces a database record whose year is the same
// or earlier, or which has no year. It is skipped when the record's year is later, when its own
// year is empty and the record is dated, when the record is the player's own planet, or when its
// owner number or owner name is the player's. Within one capture the last entry for a place wins
// regardless of year.
TEST(KnownPlanetsMerge, Fold) {
    PlayerEmpire player;
    player.numbers = {3};
    player.name = "Calder Expanse";
    const auto seen_3040 = KnownAt(5, 5, 1, "3040", "Seen");
    const auto seen_3050 = KnownAt(5, 5, 2, "3050", "Seen again");
    const auto hand_3060 = PlanetAt(5, 5, 0, 4, "Hand edit");
    // hand_3060 has no year of its own; dating it 3060 makes it later than seen_3050, so the fold
    // must leave it.
    ec::PlanetRecord hand_dated = hand_3060;
    hand_dated.info_date.Set("3060");
    ec::PlanetRecord undated = PlanetAt(5, 5, 0, 100, "Old note");
    const auto mine = PlanetAt(5, 5, 1, 0, "Mine");
    const FoldCase cases[] = {
        {"a new planet is added",
         {mine},
         {KnownAt(6, 6, 1, "3040", "New")},
         {mine, KnownAt(6, 6, 1, "3040", "New").record},
         1},
        {"a newer year replaces", {seen_3040.record}, {seen_3050}, {seen_3050.record}, 1},
        {"the same year replaces",
         {seen_3040.record},
         {KnownAt(5, 5, 4, "3040", "Same")},
         {KnownAt(5, 5, 4, "3040", "Same").record},
         1},
        {"a hand edit with a later year stays", {hand_dated}, {seen_3050}, {hand_dated}, 0},
        {"a record without a year is replaced", {undated}, {seen_3040}, {seen_3040.record}, 1},
        {"never seen does not replace a dated record",
         {seen_3040.record},
         {KnownAt(5, 5, 100, "", "")},
         {seen_3040.record},
         0},
        {"the player's own planet in the database stays", {mine}, {seen_3050}, {mine}, 0},
        {"a row of the player's empire number is skipped",
         {},
         {KnownAt(7, 7, 3, "3050", "Ours")},
         {},
         0},
        {"a screen naming the player's empire is skipped",
         {},
         {KnownAt(7, 7, 9, "3050", "Ours", "Calder Expanse")},
         {},
         0},
        {"the last information in the capture wins, even an older year",
         {},
         {seen_3050, seen_3040},
         {seen_3040.record},
         1},
        {"a lost planet of the player is taken over",
         {Lost(PlanetAt(5, 5, 1, 0, "Was mine"))},
         {seen_3040},
         {seen_3040.record},
         1},
    };
    for (const FoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fold edits the database in place, so each case works on a copy of its const starting
        // vector.
        std::vector<ec::PlanetRecord> db = c.database;
        EXPECT_EQ(ApplyKnownPlanets(c.known, db, player), c.changed);
        EXPECT_EQ(Bytes(db), Bytes(c.expected));
    }
    // With no empire known as the player's, no row is taken for the player's.
    std::vector<ec::PlanetRecord> db;
    // An empty PlayerEmpire has no numbers and no name, so neither owner 3 nor the name "Calder
    // Expanse" marks the row as the player's, and it is added.
    EXPECT_EQ(ApplyKnownPlanets({KnownAt(7, 7, 3, "3050", "Theirs", "Calder Expanse")}, db,
                                PlayerEmpire{}),
              1u);
}

// The screens through the scanner: pages of the list with their prompts and
// repeated headers, an information screen, and the reports around them.
class KnownPlanetScreens : public testing::TempDirTest {};

// One capture holds a planet report, a two-page database list, an information screen and a fleet
// report, checking that each part is read where it stands.
TEST_F(KnownPlanetScreens, ReadWhereverTheyStand) {
    const std::string header1 =
        "Coord                               Max  Year              Curr  Stored  Year";
    const std::string header2 =
        "(X,Y)  Planet Name           Owner  Prod Seen    ARs  GBs  Prod  Points  Scout";
    const std::string row1 =
        " 3, 4  Tessaly                #1     64  3051    17    0     6      6    3051";
    const std::string row2 =
        "12, 3  Not Named Yet          #4    100  3049   311   31   100     68    3049";
    // At writes "  5" at column 64 of the name line, placing the figure where that report's layout
    // expects it.
    std::string name_line = "Planet Name       : Home";
    At(name_line, 64, "  5");
    Session s;
    s.Capture({name_line,
               "Status: ours",
               "",
               "Database List of ALL Planets sorted by Location.",
               "",
               "The following list shows what your database knows about planets.",
               "Owner and Maximum Produx are as of the Year Seen.",
               "ARs, GBs, Current Produx, and Stored Points are as of the Year Scouted.",
               "",
               header1,
               header2,
               row1,
               "More? [Y]es, <N>o, <NS> (non-stop) -> Y",
               "",
               header1,
               header2,
               row2,
               "",
               "General Command (?=help): I",
               "Information Database on a Planet:",
               "X: 20",
               "Y: 11",
               "",
               "                       -> LAST REPORTED STATUS: ENEMY <-",
               kInfoRule,
               "",
               Halves("PLANET INFO (posted 3007: 15 yrs ago)", "SCOUT INFO (NEVER SCOUTED)"),
               kUnderline,
               Halves("Name      : Corvin", "Maximum Production            : 35"),
               Halves("Location  : (20,11)", ""),
               Halves("Owner     : Hollow Crown (#2)", ""),
               kInfoRule,
               "",
               "                Fleet Report (detailed)",
               "1st Fleet; Location (20,27), Speed: 0, Maximum Speed: 6, ROE: 5",
               "    Contents: BB=2",
               "   Guard; Target (20,27); Time: None"});
    // Planets.Dat is created before the scan so the report ahead of the screens has a file to go
    // to, and closed before FileBytes reads it.
    ASSERT_EQ(s.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
    ScanCapture(s.state);
    ASSERT_EQ(s.state.new_planets.Close(), ec::IoError::kNone);
    // Two list rows, though separated by a page prompt and repeated headers, plus Corvin from the
    // information screen, in the order the capture gives them.
    ASSERT_EQ(s.state.known_planets.size(), 3u);
    EXPECT_EQ(s.state.known_planets[0].record.name.Str(), "Tessaly");
    EXPECT_EQ(s.state.known_planets[1].record.name.Str(), "Not Named Yet");
    EXPECT_EQ(s.state.known_planets[2].record.name.Str(), "Corvin");
    // The list's two pages form one screen of two rows, so it gets one progress line with 2; the
    // information screen adds a line with 1.
    EXPECT_EQ(LinesStartingWith(s, "Reading planet database"),
              (std::vector<std::string>{"Reading planet database ..... 2",
                                        "Reading planet database ..... 1"}));
    // The list's header did not start a planet report; the fleet list after
    // the screens is read.
    EXPECT_EQ(FileBytes("Planets.Dat").size(), ec::PlanetRecord::kSize);
    // Only the fleet report after the information screen's closing rule is found, so the screens
    // did not swallow the text that follows them.
    EXPECT_EQ(s.state.fleets_found, 1);
}

}  // namespace
}  // namespace harvex
