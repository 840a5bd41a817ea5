// Shared pieces of the Lattor tests: the sample captures and the positions
// they were made from, grid files as sets of cells, and small captures.
#pragma once

#include <cstdint>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/records.h"
#include "common/tests/temp_dir.h"

namespace lattor::testing {

// The temporary folder and file helpers of the common tests; a test file
// takes every helper of this header with `using namespace testing;`.
using ec::testing::ReadBytes;
using ec::testing::TempDir;
using ec::testing::WriteBytes;

using Cells = std::set<std::pair<int, int>>;

inline std::string SamplePath(const std::string& file) {
    return std::string(LATTOR_SAMPLES_DIR) + "/" + file;
}

// The planet cells listed in a positions file of samples/ ("X Y" per line).
inline Cells SamplePositions(const std::string& file) {
    std::ifstream in(SamplePath(file));
    Cells cells;
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        int x = 0, y = 0;
        if (fields >> x >> y) cells.insert({x, y});
    }
    return cells;
}

// The planet cells of samples/galaxyNN.positions.
inline Cells SamplePositions(int size) {
    return SamplePositions("galaxy" + std::to_string(size) + ".positions");
}

// The set cells of a grid file's bytes (cell [X, Y] is byte (X-1)*45+(Y-1));
// every byte must be 0 or 1.
inline bool GridCells(const std::vector<uint8_t>& bytes, Cells& cells) {
    cells.clear();
    if (bytes.size() != ec::PositionGrid::kSize) return false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] > 1) return false;
        if (bytes[i]) cells.insert({static_cast<int>(i / 45) + 1, static_cast<int>(i % 45) + 1});
    }
    return true;
}

// Lines joined with CR LF, as bytes.
inline std::vector<uint8_t> CaptureBytes(const std::vector<std::string>& lines,
                                         const std::string& eol = "\r\n") {
    std::string s;
    for (const auto& l : lines) s += l + eol;
    return std::vector<uint8_t>(s.begin(), s.end());
}

inline const std::string kHeader =
    " -|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|";

// A map row line: label in columns 1-2, a '*' in each given cell.
inline std::string RowLine(int label, const std::set<int>& cells, int width = 18) {
    std::string s = (label < 10 ? " " : "") + std::to_string(label) + "|";
    for (int c = 1; c <= width; ++c) s += cells.count(c) ? " * |" : "   |";
    return s;
}

}  // namespace lattor::testing
