// The Stands sort menu and the empire list: the bubble sort on a copy of the
// empire table, the status column, the menu's hit squares and the map
// restored after both popups.
#include "quindar/empire_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

ec::EmpireRecord Empire(const std::string& name, const std::string& planets,
                        const std::string& production, const std::string& status = "ENEMY") {
    ec::EmpireRecord e;
    e.name.Set(name);
    e.planets.Set(planets);
    e.production.Set(production);
    e.status.Set(status);
    return e;
}

// Each case fills entries from 1 upward, sorts by one key and reads the names back from entry 1.
// Worked order for the first case: planets 3, 12, 7 give B (12), C (7), A (3), and the untouched
// fourth entry stays empty after them.
TEST(SortEmpireList, DescendingUnsignedStableWithEmptiesAfter) {
    struct Case {
        const char* name;
        uint8_t key;
        std::vector<ec::EmpireRecord> empires;
        std::vector<std::string> order;  // names of entries 1.. after sorting
    };
    const std::vector<Case> cases = {
        {"planets 3, 12, 7",
         kSortByPlanets,
         {Empire("A", "3", "0"), Empire("B", "12", "0"), Empire("C", "7", "0")},
         {"B", "C", "A", ""}},
        {"equal production keeps file order",
         kSortByProduction,
         {Empire("A", "1", "50"), Empire("B", "1", "90"), Empire("C", "1", "50"),
          Empire("D", "1", "50")},
         {"B", "A", "C", "D"}},
        {"5a sorts as 0",
         kSortByPlanets,
         {Empire("A", "5a", "0"), Empire("B", "1", "0")},
         {"B", "A"}},
        {"leading blanks count, hexadecimal too",
         kSortByProduction,
         {Empire("A", "", "   310"), Empire("B", "", "$200"), Empire("C", "", "400")},
         {"B", "C", "A"}},
        {"compared unsigned: -1 is 65535",
         kSortByPlanets,
         {Empire("A", "30000", "0"), Empire("B", "-1", "0")},
         {"B", "A"}},
        {"key 1 keeps the file order",
         kSortById,
         {Empire("A", "1", "1"), Empire("B", "9", "9")},
         {"A", "B"}},
        {"the last entry sorts up through all 25",
         kSortByPlanets,
         std::vector<ec::EmpireRecord>(24, Empire("x", "1", "1")),
         {"x"}},
    };
    // Each Case is copied rather than taken by reference because the 24-entry case replaces its
    // expected order inside the loop, which a reference into the const table could not do.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EmpireList list{};
        // Entry 0 is never written, so the sort sees records only from entry 1 on.
        for (std::size_t i = 0; i < c.empires.size(); ++i) list[i + 1] = c.empires[i];
        // Only the 24-entry case has this size. Entry 25 gets the single larger value (planets 2
        // against 1), which must rise past all 24 equal entries to entry 1, with the first "x"
        // right behind it.
        if (c.empires.size() == 24) {
            list[25] = Empire("last", "2", "2");
            c.order = {"last", "x"};
        }
        SortEmpireList(list, c.key);
        // Only as many entries as the expected order lists are checked, so later entries may hold
        // anything.
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            EXPECT_EQ(list[i + 1].name.Str(), c.order[i]) << "entry " << i + 1;
        }
    }
}

// Known statuses show only in their exact spelling, each in its own colour with shadow 14. Any
// other status on a named empire becomes "******" in colour 1 with shadow 15, for example
// lower-case "enemy". With no name, only a known status is shown.
TEST(EmpireStatusCell, KnownStatusesExactlyOthersStarredWhenNamed) {
    struct Case {
        const char* name;
        const char* empire;
        const char* status;
        const char* text;
        int colour, shadow;
    };
    const Case cases[] = {
        {"enemy", "Grey", "ENEMY", "ENEMY", 4, 14},
        {"neutral", "Grey", "Neutral", "Neutral", 2, 14},
        {"dead", "Grey", "Dead", "Dead", 8, 14},
        {"lower-case enemy", "Grey", "enemy", "******", 1, 15},
        {"the player's own", "Grey", "  *", "******", 1, 15},
        {"dead without a name", "", "Dead", "Dead", 8, 14},
        {"no name, no known status", "", "  *", "", 0, 0},
        {"empty entry", "", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Planets and production are left empty because the status cell depends only on the name
        // and the status.
        const StatusCell cell = EmpireStatusCell(Empire(c.empire, "", "", c.status));
        EXPECT_EQ(cell.text, c.text);
        // An empty cell draws nothing, so its colour and shadow are not compared.
        if (!cell.text.empty()) {
            EXPECT_EQ(cell.colour, c.colour);
            EXPECT_EQ(cell.shadow, c.shadow);
        }
    }
}

// Screen points of the sort menu's squares and labels.
constexpr int kSquareX = 100;
// These are the rows of the ID, planets, production and exit squares. All of them share the column
// kSquareX.
constexpr int kIdY = 250, kPlanetsY = 260, kProductionY = 270, kExitY = 285;

TEST(SortMenu, OpensTheListByKeyAndRestoresTheMap) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    // The shots and clicks below are queued in order and consumed at the waits inside RunSortMenu.
    // Each shot captures the screen at its wait, and the following click answers that wait.
    kit::Frame before = rig.Screen(), menu, label_clicked, list, menu_again;
    rig.ShotAtWait(menu);
    // The label text at x 140 is outside the square's hit area, so this click must leave the menu
    // unchanged; the check comparing label_clicked with menu proves that.
    rig.Click(140, kPlanetsY);  // the label: nothing happens
    rig.ShotAtWait(label_clicked);
    // A point 4 pixels right of and below the square's centre still counts as a hit on it.
    rig.Click(kSquareX + 4, kPlanetsY + 4);  // the square's corner
    rig.ShotAtWait(list);
    rig.Click(600, 20);  // closes the list
    rig.ShotAtWait(menu_again);
    // The exit square ends the menu, which lets RunSortMenu return and play out the queue.
    rig.Click(kSquareX, kExitY);
    RunSortMenu(rig.v());
    const kit::Frame after = rig.Screen();

    const std::string dir_golden = QUINDAR_GOLDEN_DIR;
    const kit::Palette& palette = rig.display().shown_palette();
    EXPECT_TRUE(kit::testing::MatchesGolden(menu, palette, dir_golden + "/sort_menu.png"));
    EXPECT_TRUE(
        kit::testing::MatchesGolden(list, palette, dir_golden + "/empire_list_planets.png"));
    // Opening the menu changes no pixel outside the box from 80,230 to 200,300.
    EXPECT_TRUE(SameOutside(menu, before, 80, 230, 200, 300));
    // The round buttons: yellow inside, red or blue outline.
    for (int y : {kIdY, kPlanetsY, kProductionY, kExitY})
        EXPECT_EQ(int(menu.At(kSquareX, y)), 14) << y;
    EXPECT_EQ(int(menu.At(kSquareX - 4, kIdY)), 4);
    EXPECT_EQ(int(menu.At(kSquareX - 4, kExitY)), 1);
    EXPECT_TRUE(label_clicked == menu);
    // The list lies over the menu, which is back as it was after the list.
    EXPECT_TRUE(SameOutside(list, menu, 210, 100, 560, 400));
    EXPECT_TRUE(menu_again == menu);
    // After both popups close, the screen matches the map frame taken before the menu opened.
    EXPECT_TRUE(after == before);
    EXPECT_EQ(rig.Clicks(), 0);  // nothing is typed with a click here
    EXPECT_EQ(rig.v().mouse.hide_count(), 0);
    EXPECT_EQ(rig.v().popups.open_count(), 0);
}

