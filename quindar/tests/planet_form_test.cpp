// The rules of the edit form and the owner chooser, as tables of cases: the
// owner text, the number fields with their not-available values, the
// derived possible values, the chooser's lines and what each one chooses.
#include "quindar/planet/planet_form.h"

#include <gtest/gtest.h>

#include "fixture_data.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

// Each case maps an owner byte to the text the form shows. 0 is the player's own. 1 and 2 give the
// loaded empires' names, padded with blanks to 24 characters. 3, 99 and 100 give UNKNOWN, 101
// gives FREE, and 26, 102 and 255 give LOST.
TEST(PlanetForm, OwnerText) {
    TempWorkDir dir;
    WriteFixtureData();  // empires 1 and 2
    ViewerRig rig;
    struct Case {
        int owner;
        const char* text;
    };
    const Case cases[] = {
        {0, "****YOURS****"},
        {1, "The Grey Legion         "},
        {2, "Merchant Princes of Vega"},
        {3, "UNKNOWN"},  // names no loaded empire
        {26, "LOST"},
        {99, "UNKNOWN"},
        {100, "UNKNOWN"},
        {101, "FREE"},
        {102, "LOST"},
        {255, "LOST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        EXPECT_EQ(FormOwnerText(rig.v(), static_cast<uint8_t>(c.owner)), c.text);
    }
}

// An empty field stores the not-available value: 255 for a byte, 9999 for a word. '300' stores 44,
// which is 300 minus 256. '-1' wraps to 255, '$10' is read as hex 16, and '12a' stores 0.
TEST(PlanetForm, NumberFields) {
    struct ByteCase {
        const char* typed;
        int stored;
    };
    const ByteCase bytes[] = {
        {"", 255}, {"255", 255}, {"300", 44}, {"12a", 0},
        {"7", 7},  {" 5", 5},    {"$10", 16}, {"-1", 255},
    };
    for (const ByteCase& c : bytes) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ByteFromField(c.typed), c.stored);
    }
    struct WordCase {
        const char* typed;
        int stored;
    };
    const WordCase words[] = {{"", 9999}, {"9999", 9999}, {"12a", 0}, {"-3", -3}, {"1200", 1200}};
    for (const WordCase& c : words) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(WordFromField(c.typed), c.stored);
    }
    // The texts run the other way: the not-available values show as an empty field, so a field
    // left empty goes back to 255 or 9999.
    EXPECT_EQ(ByteFieldText(255), "");
    EXPECT_EQ(ByteFieldText(0), "0");
    EXPECT_EQ(WordFieldText(9999), "");
    EXPECT_EQ(WordFieldText(-2), "-2");
}

// These checks are stricter than the parsers above. They refuse the not-available values 255 and
// 9999 themselves, and also leading blanks, signs, hex and trailing letters, which ByteFromField
// would otherwise wrap or cut. A year must be empty or exactly four digits.
TEST(PlanetForm, FieldTextsThatTheRecordCanHold) {
    struct Case {
        FieldRange range;
        const char* text;
        bool fits;
    };
    const Case cases[] = {
        {FieldRange::kByte, "", true},      {FieldRange::kByte, "0", true},
        {FieldRange::kByte, "254", true},   {FieldRange::kByte, "255", false},
        {FieldRange::kByte, "9999", false}, {FieldRange::kByte, "abc", false},
        {FieldRange::kByte, "12a", false},  {FieldRange::kByte, "-1", false},
        {FieldRange::kByte, " 5", false},   {FieldRange::kByte, "$1F", false},
        {FieldRange::kWord, "9998", true},  {FieldRange::kWord, "9999", false},
        {FieldRange::kWord, "0", true},     {FieldRange::kWord, "10000", false},
        {FieldRange::kWord, "-5", false},   {FieldRange::kYear, "", true},
        {FieldRange::kYear, "3015", true},  {FieldRange::kYear, "0001", true},
        {FieldRange::kYear, "301", false},  {FieldRange::kYear, "abc-", false},
        {FieldRange::kYear, "30a5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FieldTextFits(c.range, c.text), c.fits);
    }
    EXPECT_STREQ(FieldRangeMessage(FieldRange::kByte), "0 to 254");
    EXPECT_STREQ(FieldRangeMessage(FieldRange::kWord), "0 to 9998");
    EXPECT_STREQ(FieldRangeMessage(FieldRange::kYear), "4 digits");
}

// When production and batteries are both known, possible batteries become the production and
// possible armies ten times it, so 7 gives 7 and 70. If either is not available, the preset 11 and
// 22 stay. Production 0 with batteries 0 gives 0 and 0.
TEST(PlanetForm, PossibleValuesFollowProductionWhenBothAreKnown) {
    struct Case {
        const char* name;
        int production;
        int batteries;
        int possible_batteries;
        int possible_armies;
    };
    const Case cases[] = {
        {"both known", 7, 3, 7, 70},
        {"batteries not available", 7, 9999, 11, 22},
        {"production not available", 255, 3, 11, 22},
        {"production 0", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh record with preset possible values, so each case shows whether
        // DerivePossibleValues overwrote them.
        ec::PlanetRecord r;
        r.present_production = static_cast<uint8_t>(c.production);
        r.ground_batteries = static_cast<int16_t>(c.batteries);
        r.possible_batteries = 11;
        r.possible_armies = 22;
        DerivePossibleValues(r);
        EXPECT_EQ(r.possible_batteries, c.possible_batteries);
        EXPECT_EQ(r.possible_armies, c.possible_armies);
    }
}

// Only clicks with x from 270 to 540 and y from 55 to 335 hit a line. The cases fit line = (y -
// 55) / 10 + 1; for example, y 304 gives 249 / 10 + 1 = 25. Every other click gives 0.
TEST(OwnerChooser, LineUnderTheClick) {
    struct Case {
        int x, y, line;
    };
    const Case cases[] = {
        {269, 60, 0},   {270, 55, 1},   {540, 64, 1},   {541, 60, 0},
        {300, 65, 2},   {300, 304, 25}, {300, 305, 26}, {300, 315, 27},
        {300, 334, 28}, {300, 335, 29}, {300, 336, 0},  {300, 54, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(ChooserLineAt(c.x, c.y), c.line);
    }
}

TEST(OwnerChooser, WhatEachLineChooses) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    Viewer& v = rig.v();
    // Empire 3 is the player's own ("  *"), empire 4 nearly so.
    v.empires[3].name.Set("Home Empire");
    v.empires[3].status.Set("  *");
    v.empires[4].name.Set("Look-alike");
    v.empires[4].status.Set(" *");
    v.empire_count = 4;
    struct Case {
        int line;
        bool chosen;
        int owner;
        int own_flag;  // -1: left as it was
    };
    const Case cases[] = {
        {1, true, 1, 0},     {3, true, 3, 1},    {4, true, 4, 0},
        {5, false, 0, -1},   {25, false, 0, -1}, {26, true, 100, -1},
        {27, true, 101, -1}, {28, true, 42, -1},  // keeps the current owner
        {29, false, 0, -1},  {0, false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<OwnerChoice> choice = ChoiceOnLine(v, c.line, 42);
        ASSERT_EQ(choice.has_value(), c.chosen);
        if (!choice) continue;
        EXPECT_EQ(choice->owner, c.owner);
        EXPECT_EQ(choice->own_flag.has_value(), c.own_flag >= 0);
        if (choice->own_flag) {
            EXPECT_EQ(*choice->own_flag, c.own_flag);
        }
    }
}

}  // namespace
}  // namespace quindar::testing
