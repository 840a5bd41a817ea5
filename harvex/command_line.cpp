/*
 * Parses the arguments in one pass that stops at the first error, then checks how the options
 * combine. Each command flag is counted, so even "--undo --undo" is refused as two commands.
 */
#include "command_line.h"

namespace harvex {

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine line;
    bool options_end = false;
    int commands = 0;
    bool follow = false;
    auto take_command = [&](Command command) {
        line.command = command;
        ++commands;
    };
    for (std::size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        const std::string& arg = args[i];
        // A lone "-", an empty argument and anything after "--" are all taken as the capture name.
        if (options_end || arg.empty() || arg.front() != '-' || arg == "-") {
            if (line.capture) {
                line.error = "one capture at a time: '" + arg + "' is one too many";
            } else {
                line.capture = arg;
            }
        } else if (arg == "--") {
            options_end = true;
        } else if (arg == "-C") {
            // -C given as the last argument has no folder to take.
            if (i + 1 == args.size()) {
                line.error = "-C needs the data folder after it";
            } else {
                line.folder = args[++i];
            }
        } else if (arg == "--new-game") {
            line.new_game = true;
        } else if (arg == "--follow") {
            follow = true;
        } else if (arg == "--history") {
            take_command(Command::kHistory);
        } else if (arg == "--undo") {
            take_command(Command::kUndo);
        } else if (arg == "--help") {
            take_command(Command::kHelp);
        } else if (arg == "--version") {
            take_command(Command::kVersion);
        } else {
            line.error = "unknown option '" + arg + "'";
        }
    }
    if (!line.error.empty()) return line;
    // --follow is checked first, so "--follow --undo x" gets the --follow error, not the one about
    // commands.
    if (follow && commands > 0) {
        line.error = "--follow takes a capture, not --history, --undo, --help or --version";
    } else if (follow && !line.capture) {
        line.error = "--follow needs the capture to follow";
    } else if (follow) {
        // --new-game may go with --follow.
        line.command = Command::kFollow;
    } else if (commands > 1) {
        line.error = "one of --history, --undo, --help and --version at a time";
    } else if (commands == 1 && (line.capture || line.new_game)) {
        line.error = "--history, --undo, --help and --version take no capture and no --new-game";
    }
    return line;
}

}  // namespace harvex
