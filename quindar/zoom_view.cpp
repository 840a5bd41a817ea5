/*
 * Draws the zoom view in two parts. TrackSelectionRectangle XOR-draws the outline of the block
 * around the cursor on the map and records it in v.selection and v.selection_drawn, so the same
 * outline drawn again erases it. DrawZoomWindow clears the zoom popup and draws the labelled grid.
 * It then draws grey discs for occupied grid cells, overdrawn by owner-coloured discs for recorded
 * planets, and finally the fleet and starbase marks.
 */
#include "quindar/zoom_view.h"

#include <string>

#include "kit/graph.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/map.h"
#include "quindar/map_geometry.h"

namespace quindar {
namespace {

constexpr int kZoomDiscRadius = 7;
constexpr int kZoomDiscDy = 2;
constexpr int kSelectionColour = 14;  // the readout's yellow

void SetContentView(kit::Graph& g) {
    g.SetViewPort(kZoomContentView.x1, kZoomContentView.y1, kZoomContentView.x2,
                  kZoomContentView.y2, true);
}

// In XOR mode a second identical call removes the outline.
void XorOutline(kit::Graph& g, const BlockOutline& o) {
    g.Rectangle(o.left, o.top, o.right, o.bottom);
}

// A planet disc with its light grey outline at the reference point (x, y).
void PutDisc(kit::Graph& g, int x, int y, int fill_colour) {
    g.SetColor(7);
    g.SetFillStyle(kit::kSolidFill, fill_colour);
    g.FillEllipse(x, y + kZoomDiscDy, kZoomDiscRadius, kZoomDiscRadius);
}

}  // namespace

void TrackSelectionRectangle(Viewer& v, bool erase_first) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetViewPort(kMapView.x1, kMapView.y1, kMapView.x2, kMapView.y2, true);
    g.SetColor(kSelectionColour);
    // Because of XOR mode, the old rectangle must be drawn exactly once more to vanish.
    g.SetWriteMode(kit::kXorPut);
    if (erase_first) {
        // Removing it draws the last rectangle once more, and only when one
        // is on the screen, so that a removal never leaves a stray outline.
        if (v.selection_drawn) {
            PointerHidden hidden(v.mouse);
            XorOutline(g, v.selection);
            v.selection_drawn = false;
        }
        return;
    }
    if (!v.cursor.Real()) return;
    const BlockOutline next = ZoomBlockOutline(v.cursor);
    // Drawing the same outline again would erase it, so an unchanged block is left alone.
    if (v.selection_drawn && next == v.selection) return;
    PointerHidden hidden(v.mouse);
    // The old outline is erased before the new one is drawn, since both are XOR.
    if (v.selection_drawn) XorOutline(g, v.selection);
    XorOutline(g, next);
    v.selection = next;
    v.selection_drawn = true;
}

void DrawZoomGrid(Canvas c, Cell centre) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 2);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    // Clearing the inner viewport wipes everything but the one-pixel frame; the full popup is then
    // used for lines and labels.
    g.SetViewPort(kZoomPopup.x1 + 1, kZoomPopup.y1 + 1, kZoomPopup.x2 - 1, kZoomPopup.y2 - 1, true);
    g.ClearViewPort();  // the popup's frame stays
    g.SetViewPort(kZoomPopup.x1, kZoomPopup.y1, kZoomPopup.x2, kZoomPopup.y2, true);
    // Column labels rise west to east and row labels fall top to bottom; with a reach of 3, centre
    // (20, 20) gives columns 17 to 23 and rows 23 down to 17.
    int column_label = centre.x - kZoomReach;
    int row_label = centre.y + kZoomReach;
    for (int r = 1; r <= 8; ++r) {
        g.SetColor(14);
        // Eight lines each way bound seven cells of 42 by 45: horizontal lines at y = 45r - 43 (2
        // to 317) and vertical lines at x = 42r + 12 (54 to 348).
        g.Line(40, 45 * r - 43, 348, 45 * r - 43);
        g.Line(42 * r + 12, 2, 42 * r + 12, 325);
        if (r <= 7) {
            g.SetColor(11);
            // Labels sit mid-cell: 42r + 33 is 21 right of the column's left line.
            g.OutTextXY(42 * r + 33, 340, std::to_string(column_label++));
            g.OutTextXY(30, 45 * r - 22, std::to_string(row_label--));
        }
    }
}

