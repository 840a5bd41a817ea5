#include "profile.h"

#include "flow.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

void TakeProfileName(std::string_view header, ec::ProfileRecord& profile) {
    const auto p = header.find("Empire");
    const int column = p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
    profile.empire_name.Set(Slice(header, column + 13, 20));
}

void ApplyProfileLine(std::string_view line, ec::ProfileRecord& f) {
    auto two = [&](auto& first, int c1, int n1, auto& second, int c2, int n2) {
        first.Set(Slice(line, c1, n1));
        second.Set(Slice(line, c2, n2));
    };
    if (Contains(line, "Number of Planets")) {
        two(f.planet_count, 26, 3, f.planet_rank, 71, 2);
    } else if (Contains(line, "Present Production")) {
        two(f.present_production, 26, 6, f.production_rank, 71, 2);
    } else if (Contains(line, "Potential Production")) {
        two(f.potential_production, 26, 6, f.tax_rate, 71, 3);
    } else if (Contains(line, "Total Available Points")) {
        two(f.available_points, 26, 6, f.max_fleets, 71, 6);
    } else if (Contains(line, "Efficiency of Empire")) {
        two(f.efficiency, 26, 6, f.current_fleets, 71, 6);
    } else if (Contains(line, "Destroyers")) {
        two(f.destroyers_active, 20, 6, f.destroyers_stardock, 60, 6);
    } else if (Contains(line, "Cruisers")) {
        two(f.cruisers_active, 20, 6, f.cruisers_stardock, 60, 6);
    } else if (Contains(line, "Battleships")) {
        two(f.battleships_active, 20, 6, f.battleships_stardock, 60, 6);
    } else if (Contains(line, "Scouts")) {
        two(f.scouts_active, 20, 6, f.scouts_stardock, 60, 6);
    } else if (Contains(line, "Transports")) {
        two(f.transports_active, 20, 6, f.transports_stardock, 60, 6);
    } else if (Contains(line, "ETACs")) {
        two(f.etacs_active, 20, 6, f.etacs_stardock, 60, 6);
    } else if (Contains(line, "StarBases")) {
        // The fields hold three characters: the first three of the columns.
        two(f.starbases_active, 20, 6, f.starbases_stardock, 60, 6);
    } else if (Contains(line, "Armies           :")) {
        f.armies.Set(Slice(line, 20, 6));
    } else if (Contains(line, "Ground Batteries :")) {
        f.ground_batteries.Set(Slice(line, 20, 6));
    } else if (Contains(line, "                              Autopilot is")) {
        f.autopilot.Set(Slice(line, 44, 3));
    }
}

bool ReadProfile(RunState& state) {
    TakeProfileName(state.line, state.profile);
    state.capture.ReadLine(state.line);  // the line under the header
    bool profile_end = false;
    while (!state.capture.AtEnd() && !profile_end) {
        state.capture.ReadLine(state.line);
        if (IsRuleLine(state.line)) {
            profile_end = true;
        } else {
            ApplyProfileLine(state.line, state.profile);
        }
    }
    state.profile_done = true;
    WriteLine(state, "Searching planets data .....");
    return true;
}

}  // namespace harvex
