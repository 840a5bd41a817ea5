// Watching the data files while the viewer runs: Harvex (or a player's
// editor) replacing Planets.Pos, Planets.dat, Imperi.Dat, Profilo.Dat,
// Navi.Dat, StarBase.Dat or Contatti.Dat is noticed through inotify on the
// data folder, or, where that is not to be had, by looking at the files at
// most once a second. The tables are then loaded anew as at start, under the
// data folder's lock (Harvex holds it around its whole update) and all at
// once: a file that cannot be read at that moment, or a lock that is taken,
// leaves the tables as they were and is tried again a moment later, so the
// viewer never shows a mix of an old and a new file of one update.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "quindar/viewer.h"

namespace quindar {

class DataWatcher {
  public:
    // How long a failed reload waits before the next try.
    static constexpr int64_t kRetryMs = 200;
    // How often the files are looked at without inotify.
    static constexpr int64_t kLookMs = 1000;

    // Watches the current folder; `now_ms` answers a steady clock in
    // milliseconds. `use_inotify` false looks at the files instead.
    explicit DataWatcher(std::function<int64_t()> now_ms = {}, bool use_inotify = true);
    ~DataWatcher();
    DataWatcher(const DataWatcher&) = delete;
    DataWatcher& operator=(const DataWatcher&) = delete;

    bool uses_inotify() const { return fd_ >= 0; }

    // Whether a data file changed since the last successful reload (or a
    // reload failed and its retry is due).
    bool ChangeDue();
    // A reload succeeded: the files as they stand now are the loaded ones.
    void Loaded();
    // A reload could not be done now: try again in kRetryMs.
    void RetryLater();
    // Tries since the change was noticed.
    int retries() const { return retries_; }
    // A file of records cut inside a record is taken for one being written
    // for this many tries, then loaded as at start (whole records only).
    static constexpr int kCutFileTries = 10;

  private:
    // Whether the inotify queue or the files' look tells of a change.
    bool TakeNotices();
    std::string Look() const;

    std::function<int64_t()> now_ms_;
    int fd_ = -1;
    bool changed_ = false;
    int64_t retry_at_ = -1;
    int retries_ = 0;
    int64_t next_look_ = 0;
    std::string last_look_;
};

// One step of the command loops: when a change is due, loads the tables
// anew and answers true (the caller redraws what it shows); the window
// title then shows "Quindar — updated HH:MM:SS". False when nothing changed
// or the reload must wait.
bool ReloadIfChanged(Viewer& v);

// The title after an update at the local time given.
std::string UpdatedTitle(int hour, int minute, int second);

}  // namespace quindar
