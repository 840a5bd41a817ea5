// The map geometry: screen points to cells at the bounds of the map and the
// zoom window, cells to points, and the round trip between the two.
#include "quindar/map_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quindar {
namespace {

TEST(MapGeometry, ScreenToCellAtTheBounds) {
    struct Case {
        std::string name;
        uint8_t (*transform)(int16_t);
        int16_t in;
        uint8_t out;
    };
    const std::vector<Case> cases = {
        {"map column left of the map", MapColumnFromX, 91, 0},
        {"map column first pixel", MapColumnFromX, 92, 1},
        {"map column end of cell 1", MapColumnFromX, 103, 1},
        {"map column start of cell 2", MapColumnFromX, 104, 2},
        {"map column last pixel", MapColumnFromX, 631, 45},
        {"map column 632", MapColumnFromX, 632, 0},
        {"map column negative is off", MapColumnFromX, -1, 0},
        {"map row above the map", MapRowFromY, 2, 0},
        {"map row top pixel", MapRowFromY, 3, 45},
        {"map row bottom pixel", MapRowFromY, 452, 1},
        {"map row end of row 1", MapRowFromY, 443, 1},
        {"map row start of row 2", MapRowFromY, 442, 2},
        {"map row below the map", MapRowFromY, 453, 0},
        {"map row negative is off", MapRowFromY, -100, 0},
        {"zoom column left", ZoomColumnFromX, 154, 0},
        {"zoom column first", ZoomColumnFromX, 155, 1},
        {"zoom column 196", ZoomColumnFromX, 196, 1},
        {"zoom column 197", ZoomColumnFromX, 197, 2},
        {"zoom column last", ZoomColumnFromX, 447, 7},
        {"zoom column right", ZoomColumnFromX, 448, 0},
        {"zoom row above", ZoomRowFromY, 52, 0},
        {"zoom row top", ZoomRowFromY, 53, 7},
        {"zoom row bottom", ZoomRowFromY, 366, 1},
        {"zoom row below", ZoomRowFromY, 367, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.transform(c.in), c.out) << c.name;
}

TEST(MapGeometry, PointerToCell) {
    struct Case {
        int x, y;
        Cell cell;
    };
    const Case cases[] = {
        {92, 452, {1, 1}},  {631, 3, {45, 45}}, {632, 200, {0, 0}}, {91, 200, {0, 0}},
        {200, 453, {0, 0}}, {200, 2, {0, 0}},   {103, 443, {1, 1}}, {104, 442, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(CellUnderPointer(c.x, c.y), c.cell);
    }
}

TEST(MapGeometry, CellToViewport) {
    EXPECT_EQ(ColumnToX(1), 18);
    EXPECT_EQ(ColumnToX(45), 546);
    EXPECT_EQ(RowToY(1), 447);
    EXPECT_EQ(RowToY(45), 7);
    EXPECT_EQ(ZoomColumnToX(20, 20), 146);
    EXPECT_EQ(ZoomColumnToX(17, 20), 20);
    EXPECT_EQ(ZoomColumnToX(23, 20), 272);
    EXPECT_EQ(ZoomRowToY(4, 4), 158);
    EXPECT_EQ(ZoomRowToY(7, 4), 23);
    EXPECT_EQ(ZoomRowToY(1, 4), 293);
}

// The zoom centre keeps the 7 x 7 window inside the galaxy; the block
// outline drawn while picking lies on the grid lines around those cells.
TEST(MapGeometry, ZoomWindowOfAChosenCell) {
    struct Case {
        const char* name;
        Cell chosen;
        Cell centre;
        BlockOutline outline;
    };
    // Grid lines: x = 12 * i, y = 10 * i - 9 (map viewport).
    const Case cases[] = {
        {"lower-left corner", {1, 1}, {4, 4}, {12, 381, 96, 451}},
        {"upper-right corner", {45, 45}, {42, 42}, {468, 1, 552, 71}},
        {"middle", {20, 25}, {20, 25}, {204, 171, 288, 241}},
        {"column 3 clamps like column 1", {3, 30}, {4, 30}, {12, 121, 96, 191}},
        {"first unclamped", {4, 42}, {4, 42}, {12, 1, 96, 71}},
        {"row 43 clamps to 42", {10, 43}, {10, 42}, {84, 1, 168, 71}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZoomCentreFor(c.chosen), c.centre);
        const BlockOutline o = ZoomBlockOutline(c.chosen);
        EXPECT_EQ(o, c.outline) << o.left << "," << o.top << "," << o.right << "," << o.bottom;
        // Columns centre - 3 to centre + 3 lie between the outline's sides.
        EXPECT_EQ(o.left, 12 * (c.centre.x - 3));
        EXPECT_EQ(o.right, 12 * (c.centre.x + 4));
        EXPECT_EQ(o.bottom, RowToY(c.centre.y - 3) + 4);
    }
}

TEST(MapGeometry, ZoomPointerToGalaxyCell) {
    struct Case {
        int x, y;
        Cell centre;
        Cell cell;
    };
    const Case cases[] = {
        {155, 366, {4, 4}, {1, 1}},      // bottom-left pixel of the window
        {447, 53, {4, 4}, {7, 7}},       // top-right pixel
        {301, 210, {20, 25}, {20, 25}},  // the centre cell
        {447, 53, {42, 42}, {45, 45}},  {154, 200, {20, 25}, {0, 0}},  // left of the window
        {300, 367, {20, 25}, {0, 0}},                                  // below it
        {40, 115, {20, 25}, {0, 0}},                                   // on the up arrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(ZoomCellUnderPointer(c.x, c.y, c.centre), c.cell);
    }
    EXPECT_TRUE(InZoomWindow(17, 22, {20, 25}));
    EXPECT_TRUE(InZoomWindow(23, 28, {20, 25}));
    EXPECT_FALSE(InZoomWindow(16, 25, {20, 25}));
    EXPECT_FALSE(InZoomWindow(20, 29, {20, 25}));
}

// Both directions agree: the centre of every cell lies in that cell, and
// every screen pixel of the map lies within the cell it names, no more than
// 6 pixels left or 5 right of the centre and 5 above or 4 below it (cells of
// 12 x 10 pixels).
TEST(MapGeometry, RoundTrip) {
    constexpr int kViewX = 80;
    constexpr int kViewY = 1;
    for (int c = 1; c <= 45; ++c) {
        EXPECT_EQ(MapColumnFromX(static_cast<int16_t>(kViewX + ColumnToX(c))), c) << c;
        EXPECT_EQ(MapRowFromY(static_cast<int16_t>(kViewY + RowToY(c))), c) << c;
    }
    int columns_seen = 0;
    for (int x = 0; x < 640; ++x) {
        const int c = MapColumnFromX(static_cast<int16_t>(x));
        if (c == 0) continue;
        ++columns_seen;
        const int dx = x - (kViewX + ColumnToX(c));
        EXPECT_TRUE(dx >= -6 && dx <= 5) << "x " << x << " column " << c;
    }
    int rows_seen = 0;
    for (int y = 0; y < 480; ++y) {
        const int r = MapRowFromY(static_cast<int16_t>(y));
        if (r == 0) continue;
        ++rows_seen;
        const int dy = y - (kViewY + RowToY(r));
        EXPECT_TRUE(dy >= -5 && dy <= 4) << "y " << y << " row " << r;
    }
    EXPECT_EQ(columns_seen, 45 * 12);
    EXPECT_EQ(rows_seen, 45 * 10);
}

}  // namespace
}  // namespace quindar
