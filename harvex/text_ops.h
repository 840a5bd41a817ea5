// Text operations shared by the capture readers: column slices, blank
// removal, the strict decimal conversion with 16-bit wrap, and the rule-line
// test that closes the empire list and the profile. Columns count from 1.
//
// Slices are views of the text they cut, and the blank-free copy of a line
// is held in place: reading a capture line allocates nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_reader.h"
#include "conkit/helpers.h"

namespace harvex {

// The characters of `line` from column `c`, at most `n` of them; empty when
// c lies past the end or n <= 0; a c of 0 or less counts as 1.
// (Built without substr, whose range check the compiler keeps out of line.)
inline std::string_view Slice(std::string_view line, int c, int n) {
    if (c < 1) c = 1;
    if (n <= 0) return {};
    const auto start = static_cast<std::size_t>(c - 1);
    if (start >= line.size()) return {};
    const std::size_t rest = line.size() - start;
    return {line.data() + start,
            static_cast<std::size_t>(n) < rest ? static_cast<std::size_t>(n) : rest};
}

// The part of `text` before the first `x`; empty when `text` holds no `x`.
inline std::string_view BeforeFirst(std::string_view text, char x) {
    const auto p = text.find(x);
    if (p == std::string_view::npos) return {};
    return text.substr(0, p);
}

// The text with every blank (32) deleted: the console kit's operation.
using conkit::RemoveBlanks;

// The same for a capture line (at most ec::kMaxLineLength characters; a
// longer text is cut to that length first), kept in the object instead of a
// heap string.
class BlankFree {
  public:
    explicit BlankFree(std::string_view text);
    std::string_view View() const { return {text_, size_}; }
    operator std::string_view() const { return View(); }

  private:
    char text_[ec::kMaxLineLength];
    std::size_t size_ = 0;
};

namespace text_ops_detail {

// The digits from text[i] on, with blanks passed over when `skip_blanks`:
// the shared part of both conversions. Inline: the readers call it for
// every field, and always inlined.
[[gnu::always_inline]] inline bool ConvertFrom(std::string_view text, std::size_t i,
                                               bool skip_blanks, int16_t& value) {
    value = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    bool any_digit = false;
    uint16_t acc = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (skip_blanks && c == ' ') continue;
        if (c < '0' || c > '9') return false;
        acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(c - '0'));
        any_digit = true;
    }
    if (!any_digit) return false;
    if (negative) acc = static_cast<uint16_t>(0u - acc);
    value = static_cast<int16_t>(acc);
    return true;
}

[[gnu::always_inline]] inline std::size_t LeadingBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

}  // namespace text_ops_detail

// Optional leading blanks, an optional sign, then one or more decimal digits
// and nothing else. A value beyond the 16-bit range keeps its low 16 bits.
// False (and `value` 0) when the text does not have that form.
[[gnu::always_inline]] inline bool Convert(std::string_view text, int16_t& value) {
    return text_ops_detail::ConvertFrom(text, text_ops_detail::LeadingBlanks(text), false, value);
}

// Convert(RemoveBlanks(text), value) without the copy: blanks anywhere in
// the text are passed over.
[[gnu::always_inline]] inline bool ConvertIgnoringBlanks(std::string_view text, int16_t& value) {
    return text_ops_detail::ConvertFrom(text, text_ops_detail::LeadingBlanks(text), true, value);
}

// True when `text` occurs anywhere in `line` (exact, case-sensitive).
inline bool Contains(std::string_view line, std::string_view text) {
    return line.find(text) != std::string_view::npos;
}

// Whether `text` holds nothing but blanks (an empty text included).
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// `text` without the blanks at its start and end.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A rule line holds 25 hyphens in a row or 25 box-drawing horizontals (196)
// in a row.
bool IsRuleLine(std::string_view line);

}  // namespace harvex
