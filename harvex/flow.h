// Harvex's main sequence and the console operations all its parts use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run_state.h"

namespace harvex {

// Writes a line (text and line end) / text without line end to the console;
// in a windowed run it lands in the top window.
void WriteLine(RunState& state, std::string_view text);
void Write(RunState& state, std::string_view text);

// Waits for a key (GetKey); its value is not used.
void WaitForKey(RunState& state);

// The section windows of a windowed run. Opening one sets its colours and
// opens it at column 20, row 20 to column 60, row 24 with its title, and
// clears its inside when it opened; outside a windowed run nothing happens.
enum class SectionWindow { kPlanets, kFleets, kStarbases, kUpdate };
void OpenSectionWindow(RunState& state, SectionWindow window);
// Closes the top window (windowed run only).
void CloseSectionWindow(RunState& state);

// "Error encountered in capture file.", then the planet database put back,
// the key wait and screen restore of a windowed run, and exit code 0.
[[noreturn]] void StopOnCaptureError(RunState& state);

// Ends the program with `code`, giving the terminal back first.
[[noreturn]] void EndProgram(RunState& state, int code);

// The whole run. `args` are the command-line arguments after the program
// name. Returns the exit code of a run that ends normally.
int RunHarvex(RunState& state, const std::vector<std::string>& args);

}  // namespace harvex
