// The keys the viewer's window answers from anywhere: F11 turns full screen
// on and off; F12 writes the screen as quindar-NNN.png (the first number not
// yet taken, from 001) into the data folder and shows the file's name in the
// window title for a second.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/graph.h"
#include "kit/input.h"

namespace quindar {

inline constexpr const char* kWindowTitle = "Quindar";
inline constexpr int64_t kTitleNoticeMs = 1000;

// The name F12 writes next in the current folder, or empty when all 999 are
// taken.
std::string NextScreenshotName();

class WindowKeys : public kit::WindowHooks {
  public:
    // `now_ms` answers a steady clock in milliseconds.
    explicit WindowKeys(kit::Graph& graph, std::function<int64_t()> now_ms = {});

    bool TakeKey(const kit::InputEvent& key) override;
    void Tick() override;

    // The title the window shows when no notice is up.
    void SetBaseTitle(std::string title);

  private:
    void Notice(const std::string& text);

    kit::Graph& graph_;
    std::function<int64_t()> now_ms_;
    std::string base_title_ = kWindowTitle;
    int64_t notice_until_ = -1;
};

}  // namespace quindar
