/*
 * Draws the Info box over the screen and waits for two clicks. Text style, justification and
 * colour are set before `v.popups.Open` draws the box, and the AboutLine rows are then drawn in it
 * at x 8. The first click redraws the same box as the legend. The next click, or a false answer
 * from the first wait, leads to `Close`. `kept` and `hidden` live until the function returns, the
 * early return included.
 */
#include "quindar/about_screen.h"

#include <array>

#include "kit/graph.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

constexpr Rect kAboutBox{180, 200, 600, 350};

constexpr std::array<AboutLine, 5> kLines = {{
    {"Quindar 1.0 - made by players, for players", 10, 15},
    {"", 30, 14},
    {"The galaxy viewer of Lattor and Harvex:", 50, 14},
    {"your map, fleets and rivals between sessions.", 65, 14},
    {"....press mouse button....", 140, 9},
}};

// One-entry colour arrays, so that each legend item can hold its colours as a span like the
// multi-colour "Who is" row.
constexpr int kPlayer[] = {10};
constexpr int kEnemy[] = {12};
constexpr int kOther[] = {11};
constexpr int kUnknown[] = {7};
constexpr int kFree[] = {5};
constexpr int kLost[] = {kLostColour};
constexpr int kFleet[] = {13};
constexpr int kStarbase[] = {15};

constexpr LegendItem kLegend[] = {
    {"*", kPlayer, "Your planet", 8, 30},
    {"*", kEnemy, "ENEMY empire's planet", 8, 44},
    {"*", kOther, "Other empire's planet", 8, 58},
    {"*", kUnknown, "Owner unknown", 8, 72},
    {"*", kFree, "Free planet", 8, 86},
    {"*", kLost, "Lost planet", 8, 100},
    {"*******", kWhoIsColours, "Who is 1 to 7", 224, 30},
    {"\xfe", kFleet, "Your fleet", 224, 58},
    {"\x07", kStarbase, "Your starbase", 224, 72},
    // In the owner's colour, as the planets.
    {"\x04", kEnemy, "Enemy fleet seen", 224, 86},
};

void DrawLegend(kit::Graph& g) {
    g.SetFillStyle(kit::kSolidFill, 0);
    // The fill covers the box's inside in box coordinates: for the 420 x 150 box that is (1, 1) to
    // (419, 149), which leaves the one-pixel frame at 0 and at the far edges standing.
    g.Bar(1, 1, kAboutBox.x2 - kAboutBox.x1 - 1, kAboutBox.y2 - kAboutBox.y1 - 1);
    g.SetColor(15);
    g.OutTextXY(8, 12, "The map's marks");
    for (const LegendItem& item : kLegend) {
        // The count of colours, not the length of the mark, sets how many characters are drawn;
        // character i goes 8 pixels right of character i-1, in colour i.
        for (std::size_t i = 0; i < item.colours.size(); ++i) {
            g.SetColor(item.colours[i]);
            g.OutTextXY(item.x + 8 * static_cast<int>(i), item.y, item.mark.substr(i, 1));
        }
        // The text starts one blank cell after the last mark: a single mark at x 8 puts its text
        // at 8 + 8 + 8 = 24.
        const int text_x = item.x + 8 * static_cast<int>(item.colours.size()) + 8;
        // A first colour of 1 draws its text in 15 instead.
        g.SetColor(item.colours[0] == 1 ? 15 : item.colours[0]);
        g.OutTextXY(text_x, item.y, item.text);
    }
    g.SetColor(9);
    // Repeats the last line of kLines (y 140, colour 9), so the legend page shows the same prompt.
    g.OutTextXY(8, 140, "....press mouse button....");
}

}  // namespace

std::span<const AboutLine> AboutLines() { return kLines; }

std::span<const LegendItem> LegendItems() { return kLegend; }

void ShowAboutScreen(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    g.SetColor(15);
    PointerHidden hidden(v.mouse);
    if (!v.popups.Open(g, kAboutBox.x1, kAboutBox.y1, kAboutBox.x2, kAboutBox.y2, kit::kSolidLn, 15,
                       kit::kSolidFill, 1)) {
        return;
    }
    for (const AboutLine& line : kLines) {
        g.SetColor(line.colour);
        g.OutTextXY(8, line.y, line.text);
    }
    // Only a true answer from the first wait draws the legend and waits a second time; otherwise
    // the box closes at once.
    if (v.mouse.WaitForClick()) {
        DrawLegend(g);
        v.mouse.WaitForClick();
    }
    v.popups.Close(g);
}

}  // namespace quindar
