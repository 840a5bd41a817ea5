#include "quindar/about_screen.h"

#include <array>

#include "kit/graph.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"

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

}  // namespace

std::span<const AboutLine> AboutLines() { return kLines; }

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
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

}  // namespace quindar
