// The sample sessions of the game's later version (samples/session1_v150.cap,
// then session2_v150.cap) run in order through the real harvex binary in a
// fresh directory. The tables are what the captures were written to hold,
// read off their text (samples/make_later_captures.py).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex_test_support.h"
#include "sample_checks.h"

namespace harvex {
namespace {

using namespace testing;

// Session 1: the listing's five planets; Westmoor's later single report
// (new armies, fewer points) replaces its listed record.
const std::vector<PlanetRow> kPlanets1 = {
    // x   y own own name                     pres pot arm bat pa  pb alv pts eff status
    {30, 22, 1, 0, Pad("Calder Prime", 20), 180, 200, 45, 20, 100, 50, 20, 64, 95, "Homeworld"},
    {28, 19, 1, 0, Pad("Westmoor", 20), 120, 150, 26, 8, 75, 37, 15, 12, 88, "Industrial center"},
    {33, 25, 1, 0, Pad("Ilvane", 20), 96, 120, 10, 0, 60, 30, 12, 12, 76, "Developing"},
    {26, 24, 1, 0, Pad("Dunmarrow", 20), 52, 90, 0, 4, 45, 22, 9, 7, 60, "Frontier - under threat"},
    {35, 20, 1, 0, Pad("Sorrel Gap", 20), 30, 110, 3, 0, 55, 27, 11, 2, 31, "Recently colonized"},
};

// Session 2 holds the brief planet table, read from its header to its
// closing rule line: all of the player's planets. The reported planets are
// replaced, Tevra appended, and Dunmarrow, which has fallen and is in
// neither the table nor the reports, is marked lost.
const std::vector<PlanetRow> kPlanets2 = {
    {30, 22, 1, 0, Pad("Calder Prime", 20), 184, 200, 48, 20, 100, 50, 20, 72, 96, "Homeworld"},
    {28, 19, 1, 0, Pad("Westmoor", 20), 126, 150, 26, 10, 75, 37, 15, 33, 89, "Industrial center"},
    {33, 25, 1, 0, Pad("Ilvane", 20), 99, 120, 12, 2, 60, 30, 12, 15, 78, "Developing"},
    {26, 24, 0, 26, Pad("Dunmarrow", 20), 52, 90, 0, 4, 45, 22, 9, 7, 60, ""},
    {35, 20, 1, 0, Pad("Sorrel Gap", 20), 38, 110, 3, 1, 55, 27, 11, 4, 40, "Growing"},
    {31, 28, 1, 0, Pad("Tevra", 20), 4, 80, 1, 0, 40, 20, 8, 1, 5, "Recently colonized"},
};

const std::vector<FleetRow> kFleets1 = {
    // no x  y  sp max roe BB CA DD SC TT AR ET orders               tx  ty time
    {1, 30, 22, 0, 6, 6, 1, 2, 3, 0, 0, 0, 0, "Guard home system", 30, 22, 0},
    {2, 28, 21, 3, 6, 5, 0, 0, 2, 0, 2, 10, 0, "Reinforce world", 26, 24, 1},
    {3, 35, 20, 0, 4, 0, 0, 0, 0, 1, 0, 0, 1, "No standing orders", 0, 0, 0},
};

const std::vector<FleetRow> kFleets2 = {
    {1, 30, 22, 0, 6, 6, 1, 2, 3, 0, 0, 0, 0, "Guard home system", 30, 22, 0},
    {2, 26, 24, 0, 6, 5, 0, 0, 2, 0, 2, 0, 0, "Guard world", 26, 24, 0},
    {3, 31, 28, 0, 4, 0, 0, 0, 0, 1, 0, 0, 0, "No standing orders", 0, 0, 0},
};

// The later table: escort from column 7, the operation from column 58.
const std::vector<StarbaseRow> kStarbases1 = {
    {1, "The 1st Fleet  ", 30, 22, 30, 22, "Protect & Enhance"},
    {2, "None           ", 28, 19, 33, 25, "Protect & Enhance"},
};

const std::vector<StarbaseRow> kStarbases2 = {
    {1, "The 1st Fleet  ", 30, 22, 30, 22, "Protect & Enhance"},
    {2, "The 2nd Fleet  ", 33, 25, 33, 25, "Build Up Defenses"},
};

// IDs 4 and 7 are not in the list: their positions hold empty records, so
// every empire stays at its ID.
const EmpireRow kNoEmpire = {"", "", "", "", ""};

const std::vector<EmpireRow> kEmpires1 = {
    E("Hollowmere Compact", " 1", " 14", "   612", "ENEMY"),
    E("Serrin Throne", " 2", "  9", "   405", "Neutral"),
    E("Calder Expanse", " 3", "  5", "   478", "  *"),
    kNoEmpire,
    E("Ostrava Drift", " 5", "  7", "   350", "ENEMY"),
    E("Quellan Marches", " 6", "  4", "   170", "Neutral"),
    kNoEmpire,
    E("Brisk Harbour", " 8", "  1", "   100", "Neutral"),
};

const std::vector<EmpireRow> kEmpires2 = {
    E("Hollowmere Compact", " 1", " 16", "   655", "ENEMY"),
    E("Serrin Throne", " 2", "  9", "   410", "ENEMY"),
    E("Calder Expanse", " 3", "  5", "   430", "  *"),
    kNoEmpire,
    E("Ostrava Drift", " 5", "  8", "   371", "ENEMY"),
    E("Quellan Marches", " 6", "  3", "   150", "Neutral"),
    kNoEmpire,
    E("Brisk Harbour", " 8", "  2", "   120", "Neutral"),
};

// Ranks such as "3rd" and a tax rate such as "50.0%" as their columns hold
// them.
const std::vector<std::string> kProfile1 = {
    "Calder Expanse", "  5",    "3r",     "   478", "2n",     "   690", "50.",
    "   212",         "    10", "  81.4", "     3", "     5", "     1", "     2",
    "     0",         "     1", "     0", "     3", "     0", "     4", "     2",
    "     1",         "     1", "  2",    "  0",    "   140", "    66", "OFF"};

const std::vector<std::string> kProfile2 = {
    "Calder Expanse", "  5",    "1s",     "   430", "3r",     "   690", "45.",
    "    98",         "    10", "  78.9", "     3", "     5", "     1", "     2",
    "     0",         "     1", "     0", "     3", "     0", "     4", "     2",
    "     1",         "     1", "  2",    "  0",    "   122", "    70", "OFF"};

// Session 3 holds the planet database screens and no planet report: the
// player's planets stay, the other empires' planets are appended in the
// order of their last information in the capture (Corvin's is the
// information screen after the list), each with its owner's number and the
// year seen; the row of the player's own Calder Prime (#3) is skipped.
// Figures the screens do not know or show hold the not-available markers.
std::vector<PlanetRow> Planets3() {
    std::vector<PlanetRow> rows = kPlanets2;
    auto known = [](int x, int y, int owner, const std::string& name, int present, int potential,
                    int armies, int batteries, int points, const std::string& year) {
        return PlanetRow{x,         y,    0,    owner, name,   present, potential, armies,
                         batteries, 9999, 9999, 255,   points, 255,     "",        year};
    };
    rows.push_back(known(8, 33, 2, "Serrin Prime", 110, 120, 60, 22, 40, "3052"));
    rows.push_back(known(12, 40, 1, "Hollow Keep", 140, 150, 85, 30, 25, "3051"));
    rows.push_back(known(17, 29, 8, "Not Named Yet", 255, 60, 9999, 9999, 255, "3049"));
    rows.push_back(known(22, 15, 6, "Quell", 70, 90, 14, 4, 9, "3052"));
    rows.push_back(known(40, 8, 5, "Ostrava Gate", 95, 110, 31, 10, 12, "3050"));
    rows.push_back(known(44, 44, 101, "Drift Rock", 0, 9, 0, 0, 0, "3050"));
    rows.push_back(known(19, 12, 2, "Corvin", 2, 35, 6, 0, 1, "3050"));
    return rows;
}

using LaterSessions = SampleRun;

TEST_F(LaterSessions, TwoSessionsInOrderGiveTheDataFilesTheyHold) {
    ASSERT_EQ(Run("session1_v150.cap", "out1"), 0);
    const auto out1 = OutputLines("out1");
    EXPECT_TRUE(Has(out1, "End. (no errors detected)"));
    EXPECT_FALSE(Has(out1, "Warning : Possible error on file Navi.Dat"));
    EXPECT_TRUE(Has(out1, "Working on Starbase #2"));
    EXPECT_EQ(std::count(out1.begin(), out1.end(), "Working on " + Pad("Westmoor", 20) + " ....."),
              2);
    {
        SCOPED_TRACE("after session1_v150.cap");
        CheckPlanets(kPlanets1);
        CheckFleets(kFleets1);
        CheckStarbases(kStarbases1);
        CheckEmpires(kEmpires1);
        CheckProfile(kProfile1);
    }

    // The short report: the profile before the empire list, both read; the
    // brief planet table and the single reports read, Dunmarrow lost.
    ASSERT_EQ(Run("session2_v150.cap", "out2"), 0);
    const std::vector<std::string> backups = {"Backing up Planets.dat", "Backing up Navi.Dat",
                                              "Backing up Imperi.Dat", "Backing up Profilo.Dat",
                                              "Backing up StarBase.Dat"};
    std::vector<std::string> expected2 = {"Searching session2_v150.cap",
                                          "Harvex v.1.00 - the Esterian Conquest companion",
                                          "Capure File converter for EC(tm)."};
    for (const char* line :
         {"Searching enemy Empires data .....", "Searching planets data .....",
          "Searching profile data .....", "Searching brief planet table ..... 5"}) {
        expected2.push_back(line);
    }
    for (const char* name : {"Calder Prime", "Westmoor", "Ilvane", "Sorrel Gap", "Tevra"}) {
        expected2.push_back("Working on " + Pad(name, 20) + " .....");
    }
    for (const std::string& line : std::vector<std::string>{
             "Searching fleets data .....", "Working on fleet # 1", "Working on fleet # 2",
             "Working on fleet # 3", "Searching Starbases data ....", "Working on Starbase #1",
             "Working on Starbase #2", "Updating file........", "Serching Captured Planets...",
             "Lost " + Pad("Dunmarrow", 20)}) {
        expected2.push_back(line);
    }
    // The backups are made once the whole capture has been read.
    expected2.insert(expected2.end(), backups.begin(), backups.end());
    for (const char* line : {"Harvex. Complete.", "End. (no errors detected)", ""})
        expected2.push_back(line);
    EXPECT_EQ(OutputLines("out2"), expected2);
    {
        SCOPED_TRACE("after session2_v150.cap");
        CheckPlanets(kPlanets2);
        CheckFleets(kFleets2);
        CheckStarbases(kStarbases2);
        CheckEmpires(kEmpires2);
        CheckProfile(kProfile2);
    }

    // One line per screen read: the list (two pages) and the information
    // screen; the "no information" screen is none. No planet is lost.
    ASSERT_EQ(Run("session3_v150.cap", "out3"), 0);
    std::vector<std::string> expected3 = {"Searching session3_v150.cap",
                                          "Harvex v.1.00 - the Esterian Conquest companion",
                                          "Capure File converter for EC(tm)."};
    for (const char* line : {"Searching enemy Empires data .....", "Searching planets data .....",
                             "Searching profile data .....", "Reading planet database ..... 8",
                             "Reading planet database ..... 1", "Updating file........",
                             "Serching Captured Planets..."}) {
        expected3.push_back(line);
    }
    expected3.insert(expected3.end(), backups.begin(), backups.end());
    for (const char* line : {"Harvex. Complete.", "Warning : Possible error on file Navi.Dat",
                             "End. (no errors detected)", ""}) {
        expected3.push_back(line);
    }
    EXPECT_EQ(OutputLines("out3"), expected3);
    {
        SCOPED_TRACE("after session3_v150.cap");
        CheckPlanets(Planets3());
        CheckEmpires(kEmpires2);
    }

    // The brief fleet list, whole and asked from the first fleet: fleet 1
    // keeps its counts (six ships, as held), fleet 2's total changed (its
    // counts are not available), fleet 4 is new and fleet 3 is gone. Then
    // fleet 4's review screen gives its make-up and maximum speed, and
    // starbase 2's review its new escort.
    ASSERT_EQ(Run("session4_v150.cap", "out4"), 0);
    const auto out4 = OutputLines("out4");
    EXPECT_TRUE(Has(out4, "Searching brief fleet list ..... 3"));
    EXPECT_FALSE(Has(out4, "Warning : Possible error on file Navi.Dat"));
    constexpr int kNa = ec::kWordNotAvailable;
    CheckFleets({
        {1, 30, 22, 0, 6, 6, 1, 2, 3, 0, 0, 0, 0, "Guard/blockade world in System", 30, 22, 0},
        {2, 27, 23, 3, 6, 5, kNa, kNa, kNa, kNa, kNa, 10, kNa, "Bombard world in System (26,24", 26,
         24, 2},
        {4, 33, 25, 4, 6, 10, 2, 7, 0, 0, 3, 3, 0, "Patrol Sector (34,26)", 34, 26, 1},
    });
    EXPECT_TRUE(Has(out4, "Searching fleet review ..... 1"));
    EXPECT_TRUE(Has(out4, "Searching starbase review ..... 1"));
    std::vector<StarbaseRow> bases = kStarbases2;
    bases[1].escort = "The 4th Fleet";  // the first 15 characters of the text
    bases[1].x = bases[1].dest_x = 33;
    bases[1].y = bases[1].dest_y = 25;
    bases[1].mission = "Protect & Enhance";
    CheckStarbases(bases);
    CheckPlanets(Planets3());
}

// A windowed run of the third session: the summary window, one row taller,
// counts the planets the database screens gave (eight rows, one screen).
TEST_F(LaterSessions, WindowedSummaryCountsThePlanetsOfTheDatabaseScreens) {
    RunState state;
    const auto screens = RunWindowed("session3_v150.cap", 19, 24, state);
    ASSERT_EQ(screens.size(), 1u);
    const std::vector<std::string>& rows = screens[0];
    EXPECT_NE(rows[0].substr(19, 41).find("Info"),
              std::string::npos);  // the title in the top frame row
    EXPECT_EQ(rows[1].substr(20, 35), "Planets Found : 0       Updated : 0");
    EXPECT_EQ(rows[4].substr(20, 17), "Known Planets : 9");
    EXPECT_EQ(state.windows.window_count, 0);
}

}  // namespace
}  // namespace harvex
