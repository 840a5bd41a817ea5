// The who-is filter: the list rules as a table, and a scripted run through
// the menu (Add with a repeated and an empty line, Show, the switch, Clear,
// a full list), its 600 ms messages and the highlighted map, with the map
// put back exactly when the menu closes.
#include "quindar/who_is.h"

#include <gtest/gtest.h>

#include <string>

#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "shared_run.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

TEST(WhoIsList, AddingFollowsTheSlots) {
    struct Case {
        const char* name;
        int line;
        AddResult result;
        int count_after;
    };
    // Applied in order to one list.
    const Case cases[] = {
        {"first empire", 3, AddResult::kAdded, 1},
        {"the same again", 3, AddResult::kAlreadyListed, 1},
        {"a line without an empire", 25, AddResult::kAdded, 2},
        {"third", 1, AddResult::kAdded, 3},
        {"fourth", 2, AddResult::kAdded, 4},
        {"fifth", 4, AddResult::kAdded, 5},
        {"sixth", 5, AddResult::kAdded, 6},
        {"seventh", 6, AddResult::kAdded, 7},
        {"eighth: every coloured slot taken", 7, AddResult::kListFull, 7},
        {"a listed one on a full list", 25, AddResult::kAlreadyListed, 7},
    };
    WhoIsList list;
    ClearWhoIs(list);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AddToWhoIs(list, c.line), c.result);
        EXPECT_EQ(list.count, c.count_after);
    }
    const uint8_t expected[] = {0, 3, 25, 1, 2, 4, 5, 6, kWhoIsEmpty, kWhoIsEmpty, kWhoIsEmpty};
    for (int k = 1; k <= kWhoIsSlots; ++k) EXPECT_EQ(list.slots[k], expected[k]) << "slot " << k;
    ClearWhoIs(list);
    EXPECT_EQ(list.count, 0);
    for (int k = 1; k <= kWhoIsSlots; ++k) EXPECT_EQ(list.slots[k], kWhoIsEmpty) << "slot " << k;
}

TEST(WhoIsList, MenuBandsAndListLines) {
    struct Case {
        int x, y;
        std::optional<WhoIsItem> item;
    };
    const Case items[] = {
        {91, 383, WhoIsItem::kOnOff},     {209, 392, WhoIsItem::kOnOff},
        {150, 393, WhoIsItem::kAddOwner}, {150, 412, WhoIsItem::kShowWhoIs},
        {150, 413, WhoIsItem::kClearAll}, {150, 432, WhoIsItem::kExit},
        {90, 400, std::nullopt},          {210, 400, std::nullopt},
        {150, 382, std::nullopt},         {150, 433, std::nullopt},
    };
    for (const Case& c : items) {
        SCOPED_TRACE(::testing::Message() << "(" << c.x << ", " << c.y << ")");
        EXPECT_EQ(WhoIsItemAt(c.x, c.y), c.item);
    }
    struct Line {
        int x, y, line;
    };
    const Line lines[] = {
        {270, 55, 1},  {540, 64, 1},  {300, 65, 2}, {300, 304, 25}, {300, 305, 26},  // 26: EXIT
        {300, 315, 0}, {300, 335, 0}, {269, 60, 0}, {541, 60, 0},   {300, 54, 0},
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(::testing::Message() << "(" << l.x << ", " << l.y << ")");
        EXPECT_EQ(AddOwnerLineAt(l.x, l.y), l.line);
    }
}

const char* kScript = R"(
click 40 165
shot map
click 40 415
shot menu
click 150 427
move 40 165
shot after_menu
click 40 415
click 150 397
shot add_empty
click 300 60
shot menu_after_add
click 150 397
shot add_listed
click 300 60
shot add_repeated
click 300 300
click 150 407
shot show_list
rclick 150 150
shot after_show
click 150 387
click 150 427
shot highlighted
click 40 265
click {enemy}
move 40 190
shot zoom_enemy
click 40 220
click 40 415
click 150 417
click 150 427
move 40 165
shot cleared
click 40 415
click 150 397
click 300 60
click 150 397
click 300 70
click 150 397
click 300 80
click 150 397
click 300 90
click 150 397
click 300 100
click 150 397
click 300 110
click 150 397
click 300 120
click 150 397
shot full
click 150 387
click 150 387
click 150 427
shot seven_listed
click 40 115
click 40 365
)";

class WhoIsRun : public SharedRun<WhoIsRun> {
  public:
    static void WriteData() { WriteFixtureData(); }
    static std::string Script() { return Fill(kScript, "enemy", MapPoint(kEnemy.x, kEnemy.y)); }
};

const TextSpec kMarkText{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};

// The colour of the planet mark of a cell on the map, or -1 when the mark's
// pixels are not of one colour.
int MarkColour(const kit::Frame& f, FixtureCell c) {
    const PixelSet star = TextPixels(kMarkText, 12 * c.x + 6, 457 - 10 * c.y, "*");
    const int colour = f.At(star.begin()->first, star.begin()->second);
    for (const auto& p : star) {
        if (f.At(p.first, p.second) != colour) return -1;
    }
    return colour;
}

TEST_F(WhoIsRun, RunsToQuit) { ExpectRanToQuit(); }

TEST_F(WhoIsRun, GoldenScreens) {
    EXPECT_TRUE(MatchesGolden("menu", "who_is_menu.png"));
    EXPECT_TRUE(MatchesGolden("highlighted", "who_is_highlighted.png"));
}

