// A cursor that reads a line of the game's own fixed layout from left to
// right: literal texts, digits and blanks. Each step tells whether it
// matched; after a step that failed the line is taken as not of the layout.
// The fast readers of the fleet and planet reports use it to recognise a
// line as the game prints it; a line that does not match is left to the
// column rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace harvex {

[[gnu::always_inline]] inline bool IsDigit(char c) { return static_cast<unsigned char>(c - '0') < 10; }

// Its steps are small and stand in hot loops, so they are always inlined.
class LayoutCursor {
public:
    [[gnu::always_inline]] inline explicit LayoutCursor(std::string_view line) : at_(line.data()), end_(line.data() + line.size()) {}

    [[gnu::always_inline]] inline bool AtEnd() const { return at_ == end_; }
    [[gnu::always_inline]] inline const char* Position() const { return at_; }

    // The literal text, exactly.
    [[gnu::always_inline]] inline bool Skip(std::string_view text) {
        if (static_cast<std::size_t>(end_ - at_) < text.size() || !SameBytes(at_, text.data(), text.size())) {
            return false;
        }
        at_ += text.size();
        return true;
    }

    [[gnu::always_inline]] inline bool Skip(char c) {
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }

    // The next `n` characters, whatever they are.
    [[gnu::always_inline]] inline bool Take(std::size_t n, const char*& text) {
        if (static_cast<std::size_t>(end_ - at_) < n) return false;
        text = at_;
        at_ += n;
        return true;
    }

    // Passes over blanks, any number of them.
    [[gnu::always_inline]] inline void SkipBlanks() {
        while (at_ != end_ && *at_ == ' ') ++at_;
    }

    // One or more digits, at most `most` of them; `value` gets their number
    // with a 16-bit wrap (as the strict conversion keeps the low 16 bits).
    [[gnu::always_inline]] inline bool Digits(std::size_t most, uint16_t& value) {
        const char* from = at_;
        const char* last = static_cast<std::size_t>(end_ - at_) > most ? at_ + most : end_;
        uint16_t acc = 0;
        while (at_ != last && IsDigit(*at_)) {
            acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(*at_ - '0'));
            ++at_;
        }
        if (at_ == from) return false;
        value = acc;
        return true;
    }

private:
    // memcmp(a, b, n) == 0, for a length between two of 4, 8, 16 and 32 in
    // two overlapping pieces of the shorter: the compiler expands a
    // comparison of such a length inline, where one of another length may
    // be a call.
    [[gnu::always_inline]] static inline bool SameBytes(const char* a, const char* b, std::size_t n) {
        if (n > 4 && n < 8) return std::memcmp(a, b, 4) == 0 && std::memcmp(a + n - 4, b + n - 4, 4) == 0;
        if (n > 8 && n < 16) return std::memcmp(a, b, 8) == 0 && std::memcmp(a + n - 8, b + n - 8, 8) == 0;
        if (n > 16 && n <= 32) return std::memcmp(a, b, 16) == 0 && std::memcmp(a + n - 16, b + n - 16, 16) == 0;
        return std::memcmp(a, b, n) == 0;
    }

    const char* at_;
    const char* end_;
};

}  // namespace harvex
