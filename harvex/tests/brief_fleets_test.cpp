// The brief fleet list: its rows update the fleets held (the run's fleet
// list or Navi.Dat), keep the ship counts only when their total still
// matches, and remove the fleets it does not show only when it is whole.
#include "harvex/brief_fleets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harvex/scanner.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

class BriefFleets : public testing::TempDirTest {};

const std::string kRule(79, '-');
const std::string kPrompt = "Start with which Fleet ID Number [Enter=1] --> ";
const std::string kHeader = "ID  Spd ETA Army Ship ROE  Location     Mission";
// The rows of the game's own example.
const std::vector<std::string> kRows = {
    "1    0   0    0   19   6  Planet(7,1)   Guard/blockade world in System (7,1)",
    "2    4   1   27  252   6  Sector(21,13) Bombard world in System (21,14)",
    "24   5   1    0   17   10 Sector(7,2)   Guard/blockade world in System (6,2)",
};

ec::FleetRecord Held(int number, int bb, int ca, int tt) {
    ec::FleetRecord f;
    f.number = static_cast<int16_t>(number);
    f.battleships = static_cast<int16_t>(bb);
    f.cruisers = static_cast<int16_t>(ca);
    f.transports = static_cast<int16_t>(tt);
    f.max_speed = 7;
    f.orders.Set("old orders");
    return f;
}

// Scans `lines` over a Navi.Dat of `held`; the fleets the run then holds.
std::vector<ec::FleetRecord> Scan(const std::vector<std::string>& lines,
                                  const std::vector<ec::FleetRecord>& held,
                                  std::vector<std::string>* console = nullptr) {
    WriteBytes("Navi.Dat", Bytes(held));
    Session s;
    s.Capture(lines);
    EXPECT_TRUE(ScanCapture(s.state));
    std::vector<ec::FleetRecord> fleets;
    EXPECT_TRUE(FleetsHeld(s.state, fleets));
    if (console) *console = s.Lines();
    return fleets;
}

std::vector<int> Numbers(const std::vector<ec::FleetRecord>& fleets) {
    std::vector<int> numbers;
    for (const auto& f : fleets) numbers.push_back(f.number);
    return numbers;
}

TEST_F(BriefFleets, RowsGiveTheirFields) {
    std::vector<std::string> console;
    const auto fleets =
        Scan({kPrompt, " (brief)", kHeader, kRule, kRows[0], kRows[1], kRows[2], kRule},
             {Held(2, 200, 50, 2)}, &console);
    ASSERT_EQ(Numbers(fleets), (std::vector<int>{1, 2, 24}));
    const ec::FleetRecord& second = fleets[1];
    EXPECT_EQ(second.x, 21);
    EXPECT_EQ(second.y, 13);
    EXPECT_EQ(second.speed, 4);
    EXPECT_EQ(second.time, 1);
    EXPECT_EQ(second.armies, 27);
    EXPECT_EQ(second.roe, 6);
    EXPECT_EQ(second.orders.Str(), "Bombard world in System (21,14");  // its first 30 characters
    EXPECT_EQ(second.target_x, 21);
    EXPECT_EQ(second.target_y, 14);
    // 200 + 50 + 2 ships held, 252 shown: the counts are kept, and so is the
    // maximum speed.
    EXPECT_EQ(second.battleships, 200);
    EXPECT_EQ(second.transports, 2);
    EXPECT_EQ(second.max_speed, 7);
    // A fleet new to the player's list: its counts and maximum speed are not
    // known.
    EXPECT_EQ(fleets[2].battleships, ec::kWordNotAvailable);
    EXPECT_EQ(fleets[2].etacs, ec::kWordNotAvailable);
    EXPECT_EQ(fleets[2].max_speed, ec::kByteNotAvailable);
    EXPECT_EQ(fleets[2].roe, 10);
    EXPECT_NE(std::find(console.begin(), console.end(), "Searching brief fleet list ..... 3"),
              console.end());
}

TEST_F(BriefFleets, ACountThatNoLongerAddsUpIsNotKnown) {
    const auto fleets = Scan({kPrompt, kHeader, kRule, kRows[1], kRule}, {Held(2, 200, 50, 1)});
    ASSERT_EQ(fleets.size(), 1u);
    EXPECT_EQ(fleets[0].battleships, ec::kWordNotAvailable);
    EXPECT_EQ(fleets[0].cruisers, ec::kWordNotAvailable);
    EXPECT_EQ(fleets[0].scouts, ec::kWordNotAvailable);
    EXPECT_EQ(fleets[0].max_speed, 7);
}

