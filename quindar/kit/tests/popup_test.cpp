/*
 * Tests PopupStack, which opens framed panels over a Graph and closes them last first. Open draws
 * the frame and fill, makes the panel the viewport and counts the saved area against a memory
 * budget; Close puts the pixels back at the panel's place and returns the viewport, position,
 * colour, line and fill of before. Each test starts from a PopupScreen and compares frames copied
 * before each step. depth counts the screen itself, so it is 1 with no panel, and an Open that
 * runs out of slots or memory changes nothing.
 */
#include "kit/popup.h"

#include <gtest/gtest.h>

#include "kit/tests/test_card.h"
#include "kit_ui_support.h"

namespace kit {
namespace {

using testing::Screen;

// A screen full of detail, with a viewport, position and colour of its own
// that every panel must give back.
struct PopupScreen : Screen {
    // The card is drawn first and the state set after, so this state is what every panel must give
    // back.
    PopupScreen() {
        DrawTestCard(graph);
        graph.SetViewPort(20, 30, 400, 300, true);
        graph.MoveTo(17, 23);
        graph.SetColor(3);
        graph.SetLineStyle(kDashedLn, 0, kNormWidth);
        graph.SetFillStyle(kSolidFill, 6);
    }
    void ExpectStateAsBefore() {
        EXPECT_EQ(graph.GetViewSettings(), (ViewPortType{20, 30, 400, 300, true}));
        EXPECT_EQ(graph.GetX(), 17);
        EXPECT_EQ(graph.GetY(), 23);
        EXPECT_EQ(graph.GetColor(), 3);
        EXPECT_EQ(graph.GetLineSettings().line_style, kDashedLn);
        EXPECT_EQ(graph.GetFillSettings(), (FillSettingsType{kSolidFill, 6}));
    }
    PopupStack popups;
};

TEST(Popup, EmptyFillFramesOnlyAndCloseRestoresEveryPixel) {
    PopupScreen s;
    const Frame before = s.graph.frame();
    // The arguments are the corners, line style, frame colour 14, fill style and fill colour 1.
    // Depth 2 is the screen plus this panel.
    ASSERT_TRUE(s.popups.Open(s.graph, 100, 80, 300, 200, kSolidLn, 14, kEmptyFill, 1));
    EXPECT_EQ(s.popups.depth(), 2);
    EXPECT_EQ(s.graph.GetViewSettings(), (ViewPortType{100, 80, 300, 200, true}));
    // Line, colour and fill are those of before the open.
    EXPECT_EQ(s.graph.GetColor(), 3);
    EXPECT_EQ(s.graph.GetLineSettings().line_style, kDashedLn);
    EXPECT_EQ(s.graph.GetFillSettings(), (FillSettingsType{kSolidFill, 6}));
    // The frame is drawn solid in the frame colour; the inside is untouched.
    const Frame& open = s.graph.frame();
    // Rows 80 and 200 are frame for every x from 100 to 300; with an empty fill the inside, 101 to
    // 299 by 81 to 199, keeps the card.
    for (int x = 100; x <= 300; ++x) {
        ASSERT_EQ(open.At(x, 80), 14) << x;
        ASSERT_EQ(open.At(x, 200), 14) << x;
    }
    for (int y = 81; y < 200; ++y) {
        for (int x = 101; x < 300; ++x) ASSERT_EQ(open.At(x, y), before.At(x, y)) << x << "," << y;
    }
    s.popups.Close(s.graph);
    EXPECT_TRUE(s.graph.frame() == before);
    EXPECT_EQ(s.popups.depth(), 1);
    // Closing released the saved area.
    EXPECT_EQ(s.popups.memory_in_use(), 0u);
    s.ExpectStateAsBefore();
}

TEST(Popup, SolidFillDrawsAnOutlinedBox) {
    PopupScreen s;
    const Frame before = s.graph.frame();
    ASSERT_TRUE(s.popups.Open(s.graph, 50, 60, 90, 100, kSolidLn, 4, kSolidFill, 1));
    const Frame& open = s.graph.frame();
    // The corners take frame colour 4, the centre (70, 80) fill colour 1, and x 91, just right of
    // the edge, stays as it was.
    EXPECT_EQ(open.At(50, 60), 4);
    EXPECT_EQ(open.At(90, 100), 4);
    EXPECT_EQ(open.At(70, 80), 1);
    EXPECT_EQ(open.At(91, 80), before.At(91, 80));
    // The caller draws in panel coordinates.
    s.graph.SetColor(15);
    // The panel's origin is (50, 60), so the line's point (20, 20) lands on screen at (70, 80).
    s.graph.Line(0, 20, 40, 20);
    EXPECT_EQ(s.graph.frame().At(70, 80), 15);
    s.popups.Close(s.graph);
    EXPECT_TRUE(s.graph.frame() == before);
    s.ExpectStateAsBefore();
}

TEST(Popup, OverlappingNestedPanelsRestoreBothAreas) {
    PopupScreen s;
    const Frame before = s.graph.frame();
    ASSERT_TRUE(s.popups.Open(s.graph, 100, 100, 300, 250, kSolidLn, 4, kSolidFill, 1));
    s.graph.SetColor(10);
    s.graph.Line(0, 0, 200, 150);
    const Frame with_first = s.graph.frame();
    // The second panel covers part of the first and part of the screen.
    ASSERT_TRUE(s.popups.Open(s.graph, 200, 180, 420, 330, kSolidLn, 14, kSolidFill, 2));
    s.graph.SetColor(12);
    s.graph.Line(0, 150, 220, 0);
    EXPECT_EQ(s.graph.GetViewSettings(), (ViewPortType{200, 180, 420, 330, true}));
    s.popups.Close(s.graph);
    // Closing the inner panel gives back the frame with the first panel and its line, and the
    // state in force when the second opened.
    EXPECT_TRUE(s.graph.frame() == with_first);
    EXPECT_EQ(s.graph.GetViewSettings(), (ViewPortType{100, 100, 300, 250, true}));
    EXPECT_EQ(s.graph.GetColor(), 10) << "the colour in force when the second opened";
    s.popups.Close(s.graph);
    EXPECT_TRUE(s.graph.frame() == before);
    s.ExpectStateAsBefore();
}

// A caller that moved the viewport inside the panel (to a part of it, or to
// the whole screen) still gets the pixels back at the panel's own place.
TEST(Popup, CloseRestoresAtThePanelsPlaceWhateverViewportIsCurrent) {
    struct Case {
        const char* name;
        ViewPortType view;
    };
    const Case cases[] = {
        {"panel's own viewport", {100, 80, 300, 200, true}},
        {"a part of the panel", {150, 120, 250, 180, true}},
        {"the whole screen", {0, 0, 639, 479, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopupScreen s;
        const Frame before = s.graph.frame();
        ASSERT_TRUE(s.popups.Open(s.graph, 100, 80, 300, 200, kSolidLn, 14, kSolidFill, 1));
        // A viewport change between Open and Close must not move where the pixels are restored.
        s.graph.SetViewPort(c.view.x1, c.view.y1, c.view.x2, c.view.y2, true);
        s.popups.Close(s.graph);
        EXPECT_TRUE(s.graph.frame() == before);
        s.ExpectStateAsBefore();
    }
}

TEST(Popup, CloseWithNoPanelOpenDoesNothing) {
    PopupScreen s;
    const Frame before = s.graph.frame();
    // With only the screen level, Close changes nothing and depth stays 1.
    s.popups.Close(s.graph);
    EXPECT_EQ(s.popups.depth(), 1);
    EXPECT_TRUE(s.graph.frame() == before);
    s.ExpectStateAsBefore();
}

TEST(Popup, TheEleventhOpenAnswersFalseAndChangesNothing) {
    PopupScreen s;
    for (int i = 0; i < PopupStack::kSlots; ++i) {
        // Each panel moves 10 pixels down and right, so the tenth (i = 9) spans 100, 100 to 390,
        // 290; colours i % 15 + 1 stay within 1 to 15.
        ASSERT_TRUE(s.popups.Open(s.graph, 10 + 10 * i, 10 + 10 * i, 300 + 10 * i, 200 + 10 * i,
                                  kSolidLn, i % 15 + 1, kSolidFill, 1))
            << "panel " << i + 1;
    }
    // Ten slots plus the screen level make depth 11.
    EXPECT_EQ(s.popups.depth(), 11);
    s.graph.MoveTo(5, 6);
    const Frame tenth = s.graph.frame();
    // The failed open keeps the frame, the tenth panel's viewport and the position moved to (5,
    // 6).
    EXPECT_FALSE(s.popups.Open(s.graph, 0, 0, 639, 479, kSolidLn, 15, kSolidFill, 4));
    EXPECT_EQ(s.popups.depth(), 11);
    EXPECT_TRUE(s.graph.frame() == tenth);
    EXPECT_EQ(s.graph.GetViewSettings(), (ViewPortType{100, 100, 390, 290, true}));
    EXPECT_EQ(s.graph.GetX(), 5);
    for (int i = 0; i < PopupStack::kSlots; ++i) s.popups.Close(s.graph);
    EXPECT_EQ(s.popups.depth(), 1);
    s.ExpectStateAsBefore();
}

TEST(Popup, NoMemoryForTheImageLeavesViewportAndPositionAsTheyWere) {
    PopupScreen s;
    // The budget holds the 100 by 50 panel with 1000 bytes to spare, too few for the 101 by 101
    // second panel.
    const uint32_t first_size = s.graph.ImageSize(10, 10, 109, 59);  // 100 x 50
    s.popups.SetMemoryBudget(first_size + 1000);
    ASSERT_TRUE(s.popups.Open(s.graph, 10, 10, 109, 59, kSolidLn, 4, kSolidFill, 1));
    s.graph.MoveTo(8, 9);
    const Frame with_first = s.graph.frame();

    EXPECT_FALSE(s.popups.Open(s.graph, 200, 200, 300, 300, kSolidLn, 14, kSolidFill, 2));
    EXPECT_EQ(s.popups.depth(), 2);
    EXPECT_TRUE(s.graph.frame() == with_first);
    EXPECT_EQ(s.graph.GetViewSettings(), (ViewPortType{10, 10, 109, 59, true}));
    EXPECT_EQ(s.graph.GetX(), 8);
    EXPECT_EQ(s.graph.GetY(), 9);
    EXPECT_EQ(s.popups.memory_in_use(), first_size);

    // A panel small enough for what is left still opens.
    EXPECT_TRUE(s.popups.Open(s.graph, 200, 200, 219, 219, kSolidLn, 14, kSolidFill, 2));
    s.popups.Close(s.graph);
    s.popups.Close(s.graph);
    // Closing gave the memory back.
    EXPECT_TRUE(s.popups.Open(s.graph, 10, 10, 109, 59, kSolidLn, 4, kSolidFill, 1));
    s.popups.Close(s.graph);
    s.ExpectStateAsBefore();
}

}  // namespace
}  // namespace kit
