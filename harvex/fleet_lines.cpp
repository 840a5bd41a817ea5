/*
 * Cuts the lines of a fleet report into a FleetRecord: the number by its ordinal letter, the other
 * fields by the layout tables; each function returns false when its line does not fit.
 */
#include "fleet_lines.h"

#include "layout_reader.h"
#include "report_layouts.h"

namespace harvex {

bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string_view& text) {
    text = {};
    const std::size_t letter = header.find_first_of("nrst");
    // In "3rd Fleet" the first of n, r, s, t is 'r' at index 1, so the number text is "3".
    if (letter == std::string_view::npos || letter + 1 >= header.size()) return false;
    text = header.substr(0, letter);
    return Convert(text, fleet.number);
}

bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet) {
    return layout::ApplyFields(header, kFleetHeader, fleet);
}

bool TakeFleetContents(std::string_view line, ec::FleetRecord& fleet) {
    return layout::Holds(line, kFleetContents) && layout::ApplyFields(line, kFleetContents, fleet);
}

bool TakeFleetOrders(std::string_view line, ec::FleetRecord& fleet) {
    const BlankFree blank_free(line);
    // Both picking the layout and reading its fields use one blank-free copy of the line.
    const FleetLineLayout* kind = layout::FirstHeld(line, kFleetOrders, blank_free.View());
    return kind != nullptr && layout::ApplyFields(line, *kind, fleet, blank_free.View());
}

}  // namespace harvex