// Only a whole list after the question answered for the first fleet removes
// the fleets it does not show (here 3 and 9).
TEST_F(BriefFleets, OnlyAWholeListRemovesFleets) {
    const std::vector<ec::FleetRecord> held = {Held(9, 1, 0, 0), Held(1, 19, 0, 0),
                                               Held(3, 1, 1, 1)};
    const std::vector<std::string> list = {kHeader, kRule, kRows[0], "", kRows[2], kRule};
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<int> numbers;
    };
    const auto with = [&](std::vector<std::string> before, std::vector<std::string> rows,
                          std::vector<std::string> after) {
        before.insert(before.end(), rows.begin(), rows.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const Case cases[] = {
        {"whole, Enter", with({kPrompt}, list, {}), {1, 24}},
        {"whole, 1", with({kPrompt + "1"}, list, {}), {1, 24}},
        {"whole, 1 typed over a 5", with({kPrompt + "5\b1"}, list, {}), {1, 24}},
        {"from fleet 5", with({kPrompt + "5"}, list, {}), {1, 3, 9, 24}},
        {"no question", list, {1, 3, 9, 24}},
        {"the question before an earlier list",
         with(with({kPrompt}, list, {"chatter"}), list, {}),
         {1, 24}},
        {"cut by More? n",
         with({kPrompt}, {kHeader, kRule, kRows[0], "More? [Y]es, <N>o, <NS> (non-stop) -> n"},
              {kRows[2], kRule}),
         {1, 3, 9}},
        {"paged with More? Y",
         with({kPrompt},
              {kHeader, kRule, kRows[0], "More? [Y]es, <N>o, <NS> (non-stop) -> Y",
               "Invalid Response", kRows[2], kRule},
              {}),
         {1, 24}},
        {"cut by the end of the capture",
         with({kPrompt}, {kHeader, kRule, kRows[0]}, {}),
         {1, 3, 9}},
        {"cut by a row out of range",
         with({kPrompt},
              {kHeader, kRule, kRows[0],
               "2    300 1   27  252   6  Sector(21,13) Bombard world in System (21,14)"},
              {kRows[2], kRule}),
         {1, 3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Numbers(Scan(c.lines, held)), c.numbers);
    }
}

// Rows that are no rows: a number out of range, a word missing, a location
// off the map. Each ends the list, nothing of it is stored, and the line is
// looked at again (here a second list's header).
TEST_F(BriefFleets, ALineThatIsNoRowEndsTheListAndIsLookedAtAgain) {
    const std::vector<std::string> bad = {
        "70000 0  0    0   19   6  Planet(7,1)   Guard",
        "5    0   0    0   19   256 Planet(7,1)  Guard",
        "5    0   0    0   19   Planet(7,1)   Guard",
        "5    0   0    0   19   6  Planet(46,1)  Guard",
        "5    0   0    0   19   6  Planet(7,1",
        "5    0   0    0   x9   6  Planet(7,1)   Guard",
        kHeader,
    };
    for (const std::string& line : bad) {
        SCOPED_TRACE(line);
        const auto fleets =
            Scan({kPrompt, kHeader, kRule, kRows[0], line, kHeader, kRule, kRows[2], kRule}, {});
        EXPECT_EQ(Numbers(fleets), (std::vector<int>{1, 24}));
    }
    // A mission without a place targets nothing.
    const auto fleets =
        Scan({kHeader, kRule, "7  1 0 0 3 6 System(4,4) No standing orders", kRule}, {});
    ASSERT_EQ(fleets.size(), 1u);
    EXPECT_EQ(fleets[0].target_x, 0);
    EXPECT_EQ(fleets[0].orders.Str(), "No standing orders");
}

// A list as long as the fleet numbers go, each fleet shown twice, over a
// Navi.Dat of every number: the rows are matched to the fleets held by
// their number, not searched for, so the list is read in one pass.
TEST_F(BriefFleets, ALongWholeListIsReadInOnePass) {
    std::vector<ec::FleetRecord> fleets;
    for (int n = 1; n <= 32000; ++n) fleets.push_back(Held(n, 19, 0, 0));
    std::vector<BriefFleetRow> rows;
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = 2; n <= 32000; n += 2) {
            BriefFleetRow row;
            row.number = static_cast<int16_t>(n);
            row.ships = static_cast<int16_t>(n % 4 == 0 ? 19 : 20);
            row.speed = static_cast<uint8_t>(pass);
            rows.push_back(row);
        }
    }
    ApplyBriefRows(rows, true, fleets);
    ASSERT_EQ(fleets.size(), 16000u);
    for (std::size_t i = 0; i < fleets.size(); ++i) {
        const ec::FleetRecord& f = fleets[i];
        ASSERT_EQ(f.number, static_cast<int>(2 * (i + 1)));
        EXPECT_EQ(f.speed, 1);  // the last row of the fleet
        EXPECT_EQ(f.battleships, f.number % 4 == 0 ? 19 : ec::kWordNotAvailable);
        EXPECT_EQ(f.max_speed, 7);
    }
}

}  // namespace
}  // namespace harvex
