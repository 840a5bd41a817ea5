/*
 * Finds which screen pixels a piece of text lights by drawing it alone on a fresh headless VGA
 * screen, then compares those pixel sets with frames taken from the viewer. TextPixels draws in
 * colour 15 and collects it with PixelsOfColour, and the assertion helpers build on those sets or
 * on direct pixel reads. Every rectangle is inclusive on both corners, and each check stops at its
 * first mismatch except SamePixels, which reports a sample of the differences.
 */
#include "screen_check.h"

#include "kit/graph.h"
#include "kit/headless_display.h"

namespace quindar::testing {

// A new display and Graph each call, so nothing else is drawn in colour 15 and the result holds
// only the text's own pixels, clipped to the style's viewport.
PixelSet TextPixels(const TextSpec& style, int x, int y, std::string_view text) {
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    g.SetViewPort(style.view_x1, style.view_y1, style.view_x2, style.view_y2, true);
    g.SetTextStyle(style.font, kit::kHorizDir, style.size);
    // Only the horizontal justification comes from the style; vertical is always centred.
    g.SetTextJustify(style.horiz, kit::kCenterText);
    g.SetColor(15);
    g.OutTextXY(x, y, text);
    return PixelsOfColour(g.frame(), 0, 0, 639, 479, 15);
}

::testing::AssertionResult TextShown(const kit::Frame& frame, const TextSpec& style, int x, int y,
                                     std::string_view text, int colour) {
    // Empty text lights no pixels, so it always counts as shown.
    for (const auto& [sx, sy] : TextPixels(style, x, y, text)) {
        if (frame.At(sx, sy) != colour) {
            return ::testing::AssertionFailure() << "\"" << text << "\" at (" << sx << ", " << sy
                                                 << ") is colour " << int(frame.At(sx, sy));
        }
    }
    return ::testing::AssertionSuccess();
}

// Contains drops points off the screen, so a rectangle may reach past its edges, as the map checks
// do near the border cells.
PixelSet PixelsOfColour(const kit::Frame& frame, int x1, int y1, int x2, int y2, int colour) {
    PixelSet out;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (kit::Frame::Contains(x, y) && frame.At(x, y) == colour) out.insert({x, y});
        }
    }
    return out;
}

::testing::AssertionResult AllOfColour(const kit::Frame& frame, int x1, int y1, int x2, int y2,
                                       int colour) {
    // Unlike PixelsOfColour, this reads every point of the rectangle without checking it lies on
    // the screen.
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            if (frame.At(x, y) != colour) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is colour " << int(frame.At(x, y))
                       << ", not " << colour;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePixels(const PixelSet& expected, const PixelSet& actual) {
    if (expected == actual) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << expected.size() << " pixels expected, " << actual.size() << " found;";
    // At most five missing and five extra pixels are named; shown++ still counts past five, so
    // later differences are skipped.
    int shown = 0;
    for (const auto& p : expected) {
        if (!actual.count(p) && shown++ < 5)
            failure << " missing (" << p.first << "," << p.second << ")";
    }
    shown = 0;
    for (const auto& p : actual) {
        if (!expected.count(p) && shown++ < 5)
            failure << " extra (" << p.first << "," << p.second << ")";
    }
    return failure;
}

::testing::AssertionResult SameOutside(const kit::Frame& a, const kit::Frame& b, int x1, int y1,
                                       int x2, int y2) {
    // The whole screen is scanned in row order except the inclusive rectangle, and the first
    // differing pixel is reported.
    for (int y = 0; y < kit::kScreenHeight; ++y) {
        for (int x = 0; x < kit::kScreenWidth; ++x) {
            if (x >= x1 && x <= x2 && y >= y1 && y <= y2) continue;
            if (a.At(x, y) != b.At(x, y)) {
                return ::testing::AssertionFailure()
                       << "frames differ at (" << x << ", " << y << "): " << int(a.At(x, y))
                       << " vs " << int(b.At(x, y));
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quindar::testing
