// The ends of a whole run in-process: each stop comes back from RunHarvex as
// its exit code with the exact message, and leaves the data files and their
// backups as they were (no temporary file, no history entry behind).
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

// Each test body reads and writes its files by relative name in the current folder; the first test
// also rebuilds the fixture's dir_ and enters it for every case.
class RunStops : public testing::TempDirTest {};

// Every regular file of the folder, backups included, with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderImage() {
    // Keyed by file name, so comparing two images catches a file added, removed or changed. Only
    // regular files count: a folder named game.cap or Planets.bak is not in the image, and neither
    // is the History subfolder, which is checked on its own.
    std::map<std::string, std::vector<uint8_t>> image;
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file()) image[name] = FileBytes(e.path().string());
    }
    return image;
}

// Sixty dashes, the rule line that closes each section of the captured listing.
const std::string kRule(60, '-');

// The smallest capture a run accepts: an empire list with one row ("Zed League" brought to 24
// columns, then "ZL") and a profile naming the same empire. The last test shows a run on it
// returns 0, and each stop case breaks one thing around it.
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
    // 1 for the stops the run reports itself; 5 or 101 come with a run-time error report naming
    // the operation and the file.
    int exit_code;
    std::string last_line;      // the last console line
    std::string runtime_error;  // the run-time error report, if any
    // When true, the folder must match its image taken after prepare, so the run may neither write
    // nor delete anything.
    bool files_unchanged;
};

TEST_F(RunStops, EachStopGivesItsCodeAndMessage) {
    const std::vector<StopCase> cases = {
        {"missing capture", [] { fs::remove("game.cap"); }, 1, "File not found: game.cap", "",
         true},
        {"capture is a folder",
         [] {
             // A folder under the capture's name makes the open fail with code 5 before anything
             // follows the banner, which is why the banner is the last console line.
             fs::remove("game.cap");
             fs::create_directory("game.cap");
         },
         5, "Capure File converter for EC(tm).", "Runtime error 5 at open game.cap.", true},
        {"capture error in the empire list",
         [] {
             // An empire list header with no rule line after it, so the capture is rejected in its
             // first section.
             testing::WriteBytes("game.cap",
                                 testing::CaptureBytes({"Empire Name   ID", "no rule line"}));
         },
         1, "Error encountered in capture file.", "", true},
        {"capture error after the empire list and the profile",
         [] {
             // The error here comes only after a valid empire list and profile, yet the case still
             // requires the folder to be untouched.
             std::vector<std::string> lines = GoodSession();
             lines.insert(lines.end(), {"Listing planets by current production:",
                                        Pad("Planet Name       : Home", 63) + "  5",
                                        "Efficiency:       87%", "Status: x"});
             testing::WriteBytes("game.cap", testing::CaptureBytes(lines));
         },
         1, "Error encountered in capture file.", "", true},
        {"nothing of the game in the capture",
         [] {
             testing::WriteBytes("game.cap",
                                 testing::CaptureBytes({"CONNECT 2400", "Welcome, traveller."}));
         },
         1, "Nothing to read in game.cap: no report of the game was found.", "", true},
        {"an empty capture", [] { testing::WriteBytes("game.cap", {}); }, 1,
         "Nothing to read in game.cap: no report of the game was found.", "", true},
        {"a capture of another empire",
         [] {
             // The folder's profile names "Old Realm" while the capture is of "Zed League", so the
             // run refuses instead of mixing two empires' data.
             ec::ProfileRecord profile;
             profile.empire_name.Set("Old Realm");
             testing::WriteBytes("Profilo.Dat", Bytes(std::vector{profile}));
         },
         1,
         "This capture is of the empire \"Zed League\"; the data in this folder are of \"Old "
         "Realm\". Run it in another folder, or use --new-game to start this folder anew.",
         "", true},
        {"backup cannot be put in place", [] { fs::create_directory("Planets.bak"); }, 5,
         "Backing up Navi.Dat", "Runtime error 5 at rename Planets.bak.", true},
        {"Imperi.Dat cannot be replaced", [] { fs::create_directory("IMPERI.DAT"); }, 5,
         "Backing up Navi.Dat", "Runtime error 5 at rename Imperi.Dat.", true},
    };
    // Every case starts from the same folder: a one-planet database, a three-byte Navi.Dat and the
    // good capture. prepare then changes a single thing, so each expected stop has one cause.
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directory(dir_);
        fs::current_path(dir_);
        testing::WriteBytes("Planets.dat", Bytes(std::vector{PlanetAt(3, 4, 1, 0, "Home")}));
        testing::WriteBytes("Navi.Dat", {1, 2, 3});
        testing::WriteBytes("game.cap", testing::CaptureBytes(GoodSession()));
        c.prepare();
        // Taken after prepare, so the comparison tests only what the run itself did.
        const auto before = FolderImage();

        Session s;
        // RunHarvex returns the exit code instead of ending the process, so all cases run in one
        // test.
        const int code = RunHarvex(s.state, {"game.cap"});
        EXPECT_EQ(code, c.exit_code);
        ASSERT_FALSE(s.Lines().empty());
        // Trailing blank lines are dropped so that the last message printed is what gets compared.
        std::vector<std::string> lines = s.Lines();
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        EXPECT_EQ(lines.back(), c.last_line);
        EXPECT_EQ(RuntimeErrorLine(s.state), c.runtime_error);
        s.state.new_planets.Close();
        if (c.files_unchanged) {
            EXPECT_EQ(FolderImage(), before);
        }
        // No ".new" file may be left behind, whichever step stopped the run.
        for (const auto& e : fs::directory_iterator(".")) {
            EXPECT_NE(e.path().extension(), ".new") << e.path();
        }
        EXPECT_FALSE(fs::exists("History/0001"))
            << "a history entry for a run that changed nothing";
    }
}

