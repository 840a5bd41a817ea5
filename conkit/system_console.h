// The console of a real program run: the terminal backend when standard
// input and output are both terminals of at least 80 x 25 (LastMode 3),
// else the plain backend (LastMode 7): plain lines on standard output,
// nothing else drawn, and no key waited for.
#pragma once

#include <memory>

#include "conkit/console.h"

namespace conkit {

std::unique_ptr<Console> OpenSystemConsole();

// The backends themselves, for programs and tests that want one directly.
// The terminal backend returns null when the terminal cannot be used.
std::unique_ptr<ConsoleBackend> MakeTerminalBackend();
std::unique_ptr<ConsoleBackend> MakePlainBackend();

}  // namespace conkit
