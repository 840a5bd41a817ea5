#include "follow.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/folder_lock.h"
#include "common/runtime_error.h"
#include "conkit/headless.h"
#include "data_update.h"
#include "flow.h"
#include "run_state.h"
#include "scanner.h"

namespace harvex {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

volatile std::sig_atomic_t stop_requested = 0;

void RequestStop(int) { stop_requested = 1; }

// Ctrl-C, SIGTERM and SIGHUP only ask the follow to end; they are held
// back while an update runs, so it completes first.
class StopSignals {
  public:
    StopSignals() {
        struct sigaction action {};
        action.sa_handler = RequestStop;
        sigemptyset(&action.sa_mask);
        for (int s : {SIGINT, SIGTERM, SIGHUP}) {
            sigaction(s, &action, nullptr);
            sigaddset(&set_, s);
        }
    }
    void Hold() { sigprocmask(SIG_BLOCK, &set_, nullptr); }
    void Release() { sigprocmask(SIG_UNBLOCK, &set_, nullptr); }

  private:
    sigset_t set_{};
};

// Wakes when the folder of the capture changes (inotify), or after the
// poll interval where the system gives no notice.
class Waiter {
  public:
    explicit Waiter(const std::string& capture) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return;
        const std::string folder = fs::path(capture).parent_path().string();
        const uint32_t events = IN_MODIFY | IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_CLOSE_WRITE;
        if (::inotify_add_watch(fd_, folder.empty() ? "." : folder.c_str(), events) < 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~Waiter() {
        if (fd_ >= 0) ::close(fd_);
    }
    void Wait(int timeout_ms) {
        if (fd_ < 0) {
            ::poll(nullptr, 0, timeout_ms);
            return;
        }
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) > 0) {
            char events[4096];
            while (::read(fd_, events, sizeof events) > 0) {
            }
        }
    }

  private:
    int fd_ = -1;
};

// The data files as they stood when the follow started, copied aside: each
// update merges over them, as a normal run on the text read so far would.
class Baseline {
  public:
    ~Baseline() { Drop(); }
    bool Take(std::FILE* out) {
        Drop();
        std::string pattern = (fs::temp_directory_path() / "harvex-follow-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(out, "Cannot make a folder for the files before the session.\n");
            return false;
        }
        folder_ = pattern;
        for (const DataFile& file : kDataFiles) {
            if (!ec::FileExists(file.name)) continue;
            const ec::FileResult r = ec::CopyFileDurably(file.name, folder_ + "/" + file.name);
            if (!r.Ok()) {
                std::fprintf(out, "%s\n", ec::RuntimeErrorReport(r.error, r.Place()).c_str());
                error_ = static_cast<int>(r.error);
                return false;
            }
        }
        return true;
    }
    const std::string& folder() const { return folder_; }
    int error() const { return error_; }

  private:
    void Drop() {
        if (folder_.empty()) return;
        std::error_code ec;
        fs::remove_all(folder_, ec);
        folder_.clear();
    }
    std::string folder_;
    int error_ = 1;
};

struct FollowState {
    std::vector<uint8_t> text;  // the capture read so far
    ec::FileIdentity identity;  // the file it was read from
    bool reading = false;       // a file is being followed
    bool history_kept = false;
    std::size_t lines_shown = 0;   // progress lines of the scans written so far
    std::size_t updated_size = 0;  // the text the files were last brought to
    Clock::time_point grown;
};

// How an update ended.
enum class UpdateEnd { kDone, kWaitForMore, kStop };

