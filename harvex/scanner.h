// Reads the capture once, top to bottom, and hands it to the reader of each
// report whose header line it meets.
#pragma once

#include <string_view>

namespace harvex {

struct RunState;

// False when a reader stopped the run (state.capture_error or
// state.file_error tells why).
bool ScanCapture(RunState& state);

// False when `line` holds none of the header texts the scanner (or a reader
// the scanner returns to) acts on, so the line is passed over; true for
// every header and for some other lines.
bool MayBeHeader(std::string_view line);

// Whether the pass over lines that cannot hold a header stops at `line`:
// true for every header, the database list's column headers and the past
// year's report lines.
bool LineSkipStopsAt(std::string_view line);

// Whether the pair look-ups of the scanner and of the fleet list give the
// same on `text` both ways (16 places at a time and place by place): the
// tests and the fuzz target check it.
bool PairLookUpsAgree(std::string_view text);

}  // namespace harvex
