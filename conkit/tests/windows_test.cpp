/*
 * Exercises the window stack against a HeadlessConsole whose two video memories are first filled
 * so that neighbouring cells differ, which makes any changed cell show. OpenWindow saves the
 * rectangle it covers and draws a frame, title and shadow as its style asks, then narrows the
 * console's text window. CloseWindow gives back cells, shadow, cursor and the colours of the
 * window below. WriteStatusLine paints one full row. The tests compare exact cells, attributes,
 * cursor and text-window bounds after each call, for valid and rejected coordinates, nesting,
 * shadows off the screen's edge and monochrome settings.
 */
#include "conkit/windows.h"

#include <gtest/gtest.h>

#include "conkit/headless.h"
#include "test_util.h"

namespace conkit {
namespace {

using testing::At;
using testing::FillPattern;

// The colours both converters use for their main window.
void MainColours(WindowState& ws, Console& con) { SetWindowColors(ws, con, 15, 2, 7, 14, 2, 8); }

// The pattern goes in before InitWindows, and the options pick the adapter and mode that
// InitWindows reads.
struct Fixture {
    HeadlessConsole con;
    WindowState ws;
    explicit Fixture(HeadlessOptions options = {}) : con(options) {
        FillPattern(con);
        InitWindows(ws, con);
    }
};

// Style 21 draws both a frame and a shadow. The text window sits one cell inside the frame, so
// 20..60 by 5..17 gives 21..59 by 6..16.
TEST(OpenWindow, ExampleWindowFrameTextWindowAndShadow) {
    Fixture f;
    const ScreenCells before = f.con.Memory(VideoMemory::kColour);
    MainColours(f.ws, f.con);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 60, 17, 21, ""), OpenResult::kOpened);
    EXPECT_EQ(f.con.WindMinX(), 21);
    EXPECT_EQ(f.con.WindMinY(), 6);
    EXPECT_EQ(f.con.WindMaxX(), 59);
    EXPECT_EQ(f.con.WindMaxY(), 16);
    EXPECT_EQ(f.ws.window_count, 1);
    EXPECT_EQ(f.ws.top_window->number, 1);

    // Frame cells use frame foreground 7 on the text background 2, which is 39.
    const uint8_t frame = 7 + 16 * 2;
    auto old = [&](int col, int row) { return before[(row - 1) * 80 + col - 1]; };
    for (int row = 1; row <= 25; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const Cell cell = f.con.Peek(col, row);
            Cell want = old(col, row);
            if (row == 5 || row == 17) {
                // These are the frame characters of the top window's set: corners, then the
                // horizontal in between.
                if (col == 20) want = {static_cast<uint8_t>(row == 5 ? 213 : 212), frame};
                if (col == 60) want = {static_cast<uint8_t>(row == 5 ? 184 : 190), frame};
                if (col > 20 && col < 60) want = {205, frame};
            } else if (row > 5 && row < 17 && (col == 20 || col == 60)) {
                want = {179, frame};
            }
            // The shadow follows DrawShadow. It covers row y2 + 1 = 18 from column x1 + 2 = 22 to
            // x2 = 60, and columns 61 and 62 from row y1 + 1 = 6 to 18. Only the attribute
            // changes, so each shadow cell keeps its pattern character.
            const bool shadow = (row == 18 && col >= 22 && col <= 60) ||
                                ((col == 61 || col == 62) && row >= 6 && row <= 18);
            if (shadow) want.attr = 8;
            ASSERT_EQ(cell, want) << At(col, row);
        }
    }
    // Opening neither clears the inside nor changes the colours.
    EXPECT_EQ(f.con.TextAttr(), 0x2F);
    // OpenWindow homes the cursor in the new text window.
    EXPECT_EQ(f.con.WhereX(), 1);
    EXPECT_EQ(f.con.WhereY(), 1);
}

