// Shared test support: a fresh temporary working directory per test, and a
// run state over a headless console in monochrome mode (no windows).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "conkit/headless.h"
#include "harvex/run_state.h"

namespace harvex::testing {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_dir_ = std::filesystem::current_path();
        std::string tmpl = (std::filesystem::temp_directory_path() / "harvex_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::filesystem::path old_dir_;
};

inline std::vector<uint8_t> FileBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

template <typename T>
std::vector<uint8_t> Bytes(const std::vector<T>& records) {
    std::vector<uint8_t> out(records.size() * T::kSize);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Encode(records[i], std::span<uint8_t>(out).subspan(i * T::kSize, T::kSize));
    }
    return out;
}

// Capture text with lines ended by carriage return and line feed.
inline std::vector<uint8_t> CaptureBytes(const std::vector<std::string>& lines) {
    std::vector<uint8_t> out;
    for (const auto& l : lines) {
        out.insert(out.end(), l.begin(), l.end());
        out.push_back('\r');
        out.push_back('\n');
    }
    return out;
}

struct Session {
    conkit::HeadlessConsole con{conkit::HeadlessOptions{conkit::kModeMono, conkit::kEquipmentMono80}};
    RunState state;
    Session() { state.console = &con; }
    void Capture(const std::vector<std::string>& lines) { state.capture.OpenBytes(CaptureBytes(lines)); }
    std::vector<std::string> Lines() { return con.headless().TranscriptLines(); }
};

// A text padded with blanks to `width` characters.
inline std::string Pad(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

}  // namespace harvex::testing

namespace harvex::testing {

// Puts `text` into `line` from column `col` (1-based), padding with blanks.
inline std::string& At(std::string& line, int col, const std::string& text) {
    const std::size_t start = static_cast<std::size_t>(col - 1);
    if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
    line.replace(start, text.size(), text);
    return line;
}

}  // namespace harvex::testing
