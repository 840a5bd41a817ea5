// The viewer's program state: one Viewer, created at start and kept to the
// end, made of the platform parts (graphics screen, mouse and keyboard, popup
// stack), the tables loaded from the data files with the files kept open, and
// the state of the command loops and the map. Every viewer routine takes it
// by reference.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/dos_files.h"
#include "common/file_names.h"
#include "common/records.h"
#include "kit/display.h"
#include "kit/draw_helpers.h"
#include "kit/graph.h"
#include "kit/input.h"
#include "kit/mouse.h"
#include "kit/popup.h"
#include "quindar/map_geometry.h"

namespace quindar {

// Table sizes. Tables are numbered from 1 like the records' owner codes and
// entry numbers; element 0 of each array is unused.
inline constexpr int kEmpireEntries = 25;
// One planet entry per cell of the galaxy, so that every planet of a
// database larger than the classic 125 records is shown.
inline constexpr int kPlanetEntries = 2025;
inline constexpr int kShipEntries = 500;

// The file names as the viewer spells them (found in any letter case).
inline constexpr const char* kPositionFile = ec::kPositionsFile;
inline constexpr const char* kProfileFile = ec::kProfileFile;
inline constexpr const char* kEmpireFile = ec::kEmpiresFile;
inline constexpr const char* kPlanetFile = ec::kPlanetsFile;
inline constexpr const char* kFleetFile = ec::kFleetsFile;
inline constexpr const char* kStarbaseFile = ec::kStarbasesFile;
inline constexpr const char* kContactFile = ec::kContactsFile;

struct PlanetEntry {
    uint8_t x = 0;
    uint8_t y = 0;
    uint8_t owner = 0;
    // 1-based position of the record in Planets.dat; 0 marks an empty entry.
    uint16_t record_number = 0;
    bool operator==(const PlanetEntry&) const = default;
};

inline constexpr uint8_t kKindStarbase = 0;
inline constexpr uint8_t kKindFleet = 1;

struct ShipEntry {
    uint8_t kind = kKindFleet;
    uint8_t x = 0;  // 0: no entry; the map drawing stops at the first one
    uint8_t y = 0;
    // 0-based position of the record in Navi.Dat (fleet) or StarBase.Dat.
    uint16_t record_index = 0;
    bool operator==(const ShipEntry&) const = default;
};

inline constexpr int kWhoIsSlots = 10;
// Slots 1 to 7 have a who-is colour; only these are listed and compared.
inline constexpr int kWhoIsColouredSlots = 7;
inline constexpr uint8_t kWhoIsEmpty = 200;

struct WhoIsList {
    bool on = false;
    uint8_t count = 0;
    std::array<uint8_t, kWhoIsSlots + 1> slots{};  // 1 to 10: empire numbers or 200
};

// Records left out of the tables at loading because the tables were full.
struct LoadSurplus {
    int empires = 0;
    int planets = 0;
    int ships = 0;
};

// Whether (x, y) names a cell of the 45 x 45 galaxy.
inline constexpr bool OnMap(int x, int y) {
    return x >= 1 && x <= ec::kGalaxySize && y >= 1 && y <= ec::kGalaxySize;
}

// The files kept open from loading to shutdown.
struct OpenFiles {
    ec::RecordFile position{ec::PositionGrid::kSize};
    ec::RecordFile empires{ec::EmpireRecord::kSize};
    ec::RecordFile planets{ec::PlanetRecord::kSize};
    ec::RecordFile fleets{ec::FleetRecord::kSize};
    ec::RecordFile starbases{ec::StarbaseRecord::kSize};
};

// What a drawing routine draws with: the screen, and the mouse whose pointer
// it hides while it draws.
struct Canvas {
    kit::Graph& graph;
    kit::Mouse& mouse;
};

// The platform parts: screen, mouse, keyboard (input.ReadKey / KeyPressed /
// FlushKeys), popups and the helpers' text-settings slot.
struct Platform {
    // The display must outlive the platform.
    explicit Platform(kit::Display& display) : graph(display), input(graph), mouse(input) {}
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    kit::Graph graph;
    kit::Input input;
    kit::Mouse mouse;
    kit::PopupStack popups;
    kit::HelperState helpers;

    Canvas canvas() { return {graph, mouse}; }
};

// The tables loaded from the data files. Every record is read once at
// loading and kept beside its index entry, so that drawing never goes back
// to the files and never meets a failing read.
struct TableData {
    ec::PositionGrid grid;
    ec::ProfileRecord profile;
    std::array<ec::EmpireRecord, kEmpireEntries + 1> empires{};
    uint8_t empire_count = 0;  // entries 1 to empire_count were loaded
    std::array<PlanetEntry, kPlanetEntries + 1> planets{};
    // The record of planet entry i, as loaded or last saved.
    std::array<ec::PlanetRecord, kPlanetEntries + 1> planet_records{};
    uint16_t planet_count = 0;
    std::array<ShipEntry, kShipEntries + 1> ships{};
    // The record of ship entry e: fleet_records[e] for a fleet,
    // starbase_records[e] for a starbase.
    std::array<ec::FleetRecord, kShipEntries + 1> fleet_records{};
    std::array<ec::StarbaseRecord, kShipEntries + 1> starbase_records{};
    // The enemy fleet contacts shown (see contacts.h).
    std::vector<ec::ContactRecord> contacts;
    LoadSurplus surplus;

    // The identity of the open Planets.dat when it was loaded or last
    // written: a save compares it with the file that bears the name now.
    ec::FileIdentity planet_file;

    // The empire that owner code `owner` names, or nothing: codes beyond the
    // loaded table (among them 26 to 99 and 102 to 255) name no empire and
    // show as an unknown owner.
    const ec::EmpireRecord* EmpireOf(uint8_t owner) const {
        if (owner < 1 || owner > empire_count) return nullptr;
        return &empires[owner];
    }
    // The first planet index entry at the cell, or 0 for none.
    int PlanetEntryAt(int x, int y) const {
        for (int i = 1; i <= kPlanetEntries; ++i) {
            if (planets[i].x == x && planets[i].y == y) return i;
        }
        return 0;
    }
};

// The tables and the files kept open from loading to shutdown.
struct Tables : TableData {
    OpenFiles files;
};

class DataWatcher;
class WindowKeys;

// The state of the command loops and of what the map shows.
struct LoopState {
    WhoIsList who_is;
    bool ships_on = false;    // fleets and starbases drawn on the map
    bool vectors_on = false;  // and their vectors

    Cell cursor;  // the galaxy cell under the pointer, or (0, 0)
    Cell shown;   // the cell last written into the readout boxes
    bool cell_changed = false;
    // Watches the data files while the viewer runs (none in tests that do
    // not ask for it), and the window's keys that show the time of the last
    // update in the title.
    DataWatcher* watcher = nullptr;
    WindowKeys* window_keys = nullptr;

    Cell zoom_centre;
    Cell zoom_cursor;
    Cell zoom_shown;
    bool zoom_vectors_on = false;
    bool selection_drawn = false;
    BlockOutline selection;  // the selection rectangle last drawn
};

// The whole program state: one Viewer, created at start and kept to the end.
// Its three parts are reachable directly (v.graph, v.planets, v.cursor), and a
// routine that needs only one part takes that part.
struct Viewer : Platform, Tables, LoopState {
    explicit Viewer(kit::Display& display) : Platform(display) {}
};

}  // namespace quindar
