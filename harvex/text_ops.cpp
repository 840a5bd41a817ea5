#include "text_ops.h"

namespace harvex {

std::string Slice(std::string_view line, int c, int n) {
    if (c < 1) c = 1;
    if (n <= 0) return {};
    const auto start = static_cast<std::size_t>(c - 1);
    if (start >= line.size()) return {};
    return std::string(line.substr(start, static_cast<std::size_t>(n)));
}

std::string BeforeFirst(std::string_view text, char x) {
    const auto p = text.find(x);
    if (p == std::string_view::npos) return {};
    return std::string(text.substr(0, p));
}

bool Convert(std::string_view text, int16_t& value) {
    value = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t first_digit = i;
    uint16_t acc = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(text[i] - '0'));
        ++i;
    }
    if (i == first_digit || i != text.size()) return false;
    if (negative) acc = static_cast<uint16_t>(0u - acc);
    value = static_cast<int16_t>(acc);
    return true;
}

bool IsRuleLine(std::string_view line) {
    static const std::string kHyphens(25, '-');
    static const std::string kBoxRule(25, static_cast<char>(196));
    return Contains(line, kHyphens) || Contains(line, kBoxRule);
}

}  // namespace harvex
