// Harvex's command line, taken apart before anything else happens:
//   harvex [-C DIR] [--new-game] [CAPTURE]
//   harvex [-C DIR] [--new-game] --follow CAPTURE
//   harvex [-C DIR] --history | --undo
//   harvex --help | --version
// "--" ends the options (a capture named "-x.cap"). Anything else that
// begins with "-" is an error, as is a second capture.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace harvex {

enum class Command { kRun, kFollow, kHistory, kUndo, kHelp, kVersion };

struct CommandLine {
    Command command = Command::kRun;
    std::string folder;                  // -C DIR: the data folder; empty for the current one
    std::optional<std::string> capture;  // none: asked for
    bool new_game = false;
    std::string error;  // why the command line is refused; empty when it is not
};

CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace harvex
