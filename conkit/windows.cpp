/*
 * Keeps a stack of screen windows over a Console as a linked list, from state.top_window through
 * each record's previous. SetWindowColors stores colours in the state, and OpenWindow copies them
 * into a new record. OpenWindow also saves the cells its rectangle covers in the memory
 * InitWindows chose, draws frame and shadow as the style asks, and narrows the console's text
 * window. CloseWindow works in reverse: it puts the saved cells back, removes the shadow, then
 * redraws the window below and restores its text window, colours and the saved cursor. Shadows
 * keep the cells they cover in state.shadow_list, found again by window number.
 */
#include "conkit/windows.h"

#include <algorithm>
#include <new>

#include "common/runtime_error.h"

namespace conkit {

namespace {

// Cells written by frames and status lines: an attribute above 128 loses
// its blink bit (backgrounds 8-15 show as 0-7); title cells lose it at 128
// too.
uint8_t FrameAttribute(uint8_t attr) { return attr > 128 ? attr - 128 : attr; }
// Unlike FrameAttribute, exactly 128 also loses the bit here. For frame 7 on background 9, 151
// becomes 23 in both; 128 stays 128 as a frame attribute but becomes 0 as a title.
uint8_t TitleAttribute(uint8_t attr) { return attr >= 128 ? attr - 128 : attr; }

// The console's text window for a window: inside the frame, and at least
// two rows high.
void SetTextWindowFor(const WindowRecord& w, Console& con) {
    // For a framed 20..60 by 5..17 this gives 21..59 by 6..16. For rows 10..12 the inside row 11
    // is raised to a bottom of 12, so the text window spans two rows.
    const int f = w.Framed() ? 1 : 0;
    con.Window(w.x1 + f, w.y1 + f, w.x2 - f, std::max(w.y2 - f, w.y1 + f + 1));
}

// Only the attribute changes, so the character under the shadow stays readable.
void PaintShadowCell(Console& con, VideoMemory mem, int col, int row, uint8_t attr) {
    Cell cell = con.Peek(mem, col, row);
    cell.attr = attr;
    con.Poke(mem, col, row, cell);
}

}  // namespace

void InitWindows(WindowState& state, Console& con) {
    // Black-and-white mode on a colour adapter gets the monochrome colour rules but keeps writing
    // to the colour memory.
    state.mono_screen = con.MonochromeAdapter() || con.LastMode() == kModeBw80;
    state.screen_memory = con.MonochromeAdapter() ? VideoMemory::kMono : VideoMemory::kColour;
    state.top_window.reset();
    state.shadow_list.clear();
    state.window_count = 0;
}

void SetWindowColors(WindowState& state, Console& con, uint8_t text_fg, uint8_t text_bg,
                     uint8_t frame_fg, uint8_t title_fg, uint8_t title_bg, uint8_t shadow_attr) {
    // On a monochrome screen every colour becomes 7 on 0, so frames, titles and shadows all show
    // attribute 7.
    if (state.mono_screen) {
        text_fg = 7;
        text_bg = 0;
        frame_fg = 7;
        title_fg = 7;
        title_bg = 0;
        shadow_attr = 7;
    }
    state.text_fg = text_fg;
    state.text_bg = text_bg;
    state.frame_fg = frame_fg;
    state.title_fg = title_fg;
    state.title_bg = title_bg;
    state.shadow_attr = shadow_attr;
    // The console takes the text colours at once, so text written before the next OpenWindow
    // already uses them.
    con.TextColor(text_fg);
    con.TextBackground(text_bg);
}

OpenResult OpenWindow(WindowState& state, Console& con, int x1, int y1, int x2, int y2,
                      uint8_t style, std::string_view title) {
    // This runs before the coordinates are checked, so a rejected call still leaves the previous
    // window drawn with the "below" set, and Refresh shows it.
    if (state.top_window && state.top_window->Framed()) DrawFrame(state, con, FrameSet::kBelow);
    // A window needs at least three columns and three rows, which leaves room for a frame.
    if (x1 < 1 || x2 > kScreenColumns || y1 < 1 || y2 > kScreenRows || x2 - x1 < 2 || y2 - y1 < 2) {
        con.Refresh();
        return OpenResult::kRejected;
    }
    std::unique_ptr<WindowRecord> w;
    // The reserve matches the rectangle's cell count, so the pushes below do not reallocate. A
    // failed allocation is passed to RuntimeError as out of memory.
    try {
        w = std::make_unique<WindowRecord>();
        w->saved_cells.reserve(static_cast<std::size_t>((x2 - x1 + 1) * (y2 - y1 + 1)));
    } catch (const std::bad_alloc&) {
        ec::RuntimeError(ec::IoError::kOutOfMemory, "OpenWindow");
    }
    w->x1 = static_cast<uint8_t>(x1);
    w->y1 = static_cast<uint8_t>(y1);
    w->x2 = static_cast<uint8_t>(x2);
    w->y2 = static_cast<uint8_t>(y2);
    w->saved_x = static_cast<uint8_t>(con.WhereX());
    w->saved_y = static_cast<uint8_t>(con.WhereY());
    // The title is cut to kMaxTitleLength here; DrawFrame may cut it further to fit between the
    // corners.
    w->title = std::string(title.substr(0, kMaxTitleLength));
    w->style = style;
    w->text_attr = static_cast<uint8_t>(state.text_fg + 16 * state.text_bg);
    // The frame takes the text background, not the title background, so foreground 7 on background
    // 9 stores 151.
    w->frame_attr = static_cast<uint8_t>(state.frame_fg + 16 * state.text_bg);
    w->title_fg = state.title_fg;
    w->title_bg = state.title_bg;
    // Cells are saved row by row, left to right, which is the order CloseWindow reads them back
    // in.
    for (int row = y1; row <= y2; ++row)
        for (int col = x1; col <= x2; ++col)
            w->saved_cells.push_back(con.Peek(state.screen_memory, col, row));
    w->previous = std::move(state.top_window);
    state.top_window = std::move(w);
    const WindowRecord& top = *state.top_window;

    SetTextWindowFor(top, con);
    if (top.Framed()) DrawFrame(state, con, FrameSet::kTop);
    // The coordinates are relative to the text window just set, so this is its top-left cell.
    con.GotoXY(1, 1);
    ++state.window_count;
    // The number is the stack depth after the push, kept to a byte. DrawShadow and RemoveShadow
    // use it as the key that matches a shadow record to its window.
    state.top_window->number = static_cast<uint8_t>(state.window_count & 0xFF);
    if (top.Shadowed()) DrawShadow(state, con, x1, y1, x2, y2, top.number);
    con.Refresh();
    return OpenResult::kOpened;
}

CloseResult CloseWindow(WindowState& state, Console& con) {
    if (!state.top_window) return CloseResult::kNoWindow;
    std::unique_ptr<WindowRecord> closed = std::move(state.top_window);
    std::size_t i = 0;
    // The index walks the rectangle in the same row-major order OpenWindow used to fill
    // saved_cells.
    for (int row = closed->y1; row <= closed->y2; ++row)
        for (int col = closed->x1; col <= closed->x2; ++col)
            con.Poke(state.screen_memory, col, row, closed->saved_cells[i++]);
    if (closed->Shadowed())
        RemoveShadow(state, con, closed->x1, closed->y1, closed->x2, closed->y2, closed->number);
    // Taking the previous record pops the stack and frees the closed window's record along with
    // its saved cells.
    state.top_window = std::move(closed->previous);

    if (!state.top_window) {
        // With no window left, the text window becomes the full screen and the colours stay as
        // they were.
        con.Window(1, 1, kScreenColumns, kScreenRows);
    } else {
        const WindowRecord& top = *state.top_window;
        SetTextWindowFor(top, con);
        if (top.Framed()) DrawFrame(state, con, FrameSet::kTop);
        // The low nibble is the foreground and the high nibble the background, so 0x2F gives 15 on
        // 2.
        con.TextColor(top.text_attr % 16);
        con.TextBackground(top.text_attr / 16);
    }
    // The saved cursor was taken inside the window below, so it is set after that window's text
    // window is back.
    con.GotoXY(closed->saved_x, closed->saved_y);
    --state.window_count;
    con.Refresh();
    return CloseResult::kClosed;
}

void DrawFrame(WindowState& state, Console& con, FrameSet set) {
    if (!state.top_window) return;
    const WindowRecord& w = *state.top_window;
    // The top window is drawn with set 1 and a window pushed below it with set 0.
    const FrameChars& fc = set == FrameSet::kTop ? kFrameSet1 : kFrameSet0;
    const uint8_t attr = FrameAttribute(w.frame_attr);
    const uint8_t title_attr = TitleAttribute(static_cast<uint8_t>(w.title_fg + 16 * w.title_bg));
    const VideoMemory mem = state.screen_memory;
    auto put = [&](int col, int row, uint8_t ch, uint8_t a) { con.Poke(mem, col, row, {ch, a}); };

    put(w.x1, w.y1, fc.top_left, attr);
    put(w.x2, w.y1, fc.top_right, attr);
    put(w.x1, w.y2, fc.bottom_left, attr);
    put(w.x2, w.y2, fc.bottom_right, attr);

    // The title with its marks stays between the corners: a longer title is
    // cut so that its right mark stands at x2 - 1.
    const int room = std::max(0, w.x2 - w.x1 - 3);
    const int n = std::min(static_cast<int>(w.title.size()), room);
    int col = w.x1 + 1;
    // An empty title, or a window too narrow for one, gets no marks; the horizontal then fills the
    // whole top row.
    if (n > 0) {
        put(col++, w.y1, fc.title_left, attr);
        for (int k = 0; k < n; ++k) put(col++, w.y1, static_cast<uint8_t>(w.title[k]), title_attr);
        put(col++, w.y1, fc.title_right, attr);
    }
    for (; col <= w.x2 - 1; ++col) put(col, w.y1, fc.horizontal, attr);
    for (col = w.x1 + 1; col <= w.x2 - 1; ++col) put(col, w.y2, fc.horizontal, attr);
    for (int row = w.y1 + 1; row <= w.y2 - 1; ++row) {
        put(w.x1, row, fc.vertical, attr);
        put(w.x2, row, fc.vertical, attr);
    }
}

// Shadow cells beyond the screen (rows after 25, columns after 80) are
// neither saved nor painted: Peek and Poke leave them out.
void DrawShadow(WindowState& state, Console& con, int x1, int y1, int x2, int y2, uint8_t number) {
    const VideoMemory mem = state.screen_memory;
    ShadowRecord shadow;
    shadow.number = number;
    // The whole row below and both whole columns to the right are saved, indexed by screen column
    // and row. Cells off the screen are left out.
    for (int col = 1; col <= kScreenColumns; ++col)
        shadow.row_below[col - 1] = con.Peek(mem, col, y2 + 1);
    for (int row = 1; row <= kScreenRows; ++row) {
        shadow.right_cols[(row - 1) * 2] = con.Peek(mem, x2 + 1, row);
        shadow.right_cols[(row - 1) * 2 + 1] = con.Peek(mem, x2 + 2, row);
    }
    try {
        state.shadow_list.push_back(shadow);
    } catch (const std::bad_alloc&) {
        ec::RuntimeError(ec::IoError::kOutOfMemory, "DrawShadow");
    }
    // The shadow is offset by two columns and one row, so it begins at x1 + 2 below the window and
    // at y1 + 1 on its right.
    for (int col = x1 + 2; col <= x2; ++col)
        PaintShadowCell(con, mem, col, y2 + 1, state.shadow_attr);
    for (int row = y1 + 1; row <= y2 + 1; ++row) {
        PaintShadowCell(con, mem, x2 + 1, row, state.shadow_attr);
        PaintShadowCell(con, mem, x2 + 2, row, state.shadow_attr);
    }
}

void RemoveShadow(WindowState& state, Console& con, int x1, int y1, int x2, int y2,
                  uint8_t number) {
    // The first record with the window's number is used. If none is found, the screen and the list
    // are left as they are.
    auto it = std::find_if(state.shadow_list.begin(), state.shadow_list.end(),
                           [number](const ShadowRecord& s) { return s.number == number; });
    if (it == state.shadow_list.end()) return;
    const VideoMemory mem = state.screen_memory;
    for (int col = x1 + 2; col <= x2; ++col) con.Poke(mem, col, y2 + 1, it->row_below[col - 1]);
    // Rows past the bottom were never painted, so the loop stops at the last screen row.
    for (int row = y1 + 1; row <= y2 + 1 && row <= kScreenRows; ++row) {
        con.Poke(mem, x2 + 1, row, it->right_cols[(row - 1) * 2]);
        con.Poke(mem, x2 + 2, row, it->right_cols[(row - 1) * 2 + 1]);
    }
    state.shadow_list.erase(it);
}

void WriteStatusLine(WindowState& state, Console& con, std::string_view text, uint8_t fg,
                     uint8_t bg, bool bottom) {
    // For 14 on 12, 206 loses its blink bit and becomes 78.
    const uint8_t attr = FrameAttribute(static_cast<uint8_t>(fg + 16 * bg));
    const int row = bottom ? kScreenRows : 1;
    for (int col = 1; col <= kScreenColumns; ++col) {
        const std::size_t k = static_cast<std::size_t>(col - 1);
        // Text beyond column 80 is dropped, and the row is padded with blanks past the text's end.
        const uint8_t ch = k < text.size() ? static_cast<uint8_t>(text[k]) : ' ';
        con.Poke(state.screen_memory, col, row, {ch, attr});
    }
    // The row is written straight into screen memory, so the console's text window and cursor stay
    // as they were.
    con.Refresh();
}

}  // namespace conkit
