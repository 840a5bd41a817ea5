// The advisory lock that keeps the writers of the data files apart: Harvex
// holds it around its whole update and the viewer around each planet save,
// so that their writes never interleave. It is a flock on the current
// folder, where the data files live; the system drops it when the holder
// ends, however it ends, so a stopped run never leaves it taken.
//
// Where the file system offers no locks, taking it succeeds without a lock:
// the programs then work as they would without one.
#pragma once

namespace ec {

class DataFolderLock {
  public:
    DataFolderLock() = default;
    ~DataFolderLock() { Release(); }
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Waits as long as another program holds the lock, then takes it.
    void Acquire();
    // Takes the lock when no other program holds it; false, without
    // waiting, when one does.
    bool TryAcquire();
    void Release();
    bool held() const { return held_; }

  private:
    bool Take(bool wait);

    int fd_ = -1;
    bool held_ = false;
};

}  // namespace ec
