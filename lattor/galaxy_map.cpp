#include "lattor/galaxy_map.h"

#include <algorithm>
#include <string>

namespace lattor {

const std::string_view kMapHeaderLine =
    " -|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|";

const std::string_view kLaterMapHeaderLine =
    "  -|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|-";

bool IsMapHeaderLine(std::string_view line) {
    return line == kMapHeaderLine || line == kLaterMapHeaderLine;
}

namespace {

constexpr uint8_t kLastStripBase = 37;
constexpr uint8_t kStripWidth = 18;

bool IsValidSize(int n) { return n == 18 || n == 27 || n == 36 || n == 45; }

// Floor division for a possibly negative numerator.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Stores every '*' of a row line in row `state.row_label`.
void TakeRow(MapScanState& state, std::string_view line, LineEvents& events) {
    const int y = state.row_label;
    for (std::size_t i = line.find('*'); i != std::string_view::npos; i = line.find('*', i + 1)) {
        const int x = ColumnOfMark(state.strip_base, static_cast<int>(i) + 1);
        // A mark left of the strip's first cell or right of the galaxy has
        // no cell; it is dropped rather than written outside the grid.
        if (x < 1 || x > ec::kGalaxySize) continue;
        state.grid.Cell(x, y) = 1;
        events.planets.push_back({x, y});
    }
}

}  // namespace

int ColumnOfMark(int strip_base, int pos) { return strip_base + FloorDiv(pos - 5, 4); }

uint8_t ParseMapSize(std::string_view line) {
    std::string_view field = line.substr(0, std::min<std::size_t>(2, line.size()));
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    if (field.empty()) return 0;
    int n = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return IsValidSize(n) ? static_cast<uint8_t>(n) : 0;
}

void ResetScan(MapScanState& state) { state = MapScanState{}; }

ScanStep ScanLine(MapScanState& state, std::string_view line, LineEvents& events) {
    // Emptied in place: the planet list keeps its storage from line to line.
    events.size_detected = false;
    events.planets.clear();
    line = line.substr(0, std::min<std::size_t>(line.size(), 255));
    const bool is_header = IsMapHeaderLine(line);
    if (!state.header_found && is_header) {
        state.header_found = true;
        state.strip_base = 1;
        state.map_size = 0;
        state.strict_rows = line == kLaterMapHeaderLine;
    }
    if (!state.header_found || is_header) return ScanStep::kNextLine;

    if (state.map_size == 0) {
        const uint8_t size = ParseMapSize(line);
        if (size == 0) return ScanStep::kFail;
        state.map_size = size;
        state.row_label = size;
        events.size_detected = true;
    }

    // Rows are taken in order from the top row down; lines that are not the
    // awaited row are passed over.
    if (!IsRowLine(state, line, state.row_label)) return ScanStep::kNextLine;

    TakeRow(state, line, events);
    --state.row_label;
    if (state.row_label == 0) {
        if (state.strip_base == kLastStripBase) return ScanStep::kFinish;
        state.row_label = state.map_size;
        state.strip_base = static_cast<uint8_t>(state.strip_base + kStripWidth);
    }
    return ScanStep::kNextLine;
}

bool IsRowLine(const MapScanState& state, std::string_view line, int label) {
    const std::string text = std::to_string(label);
    if (!state.strict_rows) return line.find(text) != std::string_view::npos;
    if (line.size() < 4 || line[3] != '|') return false;
    std::string head(line.substr(0, 2));
    std::erase(head, ' ');
    return head == text;
}

ScanStep ScanEnd(const MapScanState& state) {
    return state.header_found ? ScanStep::kFinish : ScanStep::kFail;
}

}  // namespace lattor
