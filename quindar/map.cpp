/*
 * Draws the galaxy map layers into the map viewport: the grid with its numbers, the planet marks,
 * the fleets and starbases, and the cell info box. Each function holds scope guards that keep the
 * drawing settings, and most also hide the pointer. Each sets its own viewport and text style, so
 * the functions can be called in any order. Cells are numbered 1 to 45 and turned into pixel
 * centres by ColumnToX and RowToY.
 */
#include "quindar/map.h"

#include <string_view>

#include "common/dos_files.h"
#include "kit/graph.h"
#include "kit/text_helpers.h"
#include "quindar/contacts.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map_geometry.h"

namespace quindar {
namespace {

constexpr std::string_view kPlanetGlyph = "*";
constexpr std::string_view kFleetGlyph = "\xfe";     // code 254, a small square
constexpr std::string_view kStarbaseGlyph = "\x07";  // code 7, a bullet

void SetMapView(kit::Graph& g) {
    g.SetViewPort(kMapView.x1, kMapView.y1, kMapView.x2, kMapView.y2, true);
}

// The text style of the planet, fleet and starbase marks.
void SetMarkText(kit::Graph& g) {
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
}

// Every planet mark is the same glyph centred on the cell; only its colour differs.
void PutMark(kit::Graph& g, int x, int y, int colour) {
    g.SetColor(colour);
    g.OutTextXY(ColumnToX(x), RowToY(y), kPlanetGlyph);
}

// This keeps at most n bytes, so a 20-character name is shortened to its first 13.
std::string Cut(std::string text, std::size_t n) {
    if (text.size() > n) text.resize(n);
    return text;
}

}  // namespace

void DrawGrid(Canvas c) {
    kit::Graph& g = c.graph;
    PointerHidden hidden(c.mouse);
    DrawingKept kept(g);
    // Background colour 0 makes ClearViewPort blank the map to black.
    g.SetBkColor(0);
    g.SetLineStyle(kit::kSolidLn, 0, kit::kNormWidth);
    g.SetTextStyle(kit::kSmallFont, kit::kHorizDir, 2);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    SetMapView(g);
    g.ClearViewPort();
    // The loop runs to 46 so the closing lines are drawn. Column i lies between x = 12i and 12i +
    // 12, with its number at 12i + 6, so column 3 spans 36 to 48 and is labelled at 42. Row
    // numbers go at y = 455 - 10i, so row 1 is at the bottom and row 45 at the top.
    for (int i = 1; i <= 46; ++i) {
        g.SetColor(1);
        g.Line(12 * i, 1, 12 * i, 460);
        g.Line(1, 10 * i - 9, 551, 10 * i - 9);
        if (i <= 45) {
            const std::string text = std::to_string(i);
            g.SetColor(14);
            g.OutTextXY(12 * i + 6, 457, text);
            g.OutTextXY(6, 455 - 10 * i, text);
        }
    }
}

void DrawGridPlanets(Canvas c, const ec::PositionGrid& grid, bool dim) {
    kit::Graph& g = c.graph;
    PointerHidden hidden(c.mouse);
    DrawingKept kept(g);
    SetMapView(g);
    SetMarkText(g);
    for (int x = 1; x <= 45; ++x) {
        for (int y = 1; y <= 45; ++y) {
            // Dimmed marks use light grey (7) and undimmed ones white (15).
            if (grid.Cell(x, y) != 0) PutMark(g, x, y, dim ? 7 : 15);
        }
    }
}

void DrawIndexedPlanets(Canvas c, const Tables& t, const WhoIsList& who_is) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    SetMapView(g);
    SetMarkText(g);
    for (int i = 1; i <= kPlanetEntries; ++i) {
        const PlanetEntry& e = t.planets[i];
        // A record number of 0 ends the index, so the entries are packed from 1 with no gaps.
        if (e.record_number == 0) break;
        PutMark(g, e.x, e.y, MapOwnerColour(t, who_is, e.owner));
    }
}

void DrawKnownPlanets(Canvas c, const Tables& t, const WhoIsList& who_is) {
    DrawGridPlanets(c, t.grid, true);
    DrawIndexedPlanets(c, t, who_is);
}

