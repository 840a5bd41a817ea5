// A quick look for two-character sequences in a line: the scanner and the
// fleet list reader use it to pass over the many lines that cannot hold any
// of the texts they act on, before testing those texts one by one.
#pragma once

#include <array>
#include <cstddef>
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
    for (const BytePair& pair : pairs) firsts = _mm_or_si128(firsts, _mm_cmpeq_epi8(block, _mm_set1_epi8(pair.first)));
    for (unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(firsts)); hits != 0; hits &= hits - 1) {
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

// True when `text` holds one of the pairs somewhere. False proves that it
// holds none of the texts that contain one of them.
template <std::size_t N>
inline bool HoldsAnyPair(std::string_view text, const std::array<BytePair, N>& pairs) {
    return FindAnyPair(text, pairs) != std::string_view::npos;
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
            const __m128i both = _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(pairs[p].first)),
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

}  // namespace harvex
