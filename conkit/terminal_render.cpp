#include "conkit/terminal_render.h"

#include "conkit/cp437.h"

namespace conkit {

namespace {

// PC colour number (0-7) to ANSI colour number.
constexpr int kAnsiOfPc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void AppendCursorMove(std::string& out, int col, int row) {
    out += "\x1b[" + std::to_string(row) + ";" + std::to_string(col) + "H";
}

bool HiddenCursor(const Frame& f) { return (f.cursor_start & 0x20) != 0; }

// A cursor of more than two lines shows as a block, else as an underline.
bool BlockCursor(const Frame& f) { return f.cursor_end >= f.cursor_start + 3; }

std::string CursorShapeSequence(const Frame& f) {
    if (HiddenCursor(f)) return "\x1b[?25l";
    return std::string("\x1b[?25h") + (BlockCursor(f) ? "\x1b[1 q" : "\x1b[3 q");
}

}  // namespace

std::string SgrForAttribute(uint8_t attr) {
    const int fg = attr & 0x0F;
    const int bg = (attr >> 4) & 0x07;
    std::string sgr = "\x1b[0;";
    sgr += std::to_string(fg < 8 ? 30 + kAnsiOfPc[fg] : 90 + kAnsiOfPc[fg - 8]);
    sgr += ";" + std::to_string(40 + kAnsiOfPc[bg]);
    if (attr & 0x80) sgr += ";5";
    sgr += "m";
    return sgr;
}

std::string TerminalRenderer::Render(const Frame& frame) {
    std::string out;
    const bool full = !shown_.has_value();
    if (full) {
        out += "\x1b[0m\x1b[2J";
        sgr_attr_ = -1;
    }
    int next_col = 0, next_row = 0;  // where the terminal cursor stands after the last glyph
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int col = 1; col <= kScreenColumns; ++col) {
            const int i = (row - 1) * kScreenColumns + (col - 1);
            const Cell cell = frame.cells[i];
            if (!full && shown_->cells[i] == cell) continue;
            if (col != next_col || row != next_row) AppendCursorMove(out, col, row);
            if (cell.attr != sgr_attr_) {
                out += SgrForAttribute(cell.attr);
                sgr_attr_ = cell.attr;
            }
            AppendUtf8(out, Cp437ToUnicode(cell.ch));
            // After the last column the terminal cursor position is not
            // reliable, so the next cell always moves explicitly.
            next_col = col < kScreenColumns ? col + 1 : 0;
            next_row = row;
        }
    }
    const bool cells_sent = !out.empty();
    if (full || cells_sent || shown_->cursor_x != frame.cursor_x ||
        shown_->cursor_y != frame.cursor_y) {
        AppendCursorMove(out, frame.cursor_x, frame.cursor_y);
    }
    if (full || HiddenCursor(*shown_) != HiddenCursor(frame) ||
        BlockCursor(*shown_) != BlockCursor(frame)) {
        out += CursorShapeSequence(frame);
    }
    shown_ = frame;
    return out;
}

std::string TerminalRenderer::EnterSequence() { return "\x1b[?1049h\x1b[0m\x1b[2J"; }

std::string TerminalRenderer::LeaveSequence() { return "\x1b[0m\x1b[?25h\x1b[0 q\x1b[?1049l"; }

}  // namespace conkit
