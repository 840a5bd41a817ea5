/*
 * Turns display events into the pointer position, per-button press counts and key buffer that the
 * mouse and keyboard layers read. Poll and WaitOne each take at most one event from the graph and
 * pass it to Apply, and the key readers drain keys_ from the front. Window hooks get a Tick before
 * every wait and see every key first.
 */
#include "kit/input.h"

namespace kit {

bool Input::HasPointerDevice() const {
    const auto* query = dynamic_cast<const PointerDeviceQuery*>(&graph_.display());
    // A display that does not implement the query counts as having a pointer.
    return query == nullptr || query->HasPointerDevice();
}

bool Input::Poll() {
    if (hooks_ != nullptr) hooks_->Tick();
    // The first kBusyPolls empty polls return at once; later ones wait kIdleWaitMs, until an event
    // sets the count back to 0.
    const int timeout = empty_polls_ >= kBusyPolls ? kIdleWaitMs : 0;
    const std::optional<InputEvent> event = graph_.WaitInput(timeout);
    if (!event) {
        // Capped at kBusyPolls, so a long idle stretch cannot overflow the counter.
        if (empty_polls_ < kBusyPolls) ++empty_polls_;
        return false;
    }
    empty_polls_ = 0;
    Apply(*event);
    return true;
}

void Input::WaitOne() {
    while (!quit_) {
        if (hooks_ != nullptr) hooks_->Tick();
        const std::optional<InputEvent> event = graph_.WaitInput(kIdleWaitMs);
        if (event) {
            empty_polls_ = 0;
            Apply(*event);
            return;
        }
    }
}

bool Input::TakeEscape() {
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == 0) {
            // Skips the scan byte after a 0, so an extended key whose scan code happens to be 27
            // is not taken for Esc.
            ++i;  // the scan code of an extended key
        } else if (keys_[i] == kEscapeKey) {
            keys_.erase(keys_.begin() + static_cast<long>(i));
            return true;
        }
    }
    return false;
}

int Input::TakePressCount(MouseButton button) {
    const int count = presses_[Index(button)];
    presses_[Index(button)] = 0;
    return count;
}

bool Input::KeyPressed() {
    if (keys_.empty()) Poll();
    return !keys_.empty();
}

uint8_t Input::ReadKey() {
    while (keys_.empty()) {
        if (quit_) return 27;
        WaitOne();
    }
    const uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
}

void Input::PushKey(uint8_t code) { keys_.push_back(code); }

void Input::Apply(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::kMouseMove:
        case InputKind::kMouseUp:
            x_ = event.x;
            y_ = event.y;
            break;
        case InputKind::kMouseDown:
            x_ = event.x;
            y_ = event.y;
            ++presses_[Index(event.button)];
            break;
        case InputKind::kKey:
            if (hooks_ != nullptr && hooks_->TakeKey(event)) break;
            if (event.key_code == 0) {
                // An extended key needs two slots and is dropped whole when only one is free, so a
                // 0 in the buffer is always followed by its scan code.
                if (keys_.size() + 2 <= kKeyBufferSize) {
                    PushKey(0);
                    PushKey(event.scan_code);
                }
            } else if (event.key_code == kQuitKey) {
                quit_ = true;
            } else if (keys_.size() < kKeyBufferSize) {
                PushKey(event.key_code);
            }
            break;
        case InputKind::kQuit:
            quit_ = true;
            break;
    }
}

}  // namespace kit
