/*
 * Fills the player's profile record from its header line and the labelled lines under it, stopping
 * at the first rule line; only the header gives the name.
 */
#include "profile.h"

#include "flow.h"
#include "layout_reader.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

void TakeProfileName(std::string_view header, ec::ProfileRecord& profile) {
    layout::ApplyFields(header, kProfileName, profile);
}

void ApplyProfileLine(std::string_view line, ec::ProfileRecord& profile) {
    if (const ProfileLineLayout* kind = layout::FirstHeld(line, kProfileLines))
        layout::ApplyFields(line, *kind, profile);
}

bool ReadProfile(RunState& state) {
    TakeProfileName(state.line, state.profile);
    // Dropped without testing, so it is never taken as a profile line or as the closing rule.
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
    // Set even when the capture ended before the closing rule line.
    state.profile_done = true;
    WriteLine(state, "Searching planets data .....");
    return true;
}

}  // namespace harvex
