/*
 * Shows the readout of a clicked map cell: ShowCursorReadout checks the grid, sets the text style,
 * optionally highlights the cell, then opens either the no-data box or the read-only planet panel
 * as a popup and finally redraws the cell's mark. The pointer is hidden before either popup opens
 * and shown again on every path, the planet panel path leaving that and the closing to
 * ShowPlanetPanelReadOnly.
 */
#include "quindar/cursor_readout.h"

#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/map.h"
#include "quindar/planet/planet_panel.h"

namespace quindar {
namespace {

constexpr Rect kNoDataPanel{150, 200, 450, 250};

// The box for a planet of the grid that has no record; false when its
// popup could not be opened.
bool ShowNoData(Viewer& v, Cell cell) {
    kit::Graph& g = v.graph;
    if (!v.popups.Open(g, kNoDataPanel.x1, kNoDataPanel.y1, kNoDataPanel.x2, kNoDataPanel.y2,
                       kit::kSolidLn, 14, kit::kSolidFill, 4)) {
        return false;
    }
    g.SetColor(15);
    g.OutTextXY(80, 20, "Coordinates: " + kit::NumberText(cell.x) + "," + kit::NumberText(cell.y));
    g.SetColor(14);
    g.OutTextXY(10, 35, "No Data Available About This Planet.");
    v.mouse.WaitForClick();
    v.popups.Close(g);
    return true;
}

}  // namespace

void ShowCursorReadout(Viewer& v, Cell cell, bool mark) {
    // A cell off the map or one whose grid value is 0 returns before any state is kept or drawn.
    if (!cell.Real() || v.grid.Cell(cell.x, cell.y) == 0) return;
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    if (mark) HighlightCell(v.canvas(), cell);
    const int entry = v.PlanetEntryAt(cell.x, cell.y);
    v.mouse.Hide();
    if (entry == 0) {
        const bool shown = ShowNoData(v, cell);
        v.mouse.Show();
        if (!shown) return;
    } else {
        const Rect r = ReadOnlyPanelRect(PanelOnLeft(cell.x));
        if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 1)) {
            v.mouse.Show();
            return;
        }
        // Closes the popup and shows the pointer.
        ShowPlanetPanelReadOnly(v, entry);
    }
    if (mark) DrawPlanetMark(v.canvas(), v, v.who_is, cell, entry, entry != 0);
}

}  // namespace quindar
