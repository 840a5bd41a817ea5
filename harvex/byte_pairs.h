// A quick look for two-character sequences in a text: the scanner and the
// fleet list reader use it to pass over the many lines that cannot hold any
// of the texts they act on, before testing those texts one by one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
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

// A set of up to sixteen pairs. Each pair owns one bit, set in a table entry
// of its first character and in one of its second character, so a place of
// a text holds pair i exactly when bit i is set in the entries of both its
// characters. Build it as a constant: the tables are made when the program
// is built.
//
// Find and Held look at 16 places at a time with SSE2 where the processor
// has it (every x86-64 one); FindEach and HeldEach, the same look-ups place
// by place, are always built: the rest of a text past its last block of 16,
// and the tests and the fuzz target, which hold the two ways to each other,
// use them.
template <std::size_t N>
class PairSearch {
  public:
    static_assert(N >= 1 && N <= 16);
    constexpr explicit PairSearch(const std::array<BytePair, N>& pairs) : pairs_(pairs) {
        for (std::size_t p = 0; p < N; ++p) {
            const auto bit = static_cast<uint16_t>(1u << p);
            firsts_[static_cast<uint8_t>(pairs[p].first)] |= bit;
            seconds_[static_cast<uint8_t>(pairs[p].second)] |= bit;
        }
    }

    // The place where the first pair found starts (both its characters in
    // `text`); npos when it holds none.
    std::size_t Find(std::string_view text) const {
        std::size_t start = 0;
#if defined(__SSE2__)
        for (; start + kBlock + 1 <= text.size(); start += kBlock) {
            const unsigned places = PlacesInBlock(text.data() + start);
            if (places != 0) return start + static_cast<std::size_t>(__builtin_ctz(places));
        }
#endif
        const std::size_t rest = FindEach(text.substr(start));
        return rest == std::string_view::npos ? rest : start + rest;
    }

    // Which pairs `text` holds: bit i for pair i; a clear bit proves that
    // it holds none of the texts that contain that pair.
    unsigned Held(std::string_view text) const {
        std::size_t start = 0;
        unsigned held = 0;
#if defined(__SSE2__)
        for (; start + kBlock + 1 <= text.size(); start += kBlock)
            held |= PairsInBlock(text.data() + start);
#endif
        return held | HeldEach(text.substr(start));
    }

    std::size_t FindEach(std::string_view text) const {
        const auto* at = reinterpret_cast<const uint8_t*>(text.data());
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if ((firsts_[at[i]] & seconds_[at[i + 1]]) != 0) return i;
        }
        return std::string_view::npos;
    }

    unsigned HeldEach(std::string_view text) const {
        const auto* at = reinterpret_cast<const uint8_t*>(text.data());
        unsigned held = 0;
        for (std::size_t i = 0; i + 1 < text.size(); ++i)
            held |= firsts_[at[i]] & seconds_[at[i + 1]];
        return held;
    }

    // Whether the two ways give the same on `text`.
    bool BothWaysAgree(std::string_view text) const {
        return Find(text) == FindEach(text) && Held(text) == HeldEach(text);
    }

  private:
    static constexpr std::size_t kBlock = 16;

#if defined(__SSE2__)
    // For each pair, whether it starts at one of the 16 places of `at`
    // (17 bytes are read): bit p of the mask of places of pair p.
    __m128i PairMask(const char* at, std::size_t p) const {
        const __m128i firsts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i seconds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 1));
        return _mm_and_si128(_mm_cmpeq_epi8(firsts, _mm_set1_epi8(pairs_[p].first)),
                             _mm_cmpeq_epi8(seconds, _mm_set1_epi8(pairs_[p].second)));
    }
    // Bit k set where place k of the block starts a pair.
    unsigned PlacesInBlock(const char* at) const {
        __m128i any = _mm_setzero_si128();
        for (std::size_t p = 0; p < N; ++p) any = _mm_or_si128(any, PairMask(at, p));
        return static_cast<unsigned>(_mm_movemask_epi8(any));
    }
    unsigned PairsInBlock(const char* at) const {
        unsigned held = 0;
        for (std::size_t p = 0; p < N; ++p) {
            if (_mm_movemask_epi8(PairMask(at, p)) != 0) held |= 1u << p;
        }
        return held;
    }
#endif

    std::array<BytePair, N> pairs_;
    std::array<uint16_t, 256> firsts_{};
    std::array<uint16_t, 256> seconds_{};
};

}  // namespace harvex
