/*
 * Merges the rows of a brief fleet list into the fleets the run holds. ReadBriefFleetList collects
 * rows through ReadTableRows and gets the held fleets from FleetsHeld. ApplyBriefRows then updates
 * or adds one fleet per row through FleetFromRow, and KeepFleets takes the result. The run's
 * fleets_from_first flag is read and cleared at the start of each list, so it counts for that list
 * alone.
 */
#include "brief_fleets.h"

#include <algorithm>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/dos_files.h"
#include "flow.h"
#include "known_planets.h"
#include "layout_reader.h"
#include "page_prompts.h"
#include "record_images.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

int ShipTotal(const ec::FleetRecord& f) {
    return f.battleships + f.cruisers + f.destroyers + f.scouts + f.transports + f.etacs;
}

}  // namespace

ec::FleetRecord FleetFromRow(const BriefFleetRow& row, const ec::FleetRecord* held) {
    ec::FleetRecord fleet;
    if (held != nullptr) {
        fleet = *held;
    } else {
        fleet.max_speed = ec::kByteNotAvailable;
    }
    // Held counts survive only when they still add up to the row's total: 3 battleships and 2
    // scouts with a row of 5 ships stay, but a row of 6 turns all six counts to the not-available
    // word.
    if (held == nullptr || ShipTotal(*held) != row.ships) {
        for (int16_t ec::FleetRecord::*count :
             {&ec::FleetRecord::battleships, &ec::FleetRecord::cruisers,
              &ec::FleetRecord::destroyers, &ec::FleetRecord::scouts, &ec::FleetRecord::transports,
              &ec::FleetRecord::etacs}) {
            fleet.*count = ec::kWordNotAvailable;
        }
    }
    // The fields the row shows overwrite the held ones; everything else, such as the maximum
    // speed, keeps its held value.
    fleet.number = row.number;
    fleet.x = row.x;
    fleet.y = row.y;
    fleet.speed = row.speed;
    fleet.time = row.eta;
    fleet.armies = row.armies;
    fleet.roe = row.roe;
    fleet.orders = row.orders;
    fleet.target_x = row.target_x;
    fleet.target_y = row.target_y;
    return fleet;
}

void ApplyBriefRows(const std::vector<BriefFleetRow>& rows, bool whole,
                    std::vector<ec::FleetRecord>& fleets) {
    // Each row is matched to the first fleet held under its number.
    std::unordered_map<int, std::size_t> held_at;
    for (std::size_t i = 0; i < fleets.size(); ++i) held_at.emplace(fleets[i].number, i);
    std::unordered_set<int> shown;
    for (const BriefFleetRow& row : rows) {
        // The lookup also reserves the index the new fleet gets from push_back, so a second row
        // with the same number updates that fleet instead of adding another.
        const auto [at, added] = held_at.emplace(row.number, fleets.size());
        if (added) {
            fleets.push_back(FleetFromRow(row, nullptr));
        } else {
            fleets[at->second] = FleetFromRow(row, &fleets[at->second]);
        }
        shown.insert(row.number);
    }
    if (whole) {
        // Only a whole list removes fleets, since a list stopped early says nothing about the
        // fleets it did not reach.
        std::erase_if(fleets, [&](const ec::FleetRecord& f) { return !shown.contains(f.number); });
    }
    fleets = RecordsOf<ec::FleetRecord>(ImageInNumberOrder(std::move(fleets)));
}

bool StartsWithFirstFleet(std::string_view prompt_line) {
    const auto mark = prompt_line.find(kFleetStartPrompt);
    if (mark == std::string_view::npos) return false;
    const std::string answer =
        ApplyTypedCorrections(prompt_line.substr(mark + kFleetStartPrompt.size()));
    const std::string_view given = TrimBlanks(answer);
    return given.empty() || given == "1";
}

bool FleetsHeld(RunState& state, std::vector<ec::FleetRecord>& fleets) {
    return HeldRecords(state, state.fleet_list, kFleetsFile, fleets,
                       [](RunState& s, ec::IoError e, std::string_view op, std::string_view f) {
                           return FileOk(s, e, op, f);
                       });
}

void KeepFleets(RunState& state, std::vector<ec::FleetRecord> fleets) {
    state.fleet_list = ImageInNumberOrder(std::move(fleets));
    state.fleets_by_number = true;
}

bool ReadBriefFleetList(RunState& state) {
    const bool from_first = state.fleets_from_first;
    state.fleets_from_first = false;
    std::vector<BriefFleetRow> rows;
    const TableEnd end = ReadTableRows(state, [&](std::string_view line) {
        BriefFleetRow row;
        if (!layout::ApplyWords(line, kBriefFleetRow, row)) return RowStep::kNoRow;
        rows.push_back(row);
        return RowStep::kRow;
    });
    WriteLine(state, "Searching brief fleet list ..... " + std::to_string(rows.size()));
    std::vector<ec::FleetRecord> fleets;
    if (!FleetsHeld(state, fleets)) return false;
    // A list is whole only when it reached its closing rule line, not a More? prompt answered N,
    // and also started at the first fleet.
    ApplyBriefRows(rows, end == TableEnd::kClosed && from_first, fleets);
    KeepFleets(state, std::move(fleets));
    return true;
}

}  // namespace harvex
