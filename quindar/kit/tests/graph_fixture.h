// A Graph open on a headless display, with helpers to look at the frame.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "kit/graph.h"
#include "kit/headless_display.h"

namespace kit {

using Point = std::pair<int, int>;

class GraphTest : public ::testing::Test {
  protected:
    void SetUp() override {
        int driver = kVga;
        int mode = kVgaHi;
        g.InitGraph(driver, mode, "");
        ASSERT_EQ(g.GraphResult(), 0);
    }

    int At(int x, int y) const { return g.frame().At(x, y); }

    // The screen points whose colour is not 0.
    std::set<Point> Lit() const {
        std::set<Point> points;
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) {
                if (g.frame().At(x, y) != 0) points.insert({x, y});
            }
        }
        return points;
    }

    // Fills the screen with a pattern of every colour, so that changes show.
    void Busy() {
        for (int y = 0; y < kScreenHeight; ++y) {
            for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, (x * 7 + y * 3) % 16);
        }
    }

    HeadlessDisplay display;
    Graph g{display};
};

// The bounding box of a set of points.
struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool operator==(const Box&) const = default;
};
inline Box BoundsOf(const std::set<Point>& points) {
    Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (auto [x, y] : points) {
        b.x1 = std::min(b.x1, x);
        b.y1 = std::min(b.y1, y);
        b.x2 = std::max(b.x2, x);
        b.y2 = std::max(b.y2, y);
    }
    return b;
}
inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x1 << "," << b.y1 << ")-(" << b.x2 << "," << b.y2 << ")";
}

}  // namespace kit
