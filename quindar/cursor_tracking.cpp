#include "quindar/cursor_tracking.h"

#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map_geometry.h"

namespace quindar {

kit::PointerPosition ReadPointer(Viewer& v) { return v.mouse.Read(); }

namespace {

// Reads the pointer into `cursor` through `to_cell`; when the cell differs
// from `shown`, shows it in the readout boxes. Sets the cell-changed flag.
template <typename ToCell>
void Track(Viewer& v, Cell& cursor, Cell& shown, ToCell to_cell) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetViewPort(kButtonColumnView.x1, kButtonColumnView.y1, kButtonColumnView.x2,
                  kButtonColumnView.y2, true);
    const kit::PointerPosition p = ReadPointer(v);
    cursor = to_cell(p.x, p.y);
    v.cell_changed = false;
    if (cursor != shown) {
        v.cell_changed = true;
        shown = cursor;
        ShowCellCoordinates(v, ReadoutText(cursor.x), ReadoutText(cursor.y));
    }
}

}  // namespace

void TrackCursor(Viewer& v) { Track(v, v.cursor, v.shown, CellUnderPointer); }

void TrackZoomCursor(Viewer& v) {
    const Cell centre = v.zoom_centre;
    Track(v, v.zoom_cursor, v.zoom_shown,
          [centre](int x, int y) { return ZoomCellUnderPointer(x, y, centre); });
}

}  // namespace quindar
