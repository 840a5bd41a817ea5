// The headless display: scripted input, actions, and a clear failure when
// the script runs out.
#include <string>

#include "graph_fixture.h"

namespace kit {
namespace {

// PushClick expands into a move to the point, a press and a release, and PushKeys gives one key
// event per character, so "\r" arrives as key 13. Draining only while Pending is above zero means
// WaitEvent never meets an empty script here.
TEST(HeadlessDisplayTest, HandsOutTheScriptInOrder) {
    HeadlessDisplay display;
    display.PushClick(10, 20, MouseButton::kRight);
    display.PushKeys("a\r");
    display.Push(InputEvent::ExtendedKey(scan::kLeft));
    display.Push(InputEvent::Quit());
    std::vector<InputEvent> got;
    while (display.Pending() > 0) got.push_back(*display.WaitEvent(100));
    EXPECT_EQ(got, (std::vector<InputEvent>{
                       InputEvent::Move(10, 20), InputEvent::Down(10, 20, MouseButton::kRight),
                       InputEvent::Up(10, 20, MouseButton::kRight), InputEvent::Key('a'),
                       InputEvent::Key(13), InputEvent::ExtendedKey(75), InputEvent::Quit()}));
}

// With nothing scripted, a wait with a positive timeout throws ScriptExhausted instead of
// returning empty.
TEST(HeadlessDisplayTest, WaitingOnAnEmptyScriptFailsWithAClearMessage) {
    HeadlessDisplay display;
    try {
        display.WaitEvent(10);
        FAIL() << "no exception";
    } catch (const ScriptExhausted& e) {
        EXPECT_EQ(std::string(e.what()),
                  "headless input script ran out while the program waited for input");
    }
}

// A zero timeout on an empty script answers empty, yet repeating it without end throws, so a
// polling loop cannot hang a test.
TEST(HeadlessDisplayTest, LookingWithoutWaitingAnswersNothingButABusyLoopFails) {
    HeadlessDisplay display;
    EXPECT_FALSE(display.WaitEvent(0).has_value());
    display.Push(InputEvent::Key('x'));
    EXPECT_EQ(display.WaitEvent(0), InputEvent::Key('x'));
    EXPECT_THROW(
        {
            for (;;) display.WaitEvent(0);
        },
        ScriptExhausted);
}

// The action runs when WaitInput reads the script, after the frame has been shown, so it sees the
// 12 put at (5, 5) before the wait.
TEST_F(GraphTest, ActionsSeeTheFrameShownWhenTheProgramWaits) {
    int seen = -1;
    display.PushAction([&] { seen = display.shown_frame().At(5, 5); });
    display.Push(InputEvent::Key(27));
    g.PutPixel(5, 5, 12);
    EXPECT_EQ(g.WaitInput(1000), InputEvent::Key(27));
    EXPECT_EQ(seen, 12);
}

// Delay adds its milliseconds to elapsed_ms: 2 + 30 = 32.
TEST_F(GraphTest, DelayCountsVirtualTime) {
    g.Delay(2);
    g.Delay(30);
    EXPECT_EQ(display.elapsed_ms(), 32);
}

}  // namespace
}  // namespace kit