TEST_F(WhoIsRun, ClosingPopupsPutsTheFrameBack) {
    // (With the pointer back where it was, off the map.)
    EXPECT_TRUE(Shot("after_menu") == Shot("map"));
    EXPECT_TRUE(Shot("menu_after_add") == Shot("menu"));
    EXPECT_TRUE(Shot("after_show") == Shot("menu"));
    // A repeated line is ignored and the list stays open.
    EXPECT_TRUE(Shot("add_repeated") == Shot("add_listed"));
    // Cleared with the switch on: the ordinary owner colours again.
    EXPECT_TRUE(Shot("cleared") == Shot("map"));
    // Add on a full list opens no list; the menu is as it was.
    EXPECT_TRUE(Shot("full") == Shot("menu"));
}

TEST_F(WhoIsRun, MessagesShowSixHundredMilliseconds) {
    const char* texts[] = {"Who is : ON", "Cleared", "List is full", "Who is : OFF", "Who is : ON"};
    ASSERT_EQ(run_->delays.size(), std::size(texts));
    const TextSpec style{kit::kDefaultFont, 1, kit::kLeftText, 100, 300, 220, 330};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(texts[i]);
        const auto& [ms, f] = run_->delays[i];
        EXPECT_EQ(ms, 600);
        EXPECT_TRUE(AllOfColour(f, 100, 300, 220, 300, 14));
        EXPECT_TRUE(AllOfColour(f, 220, 300, 220, 330, 14));
        EXPECT_TRUE(SamePixels(TextPixels(style, 8, 15, texts[i]),
                               PixelsOfColour(f, 101, 301, 219, 329, 15)));
        EXPECT_EQ(PixelsOfColour(f, 101, 301, 219, 329, 1).size() +
                      TextPixels(style, 8, 15, texts[i]).size(),
                  119u * 29u);
    }
}

TEST_F(WhoIsRun, AddOwnerListsTheEmpiresWithTheirMarks) {
    const TextSpec text{kit::kDefaultFont, 1, kit::kLeftText, 250, 50, 550, 350};
    // Line 1 (The Grey Legion) is listed in slot 1: a white star before it.
    EXPECT_TRUE(SamePixels(TextPixels(text, 10, 10, "*"),
                           PixelsOfColour(Shot("add_listed"), 251, 51, 267, 349, 15)));
    EXPECT_TRUE(PixelsOfColour(Shot("add_empty"), 251, 51, 267, 349, 15).empty());
    // Statuses: ENEMY red, Neutral green; "EXIT" in the last line's colour.
    const kit::Frame& f = Shot("add_empty");
    EXPECT_TRUE(
        SamePixels(TextPixels(text, 210, 10, "ENEMY"), PixelsOfColour(f, 251, 51, 549, 349, 4)));
    PixelSet green = TextPixels(text, 210, 20, "Neutral");
    const PixelSet exit = TextPixels(text, 20, 260, "EXIT");
    green.insert(exit.begin(), exit.end());
    EXPECT_TRUE(SamePixels(green, PixelsOfColour(f, 251, 51, 549, 349, 2)));
}

TEST_F(WhoIsRun, ShowWhoIsListsSlotsInTheirColours) {
    const kit::Frame& f = Shot("show_list");
    const TextSpec text{kit::kDefaultFont, 1, kit::kLeftText, 200, 250, 500, 400};
    // Slot 2 holds line 25, which names no empire: only its yellow star.
    EXPECT_TRUE(
        SamePixels(TextPixels(text, 10, 20, "*"), PixelsOfColour(f, 201, 251, 499, 399, 14)));
    EXPECT_TRUE(
        SamePixels(TextPixels(text, 210, 10, "ENEMY"), PixelsOfColour(f, 201, 251, 499, 399, 4)));
    EXPECT_TRUE(SamePixels(TextPixels(text, 10, 100, "...press mouse button..."),
                           PixelsOfColour(f, 201, 251, 499, 399, 8)));
    PixelSet white = TextPixels(text, 10, 10, "*");
    for (const PixelSet& p :
         {TextPixels(text, 20, 10, "AB"), TextPixels(text, 40, 10, "The Grey Legion          ")}) {
        white.insert(p.begin(), p.end());
    }
    EXPECT_TRUE(SamePixels(white, PixelsOfColour(f, 201, 251, 499, 399, 15)));
}

TEST_F(WhoIsRun, HighlightColoursOnTheMapOnly) {
    struct Case {
        const char* name;
        FixtureCell cell;
        int map, highlighted, seven_listed;
    };
    const Case cases[] = {
        {"empire 1, slot 1", kEnemy, 12, 15, 15},
        {"empire 2, slot 2 of seven", kNeutral, 11, 11, 14},
        {"empire 2 outside the grid", kNotInGrid, 11, 11, 14},
        {"own planet", kMine, 10, 10, 10},
        {"lost planet (26)", kLost, 8, 8, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MarkColour(Shot("map"), c.cell), c.map);
        EXPECT_EQ(MarkColour(Shot("highlighted"), c.cell), c.highlighted);
        EXPECT_EQ(MarkColour(Shot("seven_listed"), c.cell), c.seven_listed);
    }
    // The zoom view keeps the owner colour of a listed empire.
    EXPECT_EQ(int(Shot("zoom_enemy").At(301, 76 + 45 * 3 + 2)), 12);
}

}  // namespace
}  // namespace quindar::testing
