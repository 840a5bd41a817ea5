// Quindar: the galaxy viewer. Works on the data files of the current
// directory. Its arguments ask for the usage, the version or a snapshot of
// the map window (see arguments.h); other arguments are ignored.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/program_info.h"
#include "kit/sdl_display.h"
#include "quindar/arguments.h"
#include "quindar/snapshot.h"
#include "quindar/startup.h"
#include "quindar/tour.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const quindar::Arguments parsed = quindar::ParseArguments(args);
    switch (parsed.mode) {
        case quindar::RunMode::kHelp:
            std::fputs(quindar::kUsageText, stdout);
            return 0;
        case quindar::RunMode::kVersion:
            ec::PrintVersion("quindar");
            return 0;
        case quindar::RunMode::kBadArguments:
            std::fprintf(stderr, "quindar: %s\nTry 'quindar --help'.\n", parsed.error.c_str());
            return 2;
        case quindar::RunMode::kSnapshot:
            return quindar::WriteMapSnapshot({parsed.snapshot_path, parsed.ships});
        case quindar::RunMode::kTour:
            return quindar::WriteTour(parsed.tour_folder);
        case quindar::RunMode::kViewer:
            break;
    }
    kit::SdlDisplay display;
    quindar::RunOptions options;
    options.out = stdout;
    options.ansi_colour = ::isatty(::fileno(stdout)) != 0;
    return quindar::RunQuindar(display, options);
}
