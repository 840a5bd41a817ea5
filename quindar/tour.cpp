#include "quindar/tour.h"

#include <memory>
#include <optional>

#include "kit/headless_display.h"
#include "kit/png.h"
#include "quindar/fleet_panel.h"
#include "quindar/map_geometry.h"
#include "quindar/pointer_script.h"
#include "quindar/startup.h"

namespace quindar {
namespace {

// Screen points, as "X Y", inside a map cell and inside a zoom-window cell.
std::string MapPoint(Cell c) {
    return std::to_string(86 + 12 * c.x) + " " + std::to_string(458 - 10 * c.y);
}
std::string ZoomPoint(Cell c, Cell centre) {
    const int column = c.x - centre.x + 4;
    const int row = c.y - centre.y + 4;
    return std::to_string(176 + 42 * (column - 1)) + " " + std::to_string(344 - 45 * (row - 1));
}

// A planet with a record in a grid cell, the player's first, within the
// zoom window around `centre` when one is given.
std::optional<Cell> PlanetCell(const Tables& t, std::optional<Cell> centre = std::nullopt) {
    std::optional<Cell> found;
    for (int i = 1; i <= kPlanetEntries && t.planets[i].record_number != 0; ++i) {
        const PlanetEntry& e = t.planets[i];
        if (t.grid.Cell(e.x, e.y) == 0) continue;
        if (centre && !InZoomWindow(e.x, e.y, *centre)) continue;
        if (e.owner == ec::kOwnerPlayer) return Cell{e.x, e.y};
        if (!found) found = Cell{e.x, e.y};
    }
    return found;
}

// A planet in the zoom window around `centre`: one with a record if any,
// else one the grid alone knows (its readout says there is no data).
std::optional<Cell> ZoomPlanetCell(const Tables& t, Cell centre) {
    if (const std::optional<Cell> known = PlanetCell(t, centre)) return known;
    for (int x = centre.x - kZoomReach; x <= centre.x + kZoomReach; ++x) {
        for (int y = centre.y - kZoomReach; y <= centre.y + kZoomReach; ++y) {
            if (t.grid.Cell(x, y) != 0)
                return Cell{static_cast<uint8_t>(x), static_cast<uint8_t>(y)};
        }
    }
    return std::nullopt;
}

std::optional<Cell> ShipCell(const Tables& t) {
    if (t.ships[1].x == 0) return std::nullopt;
    return Cell{t.ships[1].x, t.ships[1].y};
}

// The empire-list line to add to the who-is list: the first empire that owns
// a planet with a record, so that the highlighting shows; else line 1.
int WhoIsLine(const Tables& t) {
    for (int i = 1; i <= kPlanetEntries && t.planets[i].record_number != 0; ++i) {
        if (t.EmpireOf(t.planets[i].owner) != nullptr) return t.planets[i].owner;
    }
    return 1;
}

// The clicks the fleet panel of a cell waits for: one per page.
int PanelPages(const Tables& t, Cell c) {
    const ShipsAtCell n = CountShipsAt(t, c);
    return (n.fleets + 3) / 4 + (n.starbases + 3) / 4;
}

class Walk {
  public:
    void Shot(const std::string& name) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d-", ++shots_);
        text_ += "shot " + std::string(number) + name + "\n";
    }
    void Move(const std::string& at) { text_ += "move " + at + "\n"; }
    void Click(const std::string& at, int times = 1) {
        for (int i = 0; i < times; ++i) text_ += "click " + at + "\n";
    }
    void RightClick(const std::string& at) { text_ += "rclick " + at + "\n"; }
    // A click (or right click) that opens screen `name`, its picture, and the
    // clicks at `close_at` that close it again.
    void Open(const std::string& at, const std::string& name, const std::string& close_at,
              int closes = 1, bool right = false) {
        right ? RightClick(at) : Click(at);
        Shot(name);
        Click(close_at, closes);
    }
    const std::string& text() const { return text_; }

  private:
    std::string text_;
    int shots_ = 0;
};

}  // namespace

