// The viewer under 20,000 random events (pointer moves, presses of both
// buttons over the whole screen and the button columns, keys) on the demo
// data (the sample captures converted by Lattor and Harvex), through every
// screen the buttons and cells open. Then the window is closed. The viewer
// must not crash, must end its loops, and must leave the pointer's hide
// count as it was in the main menu, every popup closed and the map as it
// was drawn at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fixture_data.h"
#include "kit/headless_display.h"
#include "quindar/layout.h"
#include "quindar/main_menu.h"
#include "quindar/startup.h"

namespace quindar::testing {
namespace {

constexpr int kEvents = 20000;

std::vector<uint8_t> MapPixels(const kit::Frame& f) {
    std::vector<uint8_t> pixels;
    for (int y = kMapView.y1; y <= kMapView.y2; ++y)
        for (int x = kMapView.x1; x <= kMapView.x2; ++x) pixels.push_back(f.At(x, y));
    return pixels;
}

// Random events: a third of them on the button column, where the screens
// are opened, the rest anywhere; each press is followed by its release.
void PushMonkey(kit::HeadlessDisplay& d, std::mt19937& rng, int count) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const uint8_t kKeys[] = {13, 27, 32, 'a', 'Z', '1', 8};
    for (int i = 0; i < count;) {
        const int kind = pick(10);
        const int x = pick(3) == 0 ? pick(81) : pick(640);
        const int y = pick(480);
        if (kind < 5) {
            d.Push(kit::InputEvent::Move(x, y));
            ++i;
        } else if (kind < 9) {
            // Quit would end the run before the events are used up.
            if (MainButtonOf(MainButton::kQuit).face.Contains(x, y)) continue;
            const auto button = pick(3) == 0 ? kit::MouseButton::kRight : kit::MouseButton::kLeft;
            d.Push(kit::InputEvent::Down(x, y, button));
            d.Push(kit::InputEvent::Up(x, y, button));
            i += 2;
        } else {
            d.Push(pick(4) == 0 ? kit::InputEvent::ExtendedKey(kit::scan::kUp + pick(9))
                                : kit::InputEvent::Key(kKeys[pick(sizeof kKeys)]));
            ++i;
        }
    }
}

TEST(ViewerMonkey, RandomEventsOnTheDemoDataLeaveNoScreenOpen) {
    TempWorkDir dir;
    const std::string root = QUINDAR_SOURCE_ROOT;
    for (const std::string& run :
         {std::string(QUINDAR_LATTOR) + " " + root + "/samples/galaxy45.cap",
          std::string(QUINDAR_HARVEX) + " " + root + "/samples/session1.cap",
          std::string(QUINDAR_HARVEX) + " " + root + "/samples/session2.cap"}) {
        ASSERT_EQ(std::system((run + " </dev/null >/dev/null").c_str()), 0) << run;
    }

    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(v.mouse.Start());
    std::string message;
    ASSERT_EQ(StartGraphics(v, message), 0) << message;
    ASSERT_TRUE(LoadData(v).Ok());
    DrawStartScreen(v);
    const int hide_count = v.mouse.hide_count();
    const int popups = v.popups.open_count();
    const std::vector<uint8_t> map = MapPixels(v.graph.frame());

    std::mt19937 rng(1017);
    int most_popups = 0;
    for (int block = 0; block < kEvents / 100; ++block) {
        PushMonkey(display, rng, 100);
        display.PushAction([&] { most_popups = std::max(most_popups, v.popups.open_count()); });
    }
    display.Push(kit::InputEvent::Quit());
    try {
        RunMainMenu(v);
    } catch (const kit::ScriptExhausted& e) {
        FAIL() << e.what();
    }

    EXPECT_EQ(display.Pending(), 0u) << "the viewer ended before the events were used up";
    EXPECT_EQ(v.mouse.hide_count(), hide_count);
    EXPECT_EQ(v.popups.open_count(), popups);
    EXPECT_GE(most_popups, 1) << "no screen was opened";
    std::printf("most popups open at once: %d, frames shown: %d\n", most_popups,
                display.present_count());
    const std::vector<uint8_t> map_after = MapPixels(v.graph.frame());
    EXPECT_TRUE(map_after == map) << "the map differs from the start screen's";
}

}  // namespace
}  // namespace quindar::testing
