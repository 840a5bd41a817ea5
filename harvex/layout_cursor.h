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

[[gnu::always_inline]] inline bool IsDigit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// Its steps are small and stand in hot loops, so they are always inlined.
class LayoutCursor {
  public:
    [[gnu::always_inline]] inline explicit LayoutCursor(std::string_view line)
        : at_(line.data()), end_(line.data() + line.size()) {}

    [[gnu::always_inline]] inline bool AtEnd() const { return at_ == end_; }
    [[gnu::always_inline]] inline const char* Position() const { return at_; }

    // The literal text, exactly.
    [[gnu::always_inline]] inline bool Skip(std::string_view text) {
        if (static_cast<std::size_t>(end_ - at_) < text.size() ||
            !SameBytes(at_, text.data(), text.size())) {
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
        // The first digit, and for a field of one or two digits the second,
        // are taken without the loop: most fields are that short.
        if (most == 0 || at_ == end_ || !IsDigit(*at_)) return false;
        uint16_t acc = static_cast<uint16_t>(*at_ - '0');
        const char* last = static_cast<std::size_t>(end_ - at_) > most ? at_ + most : end_;
        ++at_;
        if (most <= 2) {
            if (most == 2 && at_ != end_ && IsDigit(*at_)) {
                acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(*at_ - '0'));
                ++at_;
            }
        } else {
            while (at_ != last && IsDigit(*at_)) {
                acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(*at_ - '0'));
                ++at_;
            }
        }
        value = acc;
        return true;
    }

  private:
    // memcmp(a, b, n) == 0 in pieces of 4 or 8 bytes, the last of which
    // may overlap the one before: the compiler expands a comparison of such
    // a length inline, where most lengths of the literals would be a call.
    [[gnu::always_inline]] static inline bool SameBytes(const char* a, const char* b,
                                                        std::size_t n) {
        const auto same = [](const char* x, const char* y, std::size_t piece) {
            return std::memcmp(x, y, piece) == 0;
        };
        if (n > 4 && n < 8) return same(a, b, 4) && same(a + n - 4, b + n - 4, 4);
        if (n > 8 && n <= 16) return same(a, b, 8) && same(a + n - 8, b + n - 8, 8);
        if (n > 16 && n <= 24)
            return same(a, b, 8) && same(a + 8, b + 8, 8) && same(a + n - 8, b + n - 8, 8);
        return std::memcmp(a, b, n) == 0;
    }

    const char* at_;
    const char* end_;
};

}  // namespace harvex
