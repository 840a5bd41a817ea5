// The empire list, the profile and the starbase table: lines made from
// their tables give the texts written into them, each version's row by its
// own table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/empires.h"
#include "harvex/profile.h"
#include "harvex/report_layouts.h"
#include "harvex/starbases.h"
#include "harvex/tests/layout_lines.h"

namespace harvex {
namespace {

// Texts as wide as the widest field, so each field shows which columns it
// took: "a1b2c3..." cut to each field's width.
std::vector<std::string> Texts(int round) {
    std::vector<std::string> texts;
    for (int i = 0; i < 7; ++i) {
        std::string text;
        for (int k = 0; k < 30; ++k) text += static_cast<char>('A' + (round + i * 7 + k) % 26);
        texts.push_back(text);
    }
    return texts;
}

TEST(LayoutTables, EmpireRowsOfBothVersions) {
    for (int round = 0; round < 26; ++round) {
        for (const bool later : {false, true}) {
            const EmpireRowLayout& row = later ? kEmpireRowLater : kEmpireRowEarlier;
            ec::EmpireRecord expected;
            std::string line =
                testing::MakeLine(row, std::vector<int>(7, 0), Texts(round), expected);
            // The earlier row holds no "(" at the later row's marker.
            if (later) testing::At(line, kEmpireRowLaterMarker.column, "(");
            EXPECT_EQ(EmpireFromLine(line), expected) << '"' << line << '"';
        }
    }
}

TEST(LayoutTables, ProfileLines) {
    for (int round = 0; round < 26; ++round) {
        for (const ProfileLineLayout& kind : kProfileLines) {
            ec::ProfileRecord expected;
            const std::string line =
                testing::MakeLine(kind, std::vector<int>(7, 0), Texts(round), expected);
            ec::ProfileRecord profile;
            ApplyProfileLine(line, profile);
            EXPECT_EQ(profile, expected) << '"' << line << '"';
        }
    }
    ec::ProfileRecord profile;
    TakeProfileName("                          Empire Name: Star Lords", profile);
    EXPECT_EQ(profile.empire_name.Str(), "Star Lords");
}

// Rows of both starbase tables as the game prints them.
TEST(LayoutTables, StarbaseRowsOfBothVersions) {
    struct Case {
        std::string line;
        StarbaseLayout layout;
        int number, x, y, dest_x, dest_y;
        std::string escort, mission;
    };
    const Case cases[] = {
        {"2    None            (18,24)    (21,25)            Relocating", StarbaseLayout::kEarlier,
         2, 18, 24, 21, 25, "None           ", "Relocating"},
        {"1     The 1st Fleet    System(30,22)  System(30,22)  0   Protect & Enhance",
         StarbaseLayout::kLater, 1, 30, 22, 30, 22, "The 1st Fleet  ", "Protect & Enhance"},
    };
    for (const Case& c : cases) {
        ec::StarbaseRecord base;
        ASSERT_TRUE(ParseStarbaseLine(c.line, base, c.layout)) << c.line;
        EXPECT_EQ((std::vector<int>{base.number, base.x, base.y, base.dest_x, base.dest_y}),
                  (std::vector<int>{c.number, c.x, c.y, c.dest_x, c.dest_y}));
        EXPECT_EQ(base.escort.Str() + "|" + base.mission.Str(), c.escort + "|" + c.mission);
    }
    ec::StarbaseRecord base;
    EXPECT_FALSE(ParseStarbaseLine("Starbases: none", base, StarbaseLayout::kLater));
}

}  // namespace
}  // namespace harvex
