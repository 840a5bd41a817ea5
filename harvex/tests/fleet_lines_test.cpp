// The one-pass reading of the fleet report lines against the column rules
// it stands for: lines in the game's layout, and the same lines with random
// edits, must give the same records and the same success as the rules.
#include "harvex/fleet_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "harvex/fleet_rules.h"

namespace harvex {
namespace {

// A record with every field set, so a field written or left alone shows.
ec::FleetRecord Filled() {
    ec::FleetRecord fleet;
    fleet.number = 77;
    fleet.x = fleet.y = fleet.speed = fleet.max_speed = fleet.roe = 201;
    fleet.battleships = fleet.cruisers = fleet.etacs = 9;
    fleet.orders.Set("before");
    fleet.target_x = fleet.target_y = fleet.time = 202;
    return fleet;
}

class LineMaker {
  public:
    explicit LineMaker(unsigned seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::string Coordinate() {
        // Mostly as the game prints them, sometimes too wide.
        char text[16];
        std::snprintf(text, sizeof text, Below(8) == 0 ? "%d" : "%2d",
                      Below(10) == 0 ? Below(1000) : Below(100));
        return text;
    }

    std::string Header() {
        static const char* const kOrdinals[] = {"st", "nd", "rd", "th", "x", ""};
        return std::to_string(Below(10) == 0 ? Below(100000) : 1 + Below(200)) +
               kOrdinals[Below(6)] + " Fleet; Location (" + Coordinate() + "," + Coordinate() +
               "), Speed: " + std::to_string(Below(13)) +
               ", Maximum Speed: " + std::to_string(Below(13)) +
               ", ROE: " + std::to_string(Below(5) == 0 ? Below(100000) : Below(10));
    }

    std::string Orders() {
        static const char* const kOrders[] = {
            "Guard home system", "Reinforce world", "Scout sector",       "Attack world",
            "Time warp",         "Nova (x)",        "No standing orders", "",
            "Move, then y"};
        const std::string orders = std::string("   ") + kOrders[Below(9)];
        switch (Below(4)) {
            case 0:
                return "   No standing orders;";
            case 1:
                return orders + ";";
            default: {
                static const char* const kTimes[] = {"None", "3 year",   "12 years", "7",
                                                     "y",    "4 yearsx", ""};
                return orders + "; Target (" + Coordinate() + "," + Coordinate() +
                       "); Time: " + kTimes[Below(7)];
            }
        }
    }

    std::string Contents() {
        static const char* const kCodes[] = {"BB", "CA", "DD", "SC",  "TT",
                                             "AR", "ET", "XX", "BBB", "E"};
        std::string line = Below(10) == 0 ? "  Contents:" : "    Contents:";
        for (int groups = Below(8); groups > 0; --groups) {
            line += std::string(" ") + kCodes[Below(Below(4) == 0 ? 10 : 7)] + "=" +
                    std::to_string(Below(10) == 0 ? Below(200000) : Below(100));
        }
        return line;
    }

    // Up to three random edits with characters that matter to the rules.
    std::string Edited(std::string line) {
        static const std::string kChars = " 0123456789(),;:TNyeimNonstrd-+x";
        for (int edits = Below(4); edits > 0; --edits) {
            const std::size_t at =
                line.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(line.size())));
            const char c = kChars[static_cast<std::size_t>(Below(static_cast<int>(kChars.size())))];
            switch (Below(3)) {
                case 0:
                    line.insert(line.begin() + static_cast<long>(at), c);
                    break;
                case 1:
                    if (!line.empty()) line.erase(at, 1);
                    break;
                default:
                    if (!line.empty()) line[at] = c;
                    break;
            }
        }
        return line;
    }

