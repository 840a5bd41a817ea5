// Scripted runs of the viewer through the zoom view on the fixture data:
// picking with the selection rectangle, the zoom window at a corner and in
// the middle, panning to and past the edges, the zoom cell info box, and the
// map put back exactly on EXIT.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/headless_display.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "shared_run.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

const char* kScript = R"(
click 40 165
shot map
click 40 265
shot picking
move {c1_1}
shot pick_1_1
move {c3_2}
shot pick_3_2
move 300 470
shot pick_off
move {c45_45}
shot pick_45_45
# a press off the map is used up and picking goes on
click 40 415
shot pick_after_off_click
click {c1_1}
shot zoom_corner
move {z5_5}
shot zoom_info
click {z5_5}
shot zoom_planet
click {z5_5}
shot zoom_planet_closed
move {z1_1}
click {z5_5}
shot zoom_planet_odd
click {z5_5}
move {z1_1}
move {z1_1}
click {z5_5}
shot zoom_planet_even
click {z5_5}
click 20 135
shot pan_west_at_edge
click 35 155
shot pan_south_at_edge
click 35 115
shot pan_north
click 40 220
shot after_exit
click 40 265
click {c4_5}
shot zoom_4_5
click 40 220
click 40 265
click {c25_25}
shot zoom_middle
move {z4_4}
shot middle_fleets_before
rclick {z4_4}
shot middle_fleet_panel
click {z4_4}
shot middle_fleets_closed
click 40 220
click 40 265
click {c45_45}
shot zoom_45_45
click 35 115
click 50 135
shot zoom_45_45_panned
click 40 220
click 40 115
click 40 365
)";

class ZoomRun : public SharedRun<ZoomRun> {
  public:
    static void WriteData() { WriteFixtureData(); }
    static std::string Script() {
        std::string s = kScript;
        s = Fill(s, "c1_1", MapPoint(1, 1));
        s = Fill(s, "c3_2", MapPoint(3, 2));
        s = Fill(s, "c45_45", MapPoint(45, 45));
        s = Fill(s, "c4_5", MapPoint(4, 5));
        s = Fill(s, "c25_25", MapPoint(25, 25));
        s = Fill(s, "z5_5", ZoomPoint(5, 5));
        s = Fill(s, "z1_1", ZoomPoint(1, 1));
        return Fill(s, "z4_4", ZoomPoint(4, 4));
    }
};

// The map viewport and the zoom popup on the screen.
constexpr int kMapX1 = 80, kMapY1 = 1, kMapX2 = 639, kMapY2 = 465;

TEST_F(ZoomRun, RunsToQuit) { ExpectRanToQuit(); }

TEST_F(ZoomRun, GoldenScreens) {
    EXPECT_TRUE(MatchesGolden("zoom_corner", "zoom_corner.png"));
    EXPECT_TRUE(MatchesGolden("zoom_middle", "zoom_middle_four_fleets.png"));
}

// The rectangle is the XOR outline of the 7 x 7 block along the grid lines:
// yellow on black, and every pixel under it changed.
TEST_F(ZoomRun, SelectionRectangleFollowsTheClampedCentre) {
    struct Case {
        const char* shot;
        int left, top, right, bottom;  // screen
    };
    const Case cases[] = {
        {"pick_1_1", 80 + 12, 1 + 381, 80 + 96, 1 + 451},
        {"pick_45_45", 80 + 468, 1 + 1, 80 + 552, 1 + 71},
    };
    const kit::Frame& before = Shot("picking");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const kit::Frame& f = Shot(c.shot);
        for (int x = c.left; x <= c.right; ++x) {
            for (int y : {c.top, c.bottom}) {
                ASSERT_EQ(int(f.At(x, y)), before.At(x, y) ^ 14) << "(" << x << ", " << y << ")";
            }
        }
        for (int y = c.top; y <= c.bottom; ++y) {
            for (int x : {c.left, c.right}) {
                ASSERT_EQ(int(f.At(x, y)), before.At(x, y) ^ 14) << "(" << x << ", " << y << ")";
            }
        }
        // Nothing else on the map changed.
        int changed = 0;
        for (int y = kMapY1; y <= kMapY2; ++y)
            for (int x = kMapX1 + 2; x <= kMapX2; ++x) changed += f.At(x, y) != before.At(x, y);
        EXPECT_EQ(changed, 2 * (c.right - c.left + 1) + 2 * (c.bottom - c.top - 1));
    }
    // Cells with the same clamped centre, and the pointer off the map, leave
    // the rectangle where it is; only the readout boxes follow the pointer.
    EXPECT_TRUE(SameOutside(Shot("pick_3_2"), Shot("pick_1_1"), 30, 10, 50, 40));
    EXPECT_TRUE(SameOutside(Shot("pick_off"), Shot("pick_1_1"), 30, 10, 50, 40));
    // Without a cell under the pointer yet, no rectangle.
    EXPECT_TRUE(SameOutside(Shot("picking"), Shot("map"), 0, 0, 81, 440));
    // A press off the map is used up: picking goes on, nothing drawn.
    EXPECT_TRUE(SameOutside(Shot("pick_after_off_click"), Shot("pick_45_45"), 30, 10, 50, 40));
}

