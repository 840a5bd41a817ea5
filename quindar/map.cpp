#include "quindar/map.h"

#include <string_view>

#include "common/dos_files.h"
#include "kit/graph.h"
#include "kit/text_helpers.h"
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

void PutMark(kit::Graph& g, int x, int y, int colour) {
    g.SetColor(colour);
    g.OutTextXY(ColumnToX(x), RowToY(y), kPlanetGlyph);
}

// The empire's name without trailing blanks; empty for a number beyond the
// loaded table.
std::string EmpireNameOf(const Viewer& v, uint8_t owner) {
    const ec::EmpireRecord* empire = v.EmpireOf(owner);
    return empire == nullptr ? std::string() : kit::TrimRight(empire->name.Str());
}

std::string Cut(std::string text, std::size_t n) {
    if (text.size() > n) text.resize(n);
    return text;
}

}  // namespace

ec::PlanetRecord ReadPlanetRecord(Tables& tables, int record_number) {
    ec::RecordFile& file = tables.files.planets;
    ec::PlanetRecord record;
    ec::Check(file.Seek(record_number - 1L), "seek", file.Name());
    ec::Check(file.Read(record), "read", file.Name());
    return record;
}

int OwnerColour(const Tables& v, uint8_t owner) {
    if (owner == ec::kOwnerPlayer) return 10;
    if (owner == ec::kOwnerFree) return 5;
    if (owner >= 1 && owner <= 25) {
        const ec::EmpireRecord* empire = v.EmpireOf(owner);
        if (empire == nullptr) return 7;  // beyond the loaded table: unknown
        return empire->status.Str() == "ENEMY" ? 12 : 11;
    }
    return 7;  // unknown, and codes that name no empire
}

int StatusColour(const ec::EmpireRecord& empire) {
    const std::string status = empire.status.Str();
    if (status == "ENEMY") return 4;
    if (status == "Neutral") return 2;
    if (status == "Dead") return 7;
    return 14;
}

int MapOwnerColour(const Viewer& v, uint8_t owner) {
    // Slots hold line numbers 1 to 25 of the empire list; an owner code that
    // names no loaded empire stays unknown even when its number is listed.
    if (v.who_is.on && v.EmpireOf(owner) != nullptr) {
        for (int k = 1; k <= 7; ++k) {
            if (v.who_is.slots[k] == owner) return kWhoIsColours[k - 1];
        }
    }
    return OwnerColour(v, owner);
}

void DrawGrid(Viewer& v) {
    kit::Graph& g = v.graph;
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    g.SetBkColor(0);
    g.SetLineStyle(kit::kSolidLn, 0, kit::kNormWidth);
    g.SetTextStyle(kit::kSmallFont, kit::kHorizDir, 2);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    SetMapView(g);
    g.ClearViewPort();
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

void DrawGridPlanets(Viewer& v, bool dim) {
    kit::Graph& g = v.graph;
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    SetMapView(g);
    SetMarkText(g);
    const ec::PositionGrid& grid = v.grid;
    for (int x = 1; x <= 45; ++x) {
        for (int y = 1; y <= 45; ++y) {
            if (grid.Cell(x, y) != 0) PutMark(g, x, y, dim ? 7 : 15);
        }
    }
}

void DrawIndexedPlanets(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(v.graph);
    SetMapView(g);
    SetMarkText(g);
    for (int i = 1; i <= kPlanetEntries; ++i) {
        const PlanetEntry& e = v.planets[i];
        if (e.record_number == 0) break;
        PutMark(g, e.x, e.y, MapOwnerColour(v, e.owner));
    }
}

void DrawPlanetMark(Viewer& v, int x, int y, int entry, bool has_record) {
    kit::Graph& g = v.graph;
    DrawingKept kept(v.graph);
    SetMapView(g);
    SetMarkText(g);
    PointerHidden hidden(v.mouse);
    const int colour = has_record ? MapOwnerColour(v, v.planets[entry].owner) : 7;
    PutMark(g, x, y, colour);
}

void HighlightCell(Viewer& v, int x, int y) {
    kit::Graph& g = v.graph;
    DrawingKept kept(v.graph);
    SetMapView(g);
    SetMarkText(g);
    PointerHidden hidden(v.mouse);
    PutMark(g, x, y, 14);
}

void DrawFleetsAndStarbases(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(v.graph);
    PointerHidden hidden(v.mouse);
    SetMapView(g);
    SetMarkText(g);
    v.cell_counters = {};
    for (int e = 1; e <= kShipEntries; ++e) {
        const ShipEntry& entry = v.ships[e];
        if (entry.x == 0) break;
        if (entry.kind == kKindFleet) {
            const ec::FleetRecord& fleet = v.fleet_records[e];
            if (!OnMap(fleet.x, fleet.y)) continue;
            const int n = ++v.cell_counters[fleet.x][fleet.y].fleets;
            g.SetColor(13);
            g.OutTextXY(ColumnToX(fleet.x) + FleetMarkDx(n), RowToY(fleet.y) + kFleetMarkDy,
                        kFleetGlyph);
        } else {
            const ec::StarbaseRecord& base = v.starbase_records[e];
            g.SetColor(15);
            g.OutTextXY(ColumnToX(base.x) + kStarbaseMarkDx, RowToY(base.y) + kStarbaseMarkDy,
                        kStarbaseGlyph);
        }
    }
}

void UpdateCellInfoBox(Viewer& v) {
    if (v.cell_changed) DrawCellInfoBox(v, v.cursor);
}

void DrawCellInfoBox(Viewer& v, Cell cell) {
    kit::Graph& g = v.graph;
    DrawingKept kept(v.graph);
    g.SetViewPort(kCellInfoBox.x1, kCellInfoBox.y1, kCellInfoBox.x2, kCellInfoBox.y2, true);
    g.ClearViewPort();
    if (!cell.Real() || v.grid.Cell(cell.x, cell.y) == 0) return;
    const int found = v.PlanetEntryAt(cell.x, cell.y);
    if (found == 0) return;
    const ec::PlanetRecord rec = ReadPlanetRecord(v, v.planets[found].record_number);
    PointerHidden hidden(v.mouse);
    g.SetColor(14);
    g.SetTextStyle(kit::kSmallFont, kit::kHorizDir, 4);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    g.OutTextXY(40, 10, Cut(kit::TrimRight(rec.name.Str()), 13));
    const uint8_t owner = rec.owner;
    if (owner == ec::kOwnerPlayer) {
        g.SetColor(15);
        g.OutTextXY(40, 20, "Yours");
    } else if (owner == ec::kOwnerUnknown) {
        g.SetColor(7);
        g.OutTextXY(40, 20, "UNKNOWN");
    } else if (owner == ec::kOwnerFree) {
        g.SetColor(7);
        g.OutTextXY(40, 20, "FREE");
    } else if (v.EmpireOf(owner) != nullptr) {
        g.SetColor(12);
        g.OutTextXY(40, 20, Cut(EmpireNameOf(v, owner), 13));
    } else {
        // A code that names no loaded empire shows as unknown.
        g.SetColor(7);
        g.OutTextXY(40, 20, "UNKNOWN");
    }
    g.SetColor(14);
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
