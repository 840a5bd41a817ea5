#include "planets.h"

#include <cstring>
#include <string>

#include "common/dos_files.h"
#include "flow.h"
#include "readers.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

// "number at c, n": the columns with their blanks removed, converted.
[[gnu::always_inline]] inline bool NumberAt(std::string_view line, int c, int n, int16_t& value) {
    return ConvertIgnoringBlanks(Slice(line, c, n), value);
}

[[gnu::always_inline]] inline bool ByteAt(std::string_view line, int c, int n, uint8_t& field) {
    int16_t value = 0;
    if (!NumberAt(line, c, n, value)) return false;
    field = static_cast<uint8_t>(value & 0xFF);
    return true;
}

[[gnu::always_inline]] inline bool WordAt(std::string_view line, int c, int n, int16_t& field) {
    return NumberAt(line, c, n, field);
}

// A location such as (12,34) with its opening parenthesis in column 21: the
// six columns after it, blanks removed, split at the comma and cut at the
// closing parenthesis.
bool TakeLocation(std::string_view line, ec::PlanetRecord& planet) {
    const BlankFree blank_free(Slice(line, 22, 6));
    const std::string_view t = blank_free;
    const std::string_view xs = Slice(BeforeFirst(t, ','), 1, 5);
    const auto comma = t.find(',');
    std::string_view ys = comma == std::string_view::npos ? std::string_view() : Slice(t, static_cast<int>(comma) + 2, 5);
    ys = BeforeFirst(ys, ')');
    int16_t x = 0;
    int16_t y = 0;
    if (!Convert(xs, x)) return false;
    planet.x = static_cast<uint8_t>(x & 0xFF);
    if (!Convert(ys, y)) return false;
    planet.y = static_cast<uint8_t>(y & 0xFF);
    return true;
}

// The labels of the line rules. Each ends with a colon, so every place a
// label occurs in a line ends at one of the line's colons.
struct Label {
    std::string_view text;
    PlanetRule rule;  // kSurfaceArmies stands for the three surface rules
};

