// The viewer's command line: the options it knows and what it does with
// everything else.
#include "quindar/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quindar {
namespace {

// One table row: the arguments given, and the mode, path, ships flag and data folder expected
// back; folder defaults to empty.
struct Case {
    const char* name;
    std::vector<std::string> args;
    RunMode mode;
    std::string path;
    bool ships;
    std::string folder = "";
};

TEST(Arguments, Table) {
    // The rows cover each mode, options in either order, missing or empty values, an option where
    // a value is expected, and conflicting modes. A first plain word becomes the data folder. A
    // second plain word makes the arguments bad, but the first is still kept. "--help" wins over
    // anything after it, and "--ships" after "--snapshot" is read as the switch, not as the file.
    const Case cases[] = {
        {"none", {}, RunMode::kViewer, "", false},
        {"a data folder", {"games/one"}, RunMode::kViewer, "", false, "games/one"},
        {"unknown option", {"map.png", "-x"}, RunMode::kBadArguments, "", false, "map.png"},
        {"two data folders", {"a", "b"}, RunMode::kBadArguments, "", false, "a"},
        {"empty folder name", {""}, RunMode::kBadArguments, "", false},
        {"snapshot of a folder",
         {"--snapshot", "m.png", "games"},
         RunMode::kSnapshot,
         "m.png",
         false,
         "games"},
        {"tour of a folder", {"games", "--tour", "p"}, RunMode::kTour, "p", false, "games"},
        {"help", {"--help"}, RunMode::kHelp, "", false},
        {"version", {"--version"}, RunMode::kVersion, "", false},
        {"help first", {"--help", "--snapshot", "a.png"}, RunMode::kHelp, "", false},
        {"near misses", {"-help", "--Help", "--versions"}, RunMode::kBadArguments, "", false},
        {"a lone dash", {"-"}, RunMode::kViewer, "", false, "-"},
        {"snapshot", {"--snapshot", "map.png"}, RunMode::kSnapshot, "map.png", false},
        {"with ships", {"--snapshot", "m.png", "--ships"}, RunMode::kSnapshot, "m.png", true},
        {"ships first", {"--ships", "--snapshot", "m.png"}, RunMode::kSnapshot, "m.png", true},
        {"a file named like a dash", {"--snapshot", "-"}, RunMode::kSnapshot, "-", false},
        {"snapshot without a file", {"--snapshot"}, RunMode::kBadArguments, "", false},
        {"option as file", {"--snapshot", "--ships"}, RunMode::kBadArguments, "", true},
        {"empty file name", {"--snapshot", ""}, RunMode::kBadArguments, "", false},
        {"ships alone", {"--ships"}, RunMode::kBadArguments, "", true},
        {"tour", {"--tour", "pictures"}, RunMode::kTour, "pictures", false},
        {"tour without a folder", {"--tour"}, RunMode::kBadArguments, "", false},
        {"option as folder", {"--tour", "--help"}, RunMode::kBadArguments, "", false},
        {"tour with ships", {"--tour", "p", "--ships"}, RunMode::kBadArguments, "", true},
        {"tour and snapshot",
         {"--tour", "p", "--snapshot", "m.png"},
         RunMode::kBadArguments,
         "m.png",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Arguments a = ParseArguments(c.args);
        EXPECT_EQ(a.mode, c.mode);
        // The path is the tour's folder for a tour, else the snapshot's file.
        EXPECT_EQ(c.mode == RunMode::kTour ? a.tour_folder : a.snapshot_path, c.path);
        // ships is checked only for snapshots, though other rows set it too: e.g. "ships alone"
        // leaves ships true with bad arguments.
        if (c.mode == RunMode::kSnapshot) {
            EXPECT_EQ(a.ships, c.ships);
        }
        // Every bad-arguments result must carry an error message, and every other result must
        // carry none.
        EXPECT_EQ(a.error.empty(), c.mode != RunMode::kBadArguments);
        // The folder is checked for every row, bad ones included: "unknown option" still keeps
        // "map.png" as the folder.
        EXPECT_EQ(a.data_folder, c.folder);
    }
}

}  // namespace
}  // namespace quindar
