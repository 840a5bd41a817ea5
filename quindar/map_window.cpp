#include "quindar/map_window.h"

#include <array>

#include "quindar/cursor_readout.h"
#include "quindar/cursor_tracking.h"
#include "quindar/data_watcher.h"
#include "quindar/draw_scope.h"
#include "quindar/fleet_panel.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/planet/planet_editor.h"
#include "quindar/vectors.h"
#include "quindar/who_is.h"
#include "quindar/zoom_loop.h"

namespace quindar {
namespace {

LoopStep Exit(Viewer&) { return LoopStep::kLeave; }

// Inverts the ships switch and brings the map and the column up to date.
LoopStep ToggleShips(Viewer& v) {
    const bool was_on = v.ships_on;
    v.ships_on = !was_on;
    if (was_on) {
        DrawGrid(v.canvas());
        DrawKnownPlanets(v.canvas(), v, v.who_is);
    } else {
        DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
        if (v.vectors_on) MapVectors(v, false);
    }
    DrawMapMenuColumn(v);
    return LoopStep::kStay;
}

LoopStep ToggleVectors(Viewer& v) {
    MapVectors(v, true);
    return LoopStep::kStay;
}

constexpr std::array<ButtonAction<MapButton>, 5> kActions = {{
    {MapButton::kZoom, Stay<RunZoom>},
    {MapButton::kWhoIs, Stay<RunWhoIsMenu>},
    {MapButton::kExit, Exit},
    {MapButton::kShips, ToggleShips},
    {MapButton::kVectors, ToggleVectors, true},
}};

void ShowMarkedReadout(Viewer& v, Cell cell) { ShowCursorReadout(v, cell, true); }

// [ships switch on][right button]
constexpr CellHandler kCellActions[2][2] = {
    {ShowMarkedReadout, OpenPlanetPanel},
    {ShowFleetPanel, ShowFleetPanel},
};

// A click on the map: the cell's panel when the cursor cell is real. The
// cell is taken again first: the motion that brought the pointer there may
// have arrived in the same pass as the press, after this pass's tracking.
void ClickMapCell(Viewer& v, kit::MouseButton button) {
    TrackCursor(v);
    if (!v.cursor.Real()) return;
    if (const CellHandler act = MapCellAction(v.ships_on, button)) act(v, v.cursor);
}

}  // namespace

std::span<const ButtonAction<MapButton>> MapWindowActions() { return kActions; }

CellHandler MapCellAction(bool ships_on, kit::MouseButton button) {
    return kCellActions[ships_on ? 1 : 0][button == kit::MouseButton::kRight ? 1 : 0];
}

bool HitMapButton(int x, int y, bool ships_on, MapButton& hit) {
    return HitButtonId(MapWindowActions(), ships_on, x, y, hit);
}

void DrawMapWindow(Viewer& v) {
    DrawMapMenuColumn(v);
    DrawKnownPlanets(v.canvas(), v, v.who_is);
    if (v.ships_on) DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
    if (v.ships_on && v.vectors_on) MapVectors(v, false);
}

// The map drawn anew from the tables after they were loaded again: the grid
// (whose clearing takes the right edge of the cell info box's frame), the
// planets, the ships and vectors as switched, and the cell info box.
void RedrawMap(Viewer& v) {
    DrawGrid(v.canvas());
    {
        kit::Graph& g = v.graph;
        DrawingKept kept(g);
        g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
        g.SetColor(11);
        g.Rectangle(kCellInfoFrame.x1, kCellInfoFrame.y1, kCellInfoFrame.x2, kCellInfoFrame.y2);
    }
    DrawKnownPlanets(v.canvas(), v, v.who_is);
    if (v.ships_on) DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
    if (v.ships_on && v.vectors_on) MapVectors(v, false);
    DrawCellInfoBox(v.canvas(), v, v.cursor);
}

void RunMapWindow(Viewer& v) {
    DrawMapWindow(v);
    for (;;) {
        if (v.input.quit_requested()) break;
        if (ReloadIfChanged(v)) RedrawMap(v);
        TrackCursor(v);
        if (v.cell_changed) DrawCellInfoBox(v.canvas(), v, v.cursor);
        const LoopEvent e = NextLoopEvent(v, kit::Button::kEither);
        if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) break;
        if (e.kind != LoopEventKind::kClick) continue;
        const ButtonAction<MapButton>* row =
            e.button == kit::MouseButton::kLeft
                ? HitButton(MapWindowActions(), v.ships_on, e.at.x, e.at.y)
                : nullptr;
        if (row == nullptr) {
            ClickMapCell(v, e.button);
        } else if (Run(*row, v) == LoopStep::kLeave) {
            break;
        }
    }
    if (v.ships_on) DrawGrid(v.canvas());
    DrawMainMenuColumn(v);
    DrawGridPlanets(v.canvas(), v.grid, false);
}

}  // namespace quindar
