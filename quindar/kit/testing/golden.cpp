/*
 * Checks test frames against stored PNG golden images. MatchesGolden renders the frame through the
 * palette, then either rewrites the golden file when UPDATE_GOLDEN is 1 or reads it and hands both
 * images to SameImage, which counts differing pixels and reports the first one. On a failure the
 * rendered image is saved beside the golden one; on a pass any earlier saved copy is removed.
 */
#include "kit/testing/golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace kit::testing {

namespace {

std::string Describe(const Rgb& c) {
    char text[16];
    // Seven characters plus the terminator fit the 16-byte buffer; for example (255, 0, 128) gives
    // #FF0080.
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

bool UpdateRequested() {
    const char* value = std::getenv("UPDATE_GOLDEN");
    // Only the exact value 1 asks for an update; an unset variable, 0 or any other text leaves the
    // goldens alone.
    return value && std::string_view(value) == "1";
}

}  // namespace

::testing::AssertionResult SameImage(const RgbImage& expected, const RgbImage& actual) {
    // Sizes are compared first, so At below is only called on coordinates that exist in both
    // images.
    if (expected.width != actual.width || expected.height != actual.height) {
        return ::testing::AssertionFailure()
               << "size differs: expected " << expected.width << "x" << expected.height
               << ", actual " << actual.width << "x" << actual.height;
    }
    int differing = 0;
    int first_x = -1, first_y = -1;
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            if (expected.At(x, y) == actual.At(x, y)) continue;
            // The post-increment tests the count before adding to it, so the coordinates are kept
            // only for the first mismatch in row-major order.
            if (differing++ == 0) {
                first_x = x;
                first_y = y;
            }
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ; the first at (" << first_x << ", " << first_y
           << "): expected " << Describe(expected.At(first_x, first_y)) << ", actual "
           << Describe(actual.At(first_x, first_y));
}

::testing::AssertionResult MatchesGolden(const Frame& frame, const Palette& palette,
                                         const std::string& golden_path) {
    RgbImage actual = FrameImage(frame, palette);
    std::string error;
    if (UpdateRequested()) {
        if (!WritePng(golden_path, actual, error)) {
            return ::testing::AssertionFailure() << error;
        }
        return ::testing::AssertionSuccess() << "golden written: " << golden_path;
    }
    std::filesystem::path actual_path(golden_path);
    // For example goldens/title.png gives goldens/title.actual.png.
    actual_path.replace_extension(".actual.png");
    std::optional<RgbImage> expected = ReadPng(golden_path, error);
    ::testing::AssertionResult result =
        expected
            ? SameImage(*expected, actual)
            : ::testing::AssertionFailure() << error << " (run with UPDATE_GOLDEN=1 to create it)";
    if (!result) {
        std::string write_error;
        // A failed write is appended to the result rather than replacing it, so the pixel
        // difference is still reported.
        if (WritePng(actual_path.string(), actual, write_error)) {
            result << "; actual image written to " << actual_path.string();
        } else {
            result << "; " << write_error;
        }
    } else {
        // A pass clears a copy left by an earlier failure; when there is none, remove just returns
        // false.
        std::filesystem::remove(actual_path);
    }
    return result;
}

}  // namespace kit::testing
