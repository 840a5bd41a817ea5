// The zoom view's drawing: the selection rectangle that shows, while the
// player picks, which 7 x 7 block of the map a click would enlarge, and the
// zoom window itself (grid with labels, planet discs, fleet and starbase
// marks) inside the zoom popup, with its twin of the cell info box.
#pragma once

#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

// The zoom popup and the viewport of its planets, fleets and vectors.
inline constexpr Rect kZoomPopup{100, 50, 450, 400};
inline constexpr Rect kZoomContentView{155, 53, 447, 366};

// Mark offsets in the zoom window: the n-th fleet of a cell (n from 1) at dx
// beside the cell's reference point and kZoomFleetDy above it; a starbase
// below and right of it. Vectors start where the marks are.
inline constexpr int ZoomFleetDx(int n) { return n <= 1 ? -13 : (n == 2 ? 0 : 13); }
inline constexpr int kZoomFleetDy = -15;
inline constexpr int kZoomFleetNumberDy = -10;
inline constexpr int kZoomStarbaseDx = 10;
inline constexpr int kZoomStarbaseDy = 13;
// Fleets from the fourth on in a cell cover the third and carry no number.
inline constexpr int kZoomNumberedFleets = 3;

// Draws, moves or (erase_first) removes the selection rectangle for the
// cursor cell. It moves only when the clamped centre changes, and stays
// where it is while the pointer is off the map.
void TrackSelectionRectangle(Viewer& v, bool erase_first);

// Draws the zoom window around `centre` (a clamped zoom centre, see
// ZoomCentreFor): the grid with its labels, the planets, then the fleets and
// starbases. The zoom popup is open; the caller hides the pointer.
void DrawZoomWindow(Canvas c, const Tables& t, Cell centre);
void DrawZoomGrid(Canvas c, Cell centre);
void DrawZoomPlanets(Canvas c, const Tables& t, Cell centre);
void DrawZoomFleetsAndStarbases(Canvas c, const Tables& t, Cell centre);

}  // namespace quindar
