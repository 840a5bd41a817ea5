/*
 * Tests that DrawingStateKept saves the Graph's drawing settings when it is built and puts them
 * back when its scope ends, comparing them through GetDrawingState. ChangeEverything alters every
 * setting at once, so any setting that is not restored breaks the equality.
 */
#include "kit/drawing_state.h"

#include <gtest/gtest.h>

#include "kit_ui_support.h"

namespace kit {
namespace {

using testing::Screen;

void ChangeEverything(Graph& g) {
    g.SetViewPort(10, 20, 30, 40, true);
    g.MoveTo(5, 6);
    g.SetColor(9);
    g.SetBkColor(1);
    g.SetLineStyle(kDottedLn, 0, kThickWidth);
    g.SetFillStyle(kEmptyFill, 4);
    g.SetWriteMode(kXorPut);
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kCenterText, kCenterText);
}

TEST(DrawingStateKept, PutsBackEverySettingOnLeaving) {
    Screen s;
    s.graph.SetViewPort(100, 50, 500, 400, true);
    s.graph.MoveTo(12, 34);
    s.graph.SetColor(3);
    s.graph.SetLineStyle(kDashedLn, 0, kNormWidth);
    s.graph.SetFillStyle(kSolidFill, 6);
    s.graph.SetTextJustify(kLeftText, kCenterText);
    const DrawingState before = GetDrawingState(s.graph);
    {
        DrawingStateKept kept(s.graph);
        ChangeEverything(s.graph);
        // ASSERT stops the test here, so it cannot pass without anything having changed.
        ASSERT_FALSE(GetDrawingState(s.graph) == before);
    }
    EXPECT_TRUE(GetDrawingState(s.graph) == before);
    // Restoring leaves palette entry 0 at its default and sets no error.
    EXPECT_EQ(s.graph.GetPalette()[0], kDefaultPalette[0]);
    EXPECT_EQ(s.graph.GraphResult(), 0);
}

TEST(DrawingStateKept, NestedScopesEachKeepTheirOwnState) {
    Screen s;
    const DrawingState outer = GetDrawingState(s.graph);
    {
        DrawingStateKept a(s.graph);
        s.graph.SetColor(2);
        const DrawingState middle = GetDrawingState(s.graph);
        {
            DrawingStateKept b(s.graph);
            ChangeEverything(s.graph);
        }
        // The inner scope restores the middle state with colour 2, not the outer state.
        EXPECT_TRUE(GetDrawingState(s.graph) == middle);
    }
    EXPECT_TRUE(GetDrawingState(s.graph) == outer);
}

}  // namespace
}  // namespace kit
