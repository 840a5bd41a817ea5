// The plain backend: line output goes to standard output as plain UTF-8
// lines, nothing else is drawn, no key is waited for, and input lines come
// from standard input.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/runtime_error.h"
#include "conkit/cp437.h"
#include "conkit/system_console.h"

namespace conkit {

namespace {

// Whether a byte goes out unchanged: printable ASCII or a line feed.
bool IsPlain(uint8_t byte) { return (byte >= 32 && byte < 127) || byte == '\n'; }

// The number of bytes at the start of `bytes` that go out unchanged.
std::size_t PlainRun(std::string_view bytes) {
    std::size_t i = 0;
#if defined(__SSE2__)
    // 16 bytes at a time: with the top bit flipped, printable ASCII is the
    // signed range -96 .. -2.
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i below = _mm_set1_epi8(static_cast<char>(32 - 128 - 1));
    const __m128i above = _mm_set1_epi8(static_cast<char>(127 - 128));
    const __m128i line_feed = _mm_set1_epi8('\n');
    const auto plain_at = [&](std::size_t at) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes.data() + at));
        const __m128i shifted = _mm_xor_si128(block, flip);
        const __m128i printable =
            _mm_and_si128(_mm_cmpgt_epi8(shifted, below), _mm_cmplt_epi8(shifted, above));
        return static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(printable, _mm_cmpeq_epi8(block, line_feed))));
    };
    for (; i + 16 <= bytes.size(); i += 16) {
        if (plain_at(i) != 0xFFFF) break;
    }
    // The rest of a text of 16 bytes or more: its last 16 bytes, which end
    // the run when all of them are plain.
    if (i < bytes.size() && bytes.size() >= 16 && i + 16 > bytes.size() &&
        plain_at(bytes.size() - 16) == 0xFFFF) {
        return bytes.size();
    }
#endif
    while (i < bytes.size() && IsPlain(static_cast<uint8_t>(bytes[i]))) ++i;
    return i;
}

// The plain output, gathered in a large buffer and written to standard
// output in blocks: when the buffer is full, and before anything else may
// write to standard output or wait on its reader (a key or input line, a
// pause, the end of the backend, the run-time error stop). A text too long
// for it is written at once. A write error is left to the stream, as before.
class PendingOutput {
  public:
    void Append(std::string_view text) {
        // An empty view may have no pointer at all, which memcpy must not get.
        if (text.empty()) return;
        if (text.size() > sizeof bytes_ - size_) {
            Flush();
            if (text.size() > sizeof bytes_) {
                std::fwrite(text.data(), 1, text.size(), stdout);
                return;
            }
        }
        std::memcpy(bytes_ + size_, text.data(), text.size());
        size_ += text.size();
    }
    // The text and a line feed after it.
    void AppendLine(std::string_view text) {
        if (text.size() < sizeof bytes_ - size_) {
            if (!text.empty()) std::memcpy(bytes_ + size_, text.data(), text.size());
            size_ += text.size();
            bytes_[size_++] = '\n';
            return;
        }
        Append(text);
        Append("\n");
    }
    void Flush() {
        if (size_ > 0) std::fwrite(bytes_, 1, size_, stdout);
        size_ = 0;
    }

  private:
    char bytes_[64 * 1024];
    std::size_t size_ = 0;
};

PendingOutput pending;

void FlushPending() { pending.Flush(); }

class PlainBackend : public ConsoleBackend {
  public:
    PlainBackend() {
        // The run-time error stop writes its report after the shutdown hooks.
        static const bool hooked = (ec::AddShutdownHook(FlushPending), true);
        (void)hooked;
    }
    ~PlainBackend() override { FlushPending(); }

    int StartMode() const override { return kModeMono; }
    uint16_t StartEquipment() const override { return kEquipmentMono80; }

    void Show(const Frame&) override {}
    bool ShowsScreen() const override { return false; }

    void Text(std::string_view bytes) override {
        // Printable ASCII and line feeds are their own UTF-8 and go out in
        // runs as they are; carriage returns and the bell have no place in
        // a plain line; any other byte is written as its glyph.
        PendingOutput& out = pending;
        while (!bytes.empty()) {
            const std::size_t run = PlainRun(bytes);
            out.Append(bytes.substr(0, run));
            if (run == bytes.size()) break;
            const auto byte = static_cast<uint8_t>(bytes[run]);
            const std::string_view special = bytes.substr(run, 1);
            bytes.remove_prefix(run + 1);
            if (byte == '\r' || byte == '\a') continue;
            out.Append(Cp437ToUtf8(special));
        }
    }

    // A line of plain bytes goes out as it is, its "\r\n" as the line
    // feed alone (as Text writes it).
    void TextLine(std::string_view bytes) override {
        if (PlainRun(bytes) != bytes.size()) {
            ConsoleBackend::TextLine(bytes);
            return;
        }
        pending.AppendLine(bytes);
    }

    // Nobody is asked for a key: the program goes on as if Enter was pressed.
    KeyStroke WaitKey() override {
        FlushPending();
        std::fflush(stdout);
        return {13, 0};
    }
    bool KeyAvailable() override { return false; }

    std::optional<InputLine> ReadInputLine() override {
        FlushPending();
        std::fflush(stdout);
        InputLine line;
        int c;
        while ((c = std::fgetc(stdin)) != EOF && c != '\n')
            line.text.push_back(static_cast<char>(c));
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        // A terminal shows what was typed itself; input from a file or pipe
        // is echoed so that the output reads as a typescript.
        line.echo = !::isatty(STDIN_FILENO);
        return line;
    }

    void Sound(int) override {}
    void NoSound() override {}
    void Delay(int ms) override {
        FlushPending();
        std::fflush(stdout);
        if (ms <= 0) return;
        timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
        while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {
        }
    }
};

}  // namespace

std::unique_ptr<ConsoleBackend> MakePlainBackend() { return std::make_unique<PlainBackend>(); }

}  // namespace conkit
