// The run-time error stop: a failing file operation that the program does
// not handle itself ends the program with the line
//   Runtime error <code> at <place>.
// and <code> as exit status. Codes are the classic DOS I/O error numbers.
#pragma once

#include <string>
#include <string_view>

namespace ec {

enum class IoError : int {
    kNone = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kDiskRead = 100,
    kDiskWrite = 101,
    kFileNotAssigned = 102,
    kFileNotOpen = 103,
    kFileNotOpenForInput = 104,
    kFileNotOpenForOutput = 105,
    kOutOfMemory = 203,
};

// Maps an errno value to the nearest DOS I/O error number.
IoError IoErrorFromErrno(int err, IoError fallback);

// Called before the report is written, so that a console that took over the
// terminal can give it back first. Hooks run in reverse order of adding.
void AddShutdownHook(void (*hook)());
void RunShutdownHooks();

// The report line without its line end: "Runtime error 5 at open X.CAP.".
std::string RuntimeErrorReport(IoError code, std::string_view place);

// Writes the report to standard output and ends the program.
[[noreturn]] void RuntimeError(IoError code, std::string_view place);

}  // namespace ec
