#include "quindar/map_geometry.h"

namespace quindar {
namespace {

// The cell k (from 1) of a band of cells `size` pixels wide starting at
// `first`, for first <= v <= last; 0 otherwise. v is compared unsigned.
uint8_t CellFrom(uint16_t v, uint16_t first, uint16_t last, uint16_t size) {
    if (v < first || v > last) return 0;
    return static_cast<uint8_t>((v - first) / size + 1);
}

// The same counted from the bottom edge `last` upwards.
uint8_t CellFromBottom(uint16_t v, uint16_t first, uint16_t last, uint16_t size) {
    if (v < first || v > last) return 0;
    return static_cast<uint8_t>((last - v) / size + 1);
}

}  // namespace

uint8_t MapColumnFromX(int16_t x) { return CellFrom(static_cast<uint16_t>(x), 92, 631, 12); }
uint8_t MapRowFromY(int16_t y) { return CellFromBottom(static_cast<uint16_t>(y), 3, 452, 10); }
uint8_t ZoomColumnFromX(int16_t x) { return CellFrom(static_cast<uint16_t>(x), 155, 447, 42); }
uint8_t ZoomRowFromY(int16_t y) { return CellFromBottom(static_cast<uint16_t>(y), 53, 366, 45); }

Cell CellUnderPointer(int x, int y) {
    const uint8_t column = MapColumnFromX(static_cast<int16_t>(x));
    const uint8_t row = MapRowFromY(static_cast<int16_t>(y));
    if (column == 0 || row == 0) return {0, 0};
    return {column, row};
}

Cell ZoomCellUnderPointer(int x, int y, Cell centre) {
    const uint8_t column = ZoomColumnFromX(static_cast<int16_t>(x));
    const uint8_t row = ZoomRowFromY(static_cast<int16_t>(y));
    if (column == 0 || row == 0) return {0, 0};
    // Window column / row k (1 to 7) lies k - 4 cells from the centre.
    return {static_cast<uint8_t>(column + centre.x - 4), static_cast<uint8_t>(row + centre.y - 4)};
}

}  // namespace quindar
