// Golden-image checks for tests: a frame compared exactly with a PNG.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kit/frame.h"
#include "kit/png.h"

namespace kit::testing {

// Compares the frame, shown with the palette, with the PNG at `golden_path`.
// On a difference it names the first differing pixel and both colours and
// writes the actual image next to the golden one as <name>.actual.png. With
// the environment variable UPDATE_GOLDEN=1 it writes the golden file instead.
::testing::AssertionResult MatchesGolden(const Frame& frame, const Palette& palette,
                                         const std::string& golden_path);

// Compares two images; names the first differing pixel.
::testing::AssertionResult SameImage(const RgbImage& expected, const RgbImage& actual);

}  // namespace kit::testing
