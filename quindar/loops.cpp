#include "quindar/loops.h"

#include "kit/graph.h"
#include "kit/mouse.h"
#include "kit/transforms.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map.h"

namespace quindar {
namespace {

// Inverts the ships switch and brings the map and the column up to date.
void ToggleShips(Viewer& v) {
    const bool was_on = v.ships_on;
    v.ships_on = !was_on;
    if (was_on) {
        DrawGrid(v);
        DrawGridPlanets(v, true);
        DrawIndexedPlanets(v);
    } else {
        DrawFleetsAndStarbases(v);
    }
    DrawMapMenuColumn(v);
}

// Reads the pointer into the pointer position.
kit::PointerPosition ReadPointer(Viewer& v) {
    const kit::PointerPosition p = v.mouse.Read();
    v.pointer_x = p.x;
    v.pointer_y = p.y;
    return p;
}

}  // namespace

Cell CellUnderPointer(int x, int y) {
    const uint8_t column = kit::MapColumnFromX(static_cast<int16_t>(x));
    const uint8_t row = kit::MapRowFromY(static_cast<int16_t>(y));
    if (column == 0 || row == 0) return {0, 0};
    return {column, row};
}

void TrackCursor(Viewer& v) {
    kit::Graph& g = v.graph;
    TextSettingsKept kept(g);
    g.SetViewPort(kButtonColumnView.x1, kButtonColumnView.y1, kButtonColumnView.x2,
                  kButtonColumnView.y2, true);
    const kit::PointerPosition p = ReadPointer(v);
    const Cell cell = CellUnderPointer(p.x, p.y);
    v.cursor = cell;
    v.cell_changed = false;
    if (cell != v.shown) {
        v.cell_changed = true;
        v.shown = cell;
        ShowCellCoordinates(v, ReadoutText(cell.x), ReadoutText(cell.y));
    }
}

void DrawStartScreen(Viewer& v) {
    ClearStartScreen(v);
    v.mouse.Show();
    DrawGrid(v);
    DrawGridPlanets(v, false);
    DrawMainMenuColumn(v);
}

void DrawMapWindow(Viewer& v) {
    DrawMapMenuColumn(v);
    DrawGridPlanets(v, true);
    DrawIndexedPlanets(v);
    if (v.ships_on) DrawFleetsAndStarbases(v);
}

void RunMapWindow(Viewer& v) {
    DrawMapWindow(v);
    for (;;) {
        if (v.input.quit_requested()) break;
        TrackCursor(v);
        UpdateCellInfoBox(v);
        if (v.mouse.ButtonPressed(kit::Button::kLeft)) {
            const kit::PointerPosition p = ReadPointer(v);
            MapButton hit;
            if (HitMapButton(p.x, p.y, v.ships_on, hit)) {
                if (hit == MapButton::kExit) break;
                if (hit == MapButton::kShips) ToggleShips(v);
                // Zoom, Who is and Vectors open their views in later versions.
            }
            // A click on a map cell opens its panels in later versions.
        } else if (v.mouse.ButtonPressed(kit::Button::kRight)) {
            ReadPointer(v);
            // A right click on a map cell opens its panels in later versions.
        }
    }
    if (v.ships_on) DrawGrid(v);
    DrawMainMenuColumn(v);
    DrawGridPlanets(v, false);
}

void RunMainMenu(Viewer& v) {
    for (;;) {
        if (v.input.quit_requested()) return;
        TrackCursor(v);
        if (!v.mouse.ButtonPressed(kit::Button::kLeft)) continue;
        const kit::PointerPosition p = ReadPointer(v);
        MainButton hit;
        if (!HitMainButton(p.x, p.y, hit)) continue;
        switch (hit) {
            case MainButton::kView:
                RunMapWindow(v);
                break;
            case MainButton::kQuit:
                return;
            default:
                // Status, Stands and Info open their panels in later versions.
                break;
        }
    }
}

}  // namespace quindar
