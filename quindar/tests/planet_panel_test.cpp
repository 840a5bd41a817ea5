// The planet panel: owner line and value texts by case, and the drawn panel
// (labels, values, two-line status) checked against the text drawn alone and
// against a golden image. The read-only panel opened from the map is tested
// with the cursor readout.
#include "quindar/planet/planet_panel.h"

#include <gtest/gtest.h>

#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "quindar/map.h"
#include "screen_check.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

// Each owner code is turned into a line through the rig's viewer, which holds the fixture empires;
// the table pins the text and the shadow value for the player's code, both loaded empires, codes
// past the loaded empires, the lost and free codes, and the top of the byte range.
TEST(PlanetPanelTexts, OwnerLineByCode) {
    TempWorkDir dir;
    WriteFixtureData();  // empires 1 (The Grey Legion) and 2 (Merchant Princes)
    ViewerRig rig;
    struct Case {
        int owner;
        const char* text;
        int shadow;
    };
    // The cases sit on both sides of each boundary: 25 and 26 separate UNKNOWN from LOST, and 100,
    // 101 and 102 pass from UNKNOWN through FREE to LOST.
    const Case cases[] = {
        {0, "****YOURS****", 1},
        {1, "The Grey Legion         ", 4},  // the stored 24 characters
        {2, "Merchant Princes of Vega", 4},
        {3, "UNKNOWN", 0},  // within 1 to 25 but beyond the loaded empires
        {25, "UNKNOWN", 0},
        {26, "LOST", 0},  // a lost planet
        {99, "UNKNOWN", 0},
        {100, "UNKNOWN", 0},
        {101, "FREE", 14},
        {102, "LOST", 0},  // as the converter's lost code
        {255, "LOST", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        // Every case fits in a byte, so narrowing to uint8_t keeps the code as stored.
        const OwnerLine line = PanelOwnerLine(rig.v(), static_cast<uint8_t>(c.owner));
        EXPECT_EQ(line.text, c.text);
        EXPECT_EQ(line.shadow, c.shadow);
    }
}

// 255 marks a missing byte value and 9999 a missing word value, each shown as N/A. Their
// neighbours 254 and 9998, and a negative word, print as plain numbers. Efficiency gets a percent
// sign only when it is present.
TEST(PlanetPanelTexts, ValuesAndNotAvailable) {
    EXPECT_EQ(ByteValueText(255), "N/A");
    EXPECT_EQ(ByteValueText(0), "0");
    EXPECT_EQ(ByteValueText(254), "254");
    EXPECT_EQ(WordValueText(9999), "N/A");
    EXPECT_EQ(WordValueText(9998), "9998");
    EXPECT_EQ(WordValueText(-5), "-5");
    EXPECT_EQ(EfficiencyText(0), "0%");
    EXPECT_EQ(EfficiencyText(255), "N/A");

    ec::PlanetRecord mine;
    mine.owner = 0;
    // Owner 0 is the player's code from the table above. For that owner the text is the number
    // itself, and for any other owner it is empty.
    mine.available_points = 255;  // shown as a number: no N/A test
    EXPECT_EQ(AvailablePointsText(mine), "255");
    ec::PlanetRecord theirs = mine;
    theirs.owner = 1;
    EXPECT_EQ(AvailablePointsText(theirs), "");
}

// The blank record keeps the cell it was made for and takes owner 100, which gives UNKNOWN above.
// Every byte value is 255 and every word value is 9999, so each value reads N/A on the panel.
TEST(PlanetPanelTexts, BlankRecord) {
    const ec::PlanetRecord r = BlankPlanetRecord(7, 12);
    EXPECT_EQ(r.x, 7);
    EXPECT_EQ(r.y, 12);
    EXPECT_EQ(r.own_flag, 0);
    EXPECT_EQ(r.owner, 100);
    EXPECT_TRUE(r.name.Empty());
    EXPECT_TRUE(r.info_date.Empty());
    EXPECT_TRUE(r.status.Empty());
    for (int v : {r.present_production, r.potential_production, r.armies_line_value,
                  r.available_points, r.efficiency, r.spare}) {
        EXPECT_EQ(v, 255);
    }
    for (int v : {r.armies, r.ground_batteries, r.possible_armies, r.possible_batteries}) {
        EXPECT_EQ(v, 9999);
    }
}

// From column 23 up the panel goes to the left half. Both panels share the same x range on a side.
// The read-only panel ends at y 200, and the button panel runs 50 pixels further down to 250.
TEST(PlanetPanelSide, LeftFromColumn23) {
    EXPECT_TRUE(PanelOnLeft(23));
    EXPECT_FALSE(PanelOnLeft(22));
    EXPECT_EQ(ReadOnlyPanelRect(true), (Rect{50, 50, 350, 200}));
    EXPECT_EQ(ReadOnlyPanelRect(false), (Rect{340, 50, 639, 200}));
    EXPECT_EQ(ButtonPanelRect(true), (Rect{50, 50, 350, 250}));
    EXPECT_EQ(ButtonPanelRect(false), (Rect{340, 50, 639, 250}));
}

// Opens the read-only popup as the cursor readout does.
bool OpenReadOnly(Viewer& v, bool on_left) {
    const Rect r = ReadOnlyPanelRect(on_left);
    // The pointer is hidden before the popup draws. Each test later closes the popup and calls
    // Show to bring it back.
    v.mouse.Hide();
    // The frame is solid in colour 14 and the fill is solid in colour 1. The tests assert the
    // returned success.
    return v.popups.Open(v.graph, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 1);
}

TEST(PlanetPanelDrawing, LabelsValuesAndTwoLineStatus) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    Viewer& v = rig.v();
    // Entry 1 is the player's planet. Its status is given a " - " so it splits over two lines, and
    // possible_armies 9999 must show as N/A.
    ec::PlanetRecord r = v.planet_records[1];  // Homeworld, the player's
    r.status.Set("ABC - DEF");
    r.info_date.Set("3012");
    r.possible_armies = 9999;
    r.available_points = 17;
    ASSERT_TRUE(OpenReadOnly(v, false));
    DrawPlanetPanel(v.canvas(), v, r);
    const kit::Frame& f = v.graph.frame();
    const TextSpec panel{kit::kDefaultFont, 1, kit::kLeftText, 340, 50, 639, 200};
    struct Case {
        const char* text;
        int x, y, colour;
    };
    // Positions are relative to the panel's corner (340, 50). "ABC " ends the first status line at
    // y 112, and "DEF" starts the second line back at x 8, y 122.
    const Case cases[] = {
        {"Location:", 8, 32, 14}, {"Date of Info:", 8, 52, 11}, {"Potential  :", 160, 62, 11},
        {"10,20", 88, 32, 10},    {"3012", 120, 52, 14},        {"40", 120, 62, 14},
        {"77", 264, 62, 14},      {"120", 120, 72, 14},         {"N/A", 264, 72, 14},
        {"17", 120, 92, 14},      {"88%", 120, 102, 14},        {"ABC ", 120, 112, 14},
        {"DEF", 8, 122, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Expected pixels come from drawing the text alone with the panel's settings. Only pixels
        // of the case's colour inside an 8-pixel-high box (baseline −4 to +3, 8 pixels per
        // character) are compared. For example, "10,20" at x 88, y 32 covers x 428 to 467 and y 78
        // to 85.
        const PixelSet expected = TextPixels(panel, c.x, c.y, c.text);
        const int sx = 340 + c.x;
        const int sy = 50 + c.y;
        const int width = 8 * static_cast<int>(std::string(c.text).size());
        EXPECT_TRUE(
            SamePixels(expected, PixelsOfColour(f, sx, sy - 4, sx + width - 1, sy + 3, c.colour)));
    }
    // Closing the popup and showing the pointer again must leave it visible.
    v.popups.Close(v.graph);
    v.mouse.Show();
    EXPECT_TRUE(v.mouse.pointer_visible());
}

// On either half, with the longest values and a status of 50 characters,
// nothing is drawn over the panel's frame or outside it.
TEST(PlanetPanelDrawing, EverythingStaysInsideThePanel) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    Viewer& v = rig.v();
    ec::PlanetRecord r = v.planet_records[1];
    // A 20-character name of wide letters, together with 9998 and 254 (the largest values that
    // still print as numbers), gives the widest texts.
    r.name.Set("WWWWWWWWWWWWWWWWWWWW");
    r.status.Set("Homeworld, well defended and held by twelve armies");
    r.armies = r.possible_armies = r.ground_batteries = r.possible_batteries = 9998;
    r.present_production = r.potential_production = r.efficiency = 254;
    for (bool on_left : {true, false}) {
        SCOPED_TRACE(on_left);
        // The screen is copied before each popup opens so SameOutside can compare everything
        // beyond the panel.
        const kit::Frame before = v.graph.frame();
        ASSERT_TRUE(OpenReadOnly(v, on_left));
        DrawPlanetPanel(v.canvas(), v, r);
        const Rect p = ReadOnlyPanelRect(on_left);
        const kit::Frame& f = v.graph.frame();
        // All four edges must still be in frame colour 14, so no text overwrote them.
        EXPECT_TRUE(AllOfColour(f, p.x1, p.y1, p.x2, p.y1, 14));
        EXPECT_TRUE(AllOfColour(f, p.x2, p.y1, p.x2, p.y2, 14));
        EXPECT_TRUE(AllOfColour(f, p.x1, p.y2, p.x2, p.y2, 14));
        EXPECT_TRUE(AllOfColour(f, p.x1, p.y1, p.x1, p.y2, 14));
        EXPECT_TRUE(SameOutside(f, before, p.x1, p.y1, p.x2, p.y2));
        // The last words of the status are on the panel.
        const TextSpec panel{kit::kDefaultFont, 1, kit::kLeftText, p.x1, p.y1, p.x2, p.y2};
        // The 50-character status must wrap so that its tail starts the second line at x 8, y 122.
        const std::string last = "defended and held by twelve armies";
        const int width = 8 * static_cast<int>(last.size());
        EXPECT_TRUE(SamePixels(
            TextPixels(panel, 8, 122, last),
            PixelsOfColour(f, p.x1 + 8, p.y1 + 118, p.x1 + 8 + width - 1, p.y1 + 125, 14)));
        // Each half closes its popup and shows the pointer before the next one opens.
        v.popups.Close(v.graph);
        v.mouse.Show();
    }
}

TEST(PlanetPanelDrawing, GoldenPanelWithNothingAvailable) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    Viewer& v = rig.v();
    struct Case {
        int entry;
        bool on_left;
        const char* golden;
    };
    // The unknown Farpoint, every value not available, on the left half.
    const Case cases[] = {{4, true, "planet_panel_unknown.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        ASSERT_TRUE(OpenReadOnly(v, c.on_left));
        // The stored record is drawn as it stands, so its values come straight from the fixture.
        DrawPlanetPanel(v.canvas(), v, v.planet_records[c.entry]);
        // The frame is compared together with the palette, so a changed colour index also fails
        // the golden match.
        EXPECT_TRUE(kit::testing::MatchesGolden(v.graph.frame(), v.graph.GetPalette(),
                                                std::string(QUINDAR_GOLDEN_DIR) + "/" + c.golden));
        v.popups.Close(v.graph);
        v.mouse.Show();
    }
}

}  // namespace
}  // namespace quindar::testing
