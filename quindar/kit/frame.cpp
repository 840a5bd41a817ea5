/*
 * Turns EGA colour values, and whole frames through their palette, into RGB.
 */
#include "kit/frame.h"

namespace kit {

Rgb EgaToRgb(uint8_t ega_value) {
    auto channel = [ega_value](int high_bit, int low_bit) {
        int v = 0;
        // Each channel adds 0xAA for its high bit and 0x55 for its low bit. For example, 20 sets
        // bits 2 and 4, giving red 0xAA, green 0x55, blue 0.
        if (ega_value & (1 << high_bit)) v += 0xAA;
        if (ega_value & (1 << low_bit)) v += 0x55;
        return static_cast<uint8_t>(v);
    };
    return Rgb{channel(2, 5), channel(1, 4), channel(0, 3)};
}

std::vector<Rgb> FrameToRgb(const Frame& frame, const Palette& palette) {
    Rgb colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = EgaToRgb(palette[i]);
    std::vector<Rgb> out;
    out.reserve(frame.pixels().size());
    for (uint8_t index : frame.pixels()) out.push_back(colours[index & 15]);
    return out;
}

}  // namespace kit
