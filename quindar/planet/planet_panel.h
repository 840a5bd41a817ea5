// The planet panel: everything the database knows about one planet, drawn
// into a popup the caller has opened. The read-only form waits for a left
// click and closes its popup; the form with buttons (planet_editor.h) stays
// open for Exit, Edit and Save.
#pragma once

#include <cstdint>
#include <string>

#include "common/records.h"
#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// Popups of the planet panel, by the side of the screen they go on: the left
// half for a planet right of column 22, the right half otherwise, so that
// the planet stays in sight.
inline constexpr bool PanelOnLeft(int cell_x) { return cell_x > 22; }
inline constexpr Rect ReadOnlyPanelRect(bool on_left) {
    return on_left ? Rect{50, 50, 350, 200} : Rect{340, 50, 639, 200};
}
inline constexpr Rect ButtonPanelRect(bool on_left) {
    return on_left ? Rect{50, 50, 350, 250} : Rect{340, 50, 639, 250};
}

// The record shown for a planet of the grid that has none yet: owner
// unknown, every number not available, texts empty.
ec::PlanetRecord BlankPlanetRecord(int x, int y);

// The owner line of the panel: its text and shadow colour, with the owner's
// name of OwnerName.
struct OwnerLine {
    std::string text;
    int shadow = 0;
    bool operator==(const OwnerLine&) const = default;
};
OwnerLine PanelOwnerLine(const Tables& tables, uint8_t owner);

// The value texts of the panel, "N/A" for values not available; the
// available points only for the player's own planet.
std::string ByteValueText(uint8_t value);
std::string WordValueText(int16_t value);
std::string EfficiencyText(uint8_t value);
std::string AvailablePointsText(const ec::PlanetRecord& record);

// Draws the labels and values of the record into the open popup, with the
// pointer hidden. Keeps the caller's drawing state.
void DrawPlanetPanel(Canvas c, const Tables& tables, const ec::PlanetRecord& record);

// The read-only panel for planet index entry `entry`, in the popup the
// caller opened with the pointer hidden: reads the record, draws it, waits
// for a left click (the right button does not close it), closes the popup
// and shows the pointer.
void ShowPlanetPanelReadOnly(Viewer& v, int entry);

}  // namespace quindar
