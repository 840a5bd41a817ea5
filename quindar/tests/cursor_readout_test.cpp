// The map cursor readout: the read-only planet panel on the side away from
// the cell, the no-data box, the highlighted cell and its mark afterwards,
// and clicks that do nothing.
#include "quindar/cursor_readout.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dos_files.h"
#include "common/records.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "quindar/map_geometry.h"
#include "quindar/map_window.h"
#include "quindar/planet/planet_editor.h"
#include "quindar/planet/planet_panel.h"
#include "quindar/zoom_loop.h"
#include "screen_check.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

// Layout of a planet mark: text centred on the cell, clipped to the map area from 80,1 to 639,465.
const TextSpec kMarkText{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};

// Whether the cell's planet mark shows in the colour.
::testing::AssertionResult MarkIn(const kit::Frame& f, FixtureCell c, int colour) {
    // Every pixel of the "*" glyph at the cell must be in the colour; the first pixel that is not
    // is reported.
    const PixelSet star = TextPixels(kMarkText, ColumnToX(c.x), RowToY(c.y), "*");
    for (const auto& [x, y] : star) {
        if (f.At(x, y) != colour)
            return ::testing::AssertionFailure()
                   << "mark pixel (" << x << ", " << y << ") is " << int(f.At(x, y));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Written(const kit::Frame& f, const Rect& panel, int x, int y,
                                   const std::string& text, int colour) {
    // The text offsets are relative to the panel's top-left corner.
    return TextShown(f, PanelText(panel.x1, panel.y1, panel.x2, panel.y2), x, y, text, colour);
}

// Columns 23 and up put the panel on the left and columns 22 and below put it on the right; both
// span rows 50 to 200.
TEST(ReadoutPanelRect, LeftFromColumn23) {
    struct Case {
        int x;
        Rect rect;
    };
    const Case cases[] = {{23, {50, 50, 350, 200}},
                          {45, {50, 50, 350, 200}},
                          {22, {340, 50, 639, 200}},
                          {1, {340, 50, 639, 200}}};
    for (const Case& c : cases) EXPECT_EQ(ReadOnlyPanelRect(PanelOnLeft(c.x)), c.rect) << c.x;
}

struct Readout {
    kit::Frame before, open, after;
};

// Queues a capture and a click for the readout's wait, runs the readout on the cursor cell, and
// returns the screens before, while open and after.
Readout RunReadout(ViewerRig& rig, FixtureCell cell,
                   kit::MouseButton close_with = kit::MouseButton::kLeft) {
    Readout r;
    rig.DrawMapWindow(false);
    rig.PointAtCell(cell.x, cell.y);
    r.before = rig.Screen();
    rig.ShotAtWait(r.open);
    rig.Click(600, 470, close_with);
    ShowCursorReadout(rig.v(), rig.v().cursor, true);
    r.after = rig.Screen();
    return r;
}

TEST(CursorReadout, APlanetWithARecordShowsItsPanelUntilALeftClick) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    const Readout r = RunReadout(rig, kMine);  // X 10: the right half
    const Rect panel{340, 50, 639, 200};
    EXPECT_TRUE(
        kit::testing::MatchesGolden(r.open, rig.display().shown_palette(),
                                    std::string(QUINDAR_GOLDEN_DIR) + "/planet_readout.png"));
    EXPECT_TRUE(MarkIn(r.open, kMine, 14));  // highlighted while open
    // The panel's top edge is drawn in colour 14.
    EXPECT_TRUE(AllOfColour(r.open, panel.x1, panel.y1, panel.x2, panel.y1, 14));
    EXPECT_TRUE(Written(r.open, panel, 8, 12, "Name    : ", 14));
    EXPECT_TRUE(Written(r.open, panel, 88, 32, "10,20", 10));
    EXPECT_TRUE(
        Written(r.open, panel, 120, 92, "0", 14));  // available points of the player's planet
    EXPECT_TRUE(Written(r.open, panel, 120, 102, "88%", 14));
    EXPECT_TRUE(MarkIn(r.after, kMine, 10));  // back in the owner colour
    // Closing restores the map exactly, and every hide of the pointer was matched by a show.
    EXPECT_TRUE(r.after == r.before);
    EXPECT_EQ(rig.v().mouse.hide_count(), 0);
    EXPECT_TRUE(Written(r.open, panel, 88, 12, "Homeworld Prime Station   ", 15));
}

// A right click leaves the panel open and unchanged; the left click after it is what closes the
// panel.
TEST(CursorReadout, OnlyTheLeftButtonClosesThePanel) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    rig.DrawMapWindow(false);
    rig.PointAtCell(kEnemy.x, kEnemy.y);  // X 30: the left half
    kit::Frame open, still_open;
    rig.ShotAtWait(open);
    rig.Click(600, 470, kit::MouseButton::kRight);
    rig.ShotAtWait(still_open);
    rig.Click(600, 470);
    ShowCursorReadout(rig.v(), rig.v().cursor, true);
    EXPECT_TRUE(still_open == open);
    EXPECT_TRUE(AllOfColour(open, 50, 50, 350, 50, 14));
    const Rect panel{50, 50, 350, 200};
    EXPECT_TRUE(Written(open, panel, 88, 22, "The Grey Legion          ", 15));
}

