// The player's empire profile: a header line with "      Empire Name:",
// one skipped line, labelled lines with figures at fixed columns, closed by a
// rule line. Every figure is kept as the text in its columns.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// The empire name from the header line: 20 columns starting one blank after
// "Empire Name:".
void TakeProfileName(std::string_view header, ec::ProfileRecord& profile);

// Applies the first profile line rule that holds for `line`; a line that
// passes none changes nothing.
void ApplyProfileLine(std::string_view line, ec::ProfileRecord& profile);

// Started on the header line; when the profile is complete, writes its one
// record as the new Profilo.Dat.
bool ReadProfile(RunState& state);

}  // namespace harvex
