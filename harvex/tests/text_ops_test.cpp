/*
 * Checks the small text helpers that cut capture lines into fields: slices taken by column counted
 * from one, blank trimming where only the space character counts, signed 16-bit conversion that
 * keeps the low 16 bits, and detection of rule lines. Most tests are tables of cases, with a label
 * streamed into each failure message. One test checks the blank-skipping conversion against
 * Convert applied to the output of RemoveBlanks, so those two functions must stay in step.
 */
#include "harvex/text_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harvex {
namespace {

// c is a column counted from one and n a count of characters; either may be zero or negative.
struct SliceCase {
    const char* name;
    std::string line;
    int c;
    int n;
    std::string expected;
};

TEST(TextOps, SliceTakesColumnsFromOne) {
    // Slice clamps its inputs: a column below 1 acts as 1, a count of 0 or less gives empty, and a
    // run past the end stops there. For example, column 6 and count 10 of "abcdefgh" give "fgh".
    const SliceCase cases[] = {
        {"inside", "abcdefgh", 3, 4, "cdef"},
        {"runs past the end", "abcdefgh", 6, 10, "fgh"},
        {"starts at the last column", "abcdefgh", 8, 3, "h"},
        {"starts past the end", "abcdefgh", 9, 3, ""},
        {"zero count", "abcdefgh", 2, 0, ""},
        {"negative count", "abcdefgh", 2, -4, ""},
        {"column zero counts as one", "abcdefgh", 0, 2, "ab"},
        {"negative column counts as one", "abcdefgh", -7, 3, "abc"},
        {"empty line", "", 1, 5, ""},
    };
    for (const auto& tc : cases) {
        EXPECT_EQ(Slice(tc.line, tc.c, tc.n), tc.expected) << tc.name;
    }
}

// BeforeFirst gives the text before the first occurrence, and empty when the character is missing,
// so ",34" and "1234" give the same result.
TEST(TextOps, BeforeFirstIsEmptyWithoutTheCharacter) {
    EXPECT_EQ(BeforeFirst("12,34)", ','), "12");
    EXPECT_EQ(BeforeFirst(",34", ','), "");
    EXPECT_EQ(BeforeFirst("1234", ','), "");
    EXPECT_EQ(BeforeFirst("100.0", '.'), "100");
}

// Only blanks count: a tab or a box-drawing byte is text.
TEST(TextOps, TrimBlanksAndIsBlankLookAtBlanksOnly) {
    struct Case {
        std::string text;
        std::string trimmed;
    };
    const Case cases[] = {
        {"", ""},           {"   ", ""},        {" 12 ", "12"}, {"a b", "a b"}, {"  a  b ", "a  b"},
        {"\t1\t", "\t1\t"}, {" \xc4 ", "\xc4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.text + "]");
        EXPECT_EQ(TrimBlanks(c.text), c.trimmed);
        // IsBlank holds exactly when TrimBlanks leaves nothing.
        EXPECT_EQ(IsBlank(c.text), c.trimmed.empty());
    }
}

TEST(TextOps, RemoveBlanksDeletesEveryBlank) {
    EXPECT_EQ(RemoveBlanks(" 1 2 "), "12");
    EXPECT_EQ(RemoveBlanks("abc"), "abc");
    EXPECT_EQ(RemoveBlanks("   "), "");
    EXPECT_EQ(RemoveBlanks("a\tb"), "a\tb");  // only code 32 is a blank
}

struct ConvertCase {
    const char* name;
    std::string text;
    bool ok;
    int16_t value;
};

// Convert writes value even on failure, as 0. On success the number wraps into 16 bits, e.g. 70000
// - 65536 = 4464, and -32769 becomes 32767.
TEST(TextOps, ConvertAcceptsOnlyBlanksSignAndDigits) {
    const ConvertCase cases[] = {
        {"digits", "123", true, 123},
        {"leading blanks", "   42", true, 42},
        {"plus sign", "+7", true, 7},
        {"minus sign", "-7", true, -7},
        {"blanks then sign", "  -300", true, -300},
        {"leading zeros", "007", true, 7},
        {"largest", "32767", true, 32767},
        {"wraps to negative", "32768", true, -32768},
        {"wraps to zero", "65536", true, 0},
        {"keeps low 16 bits", "70000", true, 4464},
        {"negative wraps", "-32769", true, 32767},
        {"empty", "", false, 0},
        {"only blanks", "   ", false, 0},
        {"only a sign", "-", false, 0},
        {"trailing blank", "12 ", false, 0},
        {"blank inside", "1 2", false, 0},
        {"letter after", "12a", false, 0},
        {"decimal point", "100.", false, 0},
        {"blank after sign", "- 5", false, 0},
        {"two signs", "+-5", false, 0},
    };
    for (const auto& tc : cases) {
        // Starting at 99 shows that Convert overwrites value in every case.
        int16_t value = 99;
        EXPECT_EQ(Convert(tc.text, value), tc.ok) << tc.name;
        EXPECT_EQ(value, tc.value) << tc.name;
    }
}

// The conversion that passes over blanks gives what the conversion of the
// blank-free copy gives, on every text of the conversion table and on texts
// with blanks between sign and digits.
TEST(TextOps, ConvertIgnoringBlanksMatchesConvertOfTheBlankFreeText) {
    // Texts with blanks between the sign and the digits, such as " - 3 2 7 6 9", must convert like
    // "-32769". The last text holds an embedded NUL, built with an explicit length of 2.
    const std::vector<std::string> texts = {
        "123",   "   42", "+7",      "-7",        "  -300", "007",
        "32767", "32768", "65536",   "70000",     "-32769", "",
        "   ",   "-",     "12 ",     "1 2",       "12a",    "100.",
        "- 5",   "+-5",   " 1 9 8 ", "2 0 9 7 1", "+ ",     " - 3 2 7 6 9",
        "a1",    "1-",    "--1",     "  +  0  ",  "\t1",    std::string("1\0", 2),
    };
    for (const std::string& text : texts) {
        int16_t expected = 99;
        // The expected result comes from Convert on the blank-free copy, so a change to either
        // function shows up here.
        const bool expected_ok = Convert(RemoveBlanks(text), expected);
        int16_t value = 99;
        EXPECT_EQ(ConvertIgnoringBlanks(text, value), expected_ok) << '"' << text << '"';
        EXPECT_EQ(value, expected) << '"' << text << '"';
    }
}

TEST(TextOps, BlankFreeHoldsTheLineWithoutBlanks) {
    // BlankFree keeps at most 255 characters and cuts before removing blanks. A blank plus 255 y's
    // keeps the blank and 254 y's, then loses the blank.
    const std::string full(300, 'x');
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {" (12, 3) x ", "(12,3)x"},
        {"a\tb", "a\tb"},
        {std::string(255, 'y'), std::string(255, 'y')},
        {" " + std::string(253, 'y') + " ", std::string(253, 'y')},
        {" " + std::string(255, 'y'), std::string(254, 'y')},  // cut to 255 characters first
        {full, full.substr(0, 255)},
    };
    for (const auto& c : cases) {
        const BlankFree text(c.text);
        EXPECT_EQ(text.View(), c.expected) << '"' << c.text << '"';
        // Only inputs of 255 characters or fewer must match RemoveBlanks.
        if (c.text.size() <= 255) {
            EXPECT_EQ(text.View(), RemoveBlanks(c.text));
        }
    }
}