TEST(OpenWindow, TextInsideGoesThroughTheConsole) {
    Fixture f;
    MainColours(f.ws, f.con);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 60, 17, 21, ""), OpenResult::kOpened);
    f.con.ClrScr();
    f.con.WriteLn("Lattor v 1.00    EC(tm) map converter");
    // The 37 characters fill columns 21-57 of row 6, the first row inside the frame.
    EXPECT_EQ(f.con.RowText(6, 21, 57), "Lattor v 1.00    EC(tm) map converter");
    EXPECT_EQ(f.con.Peek(21, 6).attr, 0x2F);
    EXPECT_EQ(f.con.Peek(20, 6).ch, 179) << "the frame is not written over";
    // Row 16 is the last inner row; ClrScr blanked all 39 of its columns.
    EXPECT_EQ(f.con.RowText(16, 21, 59), std::string(39, ' '));
}

TEST(OpenWindow, HeightThreeGivesATwoRowTextWindow) {
    Fixture f;
    ASSERT_EQ(OpenWindow(f.ws, f.con, 10, 10, 30, 12, 1, ""), OpenResult::kOpened);
    EXPECT_EQ(f.con.WindMinY(), 11);
    // With the frame the inside would be row 11 alone. SetTextWindowFor raises the bottom to y1 +
    // 2 = 12.
    EXPECT_EQ(f.con.WindMaxY(), 12) << "the inner row and the bottom frame row";
}

TEST(OpenWindow, UnframedWindowUsesItsWholeRectangle) {
    Fixture f;
    const ScreenCells before = f.con.Memory(VideoMemory::kColour);
    // Style 0 has neither frame nor shadow, so the title goes unused and the text window is the
    // whole rectangle.
    ASSERT_EQ(OpenWindow(f.ws, f.con, 10, 10, 30, 14, 0, "ignored"), OpenResult::kOpened);
    EXPECT_EQ(f.con.WindMinX(), 10);
    EXPECT_EQ(f.con.WindMaxX(), 30);
    EXPECT_EQ(f.con.WindMinY(), 10);
    EXPECT_EQ(f.con.WindMaxY(), 14);
    EXPECT_EQ(f.con.Memory(VideoMemory::kColour), before) << "no frame, no shadow drawn";
}

// Each top row is built from a corner, a mark, the title, a mark, horizontals and a corner. For
// "Info" that is 1 + 1 + 4 + 1 + 13 + 1 = 21 cells, columns 20 to 40.
TEST(OpenWindow, TitleMarksAndAttributes) {
    struct Case {
        const char* name;
        std::string title;
        std::string top_row;  // columns 20..40
    };
    // Window 20..40: room for a title of 40 - 20 - 3 = 17 characters.
    const Case cases[] = {
        {"short title", "Info",
         "\xD5\xB5Info\xC6\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xB8"},
        {"title fills the row", "ABCDEFGHIJKLMNOPQ",
         "\xD5\xB5"
         "ABCDEFGHIJKLMNOPQ"
         "\xC6\xB8"},
        {"longer title is cut", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
         "\xD5\xB5"
         "ABCDEFGHIJKLMNOPQ"
         "\xC6\xB8"},
    };
    for (const Case& c : cases) {
        Fixture f;
        const Cell right_of = f.con.Peek(41, 5);
        SetWindowColors(f.ws, f.con, 15, 1, 7, 14, 4, 8);
        ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 40, 10, 1, c.title), OpenResult::kOpened)
            << c.name;
        EXPECT_EQ(f.con.RowText(5, 20, 40), c.top_row) << c.name;
        // Title cells use title foreground 14 on title background 4, which is 78.
        EXPECT_EQ(f.con.Peek(22, 5).attr, 14 + 16 * 4) << c.name << ": title colours";
        // The marks beside the title use the frame attribute: 7 on the text background 1, which is
        // 23.
        EXPECT_EQ(f.con.Peek(21, 5).attr, 7 + 16 * 1) << c.name << ": marks in frame colours";
        // The cut title never reaches past the right corner at column 40.
        EXPECT_EQ(f.con.Peek(41, 5), right_of) << c.name;
    }
}

