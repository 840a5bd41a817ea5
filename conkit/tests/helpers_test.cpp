/*
 * Checks the console helpers: text centring and blank removal on strings, the banner fill in the
 * adapter's video memory, key reading that folds an extended key into one call, and cursor shapes
 * per adapter, each driven through a HeadlessConsole.
 */
#include "conkit/helpers.h"

#include <gtest/gtest.h>

#include "conkit/headless.h"
#include "test_util.h"

namespace conkit {
namespace {

using testing::At;
using testing::FillPattern;

// The expected counts fit (81 - length) / 2 rounded down: 17 gives 32, 79 gives 1, 0 and 1 give
// 40, and 81 or more gives none.
TEST(CenterText, BlanksInFrontCentreOnEightyColumns) {
    struct Case {
        std::size_t length;
        std::size_t blanks;
    };
    const Case cases[] = {{17, 32}, {80, 0}, {81, 0}, {78, 1}, {79, 1}, {0, 40}, {1, 40}, {120, 0}};
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        EXPECT_EQ(CenterText(text), std::string(c.blanks, ' ') + text) << "length " << c.length;
    }
}

// Only spaces are removed; the tab survives.
TEST(RemoveBlanks, DeletesEveryBlank) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {" 1 2 ", "12"}, {"12", "12"}, {"   ", ""}, {"", ""}, {"a\tb c", "a\tbc"}};
    for (const Case& c : cases) EXPECT_EQ(RemoveBlanks(c.in), c.out) << '"' << c.in << '"';
}

// FillBanner(con, text, 12, 4) sets attribute 0x4C (background 4 over foreground 12) and fills
// rows 2 to 24 with the text repeated without restarting on each row. Row 3 starts at index 80 %
// 17 = 12, the letter M, and rows 1 and 25 keep the pattern.
TEST(FillBanner, PatternContinuesFromRowToRow) {
    HeadlessConsole con;
    FillPattern(con);
    const Cell row1 = con.Peek(40, 1), row25 = con.Peek(40, 25);
    const std::string text = "ABCDEFGHIJKLMNOPQ";  // 17 characters
    FillBanner(con, text, 12, 4);
    EXPECT_EQ(con.TextAttr(), 0x4C);
    for (int row = 2; row <= 24; ++row) {
        for (int col = 1; col <= 80; ++col) {
            const std::size_t k = static_cast<std::size_t>((row - 2) * 80 + col - 1) % 17;
            ASSERT_EQ(con.Peek(col, row), (Cell{static_cast<uint8_t>(text[k]), 0x4C}))
                << At(col, row);
        }
    }
    EXPECT_EQ(con.Peek(1, 2).ch, 'A');
    EXPECT_EQ(con.Peek(1, 3).ch, 'M') << "row 3 starts with the 13th character";
    EXPECT_EQ(con.Peek(40, 1), row1);
    EXPECT_EQ(con.Peek(40, 25), row25);
}

// With a monochrome adapter the banner lands in the monochrome memory, here H in 0x19, and the
// colour memory stays exactly as before.
TEST(FillBanner, MonochromeAdapterFillsTheMonochromeMemory) {
    HeadlessConsole con({kModeMono, kEquipmentMono80});
    FillPattern(con);
    const ScreenCells colour = con.Memory(VideoMemory::kColour);
    FillBanner(con, "Harvex v.1.00 ", 9, 1);
    EXPECT_EQ(con.Peek(VideoMemory::kMono, 1, 2), (Cell{'H', 0x19}));
    EXPECT_EQ(con.Memory(VideoMemory::kColour), colour);
}

// GetKey reads both the 0 and the scan code of an extended key in one call and flags it; the empty
// queue at the end shows nothing was left over.
TEST(GetKey, ExtendedAndOrdinaryKeys) {
    HeadlessConsole con;
    con.headless().PushExtendedKey(scan::kDown);
    con.headless().PushKey('y');
    con.headless().PushKey(27);
    bool extended = false;
    EXPECT_EQ(GetKey(con, extended), scan::kDown);
    EXPECT_TRUE(extended);
    EXPECT_EQ(GetKey(con, extended), 'y');
    EXPECT_FALSE(extended);
    EXPECT_EQ(GetKey(con), 27);
    EXPECT_EQ(con.headless().PendingKeys(), 0u);
}

// Normal and block lines differ per adapter, while the hidden shape is 38, 7 on both. The last
// shown frame carries the new start line, so setting the shape also shows a frame.
TEST(SetCursorShape, LinesByKindAndAdapter) {
    struct Case {
        const char* name;
        uint16_t equipment;
        CursorKind kind;
        uint8_t start, end;
        bool hidden;
    };
    const Case cases[] = {
        {"colour normal", kEquipmentColour80, CursorKind::kNormal, 6, 7, false},
        {"colour block", kEquipmentColour80, CursorKind::kBlock, 0, 7, false},
        {"colour hidden", kEquipmentColour80, CursorKind::kHidden, 38, 7, true},
        {"mono normal", kEquipmentMono80, CursorKind::kNormal, 12, 13, false},
        {"mono block", kEquipmentMono80, CursorKind::kBlock, 0, 13, false},
        {"mono hidden", kEquipmentMono80, CursorKind::kHidden, 38, 7, true},
    };
    for (const Case& c : cases) {
        HeadlessConsole con({kModeColour80, c.equipment});
        SetCursorShape(con, c.kind);
        EXPECT_EQ(con.CursorStartLine(), c.start) << c.name;
        EXPECT_EQ(con.CursorEndLine(), c.end) << c.name;
        EXPECT_EQ(con.CursorHidden(), c.hidden) << c.name;
        EXPECT_EQ(con.headless().LastShown().cursor_start, c.start) << c.name << ": shown";
    }
}

}  // namespace
}  // namespace conkit
