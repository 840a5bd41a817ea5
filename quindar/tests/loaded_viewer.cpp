/*
 * Builds a viewer for direct screen tests inside a temporary working directory. The constructor
 * writes the fixture files unless told not to, makes the Viewer on the member display, starts its
 * mouse and graphics, loads the tables, and throws if any start step fails. PushShot queues a
 * display action that copies the shown frame and palette into the maps only when the script
 * reaches it.
 */
#include "loaded_viewer.h"

#include <stdexcept>
#include <vector>

#include "common/dos_files.h"
#include "quindar/startup.h"

namespace quindar::testing {

// The temporary directory member is already built when this body runs, so the fixture files and
// anything LoadData reads are in that directory.
LoadedViewer::LoadedViewer(bool write_fixture) {
    if (write_fixture) WriteFixtureData();
    viewer = std::make_unique<Viewer>(display);
    if (!viewer->mouse.Start()) throw std::runtime_error("no mouse on the headless display");
    std::string message;
    if (StartGraphics(*viewer, message) != 0) throw std::runtime_error(message);
    LoadData(*viewer);
}

void LoadedViewer::PushShot(const std::string& name) {
    display.PushAction([this, name] {
        shots[name] = display.shown_frame();
        palette = display.shown_palette();
    });
}

// An unknown name returns one shared empty frame instead of failing.
const kit::Frame& LoadedViewer::Shot(const std::string& name) const {
    static const kit::Frame empty;
    auto it = shots.find(name);
    return it == shots.end() ? empty : it->second;
}

std::vector<ec::PlanetRecord> ReadPlanetFile() {
    std::vector<ec::PlanetRecord> records;
    ec::ReadAllRecords("Planets.dat", records);
    return records;
}

}  // namespace quindar::testing
