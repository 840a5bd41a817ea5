// Harvex's main sequence and the console operations all its parts use.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "run_state.h"

namespace harvex {

// Writes a line (text and line end) / text without line end to the console;
// in a windowed run it lands in the top window.
void WriteLine(RunState& state, std::string_view text);
// The same for a line made of several parts, joined without a heap string
// when they fit a line of the console's width several times over.
void WriteLine(RunState& state, std::initializer_list<std::string_view> parts);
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

// Records a failed file operation as the reason the run stops. True when
// the operation succeeded.
bool FileOk(RunState& state, ec::IoError err, std::string_view operation, std::string_view file);
bool FileOk(RunState& state, const ec::FileResult& result);

// After a report broke the expected layout: "Error encountered in capture
// file.", the planet database put back, the last complete fleet list
// written, the key wait and screen restore of a windowed run. Answers the
// exit code: 0, or the run-time error's code when a file operation of this
// clean-up failed.
int StopOnCaptureError(RunState& state);

// The report line of a run stopped by a failed file operation, "Runtime
// error N at <operation> <file>."; empty when no file operation failed.
std::string RuntimeErrorLine(const RunState& state);

// Gives the terminal back, writes the run-time error report of a run
// stopped by a file operation, and ends the program with `code`.
[[noreturn]] void EndProgram(RunState& state, int code);

// The whole run. `args` are the command-line arguments after the program
// name. Answers the exit code: 1 after "File not found.", the DOS error
// code after a failed file operation (see RuntimeErrorLine), else 0.
int RunHarvex(RunState& state, const std::vector<std::string>& args);

}  // namespace harvex
