// The 640 x 480 frame of palette indices that the graphics library draws
// into, and the 16-entry palette of EGA colour values that turns indices into
// RGB only when the frame is shown or saved.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kit {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// One palette index (0-15) per pixel, row-major, (0, 0) at the top left.
class Frame {
  public:
    Frame() : pixels_(kScreenWidth * kScreenHeight, 0) {}

    static bool Contains(int x, int y) {
        return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
    }
    // x and y must lie on the screen.
    uint8_t At(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
    void Set(int x, int y, uint8_t index) { pixels_[y * kScreenWidth + x] = index; }
    void Fill(uint8_t index) { pixels_.assign(pixels_.size(), index); }
    // The kScreenWidth pixels of row y (0 to kScreenHeight - 1), for drawing
    // loops that step through the frame memory themselves.
    uint8_t* Row(int y) { return pixels_.data() + y * kScreenWidth; }

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    bool operator==(const Frame&) const = default;

  private:
    std::vector<uint8_t> pixels_;
};

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// Entry i holds the EGA colour value (0-63) that palette index i shows.
using Palette = std::array<uint8_t, 16>;

// The standard EGA/VGA 16-colour palette: black, blue, green, cyan, red,
// magenta, brown, light grey, dark grey, light blue, light green, light cyan,
// light red, light magenta, yellow, white.
inline constexpr Palette kDefaultPalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                            56, 57, 58, 59, 60, 61, 62, 63};

// An EGA colour value rgbRGB: bits 0-2 add 2/3 of blue, green and red, bits
// 3-5 add 1/3 of blue, green and red.
Rgb EgaToRgb(uint8_t ega_value);

// The RGB colour of every pixel of the frame under the palette, row-major.
std::vector<Rgb> FrameToRgb(const Frame& frame, const Palette& palette);

}  // namespace kit
