// Runs the fuzz entry point on generated captures: random bytes, long
// lines, NUL and 255 bytes, control sequences, UTF-8 characters, map
// headers and row-like lines in random order,
// in both console modes. The entry point aborts on any unclean end.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fuzz/lattor/fuzz_entry.h"
#include "fuzz/replay_corpus.h"

namespace {

const std::string kHeader =
    " -|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|";

std::vector<uint8_t> Generate(std::mt19937& rng) {
    std::vector<uint8_t> out = {static_cast<uint8_t>(rng())};  // mode byte
    const int lines = static_cast<int>(rng() % 3000);
    static const std::vector<std::string> pieces = {
        kHeader,
        kHeader + " ",
        "45",
        "18",
        "27|",
        "36",
        " 4",
        "*",
        " * |",
        "1",
        "9",
        "\x1a",
        "\r",
        "\n",
        "\r\n",
        std::string(1, '\0'),
        "\xff",
        std::string(300, '*'),
        // Terminal control sequences, whole and cut, and UTF-8 characters.
        "\x1b",
        "\x1b[",
        "\x1b[1;31m",
        "\x1b[5C",
        "\x1b[999999999999C",
        "\x1b(B",
        "\x1b[?25",
        "\xc3\xa9",
        "\xe2\x94\x80",
        "\xe2\x94",
    };
    for (int i = 0; i < lines; ++i) {
        const int parts = static_cast<int>(rng() % 6);
        for (int p = 0; p < parts; ++p) {
            if (rng() % 3 == 0) {
                const std::size_t len = rng() % 64;
                for (std::size_t k = 0; k < len; ++k) out.push_back(static_cast<uint8_t>(rng()));
            } else {
                const std::string& s = pieces[rng() % pieces.size()];
                out.insert(out.end(), s.begin(), s.end());
            }
        }
        out.push_back(13);
    }
    return out;
}

TEST(LattorFuzzReplayTest, GeneratedCapturesEndCleanly) {
    std::mt19937 rng(20240611);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        const auto input = Generate(rng);
        lattor::fuzz::RunOne(input.data(), input.size());
    }
}

TEST(LattorFuzzReplayTest, Corpus) {
    fuzz_replay::ReplayCorpus(LATTOR_CORPUS_DIR, lattor::fuzz::RunOne);
}

TEST(LattorFuzzReplayTest, EdgeInputs) {
    const std::vector<std::vector<uint8_t>> inputs = {
        {}, {1}, {0}, {1, 26}, {0, 13, 10, 13}, {1, 0, 0, 0, 255, 255},
    };
    for (const auto& in : inputs) lattor::fuzz::RunOne(in.data(), in.size());
}

}  // namespace
