// The about screen: its box and lines, closed by either mouse button with
// the screen put back exactly.
#include "quindar/about_screen.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "shared_run.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

const char* kScript = R"(
move 20 460
shot start
click 40 315
key Return
type x
shot about
click 20 460
shot legend
click 20 460
shot after_left
click 40 315
rclick 20 460
shot legend_right
rclick 20 460
shot after_right
click 40 315
key Escape
shot after_escape
click 40 315
click 20 460
key Escape
shot after_legend_escape
click 40 365
)";

class AboutRun : public SharedRun<AboutRun> {
  public:
    static void WriteData() { WriteFixtureData(); }
    static std::string Script() { return kScript; }
};

TEST_F(AboutRun, BoxWithItsLines) {
    ExpectRanToQuit();
    const kit::Frame& f = Shot("about");
    EXPECT_TRUE(MatchesGolden("about", "about_box.png"));
    // White frame, blue inside, each line in its colour at x 8.
    EXPECT_TRUE(AllOfColour(f, 180, 200, 600, 200, 15));
    EXPECT_TRUE(AllOfColour(f, 600, 200, 600, 350, 15));
    const TextSpec text{kit::kDefaultFont, 1, kit::kLeftText, 180, 200, 600, 350};
    std::map<int, PixelSet> by_colour;
    for (const AboutLine& line : AboutLines()) {
        const PixelSet p = TextPixels(text, 8, line.y, line.text);
        by_colour[line.colour].insert(p.begin(), p.end());
    }
    for (const auto& [colour, pixels] : by_colour) {
        EXPECT_TRUE(SamePixels(pixels, PixelsOfColour(f, 181, 201, 599, 349, colour)))
            << "colour " << colour;
    }
    EXPECT_EQ(AboutLines().front().text.substr(0, 11), "Quindar 1.0");
    EXPECT_EQ(AboutLines().back().text, "....press mouse button....");
    EXPECT_EQ(AboutLines().back().y, 140);
}

TEST_F(AboutRun, EitherButtonTurnsToTheLegendThenClosesEscAtOnce) {
    // Enter and a letter typed while it was open left it open (the shot came
    // after them).
    EXPECT_FALSE(Shot("about") == Shot("start"));
    EXPECT_TRUE(Shot("legend") == Shot("legend_right"));
    EXPECT_FALSE(Shot("legend") == Shot("about"));
    EXPECT_TRUE(Shot("after_left") == Shot("start"));
    EXPECT_TRUE(Shot("after_right") == Shot("start"));
    EXPECT_TRUE(Shot("after_escape") == Shot("start"));
    EXPECT_TRUE(Shot("after_legend_escape") == Shot("start"));
}

// Every mark of the map with its colour, as the map draws it, on black; the
// texts after them in the same colour.
TEST_F(AboutRun, LegendListsEveryMarkInItsColour) {
    EXPECT_TRUE(MatchesGolden("legend", "legend.png"));
    const kit::Frame& f = Shot("legend");
    const TextSpec text{kit::kDefaultFont, 1, kit::kLeftText, 180, 200, 600, 350};
    std::set<int> colours;
    for (const LegendItem& item : LegendItems()) {
        SCOPED_TRACE(item.text);
        for (std::size_t i = 0; i < item.colours.size(); ++i) {
            const int x = item.x + 8 * static_cast<int>(i);
            const int sx = 180 + x;
            const int sy = 200 + item.y;
            EXPECT_TRUE(SamePixels(TextPixels(text, x, item.y, item.mark.substr(i, 1)),
                                   PixelsOfColour(f, sx, sy - 4, sx + 7, sy + 3, item.colours[i])));
            colours.insert(item.colours[i]);
        }
    }
    // Own, enemy, other, unknown, free, lost, the seven who-is colours
    // (two of them also planet colours), fleet, starbase and contact.
    for (int c : {10, 12, 11, 7, 5, 8, 15, 14, 9, 6, 1, 3, 13}) EXPECT_TRUE(colours.count(c)) << c;
    EXPECT_EQ(LegendItems().size(), 10u);
    EXPECT_TRUE(AllOfColour(f, 181, 201, 599, 205, 0));
}

}  // namespace
}  // namespace quindar::testing
