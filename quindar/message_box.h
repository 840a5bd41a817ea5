// A small message box over the screen: two lines on red in a yellow frame,
// until the player clicks either button.
#pragma once

#include <string_view>

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

inline constexpr Rect kMessageBoxRect{150, 200, 450, 250};

// Shows the two lines (at most 35 characters each) and waits for a click;
// the screen under the box comes back. Keeps the caller's drawing state and
// leaves the pointer as it found it.
void ShowMessageBox(Viewer& v, std::string_view first_line, std::string_view second_line);

}  // namespace quindar