void DrawZoomPlanets(Canvas canvas, const Tables& t, Cell c) {
    kit::Graph& g = canvas.graph;
    DrawingKept kept(g);
    SetContentView(g);
    for (int x = c.x - kZoomReach; x <= c.x + kZoomReach; ++x) {
        for (int y = c.y - kZoomReach; y <= c.y + kZoomReach; ++y) {
            // Every non-zero grid cell gets a grey disc first; those with a planet record are
            // painted over below.
            if (t.grid.Cell(x, y) != 0) PutDisc(g, ZoomColumnToX(x, c.x), ZoomRowToY(y, c.y), 7);
        }
    }
    // Planets with a record in their owner colours; the who-is colours are
    // for the map only.
    for (int i = 1; i <= kPlanetEntries; ++i) {
        const PlanetEntry& e = t.planets[i];
        // The loop stops at the first entry with record_number 0, and entries after it are never
        // drawn.
        if (e.record_number == 0) break;
        if (!InZoomWindow(e.x, e.y, c)) continue;
        PutDisc(g, ZoomColumnToX(e.x, c.x), ZoomRowToY(e.y, c.y), OwnerColour(t, e.owner));
    }
}

void DrawZoomFleetsAndStarbases(Canvas canvas, const Tables& t, Cell c) {
    kit::Graph& g = canvas.graph;
    DrawingKept kept(g);
    PointerHidden hidden(canvas.mouse);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    SetContentView(g);
    FleetCounts counts{};
    for (int e = 1; e <= kShipEntries; ++e) {
        const ShipEntry& entry = t.ships[e];
        // The first entry with x of 0 ends the scan.
        if (entry.x == 0) break;
        if (!InZoomWindow(entry.x, entry.y, c)) continue;
        if (entry.kind == kKindFleet) {
            const ec::FleetRecord& fleet = t.fleet_records[e];
            // The fleet record's position decides where the mark goes, and checking OnMap first
            // keeps the counts index in bounds.
            if (!OnMap(fleet.x, fleet.y)) continue;
            // Fleets in a cell count from 1: the first three sit at dx -13, 0 and 13, and later
            // ones land on the third.
            const int n = ++counts[fleet.x][fleet.y];
            const int x = ZoomColumnToX(fleet.x, c.x) + ZoomFleetDx(n);
            const int y = ZoomRowToY(fleet.y, c.y);
            g.SetColor(13);
            g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 2);
            g.OutTextXY(x, y + kZoomFleetDy, "\xfe");
            if (n <= kZoomNumberedFleets) {
                g.SetColor(15);
                g.SetTextStyle(kit::kSmallFont, kit::kHorizDir, 2);
                g.OutTextXY(x, y + kZoomFleetNumberDy, kit::NumberText(fleet.number));
            }
        } else {
            const ec::StarbaseRecord& base = t.starbase_records[e];
            g.SetColor(15);
            g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 2);
            g.OutTextXY(ZoomColumnToX(base.x, c.x) + kZoomStarbaseDx,
                        ZoomRowToY(base.y, c.y) + kZoomStarbaseDy, "\x07");
        }
    }
}

// The grid goes first because it clears the popup; fleets and starbases go last so they lie over
// the discs.
void DrawZoomWindow(Canvas c, const Tables& t, Cell centre) {
    DrawZoomGrid(c, centre);
    DrawZoomPlanets(c, t, centre);
    DrawZoomFleetsAndStarbases(c, t, centre);
}

}  // namespace quindar
