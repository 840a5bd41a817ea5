// Lattor: reads the galaxy map from a game capture and writes Planets.pos.
#include <string>
#include <vector>

#include "common/program_info.h"
#include "conkit/system_console.h"
#include "lattor/program.h"

namespace {

// The same text serves --help and accompanies every refused argument.
constexpr const char* kUsage =
    "Usage: lattor [-C DIR] [--new-game] CAPTURE_FILE\n"
    "       lattor --help | --version\n"
    "\n"
    "Reads the galaxy map of Esterian Conquest from CAPTURE_FILE, a terminal\n"
    "capture of the game's map screen, and writes the planet positions to\n"
    "Planets.pos in the current folder (or in DIR; the capture is found from\n"
    "the folder Lattor was started in). When no map is found the previous\n"
    "Planets.pos is left as it was. The grid it replaces is kept in History/,\n"
    "which harvex lists and undoes.\n"
    "\n"
    "  -C DIR      work on the data files in DIR\n"
    "  --new-game  take the map even when the stored grid is of another galaxy\n"
    "\n"
    "Exit status: 0 after a map read; 1 after \"File not found: NAME\",\n"
    "\"error!\" (no map could be read) and a map of another galaxy than the\n"
    "stored grid's; 2 for wrong arguments; N after \"Runtime error N at ...\"\n"
    "(a failing file operation).\n";

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped when present; with argc 0 the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    lattor::RunOptions options;
    std::vector<std::string> params;
    std::string folder;
    bool options_end = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Anything not starting with '-', an empty argument, a lone "-", or any argument after
        // "--" is taken as the capture. A second one is refused.
        if (options_end || arg.empty() || arg.front() != '-' || arg == "-") {
            if (!params.empty()) {
                return ec::RefuseArguments(
                    "lattor", "one capture at a time: '" + arg + "' is one too many", kUsage);
            }
            params.push_back(arg);
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "--help" || arg == "--version") {
            // --help and --version must be the only argument.
            if (args.size() != 1)
                return ec::RefuseArguments("lattor", arg + " takes no other argument", kUsage);
            return *ec::AnswerInfoArgument(arg, "lattor", kUsage);
        } else if (arg == "-C" && i + 1 < args.size()) {
            folder = args[++i];
        } else if (arg == "--new-game") {
            options.new_game = true;
        } else if (arg == "-C") {
            return ec::RefuseArguments("lattor", "-C needs the data folder after it", kUsage);
        } else {
            return ec::RefuseArguments("lattor", "unknown option '" + arg + "'", kUsage);
        }
    }
    // Entering the data folder also sets capture_folder, from which the capture name is resolved.
    // A failure exits with 1.
    if (!ec::EnterDataFolder(folder, options.capture_folder)) return 1;
    auto console = conkit::OpenSystemConsole();
    const lattor::RunEnd end = lattor::RunLattor(*console, params, options);
    // A usage run or a written map gives 0; any other end gives 1.
    const int code = lattor::ExitCode(end);
    console.reset();  // gives the terminal back before the process ends
    return code;
}
