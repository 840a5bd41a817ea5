// The history of the runs: the line of run.txt read back, entries kept up
// to the limit and listed newest first, the newest undone (twice in a row),
// and a failed entry that leaves nothing behind.
#include "common/run_history.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/tests/temp_dir.h"

namespace ec {
namespace {

using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

namespace fs = std::filesystem;

TEST(RunHistory, TheLineOfARunNamesItsFiles) {
    struct Case {
        const char* name;
        std::vector<ChangedFile> files;
        std::string changes;  // the last part of the line
    };
    const std::vector<Case> cases = {
        {"one file changed", {{"Planets.pos", FileChange::kChanged}}, "changed: Planets.pos"},
        {"each kind, in the line's order",
         {{"StarBase.Dat", FileChange::kCreated},
          {"Planets.dat", FileChange::kChanged},
          {"Navi.Dat", FileChange::kRemoved},
          {"Imperi.Dat", FileChange::kChanged}},
         "changed: Planets.dat, Imperi.Dat; created: StarBase.Dat; removed: Navi.Dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string line = DescribeRun(0, "harvex", "my | game.cap", 4210, c.files);
        EXPECT_TRUE(line.ends_with(" | harvex | my | game.cap, 4210 bytes | " + c.changes)) << line;
        std::vector<ChangedFile> sorted;
        for (FileChange kind : {FileChange::kChanged, FileChange::kCreated, FileChange::kRemoved})
            for (const ChangedFile& f : c.files)
                if (f.change == kind) sorted.push_back(f);
        EXPECT_EQ(FilesOfRun(line), sorted);
    }
    EXPECT_TRUE(FilesOfRun("not a line of ours").empty());
    EXPECT_TRUE(FilesOfRun("a | b | c | renamed: X").empty());
}

// 25 runs: the last 20 are kept, numbered on, newest first; each entry
// holds the file as it stood before its run.
TEST(RunHistory, TheLastTwentyRunsAreKept) {
    TempDir dir;
    const std::vector<ChangedFile> files = {{"Planets.pos", FileChange::kChanged}};
    for (int run = 1; run <= 25; ++run) {
        WriteBytes("Planets.pos", {static_cast<uint8_t>(run)});
        std::string number;
        ASSERT_TRUE(KeepInHistory("run " + std::to_string(run), files, number).Ok());
        EXPECT_EQ(number, (run < 10 ? "000" : "00") + std::to_string(run));
    }
    const std::vector<HistoryEntry> entries = ListHistory();
    ASSERT_EQ(entries.size(), kHistoryKept);
    EXPECT_EQ(entries.front().number, "0025");
    EXPECT_EQ(entries.front().line, "run 25");
    EXPECT_EQ(entries.back().number, "0006");
    EXPECT_EQ(ReadBytes("History/0006/Planets.pos"), std::vector<uint8_t>{6});
    EXPECT_FALSE(fs::exists("History/0005"));
    for (const auto& e : fs::directory_iterator("History"))
        EXPECT_EQ(e.path().filename().string().size(), 4u) << e.path();
}

// Undone twice in a row: each undo puts back the files of the newest entry
// (a file its run created is removed) and removes the entry; with the
// history empty there is nothing to undo.
TEST(RunHistory, UndoTwiceInARow) {
    TempDir dir;
    WriteBytes("Planets.dat", {1});
    WriteBytes("Navi.Dat", {2});
    std::string number;
    // Run 1 changes Planets.dat; run 2 changes it again and creates Navi.Dat
    // (which the test writes as if it did) and removes nothing.
    const std::vector<ChangedFile> first = {{"Planets.dat", FileChange::kChanged},
                                            {"Navi.Dat", FileChange::kRemoved}};
    ASSERT_TRUE(KeepInHistory(DescribeRun(0, "harvex", "a.cap", 1, first), first, number).Ok());
    WriteBytes("Planets.dat", {3});
    fs::remove("Navi.Dat");
    const std::vector<ChangedFile> second = {{"Planets.dat", FileChange::kChanged},
                                             {"StarBase.Dat", FileChange::kCreated}};
    ASSERT_TRUE(KeepInHistory(DescribeRun(0, "harvex", "b.cap", 1, second), second, number).Ok());
    WriteBytes("Planets.dat", {5});
    WriteBytes("StarBase.Dat", {6});

    HistoryEntry undone;
    bool found = false;
    ASSERT_TRUE(UndoNewestRun(undone, found).Ok());
    EXPECT_TRUE(found);
    EXPECT_EQ(undone.number, "0002");
    EXPECT_EQ(ReadBytes("Planets.dat"), std::vector<uint8_t>{3});
    EXPECT_FALSE(fs::exists("StarBase.Dat"));
    EXPECT_FALSE(fs::exists("Navi.Dat"));

    ASSERT_TRUE(UndoNewestRun(undone, found).Ok());
    EXPECT_EQ(undone.number, "0001");
    EXPECT_EQ(ReadBytes("Planets.dat"), std::vector<uint8_t>{1});
    EXPECT_EQ(ReadBytes("Navi.Dat"), std::vector<uint8_t>{2});
    EXPECT_TRUE(ListHistory().empty());

    ASSERT_TRUE(UndoNewestRun(undone, found).Ok());
    EXPECT_FALSE(found);
    EXPECT_EQ(ReadBytes("Planets.dat"), std::vector<uint8_t>{1});
}

// A disk that fills while the entry is written: the failure is reported,
// and no entry, temporary folder or new History folder stays.
TEST(RunHistory, AFailedEntryLeavesNothing) {
    TempDir dir;
    WriteBytes("Planets.dat", std::vector<uint8_t>(20000, 7));
    const std::vector<ChangedFile> files = {{"Planets.dat", FileChange::kChanged}};
    std::string number;
    FileResult result;
    {
        FileSizeLimit limit(4096);
        result = KeepInHistory("run", files, number);
    }
    EXPECT_EQ(result.error, IoError::kDiskWrite);
    EXPECT_FALSE(fs::exists("History"));
    EXPECT_TRUE(ListHistory().empty());
}

}  // namespace
}  // namespace ec
