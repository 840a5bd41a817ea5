// The plain backend: line output goes to standard output as plain UTF-8
// lines, nothing else is drawn, no key is waited for, and input lines come
// from standard input.
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <cerrno>

#include "conkit/cp437.h"
#include "conkit/system_console.h"

namespace conkit {

namespace {

class PlainBackend : public ConsoleBackend {
public:
    int StartMode() const override { return kModeMono; }
    uint16_t StartEquipment() const override { return kEquipmentMono80; }

    void Show(const Frame&) override {}
    bool ShowsScreen() const override { return false; }

    void Text(std::string_view bytes) override {
        // Printable ASCII and line feeds are their own UTF-8 and go out in
        // runs as they are; carriage returns and the bell have no place in
        // a plain line; any other byte is written as its glyph.
        std::size_t run = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto byte = static_cast<uint8_t>(bytes[i]);
            if ((byte >= 32 && byte < 127) || byte == '\n') continue;
            WriteRun(bytes.substr(run, i - run));
            run = i + 1;
            if (byte == '\r' || byte == '\a') continue;
            const std::string glyph = Cp437ToUtf8(bytes.substr(i, 1));
            std::fwrite(glyph.data(), 1, glyph.size(), stdout);
        }
        WriteRun(bytes.substr(run));
    }

    // An empty run (a line end right after a line's text) costs no call.
    static void WriteRun(std::string_view run) {
        if (!run.empty()) std::fwrite(run.data(), 1, run.size(), stdout);
    }

    // Nobody is asked for a key: the program goes on as if Enter was pressed.
    KeyStroke WaitKey() override {
        std::fflush(stdout);
        return {13, 0};
    }
    bool KeyAvailable() override { return false; }

    std::optional<InputLine> ReadInputLine() override {
        std::fflush(stdout);
        InputLine line;
        int c;
        while ((c = std::fgetc(stdin)) != EOF && c != '\n') line.text.push_back(static_cast<char>(c));
        if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
        // A terminal shows what was typed itself; input from a file or pipe
        // is echoed so that the output reads as a typescript.
        line.echo = !::isatty(STDIN_FILENO);
        return line;
    }

    void Sound(int) override {}
    void NoSound() override {}
    void Delay(int ms) override {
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
