/*
 * A display that shows nothing: it keeps the last presented frame and palette, logs sound calls
 * against simulated elapsed time, and replays queued input. Pushed entries are consumed in order
 * by WaitEvent, and an entry holding an action runs it instead of returning an event.
 */
#include "kit/headless_display.h"

namespace kit {

void HeadlessDisplay::PushClick(int x, int y, MouseButton button) {
    Push(InputEvent::Move(x, y));
    Push(InputEvent::Down(x, y, button));
    Push(InputEvent::Up(x, y, button));
}

void HeadlessDisplay::PushKeys(std::string_view text) {
    for (char c : text) Push(InputEvent::Key(static_cast<uint8_t>(c)));
}

bool HeadlessDisplay::Open(std::string& reason) {
    if (!fail_reason_.empty()) {
        reason = fail_reason_;
        return false;
    }
    open_ = true;
    return true;
}

void HeadlessDisplay::Present(const Frame& frame, const Palette& palette) {
    shown_frame_ = frame;
    shown_palette_ = palette;
    ++present_count_;
}

void HeadlessDisplay::Sound(int hz) { sounds_.push_back(SoundCall{hz, elapsed_ms_}); }

void HeadlessDisplay::NoSound() { sounds_.push_back(SoundCall{0, elapsed_ms_}); }

void HeadlessDisplay::Delay(int ms) {
    if (ms > 0) elapsed_ms_ += ms;
    if (delay_watch_) delay_watch_(ms, shown_frame_);
}

std::optional<InputEvent> HeadlessDisplay::WaitEvent(int timeout_ms) {
    while (!script_.empty()) {
        Entry entry = std::move(script_.front());
        script_.pop_front();
        empty_polls_ = 0;
        if (!entry.action) return entry.event;
        entry.action();
    }
    // Any dequeued entry resets the poll count. With the script empty, a positive timeout or more
    // than kMaxEmptyPolls zero-timeout polls in a row throws ScriptExhausted rather than waiting.
    if (timeout_ms > 0 || ++empty_polls_ > kMaxEmptyPolls) throw ScriptExhausted();
    return std::nullopt;
}

}  // namespace kit
