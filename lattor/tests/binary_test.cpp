// The real lattor binary, run with its output to a pipe (plain lines): exit
// codes, messages, the grid file it leaves, and garbage captures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "common/durable_file.h"
#include "lattor/tests/support.h"

namespace lattor {
namespace {

using namespace testing;

struct Result {
    int exit_code = -1;
    std::string out;  // standard output, carriage returns dropped
};

Result RunBinary(const std::string& args) {
    const std::string cmd = std::string(LATTOR_BIN) + " " + args + " </dev/null 2>&1";
    Result r;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::erase(r.out, '\r');
    return r;
}

const std::string kBanner =
    "Lattor v 1.00    EC(tm) map converter\nby the Quindar companion crew\n";

TEST(LattorBinaryTest, ExitCodesAndMessages) {
    struct Case {
        const char* name;
        std::string args;
        std::string out;
        std::string capture = {};  // written to map.cap when not empty
        int exit_code = 0;
    };
    const std::vector<Case> cases = {
        {"no parameter", "", kBanner + "Lattor [capture_file]\n"},
        {"missing capture", "nothing.cap", kBanner + "File not found: nothing.cap\n", {}, 1},
        {"name taken unchanged",
         SamplePath("galaxy45"),
         kBanner + "File not found: " + SamplePath("galaxy45") + "\n",
         {},
         1},
        {"sample map", SamplePath("galaxy45.cap"),
         kBanner + "Searching start of file\nMap 45x45 Detected\n\nOk.\n"},
        {"a capture after the end of the options", "-- " + SamplePath("galaxy36.cap"),
         kBanner + "Searching start of file\nMap 36x36 Detected\n\nOk.\n"},
        {"no map in the capture", "map.cap", kBanner + "Searching start of file\n\nerror!\nbye\n",
         "hello 45\r\n45| * |\r\nbye\r\n", 1},
        {"bad map size", "map.cap", kBanner + "Searching start of file\n\nerror!\n37\n",
         testing::kHeader + "\r\n37\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!c.capture.empty()) WriteBytes("map.cap", {c.capture.begin(), c.capture.end()});
        const Result r = RunBinary(c.args);
        EXPECT_EQ(r.exit_code, c.exit_code);
        EXPECT_EQ(r.out, c.out);
    }
}

// Wrong arguments: the problem and the usage on standard error, exit code
// 2, and no file touched.
TEST(LattorBinaryTest, WrongArgumentsAreRefused) {
    struct Case {
        const char* args;
        std::string first_line;
    };
    const std::vector<Case> cases = {
        {"-x map.cap", "lattor: unknown option '-x'"},
        {"--new map.cap", "lattor: unknown option '--new'"},
        {"map.cap other.cap", "lattor: one capture at a time: 'other.cap' is one too many"},
        {"map.cap -C", "lattor: -C needs the data folder after it"},
        {"--help map.cap", "lattor: --help takes no other argument"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        TempDir dir;
        const Result r = RunBinary(c.args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.first_line);
        EXPECT_NE(r.out.find("Usage: lattor"), std::string::npos);
        EXPECT_TRUE(std::filesystem::is_empty(".")) << "a file was touched";
    }
}

// -C DIR: the grid and its history are written in DIR, the capture is
// found from the folder the program was started in, and a DIR that is not
// there is refused with exit code 1.
TEST(LattorBinaryTest, DataFolderArgument) {
    TempDir dir;
    std::filesystem::create_directory("game");
    std::filesystem::copy_file(SamplePath("galaxy18.cap"), "map18.cap");
    Result r = RunBinary("-C game map18.cap");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    Cells cells;
    ASSERT_TRUE(GridCells(ReadBytes("game/Planets.pos"), cells));
    EXPECT_EQ(cells, SamplePositions(18));
    EXPECT_FALSE(std::filesystem::exists("Planets.pos"));
    EXPECT_TRUE(std::filesystem::exists("game/History/0001/run.txt"));

    r = RunBinary("-C absent map18.cap");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.out, "Folder not found: absent\n");
}

// The sample map with its carriage returns taken out, as a capture saved on
// Linux looks, gives the messages and the grid of the CR LF original.
TEST(LattorBinaryTest, LineFeedOnlyMapGivesTheGridOfItsCrLfOriginal) {
    TempDir dir;
    std::vector<uint8_t> lf_only = ReadBytes(SamplePath("galaxy45.cap"));
    const std::size_t original_size = lf_only.size();
    std::erase(lf_only, '\r');
    ASSERT_LT(lf_only.size(), original_size);
    WriteBytes("map.cap", lf_only);
    const Result r = RunBinary("map.cap");
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.out, kBanner + "Searching start of file\nMap 45x45 Detected\n\nOk.\n");
    Cells cells;
    ASSERT_TRUE(GridCells(ReadBytes("Planets.pos"), cells));
    EXPECT_EQ(cells, SamplePositions(45));
}

TEST(LattorBinaryTest, SampleGridHoldsExactlyTheSamplePlanets) {
    // The earlier frame and the later version's frame (number lines above
    // and below every strip, which must not be taken for rows).
    for (const std::string sample : {"galaxy45", "galaxy45_v150"}) {
        SCOPED_TRACE(sample);
        TempDir dir;
        const Result r = RunBinary(SamplePath(sample + ".cap"));
        ASSERT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.out, kBanner + "Searching start of file\nMap 45x45 Detected\n\nOk.\n");
        const auto bytes = ReadBytes("Planets.pos");
        EXPECT_EQ(bytes.size(), 2025u);
        Cells cells;
        ASSERT_TRUE(GridCells(bytes, cells));
        EXPECT_EQ(cells, SamplePositions(sample + ".positions"));
    }
}

TEST(LattorBinaryTest, MissingCaptureTouchesNoFile) {
    TempDir dir;
    EXPECT_EQ(RunBinary("nothing.cap").exit_code, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Files that cannot be read or written: a run-time error report with the
// DOS code as exit code, the previous grid kept and no temporary file or
// history entry left.
TEST(LattorBinaryTest, FileFaultsStopWithRuntimeErrorAndLeaveNothingBehind) {
    struct Case {
        const char* name;
        void (*prepare)();
        const char* args;  // "SAMPLE" stands for the 45 x 45 sample capture
        int exit_code;
        std::string last_line;
    };
    const std::vector<Case> cases = {
        {"the grid's temporary name is taken by a folder",
         [] { std::filesystem::create_directory(ec::TempNameFor("Planets.pos")); }, "SAMPLE", 5,
         "Runtime error 5 at create Planets.pos."},
        {"the grid file is a folder", [] { std::filesystem::create_directory("PLANETS.POS"); },
         "SAMPLE", 5, "Runtime error 5 at rename Planets.pos."},
        {"the capture is a folder", [] { std::filesystem::create_directory("map.cap"); }, "map.cap",
         5, "Runtime error 5 at open map.cap."},
    };
    const std::vector<uint8_t> previous(2025, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.prepare();
        const bool grid_is_folder = std::filesystem::is_directory("PLANETS.POS");
        if (!grid_is_folder) WriteBytes("Planets.pos", previous);
        const std::string args =
            std::string(c.args) == "SAMPLE" ? SamplePath("galaxy45.cap") : c.args;
        const Result r = RunBinary(args);
        EXPECT_EQ(r.exit_code, c.exit_code);
        const std::string out = r.out.substr(0, r.out.size() - 1);
        EXPECT_EQ(out.substr(out.find_last_of('\n') + 1), c.last_line) << r.out;
        if (!grid_is_folder) {
            EXPECT_EQ(ReadBytes("Planets.pos"), previous);
        }
        EXPECT_FALSE(std::filesystem::is_regular_file(ec::TempNameFor("Planets.pos")));
        EXPECT_FALSE(std::filesystem::is_regular_file(ec::TempNameFor("PLANETS.POS")));
        EXPECT_FALSE(std::filesystem::exists("History/0001"));
    }
}

// Thousands of lines of random bytes (NUL, 255, Ctrl-Z excluded so the
// whole file is read), very long lines, with map headers and row-like lines
// mixed in.
std::vector<uint8_t> GarbageCapture(unsigned seed, bool with_header) {
    std::mt19937 rng(seed);
    std::vector<uint8_t> out;
    const std::string header = testing::kHeader;
    for (int line = 0; line < 5000; ++line) {
        const int kind = static_cast<int>(rng() % 10);
        if (with_header && (line == 100 || kind == 0)) {
            out.insert(out.end(), header.begin(), header.end());
        } else if (kind == 1) {
            const std::string row =
                std::to_string(rng() % 50) + "| * |*  |" + std::string(rng() % 400, '*');
            out.insert(out.end(), row.begin(), row.end());
        } else {
            const std::size_t len = kind == 2 ? 1000 + rng() % 20000 : rng() % 120;
            for (std::size_t i = 0; i < len; ++i) {
                uint8_t b = static_cast<uint8_t>(rng());
                if (b == 26) b = 0;
                if (i % 7 == 0) b = (i % 2) ? 255 : 0;
                out.push_back(b);
            }
        }
        out.push_back(13);
        if (rng() % 2) out.push_back(10);
    }
    return out;
}

TEST(LattorBinaryTest, GarbageCapturesEndCleanly) {
    for (unsigned seed : {1u, 2u, 3u}) {
        for (bool with_header : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (with_header ? " with headers" : ""));
            TempDir dir;
            WriteBytes("junk.cap", GarbageCapture(seed, with_header));
            const Result r = RunBinary("junk.cap");
            const bool ok = r.out.find("\n\nOk.\n") != std::string::npos;
            EXPECT_EQ(r.exit_code, ok ? 0 : 1);
            const bool failed = r.out.find("\n\nerror!\n") != std::string::npos;
            EXPECT_NE(ok, failed) << r.out.substr(0, 300);
            if (ok) {
                Cells cells;
                EXPECT_TRUE(GridCells(ReadBytes("Planets.pos"), cells));
            } else {
                EXPECT_FALSE(std::filesystem::exists("Planets.pos"));
            }
        }
    }
}

}  // namespace
}  // namespace lattor
