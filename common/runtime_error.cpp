/*
 * Maps errno values to DOS I/O error numbers and stops the program on a file error it does not
 * handle. RuntimeError runs the shutdown hooks, prints the report line and exits with the code as
 * its status.
 */
#include "runtime_error.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ec {
namespace {

std::vector<void (*)()>& Hooks() {
    // A function-local static, created on first use, so hooks added during any static
    // initialization find it ready.
    static std::vector<void (*)()> hooks;
    return hooks;
}

}  // namespace

IoError IoErrorFromErrno(int err, IoError fallback) {
    switch (err) {
        case ENOENT:
            return IoError::kFileNotFound;
        case ENOTDIR:
            return IoError::kPathNotFound;
        case EMFILE:
        case ENFILE:
            return IoError::kTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
        case EEXIST:
            return IoError::kAccessDenied;
        default:
            return fallback;
    }
}

void AddShutdownHook(void (*hook)()) { Hooks().push_back(hook); }

void RunShutdownHooks() {
    auto& hooks = Hooks();
    while (!hooks.empty()) {
        auto hook = hooks.back();
        // Removed before it runs, so a hook that itself reaches RuntimeError is not run a second
        // time.
        hooks.pop_back();
        hook();
    }
}

std::string RuntimeErrorReport(IoError code, std::string_view place) {
    return "Runtime error " + std::to_string(static_cast<int>(code)) + " at " + std::string(place) +
           ".";
}

void RuntimeError(IoError code, std::string_view place) {
    RunShutdownHooks();
    // Output the program buffered comes out ahead of the report line.
    std::fflush(stdout);
    std::printf("%s\n", RuntimeErrorReport(code, place).c_str());
    std::fflush(stdout);
    std::exit(static_cast<int>(code));
}

}  // namespace ec