TEST(OpenWindow, BlinkBitRuleForFramesAndTitles) {
    Fixture f;
    // Frame 7 on text background 9: 151 shows as 23. Title 0 on 8: exactly
    // 128, which a title cell shows as 0.
    SetWindowColors(f.ws, f.con, 15, 9, 7, 0, 8, 8);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 40, 10, 1, "T"), OpenResult::kOpened);
    // The record keeps the full frame value; only the painted cells lose the bit.
    EXPECT_EQ(f.ws.top_window->frame_attr, 151);
    EXPECT_EQ(f.con.Peek(20, 5).attr, 23);
    EXPECT_EQ(f.con.Peek(22, 5), (Cell{'T', 0}));
}

// OpenWindow redraws the previous top window's frame in the "below" set before it checks the
// coordinates, so even a rejected call changes that frame. A window needs at least three columns
// and three rows, so a difference of 1 is too small.
TEST(OpenWindow, RejectedCoordinatesChangeNothingButThePreviousFrame) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"x1 0", 0, 5, 20, 10},     {"y1 0", 5, 0, 20, 10},      {"x2 81", 60, 5, 81, 10},
        {"y2 26", 5, 20, 20, 26},   {"too narrow", 5, 5, 6, 10}, {"too low", 5, 5, 20, 6},
        {"inverted", 20, 5, 5, 10},
    };
    for (const Case& c : cases) {
        Fixture f;
        ASSERT_EQ(OpenWindow(f.ws, f.con, 2, 2, 12, 8, 21, ""), OpenResult::kOpened);
        f.con.GotoXY(3, 4);
        const ScreenCells before = f.con.Memory(VideoMemory::kColour);
        EXPECT_EQ(OpenWindow(f.ws, f.con, c.x1, c.y1, c.x2, c.y2, 21, "X"), OpenResult::kRejected)
            << c.name;
        EXPECT_EQ(f.ws.window_count, 1) << c.name;
        EXPECT_EQ(f.con.WhereX(), 3) << c.name;
        EXPECT_EQ(f.con.WhereY(), 4) << c.name;
        // The previous window's text window, one column inside its frame at 2, is still in force.
        EXPECT_EQ(f.con.WindMinX(), 3) << c.name;
        for (int i = 0; i < kScreenCells; ++i) {
            const int col = i % 80 + 1, row = i / 80 + 1;
            // The previous window's border cells are left out of the comparison because they were
            // redrawn.
            const bool frame = (col == 2 || col == 12 || row == 2 || row == 8) && col >= 2 &&
                               col <= 12 && row >= 2 && row <= 8;
            if (!frame) {
                ASSERT_EQ(f.con.Memory(VideoMemory::kColour)[i], before[i])
                    << c.name << At(col, row);
            }
        }
        // The redrawn frame uses set 0, the set drawn for a window that is no longer on top.
        EXPECT_EQ(f.con.Peek(2, 2).ch, 218) << c.name << ": previous window shown with set 0";
        EXPECT_EQ(f.con.Peek(5, 2).ch, 196) << c.name;
    }
}

