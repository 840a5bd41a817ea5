/*
 * Turns raw terminal bytes into PC KeyStrokes. DecodeKeys looks at the first pending byte and
 * sends ESC to DecodeEscape and bytes from 0x80 to DecodeUtf8; it maps any other byte directly.
 * Each decoder reports a key, bytes to drop, or a need for more input, and consumed bytes are
 * erased from the caller's buffer. An incomplete sequence therefore stays there for the next call.
 */
#include "conkit/key_decoder.h"

#include "conkit/cp437.h"

namespace conkit {

namespace {

// kKey yields a key and kDrop discards length bytes with no key; kNeedMore consumes nothing and
// waits for more bytes.
enum class Step { kKey, kDrop, kNeedMore };

struct Decoded {
    Step step;
    std::size_t length;  // bytes consumed
    KeyStroke key;
};

KeyStroke Extended(uint8_t scan_code) { return {0, scan_code}; }

// Final letters of CSI and SS3 sequences shared by both forms.
int ScanOfLetter(char letter) {
    switch (letter) {
        case 'A':
            return scan::kUp;
        case 'B':
            return scan::kDown;
        case 'C':
            return scan::kRight;
        case 'D':
            return scan::kLeft;
        case 'H':
            return scan::kHome;
        case 'F':
            return scan::kEnd;
        case 'P':
            return scan::kF1;
        case 'Q':
            return scan::kF2;
        case 'R':
            return scan::kF3;
        case 'S':
            return scan::kF4;
        default:
            return -1;
    }
}

// ESC [ n ~ forms.
int ScanOfTilde(int n) {
    // Numbers 16 and 22 are absent, so F5 to F6 and F10 to F11 each skip one; any unlisted number
    // gives -1 and the sequence is dropped.
    switch (n) {
        case 1:
        case 7:
            return scan::kHome;
        case 2:
            return scan::kInsert;
        case 3:
            return scan::kDelete;
        case 4:
        case 8:
            return scan::kEnd;
        case 5:
            return scan::kPageUp;
        case 6:
            return scan::kPageDown;
        case 11:
            return scan::kF1;
        case 12:
            return scan::kF2;
        case 13:
            return scan::kF3;
        case 14:
            return scan::kF4;
        case 15:
            return scan::kF5;
        case 17:
            return scan::kF6;
        case 18:
            return scan::kF7;
        case 19:
            return scan::kF8;
        case 20:
            return scan::kF9;
        case 21:
            return scan::kF10;
        case 23:
            return scan::kF11;
        case 24:
            return scan::kF12;
        default:
            return -1;
    }
}

Decoded DecodeEscape(const std::string& s) {
    // A lone ESC cannot yet be told from the start of a sequence, so it waits; DecodeKeys settles
    // it once input is idle.
    if (s.size() < 2) return {Step::kNeedMore, 0, {}};
    const char kind = s[1];
    if (kind == 'O') {
        if (s.size() < 3) return {Step::kNeedMore, 0, {}};
        const int code = ScanOfLetter(s[2]);
        if (code < 0) return {Step::kDrop, 3, {}};
        return {Step::kKey, 3, Extended(static_cast<uint8_t>(code))};
    }
    // Only the ESC byte is consumed (length 1), so the byte after it is decoded as its own key on
    // the next pass of DecodeKeys.
    if (kind != '[') {
        // Escape followed by an ordinary key: the Esc key on its own.
        return {Step::kKey, 1, {27, 0}};
    }
    if (s.size() >= 3 && s[2] == '[') {  // Linux console F1-F5: ESC [ [ A..E
        if (s.size() < 4) return {Step::kNeedMore, 0, {}};
        // The letter counts up from F1: ESC [ [ C gives 59 + 2 = 61, which is F3.
        if (s[3] >= 'A' && s[3] <= 'E')
            return {Step::kKey, 4, Extended(static_cast<uint8_t>(scan::kF1 + (s[3] - 'A')))};
        return {Step::kDrop, 4, {}};
    }
    // CSI: parameters and intermediates, then a final byte 0x40-0x7E.
    std::size_t i = 2;
    while (i < s.size() && !(s[i] >= 0x40 && s[i] <= 0x7E)) ++i;
    // With no final byte yet, the sequence is incomplete; for example ESC [ 1 5 waits for its '~'.
    if (i >= s.size()) return {Step::kNeedMore, 0, {}};
    const char final_byte = s[i];
    const std::size_t length = i + 1;
    // Only the leading digits form the number, and digits after a ';' are ignored. So ESC [ 1 ; 5
    // A still gives Up, and ESC [ 1 5 ~ gives 15, which is F5.
    int first = 0;
    for (std::size_t j = 2; j < i && s[j] >= '0' && s[j] <= '9'; ++j)
        first = first * 10 + (s[j] - '0');
    int code = -1;
    if (final_byte == '~') {
        code = ScanOfTilde(first);
    } else {
        code = ScanOfLetter(final_byte);
    }
    // An unknown final byte or number drops the whole sequence, its full length included, so none
    // of its bytes reach the program as keys.
    if (code < 0) return {Step::kDrop, length, {}};
    return {Step::kKey, length, Extended(static_cast<uint8_t>(code))};
}

Decoded DecodeUtf8(const std::string& s) {
    const auto lead = static_cast<uint8_t>(s[0]);
    // The lead byte alone fixes the length; for example 0xE2 gives 3.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A byte in 0x80-0xBF cannot start a sequence; it becomes '?' and only that byte is consumed.
    if (length == 1) return {Step::kKey, 1, {'?', 0}};  // a stray continuation byte
    if (s.size() < length) return {Step::kNeedMore, 0, {}};
    // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t cp = lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<uint8_t>(s[k]);
        // A byte that is not a continuation byte ends the sequence early. The k bytes read so far
        // become one '?', and the offending byte is decoded on the next pass.
        if ((b & 0xC0) != 0x80) return {Step::kKey, k, {'?', 0}};
        cp = (cp << 6) | (b & 0x3F);
    }
    const int byte = UnicodeToCp437(cp);
    // A character with no code page 437 glyph (a result of -1) becomes '?'.
    return {Step::kKey, length, {static_cast<uint8_t>(byte > 0 ? byte : '?'), 0}};
}

}  // namespace

std::vector<KeyStroke> DecodeKeys(std::string& pending, bool input_idle) {
    std::vector<KeyStroke> keys;
    while (!pending.empty()) {
        const auto b = static_cast<uint8_t>(pending[0]);
        Decoded d;
        if (b == 27) {
            d = DecodeEscape(pending);
        } else if (b >= 0x80) {
            d = DecodeUtf8(pending);
        } else if (b == 127) {
            // Byte 127 is delivered as 8.
            d = {Step::kKey, 1, {8, 0}};
        } else {
            d = {Step::kKey, 1, {b, 0}};
        }
        if (d.step == Step::kNeedMore) {
            // While more bytes may still come, stop here and leave the partial sequence in pending
            // for the next call.
            if (!input_idle) break;
            // Nothing more is coming: a lone Escape is the Esc key, any other
            // unfinished sequence is dropped.
            if (b == 27 && pending.size() == 1) {
                d = {Step::kKey, 1, {27, 0}};
            } else {
                // The rest of pending is the unfinished sequence itself, since a decoder returns
                // kNeedMore only after reading to the end of the buffer.
                d = {Step::kDrop, pending.size(), {}};
            }
        }
        if (d.step == Step::kKey) keys.push_back(d.key);
        pending.erase(0, d.length);
    }
    return keys;
}

}  // namespace conkit
