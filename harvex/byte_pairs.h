// A quick look for two-character sequences in a line: the scanner and the
// fleet list reader use it to pass over the many lines that cannot hold any
// of the texts they act on, before testing those texts one by one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace harvex {

// Two characters in a row; neither may be NUL.
struct BytePair {
    char first;
    char second;
};

namespace byte_pairs_detail {

#if defined(__SSE2__)
// The first of the 16 positions of `at` where a pair starts, or -1.
template <std::size_t N>
inline int FirstPairInBlock(const char* at, const std::array<BytePair, N>& pairs) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i firsts = _mm_setzero_si128();
    for (const BytePair& pair : pairs)
        firsts = _mm_or_si128(firsts, _mm_cmpeq_epi8(block, _mm_set1_epi8(pair.first)));
    for (unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(firsts)); hits != 0;
         hits &= hits - 1) {
        const int place = __builtin_ctz(hits);
        for (const BytePair& pair : pairs) {
            if (at[place] == pair.first && at[place + 1] == pair.second) return place;
        }
    }
    return -1;
}
#endif

}  // namespace byte_pairs_detail

// The place in `text` where the first of the pairs found starts (both its
// characters within `text`); npos when it holds none.
template <std::size_t N>
inline std::size_t FindAnyPair(std::string_view text, const std::array<BytePair, N>& pairs) {
    const char* at = text.data();
    const std::size_t size = text.size();
    if (size < 2) return std::string_view::npos;
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    if (size <= kBlock) {
        char padded[kBlock + 1] = {};
        std::memcpy(padded, at, size);
        const int place = byte_pairs_detail::FirstPairInBlock(padded, pairs);
        return place < 0 ? std::string_view::npos : static_cast<std::size_t>(place);
    }
    std::size_t start = 0;
    for (; start + kBlock + 1 <= size; start += kBlock) {
        const int place = byte_pairs_detail::FirstPairInBlock(at + start, pairs);
        if (place >= 0) return start + static_cast<std::size_t>(place);
    }
    if (start + 1 < size) {
        // The last block ends at the text's end; the places it shares with
        // the block before hold no pair.
        const std::size_t last = size - kBlock - 1;
        const int place = byte_pairs_detail::FirstPairInBlock(at + last, pairs);
        if (place >= 0) return last + static_cast<std::size_t>(place);
    }
    return std::string_view::npos;
#else
    for (std::size_t i = 0; i + 1 < size; ++i) {
        for (const BytePair& pair : pairs) {
            if (at[i] == pair.first && at[i + 1] == pair.second) return i;
        }
    }
    return std::string_view::npos;
#endif
}

// Which of the pairs `text` holds: bit i for pairs[i]. A clear bit proves
// that the text holds none of the texts that contain that pair.
template <std::size_t N>
inline unsigned PairsHeld(std::string_view text, const std::array<BytePair, N>& pairs) {
    static_assert(N <= 8 * sizeof(unsigned));
    unsigned held = 0;
#if defined(__SSE2__)
    constexpr std::size_t kBlock = 16;
    const std::size_t size = text.size();
    if (size < 2) return 0;
    // The pairs that start at the 16 positions of `at`; 17 bytes are read.
    const auto take_block = [&](const char* at) {
        const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i seconds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
        for (std::size_t p = 0; p < N; ++p) {
            const __m128i both =
                _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(pairs[p].first)),
                              _mm_cmpeq_epi8(seconds, _mm_set1_epi8(pairs[p].second)));
            if (_mm_movemask_epi8(both) != 0) held |= 1u << p;
        }
    };
    if (size <= kBlock) {
        // A short text is looked at in a copy padded with NULs, which no
        // pair holds.
        char padded[kBlock + 1] = {};
        std::memcpy(padded, text.data(), size);
        take_block(padded);
        return held;
    }
    std::size_t start = 0;
    for (; start + kBlock + 1 <= size; start += kBlock) take_block(text.data() + start);
    if (start + 1 < size) take_block(text.data() + size - kBlock - 1);
#else
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        for (std::size_t p = 0; p < N; ++p) {
            if (text[i] == pairs[p].first && text[i + 1] == pairs[p].second) held |= 1u << p;
        }
    }
#endif
    return held;
}

// A set of up to eight pairs, ready for the look-ups below. Where the
// processor has AVX2 (looked up once at start) the look-ups take 32 places
// at a time: each pair owns one bit, set in four 16-entry tables at the low
// and high half of its first and of its second character, so a place holds
// pair i exactly when bit i survives the four table look-ups of its two
// characters. Elsewhere they test each pair in turn (the functions above).
// Build it as a constant, so the tables are made when the program is built.
struct PairTables {
    uint8_t first_low[16];
    uint8_t first_high[16];
    uint8_t second_low[16];
    uint8_t second_high[16];
};

namespace byte_pairs_detail {

// Whether the 32-place look-ups are used: the processor has AVX2 and no
// test has turned them off.
extern bool wide_look_ups;
inline bool WideLookUps() { return wide_look_ups; }
// Tests run every look-up both ways.
void SetWideLookUps(bool on);
std::size_t FindWide(const char* at, std::size_t size, const PairTables& tables);
unsigned HeldWide(const char* at, std::size_t size, const PairTables& tables);

}  // namespace byte_pairs_detail

template <std::size_t N>
class PairSearch {
  public:
    static_assert(N >= 1 && N <= 8);
    constexpr explicit PairSearch(const std::array<BytePair, N>& pairs) : pairs_(pairs) {
        for (std::size_t p = 0; p < N; ++p) {
            const auto first = static_cast<uint8_t>(pairs[p].first);
            const auto second = static_cast<uint8_t>(pairs[p].second);
            const auto bit = static_cast<uint8_t>(1u << p);
            tables_.first_low[first & 15] |= bit;
            tables_.first_high[first >> 4] |= bit;
            tables_.second_low[second & 15] |= bit;
            tables_.second_high[second >> 4] |= bit;
        }
    }

    // The place where the first pair found starts (both its characters in
    // `text`); npos when it holds none.
    std::size_t Find(std::string_view text) const {
        if (byte_pairs_detail::WideLookUps())
            return byte_pairs_detail::FindWide(text.data(), text.size(), tables_);
        return FindAnyPair(text, pairs_);
    }
    // False proves that `text` holds none of the texts that contain a pair.
    bool Holds(std::string_view text) const { return Find(text) != std::string_view::npos; }
    // Which pairs `text` holds: bit i for pair i; a clear bit proves that
    // it holds none of the texts that contain that pair.
    unsigned Held(std::string_view text) const {
        if (byte_pairs_detail::WideLookUps())
            return byte_pairs_detail::HeldWide(text.data(), text.size(), tables_);
        return PairsHeld(text, pairs_);
    }

  private:
    std::array<BytePair, N> pairs_;
    PairTables tables_{};
};

}  // namespace harvex
