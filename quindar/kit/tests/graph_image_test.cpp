// GetImage / PutImage round trips.
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace kit {
namespace {

TEST_F(GraphTest, ImageSizeCountsHeaderAndPixels) {
    // Four header bytes plus one byte per pixel: a single pixel takes 5 bytes, a 10 by 5 box 54,
    // the whole screen 307204.
    EXPECT_EQ(g.ImageSize(0, 0, 0, 0), 5u);
    EXPECT_EQ(g.ImageSize(10, 20, 19, 24), 4u + 10 * 5);
    EXPECT_EQ(g.ImageSize(0, 0, 639, 479), 4u + 640 * 480);
}

TEST_F(GraphTest, GetImageThenPutImageRestoresExactly) {
    struct Case {
        std::string name;
        ViewPortType view;
        int x1, y1, x2, y2;
    };
    const std::vector<Case> cases = {
        {"small box", {0, 0, 639, 479, true}, 10, 10, 40, 30},
        {"whole screen", {0, 0, 639, 479, true}, 0, 0, 639, 479},
        {"screen corner", {0, 0, 639, 479, true}, 600, 450, 639, 479},
        {"inside a viewport, relative", {100, 100, 300, 300, true}, 0, 0, 50, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearDevice();
        Busy();
        Frame before = g.frame();
        g.SetViewPort(c.view.x1, c.view.y1, c.view.x2, c.view.y2, c.view.clip);
        // Coordinates are relative to the viewport; in the last case the box 0..50 by 0..20 lies
        // at screen 100..150 by 100..120.
        std::vector<uint8_t> image(g.ImageSize(c.x1, c.y1, c.x2, c.y2));
        g.GetImage(c.x1, c.y1, c.x2, c.y2, image);
        g.SetFillStyle(kSolidFill, 14);
        g.Bar(c.x1, c.y1, c.x2, c.y2);
        // Checks that the bar really changed the frame, so the final equality shows a restore.
        ASSERT_NE(g.frame(), before);
        g.PutImage(c.x1, c.y1, image, kCopyPut);
        EXPECT_EQ(g.frame(), before);
        EXPECT_EQ(g.GraphResult(), 0);
    }
}

TEST_F(GraphTest, PutImageElsewhereCopiesAndIsClippedToTheViewport) {
    g.SetColor(12);
    g.Rectangle(0, 0, 9, 9);
    std::vector<uint8_t> image(g.ImageSize(0, 0, 9, 9));
    g.GetImage(0, 0, 9, 9, image);
    g.SetViewPort(100, 100, 104, 104, true);
    // The 10 by 10 image at the viewport origin (100, 100) is clipped to the 5 by 5 viewport, so
    // only its top-left corner appears.
    g.PutImage(0, 0, image, kCopyPut);
    EXPECT_EQ(At(100, 100), 12);
    EXPECT_EQ(At(104, 100), 12) << "top side up to the viewport edge";
    EXPECT_EQ(At(100, 104), 12) << "left side up to the viewport edge";
    EXPECT_EQ(At(102, 102), 0) << "inside of the square";
    EXPECT_EQ(At(109, 100), 0) << "right part of the image is clipped";
    // The bounds start at (0, 0) because the original rectangle is still drawn in the screen
    // corner.
    EXPECT_EQ(BoundsOf(Lit()), (Box{0, 0, 104, 104}));
}

TEST_F(GraphTest, XorPutTwiceRestores) {
    Busy();
    Frame before = g.frame();
    std::vector<uint8_t> image(g.ImageSize(0, 0, 30, 30));
    g.GetImage(0, 0, 30, 30, image);
    g.PutImage(5, 7, image, kXorPut);
    EXPECT_NE(g.frame(), before);
    // XOR with the same image at the same place cancels the first put, because a ^ b ^ b equals a.
    g.PutImage(5, 7, image, kXorPut);
    EXPECT_EQ(g.frame(), before);
}

TEST_F(GraphTest, TooSmallABufferIsRefused) {
    // One byte short of the needed size.
    std::vector<uint8_t> image(g.ImageSize(0, 0, 9, 9) - 1);
    g.GetImage(0, 0, 9, 9, image);
    EXPECT_EQ(g.GraphResult(), static_cast<int>(GraphError::kError));
    // Three bytes cannot even hold the 4-byte header.
    g.PutImage(0, 0, std::span<const uint8_t>(image.data(), 3), kCopyPut);
    EXPECT_EQ(g.GraphResult(), static_cast<int>(GraphError::kError));
}

}  // namespace
}  // namespace kit
