#include "quindar/zoom_loop.h"

#include <array>

#include "quindar/cursor_readout.h"
#include "quindar/cursor_tracking.h"
#include "quindar/draw_scope.h"
#include "quindar/fleet_panel.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/map_geometry.h"
#include "quindar/vectors.h"
#include "quindar/zoom_view.h"

namespace quindar {
namespace {

LoopStep ScrollNorth(Viewer& v) { return ZoomScroll(v, ZoomDirection::kNorth), LoopStep::kStay; }
LoopStep ScrollWest(Viewer& v) { return ZoomScroll(v, ZoomDirection::kWest), LoopStep::kStay; }
LoopStep ScrollEast(Viewer& v) { return ZoomScroll(v, ZoomDirection::kEast), LoopStep::kStay; }
LoopStep ScrollSouth(Viewer& v) { return ZoomScroll(v, ZoomDirection::kSouth), LoopStep::kStay; }

LoopStep ToggleZoomVectors(Viewer& v) {
    ZoomVectors(v, true);
    return LoopStep::kStay;
}

LoopStep Exit(Viewer&) { return LoopStep::kLeave; }

constexpr std::array<ButtonAction<ZoomControl>, 6> kActions = {{
    {ZoomControl::kUp, ScrollNorth},
    {ZoomControl::kLeft, ScrollWest},
    {ZoomControl::kRight, ScrollEast},
    {ZoomControl::kDown, ScrollSouth},
    {ZoomControl::kVectors, ToggleZoomVectors},
    {ZoomControl::kExit, Exit},
}};

// The zoom view marks no cell on the map under it.
void ShowUnmarkedReadout(Viewer& v, Cell cell) { ShowCursorReadout(v, cell, false); }

// [right button]
constexpr ZoomCellHandler kCellActions[2] = {
    ShowUnmarkedReadout,
    ShowFleetPanel,
};

void ClickZoomCell(Viewer& v, kit::MouseButton button) {
    if (!v.zoom_cursor.Real()) return;
    if (const ZoomCellHandler act = ZoomCellAction(button)) act(v, v.zoom_cursor);
}

// Follows the pointer with the selection rectangle until either button is
// pressed over a cell; presses off the map are used up. False when the
// picking was left with Esc or the window is being closed.
bool PickBlock(Viewer& v) {
    v.selection_drawn = false;
    for (;;) {
        if (v.input.quit_requested()) {
            TrackSelectionRectangle(v, true);
            return false;
        }
        TrackCursor(v);
        TrackSelectionRectangle(v, false);
        const LoopEvent e = NextLoopEvent(v, kit::Button::kEither);
        if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) {
            TrackSelectionRectangle(v, true);
            return false;
        }
        if (e.kind != LoopEventKind::kClick) continue;
        // The motion that brought the pointer here may have come in this
        // pass, after the tracking: the cell is taken again at the press.
        TrackCursor(v);
        if (v.cursor.Real()) break;
    }
    TrackSelectionRectangle(v, true);
    return true;
}

// The zoom cursor cell, the readout and the cell info box brought up to
// date with the pointer.
void FollowZoomCursor(Viewer& v) {
    TrackZoomCursor(v);
    if (v.cell_changed) DrawCellInfoBox(v.canvas(), v, v.zoom_cursor);
}

// One pass of the zoom window: tracking, then a click. Answers whether to
// leave. At a press the pointer is followed again: the motion that brought
// it there may have come in this pass, after the tracking.
LoopStep ZoomPass(Viewer& v) {
    FollowZoomCursor(v);
    const LoopEvent e = NextLoopEvent(v, kit::Button::kEither);
    if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) {
        return LoopStep::kLeave;
    }
    if (e.kind != LoopEventKind::kClick) return LoopStep::kStay;
    FollowZoomCursor(v);
    if (e.button == kit::MouseButton::kLeft) {
        const ButtonAction<ZoomControl>* row = HitButton(ZoomActions(), false, e.at.x, e.at.y);
        if (row != nullptr) return Run(*row, v);
    }
    ClickZoomCell(v, e.button);
    return LoopStep::kStay;
}

}  // namespace

std::span<const ButtonAction<ZoomControl>> ZoomActions() { return kActions; }

ZoomCellHandler ZoomCellAction(kit::MouseButton button) {
    return kCellActions[button == kit::MouseButton::kRight ? 1 : 0];
}

void ZoomScroll(Viewer& v, ZoomDirection direction) {
    Cell next = v.zoom_centre;
    switch (direction) {
        case ZoomDirection::kNorth:
            if (next.y > kZoomCentreMax) return;
            ++next.y;
            break;
        case ZoomDirection::kEast:
            if (next.x > kZoomCentreMax) return;
            ++next.x;
            break;
        case ZoomDirection::kWest:
            if (next.x < kZoomCentreMin) return;
            --next.x;
            break;
        case ZoomDirection::kSouth:
            if (next.y < kZoomCentreMin) return;
            --next.y;
            break;
    }
    v.zoom_centre = ZoomCentreFor(next);
    PointerHidden hidden(v.mouse);
    DrawZoomWindow(v.canvas(), v, v.zoom_centre);
    ZoomVectors(v, false);
}

void RunZoom(Viewer& v) {
    if (!PickBlock(v)) return;
    DrawZoomControlColumn(v);
    kit::Graph& g = v.graph;
    {
        PointerHidden hidden(v.mouse);
        if (!v.popups.Open(g, kZoomPopup.x1, kZoomPopup.y1, kZoomPopup.x2, kZoomPopup.y2,
                           kit::kSolidLn, 4, kit::kSolidFill, 0)) {
            DrawMapMenuColumn(v);
            return;
        }
        v.zoom_centre = ZoomCentreFor(v.cursor);
        DrawZoomWindow(v.canvas(), v, v.zoom_centre);
    }
    v.zoom_vectors_on = false;
    v.zoom_shown = {};
    while (!v.input.quit_requested() && ZoomPass(v) == LoopStep::kStay) {
    }
    {
        PointerHidden hidden(v.mouse);
        g.SetViewPort(kZoomPopup.x1, kZoomPopup.y1, kZoomPopup.x2, kZoomPopup.y2, true);
        v.popups.Close(g);
    }
    DrawMapMenuColumn(v);
    // The column was drawn with empty readout boxes.
    v.shown = {};
}

}  // namespace quindar
