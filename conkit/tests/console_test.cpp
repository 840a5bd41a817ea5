/*
 * Exercises Console through the headless backend. Each test builds a HeadlessConsole, or a Console
 * over a HeadlessBackend subclass that the test still holds by reference. It drives the console
 * through its public calls and then checks three things: the screen cells with Peek and RowText,
 * the cursor with WhereX and WhereY, and what the backend recorded (its transcript of logical
 * lines, the frames shown, the key queue and the speaker events). Peek and RowText take screen
 * coordinates, while GotoXY, WhereX and WhereY count from the window's top-left corner, so a
 * cursor at 3, 2 in a window at column 10, row 5 stands on screen cell 12, 6.
 */
#include "conkit/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conkit/headless.h"
#include "test_util.h"

namespace conkit {
namespace {

using testing::At;
using testing::FillPattern;

// The window is five columns wide (10 to 14), so the first five letters fill screen row 5, and f
// and g wrap onto row 6 at columns 10 and 11, leaving the window-relative cursor at 3, 2.
TEST(ConsoleOutput, WrapsAtTheWindowsRightEdge) {
    HeadlessConsole con;
    con.Window(10, 5, 14, 8);
    con.Write("abcdefg");
    EXPECT_EQ(con.RowText(5, 10, 14), "abcde");
    EXPECT_EQ(con.RowText(6, 10, 14), "fg   ");
    EXPECT_EQ(con.WhereX(), 3);
    EXPECT_EQ(con.WhereY(), 2);
    EXPECT_EQ(con.Peek(15, 5).ch, ' ') << "nothing written right of the window";
    // The transcript keeps the logical line, unwrapped.
    EXPECT_EQ(con.headless().Transcript(), "abcdefg");
}

// The window covers columns 5 to 9 and rows 2 to 4, only three rows, so four lines must scroll it
// while the pattern around it stays as it was.
TEST(ConsoleOutput, ScrollsTheWindowAtItsBottomOnly) {
    HeadlessConsole con;
    FillPattern(con);
    const ScreenCells before = con.Memory(VideoMemory::kColour);
    con.Window(5, 2, 9, 4);
    con.TextBackground(1);
    con.ClrScr();
    for (const char* line : {"L1", "L2", "L3", "L4"}) con.WriteLn(line);
    // Trace: L1, L2 and L3 fill window rows 1 to 3. The line end after L3 scrolls L1 off and the
    // cursor stays on row 3, where L4 is written. Its line end scrolls again, leaving L3, L4 and a
    // blank row.
    EXPECT_EQ(con.RowText(2, 5, 9), "L3   ");
    EXPECT_EQ(con.RowText(3, 5, 9), "L4   ");
    EXPECT_EQ(con.RowText(4, 5, 9), "     ");
    // 0x17 is background 1 from TextBackground in the high nibble over foreground 7 in the low
    // one.
    EXPECT_EQ(con.Peek(5, 4).attr, 0x17) << "the new bottom row takes the current colours";
    EXPECT_EQ(con.WhereY(), 3);
    // Every cell outside the window must equal the snapshot, read row-major with 80 cells to a
    // row.
    for (int row = 1; row <= kScreenRows; ++row) {
        for (int col = 1; col <= kScreenColumns; ++col) {
            if (col >= 5 && col <= 9 && row >= 2 && row <= 4) continue;
            ASSERT_EQ(con.Peek(col, row), before[(row - 1) * 80 + col - 1]) << At(col, row);
        }
    }
    // The transcript keeps all four lines although L1 and L2 have scrolled off the screen.
    EXPECT_EQ(con.headless().TranscriptLines(), (std::vector<std::string>{"L1", "L2", "L3", "L4"}));
}

// A 3 by 2 window holds six cells, and writing f into its last cell scrolls at once. So abc is
// gone, def moves to row 1, and the cursor waits at the start of the new blank bottom row.
TEST(ConsoleOutput, WritingTheLastCellOfTheWindowScrolls) {
    HeadlessConsole con;
    con.Window(1, 1, 3, 2);
    con.Write("abcdef");
    EXPECT_EQ(con.RowText(1, 1, 3), "def");
    EXPECT_EQ(con.RowText(2, 1, 3), "   ");
    EXPECT_EQ(con.WhereX(), 1);
    EXPECT_EQ(con.WhereY(), 2);
}

// With the window starting at column 11, GotoXY(5, 1) stands on screen column 15. ClrEol blanks
// columns 15 to 30 in 0x4E (background 4 over foreground 14) and stops at the window's right edge,
// so column 31 keeps the pattern.
TEST(ConsoleOutput, ClrEolClearsToTheWindowEdgeInTheCurrentColours) {
    HeadlessConsole con;
    FillPattern(con);
    const Cell outside = con.Peek(31, 3);
    con.Window(11, 3, 30, 10);
    con.TextColor(14);
    con.TextBackground(4);
    con.GotoXY(5, 1);
    con.ClrEol();
    for (int col = 15; col <= 30; ++col)
        EXPECT_EQ(con.Peek(col, 3), (Cell{' ', 0x4E})) << At(col, 3);
    EXPECT_NE(con.Peek(14, 3).ch, ' ');
    EXPECT_EQ(con.Peek(31, 3), outside);
    EXPECT_EQ(con.WhereX(), 5) << "ClrEol leaves the cursor where it is";
}

// The window is 20 columns by 8 rows, so x must be 1 to 20 and y 1 to 8. Each case first puts the
// cursor at 4, 5 and checks that the bad GotoXY leaves it there.
TEST(ConsoleCursor, GotoXYOutsideTheWindowIsIgnored) {
    struct Case {
        const char* name;
        int x, y;
    };
    const Case cases[] = {{"column 0", 0, 2},
                          {"row 0", 2, 0},
                          {"right of window", 21, 1},
                          {"below window", 1, 9},
                          {"negative", -1, -1}};
    for (const Case& c : cases) {
        HeadlessConsole con;
        con.Window(11, 3, 30, 10);
        con.GotoXY(4, 5);
        con.GotoXY(c.x, c.y);
        EXPECT_EQ(con.WhereX(), 4) << c.name;
        EXPECT_EQ(con.WhereY(), 5) << c.name;
    }
    // The window's bottom-right corner, 20, 8, is the largest position accepted.
    HeadlessConsole con;
    con.Window(11, 3, 30, 10);
    con.GotoXY(20, 8);
    EXPECT_EQ(con.WhereX(), 20);
    EXPECT_EQ(con.WhereY(), 8);
}

// A rectangle is taken only when x1 and y1 are at least 1, x2 is at most 80, y2 is at most 25, and
// neither corner lies past the other. A rejected one keeps both the earlier window and the cursor.
TEST(ConsoleWindow, InvalidRectanglesAreIgnored) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{"x1 zero", 0, 1, 10, 10},    {"y1 zero", 1, 0, 10, 10},
                          {"x2 past 80", 5, 5, 81, 10}, {"y2 past 25", 5, 5, 10, 26},
                          {"x1 > x2", 10, 5, 9, 10},    {"y1 > y2", 5, 10, 10, 9}};
    for (const Case& c : cases) {
        HeadlessConsole con;
        con.Window(11, 3, 30, 10);
        con.GotoXY(2, 2);
        con.Window(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(con.WindMinX(), 11) << c.name;
        EXPECT_EQ(con.WindMaxY(), 10) << c.name;
        EXPECT_EQ(con.WhereX(), 2) << c.name;
    }
    // The one-cell case shows the bounds are inclusive: 80 and 25 are allowed as both first and
    // second corner.
    HeadlessConsole con;
    con.GotoXY(5, 5);
    con.Window(80, 25, 80, 25);  // a one-cell window is valid
    EXPECT_EQ(con.WindMinX(), 80);
    EXPECT_EQ(con.WhereX(), 1) << "a new window puts the cursor at its 1, 1";
    EXPECT_EQ(con.WhereY(), 1);
}

// TextMode must undo every earlier change: the window, the colours, the cursor position and shape,
// and the screen contents all return to their start values.
TEST(ConsoleMode, TextModeRestoresScreenWindowColoursAndCursor) {
    HeadlessConsole con;
    const uint8_t start_attr = con.TextAttr();
    FillPattern(con);
    con.Window(20, 5, 60, 17);
    con.TextColor(15);
    con.TextBackground(2);
    con.SetCursorLines(38, 7);
    con.Write("text");
    con.TextMode(kModeColour80);
    EXPECT_EQ(con.LastMode(), kModeColour80);
    EXPECT_EQ(con.TextAttr(), start_attr);
    EXPECT_EQ(con.WindMinX(), 1);
    EXPECT_EQ(con.WindMinY(), 1);
    EXPECT_EQ(con.WindMaxX(), 80);
    EXPECT_EQ(con.WindMaxY(), 25);
    EXPECT_EQ(con.WhereX(), 1);
    EXPECT_EQ(con.WhereY(), 1);
    EXPECT_FALSE(con.CursorHidden());
    for (int row = 1; row <= kScreenRows; ++row)
        for (int col = 1; col <= kScreenColumns; ++col)
            ASSERT_EQ(con.Peek(col, row), (Cell{' ', start_attr})) << At(col, row);
}

// Worked cases: 14 on 1 gives 0x1E. Foreground 17 is 16 + 1, where the 16 becomes the blink bit
// 0x80 and the 1 stays in the low nibble, which with background 7 makes 0xF1. Background 12 keeps
// only its low three bits, 4, giving 0x4F with foreground 15.
TEST(ConsoleColours, TextColorAndTextBackgroundSetTheAttribute) {
    struct Case {
        const char* name;
        int fg, bg;
        uint8_t attr;
    };
    const Case cases[] = {{"yellow on blue", 14, 1, 0x1E},
                          {"blue blinking on light grey", 17, 7, 0xF1},
                          {"background above 7 keeps its low bits", 15, 12, 0x4F}};
    for (const Case& c : cases) {
        HeadlessConsole con;
        con.TextColor(c.fg);
        con.TextBackground(c.bg);
        EXPECT_EQ(con.TextAttr(), c.attr) << c.name;
        con.Write("x");
        EXPECT_EQ(con.Peek(1, 1).attr, c.attr) << c.name;
    }
}

// A uint8_t is written as the number 200, not as the character with that code. -17 keeps its sign,
// and WriteLn(0) writes 0 before ending the line, so row 1 reads "200 -170" with column 9 blank.
TEST(ConsoleOutput, NumbersAndControlBytes) {
    HeadlessConsole con;
    con.Write(uint8_t{200});
    con.Write(" ");
    con.Write(-17);
    con.WriteLn(0);
    // The backspace moves the cursor back over b, so c overwrites it and row 2 reads ac.
    con.Write("ab\bc");
    EXPECT_EQ(con.RowText(1, 1, 9), "200 -170 ");
    EXPECT_EQ(con.RowText(2, 1, 3), "ac ");
    EXPECT_EQ(con.headless().TranscriptLines()[0], "200 -170");
}

// On a monochrome adapter a write goes to the monochrome memory only, the colour memory stays
// blank, and the frame the backend shows comes from the monochrome memory.
TEST(ConsoleMemory, OnlyTheAdaptersMemoryIsWrittenAndShown) {
    HeadlessConsole mono({kModeMono, kEquipmentMono80});
    EXPECT_TRUE(mono.MonochromeAdapter());
    mono.Write("m");
    EXPECT_EQ(mono.Peek(VideoMemory::kMono, 1, 1).ch, 'm');
    EXPECT_EQ(mono.Peek(VideoMemory::kColour, 1, 1).ch, ' ');
    EXPECT_EQ(mono.headless().LastShown().cells[0].ch, 'm');
    // Writes outside the screen are dropped; reads give a blank cell.
    mono.Poke(VideoMemory::kMono, 81, 1, {'x', 1});
    mono.Poke(VideoMemory::kMono, 1, 26, {'x', 1});
    EXPECT_EQ(mono.Peek(VideoMemory::kMono, 0, 1), Cell{});
    // Column 81 of row 1 would be cell 80 of a row-major screen, which is column 1 of row 2; that
    // cell staying blank shows the write was dropped, not wrapped.
    EXPECT_EQ(mono.Peek(VideoMemory::kMono, 1, 2).ch, ' ');
}

// An extended key reaches ReadKey as two reads, 0 and then the scan code, and KeyPressed stays
// true between them; the ordinary key queued after it comes third.
TEST(ConsoleKeys, ExtendedKeysComeAsZeroThenScanCode) {
    HeadlessConsole con;
    con.headless().PushExtendedKey(scan::kUp);
    con.headless().PushKey('a');
    EXPECT_TRUE(con.KeyPressed());
    EXPECT_EQ(con.ReadKey(), 0);
    EXPECT_TRUE(con.KeyPressed()) << "the scan code is still waiting";
    EXPECT_EQ(con.ReadKey(), scan::kUp);
    EXPECT_EQ(con.ReadKey(), 'a');
    EXPECT_FALSE(con.KeyPressed());
}

// With no scripted key left, ReadKey throws instead of waiting.
TEST(ConsoleKeys, RunningOutOfScriptedKeysFailsClearly) {
    HeadlessConsole con;
    EXPECT_THROW(con.ReadKey(), ScriptedKeysExhausted);
}

// The scripted line appears on screen after the prompt as if typed, and both reads end a
// transcript line, the empty second one included.
TEST(ConsoleInput, ScriptedLineIsEchoedLikeTypedText) {
    HeadlessConsole con;
    con.headless().PushLine("GAME1");
    con.Write("Edit capture file name : ");
    EXPECT_EQ(con.ReadLine(), "GAME1");
    EXPECT_EQ(con.ReadLine(), "") << "no line left is the end of the input";
    EXPECT_EQ(con.RowText(1, 1, 30), "Edit capture file name : GAME1");
    EXPECT_EQ(con.headless().TranscriptLines(),
              (std::vector<std::string>{"Edit capture file name : GAME1", ""}));
}

// A backend that lets the console read the line key by key, as the terminal
// does.
class TypedLineBackend : public HeadlessBackend {
  public:
    // Returning no line makes the console fall back to the key queue, so the pushed keys drive the
    // editing.
    std::optional<InputLine> ReadInputLine() override { return std::nullopt; }
};

// Trace of the line: Anx, then Backspace leaves An, the extended Left is dropped, and n gives Ann.
// Three of the four Backspaces empty it and the fourth does nothing; then Bo and Enter return Bo.
// The erased cells are blanked on screen, the cursor goes to the next row, and the transcript
// holds only the final line.
TEST(ConsoleInput, TypedLineEchoesAndBackspaceTakesBack) {
    auto backend = std::make_unique<TypedLineBackend>();
    TypedLineBackend& keys = *backend;
    Console con(std::move(backend));
    con.Write("> ");
    keys.PushKeys("Anx");
    keys.PushKey(8);
    keys.PushExtendedKey(scan::kLeft);  // ignored
    keys.PushKeys("n");
    keys.PushKey(8);
    keys.PushKey(8);
    keys.PushKey(8);
    keys.PushKey(8);  // more Backspaces than characters
    keys.PushKeys("Bo\r");
    EXPECT_EQ(con.ReadLine(), "Bo");
    EXPECT_EQ(con.RowText(1, 1, 8), "> Bo    ");
    EXPECT_EQ(con.WhereY(), 2);
    EXPECT_EQ(keys.TranscriptLines(), (std::vector<std::string>{"> Bo"}));
}

// A backend that shows no screen (the plain lines of a run to a pipe or a
// file) gets every line output byte and echo unchanged, and is never shown
// a frame.
class NoScreenBackend : public HeadlessBackend {
  public:
    bool ShowsScreen() const override { return false; }
};

TEST(ConsoleOutput, BackendWithoutScreenGetsTheTextStreamOnly) {
    auto backend = std::make_unique<NoScreenBackend>();
    NoScreenBackend& plain = *backend;
    Console con(std::move(backend));
    plain.PushLine("GAME1");
    con.Write("Edit capture file name : ");
    EXPECT_EQ(con.ReadLine(), "GAME1");
    for (int i = 0; i < 30; ++i) con.WriteLn("line " + std::to_string(i));
    con.Write(7);
    con.WriteLn();
    EXPECT_EQ(plain.TranscriptLines().size(), 32u);
    EXPECT_EQ(plain.TranscriptLines()[0], "Edit capture file name : GAME1");
    EXPECT_EQ(plain.TranscriptLines()[30], "line 29");
    EXPECT_EQ(plain.TranscriptLines()[31], "7");
    EXPECT_EQ(plain.ShowCount(), 0);
}

// The backend records each speaker call in order, with the frequency or the delay in milliseconds,
// and 0 for NoSound.
TEST(ConsoleSpeaker, SoundAndDelayAreRecorded) {
    HeadlessConsole con;
    con.Sound(440);
    con.Delay(30);
    con.NoSound();
    EXPECT_EQ(con.headless().SoundEvents(),
              (std::vector<SoundEvent>{{SoundEvent::Kind::kSound, 440},
                                       {SoundEvent::Kind::kDelay, 30},
                                       {SoundEvent::Kind::kNoSound, 0}}));
}

}  // namespace
}  // namespace conkit
