// Code page 437, the character set of the game's screens and of the capture
// files: the glyph of each byte as a Unicode code point, and back.
#pragma once

#include <cstdint>

namespace ec {

// The glyph of a code page 437 byte. Bytes 1-31 are the PC screen symbols
// (smileys, card suits, arrows...) and 127 the house; byte 0 is a blank.
char32_t Cp437Glyph(uint8_t byte);

// The byte 128-255 whose glyph is `code_point`, or -1 when code page 437
// shows it at none of those places.
int Cp437HighByteOf(char32_t code_point);

}  // namespace ec
