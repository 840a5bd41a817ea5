#include "brief_fleets.h"

#include <algorithm>
#include <span>
#include <string>

#include "common/dos_files.h"
#include "flow.h"
#include "known_planets.h"
#include "layout_reader.h"
#include "page_prompts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

int ShipTotal(const ec::FleetRecord& f) {
    return f.battleships + f.cruisers + f.destroyers + f.scouts + f.transports + f.etacs;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

}  // namespace

ec::FleetRecord FleetFromRow(const BriefFleetRow& row, const ec::FleetRecord* held) {
    ec::FleetRecord fleet;
    if (held != nullptr) {
        fleet = *held;
    } else {
        fleet.max_speed = ec::kByteNotAvailable;
    }
    if (held == nullptr || ShipTotal(*held) != row.ships) {
        for (int16_t ec::FleetRecord::*count :
             {&ec::FleetRecord::battleships, &ec::FleetRecord::cruisers,
              &ec::FleetRecord::destroyers, &ec::FleetRecord::scouts, &ec::FleetRecord::transports,
              &ec::FleetRecord::etacs}) {
            fleet.*count = ec::kWordNotAvailable;
        }
    }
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
    std::vector<ec::FleetRecord> shown;
    for (const BriefFleetRow& row : rows) {
        const auto held = std::find_if(fleets.begin(), fleets.end(), [&](const ec::FleetRecord& f) {
            return f.number == row.number;
        });
        const ec::FleetRecord fleet = FleetFromRow(row, held == fleets.end() ? nullptr : &*held);
        if (held == fleets.end()) {
            fleets.push_back(fleet);
        } else {
            *held = fleet;
        }
        shown.push_back(fleet);
    }
    if (whole) {
        std::erase_if(fleets, [&](const ec::FleetRecord& f) {
            return std::none_of(shown.begin(), shown.end(),
                                [&](const ec::FleetRecord& s) { return s.number == f.number; });
        });
    }
    std::stable_sort(
        fleets.begin(), fleets.end(),
        [](const ec::FleetRecord& a, const ec::FleetRecord& b) { return a.number < b.number; });
}

bool StartsWithFirstFleet(std::string_view prompt_line) {
    const auto mark = prompt_line.find(kFleetStartPrompt);
    if (mark == std::string_view::npos) return false;
    const std::string answer =
        ApplyTypedCorrections(prompt_line.substr(mark + kFleetStartPrompt.size()));
    const auto first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return true;
    return answer.substr(first, answer.find_last_not_of(' ') - first + 1) == "1";
}

bool FleetsHeld(RunState& state, std::vector<ec::FleetRecord>& fleets) {
    fleets.clear();
    if (state.fleet_list) {
        const std::span<const uint8_t> image(*state.fleet_list);
        for (std::size_t at = 0; at + ec::FleetRecord::kSize <= image.size();
             at += ec::FleetRecord::kSize) {
            ec::FleetRecord fleet;
            ec::Decode(image.subspan(at, ec::FleetRecord::kSize), fleet);
            fleets.push_back(fleet);
        }
        return true;
    }
    // A --follow run holds the fleets as they stood before the session.
    const std::string file = BaselineName(state, kFleetsFile);
    if (state.new_game || !ec::FileExists(file)) return true;
    const std::string name = ec::ResolveName(file);
    return FileOk(state, ec::ReadAllRecords(name, fleets), "read", name);
}

void KeepFleets(RunState& state, std::vector<ec::FleetRecord> fleets) {
    std::stable_sort(
        fleets.begin(), fleets.end(),
        [](const ec::FleetRecord& a, const ec::FleetRecord& b) { return a.number < b.number; });
    std::vector<uint8_t> image;
    for (const ec::FleetRecord& fleet : fleets) ec::AppendRecord(image, fleet);
    state.fleet_list = std::move(image);
    state.fleets_by_number = true;
}

bool ReadBriefFleetList(RunState& state) {
    const bool from_first = state.fleets_from_first;
    state.fleets_from_first = false;
    std::vector<BriefFleetRow> rows;
    bool under_header = true;
    bool closed = false;
    bool declined = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        // The rule line under the header is skipped; the next one closes
        // the list.
        if (IsRuleLine(state.line)) {
            if (under_header) {
                under_header = false;
                continue;
            }
            closed = true;
            break;
        }
        under_header = false;
        if (IsBlank(state.line) || Contains(state.line, kInvalidResponse)) continue;
        if (IsPagePrompt(state.line)) {
            if (!AnsweredNo(state.line)) continue;
            declined = true;
            break;
        }
        BriefFleetRow row;
        if (!layout::ApplyWords(state.line, kBriefFleetRow, row)) {
            // Not a row: the list ends cut here, and the line may start
            // another section.
            state.line_pending = true;
            break;
        }
        rows.push_back(row);
    }
    WriteLine(state, "Searching brief fleet list ..... " + std::to_string(rows.size()));
    std::vector<ec::FleetRecord> fleets;
    if (!FleetsHeld(state, fleets)) return false;
    ApplyBriefRows(rows, closed && !declined && from_first, fleets);
    KeepFleets(state, std::move(fleets));
    return true;
}

}  // namespace harvex
