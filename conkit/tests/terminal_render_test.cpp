/*
 * Checks SgrForAttribute, which maps a PC text attribute to an ANSI colour sequence, and
 * TerminalRenderer, which turns an 80x25 Frame of cells plus cursor state into terminal output.
 * The renderer remembers what it last sent. The first Render, and the first after Invalidate,
 * clears the screen and draws every cell. Later calls send only the cells that changed, cursor
 * moves and cursor-shape changes.
 */
#include "conkit/terminal_render.h"

#include <gtest/gtest.h>

namespace conkit {
namespace {

Frame BlankFrame() {
    Frame f;
    f.cursor_x = 1;
    f.cursor_y = 1;
    return f;
}

// Cells are row-major, 80 to a row, with 1-based column and row, so (80, 25) is index 1999.
void Put(Frame& f, int col, int row, Cell cell) { f.cells[(row - 1) * 80 + col - 1] = cell; }

TEST(TerminalRender, AttributesBecomeAnsiColours) {
    struct Case {
        const char* name;
        uint8_t attr;
        const char* sgr;
    };
    // The low nibble is the foreground, bits 4-6 the background and bit 7 blink. For 0x1E,
    // foreground 14 gives 93 and background 1 gives 44. For 0xF1, foreground 1 gives 34,
    // background 7 gives 47 and the set bit 7 adds 5.
    const Case cases[] = {
        {"light grey on black", 0x07, "\x1b[0;37;40m"},
        {"yellow on blue", 0x1E, "\x1b[0;93;44m"},
        {"brown on cyan", 0x36, "\x1b[0;33;46m"},
        {"light red on red", 0x4C, "\x1b[0;91;41m"},
        {"blinking blue on light grey", 0xF1, "\x1b[0;34;47;5m"},
        {"white on green", 0x2F, "\x1b[0;97;42m"},
    };
    for (const Case& c : cases) EXPECT_EQ(SgrForAttribute(c.attr), c.sgr) << c.name;
}

TEST(TerminalRender, FirstFrameDrawsEveryCell) {
    TerminalRenderer r;
    Frame f = BlankFrame();
    Put(f, 80, 25, {0xCD, 0x07});
    const std::string out = r.Render(f);
    EXPECT_EQ(out.find("\x1b[2J"), 4u) << "cleared after a reset of the colours";
    EXPECT_NE(out.find("\u2550"), std::string::npos) << "code page 437 shown as Unicode";
    // 1999 blanks and the double line, in one colour: one SGR only.
    std::size_t blanks = 0;
    for (char c : out) blanks += c == ' ';
    // The 2000 cells less the double line leave 1999 blanks, and the cursor-shape sequence adds
    // one more space.
    EXPECT_EQ(blanks, 1999u + 1) << "blanks, and the one in the cursor-shape sequence";
    // The first and last match are the same offset, so the colour sequence is sent exactly once.
    EXPECT_EQ(out.find("\x1b[0;37;40m"), out.rfind("\x1b[0;37;40m"));
}

TEST(TerminalRender, OnlyChangedCellsAreSent) {
    TerminalRenderer r;
    Frame f = BlankFrame();
    r.Render(f);
    EXPECT_EQ(r.Render(f), "") << "nothing changed, nothing sent";

    Put(f, 10, 5, {'X', 0x1E});
    Put(f, 11, 5, {'Y', 0x1E});
    Put(f, 3, 7, {0xDA, 0x1E});
    f.cursor_x = 12;
    f.cursor_y = 5;
    // Sequences address row;column. The adjacent cells at columns 10 and 11 share one address and
    // one colour change. The cell at (3, 7) needs a new address but no new colour, and the cursor
    // is placed last.
    EXPECT_EQ(r.Render(f), "\x1b[5;10H\x1b[0;93;44mXY\x1b[7;3H\u250C\x1b[5;12H");

    f.cursor_x = 1;
    EXPECT_EQ(r.Render(f), "\x1b[5;1H") << "a cursor move alone";

    Put(f, 80, 1, {'a', 0x07});
    Put(f, 1, 2, {'b', 0x07});
    EXPECT_EQ(r.Render(f), "\x1b[1;80H\x1b[0;37;40ma\x1b[2;1Hb\x1b[5;1H")
        << "after column 80 the next cell is addressed explicitly";
}

TEST(TerminalRender, CursorShapeAndVisibility) {
    TerminalRenderer r;
    Frame f = BlankFrame();
    const std::string first = r.Render(f);
    // The blank frame's default cursor lines give the underline shape; a start line of 38 hides
    // the cursor.
    EXPECT_NE(first.find("\x1b[?25h\x1b[3 q"), std::string::npos) << "normal lines: underline";
    f.cursor_start = 38;
    EXPECT_EQ(r.Render(f), "\x1b[?25l");
    f.cursor_start = 0;
    EXPECT_EQ(r.Render(f), "\x1b[?25h\x1b[1 q") << "lines 0-7: block";
    r.Invalidate();
    EXPECT_NE(r.Render(f).find("\x1b[2J"), std::string::npos) << "full redraw after Invalidate";
}

}  // namespace
}  // namespace conkit
