// The report readers the scanner hands the capture to. Each one consumes its
// report's lines, writes its file and leaves the last line it read in
// state.line.
#pragma once

namespace harvex {

struct RunState;

// Reads one planet report up to and including its "Status:" line. With
// `read_first` true the report's first line is still to be read; with false
// it is the current state.line.
void ReadPlanetReport(RunState& state, bool read_first);

// Started on "Listing planets by current production:"; reads the listing's
// first report, unless the line after the header heads the short planet
// table of the later version.
void ReadPlanetListing(RunState& state);

// Started on a line with "(detailed)"; writes Navi.Dat anew and leaves it
// open until the end of the run.
void ReadFleetList(RunState& state);

// Started on a starbase table header (either layout); writes StarBase.Dat
// anew.
void ReadStarbaseList(RunState& state);

}  // namespace harvex
