// Reads the capture once, top to bottom, and hands it to the reader of each
// report whose header line it meets.
#pragma once

namespace harvex {

struct RunState;

void ScanCapture(RunState& state);

}  // namespace harvex
