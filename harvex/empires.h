// The game's list of all empires: a header line naming the "Empire Name"
// column, a rule line, one line per empire, a closing rule line.
#pragma once

#include <string_view>
#include <vector>

#include "common/records.h"

namespace harvex {

struct RunState;

// Fills one empire record from a table line: fixed column slices, blanks
// kept. A line with "(" in column 38 is of the later layout, which follows
// the planets and the production with last year's figures in parentheses;
// its planets and production stand further left.
ec::EmpireRecord EmpireFromLine(std::string_view line);

// The position (from 1) in Imperi.Dat of the record of a table line: its ID
// (columns 25-26, blanks removed) when that is 1..25, else the position
// after `previous`. The viewer and the planet records number the empires by
// their positions, so a list that skips an ID keeps every empire at its ID.
int EmpirePosition(std::string_view line, int previous);

// Puts `empire` at `position` (from 1) of `list`, filling the positions
// skipped on the way with empty records.
void PlaceEmpire(std::vector<ec::EmpireRecord>& list, int position, const ec::EmpireRecord& empire);

// Started on the header line. Checks the rule line before anything is
// written (sets capture_error and returns when it is missing), then writes
// Imperi.Dat anew with the record of each table line at its position,
// skipping "More?" prompts.
void ReadEmpireList(RunState& state);

}  // namespace harvex
