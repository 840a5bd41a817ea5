// Scopes for the two pairings every drawing routine keeps: the mouse pointer
// hidden while it draws, and the caller's text settings put back when it is
// done, on early returns too.
#pragma once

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

// Saves the text settings (font, direction, size, justification) now and
// restores them when the scope ends. Each scope keeps its own copy, so a
// drawing routine called by another leaves the caller's copy intact.
class TextSettingsKept {
public:
    explicit TextSettingsKept(kit::Graph& graph) : graph_(graph), saved_(graph.GetTextSettings()) {}
    ~TextSettingsKept() {
        graph_.SetTextStyle(saved_.font, saved_.direction, saved_.char_size);
        graph_.SetTextJustify(saved_.horiz, saved_.vert);
    }
    TextSettingsKept(const TextSettingsKept&) = delete;
    TextSettingsKept& operator=(const TextSettingsKept&) = delete;

private:
    kit::Graph& graph_;
    kit::TextSettingsType saved_;
};

}  // namespace quindar