// Imperi.Dat is replaced by three empires so that each key gives a different order. Planets 9, 5,
// 2 give Gamma, Alpha, Beta. Production 300, 20, 10 give Beta, Gamma, Alpha. Values with leading
// blanks still rank by their digits here.
TEST(SortMenu, EachSquareSortsByItsKeyAndTheTableStaysInFileOrder) {
    struct Case {
        const char* name;
        int y;
        std::vector<const char*> names;  // first names of the list, top down
    };
    const Case cases[] = {
        {"empire ID", kIdY, {"Alpha", "Beta", "Gamma"}},
        {"planets", kPlanetsY, {"Gamma", "Alpha", "Beta"}},
        {"production", kProductionY, {"Beta", "Gamma", "Alpha"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFixtureData();
        ec::RecordFile file(ec::EmpireRecord::kSize);
        ASSERT_EQ(file.Create("Imperi.Dat"), ec::IoError::kNone);
        for (const auto& e : {Empire("Alpha", " 5", " 10"), Empire("Beta", " 2", "300"),
                              Empire("Gamma", "9", "20")})
            ASSERT_EQ(file.Write(e), ec::IoError::kNone);
        file.Close();
        ViewerRig rig;
        kit::Frame list;
        rig.Click(kSquareX, c.y);
        rig.ShotAtWait(list);
        rig.Click(600, 20);
        rig.Click(kSquareX, kExitY);
        RunSortMenu(rig.v());
        const TextSpec text{kit::kDefaultFont, 1, kit::kLeftText, 210, 100, 560, 400};
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            // Rows start at 30 in list coordinates and step by 10. For i = 0, the name is drawn at
            // panel y 30, and the compared band covers screen rows 126 to 133 from x 242, which is
            // 210 + 32.
            const int y = 20 + 10 * static_cast<int>(i + 1);
            EXPECT_TRUE(SamePixels(TextPixels(text, 32, y, c.names[i]),
                                   PixelsOfColour(list, 242, 100 + y - 4, 400, 100 + y + 3, 9)))
                << c.names[i];
        }
        // The viewer's own empire table is still in file order after sorting, so the sort worked
        // on a copy.
        EXPECT_EQ(rig.v().empires[1].name.Str(), "Alpha");
        EXPECT_EQ(rig.v().empires[3].name.Str(), "Gamma");
    }
}

TEST(EmpireList, AnEmptyEmpireFileShowsTheHeaderOnly) {
    TempWorkDir dir;
    WriteFixtureData();
    // With Imperi.Dat gone, the list must still open and show only its frame and header.
    ASSERT_EQ(ec::EraseFile("Imperi.Dat"), ec::IoError::kNone);
    ViewerRig rig;
    kit::Frame list;
    rig.ShotAtWait(list);
    rig.Click(600, 20);
    ShowEmpireList(rig.v(), kSortByProduction);
    // Header in its rows; below it the light grey panel only.
    EXPECT_FALSE(PixelsOfColour(list, 211, 101, 559, 118, 1).empty());
    // Below the header rows, no entry text is drawn: the panel interior stays colour 7.
    EXPECT_TRUE(AllOfColour(list, 211, 119, 559, 399, 7));
    // The top edge of the panel is drawn in colour 4.
    EXPECT_TRUE(AllOfColour(list, 210, 100, 560, 100, 4));
}

}  // namespace
}  // namespace quindar::testing
