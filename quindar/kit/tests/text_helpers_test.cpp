#include "kit/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/transforms.h"

namespace kit {
namespace {

TEST(NumberText, Cases) {
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {-32768, "-32768"}, {0, "0"}, {32767, "32767"}, {-5, "-5"}, {7, "7"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(NumberText(n), text) << n;
}

TEST(TextToNumber, Cases) {
    struct Case {
        std::string text;
        int16_t value;
    };
    const std::vector<Case> cases = {
        {"12a", 0},       {"", 0},         {" 5", 5},          {"$1F", 31},
        {"$1f", 31},      {"-12", -12},    {"+7", 7},          {"  -$10", -16},
        {"-", 0},         {"$", 0},        {"   ", 0},         {"5 ", 0},
        {"1 2", 0},       {"$G", 0},       {"-32768", -32768}, {"32767", 32767},
        {"40000", -25536}, {"70000", 4464}, {"$FFFF", -1},     {"$10000", 0},
        {"0", 0},         {"007", 7},
    };
    for (const Case& c : cases) EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(StringTrims, Cases) {
    EXPECT_EQ(DigitsOnly("#3."), "3");
    EXPECT_EQ(DigitsOnly("15%"), "15");
    EXPECT_EQ(DigitsOnly("a1b2c3"), "123");
    EXPECT_EQ(DigitsOnly("none"), "");
    EXPECT_EQ(TrimRight("AB  "), "AB");
    EXPECT_EQ(TrimRight("  AB"), "  AB");
    EXPECT_EQ(TrimRight("   "), "");
    EXPECT_EQ(TrimRight(""), "");
    EXPECT_EQ(FirstWord("ENEMY empire"), "ENEMY");
    EXPECT_EQ(FirstWord("Neutral"), "Neutral");
    EXPECT_EQ(FirstWord(" lead"), "");
    EXPECT_EQ(FirstWord(""), "");
}

TEST(Transforms, ScreenToCellAtTheBounds) {
    struct Case {
        std::string name;
        uint8_t (*transform)(int16_t);
        int16_t in;
        uint8_t out;
    };
    const std::vector<Case> cases = {
        {"map column left of the map", MapColumnFromX, 91, 0},
        {"map column first pixel", MapColumnFromX, 92, 1},
        {"map column end of cell 1", MapColumnFromX, 103, 1},
        {"map column start of cell 2", MapColumnFromX, 104, 2},
        {"map column last pixel", MapColumnFromX, 631, 45},
        {"map column 632", MapColumnFromX, 632, 0},
        {"map column negative is off", MapColumnFromX, -1, 0},
        {"map row above the map", MapRowFromY, 2, 0},
        {"map row top pixel", MapRowFromY, 3, 45},
        {"map row bottom pixel", MapRowFromY, 452, 1},
        {"map row end of row 1", MapRowFromY, 443, 1},
        {"map row start of row 2", MapRowFromY, 442, 2},
        {"map row below the map", MapRowFromY, 453, 0},
        {"map row negative is off", MapRowFromY, -100, 0},
        {"zoom column left", ZoomColumnFromX, 154, 0},
        {"zoom column first", ZoomColumnFromX, 155, 1},
        {"zoom column 196", ZoomColumnFromX, 196, 1},
        {"zoom column 197", ZoomColumnFromX, 197, 2},
        {"zoom column last", ZoomColumnFromX, 447, 7},
        {"zoom column right", ZoomColumnFromX, 448, 0},
        {"zoom row above", ZoomRowFromY, 52, 0},
        {"zoom row top", ZoomRowFromY, 53, 7},
        {"zoom row bottom", ZoomRowFromY, 366, 1},
        {"zoom row below", ZoomRowFromY, 367, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.transform(c.in), c.out) << c.name;
}

TEST(Transforms, CellToViewport) {
    EXPECT_EQ(ColumnToX(1), 18);
    EXPECT_EQ(ColumnToX(45), 546);
    EXPECT_EQ(RowToY(1), 447);
    EXPECT_EQ(RowToY(45), 7);
    EXPECT_EQ(ZoomColumnToX(20, 20), 146);
    EXPECT_EQ(ZoomColumnToX(17, 20), 20);
    EXPECT_EQ(ZoomColumnToX(23, 20), 272);
    EXPECT_EQ(ZoomRowToY(4, 4), 158);
    EXPECT_EQ(ZoomRowToY(7, 4), 23);
    EXPECT_EQ(ZoomRowToY(1, 4), 293);
    // A cell centre maps back to the same cell.
    for (uint8_t c = 1; c <= 45; ++c) {
        EXPECT_EQ(MapColumnFromX(static_cast<int16_t>(80 + ColumnToX(c))), c) << int(c);
        EXPECT_EQ(MapRowFromY(static_cast<int16_t>(1 + RowToY(c))), c) << int(c);
    }
}

}  // namespace
}  // namespace kit
