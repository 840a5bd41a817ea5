#include "kit/frame_line.h"

#include <cstdlib>

#include "kit/graph.h"

namespace kit {
namespace {

// The Bresenham walk of Graph's line drawing, with the position kept as a
// pointer into the frame: a step in x moves one byte, a step in y one row.
// Every pixel between the ends lies in the ends' bounding box, so on the
// frame, and the pointer reaches the far end exactly when both coordinates
// do.
template <typename Combine>
void Walk(Frame& frame, int x1, int y1, int x2, int y2, Combine combine) {
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int step_x = x1 < x2 ? 1 : -1;
    const int step_y = y1 < y2 ? kScreenWidth : -kScreenWidth;
    uint8_t* p = frame.Row(y1) + x1;
    uint8_t* const end = frame.Row(y2) + x2;
    if (dy == 0) {
        // A row: the walk only steps in x. Each pixel is combined once with
        // its own old value, so the order does not matter.
        uint8_t* first = p < end ? p : end;
        uint8_t* const last = p < end ? end : p;
        for (; first <= last; ++first) *first = combine(*first);
        return;
    }
    int err = dx + dy;
    for (;;) {
        *p = combine(*p);
        if (p == end) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p += step_x;
        }
        if (e2 <= dx) {
            err += dx;
            p += step_y;
        }
    }
}

}  // namespace

void DrawSolidLineInFrame(Frame& frame, int x1, int y1, int x2, int y2, uint8_t color, int mode) {
    // The same results as the per-pixel combination of Graph: every value
    // written is a palette index 0-15.
    switch (mode) {
        case kXorPut:
            Walk(frame, x1, y1, x2, y2,
                 [color](uint8_t old) -> uint8_t { return (old ^ color) & 15; });
            return;
        case kOrPut:
            Walk(frame, x1, y1, x2, y2,
                 [color](uint8_t old) -> uint8_t { return (old | color) & 15; });
            return;
        case kAndPut:
            Walk(frame, x1, y1, x2, y2,
                 [color](uint8_t old) -> uint8_t { return old & color & 15; });
            return;
        case kNotPut: {
            const auto value = static_cast<uint8_t>(~color & 15);
            Walk(frame, x1, y1, x2, y2, [value](uint8_t) { return value; });
            return;
        }
        default: {
            const auto value = static_cast<uint8_t>(color & 15);
            Walk(frame, x1, y1, x2, y2, [value](uint8_t) { return value; });
            return;
        }
    }
}

}  // namespace kit
