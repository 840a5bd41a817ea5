/*
 * Checks that files are replaced so the old content survives any failure. WriteFileDurably and
 * CopyFileDurably build the new content under a temporary name from TempNameFor and put it in
 * place only when every step has worked, reusing the spelling a file already has on disk.
 * DurableWriter splits that work into Create, then Write and CopyRest in any mix, then Commit.
 * Dropping it before Commit leaves the old file and removes the temporary one. Each failure comes
 * back as a FileResult whose error is a DOS code and whose Place() names the step and the file.
 */
#include "common/durable_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "temp_dir.h"

namespace ec {
namespace {

using testing::FileSizeLimit;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, so the result
// compares directly with the mode given to chmod.
unsigned ModeOf(const char* name) {
    struct stat st;
    EXPECT_EQ(::stat(name, &st), 0) << name;
    return st.st_mode & 07777;
}

// Every file of the working folder, so a test can see nothing was left.
std::vector<std::string> FolderListing() {
    // Sorted, so a listing compares equal to an expected vector whatever order the directory
    // gives.
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
        names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The old file has 300 bytes and the new content 5. Reading back exactly 5 shows the old tail is
// gone, and the single name in the listing shows that neither a second spelling nor a temporary
// file is left.
TEST(DurableWrite, WritesTheWholeContentUnderTheExistingSpelling) {
    TempDir dir;
    WriteBytes("Navi.DAT", std::vector<uint8_t>(300, 9));
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5};
    const FileResult r = WriteFileDurably("Navi.Dat", data);
    EXPECT_TRUE(r.Ok()) << r.Place();
    EXPECT_EQ(ReadBytes("Navi.DAT"), data);
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"Navi.DAT"});
    // A new file gets the spelling given; an empty content is a file too.
    EXPECT_TRUE(WriteFileDurably("Imperi.Dat", {}).Ok());
    EXPECT_TRUE(std::filesystem::exists("Imperi.Dat"));
    EXPECT_EQ(std::filesystem::file_size("Imperi.Dat"), 0u);
}

TEST(DurableWrite, ReplacementKeepsThePermissionBits) {
    TempDir dir;
    // Even the read-only 0444 file is replaced without error, and each mode is carried over to the
    // new file.
    for (unsigned mode : {0444u, 0600u, 0640u}) {
        SCOPED_TRACE(mode);
        WriteBytes("Planets.dat", {7});
        ::chmod("Planets.dat", mode);
        ASSERT_TRUE(WriteFileDurably("Planets.dat", std::vector<uint8_t>{1, 2}).Ok());
        EXPECT_EQ(ModeOf("Planets.dat"), mode);
        EXPECT_EQ(ReadBytes("Planets.dat"), (std::vector<uint8_t>{1, 2}));
    }
}

TEST(DurableWrite, FailuresLeaveTheFileAsItWasAndNoTemporaryFile) {
    const std::vector<uint8_t> old_content(500, 3);
    const std::vector<uint8_t> new_content(5000, 4);
    {
        SCOPED_TRACE("full disk");
        TempDir dir;
        WriteBytes("Planets.dat", old_content);
        FileResult r;
        {
            // The limit is held only for this block, so reading back and listing afterwards run
            // without it. The error's place names the target, "Planets.dat", not the temporary
            // file.
            FileSizeLimit limit(1000);
            r = WriteFileDurably("Planets.dat", new_content);
        }
        EXPECT_EQ(r.error, IoError::kDiskWrite);
        EXPECT_EQ(r.Place(), "write Planets.dat");
        EXPECT_EQ(ReadBytes("Planets.dat"), old_content);
        EXPECT_EQ(FolderListing(), std::vector<std::string>{"Planets.dat"});
    }
    {
        SCOPED_TRACE("the name is a folder");
        TempDir dir;
        std::filesystem::create_directory("Planets.pos");
        // With a folder under the target name, the new content can still be written, and the
        // failure comes only at the rename, as access denied. The folder survives and the
        // temporary file is removed.
        const FileResult r = WriteFileDurably("Planets.pos", new_content);
        EXPECT_EQ(r.error, IoError::kAccessDenied);
        EXPECT_EQ(r.Place(), "rename Planets.pos");
        EXPECT_TRUE(std::filesystem::is_directory("Planets.pos"));
        EXPECT_EQ(FolderListing(), std::vector<std::string>{"Planets.pos"});
    }
    {
        SCOPED_TRACE("missing folder");
        TempDir dir;
        // A missing folder stops the write at the first step, creation, with "path not found".
        const FileResult r = WriteFileDurably("nofolder/Planets.pos", new_content);
        EXPECT_EQ(r.error, IoError::kPathNotFound);
        EXPECT_EQ(r.Place(), "create nofolder/Planets.pos");
    }
}

TEST(DurableCopy, CopiesByteForByteOverAnOlderBackup) {
    TempDir dir;
    std::vector<uint8_t> data(150000);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
    WriteBytes("Planets.Dat", data);
    WriteBytes("Planets.bak", std::vector<uint8_t>(200000, 1));
    // Both names are given in a spelling other than the one on disk, and both resolve to it. The
    // older backup is 200000 bytes, so reading back exactly the 150000 source bytes shows it was
    // cut to the new size.
    EXPECT_TRUE(CopyFileDurably("planets.dat", "PLANETS.BAK").Ok());
    EXPECT_EQ(ReadBytes("Planets.bak"), data);
    WriteBytes("Empty.Dat", {});
    EXPECT_TRUE(CopyFileDurably("Empty.Dat", "Empty.Bak").Ok());
    EXPECT_TRUE(ReadBytes("Empty.Bak").empty());

    // A missing source fails at "open" under the name given; a missing destination folder fails
    // with "path not found".
    const FileResult absent = CopyFileDurably("absent", "x");
    EXPECT_EQ(absent.error, IoError::kFileNotFound);
    EXPECT_EQ(absent.Place(), "open absent");
    EXPECT_EQ(CopyFileDurably("Empty.Dat", "nofolder/Empty.Bak").error, IoError::kPathNotFound);
}

