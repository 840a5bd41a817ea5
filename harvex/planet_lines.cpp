/*
 * Cuts one planet report line into a PlanetRecord by matching it against the report's layout
 * table, and sets the ownership marks when the "Status:" line is seen.
 */
#include "planet_lines.h"

#include "layout_reader.h"

namespace harvex {

PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet) {
    PlanetLineResult result;
    const PlanetLine* kind = layout::FirstHeldByColons(line, kPlanetReport);
    if (kind == nullptr) return result;
    result.rule = kind->kind;
    result.ok = layout::ApplyFields(line, *kind, planet);
    if (kind->kind == PlanetRule::kStatus) TakeStatusLine(line, planet);
    return result;
}

bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet) {
    // A line without the batteries label is no failure: the record keeps its value and true is
    // returned.
    if (!layout::Holds(line, kGroundBatteriesLine)) return true;
    return layout::ApplyFields(line, kGroundBatteriesLine, planet);
}

void TakeStatusLine(std::string_view line, ec::PlanetRecord& planet) {
    // Looked up once on first use; without a status kind the table's first entry stands in.
    static const PlanetLine& status = [] -> const PlanetLine& {
        for (const PlanetLine& kind : kPlanetReport) {
            if (kind.kind == PlanetRule::kStatus) return kind;
        }
        return kPlanetReport[0];
    }();
    layout::ApplyFields(line, status, planet);
    planet.own_flag = 1;
    planet.owner = ec::kOwnerPlayer;
    planet.spare = 0;
    planet.info_date.Set("");
}

}  // namespace harvex
