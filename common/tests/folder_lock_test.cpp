// The data-folder lock: held by one holder at a time, dropped when the
// holder releases it or ends, and waited for by Acquire.
#include "common/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "temp_dir.h"

namespace ec {
namespace {

using testing::TempDir;

TEST(DataFolderLock, OneHolderAtATime) {
    TempDir dir;
    DataFolderLock first;
    DataFolderLock second;
    EXPECT_TRUE(first.TryAcquire());
    EXPECT_TRUE(first.held());
    EXPECT_FALSE(second.TryAcquire());
    EXPECT_FALSE(second.held());
    first.Release();
    EXPECT_TRUE(second.TryAcquire());
    // Another folder has its own lock.
    std::filesystem::create_directory("other");
    std::filesystem::current_path("other");
    DataFolderLock elsewhere;
    EXPECT_TRUE(elsewhere.TryAcquire());
    std::filesystem::current_path("..");
}

// A program that holds the lock and ends without releasing it: the lock is
// free again, and Acquire in the meantime waited for it.
TEST(DataFolderLock, DroppedWhenTheHolderEndsAndWaitedFor) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        DataFolderLock lock;
        lock.Acquire();
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::filesystem::create_directory("child_done");
        ::_exit(0);  // ends holding the lock
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    DataFolderLock lock;
    EXPECT_FALSE(lock.TryAcquire());
    lock.Acquire();
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(std::filesystem::exists("child_done"));
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace ec
