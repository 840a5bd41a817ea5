// The quick tests that pass over capture lines: the pair look-up, the
// scanner's header filter and the one-pass match of the planet report
// labels, each checked against the plain substring tests they stand for.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harvex/byte_pairs.h"
#include "harvex/fleets.h"
#include "harvex/planets.h"
#include "harvex/scanner.h"
#include "harvex/starbases.h"
#include "harvex/text_ops.h"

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

constexpr std::array<BytePair, 3> kPairArray = {{{'A', 'b'}, {'(', 'd'}, {'Q', 'Q'}}};
constexpr PairSearch<3> kPairs{kPairArray};

// The two look-ups against a search for each pair in turn, on texts of
// every length: the filler alone, one pair at every place (alone, with a
// second pair at the start, with another at the end), the two characters
// apart or in the wrong order, and a first character at the very end.
TEST(BytePairs, LookUpsAsASearchPerPairGivesThem) {
    const auto expect_as_plain = [&](const std::string& text) {
        std::size_t first = std::string_view::npos;
        unsigned held = 0;
        for (std::size_t p = 0; p < kPairArray.size(); ++p) {
            const std::size_t at =
                text.find(std::string{kPairArray[p].first, kPairArray[p].second});
            first = std::min(first, at);
            if (at != std::string_view::npos) held |= 1u << p;
        }
        EXPECT_EQ(kPairs.Find(text), first) << '"' << text << '"';
        EXPECT_EQ(kPairs.Held(text), held) << '"' << text << '"';
        EXPECT_EQ(kPairs.FindEach(text), first) << '"' << text << '"';
        EXPECT_EQ(kPairs.HeldEach(text), held) << '"' << text << '"';
    };
    for (std::size_t size = 0; size <= 70; ++size) {
        const std::string filler = Filler(size);
        ASSERT_EQ(kPairs.Held(filler), 0u) << size;
        expect_as_plain(filler);
        for (std::size_t at = 0; at + 1 < size; ++at) {
            for (std::size_t p = 0; p < kPairArray.size(); ++p) {
                std::string text = filler;
                text[at] = kPairArray[p].first;
                text[at + 1] = kPairArray[p].second;
                EXPECT_EQ(kPairs.Find(text), at) << "size " << size << " at " << at;
                EXPECT_EQ(kPairs.Held(text), 1u << p) << "size " << size << " at " << at;
                expect_as_plain(text);
                if (at + 3 < size) {
                    std::string with_last = text;
                    const BytePair& other = kPairArray[(p + 2) % kPairArray.size()];
                    with_last[size - 2] = other.first;
                    with_last[size - 1] = other.second;
                    expect_as_plain(with_last);
                }
                if (at >= 2) {
                    const BytePair& other = kPairArray[(p + 1) % kPairArray.size()];
                    text[0] = other.first;
                    text[1] = other.second;
                    expect_as_plain(text);
                }
            }
            std::string apart = filler;
            apart[at] = 'b';
            apart[at + 1] = 'A';
            if (at + 2 < size) apart[at + 2] = 'd';
            expect_as_plain(apart);
        }
        for (const char last_character : {'A', 'Q'}) {
            if (size == 0) continue;
            std::string last = filler;
            last.back() = last_character;
            expect_as_plain(last);
        }
    }
}

// Eight pairs that share characters with each other ('P' first in two,
// 'l' second in two...) and whose characters share halves: the look-up must
// not take a mix of two pairs' characters for a pair. Random texts of those characters,
// against a search for each pair in turn.
TEST(BytePairs, EightPairsWithSharedCharactersAsASearchPerPairFindsThem) {
    static constexpr std::array<BytePair, 8> kEight = {{{'P', 'l'},
                                                        {'P', 'L'},
                                                        {'@', 'l'},
                                                        {'L', '\x5C'},
                                                        {'(', 'd'},
                                                        {'/', 'G'},
                                                        {'(', 'X'},
                                                        {'\xC0', 'o'}}};
    static constexpr PairSearch<8> kSearch{kEight};
    const std::string alphabet = std::string("PLl@\\(dX/GoLp0`\xC0\xCFx ") + std::string(1, '\0');
    uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    for (int round = 0; round < 4000; ++round) {
        std::string text(next() % 200, ' ');
        for (char& c : text) c = alphabet[next() % alphabet.size()];
        std::size_t first = std::string_view::npos;
        unsigned held = 0;
        for (std::size_t p = 0; p < kEight.size(); ++p) {
            const std::size_t at = text.find(std::string{kEight[p].first, kEight[p].second});
            first = std::min(first, at);
            if (at != std::string_view::npos) held |= 1u << p;
        }
        ASSERT_EQ(kSearch.Find(text), first) << text;
        ASSERT_EQ(kSearch.Held(text), held) << text;
        ASSERT_EQ(kSearch.FindEach(text), first) << text;
        ASSERT_EQ(kSearch.HeldEach(text), held) << text;
        ASSERT_TRUE(PairLookUpsAgree(text)) << text;
    }
}

