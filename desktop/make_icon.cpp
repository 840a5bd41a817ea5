// Draws the viewer's desktop icon with the viewer's own graphics library and
// writes it as a PNG: a corner of the galaxy map, with the frame, the grid,
// planets in the map's colours and a fleet.
//
//   make_quindar_icon SIZE OUTPUT.png      (SIZE: 16 to 256 pixels, square)
#include <cstdio>
#include <cstdlib>
#include <string>

#include "kit/graph.h"
#include "kit/headless_display.h"
#include "kit/png.h"

namespace {

// The icon's colours, palette indices of the map.
constexpr int kSpace = 0;
constexpr int kFrame = 9;    // light blue
constexpr int kGrid = 1;     // blue
constexpr int kOwn = 10;     // light green
constexpr int kEnemy = 12;   // light red
constexpr int kOther = 14;   // yellow
constexpr int kUnknown = 7;  // light grey
constexpr int kFleet = 15;   // white

void DrawIcon(kit::Graph& g, int size) {
    // Figures below are for a 64-pixel icon, scaled to `size`.
    const auto at = [size](int v) { return v * size / 64; };
    g.SetFillStyle(kit::kSolidFill, kSpace);
    g.Bar(0, 0, size - 1, size - 1);
    g.SetColor(kGrid);
    for (int line = 16; line < 64; line += 16) {
        g.Line(at(line), at(3), at(line), at(60));
        g.Line(at(3), at(line), at(60), at(line));
    }
    g.SetColor(kFrame);
    for (int edge = 0; edge < at(3); ++edge) {
        g.Rectangle(edge, edge, size - 1 - edge, size - 1 - edge);
    }
    const auto planet = [&](int x, int y, int radius, int colour) {
        g.SetColor(colour);
        g.SetFillStyle(kit::kSolidFill, colour);
        const int r = at(radius) > 0 ? at(radius) : 1;
        g.FillEllipse(at(x), at(y), r, r);
    };
    planet(24, 24, 6, kOwn);
    planet(44, 40, 5, kEnemy);
    planet(40, 14, 3, kOther);
    planet(14, 46, 3, kUnknown);
    planet(50, 52, 2, kOwn);
    // A fleet on its way from the home planet to the enemy's.
    g.SetColor(kFleet);
    g.SetLineStyle(kit::kSolidLn, 0, size >= 48 ? kit::kThickWidth : kit::kNormWidth);
    g.Line(at(29), at(29), at(38), at(35));
    g.SetLineStyle(kit::kSolidLn, 0, kit::kNormWidth);
    g.SetFillStyle(kit::kSolidFill, kFleet);
    g.FillEllipse(at(38), at(35), at(2) > 0 ? at(2) : 1, at(2) > 0 ? at(2) : 1);
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 256) {
        std::fprintf(stderr, "usage: make_quindar_icon SIZE OUTPUT.png (SIZE 16 to 256)\n");
        return 2;
    }
    kit::HeadlessDisplay display;
    kit::Graph g(display);
    int driver = kit::kVga;
    int mode = kit::kVgaHi;
    g.InitGraph(driver, mode, "");
    if (const int code = g.GraphResult(); code != static_cast<int>(kit::GraphError::kOk)) {
        std::fprintf(stderr, "make_quindar_icon: %s\n", g.GraphErrorMsg(code).c_str());
        return 1;
    }
    DrawIcon(g, size);
    const kit::RgbImage screen = kit::FrameImage(g.frame(), g.GetPalette());
    kit::RgbImage icon;
    icon.width = icon.height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) icon.pixels.push_back(screen.At(x, y));
    }
    g.CloseGraph();
    std::string error;
    if (!kit::WritePng(argv[2], icon, error)) {
        std::fprintf(stderr, "make_quindar_icon: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
