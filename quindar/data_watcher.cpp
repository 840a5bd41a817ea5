/*
 * Notices changes to the data files and reloads the viewer's tables once they look settled.
 * DataWatcher sums each file up as a look string of inode, size and modification time; with
 * inotify, an event naming a data file prompts a fresh look, otherwise a look is taken every
 * kLookMs. ChangeDue holds a noticed change until Loaded clears it, and RetryLater pushes the next
 * try kRetryMs ahead. ReloadIfChanged loads into fresh tables under the folder lock and copies
 * them over the viewer's only when every file loaded.
 */
#include "quindar/data_watcher.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>

#include "common/dos_files.h"
#include "common/folder_lock.h"
#include "quindar/data_folder.h"
#include "quindar/data_loading.h"
#include "quindar/window_keys.h"

namespace quindar {
namespace {

int64_t SteadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Whether every file of records holds whole records: one cut inside a record
// is most likely being written in place.
bool RecordFilesWhole() {
    const std::pair<const char*, std::size_t> files[] = {
        {kPlanetFile, ec::PlanetRecord::kSize},   {kEmpireFile, ec::EmpireRecord::kSize},
        {kFleetFile, ec::FleetRecord::kSize},     {kStarbaseFile, ec::StarbaseRecord::kSize},
        {kContactFile, ec::ContactRecord::kSize}, {kPositionFile, ec::PositionGrid::kSize},
        {kProfileFile, ec::ProfileRecord::kSize}};
    for (const auto& [name, size] : files) {
        struct stat st {};
        // A missing file is skipped and counts as whole.
        if (::stat(ec::ResolveName(name).c_str(), &st) != 0) continue;
        // For example, a Contatti.Dat one and a half records long leaves a remainder and fails the
        // test.
        if (static_cast<std::size_t>(st.st_size) % size != 0) return false;
    }
    return true;
}

}  // namespace

DataWatcher::DataWatcher(std::function<int64_t()> now_ms, bool use_inotify)
    : now_ms_(now_ms ? std::move(now_ms) : SteadyMs) {
    if (use_inotify) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // When the watch cannot be added the descriptor is closed, and fd_ of -1 makes TakeNotices
        // poll the files instead.
        if (fd_ >= 0 && ::inotify_add_watch(fd_, ".",
                                            IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                                IN_CREATE | IN_DELETE | IN_MODIFY) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    // The files as they stand at construction are taken as loaded, so no reload is due at once.
    last_look_ = Look();
    next_look_ = now_ms_() + kLookMs;
}

DataWatcher::~DataWatcher() {
    if (fd_ >= 0) ::close(fd_);
}

std::string DataWatcher::Look() const {
    std::string look;
    for (const char* name : kDataFiles) {
        struct stat st {};
        if (::stat(ec::ResolveName(name).c_str(), &st) != 0) {
            // A missing file has its own mark, so a file appearing or vanishing changes the look.
            look += "-;";
            continue;
        }
        look += std::to_string(st.st_ino) + ":" + std::to_string(st.st_size) + ":" +
                std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + ";";
    }
    return look;
}

bool DataWatcher::TakeNotices() {
    if (fd_ >= 0) {
        bool seen = false;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            // The descriptor is non-blocking, so reading stops once the queue is empty.
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && IsDataFileName(e->name)) seen = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        // A file opened for writing and closed unchanged (as the viewer's
        // own files are, each time they are opened again) is no change.
        return seen && Look() != last_look_;
    }
    if (now_ms_() < next_look_) return false;
    next_look_ = now_ms_() + kLookMs;
    return Look() != last_look_;
}

bool DataWatcher::ChangeDue() {
    if (TakeNotices()) changed_ = true;
    if (!changed_) return false;
    // A retry_at_ of -1 means no failed reload is waiting.
    return retry_at_ < 0 || now_ms_() >= retry_at_;
}

void DataWatcher::Loaded() {
    changed_ = false;
    retry_at_ = -1;
    retries_ = 0;
    last_look_ = Look();
}

void DataWatcher::RetryLater() {
    retry_at_ = now_ms_() + kRetryMs;
    ++retries_;
}

std::string UpdatedTitle(int hour, int minute, int second) {
    char text[64];
    std::snprintf(text, sizeof text, "%s \u2014 updated %02d:%02d:%02d", kWindowTitle, hour, minute,
                  second);
    return text;
}

bool ReloadIfChanged(Viewer& v) {
    if (v.watcher == nullptr || !v.watcher->ChangeDue()) return false;
    ec::DataFolderLock lock;
    auto fresh = std::make_unique<Tables>();
    // A cut file holds off the reload only for the first kCutFileTries tries; after that the
    // tables load as they are.
    const bool cut = !RecordFilesWhole() && v.watcher->retries() < DataWatcher::kCutFileTries;
    if (cut || !lock.TryAcquire() || !LoadTables(*fresh).Ok()) {
        v.watcher->RetryLater();
        return false;
    }
    // All files read: the new tables take the place of the old ones at once.
    static_cast<TableData&>(v) = static_cast<const TableData&>(*fresh);
    fresh.reset();  // its files closed before the viewer's open again
    if (!ReopenFiles(v).Ok()) {
        v.watcher->RetryLater();
        return false;
    }
    v.watcher->Loaded();
    if (v.window_keys != nullptr) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        v.window_keys->SetBaseTitle(UpdatedTitle(local.tm_hour, local.tm_min, local.tm_sec));
    }
    return true;
}

}  // namespace quindar
