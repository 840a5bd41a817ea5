// The brief planet table: one row per planet of the player's (name,
// location, production, stored points, armies, batteries), read by its
// table (report_layouts.h) into planet records.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// The record of a row: the fields it shows over `held`, the record already
// held for its place (null: a planet new to the capture and the database,
// whose other figures are not available and whose status is empty). False
// when the line is no row.
bool PlanetFromRow(std::string_view line, const ec::PlanetRecord* held, ec::PlanetRecord& planet);

// Started on the table's header line. Each row is written as a captured
// planet; a table read to its closing rule line, not stopped at a "More?"
// prompt with N, lists all of the player's planets (state.listing_read).
// False when the run must stop (a file could not be read or written).
bool ReadBriefPlanetTable(RunState& state);

}  // namespace harvex
