// The who-is filter: a small menu over the map window to switch the
// highlighting on and off, add an empire to the list, show the list and
// clear it. While the switch is on, the map shows the planets of the listed
// empires in the who-is colours of their slots (see MapOwnerColour).
#pragma once

#include <optional>

#include "quindar/viewer.h"

namespace quindar {

enum class WhoIsItem { kOnOff, kAddOwner, kShowWhoIs, kClearAll, kExit };

// The menu item whose band holds the screen point, if any.
std::optional<WhoIsItem> WhoIsItemAt(int x, int y);

// The line of the Add Owner list under a screen point: 1 to 25 for an
// empire line, 26 for "EXIT", 0 elsewhere (lines 27 to 29 included).
int AddOwnerLineAt(int x, int y);

enum class AddResult { kAdded, kAlreadyListed, kListFull };
// Adds empire line `line` (1 to 25) at the end of the list: refused when it
// is listed already or when every coloured slot is taken.
AddResult AddToWhoIs(WhoIsList& list, int line);

// Empties every slot; the switch keeps its state.
void ClearWhoIs(WhoIsList& list);

// Runs the menu until Exit, then brings the map marks up to date.
void RunWhoIsMenu(Viewer& v);

}  // namespace quindar
