// Scripted runs of the whole viewer on a small database: start screen, cursor
// readout, map window with and without ships, cell info box, back and Quit.
#include <gtest/gtest.h>

#include <string>

#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/headless_display.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

// A screen point inside cell (x, y) of the map.
std::string At(FixtureCell c) {
    // For cell (1, 1) this gives "98 448". Column 1 covers x 92 to 103 and row 1 covers y 443 to
    // 452, so the point falls inside that cell.
    return std::to_string(86 + 12 * c.x) + " " + std::to_string(458 - 10 * c.y);
}

// Centre of a cell in map-viewport coordinates.
int CentreX(int x) { return 12 * x + 6; }
// CentreX(1) is 18 and CentreY(1) is 447, matching ColumnToX(1) and RowToY(1) in map-viewport
// coordinates.
int CentreY(int y) { return 457 - 10 * y; }

// Map marks are centred in the map viewport (80, 1)–(639, 465). The readout text is centred in the
// left column, and the info box uses the small font at size 4.
const TextSpec kMarkText{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};
const TextSpec kReadoutText{kit::kDefaultFont, 1, kit::kCenterText, 0, 0, 79, 440};
const TextSpec kInfoText{kit::kSmallFont, 4, kit::kCenterText, 1, 300, 80, 365};

// The screen area around a cell where its marks can reach.
struct Area {
    int x1, y1, x2, y2;
};
// Shifts the cell centre by the map viewport origin (80, 1), then takes 10 pixels either side and
// 9 above and below. For cell (1, 1) the screen centre is (98, 448) and the area is (88,
// 439)–(108, 457).
Area AroundCell(FixtureCell c) {
    const int sx = 80 + CentreX(c.x);
    const int sy = 1 + CentreY(c.y);
    return {sx - 10, sy - 9, sx + 10, sy + 9};
}

// Each "shot" line records the frame under that name. The braced keys are cell placeholders filled
// in by Script().
const char* kScript = R"(
shot start
move 92 452
shot cell1
move 631 3
shot cell45
move 632 3
shot border
click 40 115
shot window
click 40 165
shot map_off
click 40 215
shot vectors_place
move {mine}
shot info_mine
move {enemy}
shot info_enemy
move {unknown}
shot info_unknown
move {free}
shot info_free
move {lost}
shot info_lost
move {norecord}
shot info_norecord
move {notingrid}
shot info_notingrid
click 40 165
shot map_on
click 40 165
shot map_off_again
click 40 115
shot main_again
click 40 165
click 40 165
click 40 115
shot main_after_ships
click 40 165
shot map_on_reentered
click 40 115
click 40 365
)";

// Each placeholder is replaced only at its first occurrence. A key missing from the text makes
// find return npos, and replace then throws std::out_of_range.
std::string Script() {
    std::string s = kScript;
    auto put = [&](const std::string& key, FixtureCell c) {
        s.replace(s.find(key), key.size(), At(c));
    };
    put("{mine}", kMine);
    put("{enemy}", kEnemy);
    put("{unknown}", kUnknown);
    put("{free}", kFree);
    put("{lost}", kLost);
    put("{norecord}", kNoRecord);
    put("{notingrid}", kNotInGrid);
    return s;
}

class MapWindowRun : public ::testing::Test {
  protected:
    // The whole viewer runs once for the suite, inside a working directory that lasts only for
    // this function. Every test then reads the stored RunResult rather than files.
    static void SetUpTestSuite() {
        TempWorkDir dir;
        WriteFixtureData();
        result_ = new RunResult(RunViewerScript(Script()));
    }
    static void TearDownTestSuite() {
        delete result_;
        result_ = nullptr;
    }
    // A missing shot records a failure and returns a shared empty frame, so the test's later
    // comparisons still run.
    const kit::Frame& Shot(const std::string& name) {
        auto it = result_->shots.find(name);
        if (it == result_->shots.end()) {
            ADD_FAILURE() << "no shot " << name;
            static kit::Frame empty;
            return empty;
        }
        return it->second;
    }
    static RunResult* result_;
};
RunResult* MapWindowRun::result_ = nullptr;