  private:
    std::mt19937 random_;
};

template <typename Take, typename ByRules>
void ExpectSameAsTheRules(const std::string& line, Take take, ByRules by_rules, int& taken) {
    ec::FleetRecord fast = Filled();
    ec::FleetRecord ruled = Filled();
    const bool ok = by_rules(line, ruled);
    ASSERT_EQ(take(line, fast), ok) << '"' << line << '"';
    ASSERT_EQ(fast, ruled) << '"' << line << '"';
    taken += ok ? 1 : 0;
}

// A header taken whole in the game's layout gives what the number and the
// column rules give, and holds "Fleet;" and no other text the list reader
// looks for; any other line is left to those rules with nothing set.
void ExpectHeaderLineAsTheRules(const std::string& line, int& taken) {
    ec::FleetRecord fast = Filled();
    std::string_view fast_text = "unset";
    if (!TakeHeaderLineOfTheGame(line, fast, fast_text)) {
        ASSERT_EQ(fast, Filled()) << '"' << line << '"';
        ASSERT_EQ(fast_text, "unset") << '"' << line << '"';
        return;
    }
    ++taken;
    ec::FleetRecord ruled = Filled();
    std::string_view ruled_text;
    ASSERT_TRUE(TakeFleetNumber(line, ruled, ruled_text)) << '"' << line << '"';
    ASSERT_TRUE(TakeFleetHeaderByRules(line, ruled)) << '"' << line << '"';
    ASSERT_EQ(fast, ruled) << '"' << line << '"';
    ASSERT_EQ(fast_text, ruled_text) << '"' << line << '"';
    ASSERT_NE(line.find("Fleet;"), std::string::npos) << '"' << line << '"';
    ASSERT_EQ(line.find("(P"), std::string::npos) << '"' << line << '"';
    ASSERT_EQ(line.find("/G"), std::string::npos) << '"' << line << '"';
}

TEST(FleetLines, HeaderLineOfTheGameAsTheRulesReadIt) {
    LineMaker maker(17);
    int taken = 0;
    for (int i = 0; i < 40000; ++i) {
        const std::string header = maker.Header();
        ExpectHeaderLineAsTheRules(header, taken);
        ExpectHeaderLineAsTheRules(maker.Edited(header), taken);
    }
    // Many generated headers have no ordinal, a speed of two digits or a
    // coordinate of three, which the game never prints: the rest is taken.
    EXPECT_GT(taken, 12000);
    EXPECT_LT(taken, 40000);
    // Lines the list holds besides the headers, and headers past the
    // length of a capture line.
    const std::string others[] = {
        "",
        "(More)",
        "(Press Return)",
        "                         Fleet Report (detailed)",
        "ID   Escort/Guard    Location   Destination        Mission",
        "1st Fleet; Location (38,37), Speed: 5, Maximum Speed: 9, ROE: 1 (Press Return)",
        "1st Fleet; Location (38,37), Speed: 5, Maximum Speed: 9, ROE: " + std::string(200, '7'),
    };
    for (const std::string& line : others) {
        ec::FleetRecord fleet = Filled();
        std::string_view text;
        EXPECT_FALSE(TakeHeaderLineOfTheGame(line, fleet, text)) << '"' << line << '"';
        EXPECT_EQ(fleet, Filled()) << '"' << line << '"';
    }
}

// Each line of a report as the game prints it, and the same line edited,
// read in one pass and by the column rules: most lines read, the rest fail
// as the rules fail them.
TEST(FleetLines, EachLineAsTheColumnRulesReadIt) {
    using Take = bool (*)(std::string_view, ec::FleetRecord&);
    struct Case {
        const char* name;
        unsigned seed;
        std::string (LineMaker::*make)();
        Take take;
        Take by_rules;
    };
    const Case cases[] = {
        {"header", 11, &LineMaker::Header, TakeFleetHeader, TakeFleetHeaderByRules},
        {"contents", 13, &LineMaker::Contents, TakeFleetContents, TakeFleetContentsByRules},
        {"orders", 12, &LineMaker::Orders, TakeFleetOrders, TakeFleetOrdersByRules},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineMaker maker(c.seed);
        int taken = 0;
        for (int i = 0; i < 40000; ++i) {
            const std::string line = (maker.*c.make)();
            ExpectSameAsTheRules(line, c.take, c.by_rules, taken);
            ExpectSameAsTheRules(maker.Edited(line), c.take, c.by_rules, taken);
        }
        EXPECT_GT(taken, 30000);
        EXPECT_LT(taken, 80000);
    }
}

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

// Lines longer than a capture line: the rules cut the blank-free text at
// its length; the fast reading leaves such lines to them.
TEST(FleetLines, OverlongLinesAsTheRulesReadThem) {
    int taken = 0;
    const std::string header = "1st Fleet; Location (38,37), Speed: 5, Maximum Speed: 9, ROE: ";
    const std::string orders = "   Guard home system; Target (26,23); Time: ";
    for (std::size_t digits : {180u, 190u, 200u, 220u, 260u}) {
        ExpectSameAsTheRules(header + std::string(digits, '7'), TakeFleetHeader,
                             TakeFleetHeaderByRules, taken);
        ExpectSameAsTheRules(orders + std::string(digits + 20, '7'), TakeFleetOrders,
                             TakeFleetOrdersByRules, taken);
    }
    EXPECT_GT(taken, 0);
}

}  // namespace
}  // namespace harvex
