/*
 * Pops up modal boxes through the viewer's popup stack: each box opens a popup, draws its text
 * with the drawing state kept and the pointer hidden, waits for a click and closes the popup.
 * BoxLines does the word wrapping the no-game-data box needs.
 */
#include "quindar/message_box.h"

#include "quindar/data_folder.h"
#include "quindar/draw_scope.h"

namespace quindar {

void ShowMessageBox(Viewer& v, std::string_view first_line, std::string_view second_line) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    PointerHidden hidden(v.mouse);
    const Rect r = kMessageBoxRect;
    // When the popup cannot open, nothing is drawn and no click is awaited.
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

// Greedy wrap: a word joins the current line unless the blank and the word would pass width. A
// longer word gets a line of its own, uncut. Example, width 10: "one two three" gives "one two"
// (7), then "three", since 7 + 1 + 5 is 13.
std::vector<std::string> BoxLines(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void ShowNoGameDataBox(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    PointerHidden hidden(v.mouse);
    const Rect r = kNoGameDataBoxRect;
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 1)) return;
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    int y = 15;
    for (const std::string& line : BoxLines(kNoGameDataText, 42)) {
        // The first line is white and the rest yellow, 14 pixels apart.
        g.SetColor(y == 15 ? 15 : 14);
        g.OutTextXY(10, y, line);
        y += 14;
    }
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

}  // namespace quindar
