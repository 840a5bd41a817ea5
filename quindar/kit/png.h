// PNG files of the screen: snapshots of a frame for tests, golden images and
// the player, and reading them back for comparison.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/frame.h"

namespace kit {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major
    const Rgb& At(int x, int y) const { return pixels[y * width + x]; }
};

// Writes the frame as a 640 x 480 RGB PNG. On failure answers false with the
// reason in `error`.
bool WritePng(const std::string& path, const Frame& frame, const Palette& palette,
              std::string& error);
bool WritePng(const std::string& path, const RgbImage& image, std::string& error);
// Reads any 8-bit PNG as RGB (alpha dropped). Nothing on failure, with the
// reason in `error`.
std::optional<RgbImage> ReadPng(const std::string& path, std::string& error);
RgbImage FrameImage(const Frame& frame, const Palette& palette);

}  // namespace kit
