/*
 * Reads at most one input event per call and maps it to a LoopEvent. A pending quit wins over
 * everything. A left press is tested before a right press, then Esc. The pointer position is read
 * only for a click.
 */
#include "quindar/command_loop.h"

namespace quindar {

LoopEvent NextLoopEvent(Viewer& v, kit::Button buttons) {
    LoopEvent event;
    if (v.input.quit_requested()) {
        event.kind = LoopEventKind::kQuit;
        return event;
    }
    // kLeft listens to the left button only and kRight to the right only; any other value listens
    // to both.
    const bool left = buttons != kit::Button::kRight;
    const bool right = buttons != kit::Button::kLeft;
    if (left && v.mouse.ButtonPressed(kit::Button::kLeft)) {
        event.kind = LoopEventKind::kClick;
    } else if (right && v.mouse.ButtonPressed(kit::Button::kRight)) {
        event.kind = LoopEventKind::kClick;
        event.button = kit::MouseButton::kRight;
    } else if (v.input.TakeEscape()) {
        event.kind = LoopEventKind::kEscape;
        return event;
    } else {
        // Quit is asked once more before answering kNone.
        if (v.input.quit_requested()) event.kind = LoopEventKind::kQuit;
        return event;
    }
    // `at` is filled only for clicks; other kinds keep the default position.
    event.at = v.mouse.Read();
    return event;
}

}  // namespace quindar
