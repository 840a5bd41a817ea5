/*
 * Builds the console on the terminal backend, or the plain backend when that returns null.
 */
#include "conkit/system_console.h"

namespace conkit {

std::unique_ptr<Console> OpenSystemConsole() {
    std::unique_ptr<ConsoleBackend> backend = MakeTerminalBackend();
    if (!backend) backend = MakePlainBackend();
    return std::make_unique<Console>(std::move(backend));
}

}  // namespace conkit