TEST(Windows, NestedWindowsRedrawWithSetZeroAndSetOne) {
    Fixture f;
    MainColours(f.ws, f.con);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 60, 17, 21, ""), OpenResult::kOpened);
    f.con.ClrScr();
    f.con.WriteLn("one");
    f.con.Write("two");  // cursor at 4, 2 of the main window
    SetWindowColors(f.ws, f.con, 15, 4, 7, 14, 4, 8);
    // The second window shows set 1, while the first window's frame has just been redrawn with set
    // 0.
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 20, 60, 24, 21, "Planets"), OpenResult::kOpened);
    EXPECT_EQ(f.ws.top_window->number, 2);

    const FrameChars set0 = kFrameSet0;
    EXPECT_EQ(f.con.Peek(20, 5).ch, set0.top_left);
    EXPECT_EQ(f.con.Peek(60, 5).ch, set0.top_right);
    EXPECT_EQ(f.con.Peek(20, 17).ch, set0.bottom_left);
    EXPECT_EQ(f.con.Peek(60, 17).ch, set0.bottom_right);
    EXPECT_EQ(f.con.Peek(40, 5).ch, set0.horizontal);
    EXPECT_EQ(f.con.Peek(40, 17).ch, set0.horizontal);
    EXPECT_EQ(f.con.Peek(20, 10).ch, set0.vertical);
    EXPECT_EQ(f.con.Peek(20, 20).ch, kFrameSet1.top_left);
    // The title starts at column 21 with its marks. The horizontal fills the rest of the border up
    // to column 30.
    EXPECT_EQ(f.con.RowText(20, 21, 30), "\xB5Planets\xC6\xCD");

    f.con.ClrScr();
    f.con.Write("in planets");
    // The second window's colours are foreground 15 on background 4, which is 0x4F.
    EXPECT_EQ(f.con.Peek(21, 21).attr, 0x4F);

    ASSERT_EQ(CloseWindow(f.ws, f.con), CloseResult::kClosed);
    // Closing the top window redraws the one below it with set 1 again.
    EXPECT_EQ(f.con.Peek(20, 5).ch, kFrameSet1.top_left);
    EXPECT_EQ(f.con.Peek(40, 5).ch, kFrameSet1.horizontal);
    EXPECT_EQ(f.con.Peek(60, 17).ch, kFrameSet1.bottom_right);
    EXPECT_EQ(f.con.TextAttr(), 0x2F) << "the main window's colours are back";
    EXPECT_EQ(f.con.WindMinX(), 21);
    EXPECT_EQ(f.con.WindMinY(), 6);
    EXPECT_EQ(f.con.WhereX(), 4) << "cursor saved when the second window opened";
    EXPECT_EQ(f.con.WhereY(), 2);
    f.con.WriteLn("!");
    // Row 7 is the main window's second row, so "!" follows the restored cursor right after "two".
    EXPECT_EQ(f.con.RowText(7, 21, 24), "two!");
}

// Three windows are nested. The last one spans rows 1-3 over the full width, so its shadow columns
// 81-82 lie off-screen. The second window's shadow ends at columns 79-80.
TEST(Windows, ClosingEveryWindowRestoresEveryCellCursorAndColours) {
    Fixture f;
    f.con.GotoXY(33, 12);
    f.con.TextColor(3);
    const ScreenCells colour = f.con.Memory(VideoMemory::kColour);
    const ScreenCells mono = f.con.Memory(VideoMemory::kMono);
    MainColours(f.ws, f.con);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 60, 17, 21, ""), OpenResult::kOpened);
    f.con.ClrScr();
    f.con.Write("main");
    SetWindowColors(f.ws, f.con, 0, 15, 1, 14, 15, 8);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 15, 15, 78, 24, 21, "Fleets"), OpenResult::kOpened);
    f.con.ClrScr();
    for (int i = 0; i < 20; ++i) f.con.WriteLn("scrolling line");
    SetWindowColors(f.ws, f.con, 15, 1, 7, 14, 1, 8);
    ASSERT_EQ(OpenWindow(f.ws, f.con, 1, 1, 80, 3, 21, "Info"), OpenResult::kOpened);
    f.con.ClrScr();

    int closed = 0;
    while (CloseWindow(f.ws, f.con) == CloseResult::kClosed) ++closed;
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(f.ws.window_count, 0);
    EXPECT_TRUE(f.ws.shadow_list.empty());
    for (int i = 0; i < kScreenCells; ++i)
        ASSERT_EQ(f.con.Memory(VideoMemory::kColour)[i], colour[i]) << At(i % 80 + 1, i / 80 + 1);
    // The screen is in colour mode, so the monochrome memory must stay untouched throughout.
    EXPECT_EQ(f.con.Memory(VideoMemory::kMono), mono);
    EXPECT_EQ(f.con.WindMinX(), 1);
    // With no window left, CloseWindow gives the console the whole 80x25 screen again.
    EXPECT_EQ(f.con.WindMaxY(), 25);
    EXPECT_EQ(f.con.WhereX(), 33);
    EXPECT_EQ(f.con.WhereY(), 12);
    // With no window left the colours stay those of the last window closed
    // into (the main window's).
    EXPECT_EQ(f.con.TextAttr(), 0x2F);
}