TEST_F(ZoomRun, ExitPutsTheWholeFrameBack) {
    // The rectangle is gone, the map under the popup is back and the map
    // window's column is drawn again: the frame before Zoom, pixel for pixel.
    EXPECT_TRUE(Shot("after_exit") == Shot("map"));
}

TEST_F(ZoomRun, ZoomWindowFrameAndLabels) {
    const kit::Frame& f = Shot("zoom_corner");
    // Red frame of the popup.
    EXPECT_TRUE(AllOfColour(f, 100, 50, 450, 50, 4));
    EXPECT_TRUE(AllOfColour(f, 100, 400, 450, 400, 4));
    EXPECT_TRUE(AllOfColour(f, 100, 50, 100, 400, 4));
    // Column labels 1..7 under the window, row labels 7..1 down its left
    // side, light cyan, in the 8 x 8 font at size 2.
    const TextSpec labels{kit::kDefaultFont, 2, kit::kCenterText, 100, 50, 450, 400};
    PixelSet expected;
    for (int r = 1; r <= 7; ++r) {
        for (const PixelSet& p : {TextPixels(labels, 42 * r + 33, 340, std::to_string(r)),
                                  TextPixels(labels, 30, 45 * r - 22, std::to_string(8 - r))}) {
            expected.insert(p.begin(), p.end());
        }
    }
    // (Outside the content viewport, where a disc may be light cyan too.)
    PixelSet cyan = PixelsOfColour(f, 101, 51, 449, 399, 11);
    std::erase_if(cyan, [](const auto& p) {
        return p.first >= 155 && p.first <= 447 && p.second >= 53 && p.second <= 366;
    });
    EXPECT_TRUE(SamePixels(expected, cyan));
    // Eight yellow lines each way: the top line at y 52, the left at x 154.
    EXPECT_TRUE(AllOfColour(f, 154, 52, 154, 375, 14));
    EXPECT_TRUE(AllOfColour(f, 140, 52, 448, 52, 14));
    EXPECT_TRUE(AllOfColour(f, 448, 52, 448, 375, 14));
    EXPECT_TRUE(AllOfColour(f, 140, 367, 448, 367, 14));
}

// Planet discs: grey for a grid planet without a record, the owner colour
// with a record; a grey outline either way.
TEST_F(ZoomRun, PlanetDiscs) {
    struct Case {
        const char* shot;
        int column, row;  // window column and row (1 to 7, row 1 at the bottom)
        int fill;
    };
    const Case cases[] = {
        {"zoom_corner", 5, 5, 11},  // (5, 5): the Neutral empire's planet
        {"zoom_middle", 4, 4, 7},   // (25, 25): in the grid only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const kit::Frame& f = Shot(c.shot);
        const int cx = 175 + 42 * (c.column - 1);
        const int cy = 76 + 45 * (7 - c.row) + 2;
        EXPECT_EQ(int(f.At(cx, cy)), c.fill);
        EXPECT_EQ(int(f.At(cx + 6, cy)), c.fill);
        EXPECT_EQ(int(f.At(cx + 7, cy)), 7);  // the outline
        EXPECT_EQ(int(f.At(cx, cy - 7)), 7);
        EXPECT_EQ(int(f.At(cx + 8, cy)), 0);
    }
    // The corner window holds no other planet: every other cell's centre is black.
    const kit::Frame& f = Shot("zoom_corner");
    for (int column = 1; column <= 7; ++column) {
        for (int row = 1; row <= 7; ++row) {
            if (column == 5 && row == 5) continue;
            EXPECT_EQ(int(f.At(175 + 42 * (column - 1), 76 + 45 * (7 - row) + 2)), 0)
                << column << "," << row;
        }
    }
}

