// Owner colours of planet marks, with the who-is override, and the zoom
// control column.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kit/headless_display.h"
#include "kit/text_helpers.h"
#include "quindar/empire_list.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/planet/planet_form.h"
#include "quindar/planet/planet_panel.h"
#include "quindar/startup.h"
#include "screen_check.h"

namespace quindar {
namespace {

// Graphics are started but the mouse is not. Three empires are given status strings and the count
// is set to 3, so owner 4 lies beyond the empire table, and only the exact upper-case "ENEMY" is
// meant to get the enemy colour.
struct ViewerOnScreen {
    ViewerOnScreen() : viewer(std::make_unique<Viewer>(display)) {
        std::string message;
        EXPECT_EQ(StartGraphics(*viewer, message), 0) << message;
        viewer->empires[1].status.Set("ENEMY");
        viewer->empires[2].status.Set("Neutral");
        viewer->empires[3].status.Set("enemy");
        viewer->empire_count = 3;
    }
    kit::HeadlessDisplay display;
    std::unique_ptr<Viewer> viewer;
};

TEST(OwnerColours, ByOwnerCodeAndWhoIsList) {
    struct Case {
        const char* name;
        uint8_t owner;
        bool who_is_on;
        int colour;
    };
    const Case cases[] = {
        {"player", 0, false, 10},
        {"unknown", 100, false, 7},
        {"free", 101, false, 5},
        {"ENEMY empire", 1, false, 12},
        {"Neutral empire", 2, false, 11},
        {"lower-case enemy is not ENEMY", 3, false, 11},
        {"empire number beyond Imperi.Dat", 4, false, 7},
        {"lost planet (26)", 26, false, 8},
        {"lost planet (102 and above)", 102, false, 8},
        {"lost planet (255)", 255, true, 8},
        {"listed, switch off: owner colour", 2, false, 11},
        {"listed in slot 1, switch on", 2, true, 15},
        {"listed in slot 7, switch on", 1, true, 3},
        {"not listed, switch on", 0, true, 10},
        {"listed number beyond Imperi.Dat, switch on: unknown", 4, true, 7},
    };
    ViewerOnScreen s;
    Viewer& v = *s.viewer;
    // Who-is slots: slot 1 lists empire 2, slot 7 lists empire 1, and slot 3 lists empire 4, which
    // is beyond the count. As the cases show, a listed owner takes its slot's colour only while
    // the switch is on (slot 1 gives 15, slot 7 gives 3), an unlisted owner keeps its owner
    // colour, and a lost owner stays 8 even with the switch on.
    v.who_is.slots.fill(kWhoIsEmpty);
    v.who_is.slots[1] = 2;
    v.who_is.slots[7] = 1;
    v.who_is.slots[3] = 4;
    v.who_is.count = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        v.who_is.on = c.who_is_on;
        EXPECT_EQ(MapOwnerColour(v, v.who_is, c.owner), c.colour);
    }
}

// Every owner code gets one answer: the cell info box, the planet panel and
// the edit form name the owner alike, and the mark's colour follows the kind.
TEST(OwnerFacts, EveryCodeOneAnswerOnEveryScreen) {
    ViewerOnScreen s;
    const Viewer& v = *s.viewer;
    // Walks all 256 owner codes, so no code falls outside the four kinds.
    for (int code = 0; code <= 255; ++code) {
        SCOPED_TRACE(code);
        const auto owner = static_cast<uint8_t>(code);
        const OwnerKind kind = KindOfOwner(v, owner);
        const std::string name = OwnerName(v, owner);
        const std::string panel = PanelOwnerLine(v, owner).text;
        const std::string form = FormOwnerText(v, owner);
        // Only code 0 may be the player, and the panel and form both show the same fixed text for
        // it.
        if (kind == OwnerKind::kPlayer) {
            EXPECT_EQ(code, 0);
            EXPECT_EQ(panel, "****YOURS****");
            EXPECT_EQ(form, panel);
            continue;
        }
        // The panel and form texts may carry trailing padding, so they are compared to the name
        // after trimming the right side.
        EXPECT_EQ(kit::TrimRight(panel), name);
        EXPECT_EQ(kit::TrimRight(form), name);
        // Empire codes run from 1 to empire_count (1 to 3 here). Any code in that range must be an
        // enemy or an empire kind, and no other code may be.
        const bool empire = code >= 1 && code <= v.empire_count;
        EXPECT_EQ(kind == OwnerKind::kEnemy || kind == OwnerKind::kEmpire, empire);
        if (code == ec::kOwnerFree) {
            EXPECT_EQ(name, "FREE");
            EXPECT_EQ(OwnerColour(v, owner), 5);
        } else if (code == ec::kOwnerLost || code > ec::kOwnerFree) {
            EXPECT_EQ(kind, OwnerKind::kLost);
            EXPECT_EQ(name, "LOST");
            EXPECT_EQ(OwnerColour(v, owner), 8);
        } else if (!empire) {
            EXPECT_EQ(name, "UNKNOWN");
            EXPECT_EQ(OwnerColour(v, owner), 7);
        }
    }
}

TEST(OwnerFacts, DeadIsDarkGreyInEveryList) {
    ec::EmpireRecord dead;
    dead.status.Set("Dead");
    EXPECT_EQ(StatusColour(dead), 8);
    EXPECT_EQ(EmpireStatusCell(dead).colour, StatusColour(dead));
}

TEST(ZoomControlColumn, ArrowsAndWords) {
    ViewerOnScreen s;
    Viewer& v = *s.viewer;
    // Left/top justification is set before drawing so the check at the end can show the drawing
    // leaves the caller's settings unchanged.
    v.graph.SetTextJustify(kit::kLeftText, kit::kTopText);
    DrawZoomControlColumn(v);
    const kit::Frame& f = v.graph.frame();
    struct Case {
        const char* name;
        int x1, y1, x2, y2, face;
        const char* label;
        int lx, ly, colour;
    };
    const Case cases[] = {
        {"up", 25, 110, 45, 120, 1, "\x1e", 35, 115, 9},
        {"left", 10, 130, 30, 140, 1, "\x11", 20, 135, 9},
        {"right", 40, 130, 60, 140, 1, "\x10", 50, 135, 9},
        {"down", 25, 150, 45, 160, 1, "\x1f", 35, 155, 9},
        {"vectors", 10, 180, 70, 200, 2, "vectors", 40, 190, 1},
        {"exit", 10, 210, 70, 230, 4, "EXIT", 40, 220, 15},
    };
    // Labels are expected centred in the left column's 0 to 79 viewport.
    const testing::TextSpec centred{kit::kDefaultFont, 1, kit::kCenterText, 0, 0, 79, 440};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::PixelSet label = testing::TextPixels(centred, c.lx, c.ly, c.label);
        ASSERT_FALSE(label.empty());
        for (int y = c.y1; y <= c.y2; ++y) {
            for (int x = c.x1; x <= c.x2; ++x) {
                // Each pixel inside a button's rectangle must be either the label colour (where
                // the centred label has a pixel) or the face colour.
                const int want = label.count({x, y}) ? c.colour : c.face;
                ASSERT_EQ(int(f.At(x, y)), want) << "(" << x << ", " << y << ")";
            }
        }
        EXPECT_EQ(int(f.At(c.x2 + 1, c.y2 + 1)), 14);  // the shadow's corner
    }
    // The light cyan line at y 299 marks the top of the info box below the controls.
    EXPECT_TRUE(testing::AllOfColour(f, 0, 299, 81, 299, 11));
    // The caller's text settings are kept.
    EXPECT_EQ(v.graph.GetTextSettings().vert, kit::kTopText);
    EXPECT_EQ(v.mouse.hide_count(), 1);  // as before the drawing: the mouse was never started
}

}  // namespace
}  // namespace quindar