TEST(Windows, CloseWithNoWindowChangesNothing) {
    Fixture f;
    f.con.GotoXY(7, 7);
    const ScreenCells before = f.con.Memory(VideoMemory::kColour);
    EXPECT_EQ(CloseWindow(f.ws, f.con), CloseResult::kNoWindow);
    EXPECT_EQ(f.con.Memory(VideoMemory::kColour), before);
    EXPECT_EQ(f.con.WhereX(), 7);
    EXPECT_EQ(f.ws.window_count, 0);
}

TEST(Windows, OffScreenShadowsAreClippedAndRemoved) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        int shadow_cells;  // shadow cells that lie on the screen
    };
    const Case cases[] = {
        {"right edge", 70, 5, 80, 10, 9},        // row 11, columns 72-80
        {"bottom edge", 10, 20, 30, 25, 2 * 5},  // columns 31-32 of rows 21-25
        {"bottom-right corner", 60, 20, 80, 25, 0},
        {"one column spare", 60, 10, 79, 20, 18 + 11},  // row 21 cols 62-79, col 80 rows 11-21
    };
    for (const Case& c : cases) {
        Fixture f;
        const ScreenCells before = f.con.Memory(VideoMemory::kColour);
        SetWindowColors(f.ws, f.con, 15, 2, 7, 14, 2, 0xF0);  // no pattern cell has it
        ASSERT_EQ(OpenWindow(f.ws, f.con, c.x1, c.y1, c.x2, c.y2, 16, ""), OpenResult::kOpened)
            << c.name;
        int shadowed = 0;
        for (int i = 0; i < kScreenCells; ++i) {
            const Cell now = f.con.Memory(VideoMemory::kColour)[i];
            // Pattern attributes run from 1 to 120, so any cell that differs must have taken the
            // shadow attribute.
            if (now != before[i]) {
                EXPECT_EQ(now.ch, before[i].ch) << c.name << At(i % 80 + 1, i / 80 + 1);
                EXPECT_EQ(now.attr, 0xF0) << c.name << At(i % 80 + 1, i / 80 + 1);
                ++shadowed;
            }
        }
        EXPECT_EQ(shadowed, c.shadow_cells) << c.name;
        ASSERT_EQ(CloseWindow(f.ws, f.con), CloseResult::kClosed) << c.name;
        // Closing restores every on-screen shadow cell, including those of a clipped shadow.
        EXPECT_EQ(f.con.Memory(VideoMemory::kColour), before) << c.name;
    }
}

