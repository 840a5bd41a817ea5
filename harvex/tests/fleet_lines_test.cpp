// The three lines of a fleet report as the game prints them, cut by the
// fleet list's tables: literal lines of the game's layout and lines that
// stray from it in the ways the tables allow.
#include "harvex/fleet_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/text_reader.h"

namespace harvex {
namespace {

TEST(FleetLines, FieldsOfTheGamesLayout) {
    struct Case {
        std::string header;
        uint8_t x, y, speed, max_speed, roe;
    };
    const Case cases[] = {
        {"1st Fleet; Location (38,37), Speed: 5, Maximum Speed: 9, ROE: 1", 38, 37, 5, 9, 1},
        {"3rd Fleet; Location (17, 2), Speed: 1, Maximum Speed: 6, ROE: 3", 17, 2, 1, 6, 3},
        {"12th Fleet; Location ( 3,36), Speed: 0, Maximum Speed: 0, ROE: 300", 3, 36, 0, 0,
         300 & 0xFF},
        {"22nd Fleet; Location (9,9), Speed: 9, Maximum Speed: 8, ROE: 65537", 9, 9, 9, 8, 1},
    };
    for (const Case& c : cases) {
        ec::FleetRecord fleet;
        ASSERT_TRUE(TakeFleetHeader(c.header, fleet)) << c.header;
        EXPECT_EQ(fleet.x, c.x) << c.header;
        EXPECT_EQ(fleet.y, c.y) << c.header;
        EXPECT_EQ(fleet.speed, c.speed) << c.header;
        EXPECT_EQ(fleet.max_speed, c.max_speed) << c.header;
        EXPECT_EQ(fleet.roe, c.roe) << c.header;
    }
    struct OrdersCase {
        std::string line;
        std::string orders;
        uint8_t target_x, target_y, time;
    };
    const OrdersCase orders_cases[] = {
        {"   No standing orders;", "No standing orders", 0, 0, 0},
        {"   Guard home system; Target (26,23); Time: 3 year", "Guard home system", 26, 23, 3},
        {"   Scout sector; Target ( 4, 5); Time: 12 years", "Scout sector", 4, 5, 12},
        {"   Reinforce world; Target (1,2); Time: None", "Reinforce world", 1, 2, 0},
    };
    for (const OrdersCase& c : orders_cases) {
        ec::FleetRecord fleet;
        ASSERT_TRUE(TakeFleetOrders(c.line, fleet)) << c.line;
        EXPECT_EQ(fleet.orders.View(), c.orders) << c.line;
        EXPECT_EQ(fleet.target_x, c.target_x) << c.line;
        EXPECT_EQ(fleet.target_y, c.target_y) << c.line;
        EXPECT_EQ(fleet.time, c.time) << c.line;
    }
}

// Lines longer than a capture line: the fields after the position are cut
// from the blank-free text, which holds at most a capture line's length,
// and a number keeps the low 16 bits of all its digits.
TEST(FleetLines, OverlongLinesCutAtALinesLength) {
    const std::string header = "1st Fleet; Location (38,37), Speed: 5, Maximum Speed: 9, ROE: ";
    const std::string orders = "   Guard home system; Target (26,23); Time: ";
    const auto low_bits = [](std::size_t sevens) {
        unsigned value = 0;
        for (std::size_t i = 0; i < sevens; ++i) value = (value * 10 + 7) & 0xFFFF;
        return static_cast<uint8_t>(value & 0xFF);
    };
    const auto blank_free_size = [](const std::string& text) {
        std::size_t n = 0;
        for (char c : text) n += c != ' ' ? 1 : 0;
        return n;
    };
    for (std::size_t digits : {180u, 190u, 200u, 220u, 260u}) {
        const std::size_t kept_header =
            std::min(digits, ec::kMaxLineLength - blank_free_size(header));
        ec::FleetRecord fleet;
        ASSERT_TRUE(TakeFleetHeader(header + std::string(digits, '7'), fleet)) << digits;
        EXPECT_EQ(fleet.roe, low_bits(kept_header)) << digits;
        EXPECT_EQ(fleet.x, 38);
        EXPECT_EQ(fleet.max_speed, 9);
        const std::size_t kept_orders =
            std::min(digits + 20, ec::kMaxLineLength - blank_free_size(orders));
        ASSERT_TRUE(TakeFleetOrders(orders + std::string(digits + 20, '7'), fleet)) << digits;
        EXPECT_EQ(fleet.time, low_bits(kept_orders)) << digits;
        EXPECT_EQ(fleet.target_x, 26);
    }
}

// Lines that stray from the game's layout: blanks anywhere in the header,
// codes in any order, a count missing, a target that does not convert.
TEST(FleetLines, LinesOutOfTheGamesLayout) {
    ec::FleetRecord fleet;
    ASSERT_TRUE(
        TakeFleetHeader("7th Fleet;Location( 4 ,1 2 ),Speed:3,Maximum Speed:7,ROE:12", fleet));
    EXPECT_EQ(fleet.x, 4);
    EXPECT_EQ(fleet.y, 12);
    EXPECT_EQ(fleet.speed, 3);
    EXPECT_EQ(fleet.max_speed, 7);
    EXPECT_EQ(fleet.roe, 12);
    EXPECT_FALSE(TakeFleetHeader("7th Fleet; Location 4,12, Speed: 3", fleet));
    EXPECT_FALSE(TakeFleetHeader("7th Fleet; Location (x,12), Speed: 3", fleet));

    fleet = ec::FleetRecord();
    fleet.scouts = 5;
    ASSERT_TRUE(TakeFleetContents("    Contents: ET=7 AR=6 BB=1", fleet));
    EXPECT_EQ(fleet.etacs, 7);
    EXPECT_EQ(fleet.armies, 6);
    EXPECT_EQ(fleet.battleships, 1);
    EXPECT_EQ(fleet.scouts, 5);  // not shown: kept
    EXPECT_FALSE(TakeFleetContents("    Contents: BB=x", fleet));
    EXPECT_FALSE(TakeFleetContents("    BB=1 CA=2", fleet));

    EXPECT_FALSE(TakeFleetOrders("   Attack world; Target (a,3); Time: 2", fleet));
    EXPECT_FALSE(TakeFleetOrders("   Attack world; Target (2,3); Time: soon", fleet));
    ASSERT_TRUE(TakeFleetOrders("   No  standing orders ;", fleet));
    EXPECT_EQ(fleet.orders.View(), "No  standing orders ");

    std::string_view number_text;
    ASSERT_TRUE(TakeFleetNumber("112th Fleet; Location (1,1)", fleet, number_text));
    EXPECT_EQ(fleet.number, 112);
    EXPECT_EQ(number_text, "112");
    EXPECT_FALSE(TakeFleetNumber("Fleet", fleet, number_text));
}

}  // namespace
}  // namespace harvex