constexpr Label kLabels[] = {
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

// The label that begins the line, as in each line of a report the game
// prints; null when the line begins with none.
const Label* LeadingLabel(std::string_view line) {
    for (const Label& label : kLabels) {
        if (line.size() >= label.text.size() && line[0] == label.text[0] &&
            std::memcmp(line.data(), label.text.data(), label.text.size()) == 0) {
            return &label;
        }
    }
    return nullptr;
}

// The first rule (in rule order) whose label the line holds; kNone when it
// holds none. One pass over the line's colons gives what a test of each
// label in turn would. A label at the line's start ends at its first colon,
// so the pass begins after it.
PlanetRule FirstLabelRule(std::string_view line) {
    PlanetRule best = PlanetRule::kNone;
    std::size_t from = 0;
    if (const Label* leading = LeadingLabel(line)) {
        best = leading->rule;
        from = leading->text.size();
    }
    if (best == PlanetRule::kName) return best;
    for (std::size_t colon = line.find(':', from); colon != std::string_view::npos; colon = line.find(':', colon + 1)) {
        const std::size_t end = colon + 1;
        for (const Label& label : kLabels) {
            const std::size_t size = label.text.size();
            if (best != PlanetRule::kNone && label.rule >= best) break;
            if (end < size) continue;
            if (line[end - size] == label.text[0] && std::memcmp(line.data() + end - size, label.text.data(), size) == 0) {
                best = label.rule;
                break;
            }
        }
        if (best == PlanetRule::kName) break;
    }
    return best;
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
    switch (FirstLabelRule(line)) {
        case PlanetRule::kName:
            result.rule = PlanetRule::kName;
            planet.name.Set(Slice(line, 21, 20));
            result.ok = ByteAt(line, 64, 3, planet.present_production);
            break;
        case PlanetRule::kLocation:
            result.rule = PlanetRule::kLocation;
            result.ok = TakeLocation(line, planet) && ByteAt(line, 64, 3, planet.potential_production);
            break;
        case PlanetRule::kPossibleArmies:
            result.rule = PlanetRule::kPossibleArmies;
            result.ok = WordAt(line, 21, 5, planet.possible_armies) &&
                        ByteAt(line, 64, 3, planet.armies_line_value);
            break;
        case PlanetRule::kPossibleBatteries:
            result.rule = PlanetRule::kPossibleBatteries;
            result.ok = WordAt(line, 21, 3, planet.possible_batteries) &&
                        ByteAt(line, 64, 3, planet.available_points);
            break;
        case PlanetRule::kSurfaceArmies:
            if (Contains(line, "arm")) {
                result.rule = PlanetRule::kSurfaceArmies;
                result.ok = WordAt(line, 18, 3, planet.armies);
            } else if (Contains(line, "ground bat")) {
                result.rule = PlanetRule::kSurfaceBatteries;
                result.ok = WordAt(line, 18, 3, planet.ground_batteries);
            } else {
                result.rule = PlanetRule::kSurfaceNone;
            }
            break;
        case PlanetRule::kEfficiency:
            // The integer part: the columns 18-21 up to the decimal point. A
            // figure without a point in those columns does not convert.
            result.rule = PlanetRule::kEfficiency;
            result.ok = ByteAt(BeforeFirst(Slice(line, 18, 4), '.'), 1, 255, planet.efficiency);
            break;
        case PlanetRule::kStatus:
            result.rule = PlanetRule::kStatus;
            planet.status.Set(Slice(line, 9, 59));
            planet.own_flag = 1;
            planet.owner = ec::kOwnerPlayer;
            planet.spare = 0;
            planet.info_date.Set("");
            break;
        default:
            break;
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

enum class ReportStep { kGoOn, kComplete, kStop };

// Applies the line rules to state.line; on the "Status:" line appends the
// record. kStop when the run must stop (a broken line sets capture_error,
// a failed write file_error).
ReportStep TakeReportLine(RunState& state) {
    const PlanetLineResult result = ApplyPlanetLine(state.line, state.planet);
    if (result.rule == PlanetRule::kName) {
        WriteLine(state, {"Working on ", state.planet.name.View(), " ....."});
    }
    bool ok = result.ok;
    if (ok && result.rule == PlanetRule::kSurfaceArmies) {
        // The ground batteries stand on the next line, which no other
        // rule sees.
        state.capture.ReadLine(state.line);
        ok = ApplyGroundBatteriesLine(state.line, state.planet);
    }
    if (!ok) {
        state.capture_error = true;
        return ReportStep::kStop;
    }
    if (result.rule != PlanetRule::kStatus) return ReportStep::kGoOn;
    state.planets_started = true;
    const std::string& name = state.new_planets.Name();
    if (!FileOk(state, state.new_planets.Write(state.planet), "write", name)) return ReportStep::kStop;
    ++state.planets_found;
    ++state.planets_updated;
    state.planet = ResetPlanet();
    return ReportStep::kComplete;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

bool ReadPlanetReport(RunState& state, bool read_first) {
    OpenPlanetsWindowOnce(state);
    ReportStep step = ReportStep::kGoOn;
    while (!state.capture.AtEnd() && step == ReportStep::kGoOn) {
        if (read_first) {
            state.capture.ReadLine(state.line);
        } else {
            read_first = true;
        }
        step = TakeReportLine(state);
    }
    return step != ReportStep::kStop;
}

bool ReadPlanetListing(RunState& state) {
    bool first_line_met = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        if (!first_line_met) {
            if (IsBlankLine(state.line)) continue;
            // The later version's short table of the player's planets stands
            // under the same header; it is not the listing.
            if (Contains(state.line, "Planet's Name")) return true;
            first_line_met = true;
            OpenPlanetsWindowOnce(state);
        }
        const ReportStep step = TakeReportLine(state);
        if (step == ReportStep::kStop) return false;
        if (step == ReportStep::kComplete) {
            state.listing_read = true;
            return true;
        }
    }
    return true;
}

}  // namespace harvex
