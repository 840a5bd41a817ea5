// The player's planet reports: one report per planet, its lines cut at fixed
// columns into a PlanetRecord that is appended to the new Planets.Dat. The
// line rules are pure functions of a line and the record being filled; the
// reader around them reads the capture, writes progress and the record.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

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

// A planet record as it stands before each report: own_flag 1, all else 0
// or empty.
ec::PlanetRecord ResetPlanet();

// Applies the first line rule that holds for `line`. Fields set before a
// failing conversion keep their new values. The name rule sets the name
// before its number is converted, so the caller can report the name even
// when the number fails.
PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet);

// The line after a surface forces line with armies: its ground batteries,
// when it mentions them. False when their number does not convert.
bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet);

// Reads one report up to and including its "Status:" line and appends its
// record. With `read_first` the report's first line is still to be read;
// otherwise it is state.line.
void ReadPlanetReport(RunState& state, bool read_first);

// Started on "Listing planets by current production:". When the first line
// after it that is not blank holds "Planet's Name", it heads the later
// version's short table of planets: the reader stops on that line, reads no
// record and the listing does not count. Otherwise that line begins the
// listing's first report, which is read; once it is complete the listing
// counts as read (state.listing_read), so the merge may mark the player's
// planets that the capture does not hold as lost.
void ReadPlanetListing(RunState& state);

}  // namespace harvex
