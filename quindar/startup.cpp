/*
 * Drives one run of the viewer. The mouse is started first, then the graphics screen, then the
 * data files are loaded. Only after all three succeed are the window key hooks and data watcher
 * installed and the main menu run. Those hooks point at locals of RunQuindar, so they are unset
 * before the function returns. Shutdown closes the five record files and prints the closing lines,
 * with counts of records that did not fit the tables.
 */
#include "quindar/startup.h"

#include <memory>
#include <string>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "kit/graph.h"
#include "quindar/data_folder.h"
#include "quindar/data_watcher.h"
#include "quindar/main_menu.h"
#include "quindar/message_box.h"
#include "quindar/window_keys.h"

namespace quindar {
namespace {

// Only open files are closed; a failed close goes to ec::Check with the operation and the file
// name.
void CloseChecked(ec::RecordFile& file, const char* name) {
    if (file.IsOpen()) ec::Check(file.Close(), "close", name);
}

void WriteLine(const RunOptions& options, const std::string& line) {
    std::fprintf(options.out, "%s\n", line.c_str());
}

}  // namespace

int StartGraphics(Viewer& v, std::string& message) {
    message.clear();
    kit::Graph& g = v.graph;
    // A driver or font that will not register answers 0 with an empty message and the graph left
    // closed; callers tell this case apart by checking IsOpen.
    if (g.RegisterBGIdriver(kit::BuiltinDriver::kEgaVga) < 0) return 0;
    if (g.RegisterBGIfont(kit::BuiltinFont::kSmall) < 0) return 0;
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    const int result = g.GraphResult();
    if (result != 0) {
        message = "Graphics error: " + g.GraphErrorMsg(result);
        return 1;
    }
    g.SetPalette(13, 45);
    // The pointer was started before the window existed; give the window
    // its visibility now.
    v.mouse.ApplyVisibility();
    return 0;
}

void ShutDown(Viewer& v, const RunOptions& options) {
    CloseChecked(v.files.fleets, kFleetFile);
    CloseChecked(v.files.position, kPositionFile);
    CloseChecked(v.files.empires, kEmpireFile);
    CloseChecked(v.files.planets, kPlanetFile);
    CloseChecked(v.files.starbases, kStarbaseFile);

    // With ansi_colour off, no escape codes are written and the same fprintf calls give plain
    // text.
    const char* yellow = options.ansi_colour ? "\x1b[93m" : "";
    const char* normal = options.ansi_colour ? "\x1b[0m" : "";
    std::fprintf(options.out, "%sQuindar 1.0\n", yellow);
    std::fprintf(options.out, "Ended.....%s\n", normal);
    const LoadSurplus& s = v.surplus;
    // Each surplus line is written only when its count is above zero; e.g. 3 extra planets give "3
    // planets not shown (the viewer holds " followed by kPlanetEntries and ").".
    if (s.empires > 0) {
        WriteLine(options, std::to_string(s.empires) + " empires not shown (the viewer holds " +
                               std::to_string(kEmpireEntries) + ").");
    }
    if (s.planets > 0) {
        WriteLine(options, std::to_string(s.planets) + " planets not shown (the viewer holds " +
                               std::to_string(kPlanetEntries) + ").");
    }
    if (s.ships > 0) {
        WriteLine(options, std::to_string(s.ships) +
                               " fleets and starbases not shown (the viewer holds " +
                               std::to_string(kShipEntries) + ").");
    }
    std::fflush(options.out);
}

int RunQuindar(kit::Display& display, const RunOptions& options) {
    auto viewer = std::make_unique<Viewer>(display);
    Viewer& v = *viewer;

    if (!v.mouse.Start()) {
        WriteLine(options, "Mouse Not Found!");
        // A missing mouse still exits with 0, before any graphics are started.
        return 0;
    }
    std::string message;
    if (const int code = StartGraphics(v, message); code != 0 || !v.graph.IsOpen()) {
        if (!message.empty()) WriteLine(options, message);
        std::fflush(options.out);
        // Returns code unchanged, which is 0 when registration failed without opening the graph.
        return code;
    }

    if (const ec::FileResult r = LoadData(v); !r.Ok()) {
        // A data file that cannot be loaded stops the start with the
        // run-time error report, on the text screen.
        v.graph.CloseGraph();
        WriteLine(options, ec::RuntimeErrorReport(r.error, r.Place()));
        std::fflush(options.out);
        return static_cast<int>(r.error);
    }
    // keys and watcher live on this stack frame; the pointers to them in v are cleared below,
    // before they go out of scope.
    WindowKeys keys(v.graph);
    v.input.SetWindowHooks(&keys);
    v.window_keys = &keys;
    DataWatcher watcher;
    v.watcher = &watcher;
    DrawStartScreen(v);
    // The no-game-data box is shown over the start screen, before the menu loop, when
    // HoldsGameData answers false.
    if (!HoldsGameData()) ShowNoGameDataBox(v);
    RunMainMenu(v);

    v.input.SetWindowHooks(nullptr);
    v.watcher = nullptr;
    v.window_keys = nullptr;
    // The graph is closed before the closing lines are written to options.out.
    v.graph.CloseGraph();
    ShutDown(v, options);
    return 0;
}

}  // namespace quindar
