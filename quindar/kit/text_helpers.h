// Conversions between numbers and text and a few string trims, on byte
// strings of at most 255 characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kit {

// Decimal digits of n, with a leading "-" when negative.
std::string NumberText(int16_t n);
// Leading blanks, an optional sign, then decimal digits or "$" and
// hexadecimal digits; the value cut to 16 bits. 0 for empty text, a lone
// sign or "$", or any other character anywhere after the blanks.
int16_t TextToNumber(std::string_view text);
// The characters 0 to 9 of the text, in order.
std::string DigitsOnly(std::string_view text);
// The text without its trailing blanks.
std::string TrimRight(std::string_view text);
// The characters before the first blank, or the whole text.
std::string FirstWord(std::string_view text);

}  // namespace kit
