// The game's list of all empires: a header line naming the "Empire Name"
// column, a rule line, one line per empire, a closing rule line.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// Fills one empire record from a table line: fixed column slices, blanks kept.
ec::EmpireRecord EmpireFromLine(std::string_view line);

// Started on the header line. Checks the rule line (sets capture_error and
// returns false when it is missing), then reads one record per table line,
// skipping "More?" prompts, and writes them as the new Imperi.Dat when the
// list is complete.
bool ReadEmpireList(RunState& state);

}  // namespace harvex
