// The viewer's command line. Without options it opens the viewer. It knows:
//   DIR                        the folder of the data files (one at most)
//   --help, --version          the usage or the version, exit code 0
//   --snapshot FILE.png        the map window drawn headless into a PNG file
//   --ships                    with --snapshot: fleets and starbases shown
//   --tour FOLDER              every screen drawn headless into PNG files
// Any other option is an error.
#pragma once

#include <span>
#include <string>

namespace quindar {

enum class RunMode { kViewer, kHelp, kVersion, kSnapshot, kTour, kBadArguments };

struct Arguments {
    RunMode mode = RunMode::kViewer;
    std::string snapshot_path;  // kSnapshot
    bool ships = false;         // kSnapshot: the ships switch on
    std::string tour_folder;    // kTour: where the pictures go
    std::string data_folder;    // DIR, or empty for the current folder
    std::string error;          // kBadArguments: what is wrong, as one line
};

// `args` are the arguments after the program name. The first --help or
// --version wins over everything after it.
Arguments ParseArguments(std::span<const std::string> args);

// The text of --help.
extern const char* const kUsageText;

}  // namespace quindar
