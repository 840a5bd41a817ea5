// harvex --follow CAPTURE: follows a capture while the terminal program
// writes it, as `tail -f` would, from its start. Whenever the text read so
// far ends with a complete line and nothing more has come for a moment,
// the data files are brought to what a normal run on that text would leave
// (an update: the text read so far scanned and merged over the data files
// as they stood when the follow started, kept aside for it), under the data
// folder's lock, through the durable path. The history entry and the
// backups are made by the first update that changes a file. A capture
// that shrinks or is replaced starts anew, and one not there yet is waited
// for. Ctrl-C, SIGTERM and SIGHUP end it after the update in progress.
// Plain lines only: the progress lines of each new section.
#pragma once

#include <cstdio>
#include <string>

namespace harvex {

struct FollowOptions {
    std::string capture_name;  // as given, for messages and the history
    std::string capture_path;  // the file followed
    bool new_game = false;
};

// Answers the exit code: 0 after a signal, 1 after a capture that breaks
// the expected layout or is of another empire, the DOS error code after a
// failed file operation (with the run-time error report).
int FollowCapture(const FollowOptions& options, std::FILE* out);

// The delay after the last growth before an update, and the longest wait
// between two looks at the file where the system gives no notice.
inline constexpr int kFollowQuietMs = 50;
inline constexpr int kFollowPollMs = 200;

}  // namespace harvex