TEST(ScannerFilter, EveryHeaderPassesWhereverItStands) {
    const std::vector<std::string> headers = {
        "Database List of ALL Planets",
        "PLANET INFO",
        "Empire Name",
        "      Empire Name:",
        "Listing planets by current production:",
        "Planet Name       :",
        "Planet Name",
        "(detailed)",
        "ID   Escort/Guard",
        "ID    Escort/Guard",
    };
    for (const std::string& header : headers) {
        for (std::size_t before : {0u, 1u, 5u, 15u, 16u, 17u, 40u}) {
            for (std::size_t after : {0u, 1u, 9u, 30u}) {
                const std::string line = Filler(before) + header + Filler(after);
                EXPECT_TRUE(MayBeHeader(line)) << '"' << line << '"';
                EXPECT_TRUE(LineSkipStopsAt(line)) << '"' << line << '"';
            }
        }
    }
    // The database list's column headers are known by their start.
    EXPECT_TRUE(MayBeHeader("(X,Y)  Name   Owner"));
    EXPECT_TRUE(MayBeHeader("Coord  Max  Year"));
    // The pass over lines stops at both column headers as the game shows
    // them, and at the past year's reports.
    for (const char* line :
         {"(X,Y)  Planet Name     Owner", "Coord      Max  Year     Curr  Stored  Year",
          " -> From your 6th Fleet, located in System(26,24)"})
        EXPECT_TRUE(LineSkipStopsAt(line)) << '"' << line << '"';
    EXPECT_FALSE(LineSkipStopsAt("General Command (?=help): F"));
    // Common lines of a session are passed over.
    for (const char* line :
         {"", "General Command (?=help): F", "NO CARRIER", "More? (Y/n) Y",
          "-------------------------------------------------------------------------------",
          "Cindon Union             1           33                 491             Neutral",
          " x (X,Y)", " Coord", "P lanet", "planet name"}) {
        EXPECT_FALSE(MayBeHeader(line)) << '"' << line << '"';
    }
}

// The starbase header test, against the two texts it looks for in turn.
TEST(StarbaseHeaders, LayoutAsTheTwoTextsTestedInTurnGiveIt) {
    const auto plain = [](const std::string& line) -> std::optional<StarbaseLayout> {
        if (line.find("ID   Escort/Guard") != std::string::npos) return StarbaseLayout::kEarlier;
        if (line.find("ID    Escort/Guard") != std::string::npos) return StarbaseLayout::kLater;
        return std::nullopt;
    };
    const std::vector<std::string> parts = {"ID   Escort/Guard",
                                            "ID    Escort/Guard",
                                            "ID  Escort/Guard",
                                            "Escort/Guard",
                                            "xID   Escort/Guard",
                                            "/",
                                            "ID   Escort/Guar",
                                            "D   Escort/Guard",
                                            " ",
                                            "a/b"};
    for (const std::string& a : parts) {
        EXPECT_EQ(StarbaseHeaderLayout(a), plain(a)) << a;
        for (const std::string& b : parts) {
            for (const std::string& line : {a + b, a + " " + b, "/" + a + "/" + b + "/"}) {
                EXPECT_EQ(StarbaseHeaderLayout(line), plain(line)) << line;
            }
        }
    }
}

// The contents line, against a search for each ship code in turn: the
// count after the first place of each code, in the codes' order.
TEST(FleetContents, CodesFoundAsASearchPerCodeFindsThem) {
    struct Code {
        const char* code;
        int16_t ec::FleetRecord::*count;
    };
    const Code codes[] = {{"BB", &ec::FleetRecord::battleships}, {"CA", &ec::FleetRecord::cruisers},
                          {"DD", &ec::FleetRecord::destroyers},  {"SC", &ec::FleetRecord::scouts},
                          {"TT", &ec::FleetRecord::transports},  {"AR", &ec::FleetRecord::armies},
                          {"ET", &ec::FleetRecord::etacs}};
    const auto by_search = [&](const std::string& line, ec::FleetRecord& fleet) {
        if (line.find("Contents") == std::string::npos) return false;
        for (const Code& c : codes) {
            const auto p = line.find(c.code);
            if (p == std::string::npos) continue;
            std::string count = p + 3 < line.size() ? line.substr(p + 3) : std::string();
            if (const auto blank = count.find(' '); blank != std::string::npos) count.resize(blank);
            if (!Convert(count, fleet.*c.count)) return false;
        }
        return true;
    };
    const std::vector<std::string> lines = {
        "    Contents: BB=1 CA=2 DD=3 SC=4 TT=5 AR=60 ET=7",
        "    Contents: ET=7 AR=6 TT=5 SC=4 DD=3 CA=2 BB=1",
        "Contents: BBB=4",
        "Contents: BB=1 BB=2",
        "Contents: DDD",
        "Contents: ET",
        "Contents: ETT=3 TT=4",
        "Contents:CA=1",
        "Contents: SCA=2 CA=3",
        "Contents: AR=70000",
        "Contents: TT=x",
        "Contents: EB=1 BE=2",
        "Contents:",
        "Content: BB=1",
        "BB=1 Contents: CA=2",
        "Contents: B",
        "Contents: BB=1 CA=2, DD=3",
    };
    for (const std::string& line : lines) {
        ec::FleetRecord expected;
        ec::FleetRecord fleet;
        EXPECT_EQ(TakeFleetContents(line, fleet), by_search(line, expected)) << line;
        for (const Code& c : codes)
            EXPECT_EQ(fleet.*c.count, expected.*c.count) << line << " " << c.code;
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
                for (const std::string& line :
                     {f + a.text + f + b.text, a.text + " 12:" + b.text + f}) {
                    ec::PlanetRecord planet = ResetPlanet();
                    EXPECT_EQ(ApplyPlanetLine(line, planet).rule, FirstHeldLabel(line))
                        << '"' << line << '"';
                }
            }
        }
    }
    // A label without its colon, or cut short, is no label.
    for (const char* line :
         {"Planet Name", "Status", "Efficiency :", "ocation          :", ":::"}) {
        ec::PlanetRecord planet = ResetPlanet();
        EXPECT_EQ(ApplyPlanetLine(line, planet).rule, PlanetRule::kNone) << line;
    }
}

}  // namespace
}  // namespace harvex
