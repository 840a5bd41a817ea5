// Text operations shared by the capture readers: column slices, blank
// removal, the strict decimal conversion with 16-bit wrap, and the rule-line
// test that closes the empire list and the profile. Columns count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conkit/helpers.h"

namespace harvex {

// The characters of `line` from column `c`, at most `n` of them; empty when
// c lies past the end or n <= 0; a c of 0 or less counts as 1.
std::string Slice(std::string_view line, int c, int n);

// The part of `text` before the first `x`; empty when `text` holds no `x`.
std::string BeforeFirst(std::string_view text, char x);

// The text with every blank (32) deleted: the console kit's operation.
using conkit::RemoveBlanks;

// Optional leading blanks, an optional sign, then one or more decimal digits
// and nothing else. A value beyond the 16-bit range keeps its low 16 bits.
// False (and `value` 0) when the text does not have that form.
bool Convert(std::string_view text, int16_t& value);

// True when `text` occurs anywhere in `line` (exact, case-sensitive).
inline bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// A rule line holds 25 hyphens in a row or 25 box-drawing horizontals (196)
// in a row.
bool IsRuleLine(std::string_view line);

}  // namespace harvex
