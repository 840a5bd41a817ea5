// Writing one record in place: the whole record at its offset and nothing
// around it, reads through the same file see it, and the identity that
// tells a file renamed into place from the one opened earlier.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "common/dos_files.h"
#include "temp_dir.h"

namespace ec {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

constexpr std::size_t kSize = 5;

TEST(RecordWrite, WholeRecordAtItsOffsetAndNothingElse) {
    struct Case {
        const char* name;
        long record;
        std::vector<uint8_t> before;
        std::vector<uint8_t> after;
    };
    const std::vector<uint8_t> rec = {1, 2, 3, 4, 5};
    const Case cases[] = {
        {"first", 0, {9, 9, 9, 9, 9, 8, 8, 8, 8, 8}, {1, 2, 3, 4, 5, 8, 8, 8, 8, 8}},
        {"last", 1, {9, 9, 9, 9, 9, 8, 8, 8, 8, 8}, {9, 9, 9, 9, 9, 1, 2, 3, 4, 5}},
        {"append",
         2,
         {9, 9, 9, 9, 9, 8, 8, 8, 8, 8},
         {9, 9, 9, 9, 9, 8, 8, 8, 8, 8, 1, 2, 3, 4, 5}},
        // A partial last record is written over, as an append does.
        {"over a partial tail", 1, {9, 9, 9, 9, 9, 7, 7}, {9, 9, 9, 9, 9, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteBytes("Planets.dat", c.before);
        RecordFile file(kSize);
        ASSERT_EQ(file.Open("Planets.dat"), IoError::kNone);
        // A read first fills the stream's buffer with the old bytes.
        std::vector<uint8_t> old(kSize);
        ASSERT_EQ(file.ReadRaw(old), IoError::kNone);
        ASSERT_EQ(file.WriteRecordDurably(c.record, rec), IoError::kNone);
        EXPECT_EQ(file.Position(), c.record + 1);
        EXPECT_EQ(ReadBytes("Planets.dat"), c.after);
        // Reads through the same file see the new record.
        std::vector<uint8_t> back(kSize);
        ASSERT_EQ(file.Seek(c.record), IoError::kNone);
        ASSERT_EQ(file.ReadRaw(back), IoError::kNone);
        EXPECT_EQ(back, rec);
    }
}

TEST(RecordWrite, RefusesAWrongSizeOrAClosedFile) {
    TempDir dir;
    WriteBytes("Planets.dat", {9, 9, 9, 9, 9});
    RecordFile file(kSize);
    EXPECT_EQ(file.WriteRecordDurably(0, std::vector<uint8_t>(kSize)), IoError::kFileNotOpen);
    ASSERT_EQ(file.Open("Planets.dat"), IoError::kNone);
    EXPECT_EQ(file.WriteRecordDurably(0, std::vector<uint8_t>(kSize - 1)), IoError::kDiskWrite);
    EXPECT_EQ(ReadBytes("Planets.dat"), (std::vector<uint8_t>{9, 9, 9, 9, 9}));
}

TEST(FileIdentity, TellsTheFileUnderTheNameFromTheOneOpened) {
    TempDir dir;
    WriteBytes("Planets.dat", {1, 2, 3, 4, 5});
    RecordFile file(kSize);
    ASSERT_EQ(file.Open("planets.DAT"), IoError::kNone);
    FileIdentity opened;
    FileIdentity named;
    ASSERT_EQ(file.Identity(opened), IoError::kNone);
    ASSERT_EQ(IdentityOf("PLANETS.dat", named), IoError::kNone);
    EXPECT_EQ(opened, named);

    // Our own append changes the size: the identity is taken again after it.
    ASSERT_EQ(file.WriteRecordDurably(1, std::vector<uint8_t>(kSize, 6)), IoError::kNone);
    ASSERT_EQ(IdentityOf("Planets.dat", named), IoError::kNone);
    EXPECT_NE(opened, named);
    ASSERT_EQ(file.Identity(opened), IoError::kNone);
    EXPECT_EQ(opened, named);

    // Another file renamed into place, even of the same content and size.
    WriteBytes("Planets.new", ReadBytes("Planets.dat"));
    ASSERT_EQ(std::rename("Planets.new", "Planets.dat"), 0);
    ASSERT_EQ(IdentityOf("Planets.dat", named), IoError::kNone);
    EXPECT_NE(opened, named);

    EXPECT_EQ(IdentityOf("Missing.dat", named), IoError::kFileNotFound);
}

}  // namespace
}  // namespace ec
