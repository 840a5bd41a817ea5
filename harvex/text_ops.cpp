#include "text_ops.h"

#include <algorithm>

namespace harvex {

std::string_view Slice(std::string_view line, int c, int n) {
    if (c < 1) c = 1;
    if (n <= 0) return {};
    const auto start = static_cast<std::size_t>(c - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<std::size_t>(n));
}

std::string_view BeforeFirst(std::string_view text, char x) {
    const auto p = text.find(x);
    if (p == std::string_view::npos) return {};
    return text.substr(0, p);
}

BlankFree::BlankFree(std::string_view text) {
    for (char c : text) {
        if (c == ' ') continue;
        if (size_ == sizeof text_) break;
        text_[size_++] = c;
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