void DrawPlanetMark(Canvas c, const Tables& t, const WhoIsList& who_is, Cell cell, int entry,
                    bool has_record) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    SetMapView(g);
    SetMarkText(g);
    PointerHidden hidden(c.mouse);
    // A planet without a record gets the same grey as a dimmed grid planet.
    const int colour = has_record ? MapOwnerColour(t, who_is, t.planets[entry].owner) : 7;
    PutMark(g, cell.x, cell.y, colour);
}

void HighlightCell(Canvas c, Cell cell) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    SetMapView(g);
    SetMarkText(g);
    PointerHidden hidden(c.mouse);
    PutMark(g, cell.x, cell.y, 14);
}

void DrawFleetsAndStarbases(Canvas c, const Tables& t, const WhoIsList& who_is) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    PointerHidden hidden(c.mouse);
    SetMapView(g);
    SetMarkText(g);
    FleetCounts counts{};
    for (int e = 1; e <= kShipEntries; ++e) {
        const ShipEntry& entry = t.ships[e];
        // An entry with x 0 ends the ship table.
        if (entry.x == 0) break;
        if (entry.kind == kKindFleet) {
            const ec::FleetRecord& fleet = t.fleet_records[e];
            if (!OnMap(fleet.x, fleet.y)) continue;
            // The per-cell count picks the mark place: the first fleet goes at dx -3, the second
            // at 0, and the third and later ones all at +3, each at dy -3. Starbases sit at +3,
            // +3.
            const int n = ++counts[fleet.x][fleet.y];
            g.SetColor(13);
            g.OutTextXY(ColumnToX(fleet.x) + FleetMarkDx(n), RowToY(fleet.y) + kFleetMarkDy,
                        kFleetGlyph);
        } else {
            const ec::StarbaseRecord& base = t.starbase_records[e];
            g.SetColor(15);
            g.OutTextXY(ColumnToX(base.x) + kStarbaseMarkDx, RowToY(base.y) + kStarbaseMarkDy,
                        kStarbaseGlyph);
        }
    }
    // The contacts are drawn last, over the player's own marks.
    DrawContacts(c, t, who_is);
}

void DrawCellInfoBox(Canvas c, const Tables& t, Cell cell) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    g.SetViewPort(kCellInfoBox.x1, kCellInfoBox.y1, kCellInfoBox.x2, kCellInfoBox.y2, true);
    // The box is cleared before the early returns, so a cell with nothing to show leaves it empty.
    g.ClearViewPort();
    if (!cell.Real() || t.grid.Cell(cell.x, cell.y) == 0) return;
    const int found = t.PlanetEntryAt(cell.x, cell.y);
    // PlanetEntryAt returns 0 when no index entry holds this cell.
    if (found == 0) return;
    const ec::PlanetRecord& rec = t.planet_records[found];
    PointerHidden hidden(c.mouse);
    g.SetColor(14);
    g.SetTextStyle(kit::kSmallFont, kit::kHorizDir, 4);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    // The name loses its trailing blanks and is cut to 13 characters to fit the 80-pixel box.
    g.OutTextXY(40, 10, Cut(kit::TrimRight(rec.name.Str()), 13));
    const OwnerKind kind = KindOfOwner(t, rec.owner);
    const bool empire = kind == OwnerKind::kEnemy || kind == OwnerKind::kEmpire;
    // White marks the player, light red (12) an enemy or empire owner, kLostColour a lost one, and
    // grey any other owner.
    g.SetColor(kind == OwnerKind::kPlayer ? 15
               : empire                   ? 12
               : kind == OwnerKind::kLost ? kLostColour
                                          : 7);
    g.OutTextXY(40, 20, kind == OwnerKind::kPlayer ? "Yours" : Cut(OwnerName(t, rec.owner), 13));
    g.SetColor(14);
    // A field holding its not-available marker is skipped, which leaves its fixed line (30 to 60)
    // blank.
    if (rec.armies != ec::kWordNotAvailable)
        g.OutTextXY(40, 30, "ARM." + kit::NumberText(rec.armies));
    if (rec.ground_batteries != ec::kWordNotAvailable)
        g.OutTextXY(40, 40, "BAT." + kit::NumberText(rec.ground_batteries));
    if (rec.efficiency != ec::kByteNotAvailable)
        g.OutTextXY(40, 50, kit::NumberText(rec.efficiency) + "%");
    if (rec.potential_production != ec::kByteNotAvailable)
        g.OutTextXY(40, 60, "MP:" + kit::NumberText(rec.potential_production));
}

}  // namespace quindar
