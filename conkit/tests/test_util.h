// Small helpers shared by the console kit tests.
#pragma once

#include <string>

#include "conkit/console.h"

namespace conkit::testing {

// Fills both video memories with a pattern in which every cell differs from
// its neighbours, so a test can tell whether any cell was changed.
inline void FillPattern(Console& con) {
    for (VideoMemory mem : {VideoMemory::kColour, VideoMemory::kMono}) {
        for (int row = 1; row <= kScreenRows; ++row) {
            for (int col = 1; col <= kScreenColumns; ++col) {
                const auto ch = static_cast<uint8_t>('A' + (row * 7 + col) % 26);
                const auto attr = static_cast<uint8_t>((row * 3 + col) % 120 + 1);
                con.Poke(mem, col, row, {ch, attr});
            }
        }
    }
}

// "(col,row)" for failure messages.
inline std::string At(int col, int row) {
    return "(" + std::to_string(col) + "," + std::to_string(row) + ")";
}

}  // namespace conkit::testing
