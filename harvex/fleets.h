// The detailed fleet list: three lines per fleet (header, contents, orders)
// turned into one FleetRecord each, written to Navi.Dat in list order. The
// line rules are pure functions; the reader around them reads the capture,
// writes progress and the records, and stops the run on a broken report.
#pragma once

#include <string>
#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// The fleet number from the header line: the text up to its first ordinal
// letter (n, r, s or t, as in 1st, 2nd, 3rd, 12th), converted. `text` gets
// that text without the letter. False when no letter stands before the last
// column or the text does not convert.
bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string& text);

// Position, speed, maximum speed and ROE from the header line with its
// blanks removed. False when a value does not convert.
bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet);

// The ship counts of the contents line. False when the line lacks
// "Contents" or a shown count does not convert.
bool TakeFleetContents(std::string_view line, ec::FleetRecord& fleet);

// Orders text, target and time of the orders line. False when the target
// or the time does not convert.
bool TakeFleetOrders(std::string_view line, ec::FleetRecord& fleet);

// Started on a line with "(detailed)": reads the fleets up to the page
// prompt or the starbase table's header and keeps the complete list as the
// run's fleet list (state.fleet_list), replacing an earlier one.
bool ReadFleetList(RunState& state);

// Writes the run's last complete fleet list and starbase table as the new
// Navi.Dat and StarBase.Dat; a file whose section the capture did not hold
// is left as it was. False when a write failed.
bool WriteFleetFiles(RunState& state);

}  // namespace harvex
