// The main screen and its command loop: the start screen, and the main menu
// column whose buttons open the status screen, the empire list, the map
// window and the about screen, or end the program.
#pragma once

#include "quindar/button_actions.h"
#include "quindar/viewer.h"

namespace quindar {

// The main menu's buttons in the order the loop tests them, with what each
// does. Window has no action and is not tested.
std::span<const ButtonAction<MainButton>> MainMenuActions();

// Draws the start screen: the screen layout, the galaxy grid with the grid's
// planets and the main menu column.
void DrawStartScreen(Viewer& viewer);
// Runs the main menu loop until the player chooses Quit (or closes the
// window).
void RunMainMenu(Viewer& viewer);

// The button a left click at (x, y) acts on; false for none.
bool HitMainButton(int x, int y, MainButton& hit);

}  // namespace quindar
