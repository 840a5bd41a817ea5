// Lattor: reads the galaxy map from a game capture and writes Planets.pos.
#include <string>
#include <vector>

#include "common/program_info.h"
#include "conkit/system_console.h"
#include "lattor/program.h"

namespace {

constexpr const char* kUsage =
    "Usage: lattor CAPTURE_FILE\n"
    "       lattor --help | --version\n"
    "\n"
    "Reads the galaxy map of Esterian Conquest from CAPTURE_FILE, a terminal\n"
    "capture of the game's map screen, and writes the planet positions to\n"
    "Planets.pos in the current folder. When no map is found the previous\n"
    "Planets.pos is left as it was.\n"
    "\n"
    "Exit status: 0 after every run, also after \"File not found!\" and\n"
    "\"error!\"; N after \"Runtime error N at ...\" (a failing file operation).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (auto code = ec::AnswerInfoArgument(argv[1], "lattor", kUsage)) return *code;
    }
    std::vector<std::string> params(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto console = conkit::OpenSystemConsole();
    const lattor::RunEnd end = lattor::RunLattor(*console, params);
    const int code = lattor::ExitCode(end);
    console.reset();  // gives the terminal back before the process ends
    return code;
}
