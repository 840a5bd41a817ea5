// Button dispatch as tables: each command loop lists its buttons in the order
// it tests them, with the handler each one runs. A new screen is one file
// with its entry point and one row in the table of the loop that opens it.
#pragma once

#include <span>

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// What a handler tells its loop.
enum class LoopStep { kStay, kLeave };
using ButtonHandler = LoopStep (*)(Viewer&);

template <typename Id>
struct ButtonAction {
    Id button;
    // nullptr: the button is drawn and takes the click, but has no action yet.
    ButtonHandler act = nullptr;
    // The button exists only while the ships switch is on.
    bool needs_ships = false;
};

// The first row, in table order, whose button face holds (x, y); nullptr for
// none.
template <typename Id>
const ButtonAction<Id>* HitButton(std::span<const ButtonAction<Id>> table, bool ships_on, int x,
                                  int y) {
    for (const ButtonAction<Id>& row : table) {
        if (row.needs_ships && !ships_on) continue;
        if (FaceOf(row.button).Contains(x, y)) return &row;
    }
    return nullptr;
}

// Runs the row's handler; a row without one stays in the loop.
template <typename Id>
LoopStep Run(const ButtonAction<Id>& row, Viewer& v) {
    return row.act == nullptr ? LoopStep::kStay : row.act(v);
}

}  // namespace quindar
