/*
 * Parses and formats 16-bit numbers and trims blanks from byte strings, with the parser using one
 * digit reader for both its decimal form and its "$" hexadecimal form.
 */
#include "kit/text_helpers.h"

#include <string>

namespace kit {
namespace {

// Gives the value of one hexadecimal digit in either case, or -1; TextToNumber also rejects any
// digit at or above its base, so "a" fails in decimal text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string NumberText(int16_t n) { return std::to_string(static_cast<int>(n)); }

int16_t TextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    // This is reached when nothing follows the blanks, the sign and the "$", so " -", "+" and "$"
    // all give 0.
    if (i >= text.size()) return 0;
    uint16_t value = 0;  // wraps at 16 bits as it goes
    for (; i < text.size(); ++i) {
        const int digit = HexDigit(text[i]);
        if (digit < 0 || digit >= base) return 0;
        // Unsigned arithmetic wraps modulo 65536 without undefined behaviour: "40000" stays 40000
        // here and is returned as -25536.
        value = static_cast<uint16_t>(value * base + digit);
    }
    // Negating in unsigned form keeps -32768 exact: "-$10" builds 16, becomes 65520 and is
    // returned as -16.
    if (negative) value = static_cast<uint16_t>(0u - value);
    return static_cast<int16_t>(value);
}

std::string DigitsOnly(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c >= '0' && c <= '9') out += c;
    }
    return out;
}

std::string TrimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ') --n;
    return std::string(text.substr(0, n));
}

std::string FirstWord(std::string_view text) {
    const std::size_t blank = text.find(' ');
    return std::string(blank == std::string_view::npos ? text : text.substr(0, blank));
}

}  // namespace kit