// Brings the data files to what a normal run on the text read up to its
// last line end leaves. Writes the progress lines not written before.
UpdateEnd Update(const FollowOptions& options, const Baseline& baseline, FollowState& follow,
                 std::FILE* out, int& code) {
    std::size_t end = follow.text.size();
    while (end > 0 && follow.text[end - 1] != '\r' && follow.text[end - 1] != '\n') --end;
    if (end == 0 || end == follow.updated_size) return UpdateEnd::kWaitForMore;

    conkit::HeadlessConsole console(
        conkit::HeadlessOptions{conkit::kModeMono, conkit::kEquipmentMono80});
    RunState state;
    state.console = &console;
    state.capture_name = options.capture_name;
    state.capture_path = options.capture_path;
    state.new_game = options.new_game;
    state.baseline_folder = baseline.folder();
    state.history_kept = follow.history_kept;
    state.capture.OpenBytes(
        std::vector<uint8_t>(follow.text.begin(), follow.text.begin() + static_cast<long>(end)));

    ec::DataFolderLock lock;
    lock.Acquire();
    auto finish = [&](UpdateEnd how) {
        const std::vector<std::string> lines = console.headless().TranscriptLines();
        for (; follow.lines_shown < lines.size(); ++follow.lines_shown) {
            const std::string& line = lines[follow.lines_shown];
            // The merge's own lines come with every update: only the scan's.
            if (line == "Updating file........") break;
            std::fprintf(out, "%s\n", line.c_str());
        }
        std::fflush(out);
        return how;
    };
    if (!StartCapturedPlanets(state)) {
        code = FileErrorCode(state);
        std::fprintf(out, "%s\n", RuntimeErrorLine(state).c_str());
        return UpdateEnd::kStop;
    }
    const bool scanned = ScanCapture(state);
    if (!scanned && state.capture_error) {
        // A report cut by the end of what has come so far is not broken:
        // the rest is still to come.
        if (state.capture.AtEnd()) return UpdateEnd::kWaitForMore;
        finish(UpdateEnd::kStop);
        std::fprintf(out, "Error encountered in capture file.\n");
        code = 1;
        return UpdateEnd::kStop;
    }
    if (!scanned) {
        code = FileErrorCode(state);
        std::fprintf(out, "%s\n", RuntimeErrorLine(state).c_str());
        return UpdateEnd::kStop;
    }
    if (NothingRead(state)) return UpdateEnd::kWaitForMore;
    if (const std::string other = OtherEmpire(state); !other.empty()) {
        std::fprintf(out, "%s\n", OtherEmpireMessage(state, other).c_str());
        code = 1;
        return UpdateEnd::kStop;
    }
    const std::size_t scan_lines = console.headless().TranscriptLines().size();
    finish(UpdateEnd::kDone);
    follow.lines_shown = std::min(follow.lines_shown, scan_lines);
    if (!UpdateDataFiles(state)) {
        code = FileErrorCode(state);
        std::fprintf(out, "%s\n", RuntimeErrorLine(state).c_str());
        return UpdateEnd::kStop;
    }
    // The backups, once, when the first update changed a file.
    const std::vector<std::string> lines = console.headless().TranscriptLines();
    if (state.history_kept && !follow.history_kept) {
        for (std::size_t i = scan_lines; i < lines.size(); ++i)
            if (lines[i].starts_with("Backing up ")) std::fprintf(out, "%s\n", lines[i].c_str());
    }
    std::fflush(out);
    follow.history_kept = state.history_kept;
    follow.updated_size = end;
    return UpdateEnd::kDone;
}

// Reads what the capture gained since the last look. Says so and starts
// anew when it shrank or another file took its name.
enum class Look { kNothing, kGrown, kMissing, kRestart };

Look LookAtCapture(const std::string& path, FollowState& follow, std::string& why) {
    ec::FileIdentity now;
    if (ec::IdentityOf(path, now) != ec::IoError::kNone) return Look::kMissing;
    if (follow.reading) {
        if (now.device != follow.identity.device || now.inode != follow.identity.inode) {
            why = "was replaced";
            return Look::kRestart;
        }
        if (static_cast<std::size_t>(now.size) < follow.text.size()) {
            why = "shrank";
            return Look::kRestart;
        }
    }
    follow.reading = true;
    follow.identity = now;
    if (static_cast<std::size_t>(now.size) == follow.text.size()) return Look::kNothing;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Look::kMissing;
    const std::size_t before = follow.text.size();
    char block[65536];
    for (;;) {
        const ssize_t got =
            ::pread(fd, block, sizeof block, static_cast<off_t>(follow.text.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        follow.text.insert(follow.text.end(), block, block + got);
    }
    ::close(fd);
    return follow.text.size() > before ? Look::kGrown : Look::kNothing;
}

}  // namespace

int FollowCapture(const FollowOptions& options, std::FILE* out) {
    StopSignals signals;
    Waiter waiter(options.capture_path);
    Baseline baseline;
    FollowState follow;
    std::fprintf(out, "Following %s (Ctrl-C ends)\n", options.capture_name.c_str());
    std::fflush(out);
    bool baseline_taken = false;
    bool waiting_said = false;
    bool update_due = false;
    int code = 0;
    while (!stop_requested) {
        std::string why;
        const Look look = LookAtCapture(options.capture_path, follow, why);
        if (look == Look::kMissing && !follow.reading) {
            if (!waiting_said) std::fprintf(out, "Waiting for %s\n", options.capture_name.c_str());
            std::fflush(out);
            waiting_said = true;
        }
        if (look == Look::kRestart) {
            std::fprintf(out, "%s %s: reading it anew.\n", options.capture_name.c_str(),
                         why.c_str());
            follow = FollowState{};
            baseline_taken = false;
            update_due = false;
            continue;
        }
        if (look == Look::kGrown) {
            follow.grown = Clock::now();
            update_due = true;
        }
        if (update_due &&
            Clock::now() - follow.grown >= std::chrono::milliseconds(kFollowQuietMs)) {
            signals.Hold();
            if (!baseline_taken) {
                ec::DataFolderLock lock;
                lock.Acquire();
                baseline_taken = baseline.Take(out);
                if (!baseline_taken) {
                    signals.Release();
                    return baseline.error();
                }
            }
            const UpdateEnd end = Update(options, baseline, follow, out, code);
            signals.Release();
            if (end == UpdateEnd::kStop) return code;
            update_due = false;
            continue;
        }
        waiter.Wait(update_due ? kFollowQuietMs : kFollowPollMs);
    }
    std::fprintf(out, "End. (no errors detected)\n");
    std::fflush(out);
    return 0;
}

}  // namespace harvex
