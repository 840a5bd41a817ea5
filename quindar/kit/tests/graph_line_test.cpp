// Lines against a pixel-by-pixel model of their drawing: the Bresenham walk
// from the first end to the second, each pixel clipped to the clip rectangle
// and combined with the frame in the write mode. Solid thin lines inside the
// clip area are stepped through the frame memory and clipped ones pixel by
// pixel; both must give the model's frame in every direction, at every
// viewport edge and in every write mode.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace kit {
namespace {

struct View {
    int x1, y1, x2, y2;
    bool clip;
};

// The pixels of the line from (x1, y1) to (x2, y2), in drawing order.
std::vector<Point> BresenhamPixels(int x1, int y1, int x2, int y2) {
    std::vector<Point> pixels;
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    for (;;) {
        pixels.push_back({x, y});
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    return pixels;
}

int Combined(int old_value, int color, int mode) {
    switch (mode) {
        case kXorPut:
            return (old_value ^ color) & 15;
        case kOrPut:
            return (old_value | color) & 15;
        case kAndPut:
            return old_value & color & 15;
        case kNotPut:
            return ~color & 15;
        default:
            return color & 15;
    }
}

// The frame after drawing the line (viewport-relative ends) over `before`.
Frame ModelLine(const Frame& before, const View& view, int x1, int y1, int x2, int y2, int color,
                int mode) {
    Frame after = before;
    const int cx1 = view.clip ? view.x1 : 0;
    const int cy1 = view.clip ? view.y1 : 0;
    const int cx2 = view.clip ? view.x2 : kScreenWidth - 1;
    const int cy2 = view.clip ? view.y2 : kScreenHeight - 1;
    for (auto [x, y] : BresenhamPixels(view.x1 + x1, view.y1 + y1, view.x1 + x2, view.y1 + y2)) {
        if (x < cx1 || x > cx2 || y < cy1 || y > cy2) continue;
        after.Set(x, y, static_cast<uint8_t>(Combined(after.At(x, y), color, mode)));
    }
    return after;
}

// The first pixel where two frames differ, for the failure message.
std::string FirstDifference(const Frame& actual, const Frame& expected) {
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            if (actual.At(x, y) != expected.At(x, y)) {
                return "first difference at (" + std::to_string(x) + ", " + std::to_string(y) +
                       "): " + std::to_string(actual.At(x, y)) + " instead of " +
                       std::to_string(expected.At(x, y));
            }
        }
    }
    return "none";
}

struct LineCase {
    std::string name;
    View view;
    int x1, y1, x2, y2;  // viewport-relative
};

// Lines inside a 200 x 150 viewport at (100, 100) between its centre and a
// ring of points: every octant, the axes and the diagonals, steep and
// shallow, in both directions.
std::vector<LineCase> OctantCases() {
    const View view{100, 100, 299, 249, true};
    const int offsets[] = {-74, -37, -9, -1, 0, 1, 9, 37, 74};
    std::vector<LineCase> cases;
    for (int dx : offsets) {
        for (int dy : offsets) {
            const std::string to = std::to_string(dx) + "," + std::to_string(dy);
            cases.push_back({"centre to centre+(" + to + ")", view, 100, 75, 100 + dx, 75 + dy});
            cases.push_back({"centre+(" + to + ") to centre", view, 100 + dx, 75 + dy, 100, 75});
        }
    }
    return cases;
}

