#include "quindar/data_loading.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "common/contacts_file.h"
#include "common/dos_files.h"
#include "common/durable_file.h"
#include "quindar/contacts.h"

namespace quindar {
namespace {

// The outcome of a record-file operation on `name`.
ec::FileResult Result(ec::IoError err, const char* operation, const char* name) {
    if (err == ec::IoError::kNone) return {};
    return ec::FileResult{err, operation, name};
}

// Opens `name` when it is there; a missing file leaves `file` closed and its
// table empty (nothing is created). A file that exists but cannot be opened
// (a folder, no read permission) fails here, where it is met.
ec::FileResult OpenIfPresent(ec::RecordFile& file, const char* name) {
    const ec::IoError opened = file.Open(name);
    if (opened == ec::IoError::kNone) return {};
    if (ec::OpenForReadingError(name) == ec::IoError::kFileNotFound) return {};
    return Result(opened, "open", name);
}

ec::FileResult LoadPositionGrid(Tables& v) {
    ec::RecordFile& file = v.files.position;
    v.grid = ec::PositionGrid{};
    if (ec::FileResult r = OpenIfPresent(file, kPositionFile); !r.Ok()) return r;
    if (!file.IsOpen()) return {};
    return Result(file.Read(v.grid), "read", kPositionFile);
}

ec::FileResult LoadProfile(Tables& v) {
    ec::RecordFile file(ec::ProfileRecord::kSize);
    if (file.Open(kProfileFile) != ec::IoError::kNone) return {};
    if (ec::FileResult r = Result(file.Read(v.profile), "read", kProfileFile); !r.Ok()) return r;
    return Result(file.Close(), "close", kProfileFile);
}

ec::FileResult LoadEmpires(Tables& v) {
    v.empires.fill(ec::EmpireRecord{});
    v.empire_count = 0;
    ec::RecordFile& file = v.files.empires;
    if (ec::FileResult r = OpenIfPresent(file, kEmpireFile); !r.Ok()) return r;
    while (file.IsOpen() && !file.AtEnd()) {
        ec::EmpireRecord record;
        if (ec::FileResult r = Result(file.Read(record), "read", kEmpireFile); !r.Ok()) return r;
        if (v.empire_count < kEmpireEntries) {
            v.empires[++v.empire_count] = record;
        } else {
            ++v.surplus.empires;
        }
    }
    return {};
}

// A contacts file that cannot be read, or records that cannot stand for a
// contact, show nothing: the contacts never stop the viewer.
ec::FileResult LoadContacts(Tables& v) {
    std::vector<ec::ContactRecord> all;
    if (ec::ReadContacts(kContactFile, all) != ec::IoError::kNone) all.clear();
    v.contacts = ContactsShown(all);
    return {};
}

ec::FileResult LoadShips(Tables& v) {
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
    if (ec::FileResult r = OpenIfPresent(fleets, kFleetFile); !r.Ok()) return r;
    while (fleets.IsOpen() && !fleets.AtEnd()) {
        const long index = fleets.Position();
        ec::FleetRecord fleet;
        if (fleets.Read(fleet) != ec::IoError::kNone) break;
        if (const int e = add(kKindFleet, fleet.x, fleet.y, index)) v.fleet_records[e] = fleet;
    }

    ec::RecordFile& bases = v.files.starbases;
    if (ec::FileResult r = OpenIfPresent(bases, kStarbaseFile); !r.Ok()) return r;
    while (bases.IsOpen() && !bases.AtEnd()) {
        const long index = bases.Position();
        ec::StarbaseRecord base;
        if (ec::FileResult r = Result(bases.Read(base), "read", kStarbaseFile); !r.Ok()) return r;
        if (const int e = add(kKindStarbase, base.x, base.y, index)) v.starbase_records[e] = base;
    }
    return {};
}

}  // namespace

ec::FileResult LoadPlanetIndex(Tables& v) {
    v.planets.fill(PlanetEntry{});
    v.planet_records.fill(ec::PlanetRecord{});
    v.planet_count = 0;
    v.surplus.planets = 0;
    ec::RecordFile& file = v.files.planets;
    if (ec::FileResult r = OpenIfPresent(file, kPlanetFile); !r.Ok()) return r;
    if (!file.IsOpen()) {
        v.planet_file = {};
        return {};
    }
    while (!file.AtEnd()) {
        ec::PlanetRecord planet;
        if (ec::FileResult r = Result(file.Read(planet), "read", kPlanetFile); !r.Ok()) return r;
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
        v.planet_records[v.planet_count] = planet;
    }
    return Result(file.Identity(v.planet_file), "stat", kPlanetFile);
}

ec::FileResult LoadTables(Tables& t) {
    for (auto load :
         {LoadPositionGrid, LoadProfile, LoadEmpires, LoadPlanetIndex, LoadShips, LoadContacts}) {
        if (ec::FileResult r = load(t); !r.Ok()) return r;
    }
    return {};
}

ec::FileResult ReopenFiles(Tables& t) {
    const std::pair<ec::RecordFile*, const char*> files[] = {{&t.files.position, kPositionFile},
                                                             {&t.files.empires, kEmpireFile},
                                                             {&t.files.planets, kPlanetFile},
                                                             {&t.files.fleets, kFleetFile},
                                                             {&t.files.starbases, kStarbaseFile}};
    for (const auto& [file, name] : files) {
        if (file->IsOpen()) {
            if (ec::FileResult r = Result(file->Close(), "close", name); !r.Ok()) return r;
        }
        if (ec::FileResult r = OpenIfPresent(*file, name); !r.Ok()) return r;
    }
    return {};
}

ec::FileResult LoadData(Viewer& v) {
    v.ships_on = false;
    v.vectors_on = false;
    if (ec::FileResult r = LoadTables(v); !r.Ok()) return r;
    v.who_is.on = false;
    v.who_is.count = 0;
    for (int i = 1; i <= kWhoIsColouredSlots; ++i) v.who_is.slots[i] = kWhoIsEmpty;
    return {};
}

}  // namespace quindar
