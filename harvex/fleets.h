// The detailed fleet list: three lines per fleet (header, contents, orders)
// turned into one FleetRecord each, kept for Navi.Dat in list order. The
// line rules are pure functions; the reader around them reads the capture,
// writes progress, keeps the records, and stops the run on a broken report.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"
#include "fleet_lines.h"

namespace harvex {

struct RunState;

// Started on a line with "(detailed)": reads the fleets up to the page
// prompt or the starbase table's header and keeps the complete list as the
// run's fleet list (state.fleet_list), replacing an earlier one.
bool ReadFleetList(RunState& state);

// Whether the fleet list's pair look-up gives the same both ways on `text`.
bool FleetListPairLookUpsAgree(std::string_view text);

}  // namespace harvex
