// The mouse layer: the six services of a DOS mouse driver over the viewer's
// input. Pointer positions are screen pixels of the 640 x 480 screen; each
// button keeps a press count that every question about it resets; hide and
// show are counted, and the window system's pointer is shown exactly while
// the hide count is zero. The pointer is never drawn into the frame, so a
// saved screen image never holds it.
#pragma once

#include <cstdint>

#include "kit/graph.h"
#include "kit/input.h"

namespace kit {

// Button identifiers as the viewer passes them.
enum class Button : int16_t { kLeft = 0, kRight = 1, kEither = 2 };

struct PointerPosition {
    int16_t x = 0;
    int16_t y = 0;
    bool operator==(const PointerPosition&) const = default;
};

class Mouse {
  public:
    explicit Mouse(Input& input) : input_(input) {}
    Mouse(const Mouse&) = delete;
    Mouse& operator=(const Mouse&) = delete;

    // Resets the driver: answers false when there is no pointing device, and
    // then does nothing else. Otherwise clears the press counts, moves the
    // pointer to (0, 0) and shows it.
    bool Start();
    bool started() const { return started_; }

    void Hide();
    // Undoes one Hide; the count never goes below zero.
    void Show();
    int hide_count() const { return hide_count_; }
    bool pointer_visible() const { return started_ && hide_count_ == 0; }
    // Hands the visibility to the display again, e.g. once its window has
    // been opened.
    void ApplyVisibility();

    PointerPosition Read() const;
    // Sets the position the layer reports. The window system's pointer itself
    // stays where the player holds it.
    void Move(int16_t x, int16_t y);

    // True when the button (left or right), or either (left asked first, and
    // the right then not asked), has been pressed since it was last asked.
    // Takes one waiting input event first.
    bool ButtonPressed(Button button);

    // Shows the pointer, waits for a press of either button and hides the
    // pointer again. Also ends on the Esc key and when the window is being
    // closed; answers true only for a press.
    bool WaitForClick() { return WaitForPress(Button::kEither); }
    // The same for one button (left or right) or either.
    bool WaitForPress(Button button);

    Input& input() { return input_; }

  private:
    bool TakePress(MouseButton button);

    Input& input_;
    bool started_ = false;
    int hide_count_ = 1;
};

// True when x1 <= px <= x2 and y1 <= py <= y2 (signed 16-bit, inclusive).
bool PointInRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px, int16_t py);

}  // namespace kit
