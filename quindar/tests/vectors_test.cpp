// Scripted runs of the vectors on the map and in the zoom view, on data
// with moving and resting fleets and starbases: which lines are drawn and
// where they start and end, and that switching them off (or the ships)
// repaints exactly what was there before.
#include "quindar/vectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
click 40 165
shot ships_on
click 40 215
shot map_vectors
click 40 215
shot vectors_off
click 40 215
click 40 165
shot ships_off
click 40 165
shot ships_on_again
click 40 115
click 40 165
shot reentered
click 40 265
click {home}
move 40 190
shot zoom_plain
click 40 190
shot zoom_vectors
click 35 115
shot zoom_panned
click 35 155
shot zoom_back
click 40 190
shot zoom_off
click 40 220
shot after_zoom
click 40 115
click 40 365
)";

class VectorsRun : public SharedRun<VectorsRun> {
  public:
    static void WriteData() { WriteMovingShipsData(); }
    static std::string Script() {
        return Fill(kScript, "home", MapPoint(kShipsHome.x, kShipsHome.y));
    }
};

struct LineCase {
    const char* name;
    int x1, y1, x2, y2;  // in the viewport
};

// The pixels of the lines drawn in the viewport (screen corners given).
PixelSet LinePixels(const std::vector<LineCase>& lines, int vx1, int vy1, int vx2, int vy2) {
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    int driver = kit::kVga, mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    g.SetViewPort(vx1, vy1, vx2, vy2, true);
    g.SetColor(15);
    for (const LineCase& l : lines) g.Line(l.x1, l.y1, l.x2, l.y2);
    return PixelsOfColour(g.frame(), 0, 0, 639, 479, 15);
}

TEST(Vectors, MovingMeansAnotherCellAndAColumn) {
    struct Case {
        const char* name;
        Cell at, to;
        bool moving;
    };
    const Case cases[] = {
        {"no destination", {10, 10}, {0, 0}, false},
        {"destination is the position", {10, 10}, {10, 10}, false},
        {"another cell", {10, 10}, {11, 10}, true},
        {"row 0 with a column", {10, 10}, {10, 0}, true},
        {"column 0 with a row", {10, 10}, {0, 10}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMoving(c.at, c.to), c.moving) << c.name;
}

TEST_F(VectorsRun, RunsToQuit) { ExpectRanToQuit(); }

TEST_F(VectorsRun, GoldenScreens) {
    EXPECT_TRUE(MatchesGolden("map_vectors", "vectors_map.png"));
    EXPECT_TRUE(MatchesGolden("zoom_vectors", "vectors_zoom.png"));
}

// Map lines, light grey, from where each mark is drawn (fleets 3 pixels
// above the centre at dx -3, 0, +3; starbases 3 below and right) to the
// destination's centre (12 X + 6, 457 - 10 Y).
TEST_F(VectorsRun, MapLinesFromTheMarksToTheDestinations) {
    const std::vector<LineCase> lines = {
        {"first fleet of (20,20) to (30,20)", 243, 254, 366, 257},
        {"second fleet to (20,30)", 246, 254, 246, 157},
        {"third fleet to (10,10)", 249, 254, 126, 357},
        {"fourth fleet starts where the third does", 249, 254, 366, 157},
        {"destination row 0: to y 457", 171, 114, 174, 457},
        {"across the planet at (16,26)", 267, 234, 198, 197},
        {"moving starbase", 261, 280, 258, 217},
        // No line: fleet 5 (no destination), fleet 6 and starbase 2 (at
        // their destinations).
    };
    EXPECT_TRUE(SamePixels(LinePixels(lines, 80, 1, 639, 465),
                           PixelsOfColour(Shot("map_vectors"), 80, 1, 639, 465, 7)));
    // Nothing but the lines changed.
    EXPECT_TRUE(
        SameOutside(Shot("map_vectors"), Shot("ships_on"), 80 + 126, 1 + 114, 80 + 366, 1 + 457));
}

TEST_F(VectorsRun, SwitchingOffRepaintsTheMapAsItWas) {
    // Off again: grid, planets and marks repainted, the crossed planet mark whole.
    // Only the two columns the map viewport shares with the button column
    // differ: the grid's lines reach into them, and only the cell info box
    // frame is drawn again there.
    EXPECT_TRUE(SameOutside(Shot("vectors_off"), Shot("ships_on"), 80, 0, 81, 479));
    EXPECT_TRUE(AllOfColour(Shot("vectors_off"), 81, 299, 81, 370, 11));
    // Ships off with vectors on: no lines; ships on again: lines at once.
    EXPECT_TRUE(PixelsOfColour(Shot("ships_off"), 80, 1, 639, 465, 7).empty());
    EXPECT_TRUE(Shot("ships_on_again") == Shot("map_vectors"));
    // The switches are kept for the next visit of the map window.
    EXPECT_TRUE(Shot("reentered") == Shot("map_vectors"));
}

// Zoom lines around centre (20, 20), reference point of cell (X, Y) at
// (42 (X - 20) + 146, 45 (20 - Y) + 158): fleets from 15 above at dx -13, 0,
// +13, starbases from 10 right and 15 below, clipped to the window.
TEST_F(VectorsRun, ZoomLinesClippedToTheWindow) {
    const std::vector<LineCase> lines = {
        {"first fleet to (30,20)", 133, 143, 566, 158},
        {"second fleet to (20,30)", 146, 143, 146, -292},
        {"third fleet to (10,10)", 159, 143, -274, 608},
        {"fourth fleet from the third's place", 159, 143, 566, -292},
        {"from (22,22) out to (16,26)", 217, 53, -22, -112},
        {"starbase at (21,18), 2 below its mark", 198, 263, 188, -22},
        {"fleet outside the window to row 0", -119, -487, -106, 1058},
    };
    EXPECT_TRUE(SamePixels(LinePixels(lines, 155, 53, 447, 366),
                           PixelsOfColour(Shot("zoom_vectors"), 155, 53, 447, 366, 7)));
    EXPECT_TRUE(SameOutside(Shot("zoom_vectors"), Shot("zoom_plain"), 155, 53, 447, 366));
}

TEST_F(VectorsRun, ZoomVectorsFollowPansAndSwitchOff) {
    EXPECT_FALSE(PixelsOfColour(Shot("zoom_panned"), 155, 53, 447, 366, 7).empty());
    EXPECT_FALSE(Shot("zoom_panned") == Shot("zoom_vectors"));
    // Back to the same centre: the same window with its vectors.
    EXPECT_TRUE(Shot("zoom_back") == Shot("zoom_vectors"));
    // Off: the window drawn anew without them.
    EXPECT_TRUE(Shot("zoom_off") == Shot("zoom_plain"));
    // EXIT puts the map with its vectors back.
    EXPECT_TRUE(Shot("after_zoom") == Shot("map_vectors"));
}

}  // namespace
}  // namespace quindar::testing
