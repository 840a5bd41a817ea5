// Harvex: turns the capture of a game session into the data files.
#include <string>
#include <vector>

#include "conkit/system_console.h"
#include "harvex/flow.h"

int main(int argc, char** argv) {
    harvex::RunState state;
    state.owned_console = conkit::OpenSystemConsole();
    state.console = state.owned_console.get();
    std::vector<std::string> args;
    if (argc > 1) args.emplace_back(argv[1]);
    const int code = harvex::RunHarvex(state, args);
    harvex::EndProgram(state, code);
}
