/*
 * Keeps a stack of popup panels, each slot saving the screen pixels under its box plus the
 * caller's viewport, position and colour. Open draws the frame, makes the box the viewport and
 * pushes a slot; Close pops the newest and puts everything back. Slot 0 stays unused: depth_
 * starts at 1 and indexes the next free slot.
 */
#include "kit/popup.h"

#include <span>

namespace kit {

bool PopupStack::Open(Graph& graph, int x1, int y1, int x2, int y2, int line_style, int frame_color,
                      int fill_pattern, int fill_color) {
    // With ten panels open depth_ is 11, past the last slot.
    if (depth_ > kSlots) return false;

    const ViewPortType saved_view = graph.GetViewSettings();
    const int saved_x = graph.GetX();
    const int saved_y = graph.GetY();

    // The whole screen becomes the viewport so that the saved image and the frame use absolute
    // corners.
    graph.SetViewPort(0, 0, graph.GetMaxX(), graph.GetMaxY(), true);
    const LineSettingsType saved_line = graph.GetLineSettings();
    const int saved_color = graph.GetColor();
    const FillSettingsType saved_fill = graph.GetFillSettings();

    const uint32_t size = graph.ImageSize(x1, y1, x2, y2);
    // Written so that the subtraction cannot wrap: with a budget of 100 and 60 in use, a 50-byte
    // image fails because 60 > 50.
    if (size > budget_ || in_use_ > budget_ - size) {
        graph.SetViewPort(saved_view.x1, saved_view.y1, saved_view.x2, saved_view.y2, true);
        graph.MoveTo(saved_x, saved_y);
        return false;
    }
    std::vector<uint8_t> image(size);
    graph.GetImage(x1, y1, x2, y2, image);

    graph.SetColor(frame_color);
    graph.SetLineStyle(line_style, 0, kNormWidth);
    graph.SetFillStyle(fill_pattern, fill_color);
    if (fill_pattern != kEmptyFill) {
        graph.Bar3D(x1, y1, x2, y2, 0, false);
    } else {
        graph.Rectangle(x1, y1, x2, y2);
    }
    graph.SetViewPort(x1, y1, x2, y2, true);

    PopupSlot& slot = slots_[depth_];
    slot.view = saved_view;
    slot.x = static_cast<int16_t>(saved_x);
    slot.y = static_cast<int16_t>(saved_y);
    slot.image = std::move(image);
    slot.image_x = static_cast<int16_t>(x1);
    slot.image_y = static_cast<int16_t>(y1);
    slot.color = saved_color;
    slot.image_size = size;
    in_use_ += size;
    ++depth_;

    // Only line, colour and fill are restored; the viewport stays the panel's.
    graph.SetLineStyle(saved_line.line_style, saved_line.pattern, saved_line.thickness);
    graph.SetColor(saved_color);
    graph.SetFillStyle(saved_fill.pattern, saved_fill.color);
    return true;
}

void PopupStack::Close(Graph& graph) {
    if (depth_ <= 1) return;
    --depth_;
    PopupSlot& slot = slots_[depth_];
    graph.SetViewPort(0, 0, graph.GetMaxX(), graph.GetMaxY(), true);
    // With the full-screen viewport, the pixels land back at the panel's absolute corner.
    graph.PutImage(slot.image_x, slot.image_y, slot.image, kCopyPut);
    graph.SetViewPort(slot.view.x1, slot.view.y1, slot.view.x2, slot.view.y2, true);
    graph.MoveTo(slot.x, slot.y);
    graph.SetColor(slot.color);
    in_use_ -= slot.image_size;
    slot.image = {};
    slot.image_size = 0;
}

}  // namespace kit
