/*
 * Emulates a text-mode console over a pluggable backend, keeping two screens of cells (mono and
 * colour) plus a window, a cursor, a text attribute and a cursor shape. Bytes written go through
 * PutByte into the visible memory, where control bytes move the cursor and a full window scrolls.
 * Refresh then hands the backend a frame, but only when it differs from the last one sent. When
 * the backend shows no screen, output skips the cells and goes only to the backend's text stream.
 * Keys come from the backend, and an extended key is split over two ReadKey calls.
 */
#include "conkit/console.h"

#include <algorithm>
#include <string>

namespace conkit {

namespace {

bool InScreen(int col, int row) {
    return col >= 1 && col <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

// Row-major cell index with the callers checking bounds first; for example column 3, row 2 gives
// kScreenColumns + 2.
int Index(int col, int row) { return (row - 1) * kScreenColumns + (col - 1); }

// Default BIOS cursor lines of a text mode.
void DefaultCursor(bool mono, uint8_t& start, uint8_t& end) {
    start = mono ? 12 : 6;
    end = mono ? 13 : 7;
}

}  // namespace

Console::Console(std::unique_ptr<ConsoleBackend> backend)
    : backend_(std::move(backend)),
      start_mode_(backend_->StartMode()),
      last_mode_(start_mode_),
      equipment_(backend_->StartEquipment()),
      screen_shown_(backend_->ShowsScreen()) {
    DefaultCursor(MonochromeAdapter(), cursor_start_, cursor_end_);
}

Console::~Console() = default;

// The window is reset to the full screen before ClrScr, so the whole screen is blanked in the
// start attribute and the cursor goes to 1,1.
void Console::TextMode(int mode) {
    last_mode_ = mode;
    text_attr_ = start_attr_;
    win_x1_ = 1;
    win_y1_ = 1;
    win_x2_ = kScreenColumns;
    win_y2_ = kScreenRows;
    DefaultCursor(MonochromeAdapter(), cursor_start_, cursor_end_);
    ClrScr();
}

void Console::Window(int x1, int y1, int x2, int y2) {
    // An invalid or reversed rectangle is ignored whole, keeping the old window and cursor.
    if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
    win_x1_ = x1;
    win_y1_ = y1;
    win_x2_ = x2;
    win_y2_ = y2;
    cur_x_ = x1;
    cur_y_ = y1;
    Refresh();
}

void Console::ClrScr() {
    ScreenCells& mem = Mem(VisibleMemory());
    for (int row = win_y1_; row <= win_y2_; ++row)
        for (int col = win_x1_; col <= win_x2_; ++col) mem[Index(col, row)] = {' ', text_attr_};
    cur_x_ = win_x1_;
    cur_y_ = win_y1_;
    Refresh();
}

void Console::ClrEol() {
    ScreenCells& mem = Mem(VisibleMemory());
    for (int col = cur_x_; col <= win_x2_; ++col) mem[Index(col, cur_y_)] = {' ', text_attr_};
    Refresh();
}

void Console::GotoXY(int x, int y) {
    // Coordinates are relative to the window: with columns 10 to 20, x = 1 is column 10, and x =
    // 12 is past the width of 11 and ignored.
    if (x < 1 || y < 1 || x > win_x2_ - win_x1_ + 1 || y > win_y2_ - win_y1_ + 1) return;
    cur_x_ = win_x1_ + x - 1;
    cur_y_ = win_y1_ + y - 1;
    Refresh();
}

void Console::TextColor(int c) {
    // Keeps the background bits 4 to 6 and sets the foreground nibble; any value above 15 also
    // sets bit 7, so 0x8E gives foreground 0x0E with 0x80.
    text_attr_ = static_cast<uint8_t>((text_attr_ & 0x70) | (c & 0x0F) | (c > 0x0F ? 0x80 : 0));
}

void Console::TextBackground(int c) {
    // Only the low three bits become the background, and the foreground and bit 7 are kept; 9
    // gives background 1.
    text_attr_ = static_cast<uint8_t>((text_attr_ & 0x8F) | ((c & 0x07) << 4));
}

// Rows are copied top down, each from the row below, so every source row is read before it is
// overwritten. No Refresh is done here; the caller refreshes.
void Console::ScrollUp() {
    ScreenCells& mem = Mem(VisibleMemory());
    for (int row = win_y1_; row < win_y2_; ++row)
        for (int col = win_x1_; col <= win_x2_; ++col)
            mem[Index(col, row)] = mem[Index(col, row + 1)];
    for (int col = win_x1_; col <= win_x2_; ++col) mem[Index(col, win_y2_)] = {' ', text_attr_};
}

void Console::NewLine() {
    if (cur_y_ < win_y2_) {
        ++cur_y_;
    } else {
        ScrollUp();
    }
}

// Backspace stops at the window's left edge without erasing, a line feed keeps the column, and a
// carriage return goes to the left edge. A byte written in the last column wraps and may scroll.
void Console::PutByte(uint8_t ch) {
    switch (ch) {
        case 7:
            return;  // the bell has no tone of its own here
        case 8:
            if (cur_x_ > win_x1_) --cur_x_;
            return;
        case 10:
            NewLine();
            return;
        case 13:
            cur_x_ = win_x1_;
            return;
        default:
            break;
    }
    Mem(VisibleMemory())[Index(cur_x_, cur_y_)] = {ch, text_attr_};
    if (cur_x_ < win_x2_) {
        ++cur_x_;
    } else {
        cur_x_ = win_x1_;
        NewLine();
    }
}

void Console::Output(std::string_view bytes, bool to_text) {
    // Without a screen, cell memory is left untouched and a screen-only echo produces nothing.
    if (!screen_shown_) {
        if (to_text) backend_->Text(bytes);
        return;
    }
    for (char c : bytes) PutByte(static_cast<uint8_t>(c));
    // to_text is false for ReadLine's echoes, so the text stream gets the typed line once, whole,
    // at its end.
    if (to_text) backend_->Text(bytes);
    Refresh();
}

void Console::Write(std::string_view bytes) { Output(bytes, true); }

void Console::WriteChar(uint8_t ch) {
    const char c = static_cast<char>(ch);
    Output(std::string_view(&c, 1), true);
}

void Console::WriteNum(long long n) { Output(std::to_string(n), true); }

namespace {
// Texts up to this size are joined with their line end without the heap.
constexpr std::size_t kLineJoinSize = 256;
}  // namespace

void ConsoleBackend::TextLine(std::string_view bytes) {
    // Text and line end are handed on together, joined on the stack when
    // the text is of a line's size.
    char joined[kLineJoinSize + 2];
    // Up to 256 bytes go out in one Text call; 10 bytes become one call of 12 bytes. Longer text
    // takes two calls.
    if (bytes.size() <= kLineJoinSize) {
        bytes.copy(joined, bytes.size());
        joined[bytes.size()] = '\r';
        joined[bytes.size() + 1] = '\n';
        Text(std::string_view(joined, bytes.size() + 2));
    } else {
        Text(bytes);
        Text("\r\n");
    }
}

void Console::WriteLn(std::string_view bytes) {
    if (!screen_shown_) {
        // The plain text stream.
        backend_->TextLine(bytes);
        return;
    }
    std::string line(bytes);
    line += "\r\n";
    Output(line, true);
}

uint8_t Console::ReadKey() {
    // The second half of an extended key is returned without waiting or refreshing.
    if (scan_pending_) {
        scan_pending_ = false;
        return pending_scan_;
    }
    Refresh();
    const KeyStroke key = backend_->WaitKey();
    // A zero character marks an extended key; its scan code is kept for the next call.
    if (key.ch == 0) {
        scan_pending_ = true;
        pending_scan_ = key.scan;
    }
    return key.ch;
}

bool Console::KeyPressed() {
    if (scan_pending_) return true;
    Refresh();
    return backend_->KeyAvailable();
}

std::string Console::ReadLine() {
    Refresh();
    // A line supplied by the backend is always put on the screen, but it reaches the text stream
    // only when echo is set.
    if (std::optional<InputLine> line = backend_->ReadInputLine()) {
        // The typed line stands on the screen, as the user's echo would.
        Output(line->text + "\r\n", line->echo);
        return line->text;
    }
    // Typed at the cursor: printable keys are echoed, Backspace takes the
    // last one back, Enter ends the line; other keys are ignored.
    std::string text;
    for (;;) {
        const uint8_t ch = ReadKey();
        if (ch == 0) {
            ReadKey();  // the scan code of an extended key
            continue;
        }
        if (ch == 13) break;
        if (ch == 8) {
            if (!text.empty()) {
                text.pop_back();
                Output("\b \b", false);
            }
            continue;
        }
        // Control bytes are dropped, and so is typing once the line holds 255 characters.
        if (ch < 32 || text.size() >= 255) continue;
        text.push_back(static_cast<char>(ch));
        const char c = static_cast<char>(ch);
        Output(std::string_view(&c, 1), false);
    }
    Output("\r\n", false);
    backend_->Text(text + "\r\n");
    return text;
}

void Console::Sound(int hz) { backend_->Sound(hz); }

void Console::NoSound() { backend_->NoSound(); }

void Console::Delay(int ms) {
    Refresh();
    backend_->Delay(ms);
}

void Console::SetCursorLines(uint8_t start_line, uint8_t end_line) {
    cursor_start_ = start_line;
    cursor_end_ = end_line;
    Refresh();
}

void Console::SetEquipmentList(uint16_t equipment) {
    equipment_ = equipment;
    Refresh();
}

Cell Console::Peek(VideoMemory memory, int col, int row) const {
    // Outside the screen a read gives a default Cell and a write does nothing.
    if (!InScreen(col, row)) return Cell{};
    return Memory(memory)[Index(col, row)];
}

void Console::Poke(VideoMemory memory, int col, int row, Cell cell) {
    if (!InScreen(col, row)) return;
    Mem(memory)[Index(col, row)] = cell;
}

const ScreenCells& Console::Memory(VideoMemory memory) const {
    return memory == VideoMemory::kMono ? mono_ : colour_;
}

std::string Console::RowText(int row, int col1, int col2) const {
    std::string text;
    // Only the columns are clamped; a row outside the screen yields cells from Peek's default.
    col1 = std::max(col1, 1);
    col2 = std::min(col2, kScreenColumns);
    for (int col = col1; col <= col2; ++col)
        text.push_back(static_cast<char>(Peek(VisibleMemory(), col, row).ch));
    return text;
}

void Console::Refresh() {
    if (!screen_shown_) return;
    Frame frame;
    frame.cells = Memory(VisibleMemory());
    frame.cursor_x = cur_x_;
    frame.cursor_y = cur_y_;
    frame.cursor_start = cursor_start_;
    frame.cursor_end = cursor_end_;
    // The last frame sent is kept, so repeated refreshes with no change send nothing to the
    // backend.
    if (shown_ && *shown_ == frame) return;
    shown_ = frame;
    backend_->Show(frame);
}

}  // namespace conkit