// Four fleets in a cell: marks at dx -13, 0, +13 with their numbers, the
// fourth over the third without a number.
TEST_F(ZoomRun, FourFleetsInACell) {
    const kit::Frame& f = Shot("zoom_middle");
    const TextSpec mark{kit::kDefaultFont, 2, kit::kCenterText, 155, 53, 447, 366};
    const TextSpec number{kit::kSmallFont, 2, kit::kCenterText, 155, 53, 447, 366};
    const int x = 146, y = 158;  // the centre cell's reference point
    // Drawn in order: mark 1, number 1, mark 2, number 2, mark 3, number 3,
    // then mark 4 where mark 3 is.
    std::map<std::pair<int, int>, int> expected;
    const int dxs[] = {-13, 0, 13, 13};
    for (int i = 0; i < 4; ++i) {
        for (const auto& p : TextPixels(mark, x + dxs[i], y - 15, "\xfe")) expected[p] = 13;
        if (i == 3) break;
        for (const auto& p : TextPixels(number, x + dxs[i], y - 10, std::to_string(i + 1)))
            expected[p] = 15;
    }
    PixelSet magenta, white;
    for (const auto& [p, colour] : expected) (colour == 13 ? magenta : white).insert(p);
    EXPECT_TRUE(SamePixels(magenta, PixelsOfColour(f, 155, 53, 447, 366, 13)));
    // The numbers 1, 2 and what mark 4 leaves of 3, in white; no "4".
    EXPECT_TRUE(SamePixels(
        white, PixelsOfColour(f, 155 + 146 - 30, 53 + 158 - 30, 155 + 146 + 30, 53 + 158, 15)));
}

TEST_F(ZoomRun, ZoomCellInfoBoxFollowsTheZoomCursor) {
    const kit::Frame& f = Shot("zoom_info");
    const TextSpec info{kit::kSmallFont, 4, kit::kCenterText, 1, 300, 80, 365};
    for (const auto& p : TextPixels(info, 40, 10, "Bazaar")) {
        ASSERT_EQ(int(f.At(p.first, p.second)), 14)
            << "name at (" << p.first << ", " << p.second << ")";
    }
    EXPECT_FALSE(PixelsOfColour(f, 1, 313, 80, 325, 12).empty());  // the empire's name
    // The readout shows the galaxy cell under the pointer: (5, 5).
    const TextSpec readout{kit::kDefaultFont, 1, kit::kCenterText, 0, 0, 79, 440};
    EXPECT_TRUE(
        SamePixels(TextPixels(readout, 40, 15, "5"), PixelsOfColour(f, 30, 10, 50, 20, 14)));
    EXPECT_TRUE(
        SamePixels(TextPixels(readout, 40, 35, "5"), PixelsOfColour(f, 30, 30, 50, 40, 14)));
    // Before, with the pointer outside the zoom window, the box was empty.
    EXPECT_TRUE(AllOfColour(Shot("zoom_corner"), 1, 300, 80, 365, 0));
}

// A left click on a zoom cell shows its planet without marking the map, a
// right click its fleets; closing either gives the zoom view back exactly.
TEST_F(ZoomRun, CellClicksOpenThePanels) {
    EXPECT_FALSE(Shot("zoom_planet") == Shot("zoom_info"));
    EXPECT_TRUE(Shot("zoom_planet_closed") == Shot("zoom_info"));
    // A click right after a move to an empty cell acts on the clicked cell,
    // whichever pass of the loop the motion and the press arrive in.
    EXPECT_TRUE(Shot("zoom_planet_odd") == Shot("zoom_planet"));
    EXPECT_TRUE(Shot("zoom_planet_even") == Shot("zoom_planet"));
    // The map mark of (5, 5), below the zoom popup, keeps its owner colour.
    const TextSpec mark{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};
    const PixelSet star = TextPixels(mark, 12 * 5 + 6, 457 - 50, "*");
    EXPECT_TRUE(SamePixels(star, PixelsOfColour(Shot("zoom_planet"), 136, 398, 156, 418, 11)));
    EXPECT_FALSE(Shot("middle_fleet_panel") == Shot("middle_fleets_before"));
    EXPECT_TRUE(Shot("middle_fleets_closed") == Shot("middle_fleets_before"));
}

TEST_F(ZoomRun, PanningMovesOneCellAndStopsAtTheEdges) {
    // West and south from the corner keep the centre at (4, 4): the same window.
    EXPECT_TRUE(Shot("pan_west_at_edge") == Shot("zoom_corner"));
    EXPECT_TRUE(Shot("pan_south_at_edge") == Shot("zoom_corner"));
    // North from (4, 4) is the window a zoom on (4, 5) opens.
    EXPECT_TRUE(Shot("pan_north") == Shot("zoom_4_5"));
    EXPECT_FALSE(Shot("pan_north") == Shot("zoom_corner"));
    // North and east from (42, 42): the same window again.
    EXPECT_TRUE(Shot("zoom_45_45_panned") == Shot("zoom_45_45"));
}

}  // namespace
}  // namespace quindar::testing
