#include "quindar/startup.h"

#include <cstdint>
#include <memory>
#include <string>

#include <span>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "kit/graph.h"
#include "quindar/main_menu.h"

namespace quindar {
namespace {

// Opens `name`. A missing file is first created with `content` through a
// temporary file renamed into place, so a start stopped half-way never
// leaves a short file behind. A file that exists but cannot be opened (a
// folder, no read permission) stops the program here, where it is met.
void OpenOrCreate(ec::RecordFile& file, const char* name, std::span<const uint8_t> content = {}) {
    const ec::IoError opened = file.Open(name);
    if (opened == ec::IoError::kNone) return;
    if (ec::OpenForReadingError(name) == ec::IoError::kFileNotFound) {
        ec::Check(ec::WriteFileDurably(name, content));
        ec::Check(file.Open(name), "open", name);
        return;
    }
    ec::Check(opened, "open", name);
}

void LoadPositionGrid(Viewer& v) {
    ec::RecordFile& file = v.files.position;
    std::vector<uint8_t> zero_grid(ec::PositionGrid::kSize, 0);
    OpenOrCreate(file, kPositionFile, zero_grid);
    ec::Check(file.Read(v.grid), "read", kPositionFile);
}

void LoadProfile(Viewer& v) {
    ec::RecordFile file(ec::ProfileRecord::kSize);
    if (file.Open(kProfileFile) != ec::IoError::kNone) return;
    ec::Check(file.Read(v.profile), "read", kProfileFile);
    ec::Check(file.Close(), "close", kProfileFile);
}

void LoadEmpires(Viewer& v) {
    v.empires.fill(ec::EmpireRecord{});
    v.empire_count = 0;
    ec::RecordFile& file = v.files.empires;
    OpenOrCreate(file, kEmpireFile);
    while (!file.AtEnd()) {
        ec::EmpireRecord record;
        ec::Check(file.Read(record), "read", kEmpireFile);
        if (v.empire_count < kEmpireEntries) {
            v.empires[++v.empire_count] = record;
        } else {
            ++v.surplus.empires;
        }
    }
}

void LoadShips(Viewer& v) {
    v.ships.fill(ShipEntry{});
    int filled = 0;
    // Answers the entry number given to the record, or 0 when it stays out.
    auto add = [&](uint8_t kind, uint8_t x, uint8_t y, long index) -> int {
        // An entry with X 0 ends the map drawing, so a record off the map
        // (for example a starbase whose position did not convert) stays out.
        if (!OnMap(x, y)) return 0;
        if (filled >= kShipEntries || index > UINT16_MAX) {
            ++v.surplus.ships;
            return 0;
        }
        ShipEntry& entry = v.ships[++filled];
        entry.kind = kind;
        entry.x = x;
        entry.y = y;
        entry.record_index = static_cast<uint16_t>(index);
        return filled;
    };

    // The fleet file's reads go unchecked: a record that cannot be read
    // ends the fleets. Its opening is checked like the others', so that a
    // fleet file that cannot be opened stops the start, not the Quit.
    ec::RecordFile& fleets = v.files.fleets;
    OpenOrCreate(fleets, kFleetFile);
    while (!fleets.AtEnd()) {
        const long index = fleets.Position();
        ec::FleetRecord fleet;
        if (fleets.Read(fleet) != ec::IoError::kNone) break;
        if (const int e = add(kKindFleet, fleet.x, fleet.y, index)) v.fleet_records[e] = fleet;
    }

    ec::RecordFile& bases = v.files.starbases;
    OpenOrCreate(bases, kStarbaseFile);
    while (!bases.AtEnd()) {
        const long index = bases.Position();
        ec::StarbaseRecord base;
        ec::Check(bases.Read(base), "read", kStarbaseFile);
        if (const int e = add(kKindStarbase, base.x, base.y, index)) v.starbase_records[e] = base;
    }
}

void CloseChecked(ec::RecordFile& file, const char* name) {
    ec::Check(file.Close(), "close", name);
}

void WriteLine(const RunOptions& options, const std::string& line) {
    std::fprintf(options.out, "%s\n", line.c_str());
}

}  // namespace

void LoadPlanetIndex(Tables& v) {
    v.planets.fill(PlanetEntry{});
    v.planet_count = 0;
    v.surplus.planets = 0;
    ec::RecordFile& file = v.files.planets;
    OpenOrCreate(file, kPlanetFile);
    while (!file.AtEnd()) {
        ec::PlanetRecord planet;
        ec::Check(file.Read(planet), "read", kPlanetFile);
        // A record off the map names no cell: it could never be drawn or
        // found, and is left out of the index.
        if (!OnMap(planet.x, planet.y)) continue;
        // Record numbers are 16-bit; a record beyond that cannot be reached.
        if (v.planet_count >= kPlanetEntries || file.Position() > UINT16_MAX) {
            ++v.surplus.planets;
            continue;
        }
        PlanetEntry& entry = v.planets[++v.planet_count];
        entry.x = planet.x;
        entry.y = planet.y;
        entry.owner = planet.owner;
        entry.record_number = static_cast<uint16_t>(file.Position());
    }
    ec::Check(file.Identity(v.planet_file), "stat", kPlanetFile);
}

int StartGraphics(Viewer& v, std::string& message) {
    message.clear();
    kit::Graph& g = v.graph;
    if (g.RegisterBGIdriver(kit::BuiltinDriver::kEgaVga) < 0) return 0;
    if (g.RegisterBGIfont(kit::BuiltinFont::kSmall) < 0) return 0;
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    const int result = g.GraphResult();
    if (result != 0) {
        message = "Graphics error: " + g.GraphErrorMsg(result);
        return 1;
    }
    g.SetPalette(13, 45);
    // The pointer was started before the window existed; give the window
    // its visibility now.
    v.mouse.ApplyVisibility();
    return 0;
}

void LoadData(Viewer& v) {
    v.ships_on = false;
    v.vectors_on = false;
    LoadPositionGrid(v);
    LoadProfile(v);
    LoadEmpires(v);
    LoadPlanetIndex(v);
    LoadShips(v);
    v.who_is.on = false;
    v.who_is.count = 0;
    for (int i = 1; i <= 7; ++i) v.who_is.slots[i] = kWhoIsEmpty;
}

void ShutDown(Viewer& v, const RunOptions& options) {
    CloseChecked(v.files.fleets, kFleetFile);
    CloseChecked(v.files.position, kPositionFile);
    CloseChecked(v.files.empires, kEmpireFile);
    CloseChecked(v.files.planets, kPlanetFile);
    CloseChecked(v.files.starbases, kStarbaseFile);

    const char* yellow = options.ansi_colour ? "\x1b[93m" : "";
    const char* normal = options.ansi_colour ? "\x1b[0m" : "";
    std::fprintf(options.out, "%sQuindar 1.0\n", yellow);
    std::fprintf(options.out, "Ended.....%s\n", normal);
    const LoadSurplus& s = v.surplus;
    if (s.empires > 0) {
        WriteLine(options, std::to_string(s.empires) + " empires not shown (the viewer holds " +
                               std::to_string(kEmpireEntries) + ").");
    }
    if (s.planets > 0) {
        WriteLine(options, std::to_string(s.planets) + " planets not shown (the viewer holds " +
                               std::to_string(kPlanetEntries) + ").");
    }
    if (s.ships > 0) {
        WriteLine(options, std::to_string(s.ships) +
                               " fleets and starbases not shown (the viewer holds " +
                               std::to_string(kShipEntries) + ").");
    }
    std::fflush(options.out);
}

int RunQuindar(kit::Display& display, const RunOptions& options) {
    auto viewer = std::make_unique<Viewer>(display);
    Viewer& v = *viewer;
    v.saved_text_mode = kTextModeColour80;

    if (!v.mouse.Start()) {
        WriteLine(options, "Mouse Not Found!");
        return 0;
    }
    std::string message;
    if (const int code = StartGraphics(v, message); code != 0 || !v.graph.IsOpen()) {
        if (!message.empty()) WriteLine(options, message);
        std::fflush(options.out);
        return code;
    }

    LoadData(v);
    DrawStartScreen(v);
    RunMainMenu(v);

    v.graph.CloseGraph();
    ShutDown(v, options);
    return 0;
}

}  // namespace quindar
