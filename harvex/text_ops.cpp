#include "text_ops.h"

#include <algorithm>

namespace harvex {

BlankFree::BlankFree(std::string_view text) {
    // Each character is stored and kept only when it is no blank, without
    // a branch per character.
    if (text.size() > sizeof text_) text = text.substr(0, sizeof text_);
    for (char c : text) {
        text_[size_] = c;
        size_ += c != ' ' ? 1 : 0;
    }
}

namespace {

// The digits from text[i] on, with blanks passed over when `skip_blanks`:
// the shared part of both conversions.
bool ConvertFrom(std::string_view text, std::size_t i, bool skip_blanks, int16_t& value) {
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

std::size_t LeadingBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    return i;
}

}  // namespace

bool Convert(std::string_view text, int16_t& value) {
    return ConvertFrom(text, LeadingBlanks(text), false, value);
}

bool ConvertIgnoringBlanks(std::string_view text, int16_t& value) {
    return ConvertFrom(text, LeadingBlanks(text), true, value);
}

bool IsRuleLine(std::string_view line) {
    static constexpr std::size_t kRun = 25;
    // Any run of 25 equal characters covers a character at every 25th
    // column; only those are looked at before the run is measured.
    for (std::size_t probe = kRun - 1; probe < line.size(); probe += kRun) {
        const char c = line[probe];
        if (c != '-' && c != static_cast<char>(196)) continue;
        std::size_t first = probe;
        while (first > 0 && line[first - 1] == c) --first;
        std::size_t last = probe + 1;
        while (last < line.size() && line[last] == c) ++last;
        if (last - first >= kRun) return true;
    }
    return false;
}

}  // namespace harvex
