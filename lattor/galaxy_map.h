// The galaxy map reader: finds the game's ASCII galaxy map in a capture and
// records in which cells a planet ('*') stands. This part knows nothing of
// files or the console; it is fed the capture's lines one at a time and says
// after each one whether the scan goes on, the map is complete, or the
// capture is broken.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace lattor {

// The line that starts the map: a blank, a minus, a bar, then 18 cells of
// three minus signs and a bar. Compared exactly, blanks and length included.
extern const std::string_view kMapHeaderLine;

// The same line as the game's later version draws it: two blanks, a minus,
// a bar, 18 cells of three minus signs and a bar, and a closing minus (77
// characters). It starts the map like the line above; a map started by it
// takes its rows by the strict row test (see `strict_rows`).
extern const std::string_view kLaterMapHeaderLine;

// True when `line` is one of the two map header lines, exactly.
bool IsMapHeaderLine(std::string_view line);

// What the reader does after a line (or at the end of the capture).
enum class ScanStep {
    kNextLine,  // go on reading
    kFinish,    // the map is read: write the grid
    kFail,      // no map, or a map size that is none of 18, 27, 36, 45
};

struct PlanetMark {
    int x = 0;
    int y = 0;
    friend bool operator==(const PlanetMark&, const PlanetMark&) = default;
};

// What one line brought, for the caller's messages.
struct LineEvents {
    bool size_detected = false;       // this line fixed map_size
    std::vector<PlanetMark> planets;  // planets stored from this line, left to right
};

struct MapScanState {
    bool header_found = false;
    uint8_t strip_base = 1;  // X of the strip's first column: 1, 19 or 37
    uint8_t map_size = 0;    // 0 while unknown
    uint8_t row_label = 0;   // the row awaited next, counting down
    // Set when the later header started the map. Its frame has number lines
    // above and below every strip, which hold row labels too: a row is then
    // only a line whose first two characters, blanks removed, are the label
    // and whose fourth character is '|'. Otherwise a row is any line that
    // holds the label anywhere.
    bool strict_rows = false;
    ec::PositionGrid grid;
};

// Starts a scan: no header seen, empty grid.
void ResetScan(MapScanState& state);

// Handles one line of the capture (at most 255 characters are looked at).
ScanStep ScanLine(MapScanState& state, std::string_view line, LineEvents& events);

// The capture has ended: the map is complete as far as it went when its
// header was seen, otherwise there was no map.
ScanStep ScanEnd(const MapScanState& state);

// Reads the map size from the first two characters of a line, as a decimal
// number with leading blanks allowed; 0 when they are not a valid size.
uint8_t ParseMapSize(std::string_view line);

// True when `line` is the map row `label` under the row test of `state`.
bool IsRowLine(const MapScanState& state, std::string_view line, int label);

// The grid column of a '*' at 1-based character position `pos` in a row line
// of the strip starting at `strip_base`; may fall outside 1..45.
int ColumnOfMark(int strip_base, int pos);

}  // namespace lattor
