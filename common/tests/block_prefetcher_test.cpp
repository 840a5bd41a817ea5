#include "common/block_prefetcher.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "temp_dir.h"

namespace ec {
namespace {

// Blocks of 16 bytes, block i filled with the byte 'A' + i.
std::vector<uint8_t> Blocks(int count) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < count; ++i) bytes.insert(bytes.end(), 16, static_cast<uint8_t>('A' + i));
    return bytes;
}

bool Filled(const BlockPrefetcher::Block& block, int index) {
    if (block.size != 16) return false;
    for (std::size_t i = 0; i < block.size; ++i) {
        if (block.data[i] != 'A' + index) return false;
    }
    return true;
}

// With the fewest buffers, the thread is one block ahead at most: the block
// handed out last and the one before it must still hold their bytes after
// the thread has had time to read all it may.
TEST(BlockPrefetcher, BlocksInOrderAndTheLastTwoKept) {
    testing::TempDir dir;
    testing::WriteBytes("blocks", Blocks(12));
    const int fd = ::open("blocks", O_RDONLY);
    ASSERT_GE(fd, 0);
    {
        BlockPrefetcher prefetcher(fd, 16, 3, 0);
        BlockPrefetcher::Block previous;
        for (int i = 0; i < 12; ++i) {
            const BlockPrefetcher::Block block = prefetcher.Next();
            ASSERT_EQ(block.error, 0);
            EXPECT_FALSE(block.ends_text);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            EXPECT_TRUE(Filled(block, i)) << i;
            if (i > 0) {
                EXPECT_TRUE(Filled(previous, i - 1)) << i;
            }
            previous = block;
        }
        const BlockPrefetcher::Block end = prefetcher.Next();
        EXPECT_EQ(end.size, 0u);
        EXPECT_EQ(end.error, 0);
    }
    ::close(fd);
}

// A Ctrl-Z ends the text within its block; reading starts at the file's
// position; a prefetcher dropped before the end stops at once.
TEST(BlockPrefetcher, CtrlZEndsTheTextAndAStopIsPrompt) {
    testing::TempDir dir;
    std::vector<uint8_t> bytes = Blocks(6);
    bytes[3 * 16 + 5] = 26;
    testing::WriteBytes("blocks", bytes);
    const int fd = ::open("blocks", O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::lseek(fd, 16, SEEK_SET), 16);
    {
        BlockPrefetcher prefetcher(fd, 16, 4, 8);
        EXPECT_TRUE(Filled(prefetcher.Next(), 1));
        EXPECT_TRUE(Filled(prefetcher.Next(), 2));
        const BlockPrefetcher::Block last = prefetcher.Next();
        EXPECT_TRUE(last.ends_text);
        EXPECT_EQ(last.size, 5u);
        EXPECT_EQ(std::string(last.data, last.data + last.size), "DDDDD");
    }
    ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
    { BlockPrefetcher dropped(fd, 1, 3, 0); }
    ::close(fd);
}

}  // namespace
}  // namespace ec
