// A headless screen with the graphics started, for the tests of the kit's
// interaction layers.
#pragma once

#include "kit/graph.h"
#include "kit/headless_display.h"
#include "kit/input.h"

namespace kit::testing {

// A headless display that can report having no pointing device.
class PointerlessDisplay : public HeadlessDisplay, public PointerDeviceQuery {
  public:
    bool HasPointerDevice() const override { return false; }
};

struct Screen {
    Screen() : graph(display), input(graph) {
        int driver = kVga;
        int mode = kVgaHi;
        graph.InitGraph(driver, mode, "");
    }
    // Lets the input take every scripted event, as if the player acted while
    // the program was busy elsewhere.
    void TakeAllEvents() {
        while (display.Pending() > 0) input.Poll();
    }
    HeadlessDisplay display;
    Graph graph;
    Input input;
};

}  // namespace kit::testing
