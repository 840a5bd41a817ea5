#include "planet_rules.h"

#include <cstring>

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
    std::string_view ys = comma == std::string_view::npos
                              ? std::string_view()
                              : Slice(t, static_cast<int>(comma) + 2, 5);
    ys = BeforeFirst(ys, ')');
    int16_t x = 0;
    int16_t y = 0;
    if (!Convert(xs, x)) return false;
    planet.x = static_cast<uint8_t>(x & 0xFF);
    if (!Convert(ys, y)) return false;
    planet.y = static_cast<uint8_t>(y & 0xFF);
    return true;
}

// The label that begins the line, as in each line of a report the game
// prints; null when the line begins with none.
const PlanetLabel* LeadingLabel(std::string_view line) {
    for (const PlanetLabel& label : kPlanetLabels) {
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
    if (const PlanetLabel* leading = LeadingLabel(line)) {
        best = leading->rule;
        from = leading->text.size();
    }
    if (best == PlanetRule::kName) return best;
    for (std::size_t colon = line.find(':', from); colon != std::string_view::npos;
         colon = line.find(':', colon + 1)) {
        const std::size_t end = colon + 1;
        for (const PlanetLabel& label : kPlanetLabels) {
            const std::size_t size = label.text.size();
            if (best != PlanetRule::kNone && label.rule >= best) break;
            if (end < size) continue;
            if (line[end - size] == label.text[0] &&
                std::memcmp(line.data() + end - size, label.text.data(), size) == 0) {
                best = label.rule;
                break;
            }
        }
        if (best == PlanetRule::kName) break;
    }
    return best;
}

}  // namespace

PlanetLineResult ApplyPlanetLineByRules(std::string_view line, ec::PlanetRecord& planet) {
    PlanetLineResult result;
    switch (FirstLabelRule(line)) {
        case PlanetRule::kName:
            result.rule = PlanetRule::kName;
            planet.name.Set(Slice(line, 21, 20));
            result.ok = ByteAt(line, 64, 3, planet.present_production);
            break;
        case PlanetRule::kLocation:
            result.rule = PlanetRule::kLocation;
            result.ok =
                TakeLocation(line, planet) && ByteAt(line, 64, 3, planet.potential_production);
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
            TakeStatusLine(line, planet);
            break;
        default:
            break;
    }
    return result;
}

bool ApplyGroundBatteriesLineByRules(std::string_view line, ec::PlanetRecord& planet) {
    if (!Contains(line, "ground bat")) return true;
    return WordAt(line, 18, 3, planet.ground_batteries);
}

void TakeStatusLine(std::string_view line, ec::PlanetRecord& planet) {
    planet.status.Set(Slice(line, 9, 59));
    planet.own_flag = 1;
    planet.owner = ec::kOwnerPlayer;
    planet.spare = 0;
    planet.info_date.Set("");
}

}  // namespace harvex
