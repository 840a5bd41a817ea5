#include "scanner.h"

#include "empires.h"
#include "flow.h"
#include "known_planets.h"
#include "profile.h"
#include "readers.h"
#include "run_state.h"
#include "starbases.h"
#include "text_ops.h"

namespace harvex {

void ScanCapture(RunState& state) {
    WriteLine(state, "Searching enemy Empires data .....");
    state.empires_done = false;
    state.profile_done = false;
    state.planets_started = false;
    state.listing_read = false;
    state.capture_error = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        // The planet database screens first: the list's column header holds
        // "Planet Name" too. The profile's header ("Empire Name:") is never
        // the empire list's header, so the profile may come before the list
        // or without it.
        if (Contains(state.line, "Database List of ALL Planets") || IsDatabaseListHeader(state.line)) {
            ReadDatabaseList(state);
        } else if (Contains(state.line, "PLANET INFO")) {
            ReadInfoScreen(state);
        } else if (!state.empires_done && Contains(state.line, "Empire Name") &&
                   !Contains(state.line, "Empire Name:")) {
            ReadEmpireList(state);
        } else if (!state.profile_done && Contains(state.line, "      Empire Name:")) {
            ReadProfile(state);
        } else if (!state.listing_read &&
                   Contains(state.line, "Listing planets by current production:")) {
            ReadPlanetListing(state);
        } else if (Contains(state.line, "Planet Name       :") ||
                   (state.planets_started && Contains(state.line, "Planet Name"))) {
            // A single report (the game shows one when the player reviews a
            // planet) is read wherever it stands.
            ReadPlanetReport(state, false);
        }
        // A reader leaves its last line in state.line; the fleet list ends on
        // the starbase header, which is then acted on in the same pass.
        if (Contains(state.line, "(detailed)")) ReadFleetList(state);
        if (StarbaseHeaderLayout(state.line)) ReadStarbaseList(state);
        if (state.capture_error) StopOnCaptureError(state);
    }
}

}  // namespace harvex
