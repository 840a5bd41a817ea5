// The lines of a planet report cut into a PlanetRecord. A line as the game
// prints it (its label at the start, its values in their columns) is read
// directly; any other line by the column rules (planet_rules.h), so every
// line gives what those rules give.
#pragma once

#include <string_view>

#include "common/records.h"
#include "planet_rules.h"

namespace harvex {

// Applies the first line rule that holds for `line`. Fields set before a
// failing conversion keep their new values. The name rule sets the name
// before its number is converted, so the caller can report the name even
// when the number fails.
PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet);

// The line after a surface forces line with armies: its ground batteries,
// when it mentions them. False when their number does not convert.
bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet);

}  // namespace harvex
