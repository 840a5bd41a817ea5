/*
 * Renders the map window off-screen and saves it as a PNG. A headless display stands in for the
 * screen, and the viewer starts its graphics and loads its data the same way the interactive run
 * does. Then the start screen and map window are drawn, and the frame is written with its palette.
 * Graphics and PNG failures are reported on `err`, while a data failure prints the run-time error
 * report to stdout and returns its error code.
 */
#include "quindar/snapshot.h"

#include <memory>

#include "kit/headless_display.h"
#include "kit/png.h"
#include "quindar/main_menu.h"
#include "quindar/map_window.h"
#include "quindar/startup.h"

namespace quindar {

int WriteMapSnapshot(const SnapshotOptions& options, std::FILE* err) {
    kit::HeadlessDisplay display;
    auto viewer = std::make_unique<Viewer>(display);
    Viewer& v = *viewer;

    std::string message;
    if (const int code = StartGraphics(v, message); code != 0 || !v.graph.IsOpen()) {
        if (!message.empty()) std::fprintf(err, "%s\n", message.c_str());
        // StartGraphics can answer 0 without opening the graph, when a driver or font fails to
        // register; that case still exits with 1.
        return code != 0 ? code : 1;
    }
    if (const ec::FileResult r = LoadData(v); !r.Ok()) {
        // A data file that cannot be loaded: the run-time error report.
        v.graph.CloseGraph();
        std::printf("%s\n", ec::RuntimeErrorReport(r.error, r.Place()).c_str());
        return static_cast<int>(r.error);
    }
    v.ships_on = options.ships;
    DrawStartScreen(v);
    DrawMapWindow(v);

    std::string error;
    const bool written = kit::WritePng(options.path, v.graph.frame(), v.graph.GetPalette(), error);
    // The graph is closed whether or not the write succeeded, before the result is reported.
    v.graph.CloseGraph();
    if (!written) {
        std::fprintf(err, "quindar: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace quindar
