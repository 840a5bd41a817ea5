// The fleet and starbase panel: every fleet and starbase of the player in the
// cursor cell, four blocks to a page, fleets first, then the starbases on a
// page of their own, then the enemy fleet contacts on a page of their own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// The fleets and starbases of the index at a cell, and the enemy fleet
// contacts there when they are counted.
struct ShipsAtCell {
    int fleets = 0;
    int starbases = 0;
    int contacts = 0;
};
ShipsAtCell CountShipsAt(const Tables& tables, Cell cell, bool with_contacts = false);

// The panel's screen rectangle for the cursor column and the fleet and
// starbase counts: one 70-pixel row per block up to four, on the half of the
// screen away from the cell.
Rect FleetPanelRect(int cursor_x, ShipsAtCell count);

// The orders line under "M> ": the orders up to before " now" for a Join
// order, otherwise the first word, with "Seek" as "Seek Home" and "No" as
// "No Standing Orders".
std::string FleetOrdersLine(std::string_view orders);

// 9 x battleships + 3 x cruisers + destroyers, in 16 bits.
int16_t AttackPower(const ec::FleetRecord& fleet);
// The attack power as the panel shows it: "?" when the battleships, cruisers
// or destroyers are unknown (9999).
std::string AttackPowerText(const ec::FleetRecord& fleet);

// Shows the panel for the cell (with the contacts there while the ships
// switch is on, after the fleets and starbases) and waits through its pages; a cell
// without fleets or starbases does nothing at all.
void ShowFleetPanel(Viewer& viewer, Cell cell);

}  // namespace quindar
