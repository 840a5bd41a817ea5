// The viewer and the capture converter in one folder. Harvex replaces
// Planets.dat while the viewer is open; a Save afterwards writes into the new
// database, at the planet's record there (found by its coordinates) or
// appended after the converter's records, and changes nothing else. Harvex
// itself waits while a save holds the data-folder lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/dos_files.h"
#include "common/folder_lock.h"
#include "common/records.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "planet_record_check.h"
#include "screen_check.h"
#include "viewer_run.h"

extern char** environ;

namespace quindar::testing {
namespace {

namespace fs = std::filesystem;
constexpr std::size_t kRecord = ec::PlanetRecord::kSize;
constexpr FixtureCell kCaptured{20, 27};    // Vexhollow Prime, in the capture
constexpr FixtureCell kMirecastle{22, 28};  // the player's planet in the capture

using FolderFiles = std::map<std::string, std::vector<uint8_t>>;

FolderFiles ReadFolder() {
    FolderFiles files;
    for (const auto& e : fs::directory_iterator(".")) {
        std::vector<uint8_t> bytes;
        ec::ReadFileBytes(e.path().filename().string(), bytes);
        files[e.path().filename().string()] = bytes;
    }
    return files;
}

std::string At(FixtureCell c) {
    return std::to_string(86 + 12 * c.x) + " " + std::to_string(458 - 10 * c.y);
}

// The first record at the cell, or -1.
int RecordAt(const std::vector<uint8_t>& file, FixtureCell c) {
    for (std::size_t i = 0; i + kRecord <= file.size(); i += kRecord) {
        if (file[i] == c.x && file[i + 1] == c.y) return static_cast<int>(i / kRecord);
    }
    return -1;
}

// The sample session, with the fixture's profile renamed to its empire:
// Harvex refuses the capture of another empire than the folder's.
void CopyCapture() {
    fs::copy_file(fs::path(QUINDAR_SOURCE_ROOT) / "samples" / "session1.cap", "SESSION1.CAP");
    ec::ProfileRecord profile = FixtureProfile();
    profile.empire_name.Set("Korvath Dominion");
    ec::RecordFile file(ec::ProfileRecord::kSize);
    ASSERT_EQ(file.Create("Profilo.Dat"), ec::IoError::kNone);
    ASSERT_EQ(file.Write(profile), ec::IoError::kNone);
}

TEST(SaveAfterConverter, LandsAtItsPlanetInTheNewDatabaseAndNothingElseChanges) {
    TempWorkDir dir;
    WriteFixtureData();
    {
        // The captured planet lies in the grid too, so it can be right-clicked.
        std::vector<ec::PositionGrid> grid;
        ASSERT_EQ(ec::ReadAllRecords("Planets.Pos", grid), ec::IoError::kNone);
        grid[0].Cell(kCaptured.x, kCaptured.y) = 1;
        ec::RecordFile file(ec::PositionGrid::kSize);
        ASSERT_EQ(file.Create("Planets.Pos"), ec::IoError::kNone);
        ASSERT_EQ(file.Write(grid[0]), ec::IoError::kNone);
    }
    CopyCapture();
    int harvex_code = -1;
    FolderFiles after_harvex, after_first, after_second;
    const std::string script =
        "click 40 165\n"
        "rclick " +
        At(kCaptured) +
        "\n"
        "click 490 210\n"
        "type Seen\n"
        "key Return\n"
        "click 400 330\n"
        "key Return\n"
        "type 9\n"
        "key Return\n"
        "key Return\n"
        "key Return\n"
        "key Return\n"
        // Harvex runs while the edit is open: the save finds the new file.
        "call harvex\n"
        "click 570 210\n"
        "call after_first\n"
        "rclick " +
        At(kNoRecord) +
        "\n"
        "click 570 210\n"
        "call after_second\n"
        "shot map\n"
        "click 40 115\n"
        "click 40 365\n";
    const RunResult run = RunViewerScript(
        script, {{"harvex",
                  [&] {
                      harvex_code = std::system(
                          (std::string(QUINDAR_HARVEX) + " SESSION1.CAP </dev/null >/dev/null 2>&1")
                              .c_str());
                      after_harvex = ReadFolder();
                  }},
                 {"after_first", [&] { after_first = ReadFolder(); }},
                 {"after_second", [&] { after_second = ReadFolder(); }}});
    ASSERT_TRUE(run.script_ok) << run.error;
    ASSERT_EQ(harvex_code, 0);

    const std::vector<uint8_t>& merged = after_harvex.at("Planets.dat");
    ASSERT_EQ(merged.size(), 13 * kRecord);  // 7 of the fixture, 6 captured
    const int captured_at = RecordAt(merged, kCaptured);
    ASSERT_GE(captured_at, 7);

    // First save: in place, at the captured planet's record of the new file.
    std::vector<uint8_t> expected = merged;
    const RecordImage seen{kCaptured.x, kCaptured.y, 0,    100, "Seen", "",  9,   255, 9999,
                           9999,        9999,        9999, 255, 255,    255, 255, ""};
    const std::vector<uint8_t> seen_bytes = BytesOf(seen);
    std::copy(seen_bytes.begin(), seen_bytes.end(), expected.begin() + captured_at * kRecord);
    EXPECT_TRUE(RecordFieldsAre(after_first.at("Planets.dat"), captured_at, seen_bytes));
    EXPECT_EQ(after_first.at("Planets.dat"), expected);

    // Second save: a planet without a record goes after the converter's.
    const RecordImage blank{kNoRecord.x, kNoRecord.y, 0,    100, "",  "",  255, 255, 9999,
                            9999,        9999,        9999, 255, 255, 255, 255, ""};
    const std::vector<uint8_t> blank_bytes = BytesOf(blank);
    expected.insert(expected.end(), blank_bytes.begin(), blank_bytes.end());
    EXPECT_EQ(after_second.at("Planets.dat"), expected);

    // Every other file, temporary and backup files among them, is as the
    // converter left it, and no file came or went.
    for (FolderFiles* after : {&after_first, &after_second}) {
        after->erase("Planets.dat");
        FolderFiles others = after_harvex;
        others.erase("Planets.dat");
        EXPECT_EQ(*after, others);
    }
    // The map took in the converter's planets with the new index: the
    // player's captured planet is green.
    const TextSpec mark{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};
    const int cx = 12 * kMirecastle.x + 6;
    const int cy = 457 - 10 * kMirecastle.y;
    EXPECT_TRUE(SamePixels(
        TextPixels(mark, cx, cy, "*"),
        PixelsOfColour(run.shots.at("map"), 80 + cx - 5, 1 + cy - 4, 80 + cx + 5, 1 + cy + 4, 10)));
}

// While a save holds the lock, Harvex waits and changes nothing; it goes on
// once the lock is free.
TEST(ConverterAndSave, HarvexWaitsForTheLock) {
    TempWorkDir dir;
    WriteFixtureData();
    CopyCapture();
    const FolderFiles before = ReadFolder();
    ec::DataFolderLock save;
    ASSERT_TRUE(save.TryAcquire());

    const std::string harvex = QUINDAR_HARVEX;
    char* argv[] = {const_cast<char*>(harvex.c_str()), const_cast<char*>("SESSION1.CAP"), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, harvex.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);

    // For a while, Harvex is still running and has touched nothing.
    for (int i = 0; i < 20; ++i) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "Harvex ended while the lock was held";
        ASSERT_EQ(ReadFolder(), before);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    save.Release();
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(ec::FileExists("Planets.bak"));
    EXPECT_NE(ReadFolder().at("Planets.dat"), before.at("Planets.dat"));
}

}  // namespace
}  // namespace quindar::testing
