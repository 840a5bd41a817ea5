// The fleet and starbase panel: counting at the cursor cell, the panel's
// size and side, the fleet block's orders line and attack power, paging,
// the starbases on a page of their own, and the map restored.
#include "quindar/fleet_panel.h"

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
#include "viewer_run.h"

namespace quindar::testing {
namespace {

TEST(FleetOrdersLine, JoinSeekNoAndFirstWord) {
    struct Case {
        const char* orders;
        const char* line;
    };
    const Case cases[] = {
        {"Join fleet #3 now", "Join fleet #3"},
        {"Join fleet #3 at (4,5)", ""},        // Join without "now"
        {"Will Join #2 now", "Will Join #2"},  // "Join" anywhere
        {"Joinnow", "Joi"},
        {"Seek", "Seek Home"},
        {"Seek Home", "Seek Home"},
        {"No standing orders", "No Standing Orders"},
        {"None", "None"},
        {"Guard/blockade world", "Guard/blockade"},
        {"", ""},
        {" Move", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FleetOrdersLine(c.orders), c.line) << c.orders;
}

TEST(AttackPower, NineThreeOneIn16Bits) {
    struct Case {
        int16_t bb, ca, dd;
        int16_t power;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, {1, 1, 1, 13}, {2, 5, 2, 35}, {4000, 0, 0, -29536}, {0, 0, -5, -5}};
    for (const Case& c : cases) {
        ec::FleetRecord f;
        f.battleships = c.bb;
        f.cruisers = c.ca;
        f.destroyers = c.dd;
        f.scouts = 100;  // scouts, transports and the rest add nothing
        EXPECT_EQ(AttackPower(f), c.power) << c.bb << " " << c.ca << " " << c.dd;
    }
}

TEST(FleetPanelRect, HeightByBlocksSideByCursorColumn) {
    struct Case {
        int cursor_x;
        ShipsAtCell count;
        Rect rect;
    };
    const Case cases[] = {
        {24, {1, 3}, {80, 100, 380, 320}},   // 220 pixels high
        {23, {1, 3}, {339, 100, 639, 320}},  // 23 and less: the right half
        {45, {2, 0}, {80, 100, 380, 250}},  {1, {0, 1}, {339, 100, 639, 180}},
        {30, {9, 6}, {80, 100, 380, 390}},  // at most four rows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.cursor_x << ": " << c.count.fleets << "/" << c.count.starbases);
        EXPECT_EQ(FleetPanelRect(c.cursor_x, c.count), c.rect);
    }
}

// A database of fleets and starbases at chosen cells.
void WriteShips(const std::vector<std::pair<Cell, int>>& fleets, const std::vector<Cell>& bases) {
    WriteFixtureData();
    ec::RecordFile navi(ec::FleetRecord::kSize);
    ASSERT_EQ(navi.Create("Navi.Dat"), ec::IoError::kNone);
    for (const auto& [cell, number] : fleets) {
        ec::FleetRecord f;
        f.number = static_cast<int16_t>(number);
        f.x = cell.x;
        f.y = cell.y;
        f.orders.Set("Seek");
        ASSERT_EQ(navi.Write(f), ec::IoError::kNone);
    }
    navi.Close();
    ec::RecordFile starbases(ec::StarbaseRecord::kSize);
    ASSERT_EQ(starbases.Create("StarBase.Dat"), ec::IoError::kNone);
    int n = 0;
    for (const Cell& cell : bases) {
        ec::StarbaseRecord b;
        b.number = static_cast<int16_t>(++n);
        b.x = b.dest_x = cell.x;
        b.y = b.dest_y = cell.y;
        if (n == 2) b.dest_x = 1;  // the second one travels
        b.mission.Set("Guard");
        ASSERT_EQ(starbases.Write(b), ec::IoError::kNone);
    }
    starbases.Close();
}

TEST(CountShipsAt, OnlyTheCellsEntriesOfEachKind) {
    TempWorkDir dir;
    WriteShips({{{3, 4}, 1}, {{3, 4}, 2}, {{4, 3}, 3}}, {{3, 4}, {5, 5}});
    ViewerRig rig;
    struct Case {
        Cell cell;
        int fleets, starbases;
    };
    const Case cases[] = {
        {{3, 4}, 2, 1}, {{4, 3}, 1, 0}, {{5, 5}, 0, 1}, {{9, 9}, 0, 0}, {{0, 0}, 0, 0}};
    for (const Case& c : cases) {
        const ShipsAtCell count = CountShipsAt(rig.v(), c.cell);
        EXPECT_EQ(count.fleets, c.fleets) << int(c.cell.x) << "," << int(c.cell.y);
        EXPECT_EQ(count.starbases, c.starbases) << int(c.cell.x) << "," << int(c.cell.y);
    }
}

::testing::AssertionResult Written(const kit::Frame& f, const Rect& panel, int x, int y,
                                   const std::string& text, int colour) {
    return TextShown(f, PanelText(panel.x1, panel.y1, panel.x2, panel.y2), x, y, text, colour);
}

// The panel opened on the map window at the cell: the frame before, and the
// frame at each wait, closed by a press of the button given for it.
struct PanelRun {
    kit::Frame before;
    std::vector<kit::Frame> pages;
};
PanelRun RunPanel(ViewerRig& rig, Cell cell, std::vector<kit::MouseButton> presses) {
    PanelRun run;
    rig.DrawMapWindow(true);
    rig.PointAtCell(cell.x, cell.y);
    run.before = rig.Screen();
    run.pages.resize(presses.size());
    for (std::size_t i = 0; i < presses.size(); ++i) {
        rig.ShotAtWait(run.pages[i]);
        rig.Click(10, 10, presses[i]);
    }
    ShowFleetPanel(rig.v(), rig.v().cursor);
    return run;
}

constexpr kit::MouseButton kLeft = kit::MouseButton::kLeft;

TEST(FleetPanel, FiveFleetsPageAfterTheFourth) {
    TempWorkDir dir;
    const Cell cell{30, 30};
    WriteShips({{cell, 11}, {cell, 12}, {cell, 13}, {cell, 14}, {{2, 2}, 99}, {cell, 15}}, {});
    ViewerRig rig;
    // Either button turns the page.
    const PanelRun run = RunPanel(rig, cell, {kit::MouseButton::kRight, kLeft});
    const kit::Frame& before = run.before;
    const kit::Frame& first = run.pages[0];
    const kit::Frame& second = run.pages[1];

    const Rect panel{80, 100, 380, 390};  // X 30: the left half, four rows
    EXPECT_TRUE(SameOutside(first, before, panel.x1, panel.y1, panel.x2, panel.y2));
    EXPECT_TRUE(Written(first, panel, 8, 250, "....MORE.... (press mouse key)", 9));
    for (int block = 0; block < 4; ++block) {
        EXPECT_TRUE(Written(first, panel, 72, 10 + 60 * block, std::to_string(11 + block), 12));
    }
    // The fifth fleet at the top of the cleared page, then the closing line.
    EXPECT_TRUE(Written(second, panel, 8, 10, "Fleet #", 15));
    EXPECT_TRUE(Written(second, panel, 72, 10, "15", 12));
    EXPECT_TRUE(Written(second, panel, 8, 70, "....Press mouse key....", 9));
    EXPECT_TRUE(AllOfColour(second, 81, 181, 378, 389, 1));
    EXPECT_TRUE(rig.Screen() == before);
    EXPECT_EQ(rig.v().mouse.hide_count(), 0);
    EXPECT_EQ(rig.display().Pending(), 1u);  // only the last release is left
    EXPECT_EQ(CountShipsAt(rig.v(), cell).fleets, 5);
}

TEST(FleetPanel, OneFleetThenThreeStarbasesOnACleanPage) {
    TempWorkDir dir;
    const Cell cell{23, 8};
    WriteShips({{cell, 7}}, {cell, cell, cell});
    ViewerRig rig;
    const PanelRun run = RunPanel(rig, cell, {kLeft, kLeft});
    const kit::Frame& before = run.before;
    const kit::Frame& fleets = run.pages[0];
    const kit::Frame& bases = run.pages[1];

    const Rect panel{339, 100, 639, 320};  // X 23: the right half, 220 high
    EXPECT_TRUE(SameOutside(fleets, before, panel.x1, panel.y1, panel.x2, panel.y2));
    EXPECT_TRUE(AllOfColour(fleets, panel.x1, panel.y2, panel.x2, panel.y2, 14));
    EXPECT_TRUE(Written(fleets, panel, 32, 50, "Seek Home", 14));
    EXPECT_TRUE(Written(fleets, panel, 8, 70, "....Press mouse key....", 9));
    for (int block = 0; block < 3; ++block) {
        SCOPED_TRACE(block);
        EXPECT_TRUE(Written(bases, panel, 8, 10 + 60 * block, "StarBase #", 15));
        EXPECT_TRUE(Written(bases, panel, 96, 10 + 60 * block, std::to_string(block + 1), 12));
        EXPECT_TRUE(Written(bases, panel, 80, 30 + 60 * block, "Guard", 14));
    }
    // Only the second starbase travels.
    EXPECT_TRUE(Written(bases, panel, 8, 100, "DESTINATION:", 15));
    EXPECT_TRUE(Written(bases, panel, 112, 100, "1,8", 14));
    EXPECT_TRUE(AllOfColour(bases, 340, 138, 460, 142, 1));
    EXPECT_TRUE(Written(bases, panel, 8, 190, "....Press mouse key....", 9));
    EXPECT_TRUE(rig.Screen() == before);
    EXPECT_EQ(rig.v().mouse.hide_count(), 0);
}

// Counts a report could not tell (9999) and unknown speeds (255) show as
// "?"; the attack power is unknown when one of the three warship counts is.
TEST(FleetPanel, UnknownCountsAndSpeedsShowAsQuestionMarks) {
    const Cell cell{23, 8};
    const Rect panel{339, 100, 639, 250};  // two blocks
    struct Case {
        const char* name;
        int16_t battleships, cruisers, destroyers, scouts;
        uint8_t speed, max_speed;
        const char* power;
    };
    const Case cases[] = {
        {"all known", 1, 2, 3, 4, 3, 6, "18"},
        {"battleships unknown", 9999, 2, 3, 4, 255, 6, "?"},
        {"cruisers unknown", 1, 9999, 3, 9999, 3, 255, "?"},
        {"destroyers unknown", 1, 2, 9999, 4, 255, 255, "?"},
        {"scouts unknown only", 1, 2, 3, 9999, 3, 6, "18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteShips({{cell, 7}}, {});
        {
            ec::RecordFile navi(ec::FleetRecord::kSize);
            ASSERT_EQ(navi.Create("Navi.Dat"), ec::IoError::kNone);
            ec::FleetRecord f;
            f.number = 7;
            f.x = static_cast<uint8_t>(cell.x);
            f.y = static_cast<uint8_t>(cell.y);
            f.battleships = c.battleships;
            f.cruisers = c.cruisers;
            f.destroyers = c.destroyers;
            f.scouts = c.scouts;
            f.speed = c.speed;
            f.max_speed = c.max_speed;
            ASSERT_EQ(navi.Write(f), ec::IoError::kNone);
        }
        ViewerRig rig;
        const PanelRun run = RunPanel(rig, cell, {kLeft});
        const kit::Frame& f = run.pages[0];
        const int16_t counts[] = {c.battleships, c.cruisers, c.destroyers, c.scouts};
        for (int i = 0; i < 4; ++i) {
            const std::string text = counts[i] == 9999 ? "?" : std::to_string(counts[i]);
            EXPECT_TRUE(Written(f, panel, 8 + 32 * i, 30, text, 14)) << i;
        }
        EXPECT_TRUE(Written(f, panel, 232, 30, c.power, 2));
        EXPECT_TRUE(Written(f, panel, 112, 40, c.speed == 255 ? "?" : std::to_string(c.speed), 14));
        EXPECT_TRUE(
            Written(f, panel, 168, 40, c.max_speed == 255 ? "?" : std::to_string(c.max_speed), 14));
    }
}

TEST(FleetPanel, ACellWithoutShipsDoesNothingAtAll) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    rig.DrawMapWindow(true);
    rig.PointAtCell(kMine.x, kMine.y);
    EXPECT_TRUE(rig.DoesNothing([](Viewer& v) { ShowFleetPanel(v, v.cursor); }));
}

TEST(FleetPanel, FixtureFleetsGoldenAndOrdersLines) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    const PanelRun run = RunPanel(rig, {kFourFleets.x, kFourFleets.y}, {kLeft});
    const kit::Frame& before = run.before;
    const kit::Frame& panel_shot = run.pages[0];
    EXPECT_TRUE(kit::testing::MatchesGolden(panel_shot, rig.display().shown_palette(),
                                            std::string(QUINDAR_GOLDEN_DIR) + "/fleet_panel.png"));
    const Rect panel{80, 100, 380, 390};
    struct Line {
        int block;
        const char* orders;
    };
    const Line lines[] = {
        {0, "Guard/blockade"}, {1, "Join fleet #1"}, {2, "Seek Home"}, {3, "No Standing Orders"}};
    for (const Line& l : lines)
        EXPECT_TRUE(Written(panel_shot, panel, 32, 50 + 60 * l.block, l.orders, 14));
    // The seeking fleet's target after its orders, its power in green.
    EXPECT_TRUE(Written(panel_shot, panel, 8 * 9 + 40, 170, "10,20", 14));
    EXPECT_TRUE(Written(panel_shot, panel, 232, 150, "35", 2));
    EXPECT_TRUE(Written(panel_shot, panel, 8, 180, "-----------------------------------", 3));
    EXPECT_TRUE(rig.Screen() == before);
}

// Fleets and starbases are read once at start: with their files closed and
// gone, the map still draws their marks and the panel still lists them.
TEST(FleetPanel, MarksAndPanelComeFromTheTablesReadAtStart) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    ASSERT_EQ(rig.v().files.fleets.Close(), ec::IoError::kNone);
    ASSERT_EQ(rig.v().files.starbases.Close(), ec::IoError::kNone);
    ASSERT_EQ(ec::EraseFile("Navi.Dat"), ec::IoError::kNone);
    ASSERT_EQ(ec::EraseFile("StarBase.Dat"), ec::IoError::kNone);
    const PanelRun run = RunPanel(rig, {kStarbase.x, kStarbase.y}, {kLeft});
    EXPECT_FALSE(PixelsOfColour(run.before, 80 + 12 * kOneFleet.x, 450 - 10 * kOneFleet.y,
                                92 + 12 * kOneFleet.x, 462 - 10 * kOneFleet.y, 13)
                     .empty());
    EXPECT_TRUE(Written(run.pages[0], {80, 100, 380, 180}, 80, 20, "None", 14));
}

// From the zoom view (centred on the four fleets' cell, a planet without a
// record): a right click on the centre cell lists its fleets over the zoom
// window, a left click shows its no-data box without marking the cell; each
// closes back to the zoom view as it was.
TEST(FleetPanel, OpensFromTheZoomViewAndClosesBackToIt) {
    TempWorkDir dir;
    WriteFixtureData();
    const RunResult run = RunViewerScript(R"(
click 40 165
click 40 165
click 40 265
click 386 208
move 302 209
shot zoom
rclick 302 209
shot fleets
click 302 209
shot zoom_again
click 302 209
shot no_data
click 302 209
shot zoom_after_readout
click 40 220
click 40 115
click 40 365
)");
    ASSERT_TRUE(run.script_ok) << run.error;
    ASSERT_EQ(run.shots.size(), 5u);
    const kit::Frame& zoom = run.shots.at("zoom");
    const kit::Frame& fleets = run.shots.at("fleets");
    // X 25: the panel on the left half, over the zoom window.
    EXPECT_TRUE(SameOutside(fleets, zoom, 80, 100, 380, 390));
    EXPECT_TRUE(Written(fleets, {80, 100, 380, 390}, 8, 10, "Fleet #", 15));
    EXPECT_TRUE(run.shots.at("zoom_again") == zoom);
    const kit::Frame& no_data = run.shots.at("no_data");
    EXPECT_TRUE(SameOutside(no_data, zoom, 150, 200, 450, 250));
    EXPECT_TRUE(Written(no_data, {150, 200, 450, 250}, 80, 20, "Coordinates: 25,25", 15));
    EXPECT_TRUE(run.shots.at("zoom_after_readout") == zoom);
    EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
}  // namespace quindar::testing
