// The ends of a whole run in-process: each stop comes back from RunHarvex as
// its exit code with the exact message, and leaves the data files as they
// were (no temporary file behind).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/durable_file.h"
#include "common/tests/temp_dir.h"
#include "harvex/flow.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

namespace fs = std::filesystem;

class RunStops : public testing::TempDirTest {};

// Every regular file of the folder but the backups, with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderImage() {
    std::map<std::string, std::vector<uint8_t>> image;
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        const bool backup = name.ends_with(".bak") || name.ends_with(".Bak");
        if (e.is_regular_file() && !backup) image[name] = FileBytes(e.path().string());
    }
    return image;
}

const std::string kRule(60, '-');

std::vector<std::string> GoodSession() {
    return {"Empire Name              ID     Planets     Production     Status",
            kRule,
            Pad("Zed League", 24) + "ZL",
            kRule,
            "      Empire Name: Zed League",
            "",
            kRule};
}

struct StopCase {
    const char* name;
    std::function<void()> prepare;  // besides a database and a good capture
    int exit_code;
    std::string last_line;      // the last console line
    std::string runtime_error;  // the run-time error report, if any
    bool files_unchanged;
};

TEST_F(RunStops, EachStopGivesItsCodeAndMessage) {
    const std::vector<StopCase> cases = {
        {"missing capture", [] { fs::remove("game.cap"); }, 1, "File not found.", "", true},
        {"capture is a folder",
         [] {
             fs::remove("game.cap");
             fs::create_directory("game.cap");
         },
         5, "Capure File converter for EC(tm).", "Runtime error 5 at open game.cap.", true},
        {"capture error",
         [] {
             testing::WriteBytes("game.cap",
                                 testing::CaptureBytes({"Empire Name   ID", "no rule line"}));
         },
         0, "Error encountered in capture file.", "", true},
        {"backup cannot be put in place", [] { fs::create_directory("Planets.bak"); }, 5,
         "Backing up Planets.dat", "Runtime error 5 at rename Planets.bak.", true},
        {"Imperi.Dat cannot be replaced", [] { fs::create_directory("IMPERI.DAT"); }, 5,
         "Searching enemy Empires data .....", "Runtime error 5 at rename Imperi.Dat.", false},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        fs::current_path(dir_);
        testing::WriteBytes("Planets.dat", Bytes(std::vector{PlanetAt(3, 4, 1, 0, "Home")}));
        testing::WriteBytes("Navi.Dat", {1, 2, 3});
        testing::WriteBytes("game.cap", testing::CaptureBytes(GoodSession()));
        c.prepare();
        const auto before = FolderImage();

        Session s;
        const int code = RunHarvex(s.state, {"game.cap"});
        EXPECT_EQ(code, c.exit_code);
        ASSERT_FALSE(s.Lines().empty());
        std::vector<std::string> lines = s.Lines();
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        EXPECT_EQ(lines.back(), c.last_line);
        EXPECT_EQ(RuntimeErrorLine(s.state), c.runtime_error);
        s.state.new_planets.Close();
        if (c.files_unchanged) {
            EXPECT_EQ(FolderImage(), before);
        }
        for (const auto& e : fs::directory_iterator(".")) {
            EXPECT_NE(e.path().extension(), ".new") << e.path();
        }
    }
}

TEST_F(RunStops, FullDiskWhileBackingUpChangesNothing) {
    testing::WriteBytes("Planets.dat",
                        Bytes(std::vector(200, PlanetAt(3, 4, 1, 0, "Home"))));  // 21,000 bytes
    testing::WriteBytes("Planets.bak", {9, 9});
    testing::WriteBytes("game.cap", testing::CaptureBytes(GoodSession()));
    const auto before = FolderImage();
    Session s;
    int code = 0;
    {
        ec::testing::FileSizeLimit limit(8192);
        code = RunHarvex(s.state, {"game.cap"});
    }
    EXPECT_EQ(code, 101);
    EXPECT_EQ(RuntimeErrorLine(s.state), "Runtime error 101 at write Planets.bak.");
    EXPECT_EQ(FolderImage(), before);
    EXPECT_EQ(FileBytes("Planets.bak"), (std::vector<uint8_t>{9, 9}));
    EXPECT_FALSE(fs::exists(ec::TempNameFor("Planets.bak")));
}

// A large planet database is backed up as a second name of its file. After
// a whole run the merged database is a new file and the backup keeps the
// old content; after a stop before the merge the backup is made a file of
// its own, so the viewer's saves into Planets.dat leave it alone.
TEST_F(RunStops, ALargeDatabaseBackupEndsAsAFileOfItsOwn) {
    std::vector<ec::PlanetRecord> planets;
    for (int i = 0; i < 12000; ++i)
        planets.push_back(PlanetAt(i % 200 + 1, i / 200 + 1, 1, 0, "P"));
    const std::vector<uint8_t> database = Bytes(planets);  // 1,260,000 bytes
    struct Case {
        const char* name;
        std::vector<std::string> capture;
        int exit_code;
    };
    const std::vector<Case> cases = {
        {"whole run", GoodSession(), 0},
        {"capture error", {"Empire Name   ID", "no rule line"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        fs::current_path(dir_);
        testing::WriteBytes("Planets.dat", database);
        testing::WriteBytes("game.cap", testing::CaptureBytes(c.capture));
        Session s;
        EXPECT_EQ(RunHarvex(s.state, {"game.cap"}), c.exit_code);
        s.state.new_planets.Close();
        EXPECT_EQ(FileBytes("Planets.bak"), database);
        EXPECT_FALSE(ec::SameFile("Planets.dat", "Planets.bak"));
        EXPECT_FALSE(fs::exists(ec::TempNameFor("Planets.bak")));
    }
}

}  // namespace
}  // namespace harvex
