// A quick look for two-character sequences in a text: the scanner and the
// fleet list reader use it to pass over the many lines that cannot hold any
// of the texts they act on, before testing those texts one by one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace harvex {

// Two characters in a row; neither may be NUL.
struct BytePair {
    char first;
    char second;
};

// A set of up to eight pairs. Each pair owns one bit, set in a table entry
// of its first character and in one of its second character, so a place of
// a text holds pair i exactly when bit i is set in the entries of both its
// characters. Build it as a constant: the tables are made when the program
// is built.
template <std::size_t N>
class PairSearch {
  public:
    static_assert(N >= 1 && N <= 8);
    constexpr explicit PairSearch(const std::array<BytePair, N>& pairs) {
        for (std::size_t p = 0; p < N; ++p) {
            const auto bit = static_cast<uint8_t>(1u << p);
            firsts_[static_cast<uint8_t>(pairs[p].first)] |= bit;
            seconds_[static_cast<uint8_t>(pairs[p].second)] |= bit;
        }
    }

    // The place where the first pair found starts (both its characters in
    // `text`); npos when it holds none.
    std::size_t Find(std::string_view text) const {
        const auto* at = reinterpret_cast<const uint8_t*>(text.data());
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if ((firsts_[at[i]] & seconds_[at[i + 1]]) != 0) return i;
        }
        return std::string_view::npos;
    }

    // Which pairs `text` holds: bit i for pair i; a clear bit proves that
    // it holds none of the texts that contain that pair.
    unsigned Held(std::string_view text) const {
        const auto* at = reinterpret_cast<const uint8_t*>(text.data());
        unsigned held = 0;
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            held |= firsts_[at[i]] & seconds_[at[i + 1]];
        return held;
    }

  private:
    std::array<uint8_t, 256> firsts_{};
    std::array<uint8_t, 256> seconds_{};
};

}  // namespace harvex