std::string TourScript(const Tables& t) {
    Walk w;
    w.Shot("start");
    w.Open("40 215", "status", "600 470");
    w.Click("40 265");
    w.Shot("sort-menu");
    w.Click("100 260");
    w.Shot("empire-list");
    w.Click("600 470");
    w.Click("100 285");
    w.Open("40 315", "about", "40 315");
    w.Shot("legend");
    w.Click("40 315");
    w.Click("40 165");
    w.Shot("map-window");
    const std::optional<Cell> planet = PlanetCell(t);
    if (planet) {
        w.Move(MapPoint(*planet));
        w.Shot("planet-summary");
        w.Open(MapPoint(*planet), "planet-readout", MapPoint(*planet));
    }
    w.Click("40 165");
    w.Shot("fleets-and-starbases");
    w.Click("40 215");
    w.Shot("vectors");
    const std::optional<Cell> ships = ShipCell(t);
    if (ships) {
        w.Open(MapPoint(*ships), "fleet-panel", MapPoint(*ships), PanelPages(t, *ships));
    }
    // Zoom on the ships, or on the middle of the galaxy.
    const Cell pick = ships.value_or(Cell{23, 23});
    const Cell centre = ZoomCentreFor(pick);
    w.Click("40 265");
    w.Move(MapPoint(pick));
    w.Shot("zoom-picking");
    w.Click(MapPoint(pick));
    w.Move("40 190");
    w.Shot("zoom");
    if (ships) {
        const std::string at = ZoomPoint(*ships, centre);
        w.Open(at, "zoom-fleet-panel", at, PanelPages(t, *ships), true);
    }
    if (const std::optional<Cell> near = ZoomPlanetCell(t, centre)) {
        w.Open(ZoomPoint(*near, centre), "zoom-planet-readout", ZoomPoint(*near, centre));
    }
    w.Click("40 190");
    w.Shot("zoom-vectors");
    w.Click("35 115");
    w.Shot("zoom-panned-north");
    w.Click("40 220");
    w.Click("40 415");
    w.Shot("who-is-menu");
    w.Click("150 397");
    w.Shot("who-is-add-owner");
    w.Click("300 " + std::to_string(50 + 10 * WhoIsLine(t)));  // the line's middle
    w.Open("150 407", "who-is-list", "150 150");
    w.Click("150 387");
    w.Click("150 427");
    w.Move("40 415");
    w.Shot("who-is-highlighted");
    w.Click("40 115");
    w.Click("40 365");
    return w.text();
}

int WriteTour(const std::string& dir, std::FILE* err) {
    std::string script;
    {
        // The walk's cells come from the data as the viewer loads it.
        kit::HeadlessDisplay display;
        auto viewer = std::make_unique<Viewer>(display);
        std::string message;
        if (StartGraphics(*viewer, message) != 0) {
            std::fprintf(err, "%s\n", message.c_str());
            return 1;
        }
        if (const ec::FileResult r = LoadData(*viewer); !r.Ok()) {
            std::printf("%s\n", ec::RuntimeErrorReport(r.error, r.Place()).c_str());
            return static_cast<int>(r.error);
        }
        script = TourScript(*viewer);
    }
    std::vector<Step> steps;
    std::string error;
    if (!ParseScript(script, steps, error)) {
        std::fprintf(err, "%s\n", error.c_str());
        return 1;
    }
    kit::HeadlessDisplay display;
    bool written = true;
    PushScript(display, steps,
               [&](const std::string& name, const kit::Frame& f, const kit::Palette& p) {
                   std::string why;
                   if (written && !kit::WritePng(dir + "/" + name + ".png", f, p, why)) {
                       std::fprintf(err, "%s\n", why.c_str());
                       written = false;
                   }
               });
    std::FILE* lines = std::tmpfile();
    RunOptions options;
    options.out = lines != nullptr ? lines : err;
    int code = 0;
    try {
        code = RunQuindar(display, options);
    } catch (const kit::ScriptExhausted&) {
        std::fprintf(err, "the tour lost its way: the viewer waited for more\n");
        code = 1;
    }
    if (lines != nullptr) std::fclose(lines);
    return written ? code : 1;
}

}  // namespace quindar