TEST_F(MapWindowRun, RunsFromStartToQuitWithTheClosingLines) {
    ASSERT_TRUE(result_->script_ok) << result_->error;
    EXPECT_EQ(result_->exit_code, 0);
    EXPECT_NE(result_->output.find("Quindar 1.0\nEnded.....\n"), std::string::npos)
        << result_->output;
    // The script contains exactly 19 "shot" lines.
    EXPECT_EQ(result_->shots.size(), 19u);
    // Every drawing showed the pointer again after hiding it.
    for (const auto& [name, visible] : result_->pointer_visible) EXPECT_TRUE(visible) << name;
}

TEST_F(MapWindowRun, GoldenScreens) {
    // The golden images are read from the folder named by the QUINDAR_GOLDEN_DIR macro.
    const std::string dir = QUINDAR_GOLDEN_DIR;
    EXPECT_TRUE(
        kit::testing::MatchesGolden(Shot("start"), result_->palette, dir + "/start_screen.png"));
    EXPECT_TRUE(
        kit::testing::MatchesGolden(Shot("map_off"), result_->palette, dir + "/map_ships_off.png"));
    EXPECT_TRUE(
        kit::testing::MatchesGolden(Shot("map_on"), result_->palette, dir + "/map_ships_on.png"));
}

// The readout boxes: red boxes with the yellow cell numbers centred in them.
TEST_F(MapWindowRun, ReadoutBoxesShowTheCellUnderThePointer) {
    // An empty text means no yellow pixels are expected: the pointer is off the map, as at the
    // start (0, 0) or on the border at x 632.
    struct Case {
        const char* shot;
        const char* x_text;
        const char* y_text;
    };
    const Case cases[] = {
        {"start", "", ""},       // pointer at (0, 0)
        {"cell1", "1", "1"},     // (92, 452): the lower-left cell
        {"cell45", "45", "45"},  // (631, 3): the upper-right cell
        {"border", "", ""},      // x 632 lies on the right border line
        {"info_mine", "10", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const kit::Frame& f = Shot(c.shot);
        EXPECT_TRUE(SamePixels(TextPixels(kReadoutText, 40, 15, c.x_text),
                               PixelsOfColour(f, 30, 10, 50, 20, 14)));
        EXPECT_TRUE(SamePixels(TextPixels(kReadoutText, 40, 35, c.y_text),
                               PixelsOfColour(f, 30, 30, 50, 40, 14)));
        // Everything else in the boxes is red.
        const auto red = PixelsOfColour(f, 30, 10, 50, 20, 4).size() +
                         PixelsOfColour(f, 30, 10, 50, 20, 14).size();
        // Each box spans x 30 to 50 and 11 rows, so 21 × 11 = 231 pixels that must all be red (4)
        // or yellow (14).
        EXPECT_EQ(red, 21u * 11u);
        EXPECT_EQ(PixelsOfColour(f, 30, 30, 50, 40, 4).size() +
                      PixelsOfColour(f, 30, 30, 50, 40, 14).size(),
                  21u * 11u);
        // The box shadows.
        EXPECT_TRUE(AllOfColour(f, 51, 12, 51, 21, 14));
        // Shadows: the column at x 51 for rows 12 to 21 beside the top box, and the row at y 41
        // for x 32 to 51 under the lower box.
        EXPECT_TRUE(AllOfColour(f, 32, 41, 51, 41, 14));
    }
}

// Describes one button: its rectangle, face colour, up to two label lines with their start points,
// and the text and shadow colours.
struct ButtonCase {
    const char* name;
    int x1, y1, x2, y2;
    int face;
    const char* line1;
    int l1x, l1y;
    const char* line2;
    int l2x, l2y;
    int text, shadow;
};

// Draws the expected button on an empty screen: shadow, face, labels.
kit::Frame ExpectedButton(const ButtonCase& b) {
    // Draws the button on its own headless display. The shadow bar runs from (x1+2, y1+2) to
    // (x2+1, y2+1) and the face is drawn over it. Each character is drawn in the shadow colour one
    // pixel down and right, then in the text colour, advancing 8 pixels per character. An empty
    // second line draws nothing.
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    int driver = kit::kVga, mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    g.SetFillStyle(kit::kSolidFill, 14);
    g.Bar(b.x1 + 2, b.y1 + 2, b.x2 + 1, b.y2 + 1);
    g.SetFillStyle(kit::kSolidFill, b.face);
    g.Bar(b.x1, b.y1, b.x2, b.y2);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    auto label = [&](const std::string& text, int x, int y) {
        for (char ch : text) {
            g.SetColor(b.shadow);
            g.OutTextXY(x + 1, y + 1, std::string(1, ch));
            g.SetColor(b.text);
            g.OutTextXY(x, y, std::string(1, ch));
            x += 8;
        }
    };
    label(b.line1, b.l1x, b.l1y);
    label(b.line2, b.l2x, b.l2y);
    return g.frame();
}

void ExpectButtons(const kit::Frame& f, const std::vector<ButtonCase>& buttons) {
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.name);
        const kit::Frame expected = ExpectedButton(b);
        int wrong = 0;
        for (int y = b.y1; y <= b.y2 + 1; ++y) {
            for (int x = b.x1; x <= b.x2 + 1; ++x) {
                // The rectangle checked grows by one pixel right and down for the shadow. The
                // right column above y1+2 and the bottom row left of x1+2 are not covered by the
                // shadow, so they are skipped.
                const bool in_shadow_only =
                    (x == b.x2 + 1 && y < b.y1 + 2) || (y == b.y2 + 1 && x < b.x1 + 2);
                if (in_shadow_only) continue;  // black gaps beside the shadow
                // Only the first wrong pixel is reported in detail, but every wrong pixel is
                // counted.
                if (f.At(x, y) != expected.At(x, y) && wrong++ == 0) {
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(f.At(x, y))
                                  << ", expected " << int(expected.At(x, y));
                }
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(MapWindowRun, MainMenuColumnButtons) {
    const std::vector<ButtonCase> buttons = {
        {"Window", 10, 100, 70, 130, 1, "Window ", 16, 115, "", 0, 0, 4, 15},
        {"View", 10, 150, 70, 180, 1, " View ", 16, 165, "", 0, 0, 2, 8},
        {"Status", 10, 200, 70, 230, 6, "Status", 16, 215, "", 0, 0, 14, 1},
        {"Stands", 10, 250, 70, 280, 6, "Stands", 16, 265, "", 0, 0, 14, 1},
        {"Info", 10, 300, 70, 330, 2, " Info", 16, 315, "", 0, 0, 15, 1},
        {"Quit", 10, 350, 70, 380, 4, " Quit", 16, 365, "", 0, 0, 15, 1},
    };
    ExpectButtons(Shot("start"), buttons);
}

TEST_F(MapWindowRun, MapWindowColumnButtonsFollowTheShipsSwitch) {
    const std::vector<ButtonCase> common = {
        {"Exit", 10, 100, 70, 130, 4, " Exit  ", 16, 115, "", 0, 0, 14, 1},
        {"Ships", 10, 150, 70, 180, 1, "Ships ", 20, 160, "On/Off", 16, 170, 2, 8},
        {"Zoom", 10, 250, 70, 280, 1, "Zoom", 24, 265, "", 0, 0, 15, 8},
        {"Who is", 10, 400, 70, 430, 1, "Who is", 16, 415, "", 0, 0, 15, 8},
    };
    // Vectors is expected only while ships are on.
    const ButtonCase vectors = {"Vectors", 10,  200,      70, 230, 2,  "Vectors",
                                14,        210, "On/Off", 16, 220, 14, 1};
    {
        SCOPED_TRACE("ships off");
        ExpectButtons(Shot("map_off"), common);
        // With ships off, the Vectors place, including its shadow row and column, is all black.
        EXPECT_TRUE(AllOfColour(Shot("map_off"), 10, 200, 71, 231, 0));
    }
    {
        SCOPED_TRACE("ships on");
        ExpectButtons(Shot("map_on"), common);
        ExpectButtons(Shot("map_on"), {vectors});
    }
    // The light cyan frame of the cell info box.
    const kit::Frame& f = Shot("map_off");
    // The four one-pixel sides of the info box frame: rows 299 and 370, and columns 0 and 81.
    EXPECT_TRUE(AllOfColour(f, 0, 299, 81, 299, 11));
    EXPECT_TRUE(AllOfColour(f, 0, 370, 81, 370, 11));
    EXPECT_TRUE(AllOfColour(f, 0, 299, 0, 370, 11));
    EXPECT_TRUE(AllOfColour(f, 81, 299, 81, 370, 11));
}

TEST_F(MapWindowRun, ClicksWithoutActionChangeNothing) {
    // "Window " in the main menu, and the place of Vectors while ships are off.
    EXPECT_TRUE(Shot("window") == Shot("border"));
    EXPECT_TRUE(Shot("vectors_place") == Shot("map_off"));
}

TEST_F(MapWindowRun, PlanetMarksInTheirColours) {
    struct Case {
        const char* name;
        FixtureCell cell;
        // Each colour in the loop below must show exactly the star's pixels in the area if it is
        // the expected colour, and no pixels otherwise. Colour 8 is not in that list, so for the
        // lost planet the window check only proves that none of the six listed colours appear.
        int on_main;    // colour on the start screen, -1 for no mark
        int in_window;  // colour in the map window
    };
    const Case cases[] = {
        {"own planet", kMine, 15, 10},
        {"enemy empire", kEnemy, 15, 12},
        {"neutral empire", kNeutral, 15, 11},
        {"unknown owner", kUnknown, 15, 7},
        {"free planet", kFree, 15, 5},
        {"lost planet (owner 26)", kLost, 15, 8},
        {"grid planet without record", kNoRecord, 15, 7},
        {"record outside the grid", kNotInGrid, -1, 11},
        {"four fleets' cell", kFourFleets, 15, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelSet star = TextPixels(kMarkText, CentreX(c.cell.x), CentreY(c.cell.y), "*");
        ASSERT_FALSE(star.empty());
        const Area a = AroundCell(c.cell);
        for (int colour : {5, 7, 10, 11, 12, 15}) {
            const PixelSet expected = colour == c.on_main ? star : PixelSet{};
            EXPECT_TRUE(
                SamePixels(expected, PixelsOfColour(Shot("start"), a.x1, a.y1, a.x2, a.y2, colour)))
                << "start screen, colour " << colour;
            const PixelSet in_window = colour == c.in_window ? star : PixelSet{};
            EXPECT_TRUE(SamePixels(in_window,
                                   PixelsOfColour(Shot("map_off"), a.x1, a.y1, a.x2, a.y2, colour)))
                << "map window, colour " << colour;
        }
    }
}

TEST_F(MapWindowRun, FleetAndStarbaseMarks) {
    const kit::Frame& on = Shot("map_on");
    auto fleet_glyph = [](FixtureCell c, int dx) {
        // Fleet glyphs sit 3 pixels above the cell centre, offset sideways by dx.
        return TextPixels(kMarkText, CentreX(c.x) + dx, CentreY(c.y) - 3, "\xfe");
    };
    // Four fleets in one cell: left, middle, right, and the fourth on the right.
    PixelSet four = fleet_glyph(kFourFleets, -3);
    for (int dx : {0, 3}) {
        const PixelSet more = fleet_glyph(kFourFleets, dx);
        four.insert(more.begin(), more.end());
    }
    Area a = AroundCell(kFourFleets);
    EXPECT_TRUE(SamePixels(four, PixelsOfColour(on, a.x1, a.y1, a.x2, a.y2, 13)));
    // One fleet: the left place.
    a = AroundCell(kOneFleet);
    EXPECT_TRUE(
        SamePixels(fleet_glyph(kOneFleet, -3), PixelsOfColour(on, a.x1, a.y1, a.x2, a.y2, 13)));
    // A starbase: white, below and right of the centre.
    a = AroundCell(kStarbase);
    // The starbase glyph is drawn 3 pixels right of and 3 below the centre.
    const PixelSet base =
        TextPixels(kMarkText, CentreX(kStarbase.x) + 3, CentreY(kStarbase.y) + 3, "\x07");
    ASSERT_FALSE(base.empty());
    EXPECT_TRUE(SamePixels(base, PixelsOfColour(on, a.x1, a.y1, a.x2, a.y2, 15)));
    // No ships anywhere with the switch off.
    EXPECT_TRUE(PixelsOfColour(Shot("map_off"), 80, 1, 639, 465, 13).empty());
}

TEST_F(MapWindowRun, ShipsOffRedrawsTheMapAsBefore) {
    EXPECT_TRUE(Shot("map_off_again") == Shot("map_off"));
}

TEST_F(MapWindowRun, LeavingTheMapWindowRestoresTheMainScreen) {
    // Only the planet whose record lies outside the grid keeps its colour.
    const Area a = AroundCell(kNotInGrid);
    // The area around the out-of-grid planet is excluded from the comparison; everything else must
    // equal the start screen.
    EXPECT_TRUE(SameOutside(Shot("main_again"), Shot("start"), a.x1, a.y1, a.x2, a.y2));
    // Left with the ships switch on, the grid is drawn anew: no fleets and no
    // owner colours stay behind.
    EXPECT_TRUE(Shot("main_after_ships") == Shot("start"));
}

TEST_F(MapWindowRun, TheShipsSwitchKeepsItsValueForTheNextVisit) {
    EXPECT_TRUE(Shot("map_on_reentered") == Shot("map_on"));
}

struct InfoLine {
    const char* text;
    int y;
    int colour;
};

TEST_F(MapWindowRun, CellInfoBoxSumsUpThePlanet) {
    struct Case {
        const char* shot;
        std::vector<InfoLine> lines;
    };
    const Case cases[] = {
        {"info_mine",
         {{"Homeworld Pri", 10, 14},
          {"Yours", 20, 15},
          {"ARM.120", 30, 14},
          {"BAT.35", 40, 14},
          {"88%", 50, 14},
          {"MP:77", 60, 14}}},
        {"info_enemy",
         {{"Dread", 10, 14},
          {"The Grey Legi", 20, 12},
          {"ARM.120", 30, 14},
          {"BAT.35", 40, 14},
          {"88%", 50, 14},
          {"MP:77", 60, 14}}},
        {"info_unknown", {{"Farpoint", 10, 14}, {"UNKNOWN", 20, 7}}},
        {"info_free",
         {{"Wild", 10, 14},
          {"FREE", 20, 7},
          {"ARM.120", 30, 14},
          {"BAT.35", 40, 14},
          {"88%", 50, 14},
          {"MP:77", 60, 14}}},
        {"info_lost",
         {{"Fallen", 10, 14},
          {"LOST", 20, 8},
          {"ARM.120", 30, 14},
          {"BAT.35", 40, 14},
          {"88%", 50, 14},
          {"MP:77", 60, 14}}},
        {"info_norecord", {}},
        {"info_notingrid", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        const kit::Frame& f = Shot(c.shot);
        // Everything in the box that is not black counts as lit. The expected lit set is built as
        // the complement of the black pixels over the whole box, x 1 to 80 and y 300 to 365.
        PixelSet lit = PixelsOfColour(f, 1, 300, 80, 365, 0);
        PixelSet all;
        for (int y = 300; y <= 365; ++y)
            for (int x = 1; x <= 80; ++x) all.insert({x, y});
        PixelSet expected_lit;
        for (const auto& p : all)
            if (!lit.count(p)) expected_lit.insert(p);
        PixelSet expected_all;
        for (const InfoLine& line : c.lines) {
            // Each line is centred at x 40 at its own height, and every one of its pixels must be
            // in the line's colour.
            const PixelSet px = TextPixels(kInfoText, 40, line.y, line.text);
            ASSERT_FALSE(px.empty()) << line.text;
            expected_all.insert(px.begin(), px.end());
            for (const auto& p : px) {
                EXPECT_EQ(int(f.At(p.first, p.second)), line.colour) << line.text;
                // Stops at the first wrong pixel of a line so one bad line reports only once.
                if (f.At(p.first, p.second) != line.colour) break;
            }
        }
        // Nothing else is drawn in the box.
        EXPECT_TRUE(SamePixels(expected_all, expected_lit));
    }
}

}  // namespace
}  // namespace quindar::testing
