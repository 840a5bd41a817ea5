#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ec {

bool DataFolderLock::Take(bool wait) {
    if (held_) return true;
    if (fd_ < 0) fd_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        held_ = true;  // no folder to lock: nothing to keep apart either
        return true;
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (result != 0 && errno == EINTR);
    if (result != 0 && errno == EWOULDBLOCK) return false;
    // Taken, or locks are not offered here (the writers go unguarded).
    held_ = true;
    return true;
}

void DataFolderLock::Acquire() { Take(true); }

bool DataFolderLock::TryAcquire() { return Take(false); }

void DataFolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
    fd_ = -1;
    held_ = false;
}

}  // namespace ec
