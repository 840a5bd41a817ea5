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

// Makes `path` absolute against the current folder, so that it names the
// same file after the program moves to another folder (-C DIR). An empty
// or absolute path comes back unchanged.
std::string FromStartFolder(std::string_view path);

}  // namespace ec
