// The brief fleet list: one row per fleet (number, speed, ETA, armies, the
// total of ships, ROE, location and mission) that updates the run's fleets
// (report_layouts.h has its table).
#pragma once

#include <string_view>
#include <vector>

#include "common/records.h"
#include "report_layouts.h"

namespace harvex {

struct RunState;

// What a row changes in the fleet of its number (`held` null: a fleet new
// to the player's list). The six ship counts are kept when they add up to
// the row's total, else each becomes 9999 (not available); the maximum
// speed is kept, 255 for a new fleet.
ec::FleetRecord FleetFromRow(const BriefFleetRow& row, const ec::FleetRecord* held);

// Applies the rows to `fleets` (each updates the fleet of its number or adds
// it); when `whole` the list showed every fleet, and the fleets it does not
// show are removed. The result is in ascending number.
void ApplyBriefRows(const std::vector<BriefFleetRow>& rows, bool whole,
                    std::vector<ec::FleetRecord>& fleets);

// The answer to the question before the list: nothing or "1" (after the
// typing corrections) starts with the first fleet.
bool StartsWithFirstFleet(std::string_view prompt_line);

// Started on the list's header line. False when the run must stop (the
// fleets held could not be read).
bool ReadBriefFleetList(RunState& state);

// The fleets the run holds: its last fleet list, or else Navi.Dat as the
// run found it. False when Navi.Dat could not be read.
bool FleetsHeld(RunState& state, std::vector<ec::FleetRecord>& fleets);

// Hands the fleets to the run, to be written as Navi.Dat in ascending number.
void KeepFleets(RunState& state, std::vector<ec::FleetRecord> fleets);

}  // namespace harvex
