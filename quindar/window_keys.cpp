/*
 * Answers F11 and F12 from any window. TakeKey toggles full screen, or saves the frame as a PNG
 * and puts a notice in the title. Tick puts the base title back once kTitleNoticeMs have passed.
 * notice_until_ holds that deadline and is -1 while no notice is up, so SetBaseTitle changes the
 * title at once only then.
 */
#include "quindar/window_keys.h"

#include <chrono>
#include <cstdio>

#include "common/dos_files.h"
#include "kit/png.h"

namespace quindar {

std::string NextScreenshotName() {
    // Names are tried from 001 upward, so a freed low number is used before higher ones.
    for (int n = 1; n <= 999; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "quindar-%03d.png", n);
        if (!ec::FileExists(name)) return name;
    }
    return "";
}

WindowKeys::WindowKeys(kit::Graph& graph, std::function<int64_t()> now_ms)
    : graph_(graph), now_ms_(std::move(now_ms)) {
    // Without a given clock, steady_clock milliseconds are used.
    if (!now_ms_) {
        now_ms_ = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
    }
}

bool WindowKeys::TakeKey(const kit::InputEvent& key) {
    // Only keys without a character code are taken, so typed characters pass on.
    if (key.key_code != 0) return false;
    kit::Display& display = graph_.display();
    if (key.scan_code == kit::scan::kF11) {
        display.SetFullScreen(!display.full_screen());
        return true;
    }
    if (key.scan_code != kit::scan::kF12) return false;
    const std::string name = NextScreenshotName();
    std::string error;
    if (name.empty()) {
        Notice("no free picture name");
    } else if (kit::WritePng(name, graph_.frame(), graph_.GetPalette(), error)) {
        Notice(name);
    } else {
        Notice("cannot write " + name);
    }
    return true;
}

void WindowKeys::Tick() {
    // Nothing happens while no notice is up or its time is not over.
    if (notice_until_ < 0 || now_ms_() < notice_until_) return;
    notice_until_ = -1;
    graph_.display().SetTitle(base_title_);
}

void WindowKeys::SetBaseTitle(std::string title) {
    base_title_ = std::move(title);
    if (notice_until_ < 0) graph_.display().SetTitle(base_title_);
}

void WindowKeys::Notice(const std::string& text) {
    graph_.display().SetTitle(std::string(kWindowTitle) + " \u2014 " + text);
    notice_until_ = now_ms_() + kTitleNoticeMs;
}

}  // namespace quindar
