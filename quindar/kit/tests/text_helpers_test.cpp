/*
 * Table tests for the text helpers: NumberText prints any int16_t in decimal, TextToNumber parses
 * decimal or $ hex into an int16_t, and DigitsOnly, TrimRight and FirstWord cut strings.
 */
#include "kit/text_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        {"12a", 0},       {"", 0},           {" 5", 5},       {"$1F", 31},   {"$1f", 31},
        {"-12", -12},     {"+7", 7},         {"  -$10", -16}, {"-", 0},      {"$", 0},
        {"   ", 0},       {"5 ", 0},         {"1 2", 0},      {"$G", 0},     {"-32768", -32768},
        {"32767", 32767}, {"40000", -25536}, {"70000", 4464}, {"$FFFF", -1}, {"$10000", 0},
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
    // FirstWord ends at the first space, so text that starts with one gives empty.
    EXPECT_EQ(FirstWord(" lead"), "");
    EXPECT_EQ(FirstWord(""), "");
}

}  // namespace
}  // namespace kit
