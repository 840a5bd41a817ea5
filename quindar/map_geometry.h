// The geometry of the galaxy map and the zoom window in one place: which
// cell lies under a screen point, and where a cell is drawn. The map
// viewport is (80, 1)-(639, 465), a cell 12 pixels wide and 10 high, row 1 at
// the bottom; the zoom content viewport is (155, 53)-(447, 366), 7 x 7 cells
// of 42 x 45 pixels. Screen inputs are 16-bit values compared unsigned, so a
// negative one is off the map; 0 means no cell.
#pragma once

#include <cstdint>

namespace quindar {

// A galaxy cell; (0, 0) is no cell.
struct Cell {
    uint8_t x = 0;
    uint8_t y = 0;
    bool Real() const { return x != 0 && y != 0; }
    bool operator==(const Cell&) const = default;
};

// Screen pixel to map column / row (1 to 45), or 0 off the map.
uint8_t MapColumnFromX(int16_t x);
uint8_t MapRowFromY(int16_t y);
// Screen pixel to zoom column / row (1 to 7), or 0 off the zoom window.
uint8_t ZoomColumnFromX(int16_t x);
uint8_t ZoomRowFromY(int16_t y);
// The galaxy cell under a screen point, or (0, 0) when either coordinate is
// off the map.
Cell CellUnderPointer(int x, int y);

// The centre of a map cell, in map-viewport coordinates.
inline constexpr int ColumnToX(int column) { return 12 * column + 6; }
inline constexpr int RowToY(int row) { return 457 - 10 * row; }
// A galaxy cell in the zoom content viewport, for the zoom centre given.
inline constexpr int ZoomColumnToX(int column, int centre_column) {
    return 42 * column - 42 * centre_column + 146;
}
inline constexpr int ZoomRowToY(int row, int centre_row) {
    return 45 * centre_row - 45 * row + 158;
}

// The zoom window shows the 7 x 7 cells around its centre; a centre kept
// between 4 and 42 keeps the window inside the galaxy.
inline constexpr int kZoomCentreMin = 4;
inline constexpr int kZoomCentreMax = 42;
inline constexpr int kZoomReach = 3;  // cells on each side of the centre
inline constexpr uint8_t ClampZoomCentre(int v) {
    return static_cast<uint8_t>(v < kZoomCentreMin ? kZoomCentreMin
                                                   : (v > kZoomCentreMax ? kZoomCentreMax : v));
}
// The zoom centre for a chosen cell.
inline constexpr Cell ZoomCentreFor(Cell chosen) {
    return {ClampZoomCentre(chosen.x), ClampZoomCentre(chosen.y)};
}
// Whether a galaxy cell lies in the zoom window around `centre`.
inline constexpr bool InZoomWindow(int x, int y, Cell centre) {
    return x >= centre.x - kZoomReach && x <= centre.x + kZoomReach && y >= centre.y - kZoomReach &&
           y <= centre.y + kZoomReach;
}
// The galaxy cell under a screen point in the zoom window around `centre`,
// or (0, 0) when the point is off the window.
Cell ZoomCellUnderPointer(int x, int y, Cell centre);

// The outline of the 7 x 7 block of cells that a zoom on `chosen` shows, in
// map-viewport coordinates, along the grid lines of the map.
struct BlockOutline {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const BlockOutline&) const = default;
};
inline constexpr BlockOutline ZoomBlockOutline(Cell chosen) {
    const Cell c = ZoomCentreFor(chosen);
    const int left = ColumnToX(c.x) - 42;
    const int top = RowToY(c.y) - 36;
    return {left, top, left + 84, top + 70};
}

}  // namespace quindar
