// Scopes for the two pairings every drawing routine keeps: the mouse pointer
// hidden while it draws, and the caller's drawing state (viewport, position,
// colours, line, fill, write mode and text settings) put back when it is
// done, on early returns too.
#pragma once

#include "kit/drawing_state.h"
#include "kit/graph.h"
#include "kit/mouse.h"

namespace quindar {

// Hides the pointer now and shows it again when the scope ends.
class PointerHidden {
  public:
    explicit PointerHidden(kit::Mouse& mouse) : mouse_(mouse) { mouse_.Hide(); }
    ~PointerHidden() { mouse_.Show(); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;

  private:
    kit::Mouse& mouse_;
};

// Saves the whole drawing state now and restores it when the scope ends.
// Each scope keeps its own copy, so a drawing routine called by another
// leaves the caller's state intact.
using DrawingKept = kit::DrawingStateKept;

}  // namespace quindar
