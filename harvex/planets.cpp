#include "planets.h"

#include <string>

#include "common/dos_files.h"
#include "flow.h"
#include "readers.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

// "number at c, n": the columns with their blanks removed, converted.
bool NumberAt(std::string_view line, int c, int n, int16_t& value) {
    return Convert(RemoveBlanks(Slice(line, c, n)), value);
}

bool ByteAt(std::string_view line, int c, int n, uint8_t& field) {
    int16_t value = 0;
    if (!NumberAt(line, c, n, value)) return false;
    field = static_cast<uint8_t>(value & 0xFF);
    return true;
}

bool WordAt(std::string_view line, int c, int n, int16_t& field) {
    return NumberAt(line, c, n, field);
}

// A location such as (12,34) with its opening parenthesis in column 21: the
// six columns after it, blanks removed, split at the comma and cut at the
// closing parenthesis.
bool TakeLocation(std::string_view line, ec::PlanetRecord& planet) {
    const std::string t = RemoveBlanks(Slice(line, 22, 6));
    const std::string xs = Slice(BeforeFirst(t, ','), 1, 5);
    const auto comma = t.find(',');
    std::string ys = comma == std::string::npos ? std::string() : Slice(t, static_cast<int>(comma) + 2, 5);
    ys = BeforeFirst(ys, ')');
    int16_t x = 0;
    int16_t y = 0;
    if (!Convert(xs, x)) return false;
    planet.x = static_cast<uint8_t>(x & 0xFF);
    if (!Convert(ys, y)) return false;
    planet.y = static_cast<uint8_t>(y & 0xFF);
    return true;
}

}  // namespace

ec::PlanetRecord ResetPlanet() {
    ec::PlanetRecord planet;
    planet.own_flag = 1;
    planet.owner = ec::kOwnerPlayer;
    return planet;
}

PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet) {
    PlanetLineResult result;
    if (Contains(line, "Planet Name       :")) {
        result.rule = PlanetRule::kName;
        planet.name.Set(Slice(line, 21, 20));
        result.ok = ByteAt(line, 64, 3, planet.present_production);
    } else if (Contains(line, "Location          :")) {
        result.rule = PlanetRule::kLocation;
        result.ok = TakeLocation(line, planet) && ByteAt(line, 64, 3, planet.potential_production);
    } else if (Contains(line, "Possible Armies   :") || Contains(line, "Maximum Armies    :")) {
        result.rule = PlanetRule::kPossibleArmies;
        result.ok = WordAt(line, 21, 5, planet.possible_armies) &&
                    ByteAt(line, 64, 3, planet.armies_line_value);
    } else if (Contains(line, "Possible Batteries:") || Contains(line, "Maximum Batteries :")) {
        result.rule = PlanetRule::kPossibleBatteries;
        result.ok = WordAt(line, 21, 3, planet.possible_batteries) &&
                    ByteAt(line, 64, 3, planet.available_points);
    } else if (Contains(line, "Surface Forces:")) {
        if (Contains(line, "arm")) {
            result.rule = PlanetRule::kSurfaceArmies;
            result.ok = WordAt(line, 18, 3, planet.armies);
        } else if (Contains(line, "ground bat")) {
            result.rule = PlanetRule::kSurfaceBatteries;
            result.ok = WordAt(line, 18, 3, planet.ground_batteries);
        } else {
            result.rule = PlanetRule::kSurfaceNone;
        }
    } else if (Contains(line, "Efficiency:")) {
        // The integer part: the columns 18-21 up to the decimal point. A
        // figure without a point in those columns does not convert.
        result.rule = PlanetRule::kEfficiency;
        result.ok = ByteAt(BeforeFirst(Slice(line, 18, 4), '.'), 1, 255, planet.efficiency);
    } else if (Contains(line, "Status:")) {
        result.rule = PlanetRule::kStatus;
        planet.status.Set(Slice(line, 9, 59));
        planet.own_flag = 1;
        planet.owner = ec::kOwnerPlayer;
        planet.spare = 0;
        planet.info_date.Set("");
    }
    return result;
}

bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet) {
    if (!Contains(line, "ground bat")) return true;
    return WordAt(line, 18, 3, planet.ground_batteries);
}

namespace {

void OpenPlanetsWindowOnce(RunState& state) {
    if (state.windowed && state.planets_window == PlanetsWindow::kNotYetOpened) {
        OpenSectionWindow(state, SectionWindow::kPlanets);
        state.planets_window = PlanetsWindow::kOpen;
    }
}

// Applies the line rules to state.line; on the "Status:" line appends the
// record. True when the report is complete.
bool TakeReportLine(RunState& state) {
    const PlanetLineResult result = ApplyPlanetLine(state.line, state.planet);
    if (result.rule == PlanetRule::kName) {
        WriteLine(state, "Working on " + state.planet.name.Str() + " .....");
    }
    if (!result.ok) StopOnCaptureError(state);
    if (result.rule == PlanetRule::kSurfaceArmies) {
        // The ground batteries stand on the next line, which no other
        // rule sees.
        state.capture.ReadLine(state.line);
        if (!ApplyGroundBatteriesLine(state.line, state.planet)) StopOnCaptureError(state);
        return false;
    }
    if (result.rule != PlanetRule::kStatus) return false;
    state.planets_started = true;
    const std::string name = state.new_planets.Name();
    ec::Check(state.new_planets.Write(state.planet), "write", name);
    ++state.planets_found;
    ++state.planets_updated;
    state.planet = ResetPlanet();
    return true;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void ReadPlanetReport(RunState& state, bool read_first) {
    OpenPlanetsWindowOnce(state);
    bool report_done = false;
    while (!state.capture.AtEnd() && !report_done) {
        if (read_first) {
            state.capture.ReadLine(state.line);
        } else {
            read_first = true;
        }
        report_done = TakeReportLine(state);
    }
}

void ReadPlanetListing(RunState& state) {
    bool first_line_met = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        if (!first_line_met) {
            if (IsBlankLine(state.line)) continue;
            // The later version's short table of the player's planets stands
            // under the same header; it is not the listing.
            if (Contains(state.line, "Planet's Name")) return;
            first_line_met = true;
            OpenPlanetsWindowOnce(state);
        }
        if (TakeReportLine(state)) {
            state.listing_read = true;
            return;
        }
    }
}

}  // namespace harvex
