#include "byte_pairs.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define HARVEX_WIDE_LOOK_UPS 1
#endif

namespace harvex::byte_pairs_detail {

#if defined(HARVEX_WIDE_LOOK_UPS)

bool wide_look_ups = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();

namespace {

constexpr std::size_t kBlock = 32;

struct WideTables {
    __m256i first_low;
    __m256i first_high;
    __m256i second_low;
    __m256i second_high;
};

// Each 16-entry table twice, once for each half of the register: the byte
// shuffle looks up within each half.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Twice(const uint8_t (&table)[16]) {
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table)));
}

[[gnu::target("avx2"), gnu::always_inline]] inline WideTables Load(const PairTables& tables) {
    return {Twice(tables.first_low), Twice(tables.first_high), Twice(tables.second_low),
            Twice(tables.second_high)};
}

// The bits of the pairs whose character (first or second, by the tables)
// each of the 32 bytes is.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i LookUp(__m256i bytes, __m256i low_table,
                                                                  __m256i high_table) {
    const __m256i low_nibbles = _mm256_set1_epi8(15);
    const __m256i low = _mm256_shuffle_epi8(low_table, _mm256_and_si256(bytes, low_nibbles));
    const __m256i high =
        _mm256_shuffle_epi8(high_table, _mm256_and_si256(_mm256_srli_epi16(bytes, 4), low_nibbles));
    return _mm256_and_si256(low, high);
}

// The pairs that start at each of the 32 places of `at`, a byte each (bit i
// for pair i); reads 33 bytes.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i PairsAt(const char* at,
                                                                   const WideTables& t) {
    const __m256i firsts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i seconds = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
    return _mm256_and_si256(LookUp(firsts, t.first_low, t.first_high),
                            LookUp(seconds, t.second_low, t.second_high));
}

// Bit k set where place k holds a pair.
[[gnu::target("avx2"), gnu::always_inline]] inline uint32_t PlacesWithPairs(__m256i pairs) {
    const __m256i none = _mm256_cmpeq_epi8(pairs, _mm256_setzero_si256());
    return ~static_cast<uint32_t>(_mm256_movemask_epi8(none));
}

// A text shorter than a block is looked at in a copy padded with NULs, which
// no pair holds.
struct Padded {
    alignas(32) char bytes[kBlock + 1] = {};
    Padded(const char* at, std::size_t size) { __builtin_memcpy(bytes, at, size); }
};

}  // namespace

void SetWideLookUps(bool on) { wide_look_ups = on && __builtin_cpu_supports("avx2"); }

[[gnu::target("avx2")]] std::size_t FindWide(const char* at, std::size_t size,
                                             const PairTables& tables) {
    if (size < 2) return std::string_view::npos;
    const WideTables t = Load(tables);
    if (size <= kBlock) {
        const Padded padded(at, size);
        const uint32_t places = PlacesWithPairs(PairsAt(padded.bytes, t));
        return places == 0 ? std::string_view::npos
                           : static_cast<std::size_t>(__builtin_ctz(places));
    }
    std::size_t start = 0;
    // Two blocks a step while they fit: most steps find nothing, which one
    // test of both tells.
    for (; start + 2 * kBlock + 1 <= size; start += 2 * kBlock) {
        const __m256i first = PairsAt(at + start, t);
        const __m256i second = PairsAt(at + start + kBlock, t);
        const __m256i both = _mm256_or_si256(first, second);
        if (_mm256_testz_si256(both, both)) continue;
        if (const uint32_t places = PlacesWithPairs(first); places != 0) {
            return start + static_cast<std::size_t>(__builtin_ctz(places));
        }
        return start + kBlock + static_cast<std::size_t>(__builtin_ctz(PlacesWithPairs(second)));
    }
    for (; start + kBlock + 1 <= size; start += kBlock) {
        if (const uint32_t places = PlacesWithPairs(PairsAt(at + start, t)); places != 0) {
            return start + static_cast<std::size_t>(__builtin_ctz(places));
        }
    }
    if (start + 1 < size) {
        // The last block ends at the text's end; the places it shares with
        // the blocks before hold no pair.
        const std::size_t last = size - kBlock - 1;
        if (const uint32_t places = PlacesWithPairs(PairsAt(at + last, t)); places != 0) {
            return last + static_cast<std::size_t>(__builtin_ctz(places));
        }
    }
    return std::string_view::npos;
}

[[gnu::target("avx2")]] unsigned HeldWide(const char* at, std::size_t size,
                                          const PairTables& tables) {
    if (size < 2) return 0;
    const WideTables t = Load(tables);
    __m256i held = _mm256_setzero_si256();
    if (size <= kBlock) {
        const Padded padded(at, size);
        held = PairsAt(padded.bytes, t);
    } else {
        std::size_t start = 0;
        for (; start + kBlock + 1 <= size; start += kBlock)
            held = _mm256_or_si256(held, PairsAt(at + start, t));
        if (start + 1 < size) held = _mm256_or_si256(held, PairsAt(at + size - kBlock - 1, t));
    }
    // The 32 bytes folded into one.
    __m128i folded = _mm_or_si128(_mm256_castsi256_si128(held), _mm256_extracti128_si256(held, 1));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 8));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 4));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 2));
    folded = _mm_or_si128(folded, _mm_srli_si128(folded, 1));
    return static_cast<unsigned>(_mm_cvtsi128_si32(folded)) & 0xFFu;
}

#else

bool wide_look_ups = false;
void SetWideLookUps(bool) {}
std::size_t FindWide(const char*, std::size_t, const PairTables&) { return std::string_view::npos; }
unsigned HeldWide(const char*, std::size_t, const PairTables&) { return 0; }

#endif

}  // namespace harvex::byte_pairs_detail
