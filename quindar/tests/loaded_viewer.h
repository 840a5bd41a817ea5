// A viewer started on the headless display and loaded from the fixture
// database in a fresh current directory, for tests that call one screen's
// routines directly. Frames are snapshot through actions in the display's
// input script.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "fixture_data.h"
#include "kit/frame.h"
#include "kit/headless_display.h"
#include "quindar/viewer.h"

namespace quindar::testing {

class LoadedViewer {
public:
    // Writes the fixture data (unless `write_fixture` is false, for a test
    // that writes its own files first), starts the mouse and the graphics
    // and loads the tables.
    explicit LoadedViewer(bool write_fixture = true);

    // Pushes a snapshot of the shown frame under `name` onto the script.
    void PushShot(const std::string& name);
    const kit::Frame& Shot(const std::string& name) const;

    kit::HeadlessDisplay display;
    std::unique_ptr<Viewer> viewer;
    std::map<std::string, kit::Frame> shots;
    kit::Palette palette{};

private:
    TempWorkDir dir_;
};

// The planets of Planets.dat in the current directory, in file order.
std::vector<ec::PlanetRecord> ReadPlanetFile();

}  // namespace quindar::testing
