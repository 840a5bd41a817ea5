// The lines of a planet report cut into a PlanetRecord by the report's
// table (report_layouts.h).
#pragma once

#include <string_view>

#include "common/records.h"
#include "report_layouts.h"

namespace harvex {

struct PlanetLineResult {
    PlanetRule rule = PlanetRule::kNone;
    bool ok = true;  // false: a number did not convert (the run stops)
};

// Applies the first line kind whose label `line` holds. Fields set before a
// failing conversion keep their new values. The name line sets the name
// before its number is converted, so the caller can report the name even
// when the number fails.
PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet);

// The line after a surface forces line with armies: its ground batteries,
// when it mentions them. False when their number does not convert.
bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet);

// What the "Status:" line sets: the status text and the marks of a planet
// of the player's, seen now.
void TakeStatusLine(std::string_view line, ec::PlanetRecord& planet);

}  // namespace harvex