TEST_F(RunStops, FullDiskChangesNothing) {
    // 200 records take 21,000 bytes, well over the 8,192-byte limit below, so a write of the whole
    // database cannot succeed.
    testing::WriteBytes("Planets.dat",
                        Bytes(std::vector(200, PlanetAt(3, 4, 1, 0, "Home"))));  // 21,000 bytes
    // A backup already in place must keep its two bytes: the failed run may neither overwrite it
    // nor leave its temporary file.
    testing::WriteBytes("Planets.bak", {9, 9});
    testing::WriteBytes("game.cap", testing::CaptureBytes(GoodSession()));
    const auto before = FolderImage();
    Session s;
    int code = 0;
    {
        // The limit is scoped to this block, so it is lifted before the files are read back for
        // the checks.
        ec::testing::FileSizeLimit limit(8192);
        code = RunHarvex(s.state, {"game.cap"});
    }
    EXPECT_EQ(code, 101);
    EXPECT_EQ(RuntimeErrorLine(s.state), "Runtime error 101 at write Planets.dat.");
    EXPECT_EQ(FolderImage(), before);
    EXPECT_EQ(FileBytes("Planets.bak"), (std::vector<uint8_t>{9, 9}));
    EXPECT_FALSE(fs::exists(ec::TempNameFor("Planets.bak")));
}

// The planet backup is a copy, a file of its own whatever the size of the
// database, so the viewer's saves into Planets.dat in place never reach it.
TEST_F(RunStops, TheDatabaseBackupIsAFileOfItsOwn) {
    std::vector<ec::PlanetRecord> planets;
    // x = i % 200 + 1 and y = i / 200 + 1 put each planet in its own cell: i = 12345 gives 146,62.
    for (int i = 0; i < 12000; ++i)
        planets.push_back(PlanetAt(i % 200 + 1, i / 200 + 1, 1, 0, "P"));
    const std::vector<uint8_t> database = Bytes(planets);  // 1,260,000 bytes
    testing::WriteBytes("Planets.dat", database);
    testing::WriteBytes("game.cap", testing::CaptureBytes(GoodSession()));
    Session s;
    EXPECT_EQ(RunHarvex(s.state, {"game.cap"}), 0);
    EXPECT_EQ(FileBytes("Planets.bak"), database);
    // Equal bytes are not enough: the two names must also be separate files, not links to one
    // file.
    EXPECT_FALSE(fs::equivalent("Planets.dat", "Planets.bak"));
    EXPECT_FALSE(fs::exists(ec::TempNameFor("Planets.bak")));
    {
        // An in-place write of record 0 through the database's own name, made the way the viewer
        // saves. Closing it at the block's end comes before the backup is read again.
        ec::RecordFile in_place(ec::PlanetRecord::kSize);
        ASSERT_EQ(in_place.Open("Planets.dat"), ec::IoError::kNone);
        ASSERT_EQ(in_place.WriteRecordDurably(0, std::vector<uint8_t>(ec::PlanetRecord::kSize, 7)),
                  ec::IoError::kNone);
    }
    EXPECT_EQ(FileBytes("Planets.bak"), database);
}

}  // namespace
}  // namespace harvex
