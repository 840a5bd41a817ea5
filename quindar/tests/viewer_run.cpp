/*
 * Runs the viewer from start to end on a fresh headless display with a script. The steps are
 * parsed and checked, then queued with a callback that stores each shot's frame and display state
 * under the shot's name. Delays are recorded as they happen, and the text output goes to a
 * temporary file that is read back at the end. A bad script, or a script that runs out, is
 * reported through script_ok and error.
 */
#include "viewer_run.h"

#include <cstdio>
#include <vector>

#include "kit/headless_display.h"
#include "quindar/pointer_script.h"
#include "quindar/startup.h"

namespace quindar::testing {

RunResult RunViewerScript(std::string_view script, const ScriptHooks& hooks) {
    RunResult result;
    std::vector<Step> steps;
    if (!ParseScript(script, steps, result.error)) {
        result.script_ok = false;
        return result;
    }
    for (const Step& step : steps) {
        // Checked before the run starts, so a call to a missing hook fails without the viewer
        // running.
        if (step.kind == StepKind::kCall && hooks.count(step.name) == 0) {
            result.script_ok = false;
            result.error = "no hook named " + step.name;
            return result;
        }
    }
    kit::HeadlessDisplay display;
    PushScript(
        display, steps,
        [&](const std::string& name, const kit::Frame& f, const kit::Palette& p) {
            result.shots[name] = f;
            result.pointer_visible[name] = display.pointer_visible();
            result.titles[name] = display.title();
            result.full_screen[name] = display.full_screen();
            // Overwritten at each shot, so the palette of the last shot is the one kept.
            result.palette = p;
        },
        hooks);
    display.OnDelay([&](int ms, const kit::Frame& f) { result.delays.emplace_back(ms, f); });
    std::FILE* out = std::tmpfile();
    RunOptions options;
    options.out = out;
    try {
        result.exit_code = RunQuindar(display, options);
    } catch (const kit::ScriptExhausted& e) {
        result.script_ok = false;
        result.error = e.what();
    }
    // Flushed and rewound so the read starts at the beginning of everything the run wrote.
    std::fflush(out);
    std::rewind(out);
    char buffer[512];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) result.output.append(buffer, n);
    std::fclose(out);
    return result;
}

}  // namespace quindar::testing
