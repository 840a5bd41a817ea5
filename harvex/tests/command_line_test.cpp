// Harvex's command line taken apart: each form it accepts and each it
// refuses, with the reason given.
#include "harvex/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace harvex {
namespace {

// Each case pairs the arguments with what ParseCommandLine should make of them. The forms are
// fixed: an empty argument is still a capture named "", "--" makes the next argument a capture
// even when it starts with a dash, and options are matched by exact spelling, so "--HELP" is
// refused as unknown. "--follow" is the only command that takes a capture.
TEST(CommandLine, FormsAndRefusals) {
    struct Case {
        std::vector<std::string> args;
        Command command;
        std::optional<std::string> capture;
        std::string folder;
        bool new_game;
        std::string error;
    };
    const std::vector<Case> cases = {
        {{}, Command::kRun, std::nullopt, "", false, ""},
        {{"game"}, Command::kRun, "game", "", false, ""},
        {{""}, Command::kRun, "", "", false, ""},
        {{"-C", "dir", "--new-game", "g.cap"}, Command::kRun, "g.cap", "dir", true, ""},
        {{"--", "-odd.cap"}, Command::kRun, "-odd.cap", "", false, ""},
        {{"--follow", "live.cap", "-C", "d"}, Command::kFollow, "live.cap", "d", false, ""},
        {{"-C", "d", "--history"}, Command::kHistory, std::nullopt, "d", false, ""},
        {{"--undo"}, Command::kUndo, std::nullopt, "", false, ""},
        {{"--help"}, Command::kHelp, std::nullopt, "", false, ""},
        {{"--HELP"}, Command::kRun, std::nullopt, "", false, "unknown option '--HELP'"},
        {{"-x", "g.cap"}, Command::kRun, std::nullopt, "", false, "unknown option '-x'"},
        {{"a.cap", "b.cap"},
         Command::kRun,
         "a.cap",
         "",
         false,
         "one capture at a time: 'b.cap' is one too many"},
        {{"g.cap", "-C"}, Command::kRun, "g.cap", "", false, "-C needs the data folder after it"},
        {{"--undo", "--history"},
         Command::kHistory,
         std::nullopt,
         "",
         false,
         "one of --history, --undo, --help and --version at a time"},
        {{"--history", "g.cap"},
         Command::kHistory,
         "g.cap",
         "",
         false,
         "--history, --undo, --help and --version take no capture and no --new-game"},
        {{"--follow"},
         Command::kFollow,
         std::nullopt,
         "",
         false,
         "--follow needs the capture to follow"},
        {{"--follow", "g.cap", "--undo"},
         Command::kUndo,
         "g.cap",
         "",
         false,
         "--follow takes a capture, not --history, --undo, --help or --version"},
    };
    for (const Case& c : cases) {
        // The arguments are shown in brackets so that an empty argument still appears in the
        // trace, as "[]".
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        SCOPED_TRACE(shown);
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.error, c.error);
        // When an error is expected, only its text is checked. The other fields hold whatever the
        // parse had reached, so comparing them would test nothing the command line promises.
        if (!c.error.empty()) continue;
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.capture, c.capture);
        EXPECT_EQ(line.folder, c.folder);
        EXPECT_EQ(line.new_game, c.new_game);
    }
}

}  // namespace
}  // namespace harvex
