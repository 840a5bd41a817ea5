/*
 * Maps driver-style mouse calls onto Input's pointer position and press counts, and keeps the hide
 * count that decides whether the display shows the pointer.
 */
#include "kit/mouse.h"

namespace kit {

bool Mouse::Start() {
    if (!input_.HasPointerDevice()) return false;
    started_ = true;
    // Taking both counts discards any presses made before the reset.
    input_.TakePressCount(MouseButton::kLeft);
    input_.TakePressCount(MouseButton::kRight);
    // After a reset the driver holds the pointer hidden once; show it.
    hide_count_ = 1;
    Move(0, 0);
    Show();
    return true;
}

void Mouse::Hide() {
    ++hide_count_;
    ApplyVisibility();
}

void Mouse::Show() {
    if (hide_count_ > 0) --hide_count_;
    ApplyVisibility();
}

void Mouse::ApplyVisibility() { input_.graph().SetPointerVisible(pointer_visible()); }

PointerPosition Mouse::Read() const {
    return {static_cast<int16_t>(input_.x()), static_cast<int16_t>(input_.y())};
}

void Mouse::Move(int16_t x, int16_t y) { input_.SetPosition(x, y); }

bool Mouse::TakePress(MouseButton button) { return input_.TakePressCount(button) > 0; }

bool Mouse::ButtonPressed(Button button) {
    input_.Poll();
    if (button == Button::kLeft || button == Button::kEither) {
        // Returning here leaves the right button's count untouched for a later question.
        if (TakePress(MouseButton::kLeft)) return true;
    }
    if (button == Button::kRight || button == Button::kEither) {
        if (TakePress(MouseButton::kRight)) return true;
    }
    return false;
}

bool Mouse::WaitForPress(Button button) {
    Show();
    bool pressed = false;
    // Each round polls through ButtonPressed first, so a press counted in the same round wins over
    // a quit or an Esc; TakeEscape removes only the Esc it finds.
    while (!(pressed = ButtonPressed(button)) && !input_.quit_requested() && !input_.TakeEscape()) {
    }
    Hide();
    return pressed;
}

bool PointInRect(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t px, int16_t py) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

}  // namespace kit
