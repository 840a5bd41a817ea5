// The test card, compared exactly with its golden image. After an intended
// change to the renderer, regenerate it with UPDATE_GOLDEN=1 and look at it.
#include "test_card.h"

#include "graph_fixture.h"
#include "kit/testing/golden.h"

namespace kit {
namespace {

TEST_F(GraphTest, TestCardMatchesItsGoldenImage) {
    DrawTestCard(g);
    display.Push(InputEvent::Quit());
    ASSERT_EQ(g.WaitInput(100), InputEvent::Quit());
    EXPECT_TRUE(testing::MatchesGolden(display.shown_frame(), display.shown_palette(),
                                       KIT_GOLDEN_DIR "/test_card.png"));
    EXPECT_EQ(g.GraphResult(), 0) << "the card makes no bad calls";
}

}  // namespace
}  // namespace kit
