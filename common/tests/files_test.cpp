#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <random>
#include <tuple>

#include "common/dos_files.h"
#include "temp_dir.h"

namespace ec {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(FileNames, MatchWithoutRegardToLetterCase) {
    TempDir dir;
    WriteBytes("Planets.Dat", {1, 2, 3});
    EXPECT_EQ(ResolveName("Planets.dat"), "Planets.Dat");
    EXPECT_EQ(ResolveName("PLANETS.DAT"), "Planets.Dat");
    EXPECT_EQ(ResolveName("Planets.Dat"), "Planets.Dat");
    EXPECT_EQ(ResolveName("Navi.Dat"), "Navi.Dat");  // absent: spelling kept
    EXPECT_TRUE(FileExists("planets.dat"));
    EXPECT_FALSE(FileExists("navi.dat"));
    // A path keeps its folder and matches only the last component.
    std::filesystem::create_directory("Sub");
    WriteBytes("Sub/Imperi.Dat", {});
    EXPECT_EQ(ResolveName("Sub/IMPERI.dat"), "Sub/Imperi.Dat");
}

TEST(FileNames, ExactSpellingWinsOverOtherCases) {
    TempDir dir;
    WriteBytes("planets.dat", {1});
    WriteBytes("Planets.dat", {2});
    EXPECT_EQ(ResolveName("Planets.dat"), "Planets.dat");
    EXPECT_EQ(ResolveName("PLANETS.DAT"), "Planets.dat");  // first in sorted order
}

TEST(FileNames, CreatingReusesTheExistingSpelling) {
    TempDir dir;
    WriteBytes("Planets.Dat", std::vector<uint8_t>(210, 7));
    RecordFile f(PlanetRecord::kSize);
    ASSERT_EQ(f.Create("Planets.dat"), IoError::kNone);
    EXPECT_EQ(f.Name(), "Planets.Dat");
    f.Close();
    EXPECT_FALSE(std::filesystem::exists("Planets.dat") &&
                 std::filesystem::equivalent("Planets.dat", "Planets.Dat") == false);
    EXPECT_TRUE(ReadBytes("Planets.Dat").empty());
}

TEST(FileOperations, RenameAndErase) {
    TempDir dir;
    WriteBytes("Planets.Dat", {1});
    EXPECT_EQ(RenameFile("planets.dat", "Planets.Tmp"), IoError::kNone);
    EXPECT_TRUE(FileExists("planets.tmp"));
    EXPECT_FALSE(FileExists("planets.dat"));
    EXPECT_EQ(RenameFile("missing.dat", "x.dat"), IoError::kFileNotFound);
    WriteBytes("Other.Dat", {2});
    // Renaming onto an existing name fails as it does on DOS.
    EXPECT_EQ(RenameFile("Planets.Tmp", "OTHER.DAT"), IoError::kAccessDenied);
    EXPECT_EQ(ReadBytes("Other.Dat"), std::vector<uint8_t>{2});
    EXPECT_EQ(EraseFile("other.dat"), IoError::kNone);
    EXPECT_EQ(EraseFile("other.dat"), IoError::kFileNotFound);
}

TEST(RecordFiles, WriteReadSeekAndPartialLastRecord) {
    TempDir dir;
    RecordFile f(FleetRecord::kSize);
    ASSERT_EQ(f.Create("Navi.Dat"), IoError::kNone);
    for (int16_t n = 1; n <= 3; ++n) {
        FleetRecord r;
        r.number = n;
        r.orders.Set("Patrol");
        ASSERT_EQ(f.Write(r), IoError::kNone);
    }
    long count = 0;
    ASSERT_EQ(f.Size(count), IoError::kNone);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(f.Seek(1), IoError::kNone);
    FleetRecord r;
    ASSERT_EQ(f.Read(r), IoError::kNone);
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(f.Position(), 2);
    EXPECT_EQ(f.Seek(4), IoError::kDiskRead);
    ASSERT_EQ(f.Close(), IoError::kNone);
    EXPECT_EQ(f.Close(), IoError::kFileNotOpen);

    // A partial last record is not counted and never read.
    auto bytes = ReadBytes("Navi.Dat");
    bytes.resize(bytes.size() + 20, 0x55);
    WriteBytes("Navi.Dat", bytes);
    std::vector<FleetRecord> all;
    ASSERT_EQ(ReadAllRecords("NAVI.DAT", all), IoError::kNone);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2].number, 3);
    RecordFile g(FleetRecord::kSize);
    ASSERT_EQ(g.Open("Navi.Dat"), IoError::kNone);
    ASSERT_EQ(g.Seek(3), IoError::kNone);
    EXPECT_TRUE(g.AtEnd());
    EXPECT_EQ(g.Read(r), IoError::kDiskRead);
}

