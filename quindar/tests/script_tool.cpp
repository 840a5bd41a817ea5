// Helper for the window test:
//   quindar_script_tool fixture               writes the test database here
//   quindar_script_tool render SCRIPT OUTDIR  runs the viewer headless on the
//       data files here, following SCRIPT, and writes each shot as
//       OUTDIR/NAME.png; prints the viewer's text lines and exit code.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "fixture_data.h"
#include "kit/png.h"
#include "viewer_run.h"

int main(int argc, char** argv) {
    using namespace quindar::testing;
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "fixture" && argc == 2) {
        WriteFixtureData();
        return 0;
    }
    if (command == "render" && argc == 4) {
        std::ifstream in(argv[2]);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        const RunResult result = RunViewerScript(text.str());
        if (!result.script_ok) {
            std::fprintf(stderr, "%s\n", result.error.c_str());
            return 2;
        }
        for (const auto& [name, frame] : result.shots) {
            std::string error;
            const std::string path = std::string(argv[3]) + "/" + name + ".png";
            if (!kit::WritePng(path, frame, result.palette, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        }
        std::fputs(result.output.c_str(), stdout);
        // A start stopped by a run-time error: its report, and its code.
        if (result.exit_code > 1) return result.exit_code;
        std::printf("exit code %d\n", result.exit_code);
        return 0;
    }
    std::fprintf(stderr, "usage: quindar_script_tool fixture | render SCRIPT OUTDIR\n");
    return 2;
}
