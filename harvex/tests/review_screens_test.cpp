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
    EXPECT_EQ(f.number, 4);
    EXPECT_EQ(f.max_speed, 4);
    EXPECT_EQ(f.battleships, 9);
    EXPECT_EQ(f.cruisers, 36);
    EXPECT_EQ(f.destroyers, 58);
    EXPECT_EQ(f.transports, 34);
    EXPECT_EQ(f.armies, 34);
    EXPECT_EQ(f.scouts, 1);
    EXPECT_EQ(f.etacs, 0);  // not listed
    EXPECT_EQ(f.x, 16);
    EXPECT_EQ(f.y, 5);
    EXPECT_EQ(f.orders.Str(), "Patrol Sector (12,4)");
    EXPECT_EQ(f.target_x, 12);
    EXPECT_EQ(f.target_y, 4);
    EXPECT_EQ(f.time, 1);
    EXPECT_EQ(f.roe, 6);
    EXPECT_EQ(f.speed, 3);  // kept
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
    const ec::FleetRecord& f = s.fleets[0];
    EXPECT_EQ(f.battleships, 1);
    EXPECT_EQ(f.etacs, 2);
    EXPECT_EQ(f.transports, 1);
    EXPECT_EQ(f.armies, 0);
    EXPECT_EQ(f.x, 3);
    EXPECT_EQ(f.y, 40);
    EXPECT_EQ(f.target_x, 0);
    EXPECT_EQ(f.time, 0);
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
    EXPECT_EQ(b.number, 1);
    EXPECT_EQ(b.x, 15);
    EXPECT_EQ(b.y, 13);
    EXPECT_EQ(b.dest_x, 15);
    EXPECT_EQ(b.dest_y, 13);
    EXPECT_EQ(b.mission.Str(), "Protection & Enhancement");
    EXPECT_EQ(b.escort.Str(), "The 4th Fleet");
    // Cut: nothing stored, the file stays.
    const Scanned cut = Scan(
        std::vector<std::string>(kStarbaseScreen.begin(), kStarbaseScreen.end() - 1), {}, {other});
    EXPECT_TRUE(cut.bases.empty());
}

}  // namespace
}  // namespace harvex
