// Which button a click hits, in the order the loops test them.
#include "quindar/layout.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/headless_display.h"
#include "quindar/main_menu.h"
#include "quindar/map_window.h"
#include "quindar/startup.h"

namespace quindar {
namespace {

// Main menu buttons span x 10 to 70 and are 30 pixels tall, so the cases probe their corners and
// the pixel just past them: x 71 misses Status, and y 381 lies just below Quit's bottom edge at
// 380. The Window button at (40, 115) reports no hit.
TEST(ButtonHits, MainMenu) {
    struct Case {
        int x, y;
        bool hit;
        MainButton button;
    };
    const Case cases[] = {
        {10, 200, true, MainButton::kStatus},
        {70, 230, true, MainButton::kStatus},
        {71, 230, false, {}},
        {40, 265, true, MainButton::kStands},
        {40, 165, true, MainButton::kView},
        {40, 315, true, MainButton::kInfo},
        {70, 380, true, MainButton::kQuit},
        {40, 381, false, {}},
        {40, 115, false, {}},  // Window has no action
        {300, 200, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        // The returned button is compared only when a hit is expected, so on a miss its value is
        // never checked.
        MainButton hit{};
        ASSERT_EQ(HitMainButton(c.x, c.y, hit), c.hit);
        if (c.hit) {
            EXPECT_EQ(hit, c.button);
        }
    }
}

// Vectors (y 200 to 230) answers only while ships are shown. The cases at y 315 and x 71 miss
// whether ships are on or off.
TEST(ButtonHits, MapWindowVectorsOnlyWithShips) {
    struct Case {
        int x, y;
        bool ships;
        bool hit;
        MapButton button;
    };
    const Case cases[] = {
        {40, 265, false, true, MapButton::kZoom},
        {40, 415, false, true, MapButton::kWhoIs},
        {10, 100, false, true, MapButton::kExit},
        {70, 180, false, true, MapButton::kShips},
        {40, 215, false, false, {}},
        {40, 215, true, true, MapButton::kVectors},
        {40, 315, true, false, {}},
        {71, 265, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ") ships " << c.ships);
        MapButton hit{};
        ASSERT_EQ(HitMapButton(c.x, c.y, c.ships, hit), c.hit);
        if (c.hit) {
            EXPECT_EQ(hit, c.button);
        }
    }
}

// The main menu asks only about the left button: a right press there stays
// counted for the next question about the right button or either.
TEST(MainMenuLoop, ARightClickIsNotUsedUp) {
    // The right click at (300, 200) hits no button, and the left click on Quit ends RunMainMenu.
    kit::HeadlessDisplay display;
    Viewer v(display);
    ASSERT_TRUE(v.mouse.Start());
    std::string message;
    ASSERT_EQ(StartGraphics(v, message), 0) << message;
    display.PushClick(300, 200, kit::MouseButton::kRight);
    display.PushClick(40, 365);  // Quit
    RunMainMenu(v);
    // The order of these two checks matters: asking about either button uses up the waiting right
    // press, so the following right-button query finds none.
    EXPECT_TRUE(v.mouse.ButtonPressed(kit::Button::kEither));
    EXPECT_FALSE(v.mouse.ButtonPressed(kit::Button::kRight));
}

}  // namespace
}  // namespace quindar
