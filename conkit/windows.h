// Stacked, framed, optionally shadowed text windows on the 80 x 25 screen.
// Each window saves the cells it covers and puts them back when it closes;
// only the top window can be closed. The console's text window and colours
// follow the top window, so text inside a window goes through the console's
// normal output. Frames, titles, shadows and status lines are written
// straight into the text video memory.
//
// Plain procedures over one WindowState per program, passed in together
// with the Console. No cell outside the 80 x 25 screen is ever touched: a
// title longer than the top row is cut at the top-right corner, and shadow
// cells beyond the screen are left out.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "conkit/console.h"

namespace conkit {

// Style bits of a window.
inline constexpr uint8_t kStyleFramed = 1;
inline constexpr uint8_t kStyleShadowed = 16;

// Frame character set 0 is used for windows below the top, set 1 for the
// top window.
enum class FrameSet : uint8_t { kBelow = 0, kTop = 1 };

struct FrameChars {
    uint8_t top_left, top_right, bottom_left, bottom_right;
    uint8_t vertical, horizontal, title_left, title_right;
};
inline constexpr FrameChars kFrameSet0{218, 191, 192, 217, 179, 196, 180, 195};
inline constexpr FrameChars kFrameSet1{213, 184, 212, 190, 179, 205, 181, 198};

enum class OpenResult : uint8_t { kOpened = 0, kRejected = 2 };
enum class CloseResult : uint8_t { kClosed = 0, kNoWindow = 1 };

inline constexpr std::size_t kMaxTitleLength = 80;

struct WindowRecord {
    uint8_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // outer corners, screen coordinates
    uint8_t saved_x = 1, saved_y = 1;        // WhereX/WhereY when it opened
    uint8_t number = 0;                      // window_count right after opening
    uint8_t style = 0;
    uint8_t text_attr = 0;
    uint8_t frame_attr = 0;
    uint8_t title_fg = 0;
    uint8_t title_bg = 0;
    std::string title;              // at most 80 characters
    std::vector<Cell> saved_cells;  // the covered cells, row by row
    std::unique_ptr<WindowRecord> previous;

    bool Framed() const { return (style & kStyleFramed) != 0; }
    bool Shadowed() const { return (style & kStyleShadowed) != 0; }
};

struct ShadowRecord {
    uint8_t number = 0;
    std::array<Cell, kScreenColumns> row_below{};    // the whole row y2 + 1
    std::array<Cell, 2 * kScreenRows> right_cols{};  // columns x2 + 1, x2 + 2 of rows 1..25
};

struct WindowState {
    bool mono_screen = false;
    // The memory the window kit draws into. Shadows use it too: in
    // black-and-white mode on a colour adapter this is the visible colour
    // memory, so shadows appear and are removed on the screen one sees.
    VideoMemory screen_memory = VideoMemory::kColour;
    std::unique_ptr<WindowRecord> top_window;
    uint16_t window_count = 0;
    std::vector<ShadowRecord> shadow_list;  // in the order the windows opened
    uint8_t text_fg = 14;
    uint8_t text_bg = 1;
    uint8_t frame_fg = 4;
    uint8_t title_fg = 7;
    uint8_t title_bg = 4;
    uint8_t shadow_attr = 0;
};

// Sets mono_screen and screen_memory and empties the stack and the shadow
// list. Called once before any other window operation.
void InitWindows(WindowState& state, Console& con);

// Stores the colours for windows opened later and sets the console's text
// colours. On a monochrome screen the arguments are ignored (7, 0, 7, 7, 0,
// shadow 7).
void SetWindowColors(WindowState& state, Console& con, uint8_t text_fg, uint8_t text_bg,
                     uint8_t frame_fg, uint8_t title_fg, uint8_t title_bg, uint8_t shadow_attr);

// Opens a window with outer corners (x1, y1)-(x2, y2). Does not clear its
// inside (callers ClrScr when it opened) and does not change the colours.
OpenResult OpenWindow(WindowState& state, Console& con, int x1, int y1, int x2, int y2,
                      uint8_t style, std::string_view title);

// Closes the top window, putting back what it covered.
CloseResult CloseWindow(WindowState& state, Console& con);

// Writes screen row 1 (bottom false) or 25 (bottom true) full width with
// the text, then blanks. Cursor and text window are not touched.
void WriteStatusLine(WindowState& state, Console& con, std::string_view text, uint8_t fg,
                     uint8_t bg, bool bottom);

// Draws the top window's frame and title with the given set.
void DrawFrame(WindowState& state, Console& con, FrameSet set);
void DrawShadow(WindowState& state, Console& con, int x1, int y1, int x2, int y2, uint8_t number);
void RemoveShadow(WindowState& state, Console& con, int x1, int y1, int x2, int y2, uint8_t number);

}  // namespace conkit
