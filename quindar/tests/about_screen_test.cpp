// The about screen: its box and lines, closed by either mouse button with
// the screen put back exactly.
#include "quindar/about_screen.h"

#include <gtest/gtest.h>

#include <map>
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
shot after_left
click 40 315
rclick 20 460
shot after_right
click 40 315
key Escape
shot after_escape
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

TEST_F(AboutRun, EitherButtonOrEscClosesItAndTheScreenComesBack) {
    // Enter and a letter typed while it was open left it open (the shot came
    // after them).
    EXPECT_FALSE(Shot("about") == Shot("start"));
    EXPECT_TRUE(Shot("after_left") == Shot("start"));
    EXPECT_TRUE(Shot("after_right") == Shot("start"));
    EXPECT_TRUE(Shot("after_escape") == Shot("start"));
}

}  // namespace
}  // namespace quindar::testing
