// The starbase table: one line per starbase, each written as a
// StarbaseRecord to StarBase.Dat. Two layouts:
//  - earlier: header "ID   Escort/Guard", read to the end of the capture;
//  - later: header "ID    Escort/Guard" (four blanks), a rule line under it
//    and one closing the table; escort and mission stand one and six
//    columns further right.
// Table lines are never an error: a line whose first word is no number is
// skipped, a coordinate that does not convert is stored as 0.
#pragma once

#include <optional>
#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

enum class StarbaseLayout { kEarlier, kLater };

// The layout of the table whose header `line` holds; none when it holds no
// starbase table header.
std::optional<StarbaseLayout> StarbaseHeaderLayout(std::string_view line);

// Fills `base` from a table line. False when the line's first word (at
// most its first three characters) is no number: the line is skipped.
bool ParseStarbaseLine(std::string_view line, ec::StarbaseRecord& base,
                       StarbaseLayout layout = StarbaseLayout::kEarlier);

// Started on the header line in state.line; writes StarBase.Dat anew. The
// earlier table is read to the end of the capture; the later one to its
// closing rule line, which is left in state.line.
void ReadStarbaseList(RunState& state);

}  // namespace harvex
