// The planet report lines: lines made from the report's table read back
// the values written into them, for every kind of line; literal lines of
// both versions as the game prints them give their fields.
#include "harvex/planet_lines.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "harvex/planets.h"
#include "harvex/tests/layout_lines.h"

namespace harvex {
namespace {

// A record with every field set, so a field written or left alone shows.
ec::PlanetRecord Filled() {
    ec::PlanetRecord planet;
    planet.x = planet.y = planet.own_flag = planet.owner = 201;
    planet.name.Set("before");
    planet.info_date.Set("3001");
    planet.present_production = planet.potential_production = 202;
    planet.armies = planet.ground_batteries = planet.possible_armies = planet.possible_batteries =
        -7;
    planet.armies_line_value = planet.available_points = planet.efficiency = planet.spare = 203;
    planet.status.Set("earlier status");
    return planet;
}

// Every kind of line of the table, with random values of each field's range
// (a byte 0-254, a coordinate 1-45, a number as wide as its columns),
// written where the table puts them: each line is read as its kind, and
// gives those values and changes nothing else.
TEST(PlanetLines, LinesMadeFromTheTableGiveTheirValues) {
    std::mt19937 random(1);
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int round = 0; round < 200; ++round) {
        for (const PlanetLine& kind : kPlanetReport) {
            std::vector<int> values;
            for (const auto& field : kind.fields) {
                const int widest = field.width >= 5 ? 9998 : 254;
                int value = field.how == layout::As::kLocation ? 1 + below(45) : below(widest + 1);
                if (field.width == 3 && field.into.word) value = below(1000);
                values.push_back(value);
            }
            const std::vector<std::string> texts = {"Planet " + std::to_string(round),
                                                    "Homeworld, status " + std::to_string(round)};
            ec::PlanetRecord expected = Filled();
            const std::string line = testing::MakeLine(kind, values, texts, expected);
            if (kind.kind == PlanetRule::kStatus) {
                expected.own_flag = 1;
                expected.owner = ec::kOwnerPlayer;
                expected.spare = 0;
                expected.info_date.Set("");
            }
            ec::PlanetRecord planet = Filled();
            const PlanetLineResult result = ApplyPlanetLine(line, planet);
            ASSERT_EQ(result.rule, kind.kind) << '"' << line << '"';
            ASSERT_TRUE(result.ok) << '"' << line << '"';
            ASSERT_EQ(planet, expected) << '"' << line << '"';
        }
        // The ground batteries under a surface forces line with armies.
        ec::PlanetRecord expected = Filled();
        const std::string line =
            testing::MakeLine(kGroundBatteriesLine, {below(1000)}, {""}, expected);
        ec::PlanetRecord planet = Filled();
        ASSERT_TRUE(ApplyGroundBatteriesLine(line, planet)) << '"' << line << '"';
        ASSERT_EQ(planet, expected) << '"' << line << '"';
    }
}

// Lines of the game's layout with their fields, as a player's capture holds
// them, and lines that a label further on gives to an earlier rule.
TEST(PlanetLines, FieldsOfTheGamesLayout) {
    struct Case {
        std::string line;
        PlanetRule rule;
        bool ok;
        ec::PlanetRecord (*expected)();
    };
    const Case cases[] = {
        {"Planet Name       : Hesphur              Present Production  : 229", PlanetRule::kName,
         true,
         [] {
             ec::PlanetRecord p;
             p.name.Set("Hesphur             ");
             p.present_production = 229;
             return p;
         }},
        {"Location          : ( 3,45)              Potential Production:   7",
         PlanetRule::kLocation, true,
         [] {
             ec::PlanetRecord p;
             p.x = 3;
             p.y = 45;
             p.potential_production = 7;
             return p;
         }},
        {"Possible Armies   : 99999                Armies per Turn     :  15",
         PlanetRule::kPossibleArmies, true,
         [] {
             ec::PlanetRecord p;
             p.possible_armies = static_cast<int16_t>(99999 - 65536);
             p.armies_line_value = 15;
             return p;
         }},
        {"Maximum Batteries :  64                  Available Points    : 300",
         PlanetRule::kPossibleBatteries, true,
         [] {
             ec::PlanetRecord p;
             p.possible_batteries = 64;
             p.available_points = 300 - 256;
             return p;
         }},
        {"Surface Forces:  204 armies", PlanetRule::kSurfaceArmies, true,
         [] {
             ec::PlanetRecord p;
             p.armies = 204;
             return p;
         }},
        {"Surface Forces:    3 ground batteries", PlanetRule::kSurfaceBatteries, true,
         [] {
             ec::PlanetRecord p;
             p.ground_batteries = 3;
             return p;
         }},
        {"Surface Forces:  arm ground batteries", PlanetRule::kSurfaceArmies, false,
         [] { return ec::PlanetRecord(); }},
        {"Surface Forces:  none", PlanetRule::kSurfaceNone, true,
         [] { return ec::PlanetRecord(); }},
        {"Efficiency:      100.0%", PlanetRule::kEfficiency, true,
         [] {
             ec::PlanetRecord p;
             p.efficiency = 100;
             return p;
         }},
        {"Efficiency:       87%", PlanetRule::kEfficiency, false,
         [] { return ec::PlanetRecord(); }},
        {"Status: New colony", PlanetRule::kStatus, true,
         [] {
             ec::PlanetRecord p;
             p.status.Set("New colony");
             p.own_flag = 1;
             return p;
         }},
        {"Status: see Location          : (1,2)", PlanetRule::kLocation, false,
         [] { return ec::PlanetRecord(); }},
        {"Location          : ( 1, 2)  Planet Name       : x", PlanetRule::kName, false,
         [] {
             ec::PlanetRecord p;
             p.name.Set("( 1, 2)  Planet Name");
             return p;
         }},
    };
    for (const Case& c : cases) {
        ec::PlanetRecord planet;
        const PlanetLineResult result = ApplyPlanetLine(c.line, planet);
        EXPECT_EQ(result.rule, c.rule) << c.line;
        EXPECT_EQ(result.ok, c.ok) << c.line;
        EXPECT_EQ(planet, c.expected()) << c.line;
    }
}

}  // namespace
}  // namespace harvex
