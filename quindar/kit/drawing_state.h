// A scope that keeps the caller's whole drawing state: on leaving it puts back
// the viewport, the current position, the drawing and background colours,
// the line and fill settings, the write mode and the text settings, whatever
// the code inside changed, early returns included.
#pragma once

#include "kit/graph.h"

namespace kit {

struct DrawingState {
    ViewPortType view;
    int x = 0;
    int y = 0;
    int color = 15;
    int bk_color = 0;
    LineSettingsType line;
    FillSettingsType fill;
    int write_mode = kCopyPut;
    TextSettingsType text;
    bool operator==(const DrawingState&) const = default;
};

inline DrawingState GetDrawingState(const Graph& g) {
    return {g.GetViewSettings(), g.GetX(),         g.GetY(),
            g.GetColor(),        g.GetBkColor(),   g.GetLineSettings(),
            g.GetFillSettings(), g.GetWriteMode(), g.GetTextSettings()};
}

inline void SetDrawingState(Graph& g, const DrawingState& s) {
    g.SetViewPort(s.view.x1, s.view.y1, s.view.x2, s.view.y2, s.view.clip);
    g.MoveTo(s.x, s.y);
    g.SetColor(s.color);
    if (g.GetBkColor() != s.bk_color) g.SetBkColor(s.bk_color);
    g.SetLineStyle(s.line.line_style, s.line.pattern, s.line.thickness);
    g.SetFillStyle(s.fill.pattern, s.fill.color);
    g.SetWriteMode(s.write_mode);
    g.SetTextStyle(s.text.font, s.text.direction, s.text.char_size);
    g.SetTextJustify(s.text.horiz, s.text.vert);
}

class DrawingStateKept {
  public:
    explicit DrawingStateKept(Graph& graph) : graph_(graph), saved_(GetDrawingState(graph)) {}
    ~DrawingStateKept() { SetDrawingState(graph_, saved_); }
    DrawingStateKept(const DrawingStateKept&) = delete;
    DrawingStateKept& operator=(const DrawingStateKept&) = delete;

  private:
    Graph& graph_;
    DrawingState saved_;
};

}  // namespace kit
