/*
 * Tests the Mouse layer against a scripted headless screen. Each test builds a Screen, starts a
 * Mouse on its Input and pushes events into the display script. ButtonPressed then answers from
 * presses already taken or by reading one more event, Read reports the position of the last event
 * taken, and a hide count decides whether the pointer shows. Start must succeed first and drops
 * presses taken before it; WaitForClick, a start with no pointing device and PointInRect's
 * inclusive, signed edges are checked after.
 */
#include "kit/mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit_ui_support.h"

namespace kit {
namespace {

using testing::Screen;

// One ButtonPressed call and the answer it must give.
struct Question {
    Button button;
    bool answer;
};

// All events are pushed and taken before the first question, then the questions run in order.
struct PressCase {
    std::string name;
    std::vector<InputEvent> events;  // what the player did before the questions
    std::vector<Question> questions;
};

TEST(MouseButtons, PressCountsAnswerQuestionsInOrder) {
    const InputEvent left = InputEvent::Down(10, 10, MouseButton::kLeft);
    const InputEvent right = InputEvent::Down(20, 20, MouseButton::kRight);
    // In the first case the left question answers false but leaves the right press pending, so the
    // first either takes it and the second finds none. With left and right both pending, either
    // takes the left and leaves the right for a right question. Two presses of one button still
    // give only one true.
    const std::vector<PressCase> cases = {
        {"pending right press answers the next either",
         {right, InputEvent::Up(20, 20, MouseButton::kRight)},
         {{Button::kLeft, false}, {Button::kEither, true}, {Button::kEither, false}}},
        {"pending right press answers right after left questions",
         {right},
         {{Button::kLeft, false},
          {Button::kLeft, false},
          {Button::kRight, true},
          {Button::kRight, false}}},
        {"two left presses give one true answer",
         {left, InputEvent::Up(10, 10), left, InputEvent::Up(10, 10)},
         {{Button::kLeft, true}, {Button::kLeft, false}, {Button::kEither, false}}},
        {"both pressed: either takes left and leaves right pending",
         {left, right},
         {{Button::kEither, true}, {Button::kRight, true}, {Button::kEither, false}}},
        {"both pressed: two either questions both answer true",
         {right, left},
         {{Button::kEither, true}, {Button::kEither, true}, {Button::kEither, false}}},
        {"a left press does not answer right",
         {left},
         {{Button::kRight, false}, {Button::kLeft, true}}},
        {"releases and moves are not presses",
         {InputEvent::Move(5, 5), InputEvent::Up(5, 5), InputEvent::Up(5, 5, MouseButton::kRight)},
         {{Button::kEither, false}, {Button::kLeft, false}, {Button::kRight, false}}},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Screen and Mouse for each case, so no press carries over.
        Screen s;
        Mouse mouse(s.input);
        ASSERT_TRUE(mouse.Start());
        for (const InputEvent& e : c.events) s.display.Push(e);
        // Input polls every event now, so the questions find them already taken and read nothing
        // from the script.
        s.TakeAllEvents();
        for (size_t i = 0; i < c.questions.size(); ++i) {
            EXPECT_EQ(mouse.ButtonPressed(c.questions[i].button), c.questions[i].answer)
                << "question " << i + 1;
        }
    }
}

// Here the events stay in the script and each question reads one: the first takes the move and
// answers false, the second the press at (310, 210), the third the move to (400, 400), and Read
// follows each.
TEST(MouseButtons, EachQuestionTakesOneEventAndThePressPositionIsRead) {
    Screen s;
    Mouse mouse(s.input);
    ASSERT_TRUE(mouse.Start());
    EXPECT_EQ(mouse.Read(), (PointerPosition{0, 0}));
    s.display.Push(InputEvent::Move(300, 200));
    s.display.Push(InputEvent::Down(310, 210));
    s.display.Push(InputEvent::Move(400, 400));
    EXPECT_FALSE(mouse.ButtonPressed(Button::kLeft));
    EXPECT_EQ(mouse.Read(), (PointerPosition{300, 200}));
    EXPECT_TRUE(mouse.ButtonPressed(Button::kLeft));
    EXPECT_EQ(mouse.Read(), (PointerPosition{310, 210}));
    EXPECT_FALSE(mouse.ButtonPressed(Button::kLeft));
    EXPECT_EQ(mouse.Read(), (PointerPosition{400, 400}));
    mouse.Move(7, 9);
    EXPECT_EQ(mouse.Read(), (PointerPosition{7, 9}));
}

// The press is taken before Start, which drops it.
TEST(MouseButtons, StartForgetsPressesMadeBefore) {
    Screen s;
    Mouse mouse(s.input);
    s.display.Push(InputEvent::Down(1, 1));
    s.TakeAllEvents();
    ASSERT_TRUE(mouse.Start());
    EXPECT_FALSE(mouse.ButtonPressed(Button::kEither));
}

// Start shows the pointer with a count of 0; each Hide adds one, each Show takes one off, and the
// pointer shows only at 0. Hide, Hide, Show leaves 1, so it stays hidden.
TEST(MousePointer, HideAndShowArePairedByTheCount) {
    Screen s;
    Mouse mouse(s.input);
    EXPECT_FALSE(s.display.pointer_visible());
    ASSERT_TRUE(mouse.Start());
    EXPECT_EQ(mouse.hide_count(), 0);
    EXPECT_TRUE(s.display.pointer_visible());

    mouse.Hide();
    EXPECT_FALSE(s.display.pointer_visible());
    mouse.Hide();
    mouse.Show();
    EXPECT_FALSE(s.display.pointer_visible()) << "one show undoes only one of two hides";
    mouse.Show();
    EXPECT_TRUE(s.display.pointer_visible());

    // A show too many does not bank a show: the next hide still hides.
    mouse.Show();
    // The count stops at zero instead of going below it.
    EXPECT_EQ(mouse.hide_count(), 0);
    mouse.Hide();
    EXPECT_FALSE(s.display.pointer_visible());
}

// The pointer never touches the Graph's frame: it compares equal after a move, a question, Hide
// and Show.
TEST(MousePointer, NeverDrawnIntoTheFrame) {
    Screen s;
    Mouse mouse(s.input);
    ASSERT_TRUE(mouse.Start());
    const Frame before = s.graph.frame();
    s.display.Push(InputEvent::Move(100, 100));
    mouse.ButtonPressed(Button::kLeft);
    mouse.Hide();
    mouse.Show();
    EXPECT_TRUE(s.graph.frame() == before);
}

TEST(MouseStart, FailsWithoutAPointingDevice) {
    testing::PointerlessDisplay display;
    Graph graph(display);
    Input input(graph);
    Mouse mouse(input);
    EXPECT_FALSE(mouse.Start());
    EXPECT_FALSE(mouse.started());
    EXPECT_FALSE(display.pointer_visible());
}

// The action between the move and the press samples visibility mid-wait. The wait shows the
// pointer, ends at the press leaving the last move unread, then hides it again with the count back
// at 1.
TEST(MouseWait, WaitForClickShowsThePointerOnlyWhileWaiting) {
    Screen s;
    Mouse mouse(s.input);
    ASSERT_TRUE(mouse.Start());
    mouse.Hide();
    bool visible_while_waiting = false;
    s.display.Push(InputEvent::Move(50, 60));
    s.display.PushAction([&] { visible_while_waiting = s.display.pointer_visible(); });
    s.display.Push(InputEvent::Down(50, 60, MouseButton::kRight));
    s.display.Push(InputEvent::Move(70, 80));
    mouse.WaitForClick();
    EXPECT_TRUE(visible_while_waiting);
    EXPECT_FALSE(s.display.pointer_visible());
    EXPECT_EQ(mouse.hide_count(), 1);
    EXPECT_EQ(s.display.Pending(), 1u) << "the wait ends at the press";
}

// The right press is still pending after the left question, so WaitForClick returns without
// reading the empty script.
TEST(MouseWait, APendingPressEndsTheWaitAtOnce) {
    Screen s;
    Mouse mouse(s.input);
    ASSERT_TRUE(mouse.Start());
    s.display.Push(InputEvent::Down(5, 5, MouseButton::kRight));
    s.TakeAllEvents();
    EXPECT_FALSE(mouse.ButtonPressed(Button::kLeft));
    mouse.Hide();
    mouse.WaitForClick();  // would throw ScriptExhausted if it had to wait
    EXPECT_EQ(mouse.hide_count(), 1);
}

// Quit ends the wait without any press and is kept in quit_requested.
TEST(MouseWait, ClosingTheWindowEndsTheWait) {
    Screen s;
    Mouse mouse(s.input);
    ASSERT_TRUE(mouse.Start());
    s.display.Push(InputEvent::Quit());
    mouse.WaitForClick();
    EXPECT_TRUE(s.input.quit_requested());
}

struct RectCase {
    std::string name;
    int16_t px, py;
    bool inside;
};

// The arguments are the corners x1, y1, x2, y2 and then the point; both edges count as inside, so
// 10 and 70 are in while 9 and 71 are out.
TEST(PointInRect, EdgesAndCornersAreInside) {
    const std::vector<RectCase> cases = {
        {"top left corner", 10, 100, true},
        {"bottom right corner", 70, 130, true},
        {"top right corner", 70, 100, true},
        {"bottom left corner", 10, 130, true},
        {"left edge", 10, 115, true},
        {"bottom edge", 40, 130, true},
        {"centre", 40, 115, true},
        {"left of the left edge", 9, 115, false},
        {"right of the right edge", 71, 115, false},
        {"above", 40, 99, false},
        {"below", 40, 131, false},
        {"outside the corner", 71, 131, false},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PointInRect(10, 100, 70, 130, c.px, c.py), c.inside);
    }
    // -1 must compare below 0; read as unsigned it would wrap to a large value and the second
    // check would fail.
    EXPECT_TRUE(PointInRect(-5, -5, 5, 5, -5, 0)) << "comparisons are signed";
    EXPECT_FALSE(PointInRect(0, 0, 5, 5, -1, 0)) << "comparisons are signed";
}

}  // namespace
}  // namespace kit
