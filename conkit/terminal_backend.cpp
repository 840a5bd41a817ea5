// The terminal backend: the console model drawn on a real terminal (the
// alternate screen), keys read in raw mode. The terminal is given back on
// every way out: destruction, normal exit and std::exit (atexit), the
// run-time error report (shutdown hook, before the report is printed) and
// SIGINT/SIGTERM/SIGHUP. After a normal end the rows the program left on
// its screen are printed on the normal screen, as a DOS screen keeps them.
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>

#include "common/runtime_error.h"
#include "conkit/cp437.h"
#include "conkit/key_decoder.h"
#include "conkit/system_console.h"
#include "conkit/terminal_render.h"

namespace conkit {

namespace {

// Milliseconds to wait for the rest of an escape sequence.
constexpr int kEscapeWaitMs = 40;

void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool TerminalLargeEnough() {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return false;
    return ws.ws_col >= kScreenColumns && ws.ws_row >= kScreenRows;
}

class TerminalBackend;

// The one terminal backend that holds the terminal; read by the exit paths.
TerminalBackend* g_active = nullptr;
termios g_saved_termios{};
volatile sig_atomic_t g_resized = 0;
bool g_exit_paths_installed = false;

class TerminalBackend : public ConsoleBackend {
  public:
    TerminalBackend() {
        ::tcgetattr(STDIN_FILENO, &g_saved_termios);
        termios raw = g_saved_termios;
        raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
        std::fflush(stdout);
        WriteAll(TerminalRenderer::EnterSequence());
        g_active = this;
        InstallExitPaths();
    }

    ~TerminalBackend() override { Restore(true); }

    int StartMode() const override { return kModeColour80; }
    uint16_t StartEquipment() const override { return kEquipmentColour80; }

    void Show(const Frame& frame) override {
        last_frame_ = frame;
        if (!active_) return;
        if (g_resized) {
            g_resized = 0;
            renderer_.Invalidate();
        }
        WriteAll(renderer_.Render(frame));
    }

    void Text(std::string_view) override {}

    KeyStroke WaitKey() override {
        while (keys_.empty()) {
            if (!active_) return {13, 0};
            if (!Fill(-1)) return {13, 0};  // input closed: nobody can press a key
        }
        return Take();
    }

    bool KeyAvailable() override {
        if (keys_.empty() && active_) Fill(0);
        return !keys_.empty();
    }

    std::optional<InputLine> ReadInputLine() override { return std::nullopt; }

    void Sound(int) override {}
    void NoSound() override {}

    void Delay(int ms) override {
        if (ms <= 0) return;
        timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
        while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
        }
    }

    // Gives the terminal back; with `print_screen` the screen's rows down
    // to the cursor row (trailing blanks cut) follow on the normal screen.
    void Restore(bool print_screen) {
        if (!active_) return;
        active_ = false;
        if (g_active == this) g_active = nullptr;
        WriteAll(TerminalRenderer::LeaveSequence());
        ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved_termios);
        if (print_screen) PrintScreen();
    }

  private:
    KeyStroke Take() {
        const KeyStroke key = keys_.front();
        keys_.pop_front();
        return key;
    }

    // Reads what the terminal sent within `timeout_ms` (-1: until something
    // comes) and decodes it. False when the input is closed.
    bool Fill(int timeout_ms) {
        for (;;) {
            pollfd pfd{STDIN_FILENO, POLLIN, 0};
            const int wait = pending_.empty() ? timeout_ms : kEscapeWaitMs;
            const int ready = ::poll(&pfd, 1, wait);
            if (ready < 0) {
                if (errno != EINTR) return false;
                if (g_resized) Show(last_frame_);
                continue;
            }
            if (ready == 0) {
                for (KeyStroke k : DecodeKeys(pending_, true)) keys_.push_back(k);
                return true;
            }
            char buf[256];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            pending_.append(buf, static_cast<std::size_t>(n));
            for (KeyStroke k : DecodeKeys(pending_, false)) keys_.push_back(k);
            if (!keys_.empty() || timeout_ms == 0) return true;
        }
    }

    void PrintScreen() {
        int last_row = 0;
        for (int row = 1; row <= last_frame_.cursor_y; ++row) {
            for (int col = 1; col <= kScreenColumns; ++col) {
                const uint8_t ch = last_frame_.cells[(row - 1) * kScreenColumns + col - 1].ch;
                if (ch != ' ' && ch != 0) last_row = row;
            }
        }
        std::string out;
        for (int row = 1; row <= last_row; ++row) {
            std::string line;
            for (int col = 1; col <= kScreenColumns; ++col) {
                line.push_back(
                    static_cast<char>(last_frame_.cells[(row - 1) * kScreenColumns + col - 1].ch));
            }
            while (!line.empty() && (line.back() == ' ' || line.back() == '\0')) line.pop_back();
            out += Cp437ToUtf8(line);
            out += "\n";
        }
        WriteAll(out);
    }

    static void OnExit() {
        if (g_active) g_active->Restore(true);
    }

    static void OnSignal(int sig) {
        if (sig == SIGWINCH) {
            g_resized = 1;
            return;
        }
        if (g_active) {
            g_active = nullptr;
            static const char kLeave[] = "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l";
            (void)!::write(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
            ::tcsetattr(STDIN_FILENO, TCSADRAIN, &g_saved_termios);
        }
        ::signal(sig, SIG_DFL);
        ::raise(sig);
    }

    static void InstallExitPaths() {
        if (g_exit_paths_installed) return;
        g_exit_paths_installed = true;
        std::atexit(OnExit);
        ec::AddShutdownHook(OnExit);
        struct sigaction sa {};
        sa.sa_handler = OnSignal;
        sigemptyset(&sa.sa_mask);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(sig, &sa, nullptr);
        ::sigaction(SIGWINCH, &sa, nullptr);  // no SA_RESTART: a waiting poll wakes up
    }

    bool active_ = true;
    TerminalRenderer renderer_;
    Frame last_frame_{};
    std::string pending_;
    std::deque<KeyStroke> keys_;
};

}  // namespace

std::unique_ptr<ConsoleBackend> MakeTerminalBackend() {
    if (g_active) return nullptr;  // one console holds the terminal at a time
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) return nullptr;
    if (!TerminalLargeEnough()) return nullptr;
    return std::make_unique<TerminalBackend>();
}

}  // namespace conkit
