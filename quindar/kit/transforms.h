// Coordinate transforms between screen pixels, the cells of the 45 x 45
// galaxy map (viewport (80, 1)-(639, 465)) and the 7 x 7 zoom window
// (content viewport (155, 53)-(447, 366)). Screen inputs are 16-bit values
// compared unsigned, so a negative one is off the map; 0 means no cell.
#pragma once

#include <cstdint>

namespace kit {

uint8_t MapColumnFromX(int16_t x);
uint8_t MapRowFromY(int16_t y);
uint8_t ZoomColumnFromX(int16_t x);
uint8_t ZoomRowFromY(int16_t y);
// The centre of a map cell, in map-viewport coordinates.
int16_t ColumnToX(uint8_t column);
int16_t RowToY(uint8_t row);
// A galaxy cell in the zoom content viewport, for the zoom centre given.
int16_t ZoomColumnToX(uint8_t column, uint8_t centre_column);
int16_t ZoomRowToY(uint8_t row, uint8_t centre_row);

}  // namespace kit
