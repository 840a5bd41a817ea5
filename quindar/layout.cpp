/*
 * Draws the left-edge button columns and the cursor readout from the fixed tables of layout.h.
 * Each public drawing function holds scope guards that hide the pointer and keep the caller's text
 * settings, then sets its own viewport. The main and map columns share a head: the cleared left
 * column, the "X:" and "Y:" labels and the readout boxes. The zoom column builds a similar head in
 * the narrower button-column viewport. Every column draws all its shadows first, then all its
 * faces, then all its labels.
 */
#include "quindar/layout.h"

#include <span>

#include "kit/draw_helpers.h"
#include "kit/graph.h"
#include "quindar/draw_scope.h"

namespace quindar {
namespace {

void FillBar(kit::Graph& g, const Rect& r, int colour) {
    g.SetFillStyle(kit::kSolidFill, colour);
    g.Bar(r.x1, r.y1, r.x2, r.y2);
}

// Colour 14 is the yellow the header gives for every shadow.
void DrawShadows(kit::Graph& g, const Button& b) { FillBar(g, ShadowOf(b.face), 14); }
void DrawFace(kit::Graph& g, const Button& b) { FillBar(g, b.face, b.face_colour); }
void DrawLabels(Viewer& v, const Button& b) {
    for (const Label& l : b.labels) {
        // A second label line with empty text is skipped, so one-line buttons draw nothing for it.
        if (!l.text.empty())
            kit::ShadowedText(v.graph, l.x, l.y, b.text_colour, b.shadow_colour, 0, l.text);
    }
}

// "X:" and "Y:" with their readout boxes, in the button column viewport.
void DrawReadoutHead(Viewer& v) {
    // The y values 15 and 35 are the vertical centres of the readout boxes (10 to 20 and 30 to
    // 40), and the text is centred on them vertically.
    kit::ShadowedText(v.graph, 10, 15, 9, 15, 0, "X:");
    kit::ShadowedText(v.graph, 10, 35, 9, 15, 0, "Y:");
}

// Both shadows come before both faces, so each face lies over its own shadow.
void DrawReadoutBoxes(kit::Graph& g) {
    FillBar(g, ShadowOf(kReadoutBoxX), 14);
    FillBar(g, ShadowOf(kReadoutBoxY), 14);
    FillBar(g, kReadoutBoxX, 4);
    FillBar(g, kReadoutBoxY, 4);
}

// The head shared by the main menu column and the map-window column: the
// cleared column, the readout labels and boxes.
void DrawColumnHead(Viewer& v) {
    kit::Graph& g = v.graph;
    // This clears columns 0 to 81, two pixels wider than the button-column viewport, so the right
    // edge of each shadow is wiped too.
    g.SetViewPort(kLeftColumn.x1, kLeftColumn.y1, kLeftColumn.x2, kLeftColumn.y2, true);
    g.ClearViewPort();
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    DrawReadoutHead(v);
    DrawReadoutBoxes(g);
}

void DrawInfoFrame(kit::Graph& g) {
    // The frame rectangle is in screen coordinates, so the viewport is reset to the whole screen
    // first.
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    g.SetColor(11);
    g.Rectangle(kCellInfoFrame.x1, kCellInfoFrame.y1, kCellInfoFrame.x2, kCellInfoFrame.y2);
}

}  // namespace

// Cell 0 means no cell and shows as two blanks; any other cell shows its decimal number, so 7
// becomes "7".
std::string ReadoutText(int cell) { return cell == 0 ? std::string("  ") : std::to_string(cell); }

void ClearStartScreen(Viewer& v) {
    kit::Graph& g = v.graph;
    g.ClearDevice();
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
}

void DrawMainMenuColumn(Viewer& v) {
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    kit::Graph& g = v.graph;
    DrawColumnHead(v);
    for (const Button& b : kMainButtons) DrawShadows(g, b);
    for (const Button& b : kMainButtons) DrawFace(g, b);
    for (const Button& b : kMainButtons) DrawLabels(v, b);
}

void DrawMapMenuColumn(Viewer& v) {
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    kit::Graph& g = v.graph;
    DrawColumnHead(v);
    const Button& vectors = MapButtonOf(MapButton::kVectors);
    // This takes Exit, Ships, Zoom and Who is. Vectors, the fifth entry, is drawn only while the
    // ships switch is on.
    const auto first_four = std::span(kMapButtons).first(4);
    for (const Button& b : first_four) DrawShadows(g, b);
    for (const Button& b : first_four) DrawFace(g, b);
    for (const Button& b : first_four) DrawLabels(v, b);
    if (v.ships_on) {
        DrawShadows(g, vectors);
        DrawFace(g, vectors);
        DrawLabels(v, vectors);
    }
    DrawInfoFrame(g);
}

void DrawZoomControlColumn(Viewer& v) {
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    kit::Graph& g = v.graph;
    g.SetViewPort(kButtonColumnView.x1, kButtonColumnView.y1, kButtonColumnView.x2,
                  kButtonColumnView.y2, true);
    g.ClearViewPort();
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    DrawReadoutHead(v);
    // Centred justification is set here for the zoom labels, which are placed at the centres of
    // their faces.
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    DrawReadoutBoxes(g);
    for (const ZoomButton& b : kZoomButtons) FillBar(g, ShadowOf(b.face), 14);
    for (const ZoomButton& b : kZoomButtons) FillBar(g, b.face, b.face_colour);
    for (const ZoomButton& b : kZoomButtons) {
        g.SetColor(b.label_colour);
        g.OutTextXY(b.label_x, b.label_y, b.label);
    }
    DrawInfoFrame(g);
}

void ShowCellCoordinates(Viewer& v, std::string_view x_text, std::string_view y_text) {
    PointerHidden hidden(v.mouse);
    DrawingKept kept(v.graph);
    kit::Graph& g = v.graph;
    g.SetColor(14);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    // Refilling the boxes erases the previous numbers before the new text is written.
    FillBar(g, kReadoutBoxX, 4);
    FillBar(g, kReadoutBoxY, 4);
    // x 40 is the horizontal centre of both boxes (30 to 50), in the button-column viewport the
    // caller has set.
    g.OutTextXY(40, 15, x_text);
    g.OutTextXY(40, 35, y_text);
}

}  // namespace quindar