TEST(WriteStatusLine, FullWidthRowsWithBlinkBitRule) {
    struct Case {
        const char* name;
        std::string text;
        uint8_t fg, bg;
        bool bottom;
        uint8_t attr;
    };
    const Case cases[] = {
        {"top", "Lattor", 14, 4, false, 0x4E},
        {"bottom", "Quindar", 14, 4, true, 0x4E},
        {"background 12 shows as 4", "x", 14, 12, false, 0x4E},
        {"longer than 80", std::string(79, '-') + "ABC", 15, 1, true, 0x1F},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A narrower text window and a cursor inside it are set first, which shows that
        // WriteStatusLine changes neither.
        f.con.Window(10, 10, 20, 12);
        f.con.GotoXY(2, 2);
        const ScreenCells before = f.con.Memory(VideoMemory::kColour);
        WriteStatusLine(f.ws, f.con, c.text, c.fg, c.bg, c.bottom);
        const int row = c.bottom ? 25 : 1;
        // The text is cut at 80 columns and padded with blanks.
        std::string want = c.text.substr(0, 80);
        want.resize(80, ' ');
        EXPECT_EQ(f.con.RowText(row), want) << c.name;
        for (int col = 1; col <= 80; ++col) ASSERT_EQ(f.con.Peek(col, row).attr, c.attr) << c.name;
        for (int i = 0; i < kScreenCells; ++i)
            if (i / 80 + 1 != row) {
                ASSERT_EQ(f.con.Memory(VideoMemory::kColour)[i], before[i]) << c.name;
            }
        EXPECT_EQ(f.con.WhereX(), 2) << c.name;
        EXPECT_EQ(f.con.WindMinX(), 10) << c.name;
    }
}

TEST(Windows, MonochromeSettings) {
    struct Case {
        const char* name;
        HeadlessOptions options;
        bool mono_screen;
        VideoMemory memory;
    };
    const Case cases[] = {
        {"colour", {kModeColour80, kEquipmentColour80}, false, VideoMemory::kColour},
        {"monochrome adapter", {kModeMono, kEquipmentMono80}, true, VideoMemory::kMono},
        {"black-and-white mode on colour",
         {kModeBw80, kEquipmentColour80},
         true,
         VideoMemory::kColour},
    };
    for (const Case& c : cases) {
        Fixture f(c.options);
        EXPECT_EQ(f.ws.mono_screen, c.mono_screen) << c.name;
        EXPECT_EQ(f.ws.screen_memory, c.memory) << c.name;
        const VideoMemory other =
            c.memory == VideoMemory::kMono ? VideoMemory::kColour : VideoMemory::kMono;
        const ScreenCells untouched = f.con.Memory(other);
        const Cell shadow_cell_before = f.con.Peek(c.memory, 61, 10);
        MainColours(f.ws, f.con);
        if (c.mono_screen) {
            // On a monochrome screen SetWindowColors forces light grey on black, whatever it is
            // given.
            EXPECT_EQ(f.con.TextAttr(), 0x07) << c.name;
            EXPECT_EQ(f.ws.shadow_attr, 7) << c.name;
        } else {
            EXPECT_EQ(f.con.TextAttr(), 0x2F) << c.name;
        }
        ASSERT_EQ(OpenWindow(f.ws, f.con, 20, 5, 60, 17, 21, "T"), OpenResult::kOpened) << c.name;
        // In colour the frame is foreground 7 on text background 2, which is 0x27; the title 14 on
        // 2 is 0x2E.
        const uint8_t frame = c.mono_screen ? 0x07 : 0x27;
        EXPECT_EQ(f.con.Peek(c.memory, 20, 5), (Cell{213, frame})) << c.name;
        EXPECT_EQ(f.con.Peek(c.memory, 22, 5).attr, c.mono_screen ? 0x07 : 0x2E) << c.name;
        // (61, 10) lies in the shadow's right columns. Its attribute is 8 in colour and forced to
        // 7 on monochrome.
        EXPECT_EQ(f.con.Peek(c.memory, 61, 10).attr, c.mono_screen ? 7 : 8) << c.name << ": shadow";
        EXPECT_EQ(f.con.Memory(other), untouched) << c.name << ": the other memory";
        WriteStatusLine(f.ws, f.con, "s", 14, 4, false);
        EXPECT_EQ(f.con.Peek(c.memory, 1, 1).ch, 's') << c.name;
        CloseWindow(f.ws, f.con);
        EXPECT_EQ(f.con.Peek(c.memory, 61, 10), shadow_cell_before) << c.name << ": shadow removed";
    }
}

}  // namespace
}  // namespace conkit
