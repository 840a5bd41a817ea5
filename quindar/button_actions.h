// Button dispatch as tables: each command loop lists its buttons in the order
// it tests them, with the handler each one runs. A new screen is one file
// with its entry point and one row in the table of the loop that opens it.
#pragma once

#include <span>

#include "quindar/command_loop.h"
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

// A row's click area: its button's face.
template <typename Id>
const Rect& AreaOf(const ButtonAction<Id>& row) {
    return FaceOf(row.button);
}

// The first row, in table order, whose button face holds (x, y); nullptr for
// none. A button that needs the ships switch takes no click while it is off.
template <typename Id>
const ButtonAction<Id>* HitButton(std::span<const ButtonAction<Id>> table, bool ships_on, int x,
                                  int y) {
    for (const ButtonAction<Id>& row : table) {
        if (row.needs_ships && !ships_on) continue;
        if (AreaOf(row).Contains(x, y)) return &row;
    }
    return nullptr;
}

// The same, answering the button hit in `hit`; false for none.
template <typename Id>
bool HitButtonId(std::span<const ButtonAction<Id>> table, bool ships_on, int x, int y, Id& hit) {
    const ButtonAction<Id>* row = HitButton(table, ships_on, x, y);
    if (row != nullptr) hit = row->button;
    return row != nullptr;
}

// The handler of a button that opens a screen and stays in the loop after
// it: Stay<ShowEmpireStatus>.
template <void (*Screen)(Viewer&)>
LoopStep Stay(Viewer& v) {
    Screen(v);
    return LoopStep::kStay;
}

// Runs the row's handler; a row without one stays in the loop.
template <typename Id>
LoopStep Run(const ButtonAction<Id>& row, Viewer& v) {
    return row.act == nullptr ? LoopStep::kStay : row.act(v);
}

}  // namespace quindar