TEST(CursorReadout, OwnerLine) {
    struct Case {
        const char* name;
        FixtureCell cell;
        const char* owner;
        bool points_shown;
    };
    const Case cases[] = {
        {"free", kFree, "FREE", false},
        {"unknown", kUnknown, "UNKNOWN", false},
        {"lost (26)", kLost, "LOST", false},
        {"neutral empire", kNeutral, "Merchant Princes of Vega ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFixtureData();
        ViewerRig rig;
        const Readout r = RunReadout(rig, c.cell);
        const Rect panel = ReadOnlyPanelRect(PanelOnLeft(c.cell.x));
        EXPECT_TRUE(Written(r.open, panel, 88, 22, c.owner, 15));
        // These owners get no available points: the field at x 120, y 92 stays colour 1, where the
        // player's planet shows "0".
        EXPECT_TRUE(
            AllOfColour(r.open, panel.x1 + 120, panel.y1 + 89, panel.x1 + 150, panel.y1 + 95, 1));
        EXPECT_TRUE(r.after == r.before);
    }
}

TEST(CursorReadout, APlanetWithoutARecordShowsItsCoordinatesAndTurnsGrey) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    const Readout r = RunReadout(rig, kNoRecord, kit::MouseButton::kRight);  // either button closes
    const Rect box{150, 200, 450, 250};
    EXPECT_TRUE(kit::testing::MatchesGolden(r.open, rig.display().shown_palette(),
                                            std::string(QUINDAR_GOLDEN_DIR) + "/no_data_box.png"));
    // A 300 x 50 box at 150,200 names the cell kNoRecord, column 7 and row 12.
    EXPECT_TRUE(Written(r.open, box, 80, 20, "Coordinates: 7,12", 15));
    EXPECT_TRUE(Written(r.open, box, 10, 35, "No Data Available About This Planet.", 14));
    // The frame's inside corner is colour 4.
    EXPECT_TRUE(AllOfColour(r.open, 151, 201, 160, 210, 4));
    EXPECT_TRUE(MarkIn(r.open, kNoRecord, 14));
    // The after screen equals the before screen, so the mark was already colour 7 before the
    // readout.
    EXPECT_TRUE(MarkIn(r.after, kNoRecord, 7));
    EXPECT_TRUE(r.after == r.before);
    EXPECT_EQ(rig.v().mouse.hide_count(), 0);
}

// A second planet record for kMine's cell is appended at the end of Planets.dat; the readout must
// still name the first one, Homeworld.
TEST(CursorReadout, TwoEntriesForOneCellShowTheLowerNumbered) {
    TempWorkDir dir;
    WriteFixtureData();
    ec::RecordFile planets(ec::PlanetRecord::kSize);
    ASSERT_EQ(planets.Open("Planets.dat"), ec::IoError::kNone);
    ec::PlanetRecord twin;
    twin.x = kMine.x;
    twin.y = kMine.y;
    twin.name.Set("Second");
    // The record count is where the twin is appended.
    long count = 0;
    ASSERT_EQ(planets.Size(count), ec::IoError::kNone);
    ASSERT_EQ(planets.Seek(count), ec::IoError::kNone);
    ASSERT_EQ(planets.Write(twin), ec::IoError::kNone);
    planets.Close();
    ViewerRig rig;
    const Readout r = RunReadout(rig, kMine);
    EXPECT_TRUE(Written(r.open, {340, 50, 639, 200}, 88, 12, "Homeworld", 15));
}

TEST(CursorReadout, AnEmptyCellDoesNothingEvenIfTheIndexNamesIt) {
    // kNotInGrid and 1,1 hold no planet; the readout must leave the screen untouched for both.
    for (FixtureCell cell : {kNotInGrid, FixtureCell{1, 1}}) {
        SCOPED_TRACE(::testing::Message() << cell.x << "," << cell.y);
        TempWorkDir dir;
        WriteFixtureData();
        ViewerRig rig;
        rig.DrawMapWindow(false);
        rig.PointAtCell(cell.x, cell.y);
        EXPECT_TRUE(rig.DoesNothing([](Viewer& v) { ShowCursorReadout(v, v.cursor, true); }));
    }
}

// What a click on a real map cell opens in the map window.
TEST(MapCellActions, ByShipsSwitchAndButton) {
    // With ships off, the left button gives some action and the right one gives the planet panel.
    // With ships on, both buttons give the same action, which differs from the ships-off left
    // action.
    EXPECT_NE(MapCellAction(false, kit::MouseButton::kLeft), nullptr);
    EXPECT_EQ(MapCellAction(false, kit::MouseButton::kRight), &OpenPlanetPanel);
    EXPECT_EQ(MapCellAction(true, kit::MouseButton::kLeft),
              MapCellAction(true, kit::MouseButton::kRight));
    EXPECT_NE(MapCellAction(true, kit::MouseButton::kLeft),
              MapCellAction(false, kit::MouseButton::kLeft));
}

}  // namespace
}  // namespace quindar::testing
