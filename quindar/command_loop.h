// What one pass of a command loop takes from the input: a click of the
// buttons the loop listens to, the Esc key, or the end of the program; and
// the one hit test of the loops: the first row of a table whose area holds
// the point.
#pragma once

#include <span>

#include "kit/display.h"
#include "kit/mouse.h"
#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

enum class LoopEventKind {
    kNone,    // nothing for the loop in this pass
    kClick,   // a press of a button the loop listens to
    kEscape,  // Esc: the loop acts as its Exit would
    kQuit,    // the window is being closed, or Ctrl+Q: leave every loop
};

struct LoopEvent {
    LoopEventKind kind = LoopEventKind::kNone;
    kit::MouseButton button = kit::MouseButton::kLeft;
    kit::PointerPosition at;  // the pointer at a click
};

// One pass: takes one waiting input event and answers what it means for a
// loop that listens to `buttons` (left, right, or either with the left asked
// first).
LoopEvent NextLoopEvent(Viewer& v, kit::Button buttons);

// The first row whose area (AreaOf(row)) holds (x, y); nullptr for none.
template <typename Row>
const Row* HitArea(std::span<const Row> rows, int x, int y) {
    for (const Row& row : rows) {
        if (AreaOf(row).Contains(x, y)) return &row;
    }
    return nullptr;
}

}  // namespace quindar
