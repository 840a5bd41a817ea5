// The empire status screen: the items typed from the profile with their
// clicks, the frame over the visible map, and the map restored on closing.
#include "quindar/status_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/dos_files.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "screen_check.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

constexpr int kPanelX = 150;
constexpr int kPanelY = 100;
const TextSpec kPanelText = PanelText(kPanelX, kPanelY, 490, 340);

struct Shown {
    kit::Frame before, open, after;
    int clicks = 0;
    int hide_count = 0;
};

Shown RunStatus(ViewerRig& rig) {
    Shown s;
    s.before = rig.Screen();
    rig.ShotAtWait(s.open);
    rig.Click(300, 300);
    const int clicks_before = rig.Clicks();
    ShowEmpireStatus(rig.v());
    s.after = rig.Screen();
    s.clicks = rig.Clicks() - clicks_before;
    s.hide_count = rig.v().mouse.hide_count();
    return s;
}

// The values as the screen shows them, for the fixture profile.
TEST(StatusItems, ValuesAsStoredRanksAndTaxDigitsOnly) {
    const std::vector<StatusItem> items = StatusItems(FixtureProfile());
    struct Case {
        int x, y;
        const char* text;
    };
    const Case cases[] = {
        {112, 8, "Star Wolves"},
        {120, 24, " 12"},
        {288, 24, "3"},
        {288, 34, "2"},
        {288, 44, "40%"},
        {120, 54, "  1250"},
        {120, 96, "    14"},
        {288, 96, "     2"},
        {288, 156, "  0"},
        {208, 190, "OFF"},
        {176, 80, "Units (in stardoc)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool found = false;
        for (const StatusItem& item : items) {
            if (item.x == c.x && item.y == c.y) {
                EXPECT_EQ(item.text, c.text);
                found = true;
            }
        }
        EXPECT_TRUE(found);
    }
    // Every item once: 24 head items, 6 unit rows of 4, 12 closing items.
    EXPECT_EQ(items.size(), 24u + 24u + 12u);
}

TEST(StatusItems, StoredSignsDroppedAndEmptyTaxShowsNothing) {
    struct Case {
        const char* name;
        const char* tax;
        const char* rank;
        const char* tax_shown;
        const char* rank_shown;
    };
    const Case cases[] = {
        {"per-cent stored", "40%", "#3", "40%", "3"},
        {"digits only", "7", "12", "7%", "12"},
        {"empty values", "", "", "", ""},
        {"signs only", "%", "#", "%", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ec::ProfileRecord p;
        p.tax_rate.Set(c.tax);
        p.planet_rank.Set(c.rank);
        for (const StatusItem& item : StatusItems(p)) {
            if (item.x == 288 && item.y == 44) {
                EXPECT_EQ(item.text, c.tax_shown);
            }
            if (item.x == 288 && item.y == 24) {
                EXPECT_EQ(item.text, c.rank_shown);
            }
        }
    }
}

TEST(StatusScreen, TypesTheProfileAndRestoresTheMap) {
    TempWorkDir dir;
    WriteFixtureData();
    ViewerRig rig;
    const Shown s = RunStatus(rig);

    EXPECT_TRUE(
        kit::testing::MatchesGolden(s.open, rig.display().shown_palette(),
                                    std::string(QUINDAR_GOLDEN_DIR) + "/status_screen.png"));
    // The yellow frame, and nothing drawn outside it.
    EXPECT_TRUE(AllOfColour(s.open, 150, 100, 490, 100, 14));
    EXPECT_TRUE(AllOfColour(s.open, 150, 340, 490, 340, 14));
    EXPECT_TRUE(AllOfColour(s.open, 150, 100, 150, 340, 14));
    EXPECT_TRUE(AllOfColour(s.open, 490, 100, 490, 340, 14));
    EXPECT_TRUE(SameOutside(s.open, s.before, 150, 100, 490, 340));
    // Values in their colours: the tax rate with one "%", the rank digits.
    struct Value {
        int x, y;
        const char* text;
        int colour;
    };
    const Value values[] = {{288, 44, "40%", 15},
                            {288, 24, "3", 15},
                            {112, 8, "Star Wolves", 14},
                            {208, 190, "OFF", 4}};
    for (const Value& val : values)
        EXPECT_TRUE(TextShown(s.open, kPanelText, val.x, val.y, val.text, val.colour));
    // One click per character typed, and the map back pixel for pixel.
    EXPECT_GT(s.clicks, 0);
    EXPECT_TRUE(s.after == s.before);
    EXPECT_EQ(s.hide_count, 0);
    EXPECT_EQ(rig.v().popups.open_count(), 0);
}

TEST(StatusScreen, WithoutAProfileOnlyTheLabelsAreTypedOverTheMap) {
    TempWorkDir dir;
    WriteFixtureData();
    const int with_profile = [] {
        ViewerRig rig;
        return RunStatus(rig).clicks;
    }();
    ASSERT_TRUE(ec::EraseFile("Profilo.Dat") == ec::IoError::kNone);
    ViewerRig rig;
    const Shown s = RunStatus(rig);
    // The characters of the fixture's values, as shown.
    const ec::ProfileRecord p = FixtureProfile();
    std::size_t value_chars =
        p.empire_name.Length() + p.planet_count.Length() + 1 /* 3 */ +
        p.present_production.Length() + 1 /* 2 */ + p.potential_production.Length() + 3 /* 40% */ +
        p.available_points.Length() + p.max_fleets.Length() + p.efficiency.Length() +
        p.current_fleets.Length() + p.starbases_active.Length() + p.starbases_stardock.Length() +
        p.armies.Length() + p.ground_batteries.Length() + p.autopilot.Length() + 6 * 2 * 6;
    EXPECT_EQ(with_profile - s.clicks, static_cast<int>(value_chars));
    // The map shows through where no label is written: the blue grid line at
    // x 272 beside "Nr. Planets  :".
    EXPECT_TRUE(SameOutside(s.open, s.before, 150, 100, 490, 340));
    for (int y = 120; y <= 128; ++y) {
        for (int x = 270; x <= 325; ++x)
            ASSERT_EQ(s.open.At(x, y), s.before.At(x, y)) << x << "," << y;
    }
    EXPECT_EQ(int(s.before.At(272, 124)), 1);
    EXPECT_TRUE(s.after == s.before);
}

}  // namespace
}  // namespace quindar::testing
