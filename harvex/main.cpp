// Harvex: turns the capture of a game session into the data files.
#include <string>
#include <vector>

#include "common/program_info.h"
#include "conkit/system_console.h"
#include "harvex/flow.h"

namespace {

constexpr const char* kUsage =
    "Usage: harvex [CAPTURE_FILE]\n"
    "       harvex --help | --version\n"
    "\n"
    "Reads the capture of an Esterian Conquest session and brings the data\n"
    "files of the current folder up to date: Imperi.Dat, Profilo.Dat, Navi.Dat\n"
    "and StarBase.Dat from the reports the capture holds, and Planets.dat, into\n"
    "which the captured planets are merged. The previous files are kept as\n"
    "Planets.bak, Navi.Bak, Imperi.Bak, Profilo.Bak and StarBase.Bak.\n"
    "A name without a dot gets .CAP added; without a name Harvex asks for one.\n"
    "\n"
    "Exit status: 0 after a run, also after \"Error encountered in capture\n"
    "file.\"; 1 after \"File not found.\"; N after \"Runtime error N at ...\"\n"
    "(a failing file operation).\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        if (auto code = ec::AnswerInfoArgument(argv[1], "harvex", kUsage)) return *code;
    }
    harvex::RunState state;
    state.owned_console = conkit::OpenSystemConsole();
    state.console = state.owned_console.get();
    std::vector<std::string> args;
    if (argc > 1) args.emplace_back(argv[1]);
    const int code = harvex::RunHarvex(state, args);
    harvex::EndProgram(state, code);
}
