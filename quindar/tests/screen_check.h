// Pixel checks of the viewer's screen against what the graphics library
// draws for a piece of text or a glyph on an empty screen.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>

#include "kit/frame.h"

namespace quindar::testing {

using PixelSet = std::set<std::pair<int, int>>;

struct TextSpec {
    int font = 0;  // kit::kDefaultFont or kit::kSmallFont
    int size = 1;
    int horiz = 0;    // kit::kLeftText or kit::kCenterText (always vertically centred)
    int view_x1 = 0;  // the viewport the text is drawn in
    int view_y1 = 0;
    int view_x2 = 639;
    int view_y2 = 479;
};

// The screen pixels the text lights when drawn at (x, y) in the viewport.
PixelSet TextPixels(const TextSpec& style, int x, int y, std::string_view text);

// True when every pixel the text lights at (x, y) in the style's viewport has
// the colour.
::testing::AssertionResult TextShown(const kit::Frame& frame, const TextSpec& style, int x, int y,
                                     std::string_view text, int colour);

// The default font, left-justified, in a panel with the given screen corners.
inline TextSpec PanelText(int x1, int y1, int x2, int y2) { return {0, 1, 0, x1, y1, x2, y2}; }

// The pixels of colour `colour` within the rectangle.
PixelSet PixelsOfColour(const kit::Frame& frame, int x1, int y1, int x2, int y2, int colour);

// True when every pixel of the rectangle is `colour`.
::testing::AssertionResult AllOfColour(const kit::Frame& frame, int x1, int y1, int x2, int y2,
                                       int colour);

// Compares two pixel sets and names a few differences.
::testing::AssertionResult SamePixels(const PixelSet& expected, const PixelSet& actual);

// True when the frames differ only inside the rectangle.
::testing::AssertionResult SameOutside(const kit::Frame& a, const kit::Frame& b, int x1, int y1,
                                       int x2, int y2);

}  // namespace quindar::testing
