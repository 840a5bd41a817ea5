#include "quindar/message_box.h"

#include "quindar/draw_scope.h"

namespace quindar {

void ShowMessageBox(Viewer& v, std::string_view first_line, std::string_view second_line) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    PointerHidden hidden(v.mouse);
    const Rect r = kMessageBoxRect;
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 4)) return;
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    g.SetColor(14);
    g.OutTextXY(10, 15, first_line);
    g.OutTextXY(10, 35, second_line);
    // Any click that came before the box was seen does not close it.
    v.input.TakePressCount(kit::MouseButton::kLeft);
    v.input.TakePressCount(kit::MouseButton::kRight);
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

}  // namespace quindar
