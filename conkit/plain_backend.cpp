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
        std::string line;
        line.reserve(bytes.size());
        for (char c : bytes) {
            // Carriage returns and the bell have no place in a plain line.
            if (c != '\r' && c != '\a') line.push_back(c);
        }
        const std::string utf8 = Cp437ToUtf8(line);
        std::fwrite(utf8.data(), 1, utf8.size(), stdout);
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
