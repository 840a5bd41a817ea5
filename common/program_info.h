// The conventions every program of the set shares on its command line:
// `--help` prints the program's usage to standard output and `--version` its
// name and version, each ending the program with exit code 0. Only these
// exact arguments are taken; any other argument keeps its meaning.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace ec {

// The version of the whole set, as the package carries it.
std::string_view CompanionVersion();

// Writes "<program> <version>" and a line end.
void PrintVersion(std::string_view program, std::FILE* out = stdout);

// Answers `argument` when it is "--help" (writes `usage`) or "--version"
// (writes "<program> <version>") to `out`, with the exit code 0; nothing for
// any other argument.
std::optional<int> AnswerInfoArgument(std::string_view argument, std::string_view program,
                                      std::string_view usage, std::FILE* out = stdout);

// Refuses a command line: "<program>: <problem>" and the usage on standard
// error. Answers the exit code for wrong arguments, 2.
int RefuseArguments(std::string_view program, std::string_view problem, std::string_view usage);

// Moves the program into the data folder `folder` (-C DIR) and keeps in
// `start_folder` the folder it was started in, from which the capture is
// still named (FromFolder). False, after "Folder not found: DIR" on
// standard output, when the folder cannot be entered. An empty `folder`
// changes nothing.
bool EnterDataFolder(const std::string& folder, std::string& start_folder);

// `name` as named from `folder` (the start folder EnterDataFolder kept):
// `name` itself when it is empty or absolute, or `folder` is empty.
std::string FromFolder(std::string_view folder, std::string_view name);

}  // namespace ec