// Reads and writes at any position, mixed in any order, see what an
// unbuffered file would: checked against a byte image of the file.
TEST(RecordFiles, MixedReadsWritesAndSeeksMatchTheFileImage) {
    TempDir dir;
    constexpr std::size_t kSize = 3;
    RecordFile f(kSize);
    ASSERT_EQ(f.Create("mixed.dat"), IoError::kNone);
    std::vector<uint8_t> image;
    std::mt19937 random(7);
    for (int step = 0; step < 2000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const long count = static_cast<long>(image.size() / kSize);
        const int what = static_cast<int>(random() % 4);
        if (what == 0) {
            const long to = static_cast<long>(random() % static_cast<unsigned>(count + 1));
            ASSERT_EQ(f.Seek(to), IoError::kNone);
        } else if (what == 1) {
            const std::array<uint8_t, kSize> record = {static_cast<uint8_t>(step),
                                                       static_cast<uint8_t>(step >> 8), 0xA5};
            const auto at = static_cast<std::size_t>(f.Position()) * kSize;
            ASSERT_EQ(f.WriteRaw(record), IoError::kNone);
            if (image.size() < at + kSize) image.resize(at + kSize);
            std::copy(record.begin(), record.end(), image.begin() + static_cast<long>(at));
        } else if (what == 2) {
            std::array<uint8_t, kSize> record{};
            const long at = f.Position();
            if (at < count) {
                ASSERT_EQ(f.ReadRaw(record), IoError::kNone);
                EXPECT_TRUE(std::equal(record.begin(), record.end(),
                                       image.begin() + at * static_cast<long>(kSize)));
            } else {
                EXPECT_EQ(f.ReadRaw(record), IoError::kDiskRead);
            }
        } else {
            long size = 0;
            ASSERT_EQ(f.Size(size), IoError::kNone);
            EXPECT_EQ(size, count);
        }
    }
    ASSERT_EQ(f.Close(), IoError::kNone);
    EXPECT_EQ(ReadBytes("mixed.dat"), image);
}

// Records are written through a buffer; a write that fails at the device
// (here /dev/full, which takes no byte) is still reported, by the next
// flush, size, seek or close.
TEST(RecordFiles, FailedBufferedWriteIsReportedLater) {
    const std::vector<uint8_t> record(FleetRecord::kSize, 1);
    using Report = IoError (*)(RecordFile&);
    const std::vector<std::pair<const char*, Report>> reports = {
        {"Flush", [](RecordFile& f) { return f.Flush(); }},
        {"Size",
         [](RecordFile& f) {
             long n;
             return f.Size(n);
         }},
        {"Seek", [](RecordFile& f) { return f.Seek(0); }},
        {"Close", [](RecordFile& f) { return f.Close(); }},
    };
    for (const auto& [name, report] : reports) {
        SCOPED_TRACE(name);
        RecordFile f(FleetRecord::kSize);
        ASSERT_EQ(f.Create("/dev/full"), IoError::kNone);
        ASSERT_EQ(f.WriteRaw(record), IoError::kNone);
        EXPECT_EQ(report(f), IoError::kDiskWrite);
    }
}

// Block reads see the records still in the stream's buffer, stop short only
// at the end of the file and leave the record position where it was.
TEST(RecordFiles, BlockReadsFromAnOffset) {
    TempDir dir;
    RecordFile f(4);
    ASSERT_EQ(f.Create("b.dat"), IoError::kNone);
    for (uint8_t i = 0; i < 5; ++i) {
        const std::array<uint8_t, 4> record = {i, i, i, i};
        ASSERT_EQ(f.WriteRaw(record), IoError::kNone);
    }
    struct Case {
        std::size_t offset;
        std::size_t want;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {0, 6, {0, 0, 0, 0, 1, 1}},
        {14, 10, {3, 3, 4, 4, 4, 4}},  // short: the end of the file
        {20, 4, {}},
        {30, 4, {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out(c.want, 99);
        std::size_t got = 123;
        EXPECT_EQ(f.ReadBytesAt(c.offset, out, got), IoError::kNone) << c.offset;
        out.resize(got);
        EXPECT_EQ(out, c.bytes) << "from " << c.offset;
    }
    EXPECT_EQ(f.Position(), 5);
    EXPECT_EQ(f.Close(), IoError::kNone);
    std::size_t got = 0;
    std::vector<uint8_t> out(4);
    EXPECT_EQ(f.ReadBytesAt(0, out, got), IoError::kFileNotOpen);
}

TEST(RecordFiles, OpenFailuresGiveDosErrorCodes) {
    TempDir dir;
    RecordFile f(47);
    EXPECT_EQ(f.Open("Imperi.Dat"), IoError::kFileNotFound);
    // A missing folder is "path not found" (3) on creation, as on DOS.
    EXPECT_EQ(f.Create("nofolder/Imperi.Dat"), IoError::kPathNotFound);
    std::filesystem::create_directory("Imperi.Dat");
    EXPECT_EQ(f.Open("Imperi.Dat"), IoError::kAccessDenied);
    std::vector<EmpireRecord> none;
    EXPECT_EQ(ReadAllRecords("absent.dat", none), IoError::kFileNotFound);
    EXPECT_TRUE(none.empty());
}

// Runs `body` in a child process with its standard output caught; gives
// the output and the exit status.
std::pair<std::string, int> RunInChild(void (*body)()) {
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        body();
        std::_Exit(77);  // body was expected to end the process itself
    }
    ::close(fds[1]);
    std::string out;
    char buf[256];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST(RuntimeErrorReport, WritesTheReportAndExitsWithTheCode) {
    auto [out, code] = RunInChild([] { Check(IoError::kDiskWrite, "write", "Planets.Pos"); });
    EXPECT_EQ(out, "Runtime error 101 at write Planets.Pos.\n");
    EXPECT_EQ(code, 101);

    // Shutdown hooks run before the report, so a console can give the
    // terminal back first.
    std::tie(out, code) = RunInChild([] {
        AddShutdownHook([] { std::printf("restored\n"); });
        Check(IoError::kFileNotFound, "open", "Planets.Pos");
    });
    EXPECT_EQ(out, "restored\nRuntime error 2 at open Planets.Pos.\n");
    EXPECT_EQ(code, 2);

    Check(IoError::kNone, "open", "never");  // no error: returns
}

}  // namespace
}  // namespace ec
