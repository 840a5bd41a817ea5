// A display without a window, for tests: it keeps the last frame shown, plays
// a script of input events that the test pushes, records the speaker and
// counts virtual time instead of sleeping.
//
// When the program waits for input (WaitEvent with a timeout above 0) and the
// script is empty, it throws ScriptExhausted, so a test whose script ran out
// fails with that message instead of hanging. Looking with a timeout of 0 on
// an empty script answers nothing, but a program that only ever looks (a busy
// loop) gets ScriptExhausted after kMaxEmptyPolls looks in a row.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "kit/display.h"

namespace kit {

class ScriptExhausted : public std::runtime_error {
  public:
    ScriptExhausted()
        : std::runtime_error("headless input script ran out while the program waited for input") {}
};

// One speaker change: hz > 0 starts a tone, 0 silences it; at_ms is the
// virtual time of the change.
struct SoundCall {
    int hz = 0;
    int64_t at_ms = 0;
    bool operator==(const SoundCall&) const = default;
};

class HeadlessDisplay : public Display {
  public:
    static constexpr int kMaxEmptyPolls = 100000;

    HeadlessDisplay() = default;

    // Makes the next Open fail with this reason.
    void FailOpen(std::string reason) { fail_reason_ = std::move(reason); }

    // Script: events are handed out in the order pushed. An action runs when
    // the program reaches it while asking for input (e.g. to look at the
    // shown frame at that point); then the next entry is handed out.
    void Push(const InputEvent& event) { script_.push_back(Entry{event, {}}); }
    void PushAction(std::function<void()> action) {
        script_.push_back(Entry{InputEvent{}, std::move(action)});
    }
    // A move to (x, y), then a press and a release there.
    void PushClick(int x, int y, MouseButton button = MouseButton::kLeft);
    // One key event per byte of `text`.
    void PushKeys(std::string_view text);
    size_t Pending() const { return script_.size(); }
    // Called at every Delay with its length and the frame shown meanwhile
    // (e.g. a message that stays on the screen only while the program waits).
    void OnDelay(std::function<void(int ms, const Frame& shown)> watch) {
        delay_watch_ = std::move(watch);
    }

    bool Open(std::string& reason) override;
    void Close() override { open_ = false; }
    void Present(const Frame& frame, const Palette& palette) override;
    void SetPointerVisible(bool visible) override { pointer_visible_ = visible; }
    void Sound(int hz) override;
    void NoSound() override;
    void Delay(int ms) override;
    std::optional<InputEvent> WaitEvent(int timeout_ms) override;

    bool is_open() const { return open_; }
    // What the screen shows: the frame and palette last presented.
    const Frame& shown_frame() const { return shown_frame_; }
    const Palette& shown_palette() const { return shown_palette_; }
    int present_count() const { return present_count_; }
    bool pointer_visible() const { return pointer_visible_; }
    const std::vector<SoundCall>& sounds() const { return sounds_; }
    // Virtual milliseconds spent in Delay.
    int64_t elapsed_ms() const { return elapsed_ms_; }

  private:
    // An action when `action` is set, otherwise the event.
    struct Entry {
        InputEvent event;
        std::function<void()> action;
    };

    std::deque<Entry> script_;
    std::string fail_reason_;
    bool open_ = false;
    Frame shown_frame_;
    Palette shown_palette_{};
    int present_count_ = 0;
    bool pointer_visible_ = false;
    std::vector<SoundCall> sounds_;
    int64_t elapsed_ms_ = 0;
    int empty_polls_ = 0;
    std::function<void(int, const Frame&)> delay_watch_;
};

}  // namespace kit
