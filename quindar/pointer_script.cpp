/*
 * Turns script text into steps and pushes the steps onto a headless display as input events and
 * deferred actions. ParseScript reads one line at a time, takes the first word as the verb and
 * reads the rest by verb, stopping at the first bad line. KeyCodeOf and ExtendedScanOf give the
 * key names that both the parser and the pusher accept. PushScript remembers the last pointer
 * position, so that a shot can replay it before its frame is captured.
 */
#include "quindar/pointer_script.h"

#include <sstream>

namespace quindar {

bool ParseScript(std::string_view text, std::vector<Step>& steps, std::string& error) {
    // The steps are emptied first; on a bad line they keep the steps of the lines before it, and
    // error gets the whole line.
    steps.clear();
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb;
        // Only the first word is tested, so "#x" and "# x" are both comments; a line of blanks has
        // no verb and is skipped.
        if (!(words >> verb) || verb[0] == '#') continue;
        Step step;
        bool ok = true;
        if (verb == "shot") {
            step.kind = StepKind::kShot;
            ok = static_cast<bool>(words >> step.name);
        } else if (verb == "type") {
            step.kind = StepKind::kType;
            // Skips one character only, so the text keeps any further blanks: "type  a b" gives "
            // a b".
            words.get();  // the blank after the verb
            std::getline(words, step.name);
            ok = !step.name.empty();
        } else if (verb == "call") {
            step.kind = StepKind::kCall;
            ok = static_cast<bool>(words >> step.name);
        } else if (verb == "key") {
            step.kind = StepKind::kKey;
            // A key name is valid when either table knows it.
            ok = static_cast<bool>(words >> step.name) &&
                 (KeyCodeOf(step.name) != 0 || ExtendedScanOf(step.name) != 0);
        } else {
            if (verb == "move") {
                step.kind = StepKind::kMove;
            } else if (verb == "click") {
                step.kind = StepKind::kClick;
            } else if (verb == "rclick") {
                step.kind = StepKind::kRightClick;
            } else {
                ok = false;
            }
            // The pointer verbs need two integers, and words after them are not checked; an
            // unknown verb fails here too.
            ok = ok && static_cast<bool>(words >> step.x >> step.y);
        }
        if (!ok) {
            error = "bad script line: " + line;
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

uint8_t KeyCodeOf(std::string_view name) {
    // ASCII codes: carriage return, escape, backspace, and 17, the control code of Q.
    if (name == "Return") return 13;
    if (name == "Escape") return 27;
    if (name == "BackSpace") return 8;
    if (name == "ctrl+q") return 17;
    return 0;
}

uint8_t ExtendedScanOf(std::string_view name) {
    if (name == "F11") return kit::scan::kF11;
    if (name == "F12") return kit::scan::kF12;
    return 0;
}

void PushScript(
    kit::HeadlessDisplay& display, const std::vector<Step>& steps,
    std::function<void(const std::string&, const kit::Frame&, const kit::Palette&)> on_shot,
    const ScriptHooks& hooks) {
    int last_x = 0;
    int last_y = 0;
    // Only move, click and rclick set the remembered position, which starts at (0, 0).
    for (const Step& step : steps) {
        if (step.kind != StepKind::kShot && step.kind != StepKind::kType &&
            step.kind != StepKind::kKey && step.kind != StepKind::kCall) {
            last_x = step.x;
            last_y = step.y;
        }
        switch (step.kind) {
            case StepKind::kMove:
                display.Push(kit::InputEvent::Move(step.x, step.y));
                break;
            case StepKind::kClick:
                display.PushClick(step.x, step.y, kit::MouseButton::kLeft);
                break;
            case StepKind::kRightClick:
                display.PushClick(step.x, step.y, kit::MouseButton::kRight);
                break;
            case StepKind::kType:
                display.PushKeys(step.name);
                break;
            case StepKind::kKey:
                // The extended table is tried first, then the character code.
                if (const uint8_t scan = ExtendedScanOf(step.name)) {
                    display.Push(kit::InputEvent::ExtendedKey(scan));
                } else {
                    display.Push(kit::InputEvent::Key(KeyCodeOf(step.name)));
                }
                break;
            case StepKind::kCall: {
                auto hook = hooks.find(step.name);
                // A call whose name has no hook is dropped without an error.
                if (hook != hooks.end()) display.PushAction(hook->second);
                break;
            }
            case StepKind::kShot: {
                // A loop may take two events in one pass before it tracks the
                // pointer; two moves that change nothing let it finish the
                // pass that reacts to the last action before the shot.
                display.Push(kit::InputEvent::Move(last_x, last_y));
                display.Push(kit::InputEvent::Move(last_x, last_y));
                // The action holds the display's address and a copy of the name, and reads the
                // shown frame and palette only when it runs, after the events pushed before it.
                kit::HeadlessDisplay* d = &display;
                const std::string name = step.name;
                display.PushAction(
                    [d, name, on_shot] { on_shot(name, d->shown_frame(), d->shown_palette()); });
                break;
            }
        }
    }
}

}  // namespace quindar
