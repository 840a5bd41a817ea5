/*
 * Turns the arguments after the program name into one Arguments value, in a single left-to-right
 * pass. Options that take a value consume the next argument. Any error returns at once with its
 * one-line text. After the pass, the snapshot, tour and ships switches together choose the run
 * mode. With no arguments the mode stays kViewer and the data folder stays empty.
 */
#include "quindar/arguments.h"

namespace quindar {
namespace {

// The options this parser knows by name. A value of --snapshot or --tour that is one of them is
// refused, so "--snapshot --ships" is an error; any other argument, even one starting with '-', is
// taken as the value.
bool IsOwnOption(const std::string& arg) {
    return arg == "--help" || arg == "--version" || arg == "--snapshot" || arg == "--ships" ||
           arg == "--tour";
}

}  // namespace

const char* const kUsageText =
    "Usage: quindar [DIR]\n"
    "       quindar --snapshot FILE.png [--ships] [DIR]\n"
    "       quindar --tour FOLDER [DIR]\n"
    "       quindar --help | --version\n"
    "\n"
    "Shows the galaxy of the Esterian Conquest data files in DIR or the current\n"
    "folder (Planets.Pos, Planets.dat, Imperi.Dat, Profilo.Dat, Navi.Dat,\n"
    "StarBase.Dat) in a 640 x 480 window driven by the mouse. In a folder without\n"
    "any of them it opens the folder it showed last. It creates no file;\n"
    "Planets.dat is written only when a planet is saved.\n"
    "\n"
    "Keys: Esc closes a box or leaves a window, Ctrl+Q quits, F11 full screen,\n"
    "F12 writes the screen as quindar-NNN.png into the data folder.\n"
    "\n"
    "  --snapshot FILE.png  draw the map window as View shows it, without a\n"
    "                       display, into a 640 x 480 PNG file, and end\n"
    "  --ships              with --snapshot: show fleets and starbases too\n"
    "  --tour FOLDER        walk through every screen without a display and\n"
    "                       write each as a numbered PNG file into FOLDER\n"
    "\n"
    "Exit status: 0 after a normal end; 1 after \"Graphics error: ...\", when\n"
    "a PNG file cannot be written or the folder holds no game data (--snapshot,\n"
    "--tour); 2 for wrong arguments; N after\n"
    "\"Runtime error N at ...\" (a failing file operation).\n";

Arguments ParseArguments(std::span<const std::string> args) {
    Arguments result;
    bool snapshot = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once, so nothing after it is checked. An error seen earlier still wins:
        // "--bogus --help" answers "unknown option --bogus".
        if (arg == "--help" || arg == "--version") {
            result.mode = arg == "--help" ? RunMode::kHelp : RunMode::kVersion;
            return result;
        }
        if (arg == "--ships") {
            result.ships = true;
        } else if (arg == "--snapshot") {
            // The value must exist, must not be one of the options above and must not be empty.
            if (i + 1 == args.size() || IsOwnOption(args[i + 1]) || args[i + 1].empty()) {
                result.mode = RunMode::kBadArguments;
                result.error = "--snapshot needs the name of the PNG file to write";
                return result;
            }
            snapshot = true;
            // `++i` consumes the value, so the loop goes on after it. A second --snapshot replaces
            // the first path.
            result.snapshot_path = args[++i];
        } else if (arg == "--tour") {
            if (i + 1 == args.size() || IsOwnOption(args[i + 1]) || args[i + 1].empty()) {
                result.mode = RunMode::kBadArguments;
                result.error = "--tour needs the folder to write the pictures into";
                return result;
            }
            // A second --tour replaces the first folder.
            result.tour_folder = args[++i];
        } else if (arg.size() > 1 && arg[0] == '-') {
            result.mode = RunMode::kBadArguments;
            result.error = "unknown option " + arg;
            return result;
        } else if (!result.data_folder.empty()) {
            result.mode = RunMode::kBadArguments;
            result.error = "one data folder at a time";
            return result;
        } else if (arg.empty()) {
            result.mode = RunMode::kBadArguments;
            result.error = "the data folder has no name";
            return result;
        } else {
            result.data_folder = arg;
        }
    }
    // The mode comes from the switches: snapshot with tour is an error; snapshot alone gives
    // kSnapshot, with or without --ships; tour without ships gives kTour; ships without snapshot
    // is an error, also when --tour is given.
    if (snapshot && !result.tour_folder.empty()) {
        result.mode = RunMode::kBadArguments;
        result.error = "--snapshot and --tour go one at a time";
    } else if (snapshot) {
        result.mode = RunMode::kSnapshot;
    } else if (!result.tour_folder.empty() && !result.ships) {
        result.mode = RunMode::kTour;
    } else if (result.ships) {
        result.mode = RunMode::kBadArguments;
        result.error = "--ships goes with --snapshot FILE.png";
    }
    return result;
}

}  // namespace quindar