TEST(TextOps, RuleLineFoundWhereverTheRunStands) {
    for (char c : {'-', static_cast<char>(196)}) {
        for (std::size_t length : {24u, 25u, 26u, 49u, 50u}) {
            // Runs of 24 to 50 characters slide across a 120-column line of x's; the second check
            // ends the line where the run ends.
            for (std::size_t at = 0; at + length <= 120; ++at) {
                std::string line(120, 'x');
                line.replace(at, length, length, c);
                EXPECT_EQ(IsRuleLine(line), length >= 25) << "run of " << length << " at " << at;
                EXPECT_EQ(IsRuleLine(line.substr(0, at + length)), length >= 25)
                    << "ending the line";
            }
        }
    }
}

TEST(TextOps, RuleLineNeedsTwentyFiveInARow) {
    const std::string box25(25, static_cast<char>(196));
    EXPECT_TRUE(IsRuleLine(std::string(25, '-')));
    EXPECT_TRUE(IsRuleLine("  " + std::string(40, '-') + " x"));
    EXPECT_TRUE(IsRuleLine(box25));
    EXPECT_FALSE(IsRuleLine(std::string(24, '-')));
    // Runs don't add up across a blank, and hyphens and 196 bytes don't combine into one run.
    EXPECT_FALSE(IsRuleLine(std::string(12, '-') + " " + std::string(13, '-')));
    EXPECT_FALSE(IsRuleLine(std::string(24, static_cast<char>(196)) + "-"));
    EXPECT_FALSE(IsRuleLine(""));
}

}  // namespace
}  // namespace harvex
