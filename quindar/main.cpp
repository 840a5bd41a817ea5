// Quindar: the galaxy viewer. Works on the data files of the folder named on
// its command line, or of the current folder (see arguments.h and
// data_folder.h).
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/program_info.h"
#include "kit/sdl_display.h"
#include "quindar/arguments.h"
#include "quindar/data_folder.h"
#include "quindar/snapshot.h"
#include "quindar/startup.h"
#include "quindar/tour.h"

namespace {

// A path given on the command line, taken from the folder the program was
// started in.
std::string FromStartFolder(const std::string& path) {
    if (path.empty()) return path;
    return std::filesystem::absolute(path).string();
}

// Goes into the data folder: the one named, else the current one, else the
// one shown last when the current one holds no data. False, with the
// message written, when the named folder cannot be entered.
bool EnterDataFolder(const quindar::Arguments& args) {
    if (!args.data_folder.empty()) {
        if (::chdir(args.data_folder.c_str()) == 0) return true;
        std::fprintf(stderr, "quindar: cannot open the folder %s: %s\n", args.data_folder.c_str(),
                     std::strerror(errno));
        return false;
    }
    if (args.mode != quindar::RunMode::kViewer || quindar::HoldsGameData()) return true;
    if (const auto last = quindar::RememberedFolder()) {
        if (::chdir(last->c_str()) != 0) return true;  // stays here, with the box
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    quindar::Arguments parsed = quindar::ParseArguments(args);
    switch (parsed.mode) {
        case quindar::RunMode::kHelp:
            std::fputs(quindar::kUsageText, stdout);
            return 0;
        case quindar::RunMode::kVersion:
            ec::PrintVersion("quindar");
            return 0;
        case quindar::RunMode::kBadArguments:
            std::fprintf(stderr, "quindar: %s\n\n%s", parsed.error.c_str(), quindar::kUsageText);
            return 2;
        case quindar::RunMode::kSnapshot:
        case quindar::RunMode::kTour:
        case quindar::RunMode::kViewer:
            break;
    }
    if (!parsed.data_folder.empty()) {
        parsed.snapshot_path = FromStartFolder(parsed.snapshot_path);
        parsed.tour_folder = FromStartFolder(parsed.tour_folder);
    }
    if (!EnterDataFolder(parsed)) return 1;

    if (parsed.mode != quindar::RunMode::kViewer && !quindar::HoldsGameData()) {
        std::fprintf(stderr, "%s\n", quindar::kNoGameDataText);
        return 1;
    }
    if (parsed.mode == quindar::RunMode::kSnapshot) {
        return quindar::WriteMapSnapshot({parsed.snapshot_path, parsed.ships});
    }
    if (parsed.mode == quindar::RunMode::kTour) return quindar::WriteTour(parsed.tour_folder);

    if (quindar::HoldsGameData()) quindar::RememberFolder();
    kit::SdlDisplay display;
    quindar::RunOptions options;
    options.out = stdout;
    options.ansi_colour = ::isatty(::fileno(stdout)) != 0;
    return quindar::RunQuindar(display, options);
}
