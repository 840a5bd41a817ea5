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

// Ends a run that changes nothing: `message`, then the key wait and screen
// restore of a windowed run. Answers the exit code, 1.
int StopRun(RunState& state, std::string_view message);

// After a report broke the expected layout: "Error encountered in capture
// file." as StopRun ends a run; no file has been changed. Answers 1.
int StopOnCaptureError(RunState& state);

// The parts of a run that --follow shares or repeats on each update.
// The capture name a run goes by: the name given, with ".CAP" added to a
// name without a dot.
std::string CaptureName(std::string given);
// The exit code of a run stopped by a failed file operation.
int FileErrorCode(const RunState& state);
// Opens the scratch file the planet reports are appended to.
bool StartCapturedPlanets(RunState& state);
// Whether the scan found nothing of the game: no section, no report.
bool NothingRead(const RunState& state);
// The empire the data of the folder (as they stood before the run) are of:
// the name in Profilo.Dat, empty while there is none.
std::string FolderEmpire(const RunState& state);
// A capture of another empire than the folder's is refused before anything
// changes, unless the run starts a new game: the empire the capture's
// profile or one of its greetings names, empty when each is the folder's
// or the capture names none.
std::string OtherEmpire(const RunState& state);
// The refusal of a capture of the empire `other`.
std::string OtherEmpireMessage(const RunState& state, const std::string& other);

// The report line of a run stopped by a failed file operation, "Runtime
// error N at <operation> <file>."; empty when no file operation failed.
std::string RuntimeErrorLine(const RunState& state);

// Gives the terminal back, writes the run-time error report of a run
// stopped by a file operation, and ends the program with `code`.
[[noreturn]] void EndProgram(RunState& state, int code);

// The whole run. `args` holds the capture name, if any (options are taken
// by main and set in `state`). Answers the exit code: 0 for a run that did
// its job, 1 for every refusal ("File not found: NAME", "Error encountered
// in capture file.", a capture with nothing to read or of another empire),
// the DOS error code after a failed file operation (see RuntimeErrorLine).
int RunHarvex(RunState& state, const std::vector<std::string>& args);

}  // namespace harvex
