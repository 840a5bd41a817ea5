// Exact pixels of the drawing primitives, their clipping and XOR drawing.
#include <functional>
#include <string>
#include <vector>

#include "graph_fixture.h"

namespace kit {
namespace {

// Builds the pixels of row y from x1 to x2, both ends included. If x1 > x2 the set is empty, so
// the left end goes first. For example, HLine(10, 20, 5) holds 11 points.
std::set<Point> HLine(int x1, int x2, int y) {
    std::set<Point> s;
    for (int x = x1; x <= x2; ++x) s.insert({x, y});
    return s;
}
// Builds the pixels of column x from y1 to y2, both ends included. The set is empty when y1 > y2.
std::set<Point> VLine(int x, int y1, int y2) {
    std::set<Point> s;
    for (int y = y1; y <= y2; ++y) s.insert({x, y});
    return s;
}
// Unions the parts. A std::set keeps a pixel shared by two parts only once, so an expected outline
// can be built from separate runs.
std::set<Point> Join(std::initializer_list<std::set<Point>> parts) {
    std::set<Point> s;
    for (const auto& p : parts) s.insert(p.begin(), p.end());
    return s;
}
// Builds every pixel of the inclusive box. Filled(3, 4, 6, 8) holds 4 x 5 = 20 points.
std::set<Point> Filled(int x1, int y1, int x2, int y2) {
    std::set<Point> s;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) s.insert({x, y});
    }
    return s;
}

// Pairs a named drawing call with the exact set of pixels it must light. The call receives the
// fixture's Graph, so it can change state such as the viewport before drawing.
struct ShapeCase {
    std::string name;
    std::function<void(Graph&)> draw;
    std::set<Point> expected;
};

