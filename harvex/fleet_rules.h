// The column rules that cut a fleet report's header and orders lines into
// fields: slices of the line with its blanks removed, at fixed places after
// the parentheses and labels. They read any line, however it is laid out;
// the fleet list takes the lines in the game's own layout by a faster path
// that gives the same results, and hands every other line to these rules.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

// Position, speed, maximum speed and ROE from the header line with its
// blanks removed. False when a value does not convert.
bool TakeFleetHeaderByRules(std::string_view header, ec::FleetRecord& fleet);

// Orders text, target and time of the orders line. False when the target
// or the time does not convert.
bool TakeFleetOrdersByRules(std::string_view line, ec::FleetRecord& fleet);

}  // namespace harvex
