#include "quindar/cursor_tracking.h"

#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map_geometry.h"

namespace quindar {

kit::PointerPosition ReadPointer(Viewer& v) {
    const kit::PointerPosition p = v.mouse.Read();
    v.pointer_x = p.x;
    v.pointer_y = p.y;
    return p;
}

void TrackCursor(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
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

}  // namespace quindar
