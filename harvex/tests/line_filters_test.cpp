// The quick tests that pass over capture lines: the pair look-up, the
// scanner's header filter and the one-pass match of the planet report
// labels, each checked against the plain substring tests they stand for.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "harvex/byte_pairs.h"
#include "harvex/planets.h"
#include "harvex/scanner.h"

namespace harvex {
namespace {

// Filler without the characters of the pairs below, with a NUL and bytes
// above 127.
std::string Filler(std::size_t size) {
    static const std::string kChars = std::string("xyz .-:;1\xC4\xFF", 12) + std::string(1, '\0');
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += kChars[(i * 7) % kChars.size()];
    return text;
}

bool PlainHoldsAnyPair(std::string_view text, const std::array<BytePair, 3>& pairs) {
    for (const BytePair& pair : pairs) {
        if (text.find(std::string{pair.first, pair.second}) != std::string_view::npos) return true;
    }
    return false;
}

TEST(BytePairs, FoundAtEveryPlaceOfTextsOfEveryLength) {
    constexpr std::array<BytePair, 3> kPairs = {{{'A', 'b'}, {'(', 'd'}, {'Q', 'Q'}}};
    for (std::size_t size = 0; size <= 70; ++size) {
        const std::string filler = Filler(size);
        ASSERT_FALSE(HoldsAnyPair(filler, kPairs)) << size;
        for (std::size_t at = 0; at + 1 < size; ++at) {
            for (const BytePair& pair : kPairs) {
                std::string text = filler;
                text[at] = pair.first;
                text[at + 1] = pair.second;
                EXPECT_TRUE(HoldsAnyPair(text, kPairs)) << "size " << size << " at " << at;
            }
            // The two characters apart, or in the wrong order, are no pair.
            std::string apart = filler;
            apart[at] = 'b';
            apart[at + 1] = 'A';
            if (at + 2 < size) apart[at + 2] = 'd';
            EXPECT_EQ(HoldsAnyPair(apart, kPairs), PlainHoldsAnyPair(apart, kPairs)) << size << " " << at;
        }
        if (size > 0) {
            // A first character at the very end has no second one.
            std::string last = filler;
            last.back() = 'A';
            EXPECT_FALSE(HoldsAnyPair(last, kPairs)) << size;
        }
    }
}

TEST(ScannerFilter, EveryHeaderPassesWhereverItStands) {
    const std::vector<std::string> headers = {
        "Database List of ALL Planets", "PLANET INFO", "Empire Name", "      Empire Name:",
        "Listing planets by current production:", "Planet Name       :", "Planet Name", "(detailed)",
        "ID   Escort/Guard", "ID    Escort/Guard",
    };
    for (const std::string& header : headers) {
        for (std::size_t before : {0u, 1u, 5u, 15u, 16u, 17u, 40u}) {
            for (std::size_t after : {0u, 1u, 9u, 30u}) {
                const std::string line = Filler(before) + header + Filler(after);
                EXPECT_TRUE(MayBeHeader(line)) << '"' << line << '"';
            }
        }
    }
    // The database list's column headers are known by their start.
    EXPECT_TRUE(MayBeHeader("(X,Y)  Name   Owner"));
    EXPECT_TRUE(MayBeHeader("Coord  Max  Year"));
    // Common lines of a session are passed over.
    for (const char* line : {"", "General Command (?=help): F", "NO CARRIER", "More? (Y/n) Y",
                             "-------------------------------------------------------------------------------",
                             "Cindon Union             1           33                 491             Neutral",
                             " x (X,Y)", " Coord", "P lanet", "planet name"}) {
        EXPECT_FALSE(MayBeHeader(line)) << '"' << line << '"';
    }
}

// The labels in rule order, as the report reader tests them one after the
// other.
struct RuleLabel {
    std::string text;
    PlanetRule rule;
};

const std::vector<RuleLabel> kRuleLabels = {
    {"Planet Name       :", PlanetRule::kName},
    {"Location          :", PlanetRule::kLocation},
    {"Possible Armies   :", PlanetRule::kPossibleArmies},
    {"Maximum Armies    :", PlanetRule::kPossibleArmies},
    {"Possible Batteries:", PlanetRule::kPossibleBatteries},
    {"Maximum Batteries :", PlanetRule::kPossibleBatteries},
    {"Surface Forces:", PlanetRule::kSurfaceNone},
    {"Efficiency:", PlanetRule::kEfficiency},
    {"Status:", PlanetRule::kStatus},
};

PlanetRule FirstHeldLabel(const std::string& line) {
    for (const RuleLabel& label : kRuleLabels) {
        if (line.find(label.text) != std::string::npos) return label.rule;
    }
    return PlanetRule::kNone;
}

TEST(PlanetLineRules, TheFirstLabelInRuleOrderWinsWhereverTheLabelsStand) {
    const std::vector<std::string> fillers = {"", " ", "x: ", " : :", "Name :"};
    for (const RuleLabel& a : kRuleLabels) {
        for (const RuleLabel& b : kRuleLabels) {
            for (const std::string& f : fillers) {
                for (const std::string& line : {f + a.text + f + b.text, a.text + " 12:" + b.text + f}) {
                    ec::PlanetRecord planet = ResetPlanet();
                    EXPECT_EQ(ApplyPlanetLine(line, planet).rule, FirstHeldLabel(line)) << '"' << line << '"';
                }
            }
        }
    }
    // A label without its colon, or cut short, is no label.
    for (const char* line : {"Planet Name", "Status", "Efficiency :", "ocation          :", ":::"}) {
        ec::PlanetRecord planet = ResetPlanet();
        EXPECT_EQ(ApplyPlanetLine(line, planet).rule, PlanetRule::kNone) << line;
    }
}

}  // namespace
}  // namespace harvex
