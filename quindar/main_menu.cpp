/*
 * Runs the main menu: it draws the start screen, then loops over tracking the cursor, left clicks
 * and data reloads until Quit or a window close. The clicks are resolved against a table pairing
 * each main-menu button with its action. Window has no row in that table, so a click on it is
 * ignored.
 */
#include "quindar/main_menu.h"

#include <array>

#include "quindar/about_screen.h"
#include "quindar/cursor_tracking.h"
#include "quindar/data_watcher.h"
#include "quindar/empire_list.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/map_window.h"
#include "quindar/status_screen.h"

namespace quindar {
namespace {

// This is the only action shown here that returns kLeave and so ends the loop.
LoopStep Quit(Viewer&) { return LoopStep::kLeave; }

// The order of the rows is the order in which hits are tested.
constexpr std::array<ButtonAction<MainButton>, 5> kActions = {{
    {MainButton::kStatus, Stay<ShowEmpireStatus>},
    {MainButton::kStands, Stay<RunSortMenu>},
    {MainButton::kView, Stay<RunMapWindow>},
    {MainButton::kInfo, Stay<ShowAboutScreen>},
    {MainButton::kQuit, Quit},
}};

}  // namespace

std::span<const ButtonAction<MainButton>> MainMenuActions() { return kActions; }

bool HitMainButton(int x, int y, MainButton& hit) {
    // This passes false for the flag where RunMainMenu passes v.ships_on.
    return HitButtonId(MainMenuActions(), false, x, y, hit);
}

void DrawStartScreen(Viewer& v) {
    ClearStartScreen(v);
    v.mouse.Show();
    DrawGrid(v.canvas());
    DrawGridPlanets(v.canvas(), v.grid, false);
    DrawMainMenuColumn(v);
}

void RunMainMenu(Viewer& v) {
    for (;;) {
        if (v.input.quit_requested()) return;
        // When the data files have been reloaded, the grid and its planets are drawn again before
        // the cursor is tracked.
        if (ReloadIfChanged(v)) {
            DrawGrid(v.canvas());
            DrawGridPlanets(v.canvas(), v.grid, false);
        }
        TrackCursor(v);
        // Esc does nothing here: Quit is a button of its own.
        const LoopEvent e = NextLoopEvent(v, kit::Button::kLeft);
        // A quit event, such as closing the window, ends the menu the same way the Quit button
        // does.
        if (e.kind == LoopEventKind::kQuit) return;
        if (e.kind != LoopEventKind::kClick) continue;
        const ButtonAction<MainButton>* row =
            HitButton(MainMenuActions(), v.ships_on, e.at.x, e.at.y);
        // A click outside every tested button gives nullptr and the loop goes on.
        if (row != nullptr && Run(*row, v) == LoopStep::kLeave) return;
    }
}

}  // namespace quindar
