// The fleet and starbase review screens: each line by its table, the record
// held updated with what the screen shows, and nothing stored from a screen
// that is cut or broken.
#include "harvex/review_screens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/brief_fleets.h"
#include "harvex/scanner.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

class ReviewScreens : public testing::TempDirTest {};

// A fleet's figures: number, maximum speed, battleships, cruisers,
// destroyers, scouts, transports, armies, ETACs, x, y, target x and y,
// time, ROE, speed.
std::vector<int> Figures(const ec::FleetRecord& f) {
    return {f.number,     f.max_speed, f.battleships, f.cruisers, f.destroyers, f.scouts,
            f.transports, f.armies,    f.etacs,       f.x,        f.y,          f.target_x,
            f.target_y,   f.time,      f.roe,         f.speed};
}

const std::string kRule(79, '-');
// The game's own example.
const std::vector<std::string> kFleetScreen = {
    "Fleet ID:      4th Fleet",
    "Maximum Speed: 4",
    "Composition:   9 Battleships",
    "               36 Cruisers",
    "               58 Destroyers",
    "               34 Troop Transports carrying 34 Armies",
    "               1 Scout",
    "Location:      Sector (16,5)",
    "Mission:       Patrol Sector (12,4)",
    "ETA:           Year 3043 A.D.  (1 year from now)",
    "ROE:           <6> Engage hostile fleets of equal or inferior strength.",
    kRule,
};
const std::vector<std::string> kStarbaseScreen = {
    "Starbase ID: Starbase 1",
    "Location:    World in Solar System (15,13)",
    "Destination: World in Solar System (15,13)",
    "Operation:   Protection & Enhancement",
    "ETA:         Starbase 1 has already arrived and is in operation.",
    "Escort:      The 4th Fleet",
    kRule,
};

ec::FleetRecord Held(int number) {
    ec::FleetRecord f;
    f.number = static_cast<int16_t>(number);
    f.speed = 3;
    f.etacs = 5;
    f.orders.Set("old orders");
    return f;
}

struct Scanned {
    std::vector<ec::FleetRecord> fleets;
    std::vector<ec::StarbaseRecord> bases;
};

Scanned Scan(const std::vector<std::string>& lines, const std::vector<ec::FleetRecord>& fleets,
             const std::vector<ec::StarbaseRecord>& bases = {}) {
    WriteBytes("Navi.Dat", Bytes(fleets));
    WriteBytes("StarBase.Dat", Bytes(bases));
    Session s;
    s.Capture(lines);
    EXPECT_TRUE(ScanCapture(s.state));
    Scanned out;
    EXPECT_TRUE(FleetsHeld(s.state, out.fleets));
    if (s.state.starbase_list) {
        const std::vector<uint8_t>& image = *s.state.starbase_list;
        for (std::size_t at = 0; at + ec::StarbaseRecord::kSize <= image.size();
             at += ec::StarbaseRecord::kSize) {
            ec::StarbaseRecord base;
            ec::Decode(std::span(image).subspan(at, ec::StarbaseRecord::kSize), base);
            out.bases.push_back(base);
        }
    }
    return out;
}

TEST_F(ReviewScreens, AFleetScreenGivesEveryFigureItShows) {
    const Scanned s = Scan(kFleetScreen, {Held(4), Held(2)});
    ASSERT_EQ(s.fleets.size(), 2u);
    EXPECT_EQ(s.fleets[0].number, 2);  // in fleet order
    const ec::FleetRecord& f = s.fleets[1];
    // The ETACs are not listed: 0. The speed is kept.
    EXPECT_EQ(Figures(f), (std::vector<int>{4, 4, 9, 36, 58, 1, 34, 34, 0, 16, 5, 12, 4, 1, 6, 3}));
    EXPECT_EQ(f.orders.Str(), "Patrol Sector (12,4)");
    // A fleet new to the list: its speed is not known.
    const Scanned fresh = Scan(kFleetScreen, {});
    ASSERT_EQ(fresh.fleets.size(), 1u);
    EXPECT_EQ(fresh.fleets[0].speed, ec::kByteNotAvailable);
}

TEST_F(ReviewScreens, FleetScreenLinesOfOtherForms) {
    std::vector<std::string> lines = kFleetScreen;
    lines[2] = "Composition:   1 Battleship";
    lines[3] = "               2 ETAC ships";
    lines[4] = "               * Starbase 2";
    lines[5] = "               1 Troop Transport";
    lines[7] = "Location:      Solar System at (3,40)";
    lines[8] = "Mission:       No standing orders";
    lines[9] = "ETA:           Arrived";
    const Scanned s = Scan(lines, {});
    ASSERT_EQ(s.fleets.size(), 1u);
    // The scout of the screen's last composition line; no target, no years
    // to go; a speed not known for a new fleet.
    EXPECT_EQ(Figures(s.fleets[0]),
              (std::vector<int>{4, 4, 1, 0, 0, 1, 1, 0, 2, 3, 40, 0, 0, 0, 6, 255}));
}

// A screen cut by the end of the capture or by another screen, or with a
// value that does not convert, stores nothing.
TEST_F(ReviewScreens, ACutOrBrokenScreenStoresNothing) {
    const std::vector<ec::FleetRecord> held = {Held(4)};
    for (std::size_t cut = 1; cut < kFleetScreen.size(); ++cut) {
        SCOPED_TRACE("cut after line " + std::to_string(cut));
        const Scanned s =
            Scan(std::vector<std::string>(kFleetScreen.begin(), kFleetScreen.begin() + cut), held);
        ASSERT_EQ(s.fleets.size(), 1u);
        EXPECT_EQ(s.fleets[0], Held(4));
    }
    const std::vector<std::pair<std::size_t, std::string>> broken = {
        {1, "Maximum Speed: fast"},
        {1, "Maximum Speed: 300"},
        {3, "               36 Cruisers and more"},
        {3, "               Cruisers"},
        {5, "               34 Troop Transports carrying many Armies"},
        {7, "Location:      Sector (46,5)"},
        {10, "ROE:           6 Engage"},
        {0, "Fleet ID:      Fourth Fleet"},
    };
    for (const auto& [at, line] : broken) {
        SCOPED_TRACE(line);
        std::vector<std::string> lines = kFleetScreen;
        lines[at] = line;
        const Scanned s = Scan(lines, held);
        ASSERT_EQ(s.fleets.size(), 1u);
        EXPECT_EQ(s.fleets[0], Held(4));
    }
}

TEST_F(ReviewScreens, AStarbaseScreenUpdatesItsStarbase) {
    ec::StarbaseRecord other;
    other.number = 2;
    other.mission.Set("Relocating");
    ec::StarbaseRecord first;
    first.number = 1;
    first.escort.Set("None");
    const Scanned s = Scan(kStarbaseScreen, {}, {other, first});
    ASSERT_EQ(s.bases.size(), 2u);
    EXPECT_EQ(s.bases[1], other);
    const ec::StarbaseRecord& b = s.bases[0];
    EXPECT_EQ((std::vector<int>{b.number, b.x, b.y, b.dest_x, b.dest_y}),
              (std::vector<int>{1, 15, 13, 15, 13}));
    EXPECT_EQ(b.mission.Str() + "|" + b.escort.Str(), "Protection & Enhancement|The 4th Fleet");
    // Cut: nothing stored, the file stays.
    const Scanned cut = Scan(
        std::vector<std::string>(kStarbaseScreen.begin(), kStarbaseScreen.end() - 1), {}, {other});
    EXPECT_TRUE(cut.bases.empty());
}

}  // namespace
}  // namespace harvex
