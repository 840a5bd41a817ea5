/*
 * Reads the brief planet table into captured planet records. ReadBriefPlanetTable loads the planet
 * database once per run. For each row it looks up the record held at the row's place, preferring a
 * captured record over a database one, and builds the new record over it with PlanetFromRow. It
 * writes the record through new_planets and stores it in captured_at, so a later row at the same
 * place builds on this one.
 */
#include "brief_planets.h"

#include <string>
#include <vector>

#include "common/dos_files.h"
#include "flow.h"
#include "layout_reader.h"
#include "page_prompts.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

uint16_t PlaceOf(const ec::PlanetRecord& planet) {
    return static_cast<uint16_t>(planet.x << 8 | planet.y);
}

// The planet database as the run found it: the first record at each place.
bool LoadDatabase(RunState& state) {
    // An engaged database_at means the load already happened; it is engaged before reading, so a
    // new game or a missing file leaves it empty but loaded.
    if (state.database_at) return true;
    state.database_at.emplace();
    // A --follow run holds the database as it stood before the session.
    const std::string file = BaselineName(state, kDatabaseFile);
    if (state.new_game || !ec::FileExists(file)) return true;
    const std::string name = ec::ResolveName(file);
    std::vector<ec::PlanetRecord> records;
    if (!FileOk(state, ec::ReadAllRecords(name, records), "read", name)) return false;
    for (const ec::PlanetRecord& record : records)
        state.database_at->emplace(PlaceOf(record), record);
    return true;
}

const ec::PlanetRecord* HeldAt(const RunState& state, uint16_t place) {
    // A planet captured earlier in this run outranks the database record at the same place.
    if (const auto at = state.captured_at.find(place); at != state.captured_at.end())
        return &at->second;
    if (const auto at = state.database_at->find(place); at != state.database_at->end())
        return &at->second;
    return nullptr;
}

}  // namespace

bool PlanetFromRow(std::string_view line, const ec::PlanetRecord* held, ec::PlanetRecord& planet) {
    ec::PlanetRecord row;
    // The line is parsed into a scratch record first, so a line that is no row leaves planet
    // untouched.
    if (!layout::ApplyFields(line, kBriefPlanetRow, row)) return false;
    if (held != nullptr) {
        planet = *held;
    } else {
        planet = ec::PlanetRecord();
        planet.possible_armies = planet.possible_batteries = ec::kWordNotAvailable;
        planet.armies_line_value = planet.efficiency = ec::kByteNotAvailable;
    }
    // What the row shows, over what was held.
    layout::ApplyFields(line, kBriefPlanetRow, planet);
    // The table lists only the player's planets, so ownership is set whatever the held record
    // said.
    planet.own_flag = 1;
    planet.owner = ec::kOwnerPlayer;
    return true;
}

bool ReadBriefPlanetTable(RunState& state) {
    if (!LoadDatabase(state)) return false;
    int rows = 0;
    const TableEnd end = ReadTableRows(state, [&](std::string_view line) {
        ec::PlanetRecord row;
        if (!layout::ApplyFields(line, kBriefPlanetRow, row)) return RowStep::kNoRow;
        ec::PlanetRecord planet;
        PlanetFromRow(line, HeldAt(state, PlaceOf(row)), planet);
        const std::string& name = state.new_planets.Name();
        // A failed write stops the table, and the function then returns false.
        if (!FileOk(state, state.new_planets.Write(planet), "write", name)) return RowStep::kStop;
        state.captured_at[PlaceOf(planet)] = planet;
        ++state.planets_found;
        ++state.planets_updated;
        ++rows;
        return RowStep::kRow;
    });
    if (end == TableEnd::kStop) return false;
    if (end == TableEnd::kClosed) state.listing_read = true;
    WriteLine(state, "Searching brief planet table ..... " + std::to_string(rows));
    return true;
}

}  // namespace harvex
