// Lattor's main program: the banner, the command line, the capture and the
// position grid file, the scan with its messages, the optional title screen
// and the two ends of a run. All output goes through the Console, and every
// end of a run comes back to the caller as a RunEnd, which main() turns into
// the exit code.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/dos_files.h"
#include "common/file_names.h"
#include "common/text_reader.h"
#include "conkit/console.h"
#include "conkit/windows.h"
#include "lattor/galaxy_map.h"

namespace lattor {

inline constexpr std::string_view kBannerLine = "Lattor v 1.00    EC(tm) map converter";
inline constexpr std::string_view kMakerLine = "by the Quindar companion crew";
inline constexpr std::string_view kUsageLine = "Lattor [capture_file]";

// The grid file. It is written only when a map has been read, through a
// temporary file renamed into place (ec::WriteFileDurably), so a failed or
// stopped run leaves the previous grid as it was. The grid it replaces is
// kept in the history of the runs (ec::KeepInHistory).
// Lattor creates the grid under its own spelling of ec::kPositionsFile.
inline constexpr std::string_view kPositionFileName = "Planets.pos";

// How a run ended.
enum class RunEnd {
    kUsage,         // no parameter (exit 0)
    kFileNotFound,  // the capture could not be opened (exit 1)
    kMapWritten,    // FinishMap: the grid written, or already as the map (exit 0)
    kMapError,      // FailMap (exit 1)
    kOtherGalaxy,   // a map of another galaxy than the stored grid's (exit 1)
};

int ExitCode(RunEnd end);

// What the command line adds to a run besides the capture.
struct RunOptions {
    // The stored grid is replaced whatever galaxy it holds (--new-game).
    bool new_game = false;
    // The folder a relative capture name is found from (-C DIR); empty:
    // the current folder.
    std::string capture_folder;
};

// Program-wide state, one instance per run.
struct Lattor {
    explicit Lattor(conkit::Console& console) : con(console) {}

    conkit::Console& con;
    conkit::WindowState windows;
    RunOptions options;
    std::string capture_name;  // as given
    std::string capture_path;  // the capture as opened
    int saved_mode = 0;
    bool title_shown = false;
    uint8_t planets_found = 0;
    std::string current_line;
    ec::TextReader capture;
    MapScanState scan;
};

// The whole program; `params` are the command-line parameters without the
// program name.
RunEnd RunLattor(conkit::Console& con, std::span<const std::string> params,
                 const RunOptions& options = {});

// The steps of a run, in the order RunLattor calls them.
void WriteBanner(Lattor& app);
bool OpenMapFiles(Lattor& app, std::string_view capture_name);
void ShowTitleScreen(Lattor& app);
RunEnd ScanGalaxyMap(Lattor& app);
RunEnd FinishMap(Lattor& app);
RunEnd FailMap(Lattor& app);
void CloseTitleScreen(Lattor& app);

}  // namespace lattor
