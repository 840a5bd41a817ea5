// A viewer on the headless display, started and loaded as the program starts
// it, on the data files of the current directory, with the start screen
// drawn: screens are called on it directly, with the clicks they wait for
// pushed onto the display's script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "kit/frame.h"
#include "kit/headless_display.h"
#include "quindar/viewer.h"

namespace quindar::testing {

class ViewerRig {
  public:
    ViewerRig();

    Viewer& v() { return *viewer_; }
    kit::HeadlessDisplay& display() { return display_; }

    // The frame as shown now.
    kit::Frame Screen();
    // The frame shown when the program next waits for input goes into `out`.
    void ShotAtWait(kit::Frame& out);
    // A left (or right) press and release at (x, y) for the next wait.
    void Click(int x, int y, kit::MouseButton button = kit::MouseButton::kLeft);
    // Moves the pointer to cell (x, y) of the map and tracks it, as the map
    // window's loop does before a click.
    void PointAtCell(int x, int y);
    // Opens the map window's state (the dimmed grid planets and the indexed
    // planets, with fleets when ships are on) without running its loop.
    void DrawMapWindow(bool ships_on);
    // Typing clicks made so far (tones of 500 Hz).
    int Clicks() const;
    // Runs the screen with a click waiting and checks that it did nothing at
    // all: the same frame, the click not taken, no sound, the pointer shown
    // and no popup left open.
    ::testing::AssertionResult DoesNothing(const std::function<void(Viewer&)>& screen);

  private:
    kit::HeadlessDisplay display_;
    std::unique_ptr<Viewer> viewer_;
};

}  // namespace quindar::testing
