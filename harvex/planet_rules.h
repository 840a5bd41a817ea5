// The column rules of the planet report lines: each line is tested for the
// labels in rule order and cut at fixed columns into a PlanetRecord. They
// read any line, in the game's layout or not; planet_lines.h reads the
// game's own lines faster and gives the same for every line.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records.h"

namespace harvex {

// The line rules, in the order they are tested; the first that holds is
// applied.
enum class PlanetRule : uint8_t {
    kNone,               // no rule holds: the line is ignored
    kName,               // "Planet Name       :"
    kLocation,           // "Location          :"
    kPossibleArmies,     // "Possible Armies   :" (later version: "Maximum Armies    :")
    kPossibleBatteries,  // "Possible Batteries:" (later version: "Maximum Batteries :")
    kSurfaceArmies,      // "Surface Forces:" with "arm": batteries follow on the next line
    kSurfaceBatteries,   // "Surface Forces:" with "ground bat" only
    kSurfaceNone,        // "Surface Forces:" with neither
    kEfficiency,         // "Efficiency:"
    kStatus,             // "Status:": the report is complete
};

struct PlanetLineResult {
    PlanetRule rule = PlanetRule::kNone;
    bool ok = true;  // false: a number did not convert (the run stops)
};

// The labels of the line rules, in rule order. Each ends with a colon, so
// every place a label occurs in a line ends at one of the line's colons.
struct PlanetLabel {
    std::string_view text;
    PlanetRule rule;  // kSurfaceArmies stands for the three surface rules
};

inline constexpr PlanetLabel kPlanetLabels[] = {
    {"Planet Name       :", PlanetRule::kName},
    {"Location          :", PlanetRule::kLocation},
    {"Possible Armies   :", PlanetRule::kPossibleArmies},
    {"Maximum Armies    :", PlanetRule::kPossibleArmies},
    {"Possible Batteries:", PlanetRule::kPossibleBatteries},
    {"Maximum Batteries :", PlanetRule::kPossibleBatteries},
    {"Surface Forces:", PlanetRule::kSurfaceArmies},
    {"Efficiency:", PlanetRule::kEfficiency},
    {"Status:", PlanetRule::kStatus},
};

// Applies the first line rule that holds for `line`. Fields set before a
// failing conversion keep their new values. The name rule sets the name
// before its number is converted, so the caller can report the name even
// when the number fails.
PlanetLineResult ApplyPlanetLineByRules(std::string_view line, ec::PlanetRecord& planet);

// What the "Status:" line sets: the status text (columns 9-67) and the
// marks of a planet of the player's, seen now.
void TakeStatusLine(std::string_view line, ec::PlanetRecord& planet);

// The line after a surface forces line with armies: its ground batteries,
// when it mentions them. False when their number does not convert.
bool ApplyGroundBatteriesLineByRules(std::string_view line, ec::PlanetRecord& planet);

}  // namespace harvex
