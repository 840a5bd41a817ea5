// The three lines of a fleet report (header, contents, orders) cut into the
// fields of a FleetRecord by the fleet list's tables (report_layouts.h).
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

// The fleet number from the header line: the text up to its first ordinal
// letter (n, r, s or t, as in 1st, 2nd, 3rd, 12th), converted. `text` gets
// that text without the letter (a view of `header`). False when no letter
// stands before the last column or the text does not convert.
bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string_view& text);

// Position, speed, maximum speed and ROE of the header line. False when a
// value does not convert.
bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet);

// The ship counts of the contents line. False when the line lacks
// "Contents" or a shown count does not convert.
bool TakeFleetContents(std::string_view line, ec::FleetRecord& fleet);

// Orders text, target and time of the orders line. False when the target
// or the time does not convert.
bool TakeFleetOrders(std::string_view line, ec::FleetRecord& fleet);

}  // namespace harvex
