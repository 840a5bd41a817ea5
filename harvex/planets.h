// The player's planet reports: one report per planet, its lines cut into a
// PlanetRecord (planet_lines.h) that is appended to the new Planets.Dat. The
// reader reads the capture, writes progress and the record.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records.h"
#include "planet_lines.h"

namespace harvex {

struct RunState;

// A planet record as it stands before each report: own_flag 1, all else 0
// or empty.
ec::PlanetRecord ResetPlanet();

// Reads one report up to and including its "Status:" line and appends its
// record. With `read_first` the report's first line is still to be read;
// otherwise it is state.line.
// False when the run must stop (a broken report or a failed write).
bool ReadPlanetReport(RunState& state, bool read_first);

// Started on "Listing planets by current production:". When the first line
// after it that is not blank holds "Planet's Name", it heads the later
// version's short table of planets: the reader stops on that line, reads no
// record and the listing does not count. Otherwise that line begins the
// listing's first report, which is read; once it is complete the listing
// counts as read (state.listing_read), so the merge may mark the player's
// planets that the capture does not hold as lost. False when the run must
// stop.
bool ReadPlanetListing(RunState& state);

}  // namespace harvex
