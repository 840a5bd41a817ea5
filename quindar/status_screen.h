// The empire status screen that the Status button opens: the player's empire
// profile typed into a frame over the map, closed by one click.
#pragma once

#include <string>
#include <vector>

#include "quindar/viewer.h"

namespace quindar {

// One typed item: shadowed text at (x, y) relative to the panel.
struct StatusItem {
    int x = 0;
    int y = 0;
    int colour = 0;
    int shadow = 0;
    std::string text;
};

// The items of the screen for a profile, in the order they are typed.
std::vector<StatusItem> StatusItems(const ec::ProfileRecord& profile);

// Opens the screen, types every item with its click, waits for a click of
// either button and closes it, restoring the map.
void ShowEmpireStatus(Viewer& viewer);

}  // namespace quindar
