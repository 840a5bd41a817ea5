// Replays the committed corpus of the Harvex run target, and edge inputs, in
// the normal test run.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/harvex/fuzz_entry.h"
#include "fuzz/replay_corpus.h"

namespace {

TEST(HarvexFuzzReplay, Corpus) {
    fuzz_replay::ReplayCorpus(HARVEX_CORPUS_DIR, harvex::fuzz::RunOne);
}

TEST(HarvexFuzzReplay, EdgeInputsOverEveryStartingFolder) {
    // Values 0 to 15 cover all eight folder kinds (the low three bits) in both console modes (bit
    // 3).
    for (uint8_t start = 0; start < 16; ++start) {
        SCOPED_TRACE(static_cast<int>(start));
        const std::vector<std::vector<uint8_t>> inputs = {
            {start},
            {start, 26},
            {start, 13, 10, 13},
            {start, 0, 255, 13},
            {start, 27},
            {start, 27, '[', '1', ';'},
            {start, 27, '[', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', 'C', 13, 10},
            {start, 'a', 27, '(', 13, 27, 27, '[', 'C', 10, 13},
            {start, 0xC3, 0xA9, 13, 10, 0xE2, 0x94},
            {start, 0xE2, 0x94, 0x80, 27, '[', 'K', 10},
        };
        // Each input is the selector byte plus a short capture: control bytes, cut and overlong
        // escape sequences, and whole and cut UTF-8 characters.
        for (const auto& in : inputs) harvex::fuzz::RunOne(in.data(), in.size());
    }
}

}  // namespace
