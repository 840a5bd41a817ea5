// Replays a fuzz target's committed corpus without a fuzzing engine: every
// file of the folder is handed to the target's entry point, which aborts on
// a failed check.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz_replay {

inline std::vector<std::filesystem::path> CorpusFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `run_one` on every corpus file; the corpus must not be empty.
template <typename RunOne>
void ReplayCorpus(const std::string& folder, RunOne run_one) {
    const auto files = CorpusFiles(folder);
    ASSERT_FALSE(files.empty()) << "no corpus in " << folder;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        run_one(bytes.data(), bytes.size());
    }
}

}  // namespace fuzz_replay
