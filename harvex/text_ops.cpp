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
