/*
 * Implements the scripted test backend. Keys and lines queued by the test are consumed front
 * first, line output is recorded with carriage returns removed, and each Show stores the frame and
 * bumps the count.
 */
#include "conkit/headless.h"

namespace conkit {

void HeadlessBackend::PushKeys(std::string_view text) {
    for (char c : text) PushKey(static_cast<uint8_t>(c));
}

// A trailing unfinished line is kept, but a transcript ending in a line feed adds no empty last
// line: "a\nb" gives two lines, "a\n" gives one.
std::vector<std::string> HeadlessBackend::TranscriptLines() const {
    std::vector<std::string> lines;
    std::string current;
    for (char c : transcript_) {
        if (c == '\n') {
            lines.push_back(current);
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) lines.push_back(current);
    return lines;
}

void HeadlessBackend::Show(const Frame& frame) {
    last_shown_ = frame;
    ++show_count_;
}

void HeadlessBackend::Text(std::string_view bytes) {
    for (char c : bytes)
        if (c != '\r') transcript_.push_back(c);
}

KeyStroke HeadlessBackend::WaitKey() {
    if (keys_.empty()) {
        throw ScriptedKeysExhausted(
            "headless console: the program waits for a key but the scripted keys have run out");
    }
    const KeyStroke key = keys_.front();
    keys_.pop_front();
    return key;
}

// Always returns a line marked for echo; with no line queued its text is empty, which stands for
// the end of input.
std::optional<InputLine> HeadlessBackend::ReadInputLine() {
    InputLine line;
    line.echo = true;
    if (!lines_.empty()) {
        line.text = lines_.front();
        lines_.pop_front();
    }
    return line;
}

HeadlessConsole::HeadlessConsole(HeadlessOptions options)
    : HeadlessConsole(std::make_unique<HeadlessBackend>(options)) {}

// The backend is moved into Console before this body runs, so the typed pointer is recovered
// through backend(); the cast holds because this constructor only ever receives a HeadlessBackend.
HeadlessConsole::HeadlessConsole(std::unique_ptr<HeadlessBackend> backend)
    : Console(std::move(backend)), headless_(static_cast<HeadlessBackend*>(&this->backend())) {}

}  // namespace conkit
