#include "fleets.h"

#include <array>
#include <utility>
#include <vector>

#include "brief_fleets.h"
#include "byte_pairs.h"
#include "fleet_lines.h"
#include "flow.h"
#include "report_layouts.h"
#include "run_state.h"
#include "starbases.h"
#include "text_ops.h"

namespace harvex {
namespace {

// The texts the fleet list acts on hold "(P" ("(Press Return)"), "/G" (the
// starbase headers' "Escort/Guard") or "t;" (a report's "Fleet;"); a line
// without any of them is passed over.
constexpr PairSearch<3> kFleetListPairs(std::array<BytePair, 3>{
    {{'(', 'P'}, {'/', 'G'}, {'t', ';'}}});
constexpr unsigned kPromptPair = 1u << 0;
constexpr unsigned kStarbasePair = 1u << 1;
constexpr unsigned kFleetPair = 1u << 2;

// The contents and orders lines of a fleet report whose header has been
// read into `fleet`; appends the record to `image`. False on a broken line.
bool ReadFleetBody(RunState& state, ec::FleetRecord& fleet, std::vector<uint8_t>& image) {
    state.capture.ReadLine(state.line);
    if (!TakeFleetContents(state.line, fleet)) return false;
    state.capture.ReadLine(state.line);
    if (!TakeFleetOrders(state.line, fleet)) return false;
    ec::AppendRecord(image, fleet);
    ++state.fleets_found;
    ++state.fleets_updated;
    return true;
}

// Reads one fleet report, beginning with its header in state.line, and
// appends its record to `image`. False on a broken line.
bool ReadFleetReport(RunState& state, std::vector<uint8_t>& image) {
    ec::FleetRecord fleet;
    std::string_view number_text;
    if (!TakeFleetNumber(state.line, fleet, number_text)) return false;
    WriteLine(state, {"Working on fleet # ", number_text});
    if (!TakeFleetHeader(state.line, fleet)) return false;
    return ReadFleetBody(state, fleet, image);
}

}  // namespace

bool FleetListPairLookUpsAgree(std::string_view text) {
    return kFleetListPairs.BothWaysAgree(text);
}

bool ReadFleetList(RunState& state) {
    if (state.windowed && state.planets_window == PlanetsWindow::kOpen) {
        CloseSectionWindow(state);
        state.planets_window = PlanetsWindow::kClosed;
    }
    WriteLine(state, "Searching fleets data .....");
    if (state.windowed) OpenSectionWindow(state, SectionWindow::kFleets);
    // Room for as many records as the list before had, as successive
    // sessions list much the same fleets.
    std::vector<uint8_t> image;
    if (state.fleet_list) image.reserve(state.fleet_list->size());
    bool list_done = false;
    while (!state.capture.AtEnd() && !list_done) {
        state.capture.ReadLine(state.line);
        // A pair needs two characters: the blank line after each report is
        // passed over at once.
        if (state.line.size() < 2) continue;
        const unsigned held = kFleetListPairs.Held(state.line);
        if ((held & kPromptPair) != 0 && Contains(state.line, kFleetListEnd)) list_done = true;
        if ((held & kStarbasePair) != 0 && StarbaseHeaderLayout(state.line)) list_done = true;
        if ((held & kFleetPair) != 0 && Contains(state.line, kFleetHeader.label) &&
            !ReadFleetReport(state, image)) {
            state.capture_error = true;
            return false;
        }
    }
    // A second list in the same capture replaces the first.
    state.fleet_list = std::move(image);
    if (state.fleets_by_number) {
        // After a brief list or a review screen the file is in fleet order.
        std::vector<ec::FleetRecord> fleets;
        FleetsHeld(state, fleets);
        KeepFleets(state, std::move(fleets));
    }
    if (state.windowed) CloseSectionWindow(state);
    WriteLine(state, "Searching Starbases data ....");
    return true;
}

}  // namespace harvex
