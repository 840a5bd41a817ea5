// The starbase table: one line per starbase, from its "ID   Escort/Guard"
// header to the end of the capture, each written as a StarbaseRecord to
// StarBase.Dat. Table lines are never an error: a line whose first word is
// no number is skipped, a coordinate that does not convert is stored as 0.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// Fills `base` from a table line. False when the line's first word (at
// most its first three characters) is no number: the line is skipped.
bool ParseStarbaseLine(std::string_view line, ec::StarbaseRecord& base);

// Started on the header line; reads to the end of the capture, then writes
// the table as the new StarBase.Dat. False when that write failed.
bool ReadStarbaseList(RunState& state);

}  // namespace harvex