TEST(DurableCopy, AShortWriteIsAnErrorAndKeepsTheOldBackup) {
    TempDir dir;
    WriteBytes("Planets.dat", std::vector<uint8_t>(100000, 5));
    WriteBytes("Planets.bak", {1, 2, 3});
    FileResult r;
    {
        // A 4096-byte cap against a 100000-byte source forces a short write. It is reported under
        // the backup's name, the 3-byte old backup stays whole and no temporary file remains.
        FileSizeLimit limit(4096);
        r = CopyFileDurably("Planets.dat", "Planets.bak");
    }
    EXPECT_EQ(r.error, IoError::kDiskWrite);
    EXPECT_EQ(r.Place(), "write Planets.bak");
    EXPECT_EQ(ReadBytes("Planets.bak"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(TempNameFor("Planets.bak")));
}

// Pieces written, and the rest of a file copied after them: through the
// system's copy for a file, through read and write for a pipe, which the
// system cannot copy from.
TEST(DurableWriter, PiecesAndTheRestOfAFile) {
    TempDir dir;
    std::vector<uint8_t> source(300000);
    for (std::size_t i = 0; i < source.size(); ++i) source[i] = static_cast<uint8_t>(i * 13 + 1);
    WriteBytes("source.dat", source);
    // The descriptor is moved 1000 bytes in before copying, so the expected file is the three
    // written bytes followed by the source from byte 1000 on.
    const std::size_t skipped = 1000;
    std::vector<uint8_t> expected = {1, 2, 3};
    expected.insert(expected.end(), source.begin() + skipped, source.end());
    for (const bool from_pipe : {false, true}) {
        SCOPED_TRACE(from_pipe ? "from a pipe" : "from a file");
        WriteBytes("Planets.dat", {9});
        int fd = ::open("source.dat", O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::lseek(fd, static_cast<off_t>(skipped), SEEK_SET), static_cast<off_t>(skipped));
        if (from_pipe) {
            int ends[2];
            ASSERT_EQ(::pipe(ends), 0);
            // The child writes the rest of the source into the pipe and exits with 0 only if the
            // whole write went through. The parent closes its write end so the reader sees end of
            // file once the child is done, then reads from the pipe in place of the file.
            const pid_t feeder = ::fork();
            if (feeder == 0) {
                ::close(ends[0]);
                std::vector<uint8_t> rest(source.begin() + skipped, source.end());
                const bool all =
                    ::write(ends[1], rest.data(), rest.size()) == static_cast<ssize_t>(rest.size());
                ::_exit(all ? 0 : 1);
            }
            ::close(ends[1]);
            ::close(fd);
            fd = ends[0];
        }
        // The lower-case name resolves to the existing "Planets.dat", which is the name read back
        // after Commit.
        DurableWriter out("planets.DAT");
        ASSERT_TRUE(out.Create().Ok());
        ASSERT_TRUE(out.Write(std::vector<uint8_t>{1, 2, 3}).Ok());
        const FileResult copied = out.CopyRest(fd, "source.dat");
        ::close(fd);
        // Waits for every child until none is left. In the file case there is none, and the loop
        // ends at once.
        while (::wait(nullptr) > 0) {
        }
        EXPECT_TRUE(copied.Ok()) << copied.Place();
        EXPECT_EQ(ReadBytes("Planets.dat"), std::vector<uint8_t>{9});  // not yet in place
        ASSERT_TRUE(out.Commit().Ok());
        EXPECT_EQ(ReadBytes("Planets.dat"), expected);
        // After Commit only the target and the source remain, so the temporary file was moved into
        // place rather than left behind.
        EXPECT_EQ(FolderListing(), (std::vector<std::string>{"Planets.dat", "source.dat"}));
    }
}

// The writer is dropped without Commit while its temporary file exists. Afterwards the old two
// bytes are still there and the temporary file is gone.
TEST(DurableWriter, WithoutCommitTheFileStaysAsItWas) {
    TempDir dir;
    WriteBytes("Navi.Dat", {5, 6});
    {
        DurableWriter out("Navi.Dat");
        ASSERT_TRUE(out.Create().Ok());
        ASSERT_TRUE(out.Write(std::vector<uint8_t>(10000, 1)).Ok());
        EXPECT_TRUE(std::filesystem::exists(TempNameFor("Navi.Dat")));
    }
    EXPECT_EQ(ReadBytes("Navi.Dat"), (std::vector<uint8_t>{5, 6}));
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"Navi.Dat"});
}

TEST(DurableWrite, LeftoverTemporaryFileIsDiscarded) {
    TempDir dir;
    WriteBytes("Navi.Dat", {1});
    WriteBytes(TempNameFor("Navi.Dat"), {1, 2});
    // The leftover is found from a name spelled in another case. For a file with no leftover, the
    // call still reports success.
    EXPECT_TRUE(DiscardLeftoverTemp("navi.dat").Ok());
    EXPECT_TRUE(DiscardLeftoverTemp("Imperi.Dat").Ok());  // none there: fine
    EXPECT_EQ(FolderListing(), std::vector<std::string>{"Navi.Dat"});
}

}  // namespace
}  // namespace ec
