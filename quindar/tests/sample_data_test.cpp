// The viewer on the bundled sample captures, converted by Lattor and Harvex:
// every grid planet on the start screen, the planets with records in their
// owner colours, the fleets and starbases of the sessions, and the cell info
// box of the player's first planet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "kit/text_helpers.h"
#include "screen_check.h"
#include "viewer_run.h"

namespace quindar::testing {
namespace {

const TextSpec kMarkText{kit::kDefaultFont, 1, kit::kCenterText, 80, 1, 639, 465};
const TextSpec kInfoText{kit::kSmallFont, 4, kit::kCenterText, 1, 300, 80, 365};

int CentreX(int x) { return 80 + 12 * x + 6; }
int CentreY(int y) { return 1 + 457 - 10 * y; }

// The owner colours of the map: the player green, free magenta, unknown
// grey, an empire light red when ENEMY and light cyan otherwise.
int ExpectedColour(uint8_t owner, const std::vector<ec::EmpireRecord>& empires) {
    if (owner == 0) return 10;
    if (owner == 101) return 5;
    if (owner == 26 || owner > 101) return 8;  // lost
    if (owner >= 1 && owner <= empires.size())
        return empires[owner - 1].status.Str() == "ENEMY" ? 12 : 11;
    return 7;
}

PixelSet Around(const kit::Frame& f, int x, int y, int colour) {
    return PixelsOfColour(f, CentreX(x) - 10, CentreY(y) - 9, CentreX(x) + 10, CentreY(y) + 9,
                          colour);
}

// Converts the map and the sessions (in order) of samples/ and checks the
// viewer's screens on the result; with `golden` the map window (ships off)
// is also compared with that golden image.
void CheckConvertedSamples(const std::string& map, const std::vector<std::string>& sessions,
                           const std::string& golden = "") {
    TempWorkDir dir;
    const std::string root = QUINDAR_SOURCE_ROOT;
    ASSERT_EQ(std::system((std::string(QUINDAR_LATTOR) + " " + root + "/samples/" + map +
                           " </dev/null >/dev/null")
                              .c_str()),
              0);
    for (const std::string& session : sessions) {
        ASSERT_EQ(std::system((std::string(QUINDAR_HARVEX) + " " + root + "/samples/" + session +
                               " </dev/null >/dev/null")
                                  .c_str()),
                  0);
    }
    std::vector<ec::PositionGrid> grid;
    std::vector<ec::PlanetRecord> planets;
    std::vector<ec::EmpireRecord> empires;
    std::vector<ec::FleetRecord> fleets;
    std::vector<ec::StarbaseRecord> bases;
    ASSERT_EQ(ec::ReadAllRecords("Planets.Pos", grid), ec::IoError::kNone);
    ASSERT_EQ(ec::ReadAllRecords("Planets.dat", planets), ec::IoError::kNone);
    ASSERT_EQ(ec::ReadAllRecords("Imperi.Dat", empires), ec::IoError::kNone);
    ASSERT_EQ(ec::ReadAllRecords("Navi.Dat", fleets), ec::IoError::kNone);
    ASSERT_EQ(ec::ReadAllRecords("StarBase.Dat", bases), ec::IoError::kNone);
    ASSERT_EQ(grid.size(), 1u);
    ASSERT_FALSE(planets.empty());
    ASSERT_FALSE(fleets.empty());
    ASSERT_FALSE(bases.empty());

    // The player's first planet in the grid, for the cell info box.
    const ec::PlanetRecord* mine = nullptr;
    for (const auto& p : planets) {
        if (p.owner == 0 && grid[0].Cell(p.x, p.y) != 0) {
            mine = &p;
            break;
        }
    }
    ASSERT_NE(mine, nullptr);
    const std::string over_mine =
        std::to_string(CentreX(mine->x)) + " " + std::to_string(CentreY(mine->y));
    const RunResult run =
        RunViewerScript("shot start\nclick 40 165\nshot map_off\nmove " + over_mine +
                        "\nshot info\nclick 40 165\nshot map_on\nclick 40 165\n"
                        "click 40 115\nclick 40 365\n");
    ASSERT_TRUE(run.script_ok) << run.error;
    ASSERT_EQ(run.exit_code, 0);
    const kit::Frame& start = run.shots.at("start");
    const kit::Frame& map_off = run.shots.at("map_off");
    const kit::Frame& map_on = run.shots.at("map_on");
    if (!golden.empty()) {
        EXPECT_TRUE(kit::testing::MatchesGolden(map_off, run.palette,
                                                std::string(QUINDAR_GOLDEN_DIR) + "/" + golden));
    }

    int grid_planets = 0;
    for (int x = 1; x <= 45; ++x) {
        for (int y = 1; y <= 45; ++y) {
            if (grid[0].Cell(x, y) == 0) continue;
            ++grid_planets;
            SCOPED_TRACE(::testing::Message() << "grid planet (" << x << ", " << y << ")");
            const PixelSet lit = Around(start, x, y, 15);
            for (const auto& px : TextPixels(kMarkText, 12 * x + 6, 457 - 10 * y, "*"))
                EXPECT_TRUE(lit.count(px));
        }
    }
    EXPECT_GT(grid_planets, 50);

    for (const auto& p : planets) {
        SCOPED_TRACE(::testing::Message()
                     << "planet record at (" << int(p.x) << ", " << int(p.y) << ")");
        const int colour = ExpectedColour(p.owner, empires);
        const PixelSet star = TextPixels(kMarkText, 12 * p.x + 6, 457 - 10 * p.y, "*");
        const PixelSet lit = Around(map_off, p.x, p.y, colour);
        for (const auto& px : star) EXPECT_TRUE(lit.count(px)) << "colour " << colour;
    }

    // Fleets side by side above the centre, starbases below and right of it.
    std::map<std::pair<int, int>, int> fleets_in_cell;
    for (const auto& f : fleets) ++fleets_in_cell[{f.x, f.y}];
    for (const auto& [cell, count] : fleets_in_cell) {
        SCOPED_TRACE(::testing::Message()
                     << count << " fleets at (" << cell.first << ", " << cell.second << ")");
        PixelSet expected;
        for (int n = 1; n <= count; ++n) {
            const int dx = n == 1 ? -3 : (n == 2 ? 0 : 3);
            const PixelSet g =
                TextPixels(kMarkText, 12 * cell.first + 6 + dx, 457 - 10 * cell.second - 3, "\xfe");
            expected.insert(g.begin(), g.end());
        }
        const PixelSet lit = Around(map_on, cell.first, cell.second, 13);
        for (const auto& px : expected) EXPECT_TRUE(lit.count(px));
        // No more marks than fleets: the next place (for fewer than three) stays empty.
        if (count < 3) {
            const int dx = count == 1 ? 0 : 3;
            const PixelSet next =
                TextPixels(kMarkText, 12 * cell.first + 6 + dx, 457 - 10 * cell.second - 3, "\xfe");
            bool all = true;
            for (const auto& px : next) all = all && lit.count(px);
            EXPECT_FALSE(all);
        }
    }
    for (const auto& b : bases) {
        SCOPED_TRACE(::testing::Message()
                     << "starbase at (" << int(b.x) << ", " << int(b.y) << ")");
        const PixelSet g = TextPixels(kMarkText, 12 * b.x + 6 + 3, 457 - 10 * b.y + 3, "\x07");
        const PixelSet lit = Around(map_on, b.x, b.y, 15);
        for (const auto& px : g) EXPECT_TRUE(lit.count(px));
    }

    // The info box: the name cut to 13 characters, then "Yours".
    const kit::Frame& info = run.shots.at("info");
    std::string name = kit::TrimRight(mine->name.Str());
    if (name.size() > 13) name.resize(13);
    EXPECT_TRUE(
        SamePixels(TextPixels(kInfoText, 40, 10, name), PixelsOfColour(info, 1, 300, 80, 313, 14)));
    const PixelSet yours = TextPixels(kInfoText, 40, 20, "Yours");
    for (const auto& px : yours) EXPECT_EQ(int(info.At(px.first, px.second)), 15);
}

TEST(SampleData, ConvertedSessionsOnTheMap) {
    CheckConvertedSamples("galaxy45.cap", {"session1.cap", "session2.cap"});
}

// The captures of the game's later version (1.50). The third session's
// planet database screens give other empires' planets: the map shows them
// in their owners' colours.
TEST(SampleData, ConvertedLaterVersionSessionsOnTheMap) {
    CheckConvertedSamples("galaxy45_v150.cap",
                          {"session1_v150.cap", "session2_v150.cap", "session3_v150.cap"},
                          "known_planets_map.png");
}

}  // namespace
}  // namespace quindar::testing
