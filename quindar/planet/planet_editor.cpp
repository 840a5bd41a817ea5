#include "quindar/planet/planet_editor.h"

#include "common/records.h"
#include "quindar/command_loop.h"
#include "quindar/draw_scope.h"
#include "quindar/map.h"
#include "quindar/message_box.h"
#include "quindar/planet/planet_form.h"
#include "quindar/planet/planet_panel.h"
#include "quindar/planet/planet_save.h"

namespace quindar {
namespace {

// What the panel shows and where: the planet's cell, its index entry and
// the record being looked at or edited.
struct OpenPanel {
    int x = 0;
    int y = 0;
    int entry = 0;
    bool has_record = false;
    bool on_left = false;
    ec::PlanetRecord record;
    bool index_reloaded = false;
};

void DrawPanelButtons(Viewer& v) {
    kit::Graph& g = v.graph;
    PointerHidden hidden(v.mouse);
    DrawingKept kept(g);
    g.SetFillStyle(kit::kSolidFill, 4);
    for (const PanelButtonFace& b : kPanelButtons) {
        const Rect s = ShadowOf(b.face);
        g.Bar(s.x1, s.y1, s.x2, s.y2);
    }
    for (const PanelButtonFace& b : kPanelButtons) {
        g.SetFillStyle(kit::kSolidFill, b.face_colour);
        g.Bar(b.face.x1, b.face.y1, b.face.x2, b.face.y2);
    }
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    g.SetColor(15);
    for (const PanelButtonFace& b : kPanelButtons) {
        g.OutTextXY((b.face.x1 + b.face.x2) / 2, (b.face.y1 + b.face.y2) / 2, b.label);
    }
}

// Edit: the form, then the panel drawn again with the edited values. False
// when the form was left with Esc: the panel closes as with Exit.
bool EditAndRedraw(Viewer& v, OpenPanel& p) {
    if (!EditPlanet(v, p.record, p.on_left)) return false;
    {
        PointerHidden hidden(v.mouse);
        DrawingKept kept(v.graph);
        v.graph.SetFillStyle(kit::kSolidFill, 2);
        v.graph.Bar(8, 4, 298, 125);
    }
    DrawPlanetPanel(v.canvas(), v, p.record);
    return true;
}

// Save: true when the record was written; otherwise a message says why.
bool Save(Viewer& v, OpenPanel& p) {
    const SaveOutcome outcome = SavePlanet(v, p.record, p.entry, p.has_record, p.index_reloaded);
    if (outcome == SaveOutcome::kSaved) return true;
    const SaveMessage m = SaveFailureMessage(outcome);
    ShowMessageBox(v, m.first, m.second);
    return false;
}

void RunPanelButtons(Viewer& v, OpenPanel& p) {
    DrawPanelButtons(v);
    const Rect popup = ButtonPanelRect(p.on_left);
    v.mouse.Show();
    for (;;) {
        const LoopEvent e = NextLoopEvent(v, kit::Button::kLeft);
        if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) break;
        if (e.kind != LoopEventKind::kClick) continue;
        PanelButton hit;
        if (!HitPanelButton(popup.x1, popup.y1, e.at.x, e.at.y, hit)) continue;
        if (hit == PanelButton::kExit) break;
        if (hit == PanelButton::kEdit) {
            if (!EditAndRedraw(v, p)) break;
        } else if (Save(v, p)) {
            break;
        }
    }
    v.mouse.Hide();
    v.popups.Close(v.graph);
    if (p.index_reloaded) {
        // The map takes in the converter's latest planets too.
        DrawKnownPlanets(v.canvas(), v, v.who_is);
    }
    DrawPlanetMark(v.canvas(), v, v.who_is, {static_cast<uint8_t>(p.x), static_cast<uint8_t>(p.y)},
                   p.entry, p.has_record);
    v.mouse.Show();
}

}  // namespace

bool HitPanelButton(int left, int top, int x, int y, PanelButton& hit) {
    // The faces are in the popup's coordinates.
    const PanelButtonFace* b =
        HitArea(std::span<const PanelButtonFace>(kPanelButtons), x - left, y - top);
    if (b != nullptr) hit = b->button;
    return b != nullptr;
}

void OpenPlanetPanel(Viewer& v, Cell cell) {
    OpenPanel p;
    p.x = cell.x;
    p.y = cell.y;
    if (!OnMap(p.x, p.y) || v.grid.Cell(p.x, p.y) == 0) return;
    HighlightCell(v.canvas(), cell);
    p.entry = v.PlanetEntryAt(p.x, p.y);
    p.has_record = p.entry != 0;
    p.on_left = PanelOnLeft(p.x);
    DrawingKept kept(v.graph);
    v.mouse.Hide();
    const Rect r = ButtonPanelRect(p.on_left);
    if (!v.popups.Open(v.graph, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 2)) {
        v.mouse.Show();
        return;
    }
    p.record = p.has_record ? v.planet_records[p.entry] : BlankPlanetRecord(p.x, p.y);
    DrawPlanetPanel(v.canvas(), v, p.record);
    RunPanelButtons(v, p);
}

}  // namespace quindar
