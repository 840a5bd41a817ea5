// A small message box over the screen: two lines on red in a yellow frame,
// until the player clicks either button.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

inline constexpr Rect kMessageBoxRect{150, 200, 450, 250};

// Shows the two lines (at most 35 characters each) and waits for a click;
// the screen under the box comes back. Keeps the caller's drawing state and
// leaves the pointer as it found it.
void ShowMessageBox(Viewer& v, std::string_view first_line, std::string_view second_line);

// The box of a folder without game data, over the empty galaxy: the text
// cut at blanks into lines of at most 42 characters, until a click or Esc.
inline constexpr Rect kNoGameDataBoxRect{130, 180, 490, 260};
std::vector<std::string> BoxLines(std::string_view text, std::size_t width);
void ShowNoGameDataBox(Viewer& v);

}  // namespace quindar
