// Shared test support: a fresh temporary working directory per test, a run
// state over a headless console in monochrome mode (no windows), builders of
// capture lines and records, and the merge tests' planets and cases.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/durable_file.h"
#include "conkit/headless.h"
#include "harvex/flow.h"
#include "harvex/merge.h"
#include "harvex/run_state.h"
#include "harvex/scanner.h"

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
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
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
    conkit::HeadlessConsole con{
        conkit::HeadlessOptions{conkit::kModeMono, conkit::kEquipmentMono80}};
    RunState state;
    Session() { state.console = &con; }
    void Capture(const std::vector<std::string>& lines) {
        state.capture.OpenBytes(CaptureBytes(lines));
    }
    std::vector<std::string> Lines() { return con.headless().TranscriptLines(); }
};

// What a scan read for Imperi.Dat and Profilo.Dat, as the end of the run
// writes it: the records' bytes, empty when the capture held no such
// section.
inline std::vector<uint8_t> EmpireImage(const RunState& state) {
    return state.empire_list ? Bytes(*state.empire_list) : std::vector<uint8_t>{};
}
inline std::vector<uint8_t> ProfileImage(const RunState& state) {
    return state.profile_done ? Bytes(std::vector{state.profile}) : std::vector<uint8_t>{};
}

// Fills the scratch file of the captured planets with `records`, as the
// planet reports of a capture do.
inline void CapturePlanets(RunState& state, const std::vector<ec::PlanetRecord>& records) {
    ASSERT_EQ(state.new_planets.CreateUnnamed("Planets.Dat"), ec::IoError::kNone);
    for (const ec::PlanetRecord& record : records)
        ASSERT_EQ(state.new_planets.Write(record), ec::IoError::kNone);
}

// The merge of a run with its result put in place, as the end of a run
// puts it. False when a file operation failed.
inline bool MergeIntoDatabase(RunState& state) {
    ec::DurableWriter out(kDatabaseFile);
    bool changed = false;
    return MergePlanetDatabase(state, out, changed) && FileOk(state, out.Commit());
}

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

// A capture line built from (column, text) pairs, blanks between them.
inline std::string Line(std::initializer_list<std::pair<int, std::string>> fields) {
    std::string line;
    for (const auto& [col, text] : fields) At(line, col, text);
    return line;
}

// The console lines of a session that begin with `prefix`, in order.
inline std::vector<std::string> LinesStartingWith(Session& s, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : s.Lines()) {
        if (line.starts_with(prefix)) out.push_back(line);
    }
    return out;
}

// Scans the capture with a fresh Planets.Dat open for the planet reports.
// True when the scan stopped on a broken report and on nothing else.
inline bool StopsOnCaptureError(const std::vector<std::string>& lines) {
    Session s;
    s.Capture(lines);
    if (s.state.new_planets.Create("Planets.Dat") != ec::IoError::kNone) return false;
    const bool finished = ScanCapture(s.state);
    s.state.new_planets.Close();
    return !finished && s.state.capture_error && s.state.file_error.Ok();
}

// A planet database record for the merge tests; its armies tell the
// coordinates apart in a byte comparison.
inline ec::PlanetRecord PlanetAt(int x, int y, int own_flag, int owner, const std::string& name,
                                 const std::string& status = "Active", int production = 0) {
    ec::PlanetRecord p;
    p.x = static_cast<uint8_t>(x);
    p.y = static_cast<uint8_t>(y);
    p.own_flag = static_cast<uint8_t>(own_flag);
    p.owner = static_cast<uint8_t>(owner);
    p.name.Set(name);
    p.status.Set(status);
    p.present_production = static_cast<uint8_t>(production);
    p.armies = static_cast<int16_t>(x * 100 + y);
    return p;
}

// The record as the merge leaves a lost planet: own_flag 0, owner 26, the
// status length 0 and the rest of its slot as it was.
inline ec::PlanetRecord Lost(ec::PlanetRecord p) {
    p.own_flag = 0;
    p.owner = ec::kOwnerLost;
    p.status.slot[0] = 0;
    return p;
}

// One merge case: the database before, the captured records, the database
// after, and what the merge reports as lost (indexes or message lines).
template <typename LostReport>
struct MergeCase {
    const char* name;
    std::vector<ec::PlanetRecord> database;
    std::vector<ec::PlanetRecord> captured;
    std::vector<ec::PlanetRecord> expected;
    LostReport lost;
};

}  // namespace harvex::testing

// The tests use the helpers under their plain names.
namespace harvex {
using testing::At;
using testing::Bytes;
using testing::CapturePlanets;
using testing::EmpireImage;
using testing::FileBytes;
using testing::Line;
using testing::LinesStartingWith;
using testing::Lost;
using testing::MergeCase;
using testing::MergeIntoDatabase;
using testing::Pad;
using testing::PlanetAt;
using testing::ProfileImage;
using testing::Session;
using testing::StopsOnCaptureError;
using testing::WriteBytes;
}  // namespace harvex
