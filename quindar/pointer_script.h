// Scripts of pointer actions for runs of the viewer on the headless display
// (tests, the window test's xdotool run, and the tour of every screen), one
// action a line:
//   move X Y      the pointer moves to (X, Y)
//   click X Y     moves there, presses and releases the left button
//   rclick X Y    the same with the right button
//   key CODE      a key with that character code is typed (headless only)
//   shot NAME     the screen at this point is snapshot NAME
// Blank lines and lines starting with "#" are ignored.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/frame.h"
#include "kit/headless_display.h"

namespace quindar {

enum class StepKind { kMove, kClick, kRightClick, kKey, kShot };

struct Step {
    StepKind kind = StepKind::kMove;
    int x = 0;
    int y = 0;
    std::string name;
};

// Parses a script; on a bad line answers false with the line in `error`.
bool ParseScript(std::string_view text, std::vector<Step>& steps, std::string& error);

// Pushes the steps onto the display's input script. At each shot the frame
// the display shows is handed to `on_shot` with the shot's name.
void PushScript(kit::HeadlessDisplay& display, const std::vector<Step>& steps,
                std::function<void(const std::string&, const kit::Frame&, const kit::Palette&)> on_shot);

}  // namespace quindar
