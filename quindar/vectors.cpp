#include "quindar/vectors.h"

#include "kit/graph.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/map_geometry.h"
#include "quindar/zoom_view.h"

namespace quindar {
namespace {

constexpr int kVectorColour = 7;
// A starbase's line starts 2 pixels below its mark in the zoom view.
constexpr int kZoomStarbaseLineDy = kZoomStarbaseDy + 2;

// Where marks and line ends lie: the map or the zoom window.
struct Placement {
    int (*column_to_x)(int column, int centre);
    int (*row_to_y)(int row, int centre);
    int (*fleet_dx)(int n);
    int fleet_dy;
    int starbase_dx;
    int starbase_dy;
};

int MapX(int column, int) { return ColumnToX(column); }
int MapY(int row, int) { return RowToY(row); }

constexpr Placement kOnMap{MapX, MapY, FleetMarkDx, kFleetMarkDy, kStarbaseMarkDx, kStarbaseMarkDy};
constexpr Placement kInZoom{ZoomColumnToX, ZoomRowToY,      ZoomFleetDx,
                            kZoomFleetDy,  kZoomStarbaseDx, kZoomStarbaseLineDy};

// Draws every vector in the current viewport. Fleets are counted per cell as
// the mark drawing counts them, so that each line starts at its own mark.
void DrawVectors(kit::Graph& g, const Tables& t, const Placement& at, Cell centre) {
    g.SetLineStyle(kit::kSolidLn, 0, kit::kNormWidth);
    g.SetColor(kVectorColour);
    FleetCounts counts{};
    auto line = [&](Cell from, int dx, int dy, Cell to) {
        g.Line(at.column_to_x(from.x, centre.x) + dx, at.row_to_y(from.y, centre.y) + dy,
               at.column_to_x(to.x, centre.x), at.row_to_y(to.y, centre.y));
    };
    for (int e = 1; e <= kShipEntries; ++e) {
        const ShipEntry& entry = t.ships[e];
        if (entry.x == 0) break;
        if (entry.kind == kKindStarbase) {
            const ec::StarbaseRecord& base = t.starbase_records[e];
            const Cell from{base.x, base.y};
            const Cell to{base.dest_x, base.dest_y};
            if (IsMoving(from, to)) line(from, at.starbase_dx, at.starbase_dy, to);
        } else {
            const ec::FleetRecord& fleet = t.fleet_records[e];
            if (!OnMap(fleet.x, fleet.y)) continue;
            const int n = ++counts[fleet.x][fleet.y];
            const Cell from{fleet.x, fleet.y};
            const Cell to{fleet.target_x, fleet.target_y};
            if (IsMoving(from, to)) line(from, at.fleet_dx(n), at.fleet_dy, to);
        }
    }
}

}  // namespace

void MapVectors(Viewer& v, bool toggle) {
    if (toggle) v.vectors_on = !v.vectors_on;
    kit::Graph& g = v.graph;
    PointerHidden hidden(v.mouse);
    if (v.vectors_on) {
        DrawingKept kept(g);
        g.SetViewPort(kMapView.x1, kMapView.y1, kMapView.x2, kMapView.y2, true);
        DrawVectors(g, v, kOnMap, {});
        return;
    }
    // Repainting the map takes the lines away and mends every mark they
    // crossed.
    DrawGrid(v.canvas());
    {
        DrawingKept kept(g);
        g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
        g.SetColor(11);
        // The grid's clearing took the right edge of the cell info box frame.
        g.Rectangle(kCellInfoFrame.x1, kCellInfoFrame.y1, kCellInfoFrame.x2, kCellInfoFrame.y2);
    }
    DrawKnownPlanets(v.canvas(), v, v.who_is);
    DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
}

void ZoomVectors(Viewer& v, bool toggle) {
    if (toggle) v.zoom_vectors_on = !v.zoom_vectors_on;
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    PointerHidden hidden(v.mouse);
    if (v.zoom_vectors_on) {
        g.SetViewPort(kZoomContentView.x1, kZoomContentView.y1, kZoomContentView.x2,
                      kZoomContentView.y2, true);
        DrawVectors(g, v, kInZoom, v.zoom_centre);
    } else if (toggle) {
        DrawZoomWindow(v.canvas(), v, v.zoom_centre);
    }
}

}  // namespace quindar
