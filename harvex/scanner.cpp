#include "scanner.h"

#include "empires.h"
#include "flow.h"
#include "profile.h"
#include "readers.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

bool ScanCapture(RunState& state) {
    WriteLine(state, "Searching enemy Empires data .....");
    state.empires_done = false;
    state.profile_done = false;
    state.planets_started = false;
    state.capture_error = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        bool go_on = true;
        if (!state.empires_done && Contains(state.line, "Empire Name")) {
            go_on = ReadEmpireList(state);
        } else if (state.empires_done && !state.profile_done &&
                   Contains(state.line, "      Empire Name:")) {
            go_on = ReadProfile(state);
        } else if (state.empires_done && state.profile_done && !state.planets_started &&
                   Contains(state.line, "Listing planets by current production:")) {
            go_on = ReadPlanetReport(state, true);
        } else if (state.empires_done && state.profile_done && state.planets_started &&
                   Contains(state.line, "Planet Name")) {
            go_on = ReadPlanetReport(state, false);
        }
        // A reader leaves its last line in state.line; the fleet list ends on
        // the starbase header, which is then acted on in the same pass.
        if (go_on && Contains(state.line, "(detailed)")) go_on = ReadFleetList(state);
        if (go_on && Contains(state.line, "ID   Escort/Guard")) go_on = ReadStarbaseList(state);
        if (!go_on) return false;
    }
    return true;
}

}  // namespace harvex
