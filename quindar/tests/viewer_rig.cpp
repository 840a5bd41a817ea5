/*
 * Builds a Viewer on a headless display that the rig owns, starts its mouse and graphics, loads
 * the data files and draws the start screen, so tests can call one screen at a time on v(). Input
 * has to be queued with Click or ShotAtWait before the screen is called, because the screen takes
 * it only when it waits. Screen presents before it reads the frame, and Clicks counts the 500 Hz
 * tones.
 */
#include "viewer_rig.h"

#include <stdexcept>

#include "kit/mouse.h"
#include "quindar/cursor_tracking.h"
#include "quindar/layout.h"
#include "quindar/main_menu.h"
#include "quindar/map.h"
#include "quindar/startup.h"

namespace quindar::testing {

// viewer_ is declared after display_, so the display already exists when the Viewer is given it. A
// failed mouse or graphics start throws instead of leaving a half-started rig.
ViewerRig::ViewerRig() : viewer_(std::make_unique<Viewer>(display_)) {
    std::string message;
    if (!viewer_->mouse.Start() || StartGraphics(*viewer_, message) != 0) {
        throw std::runtime_error("the headless viewer did not start: " + message);
    }
    LoadData(*viewer_);
    DrawStartScreen(*viewer_);
}

kit::Frame ViewerRig::Screen() {
    // Present pushes any pending drawing into the shown frame, so the copy matches what is on
    // screen.
    viewer_->graph.Present();
    return display_.shown_frame();
}

void ViewerRig::ShotAtWait(kit::Frame& out) {
    kit::HeadlessDisplay* d = &display_;
    // The action writes through the captured reference when it runs, so `out` must still exist
    // then.
    display_.PushAction([d, &out] { out = d->shown_frame(); });
}

void ViewerRig::Click(int x, int y, kit::MouseButton button) { display_.PushClick(x, y, button); }

void ViewerRig::PointAtCell(int x, int y) {
    // Cell to pixel: cell (3, 2) is at (86 + 36, 458 - 20) = (122, 438). Tracking runs right after
    // the poll, as it would before a click.
    display_.Push(kit::InputEvent::Move(86 + 12 * x, 458 - 10 * y));
    viewer_->input.Poll();
    TrackCursor(*viewer_);
}

void ViewerRig::DrawMapWindow(bool ships_on) {
    Viewer& v = *viewer_;
    v.ships_on = ships_on;
    DrawMapMenuColumn(v);
    DrawKnownPlanets(v.canvas(), v, v.who_is);
    if (ships_on) DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
}

int ViewerRig::Clicks() const {
    int n = 0;
    // Counts every 500 Hz tone since the rig started, so callers take the difference between a
    // count before and a count after.
    for (const kit::SoundCall& s : display_.sounds()) n += s.hz == 500 ? 1 : 0;
    return n;
}

::testing::AssertionResult ViewerRig::DoesNothing(const std::function<void(Viewer&)>& screen) {
    const kit::Frame before = Screen();
    // Taken before the click is queued. If the screen takes none of the input, the queue should
    // hold this many entries afterwards, which counts one click as three entries.
    const std::size_t pending = display_.Pending() + 3;
    Click(600, 470);
    // Counted after the click is queued, so only sounds made by the screen change it.
    const std::size_t sounds = display_.sounds().size();
    screen(*viewer_);
    if (!(Screen() == before)) return ::testing::AssertionFailure() << "the screen changed";
    if (display_.Pending() != pending) return ::testing::AssertionFailure() << "input was taken";
    if (display_.sounds().size() != sounds)
        return ::testing::AssertionFailure() << "a sound was made";
    if (viewer_->mouse.hide_count() != 0)
        return ::testing::AssertionFailure() << "the pointer is hidden";
    if (viewer_->popups.open_count() != 0)
        return ::testing::AssertionFailure() << "a popup is open";
    return ::testing::AssertionSuccess();
}

}  // namespace quindar::testing
