// Runs the whole viewer (start-up, loading, command loops, shutdown) on the
// headless display with a script, in the current directory.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/frame.h"
#include "quindar/pointer_script.h"

namespace quindar::testing {

struct RunResult {
    int exit_code = -1;
    std::string output;  // the text-screen lines
    std::map<std::string, kit::Frame> shots;
    // Whether the pointer was visible at each shot (every hide was shown again).
    std::map<std::string, bool> pointer_visible;
    // The window's title and whether it was full screen at each shot.
    std::map<std::string, std::string> titles;
    std::map<std::string, bool> full_screen;
    kit::Palette palette{};
    // The frame shown during each delay, with its length in milliseconds.
    std::vector<std::pair<int, kit::Frame>> delays;
    bool script_ok = true;
    std::string error;  // a bad script, or the script running out
};

// Runs the script; its "call" lines run the hooks of the same name.
RunResult RunViewerScript(std::string_view script, const ScriptHooks& hooks = {});

}  // namespace quindar::testing
