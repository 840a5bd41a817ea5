// Scripts of pointer actions for runs of the viewer: the same text drives the
// headless display in tests and in the tour of every screen, and xdotool in
// the window tests, one action a line:
//   move X Y      the pointer moves to (X, Y)
//   click X Y     moves there, presses and releases the left button
//   rclick X Y    the same with the right button
//   shot NAME     the screen at this point is snapshot NAME
//   type TEXT     the characters of TEXT (the rest of the line) are typed
//   key NAME      one key: Return, Escape, BackSpace, ctrl+q, F11 or F12
//                 (xdotool's names)
//   call NAME     headless only: the test's hook NAME runs at this point
// Blank lines and lines starting with "#" are ignored.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/frame.h"
#include "kit/headless_display.h"

namespace quindar {

enum class StepKind { kMove, kClick, kRightClick, kShot, kType, kKey, kCall };

struct Step {
    StepKind kind = StepKind::kMove;
    int x = 0;
    int y = 0;
    std::string name;  // the shot's name, the text typed or the key's name
};

// The character code of a key named in a script (Return, Escape, BackSpace,
// ctrl+q); 0 for an unknown name.
uint8_t KeyCodeOf(std::string_view name);
// The scan code of an extended key named in a script (F11, F12); 0 for none.
uint8_t ExtendedScanOf(std::string_view name);

// Parses a script; on a bad line answers false with the line in `error`.
bool ParseScript(std::string_view text, std::vector<Step>& steps, std::string& error);

// Hooks a test runs at the script's "call" lines, by name.
using ScriptHooks = std::map<std::string, std::function<void()>>;

// Pushes the steps onto the display's input script. At each shot the frame
// the display shows is handed to `on_shot` with the shot's name.
void PushScript(
    kit::HeadlessDisplay& display, const std::vector<Step>& steps,
    std::function<void(const std::string&, const kit::Frame&, const kit::Palette&)> on_shot,
    const ScriptHooks& hooks = {});

}  // namespace quindar