// The expected sets require that both endpoints are lit and that line direction does not matter.
// Rectangles with swapped corners must give the same outline. For the outline (10, 20)-(14, 23),
// the side columns cover only rows 21-22 because the top and bottom rows already hold the corners:
// 5 + 5 + 2 + 2 = 14 pixels.
TEST_F(GraphTest, PrimitivesLightExactlyTheirPixels) {
    const std::vector<ShapeCase> cases = {
        {"horizontal line, ends included", [](Graph& g) { g.Line(10, 5, 20, 5); },
         HLine(10, 20, 5)},
        {"line drawn right to left", [](Graph& g) { g.Line(20, 5, 10, 5); }, HLine(10, 20, 5)},
        {"vertical line", [](Graph& g) { g.Line(7, 30, 7, 33); }, VLine(7, 30, 33)},
        {"diagonal line", [](Graph& g) { g.Line(0, 0, 3, 3); }, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"single point line", [](Graph& g) { g.Line(4, 4, 4, 4); }, {{4, 4}}},
        {"rectangle outline", [](Graph& g) { g.Rectangle(10, 20, 14, 23); },
         Join({HLine(10, 14, 20), HLine(10, 14, 23), VLine(10, 21, 22), VLine(14, 21, 22)})},
        {"rectangle with swapped corners", [](Graph& g) { g.Rectangle(14, 23, 10, 20); },
         Join({HLine(10, 14, 20), HLine(10, 14, 23), VLine(10, 21, 22), VLine(14, 21, 22)})},
        {"bar fills corners and inside", [](Graph& g) { g.Bar(3, 4, 6, 8); }, Filled(3, 4, 6, 8)},
        {"bar of one pixel", [](Graph& g) { g.Bar(9, 9, 9, 9); }, {{9, 9}}},
        {"viewport-relative line",
         [](Graph& g) {
             // This viewport offsets the line to screen (100, 50)-(102, 50). It stays set after
             // this case, and the ClearDevice at the start of each pass resets it.
             g.SetViewPort(100, 50, 200, 80, true);
             g.Line(0, 0, 2, 0);
         },
         HLine(100, 102, 50)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing first means Lit() holds only the pixels of the current case.
        g.ClearDevice();
        c.draw(g);
        EXPECT_EQ(Lit(), c.expected);
    }
}

// Bar fills with the fill colour 4 and draws no outline. Bar3D with depth 0 and no top draws the
// same box, but outlines it in the current colour 14 around the fill.
TEST_F(GraphTest, BarHasNoOutlineAndBar3DIsOutlinedInTheCurrentColour) {
    g.SetColor(14);
    g.SetFillStyle(kSolidFill, 4);
    g.Bar(10, 10, 20, 20);
    g.Bar3D(30, 10, 40, 20, 0, false);
    for (auto [x, y] : Filled(10, 10, 20, 20)) ASSERT_EQ(At(x, y), 4) << x << "," << y;
    for (auto [x, y] : Filled(30, 10, 40, 20)) {
        // The outline covers only the four boundary rows and columns of (30, 10)-(40, 20), and
        // every inner pixel keeps fill colour 4.
        bool edge = x == 30 || x == 40 || y == 10 || y == 20;
        ASSERT_EQ(At(x, y), edge ? 14 : 4) << x << "," << y;
    }
    // Depth 0 draws nothing beyond the box.
    EXPECT_EQ(BoundsOf(Lit()), (Box{10, 10, 40, 20}));
}

// Busy() runs first, so the frame is not blank before the bar. With the empty pattern, the inside
// becomes 0 even though fill colour 4 was given, while the outline still uses colour 15.
TEST_F(GraphTest, EmptyFillClearsToTheBackground) {
    Busy();
    g.SetColor(15);
    g.SetFillStyle(kEmptyFill, 4);
    g.Bar3D(10, 10, 20, 20, 0, false);
    EXPECT_EQ(At(15, 15), 0);
    EXPECT_EQ(At(10, 15), 15);
}

// Radii 20 and 10 around (100, 100) put the extreme points at x 80 and 120 and at y 90 and 110.
TEST_F(GraphTest, FillEllipseHasOutlineAndFill) {
    g.SetColor(15);
    g.SetFillStyle(kSolidFill, 2);
    g.FillEllipse(100, 100, 20, 10);
    EXPECT_EQ(At(100, 100), 2) << "centre";
    // The extreme points are the outline; one step beyond is untouched.
    for (auto [x, y] : std::vector<Point>{{80, 100}, {120, 100}, {100, 90}, {100, 110}}) {
        EXPECT_EQ(At(x, y), 15) << x << "," << y;
    }
    for (auto [x, y] : std::vector<Point>{{79, 100}, {121, 100}, {100, 89}, {100, 111}}) {
        EXPECT_EQ(At(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(BoundsOf(Lit()), (Box{80, 90, 120, 110}));
    // Symmetric in both axes, and every row's outline closes the fill.
    for (int y = 90; y <= 110; ++y) {
        for (int x = 80; x <= 120; ++x) {
            ASSERT_EQ(At(x, y), At(200 - x, y)) << x << "," << y;
            ASSERT_EQ(At(x, y), At(x, 200 - y)) << x << "," << y;
        }
    }
    // Scanning each row from x = 80, the first non-zero pixel must be the outline colour 15. This
    // shows that the fill colour 2 never reaches past the outline on the left.
    for (int y = 90; y <= 110; ++y) {
        int x = 80;
        while (At(x, y) == 0) ++x;
        ASSERT_EQ(At(x, y), 15) << "row " << y << " starts with the outline";
    }
    // The corner of the bounding box lies outside the ellipse.
    EXPECT_EQ(At(80, 90), 0);
}

// Holds one pixel just inside a viewport edge, which must be lit, and its neighbour just outside,
// which must stay 0.
struct ClipCase {
    std::string name;
    std::function<void(Graph&)> draw;
    Point inside;   // an edge pixel of the viewport that must be drawn
    Point outside;  // the next pixel beyond that edge, which must not
};

// Drawing coordinates are relative to the viewport. For example, the line (-20, 10)-(20, 10)
// covers screen columns 80-120 on row 110, so (100, 110) is lit and (99, 110) is not. The
// rectangle's top side at relative y 5 reaches screen row 105 up to column 199, and its right side
// at relative x 100 would fall on column 200.
TEST_F(GraphTest, EverythingIsClippedAtEachViewportEdge) {
    // Viewport (100, 100)-(199, 149); coordinates below are relative to it.
    const std::vector<ClipCase> cases = {
        {"line across the left edge",
         [](Graph& g) { g.Line(-20, 10, 20, 10); },
         {100, 110},
         {99, 110}},
        {"line across the right edge",
         [](Graph& g) { g.Line(80, 10, 150, 10); },
         {199, 110},
         {200, 110}},
        {"line across the top edge",
         [](Graph& g) { g.Line(10, -30, 10, 5); },
         {110, 100},
         {110, 99}},
        {"line across the bottom edge",
         [](Graph& g) { g.Line(10, 40, 10, 70); },
         {110, 149},
         {110, 150}},
        {"bar over all edges (left)",
         [](Graph& g) { g.Bar(-5, -5, 200, 200); },
         {100, 120},
         {99, 120}},
        {"bar over all edges (bottom right)",
         [](Graph& g) { g.Bar(-5, -5, 200, 200); },
         {199, 149},
         {200, 150}},
        {"rectangle larger than the viewport",
         [](Graph& g) { g.Rectangle(-1, 5, 100, 30); },
         {199, 105},
         {200, 105}},
        {"ellipse over the top edge",
         [](Graph& g) { g.FillEllipse(50, 0, 10, 10); },
         {150, 100},
         {150, 99}},
        {"pixel beyond the bottom",
         [](Graph& g) {
             // Relative row 49 is screen row 149, the last row of the viewport. Row 50 falls one
             // row below it.
             g.PutPixel(0, 49, 5);
             g.PutPixel(0, 50, 5);
         },
         {100, 149},
         {100, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearDevice();
        // The viewport is set after ClearDevice because ClearDevice resets it to the full screen.
        g.SetViewPort(100, 100, 199, 149, true);
        g.SetColor(15);
        g.SetFillStyle(kSolidFill, 15);
        c.draw(g);
        EXPECT_NE(At(c.inside.first, c.inside.second), 0);
        EXPECT_EQ(At(c.outside.first, c.outside.second), 0);
        // The bounds of all lit pixels must stay within the viewport, not just the two probed
        // pixels.
        Box b = BoundsOf(Lit());
        EXPECT_TRUE(b.x1 >= 100 && b.y1 >= 100 && b.x2 <= 199 && b.y2 <= 149) << b;
    }
}

// With clipping off, the viewport still offsets coordinates, so relative row 0 is screen row 100.
// The line, however, reaches screen columns 0 and 639, far outside columns 100-199.
TEST_F(GraphTest, WithoutClippingDrawingReachesTheScreenEdges) {
    g.SetViewPort(100, 100, 199, 149, false);
    g.SetColor(15);
    g.Line(-100, 0, 600, 0);
    EXPECT_EQ(At(0, 100), 15);
    EXPECT_EQ(At(639, 100), 15);
}

// XOR with colour 9 twice gives p ^ 9 ^ 9 == p for every pixel, so a second identical pass must
// restore the snapshot. The first check makes sure the pass actually drew something.
TEST_F(GraphTest, XorDrawingTwiceRestoresTheFrame) {
    const std::vector<std::pair<std::string, std::function<void(Graph&)>>> cases = {
        {"line", [](Graph& g) { g.Line(5, 7, 300, 200); }},
        {"rectangle", [](Graph& g) { g.Rectangle(10, 10, 200, 150); }},
        {"one-pixel-high rectangle", [](Graph& g) { g.Rectangle(10, 10, 200, 10); }},
        {"one-pixel-wide rectangle", [](Graph& g) { g.Rectangle(10, 10, 10, 90); }},
        {"thick line",
         [](Graph& g) {
             // The thick line style stays set after this case, so each pass resets it at the
             // start.
             g.SetLineStyle(kSolidLn, 0, kThickWidth);
             g.Line(20, 300, 400, 350);
         }},
        {"clipped rectangle",
         [](Graph& g) {
             // This viewport also stays set until the ClearDevice of the next pass.
             g.SetViewPort(50, 50, 100, 100, true);
             g.Rectangle(-10, -10, 30, 30);
         }},
    };
    for (const auto& [name, draw] : cases) {
        SCOPED_TRACE(name);
        g.ClearDevice();
        // This is reset before Busy(), so the thick style from a previous case does not shape this
        // case's starting frame.
        g.SetLineStyle(kSolidLn, 0, kNormWidth);
        Busy();
        Frame before = g.frame();
        g.SetColor(9);
        g.SetWriteMode(kXorPut);
        draw(g);
        EXPECT_NE(g.frame(), before) << "the first XOR pass changes the frame";
        draw(g);
        EXPECT_EQ(g.frame(), before) << "the second XOR pass restores it";
        // Copy mode is restored so the next pass starts from the default write mode.
        g.SetWriteMode(kCopyPut);
    }
}

// XOR colour 5 over fill 3 turns each outline pixel into 3 ^ 5 = 6, including all four corners.
// The interior pixel (15, 15) is not part of the outline and keeps 3.
TEST_F(GraphTest, XorRectangleTogglesItsCornersToo) {
    g.SetFillStyle(kSolidFill, 3);
    g.Bar(0, 0, 50, 50);
    g.SetColor(5);
    g.SetWriteMode(kXorPut);
    g.Rectangle(10, 10, 20, 20);
    for (auto [x, y] : std::vector<Point>{{10, 10}, {20, 10}, {10, 20}, {20, 20}, {15, 10}}) {
        EXPECT_EQ(At(x, y), 3 ^ 5) << x << "," << y;
    }
    EXPECT_EQ(At(15, 15), 3);
}

// The dotted style lights pairs of pixels every 4 columns over 16 pixels. The user pattern 0x8001
// lights pixel 0 for the high bit and pixel 15 for the low bit. Pixel 16 is lit because the 16-bit
// pattern repeats.
TEST_F(GraphTest, LineStylesFollowTheirPatterns) {
    g.SetColor(15);
    g.SetLineStyle(kDottedLn, 0, kNormWidth);
    g.Line(0, 0, 15, 0);
    EXPECT_EQ(Lit(), Join({HLine(0, 1, 0), HLine(4, 5, 0), HLine(8, 9, 0), HLine(12, 13, 0)}));
    g.ClearDevice();
    g.SetLineStyle(kUserBitLn, 0x8001, kNormWidth);
    g.Line(0, 0, 16, 0);
    EXPECT_EQ(Lit(), (std::set<Point>{{0, 0}, {15, 0}, {16, 0}}));
}

// ClearViewPort zeroes only the inclusive area (10, 20)-(30, 40) and moves the current position to
// the viewport origin (0, 0). Every other pixel in the checked 50 x 60 area must match the
// snapshot.
TEST_F(GraphTest, ClearViewPortLeavesPixelsOutsideTheViewport) {
    Busy();
    Frame before = g.frame();
    g.SetViewPort(10, 20, 30, 40, true);
    g.MoveTo(5, 5);
    g.ClearViewPort();
    EXPECT_EQ(g.GetX(), 0);
    EXPECT_EQ(g.GetY(), 0);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 50; ++x) {
            bool inside = x >= 10 && x <= 30 && y >= 20 && y <= 40;
            ASSERT_EQ(At(x, y), inside ? 0 : before.At(x, y)) << x << "," << y;
        }
    }
}

// ClearDevice blanks the whole frame and restores the full-screen viewport with clipping on.
TEST_F(GraphTest, ClearDeviceClearsAllAndResetsTheViewport) {
    Busy();
    g.SetViewPort(10, 20, 30, 40, true);
    g.ClearDevice();
    EXPECT_TRUE(Lit().empty());
    EXPECT_EQ(g.GetViewSettings(), (ViewPortType{0, 0, 639, 479, true}));
}

}  // namespace
}  // namespace kit
