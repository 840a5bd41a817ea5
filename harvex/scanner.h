// Reads the capture once, top to bottom, and hands it to the reader of each
// report whose header line it meets.
#pragma once

namespace harvex {

struct RunState;

// False when a reader stopped the run (state.capture_error or
// state.file_error tells why).
bool ScanCapture(RunState& state);

}  // namespace harvex
