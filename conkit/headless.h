// The headless console for tests: the screen model open to inspection
// (through the Console itself), scripted keys and input lines, settable
// LastMode and equipment list, recorded speaker and delay calls, and the
// plain-line transcript of everything written.
//
// Waiting for a key when the script has run out throws
// ScriptedKeysExhausted, so a test fails with a clear message instead of
// hanging.
#pragma once

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "conkit/console.h"

namespace conkit {

struct HeadlessOptions {
    int last_mode = kModeColour80;
    uint16_t equipment = kEquipmentColour80;
};

class ScriptedKeysExhausted : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct SoundEvent {
    enum class Kind : uint8_t { kSound, kNoSound, kDelay };
    Kind kind;
    int value;  // hz for kSound, ms for kDelay, 0 for kNoSound
    friend bool operator==(const SoundEvent&, const SoundEvent&) = default;
};

class HeadlessBackend : public ConsoleBackend {
  public:
    explicit HeadlessBackend(HeadlessOptions options = {}) : options_(options) {}

    // --- script ---
    void PushKey(uint8_t ch) { keys_.push_back({ch, 0}); }
    void PushExtendedKey(uint8_t scan_code) { keys_.push_back({0, scan_code}); }
    // Each byte of the text as one key.
    void PushKeys(std::string_view text);
    // A line for ReadLine; with no line left ReadLine gives an empty line
    // (the end of the input).
    void PushLine(std::string_view line) { lines_.emplace_back(line); }
    std::size_t PendingKeys() const { return keys_.size(); }

    // --- records ---
    // Everything written by line output as plain text: code page 437 bytes,
    // lines ended by "\n" (carriage returns dropped).
    const std::string& Transcript() const { return transcript_; }
    // The transcript cut into lines; an unfinished last line is included.
    std::vector<std::string> TranscriptLines() const;
    const std::vector<SoundEvent>& SoundEvents() const { return sounds_; }
    // Number of Show calls that saw a changed frame.
    int ShowCount() const { return show_count_; }
    const Frame& LastShown() const { return last_shown_; }

    // --- ConsoleBackend ---
    int StartMode() const override { return options_.last_mode; }
    uint16_t StartEquipment() const override { return options_.equipment; }
    void Show(const Frame& frame) override;
    void Text(std::string_view bytes) override;
    KeyStroke WaitKey() override;
    bool KeyAvailable() override { return !keys_.empty(); }
    std::optional<InputLine> ReadInputLine() override;
    void Sound(int hz) override { sounds_.push_back({SoundEvent::Kind::kSound, hz}); }
    void NoSound() override { sounds_.push_back({SoundEvent::Kind::kNoSound, 0}); }
    void Delay(int ms) override { sounds_.push_back({SoundEvent::Kind::kDelay, ms}); }

  private:
    HeadlessOptions options_;
    std::deque<KeyStroke> keys_;
    std::deque<std::string> lines_;
    std::string transcript_;
    std::vector<SoundEvent> sounds_;
    Frame last_shown_{};
    int show_count_ = 0;
};

// A console over a headless backend, usable wherever a Console& is wanted.
class HeadlessConsole : public Console {
  public:
    explicit HeadlessConsole(HeadlessOptions options = {});
    HeadlessBackend& headless() { return *headless_; }

  private:
    explicit HeadlessConsole(std::unique_ptr<HeadlessBackend> backend);
    HeadlessBackend* headless_;
};

}  // namespace conkit
