/*
 * Converts between code page 437 bytes and Unicode. The glyph lookup comes from ec::Cp437Glyph,
 * and AppendUtf8 encodes one code point. Cp437ToUtf8 chains the two for each byte, and
 * UnicodeToCp437 searches the same table in reverse.
 */
#include "conkit/cp437.h"

#include "common/code_page_437.h"

namespace conkit {

char32_t Cp437ToUnicode(uint8_t byte) { return ec::Cp437Glyph(byte); }

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Cp437ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte == '\n' || byte == '\r') {
            out.push_back(c);
        } else {
            AppendUtf8(out, Cp437ToUnicode(byte));
        }
    }
    return out;
}

int UnicodeToCp437(char32_t cp) {
    // Printable ASCII maps to itself without a search. Any other code point scans bytes 1-255 for
    // the first match, so byte 0 is never returned and a code point shared by several bytes gives
    // the lowest.
    if (cp >= 32 && cp < 127) return static_cast<int>(cp);
    for (int byte = 1; byte < 256; ++byte)
        if (Cp437ToUnicode(static_cast<uint8_t>(byte)) == cp) return byte;
    return -1;
}

}  // namespace conkit
