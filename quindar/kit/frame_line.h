// Lines stepped straight through frame memory, for lines known to lie wholly
// on the frame and inside the clip rectangle: no per-pixel clipping, style
// or mode decision. The pixel sequence is the one of Graph::Line (Bresenham
// from the first end to the second, both included, each pixel once).
#pragma once

#include <cstdint>

#include "kit/frame.h"

namespace kit {

// Draws a solid one-pixel line from (x1, y1) to (x2, y2), absolute
// coordinates, combining `color` with each pixel in write mode `mode`
// (kCopyPut, kXorPut, kOrPut, kAndPut or kNotPut). Both ends must lie on the
// frame.
void DrawSolidLineInFrame(Frame& frame, int x1, int y1, int x2, int y2, uint8_t color, int mode);

}  // namespace kit
