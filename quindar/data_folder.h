// The folder the viewer works in: whether a folder holds the game's data,
// and the folder the viewer showed last, kept in
// $XDG_STATE_HOME/quindar/last-folder (~/.local/state/quindar/ without it),
// so that a start in a folder without data can go back to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/file_names.h"

namespace quindar {

// The message for a folder without data, on the screen and the terminal.
inline constexpr const char* kNoGameDataText =
    "No game data here. Convert a map with lattor and a session with harvex in this folder "
    "first; see `man quindar`.";

// The data files of a game folder, as the programs spell them.
inline constexpr const char* kDataFiles[] = {
    ec::kPositionsFile, ec::kPlanetsFile,   ec::kEmpiresFile, ec::kProfileFile,
    ec::kFleetsFile,    ec::kStarbasesFile, ec::kContactsFile};

// Whether `name` (a name within a folder) is one of the data files, in any
// letter case.
bool IsDataFileName(std::string_view name);

// Whether the current folder holds any of the data files (in any letter
// case).
bool HoldsGameData();

// The file that keeps the last folder; empty when neither $XDG_STATE_HOME
// nor $HOME is set.
std::string LastFolderFile();

// The folder kept by RememberFolder, when it still holds game data.
std::optional<std::string> RememberedFolder();

// Keeps the current folder as the last one shown; false when it cannot be
// written (the viewer goes on without it).
bool RememberFolder();

}  // namespace quindar
