// Replays the committed corpus of the viewer target, and edge inputs, in the
// normal test run.
#include <gtest/gtest.h>

#include <vector>

#include "fuzz/quindar/fuzz_entry.h"
#include "fuzz/replay_corpus.h"

namespace {

TEST(QuindarFuzzReplay, Corpus) {
    fuzz_replay::ReplayCorpus(QUINDAR_CORPUS_DIR, quindar::fuzz::RunOne);
}

TEST(QuindarFuzzReplay, EdgeInputs) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        {0x3f},                                    // six empty files
        {0x01, 0xe9, 0x07},                        // a grid of no bytes
        {0x02, 0x05, 0x00, 1, 2, 3, 4, 5},         // a short profile
        {0x08, 0x69, 0x00},                        // a planet file cut short
        {0x00, 200, 200, 0, 0, 44, 44, 255, 255},  // cells only
    };
    for (const auto& in : inputs) quindar::fuzz::RunOne(in.data(), in.size());
}

}  // namespace
