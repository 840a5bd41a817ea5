// Popup panels: a framed box over the screen that saves the pixels it covers
// and becomes the current viewport; closing it puts the pixels, viewport,
// current position and colour back. Panels nest up to ten deep and close in
// reverse order. Closing puts the pixels back at the panel's own place on
// the screen, whatever viewport the caller left current inside the panel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/graph.h"

namespace kit {

struct PopupSlot {
    ViewPortType view;  // the viewport before the panel opened
    int16_t x = 0;      // the current position before the panel opened
    int16_t y = 0;
    std::vector<uint8_t> image;  // the pixels under the panel
    int16_t image_x = 0;         // the panel's top left corner on the screen
    int16_t image_y = 0;
    int color = 0;  // the drawing colour before the panel opened
    uint32_t image_size = 0;
};

class PopupStack {
  public:
    static constexpr int kSlots = 10;
    // Memory the saved images may take together: room for every slot to hold
    // a whole screen.
    static constexpr std::size_t kDefaultMemoryBudget = std::size_t{kSlots} * 310000;

    // 1 plus the number of open panels.
    int depth() const { return depth_; }
    int open_count() const { return depth_ - 1; }
    const PopupSlot& slot(int number) const { return slots_[number]; }

    // The bytes saved images may use together; tests lower it to make the
    // allocation fail.
    void SetMemoryBudget(std::size_t bytes) { budget_ = bytes; }
    std::size_t memory_in_use() const { return in_use_; }

    // Opens a panel at absolute screen corners: answers false when ten panels
    // are open (nothing changes) or when the image finds no memory (viewport
    // and position as they were).
    bool Open(Graph& graph, int x1, int y1, int x2, int y2, int line_style, int frame_color,
              int fill_pattern, int fill_color);
    // Closes the last opened panel; nothing when none is open.
    void Close(Graph& graph);

  private:
    int depth_ = 1;
    std::array<PopupSlot, kSlots + 1> slots_;  // 1 to 10
    std::size_t budget_ = kDefaultMemoryBudget;
    std::size_t in_use_ = 0;
};

}  // namespace kit
