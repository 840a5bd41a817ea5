// Code page 437, the character set of the text screen and of the capture
// files, and its conversion to Unicode / UTF-8 for modern terminals.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace conkit {

// The glyph shown for a code page 437 byte, as a Unicode code point. Bytes
// 1-31 are the PC screen symbols (smileys, card suits, arrows...); byte 0
// shows as a blank.
char32_t Cp437ToUnicode(uint8_t byte);

// Appends the UTF-8 encoding of a code point.
void AppendUtf8(std::string& out, char32_t code_point);

// Converts code page 437 text to UTF-8 for plain line output: every byte
// becomes its glyph, except line feed (10) and carriage return (13), which
// pass unchanged, and byte 0, which becomes a blank.
std::string Cp437ToUtf8(std::string_view cp437_text);

// The code page 437 byte whose glyph is the code point, or nothing.
// (Used to turn typed Unicode characters back into screen bytes.)
int UnicodeToCp437(char32_t code_point);

}  // namespace conkit
