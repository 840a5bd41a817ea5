// The direct reading of the planet report lines against the column rules it
// stands for: lines in the game's layout, and the same lines with random
// edits, must give the same rule, the same success and the same record as
// the rules.
#include "harvex/planet_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "harvex/planet_rules.h"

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

// Pads `text` with blanks to `width` columns.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

class LineMaker {
  public:
    explicit LineMaker(unsigned seed) : random_(seed) {}

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // A number right-aligned in `width` columns as the game prints it;
    // sometimes wider, signed, too large for 16 bits or blank.
    std::string Number(int width) {
        char text[32];
        switch (Below(12)) {
            case 0:
                return std::string(static_cast<std::size_t>(width), ' ');
            case 1:
                std::snprintf(text, sizeof text, "%*d", width, -Below(100));
                break;
            case 2:
                std::snprintf(text, sizeof text, "%d", 60000 + Below(50000));
                break;
            case 3:
                std::snprintf(text, sizeof text, "%-*d", width, Below(100));
                break;
            default:
                std::snprintf(text, sizeof text, "%*d", width, Below(Below(2) == 0 ? 10 : 1000));
                break;
        }
        return text;
    }

    std::string Coordinate() {
        char text[16];
        std::snprintf(text, sizeof text, Below(8) == 0 ? "%d" : "%2d",
                      Below(10) == 0 ? Below(1000) : Below(100));
        return text;
    }

    // One line of a report in the game's layout, of any kind.
    std::string GameLine() {
        static const char* const kNames[] = {
            "Hesphur", "Selvane", "A", "Twenty Characters Ok", "Name: with colon", ""};
        static const char* const kStatus[] = {"Homeworld, well defended", "New colony", "",
                                              "Developing: x", "Border world - under threat"};
        static const char* const kArmies[] = {"Possible Armies   :", "Maximum Armies    :"};
        static const char* const kBatteries[] = {"Possible Batteries:", "Maximum Batteries :"};
        switch (Below(9)) {
            case 0:
                return Padded(Padded("Planet Name       : ", 20) + kNames[Below(6)], 41) +
                       "Present Production  : " + Number(3);
            case 1:
                return Padded("Location          : (" + Coordinate() + "," + Coordinate() + ")",
                              41) +
                       "Potential Production: " + Number(3);
            case 2:
                return Padded(std::string(kArmies[Below(2)]) + " " + Number(5), 41) +
                       "Armies per Turn     : " + Number(3);
            case 3:
                return Padded(std::string(kBatteries[Below(2)]) + " " + Number(3), 41) +
                       "Available Points    : " + Number(3);
            case 4: {
                static const char* const kForces[] = {" armies", " ground batteries", " army", "",
                                                      " ground bat"};
                if (Below(5) == 0) return "Surface Forces:  none";
                // The number columns may hold letters, even "arm".
                static const char* const kOdd[] = {"  arm", " 1arm", "   x"};
                return "Surface Forces: " +
                       (Below(8) == 0 ? std::string(kOdd[Below(3)]) : Number(4)) +
                       kForces[Below(5)];
            }
            case 5:
                return "                 " + Number(3) + " ground batteries";
            case 6: {
                char text[32];
                std::snprintf(text, sizeof text, "%6d.%d%%", Below(Below(3) == 0 ? 2000 : 101),
                              Below(10));
                return std::string("Efficiency:      ") + text;
            }
            case 7:
                return std::string("Status: ") + kStatus[Below(5)];
            default: {
                // A label somewhere in a line, as other screens may hold them.
                static const char* const kLabels[] = {
                    "Planet Name       :", "Location          :", "Efficiency:", "Status:",
                    "Surface Forces:",     "Possible Batteries:"};
                return std::string(static_cast<std::size_t>(Below(30)), ' ') + kLabels[Below(6)] +
                       " " + Number(3);
            }
        }
    }

    // Up to three random edits with characters and texts that matter to
    // the rules: a label put into the line, a cut, a long tail.
    std::string Edited(std::string line) {
        static const std::string kChars = " 0123456789(),.:%-+xarmgnd";
        static const char* const kTexts[] = {"Planet Name       :",
                                             "Location          :",
                                             "Possible Armies   :",
                                             "Maximum Batteries :",
                                             "Surface Forces:",
                                             "Efficiency:",
                                             "Status:",
                                             "arm",
                                             "ground bat"};
        for (int edits = Below(4); edits > 0; --edits) {
            const std::size_t at =
                line.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(line.size())));
            const char c = kChars[static_cast<std::size_t>(Below(static_cast<int>(kChars.size())))];
            switch (Below(7)) {
                case 0:
                    line.insert(line.begin() + static_cast<long>(at), c);
                    break;
                case 1:
                    if (!line.empty()) line.erase(at, 1);
                    break;
                case 2:
                    line.insert(at, kTexts[Below(9)]);
                    break;
                case 3:
                    line.resize(at);
                    break;
                case 4:
                    line.append(static_cast<std::size_t>(Below(300)), Below(2) == 0 ? ' ' : ':');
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

void ExpectSameAsTheRules(const std::string& line, int& held) {
    for (const ec::PlanetRecord& start : {Filled(), ec::PlanetRecord()}) {
        ec::PlanetRecord direct = start;
        ec::PlanetRecord ruled = start;
        const PlanetLineResult by_rules = ApplyPlanetLineByRules(line, ruled);
        const PlanetLineResult result = ApplyPlanetLine(line, direct);
        ASSERT_EQ(result.rule, by_rules.rule) << '"' << line << '"';
        ASSERT_EQ(result.ok, by_rules.ok) << '"' << line << '"';
        ASSERT_EQ(direct, ruled) << '"' << line << '"';
        held += by_rules.rule != PlanetRule::kNone && by_rules.ok ? 1 : 0;

        direct = start;
        ruled = start;
        const bool batteries_ok = ApplyGroundBatteriesLineByRules(line, ruled);
        ASSERT_EQ(ApplyGroundBatteriesLine(line, direct), batteries_ok) << '"' << line << '"';
        ASSERT_EQ(direct, ruled) << '"' << line << '"';
    }
}

TEST(PlanetLines, GameLinesAsTheRulesReadThem) {
    LineMaker make(1);
    int held = 0;
    for (int i = 0; i < 20000; ++i) ExpectSameAsTheRules(make.GameLine(), held);
    // Most generated lines are read whole: the comparison is not only of
    // lines that no rule takes.
    EXPECT_GT(held, 20000);
}

TEST(PlanetLines, EditedLinesAsTheRulesReadThem) {
    LineMaker make(2);
    int held = 0;
    for (int i = 0; i < 60000; ++i) ExpectSameAsTheRules(make.Edited(make.GameLine()), held);
    EXPECT_GT(held, 20000);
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
