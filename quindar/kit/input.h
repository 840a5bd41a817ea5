// The input side of the viewer: one stream of events from the display (mouse
// motion, presses, keys, the window being closed), taken one event at a time
// while the program polls, and kept as the state a DOS mouse driver and the
// BIOS keyboard buffer would hold: the pointer position, a press count per
// button and the keys typed but not yet read.
//
// Events are taken one per poll so that a scripted run sees the program react
// to each one before the next arrives.
#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "kit/display.h"
#include "kit/graph.h"

namespace kit {

// A display that can say whether the system offers a pointing device at all.
// Displays that do not implement it are taken to have one (a window system
// always has a pointer once a window can be opened).
class PointerDeviceQuery {
  public:
    virtual ~PointerDeviceQuery() = default;
    virtual bool HasPointerDevice() const = 0;
};

// Keys the window itself answers wherever the program is (full screen, a
// picture of the screen), and a call at every poll for what must happen in
// time (a title shown for a second).
class WindowHooks {
  public:
    virtual ~WindowHooks() = default;
    // Answers true when the key was taken; it then never reaches the buffer.
    virtual bool TakeKey(const InputEvent& key) = 0;
    virtual void Tick() = 0;
};

class Input {
  public:
    // Polls that find nothing before polling starts to sleep a little, so that
    // an idle polling loop does not keep a processor busy.
    static constexpr int kBusyPolls = 20;
    static constexpr int kIdleWaitMs = 10;
    // The keyboard buffer holds this many key codes (an extended key takes
    // two); keys typed beyond are dropped, as the BIOS does.
    static constexpr std::size_t kKeyBufferSize = 32;
    static constexpr uint8_t kEscapeKey = 27;
    // Ctrl+Q ends the program from anywhere, as closing the window does.
    static constexpr uint8_t kQuitKey = 17;

    explicit Input(Graph& graph) : graph_(graph) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    Graph& graph() { return graph_; }

    // Whether the display offers a pointing device.
    bool HasPointerDevice() const;

    // Takes at most one waiting event and applies it. After kBusyPolls empty
    // polls in a row it waits up to kIdleWaitMs for one. Answers whether an
    // event was taken.
    bool Poll();
    // Waits (in steps of kIdleWaitMs) until one event has been taken, or
    // until a quit has been asked for.
    void WaitOne();

    // Pointer state, as last reported by the display.
    int x() const { return x_; }
    int y() const { return y_; }
    void SetPosition(int x, int y) {
        x_ = x;
        y_ = y;
    }
    // Presses of `button` counted since it was last taken; taking resets it.
    int TakePressCount(MouseButton button);
    int PressCount(MouseButton button) const { return presses_[Index(button)]; }

    // Keyboard, as the BIOS offers it: KeyPressed looks without taking;
    // ReadKey waits for a key and answers its code, or 0 and then, on the
    // next call, the scan code of an extended key. ReadKey answers Esc (27)
    // when the window is being closed, so that no key wait outlives it.
    bool KeyPressed();
    uint8_t ReadKey();
    // Takes the first Esc key out of the buffer, leaving the keys around it;
    // answers whether there was one.
    bool TakeEscape();
    // Discards every key already in the buffer.
    void FlushKeys() { keys_.clear(); }
    std::size_t KeysWaiting() const { return keys_.size(); }

    // Hooks that see every key first (nullptr for none); they must outlive
    // their use.
    void SetWindowHooks(WindowHooks* hooks) { hooks_ = hooks; }

    // The player closed the window, typed Ctrl+Q, or the program was asked to
    // end.
    bool quit_requested() const { return quit_; }

  private:
    static int Index(MouseButton b) { return b == MouseButton::kLeft ? 0 : 1; }
    void Apply(const InputEvent& event);
    void PushKey(uint8_t code);

    Graph& graph_;
    int x_ = 0;
    int y_ = 0;
    std::array<int, 2> presses_{};
    std::deque<uint8_t> keys_;
    int empty_polls_ = 0;
    bool quit_ = false;
    WindowHooks* hooks_ = nullptr;
};

}  // namespace kit
