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
// stopped run leaves the previous grid as it was.
inline constexpr std::string_view kPositionFileName = "Planets.pos";

// How a run ended; each one exits with code 0.
enum class RunEnd {
    kUsage,         // no parameter
    kFileNotFound,  // the capture could not be opened
    kMapWritten,    // FinishMap
    kMapError,      // FailMap
};

int ExitCode(RunEnd end);

// Program-wide state, one instance per run.
struct Lattor {
    explicit Lattor(conkit::Console& console) : con(console) {}

    conkit::Console& con;
    conkit::WindowState windows;
    int saved_mode = 0;
    bool title_shown = false;
    uint8_t planets_found = 0;
    std::string current_line;
    ec::TextReader capture;
    MapScanState scan;
};

// The whole program; `params` are the command-line parameters without the
// program name.
RunEnd RunLattor(conkit::Console& con, std::span<const std::string> params);

// The steps of a run, in the order RunLattor calls them.
void WriteBanner(Lattor& app);
bool OpenMapFiles(Lattor& app, std::string_view capture_name);
void ShowTitleScreen(Lattor& app);
RunEnd ScanGalaxyMap(Lattor& app);
RunEnd FinishMap(Lattor& app);
RunEnd FailMap(Lattor& app);
void CloseTitleScreen(Lattor& app);

}  // namespace lattor