// Lines ending on, and crossing, each edge of the viewport (100, 100)-(199,
// 149), with clipping on and off, and at the screen edges.
std::vector<LineCase> EdgeCases() {
    const View clipped{100, 100, 199, 149, true};
    const View unclipped{100, 100, 199, 149, false};
    const View screen{0, 0, 639, 479, true};
    return {
        {"ends on the left and right edges", clipped, 0, 10, 99, 40},
        {"ends on the top and bottom edges", clipped, 30, 0, 70, 49},
        {"corner to corner", clipped, 0, 0, 99, 49},
        {"corner to corner backwards", clipped, 99, 49, 0, 0},
        {"across the left edge", clipped, -20, 5, 40, 30},
        {"across the right edge", clipped, 60, 5, 130, 30},
        {"across the top edge", clipped, 10, -30, 40, 20},
        {"across the bottom edge", clipped, 10, 20, 30, 90},
        {"steep across top and bottom", clipped, 20, -40, 35, 90},
        {"shallow across left and right", clipped, -50, 40, 150, 10},
        {"one end just outside the left edge", clipped, -1, 10, 50, 10},
        {"one end just outside the bottom edge", clipped, 50, 50, 50, 10},
        {"wholly outside", clipped, -30, -30, -5, -2},
        {"single pixel inside", clipped, 42, 17, 42, 17},
        {"single pixel on the corner", clipped, 99, 49, 99, 49},
        {"single pixel outside", clipped, 100, 50, 100, 50},
        {"unclipped beyond the viewport", unclipped, -60, -40, 300, 200},
        {"unclipped off the screen", unclipped, -150, -150, 600, 500},
        {"screen corner to corner", screen, 0, 0, 639, 479},
        {"screen bottom right to top right", screen, 639, 479, 639, 0},
        {"along the screen's last row", screen, 639, 479, 0, 479},
    };
}

class LineModelTest : public GraphTest {
  protected:
    // Fills the view and a margin of 3 pixels around it (on the screen) with
    // a pattern of every colour, so that every change shows.
    void BusyAround(const View& view) {
        g.SetViewPort(0, 0, 639, 479, true);
        for (int y = std::max(view.y1 - 3, 0); y <= std::min(view.y2 + 3, 479); ++y) {
            for (int x = std::max(view.x1 - 3, 0); x <= std::min(view.x2 + 3, 639); ++x) {
                g.PutPixel(x, y, (x * 7 + y * 3) % 16);
            }
        }
    }

    // Draws the case over a frame of every colour in `mode` and compares
    // with the model.
    void ExpectLikeTheModel(const LineCase& c, int mode, int color) {
        SCOPED_TRACE(c.name + ", write mode " + std::to_string(mode));
        BusyAround(c.view);
        const Frame before = g.frame();
        g.SetViewPort(c.view.x1, c.view.y1, c.view.x2, c.view.y2, c.view.clip);
        g.SetWriteMode(mode);
        g.SetColor(color);
        g.Line(c.x1, c.y1, c.x2, c.y2);
        const Frame expected = ModelLine(before, c.view, c.x1, c.y1, c.x2, c.y2, color, mode);
        EXPECT_TRUE(g.frame() == expected) << FirstDifference(g.frame(), expected);
        g.SetWriteMode(kCopyPut);
    }
};

TEST_F(LineModelTest, LinesInEveryDirectionAndModeMatchTheModel) {
    for (const LineCase& c : OctantCases()) {
        for (int mode : {kCopyPut, kXorPut, kOrPut, kAndPut, kNotPut})
            ExpectLikeTheModel(c, mode, 11);
    }
}

TEST_F(LineModelTest, LinesAtAndAcrossTheEdgesMatchTheModel) {
    for (const LineCase& c : EdgeCases()) {
        for (int mode : {kCopyPut, kXorPut, kOrPut, kAndPut, kNotPut})
            ExpectLikeTheModel(c, mode, 6);
    }
}

TEST_F(LineModelTest, XorLinesDrawnTwiceLeaveTheFrameAsItWas) {
    std::vector<LineCase> cases = OctantCases();
    for (const LineCase& c : EdgeCases()) cases.push_back(c);
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        BusyAround(c.view);
        const Frame before = g.frame();
        g.SetViewPort(c.view.x1, c.view.y1, c.view.x2, c.view.y2, c.view.clip);
        g.SetWriteMode(kXorPut);
        g.SetColor(13);
        g.Line(c.x1, c.y1, c.x2, c.y2);
        g.Line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_TRUE(g.frame() == before) << FirstDifference(g.frame(), before);
        g.SetWriteMode(kCopyPut);
    }
}

TEST_F(LineModelTest, ALineInsideTheViewportIsShownAtTheNextWait) {
    g.Delay(1);
    const int shown = display.present_count();
    g.SetViewPort(100, 100, 199, 149, true);
    g.SetColor(12);
    g.Line(10, 10, 60, 30);
    g.Delay(1);
    EXPECT_EQ(display.present_count(), shown + 1);
    EXPECT_EQ(display.shown_frame().At(110, 110), 12);
    EXPECT_EQ(display.shown_frame().At(160, 130), 12);
}

}  // namespace
}  // namespace kit
