// The screen and input device behind the graphics library: a window (SDL2)
// or a headless screen with scripted input for tests. The library draws into
// its own frame and hands it over only when the program waits for input or
// delays, so nobody ever sees a half-drawn screen.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kit/frame.h"

namespace kit {

enum class InputKind {
    kMouseMove,  // pointer moved to (x, y)
    kMouseDown,  // button pressed at (x, y)
    kMouseUp,    // button released at (x, y)
    kKey,        // a key press: key_code, or key_code 0 and scan_code
    kQuit,       // the window was closed or the program was asked to end
};

enum class MouseButton { kLeft, kRight };

// Scan codes of the extended keys (key_code 0), as the PC keyboard gives them.
namespace scan {
inline constexpr uint8_t kF1 = 59;  // F2..F10 follow: 60..68
inline constexpr uint8_t kHome = 71;
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPageUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kEnd = 79;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPageDown = 81;
inline constexpr uint8_t kInsert = 82;
inline constexpr uint8_t kDelete = 83;
inline constexpr uint8_t kF11 = 133;
inline constexpr uint8_t kF12 = 134;
}  // namespace scan

// One input event. Mouse positions are logical screen pixels, 0-639 and
// 0-479; a backend never reports a press outside the frame, and clamps motion
// to its edges.
struct InputEvent {
    InputKind kind = InputKind::kQuit;
    int x = 0;
    int y = 0;
    MouseButton button = MouseButton::kLeft;
    uint8_t key_code = 0;   // character code (code page 437); 0 for an extended key
    uint8_t scan_code = 0;  // the extended key's scan code when key_code is 0

    static InputEvent Move(int x, int y) { return {InputKind::kMouseMove, x, y}; }
    static InputEvent Down(int x, int y, MouseButton b = MouseButton::kLeft) {
        return {InputKind::kMouseDown, x, y, b};
    }
    static InputEvent Up(int x, int y, MouseButton b = MouseButton::kLeft) {
        return {InputKind::kMouseUp, x, y, b};
    }
    static InputEvent Key(uint8_t code) {
        InputEvent e{InputKind::kKey};
        e.key_code = code;
        return e;
    }
    static InputEvent ExtendedKey(uint8_t scan_code) {
        InputEvent e{InputKind::kKey};
        e.scan_code = scan_code;
        return e;
    }
    static InputEvent Quit() { return {InputKind::kQuit}; }
    bool operator==(const InputEvent&) const = default;
};

class Display {
  public:
    virtual ~Display() = default;

    // Opens the screen. On failure answers false and puts a short reason in
    // `reason`, e.g. "no display found (DISPLAY is not set)".
    virtual bool Open(std::string& reason) = 0;
    // Closes the screen; harmless when it is not open.
    virtual void Close() = 0;

    // Shows the frame with the palette.
    virtual void Present(const Frame& frame, const Palette& palette) = 0;
    // Shows or hides the system mouse pointer over the screen.
    virtual void SetPointerVisible(bool visible) = 0;

    // Starts a square wave of `hz` on the speaker (replacing any tone).
    virtual void Sound(int hz) = 0;
    // Silences the speaker.
    virtual void NoSound() = 0;
    // Sleeps `ms` milliseconds.
    virtual void Delay(int ms) = 0;

    // Shows the screen over the whole monitor (the frame scaled by a whole
    // number, centred, black around it) or in its window again.
    virtual void SetFullScreen(bool on) { full_screen_ = on; }
    bool full_screen() const { return full_screen_; }
    // The window's title (UTF-8).
    virtual void SetTitle(const std::string& title) { title_ = title; }
    const std::string& title() const { return title_; }

    // Waits up to `timeout_ms` for the next input event, sleeping meanwhile.
    // With a timeout of 0 it only looks whether one is waiting. Nothing when
    // the time ran out.
    virtual std::optional<InputEvent> WaitEvent(int timeout_ms) = 0;

  private:
    bool full_screen_ = false;
    std::string title_ = "Quindar";
};

}  // namespace kit
