// Harvex: turns the capture of a game session into the data files.
#include <cstdio>
#include <string>
#include <vector>

#include "common/program_info.h"
#include "conkit/system_console.h"
#include "harvex/command_line.h"
#include "harvex/flow.h"
#include "harvex/follow.h"
#include "harvex/history_commands.h"

namespace {

// The same text answers --help and --version and follows any refused arguments.
constexpr const char* kUsage =
    "Usage: harvex [-C DIR] [--new-game] [CAPTURE_FILE]\n"
    "       harvex [-C DIR] [--new-game] --follow CAPTURE_FILE\n"
    "       harvex [-C DIR] --history | --undo\n"
    "       harvex --help | --version\n"
    "\n"
    "Reads the capture of an Esterian Conquest session and brings the data\n"
    "files of the current folder (or of DIR) up to date: Imperi.Dat,\n"
    "Profilo.Dat, Navi.Dat and StarBase.Dat from the reports the capture\n"
    "holds, and Planets.dat, into which the captured planets are merged.\n"
    "A name without a dot gets .CAP added; without a name Harvex asks for one.\n"
    "The capture is found from the folder Harvex was started in.\n"
    "\n"
    "Nothing changes unless the whole capture is read without a fault. The\n"
    "files a run changes are kept in History/ (the last 20 runs), and the\n"
    "previous files as Planets.bak, Navi.Bak, Imperi.Bak, Profilo.Bak and\n"
    "StarBase.Bak.\n"
    "\n"
    "  -C DIR      work on the data files in DIR\n"
    "  --new-game  start the folder anew (the old files go to the history),\n"
    "              also for a capture of another empire than the folder's\n"
    "  --follow    follow the capture while the game is played: after each\n"
    "              section the files are as a run on the text so far leaves\n"
    "              them; Ctrl-C ends it\n"
    "  --history   list the runs kept in the history, newest first\n"
    "  --undo      put back the files as they were before the newest run\n"
    "\n"
    "Exit status: 0 after a run that did its job; 1 after \"File not found:\n"
    "NAME\", \"Error encountered in capture file.\", a capture with nothing to\n"
    "read or of another empire, and --undo with an empty history; 2 for wrong\n"
    "arguments; N after \"Runtime error N at ...\" (a failing file operation).\n";

}  // namespace

int main(int argc, char** argv) {
    // argv[0] is skipped only when it exists, so an argc of 0 gives an empty list instead of a
    // range past the end.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const harvex::CommandLine line = harvex::ParseCommandLine(args);
    // The value RefuseArguments returns is the exit status, the 2 the usage text gives for wrong
    // arguments.
    if (!line.error.empty()) return ec::RefuseArguments("harvex", line.error, kUsage);
    if (line.command == harvex::Command::kHelp)
        return *ec::AnswerInfoArgument("--help", "harvex", kUsage);
    if (line.command == harvex::Command::kVersion)
        return *ec::AnswerInfoArgument("--version", "harvex", kUsage);

    // EnterDataFolder fills capture_folder, the folder the capture name is later resolved against,
    // as the usage text says: the capture is found from the starting folder even after -C.
    harvex::RunState state;
    if (!ec::EnterDataFolder(line.folder, state.capture_folder)) return 1;
    // History and undo need only the data folder, so they return before any console is opened or
    // capture read.
    if (line.command == harvex::Command::kHistory) return harvex::ListRuns(stdout);
    if (line.command == harvex::Command::kUndo) {
        const int code = harvex::UndoLastRun(stdout);
        // Output is flushed before the code is returned, so the undo report is complete at exit.
        std::fflush(stdout);
        return code;
    }

    // Following does its work through FollowCapture and prints to stdout; no console is opened for
    // it.
    if (line.command == harvex::Command::kFollow) {
        const std::string name = harvex::CaptureName(*line.capture);
        const harvex::FollowOptions follow{name, ec::FromFolder(state.capture_folder, name),
                                           line.new_game};
        return harvex::FollowCapture(follow, stdout);
    }

    state.new_game = line.new_game;
    // The console belongs to owned_console for the run; state.console only points at it.
    state.owned_console = conkit::OpenSystemConsole();
    state.console = state.owned_console.get();
    std::vector<std::string> capture;
    // Without a capture name the list stays empty, the case in which the usage text says Harvex
    // asks for one.
    if (line.capture) capture.push_back(*line.capture);
    const int code = harvex::RunHarvex(state, capture);
    // EndProgram gets the run's code.
    harvex::EndProgram(state, code);
}
