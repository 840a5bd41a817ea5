// Text: glyphs, justification, clipping and the small font's metrics.
#include <string>
#include <vector>

#include "graph_fixture.h"
#include "kit/fonts/fonts.h"

namespace kit {
namespace {

// Each kFont8x8 entry holds one byte per glyph row, with 0x80 as the leftmost column. At scale
// size, pixel (col, row) uses bit col / size of row row / size. For example, at size 2, column 5
// reads mask 0x80 >> 2.
TEST_F(GraphTest, DefaultFontDrawsTheGlyphBitsScaled) {
    for (int size : {1, 2, 3}) {
        SCOPED_TRACE("size " + std::to_string(size));
        g.ClearDevice();
        g.SetTextStyle(kDefaultFont, kHorizDir, size);
        g.SetTextJustify(kLeftText, kTopText);
        g.SetColor(14);
        g.OutTextXY(20, 30, "A");
        for (int row = 0; row < 8 * size; ++row) {
            for (int col = 0; col < 8 * size; ++col) {
                bool bit = fonts::kFont8x8['A'][row / size] & (0x80 >> (col / size));
                ASSERT_EQ(At(20 + col, 30 + row), bit ? 14 : 0) << col << "," << row;
            }
        }
        // The rightmost lit column must stay inside the scaled cell of width 8 x size.
        EXPECT_EQ(BoundsOf(Lit()).x2 < 20 + 8 * size, true);
    }
}

// All 256 codes at 4 corners and 2 sizes are checked. The checked area reaches 2 pixels past the
// viewport on each side, so any pixel drawn outside it would be caught.
TEST_F(GraphTest, DefaultFontGlyphsSetOnlyTheirBitsInEachCornerOfTheClipArea) {
    // Viewport (100, 100)-(139, 119); a glyph cell put in each corner touches
    // two of its edges and fits whole. The pixels of clear bits keep the
    // colour they had.
    auto before = [](int x, int y) { return (x * 7 + y * 3) % 16; };
    for (int size : {1, 2}) {
        const int cell = 8 * size;
        // For size 2 the cell is 16 pixels, so the corners are (0, 0), (24, 0), (0, 4) and (24,
        // 4).
        const Point corners[] = {{0, 0}, {40 - cell, 0}, {0, 20 - cell}, {40 - cell, 20 - cell}};
        for (int code = 0; code < 256; ++code) {
            for (auto [cx, cy] : corners) {
                SCOPED_TRACE("size " + std::to_string(size) + ", code " + std::to_string(code) +
                             " at " + std::to_string(cx) + "," + std::to_string(cy));
                // The pattern is painted under a full-screen viewport, because the margin pixels
                // lie outside the target viewport and would be clipped.
                g.SetViewPort(0, 0, 639, 479, true);
                for (int y = 98; y <= 121; ++y) {
                    for (int x = 98; x <= 141; ++x) g.PutPixel(x, y, before(x, y));
                }
                g.SetViewPort(100, 100, 139, 119, true);
                g.SetTextStyle(kDefaultFont, kHorizDir, size);
                g.SetTextJustify(kLeftText, kTopText);
                g.SetColor(9);
                // The expectation indexes kFont8x8 by code 0-255, so codes above 127 must reach
                // the glyph table as unsigned byte values.
                g.OutTextXY(cx, cy, std::string(1, static_cast<char>(code)));
                for (int y = 98; y <= 121; ++y) {
                    for (int x = 98; x <= 141; ++x) {
                        const int col = x - 100 - cx;
                        const int row = y - 100 - cy;
                        const bool in_cell = col >= 0 && col < cell && row >= 0 && row < cell;
                        const bool bit =
                            in_cell && (fonts::kFont8x8[code][row / size] & (0x80 >> (col / size)));
                        ASSERT_EQ(At(x, y), bit ? 9 : before(x, y)) << x << "," << y;
                    }
                }
            }
        }
    }
}

// Codes 1-254 apart from space must each have at least one set row. Codes 0 and 255 are not
// checked. The small font table starts at code 32, hence the index code - 32.
TEST(FontDataTest, EveryCodePageCharacterHasAGlyph) {
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        bool any = false;
        for (int row = 0; row < 8; ++row) any = any || fonts::kFont8x8[code][row] != 0;
        EXPECT_TRUE(any) << "code " << code;
    }
    for (int code = 33; code < 127; ++code) {
        EXPECT_GT(fonts::kSmallFontGlyphs[code - 32].count, 0) << "code " << code;
    }
}

struct JustifyCase {
    std::string name;
    int font, size, horiz, vert;
    std::string text;
    Box expected;  // bounds of the drawn pixels around the point (100, 100)
};

// "HH" is 16 pixels wide and 8 high. Centred on (100, 100), the cells start at 92 and 96, so the
// lit pixels run to 92 + 14 = 106 and 96 + 6 = 102. Right-justified, the cells start at 85, and
// the last lit column is 99. At size 2, the 32 x 16 cells start at (84, 92) and end their lit
// pixels at 84 + 29 = 113 and 92 + 13 = 105.
TEST_F(GraphTest, JustificationPlacesTextAroundThePoint) {
    // "HH" in the 8 x 8 font lights columns 0-6 of each cell and rows 0-6.
    const std::vector<JustifyCase> cases = {
        {"default left top", kDefaultFont, 1, kLeftText, kTopText, "HH", {100, 100, 114, 106}},
        {"default left centre", kDefaultFont, 1, kLeftText, kCenterText, "HH", {100, 96, 114, 102}},
        {"default centre centre",
         kDefaultFont,
         1,
         kCenterText,
         kCenterText,
         "HH",
         {92, 96, 106, 102}},
        {"default right centre", kDefaultFont, 1, kRightText, kCenterText, "HH", {85, 96, 99, 102}},
        {"default size 2 centre",
         kDefaultFont,
         2,
         kCenterText,
         kCenterText,
         "HH",
         {84, 92, 113, 105}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearDevice();
        g.SetTextStyle(c.font, kHorizDir, c.size);
        g.SetTextJustify(c.horiz, c.vert);
        g.SetColor(15);
        g.OutTextXY(100, 100, c.text);
        EXPECT_EQ(BoundsOf(Lit()), c.expected);
    }
}

TEST_F(GraphTest, SmallFontIsCentredOnThePoint) {
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    for (int horiz : {kLeftText, kCenterText}) {
        SCOPED_TRACE(horiz == kLeftText ? "left" : "centre");
        g.ClearDevice();
        g.SetTextJustify(horiz, kCenterText);
        g.SetColor(15);
        g.OutTextXY(200, 100, "HOME");
        Box b = BoundsOf(Lit());
        // Capitals are 7 rows high, centred on y = 100.
        EXPECT_EQ(b.y2 - b.y1 + 1, 7) << b;
        // Comparing y1 + y2 with 2 x 100 checks that the midpoint lies within half a pixel of row
        // 100, without integer division.
        EXPECT_LE(std::abs((b.y1 + b.y2) - 200), 1) << b;
        if (horiz == kLeftText) {
            EXPECT_GE(b.x1, 200);
            EXPECT_LE(b.x1, 201);
        } else {
            // The midpoint must lie within one pixel of column 200.
            EXPECT_LE(std::abs((b.x1 + b.x2) - 400), 2) << b;
        }
    }
}

TEST_F(GraphTest, SmallFontSize4FitsTheInfoBoxLines) {
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kCenterText, kCenterText);
    const std::vector<std::string> lines = {
        "ALPHA CENTAUR", "ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "Typography jq", "ARM.9998",
        "BAT.12345",     "100%",          "MP:255",        "UNKNOWN",       "0123456789012",
    };
    for (const auto& text : lines) {
        SCOPED_TRACE(text);
        // Both the measured TextWidth and the drawn width must fit 80 pixels, and the drawn height
        // must fit 8 rows.
        EXPECT_LE(g.TextWidth(text), 80);
        g.ClearDevice();
        g.SetColor(15);
        g.OutTextXY(320, 240, text);
        Box b = BoundsOf(Lit());
        EXPECT_LE(b.x2 - b.x1 + 1, 80) << b;
        EXPECT_LE(b.y2 - b.y1 + 1, 8) << b;
    }
}

TEST_F(GraphTest, SmallFontSize2NumbersFitTheGridCells) {
    g.SetTextStyle(kSmallFont, kHorizDir, 2);
    g.SetTextJustify(kCenterText, kCenterText);
    // Each number from 1 to 45 must stay inside the 12 x 10 cell and still be at least 5 rows
    // high.
    for (int n = 1; n <= 45; ++n) {
        SCOPED_TRACE(n);
        g.ClearDevice();
        g.SetColor(15);
        // The cell (100, 100)-(111, 109) has its centre at (106, 105).
        g.OutTextXY(106, 105, std::to_string(n));
        Box b = BoundsOf(Lit());
        EXPECT_GE(b.x1, 100) << b;
        EXPECT_LE(b.x2, 111) << b;
        EXPECT_GE(b.y1, 100) << b;
        EXPECT_LE(b.y2, 109) << b;
        EXPECT_GE(b.y2 - b.y1 + 1, 5) << "digits stay legible: " << b;
    }
}

// The default font drops any character whose cell would cross a viewport edge. At x = 1, the fifth
// cell would end at 141 > 139, so the 4 remaining cells light 101..101 + 24 + 6 = 131. At x = -1,
// the first cell starts at 99 and is dropped. At y = 13, the cell bottom at 120 is past 119. The
// box (0, 0, -1, -1) stands for no lit pixels.
TEST_F(GraphTest, DefaultFontLeavesOutCharactersThatDoNotFitWhole) {
    struct Case {
        std::string name;
        int x, y;
        std::string text;
        Box expected;
    };
    // Viewport (100, 100)-(139, 119): 40 x 20. "HHHHH" is 40 wide.
    const std::vector<Case> cases = {
        {"fits exactly", 0, 0, "HHHHH", {100, 100, 138, 106}},
        {"last character past the right edge", 1, 0, "HHHHH", {101, 100, 131, 106}},
        {"first character past the left edge", -1, 0, "HHHHH", {107, 100, 137, 106}},
        {"past the top edge", 0, -1, "HHHHH", {0, 0, -1, -1}},
        {"past the bottom edge", 0, 13, "HHHHH", {0, 0, -1, -1}},
        {"on the bottom edge", 0, 12, "HHHHH", {100, 112, 138, 118}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearDevice();
        g.SetViewPort(100, 100, 139, 119, true);
        g.SetTextStyle(kDefaultFont, kHorizDir, 1);
        g.SetTextJustify(kLeftText, kTopText);
        g.SetColor(15);
        g.OutTextXY(c.x, c.y, c.text);
        std::set<Point> lit = Lit();
        EXPECT_EQ((lit.empty() ? Box{0, 0, -1, -1} : BoundsOf(lit)), c.expected);
    }
}

// The small font is clipped pixel by pixel. Each case must light exactly the unclipped pixels that
// fall inside the viewport.
TEST_F(GraphTest, SmallFontIsClippedPixelByPixel) {
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(15);
    g.OutTextXY(100, 100, "HHHH");
    std::set<Point> whole = Lit();
    Box b = BoundsOf(whole);
    // The cuts go through the middle of the text, so every viewport keeps part of it and the
    // expected set is not empty.
    int cut_x = (b.x1 + b.x2) / 2;
    int cut_y = (b.y1 + b.y2) / 2;
    // Viewports with one edge through the middle of the text, each way.
    struct Case {
        std::string name;
        ViewPortType view;
    };
    const std::vector<Case> cases = {
        {"right edge", {0, 0, cut_x, 479, true}},
        {"left edge", {cut_x, 0, 639, 479, true}},
        {"bottom edge", {0, 0, 639, cut_y, true}},
        {"top edge", {0, cut_y, 639, 479, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        g.ClearDevice();
        g.SetViewPort(c.view.x1, c.view.y1, c.view.x2, c.view.y2, true);
        // Subtracting the viewport origin puts the text at the same screen point (100, 100) as the
        // unclipped drawing.
        g.OutTextXY(100 - c.view.x1, 100 - c.view.y1, "HHHH");
        std::set<Point> expected;
        for (auto [x, y] : whole) {
            if (x >= c.view.x1 && x <= c.view.x2 && y >= c.view.y1 && y <= c.view.y2) {
                expected.insert({x, y});
            }
        }
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(Lit(), expected);
    }
}

// OutTextXY draws in the current colour 6 and leaves the current position (7, 9) unchanged.
TEST_F(GraphTest, TextUsesTheCurrentColourAndKeepsThePosition) {
    g.MoveTo(7, 9);
    g.SetColor(6);
    g.OutTextXY(10, 10, "x");
    for (auto [x, y] : Lit()) ASSERT_EQ(At(x, y), 6);
    EXPECT_EQ(g.GetX(), 7);
    EXPECT_EQ(g.GetY(), 9);
}

}  // namespace
}  // namespace kit
