/*
 * Shows the sort menu and the empire list it opens. RunSortMenu draws round buttons and labels in
 * a popup, then waits for left clicks, matching each against kSortChoices: a choice with a key
 * shows the list sorted by it, while Exit, a quit or Escape closes the menu. ShowEmpireList sorts
 * a copy of the empire table, so the viewer's order is unchanged, draws one row per entry and
 * closes at the next click.
 */
#include "quindar/empire_list.h"

#include <utility>

#include "kit/draw_helpers.h"
#include "kit/text_helpers.h"
#include "quindar/command_loop.h"
#include "quindar/cursor_tracking.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

constexpr Rect kMenuPanel{80, 230, 200, 300};
constexpr Rect kListPanel{210, 100, 560, 400};

// The sort menu's round buttons, in panel coordinates, and its labels.
struct RoundButton {
    int x = 0;
    int y = 0;
    int outline = 0;
};
constexpr RoundButton kRoundButtons[] = {{20, 20, 4}, {20, 30, 4}, {20, 40, 4}, {20, 55, 1}};
constexpr int kRoundRadius = 4;

struct MenuLabel {
    int x = 0;
    int y = 0;
    int colour = 0;
    int shadow = 0;
    const char* text = "";
};
constexpr MenuLabel kMenuLabels[] = {
    {25, 8, 15, 1, "Sort by:"},    {30, 20, 15, 4, "Empire ID"}, {30, 30, 15, 4, "Planets"},
    {30, 40, 15, 4, "Production"}, {30, 55, 4, 14, "Exit"},
};

// The 9 x 9 screen squares around the round buttons, in the order they are
// tested, with the sort key each opens; key 0 leaves the menu.
struct SortChoice {
    Rect square;
    uint8_t key = 0;
};
constexpr const Rect& AreaOf(const SortChoice& c) { return c.square; }
// Each square is centred on its button: the first button at panel point (20,20) of a menu at
// (80,230) sits at screen (100,250), so its square spans 96 to 104 and 246 to 254.
constexpr SortChoice kSortChoices[] = {
    {{96, 246, 104, 254}, kSortById},
    {{96, 256, 104, 264}, kSortByPlanets},
    {{96, 266, 104, 274}, kSortByProduction},
    {{96, 281, 104, 289}, 0},
};

constexpr const char* kListHeader = "ID Empire Name           Pl   Prod Status";

// The field's text is read as a number and cut to 16 bits.
uint16_t SortValue(const ec::EmpireRecord& e, uint8_t key) {
    const std::string text = key == kSortByPlanets ? e.planets.Str() : e.production.Str();
    return static_cast<uint16_t>(kit::TextToNumber(text));
}

void DrawSortMenu(kit::Graph& g) {
    for (const RoundButton& b : kRoundButtons) {
        g.SetColor(b.outline);
        g.SetFillStyle(kit::kSolidFill, 14);
        g.FillEllipse(b.x, b.y, kRoundRadius, kRoundRadius);
    }
    for (const MenuLabel& l : kMenuLabels)
        kit::ShadowedText(g, l.x, l.y, l.colour, l.shadow, 0, l.text);
}

void SetListText(kit::Graph& g) {
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
}

}  // namespace

void SortEmpireList(EmpireList& list, uint8_t key) {
    // Any other key, Empire ID among them, keeps the table in file order.
    if (key != kSortByPlanets && key != kSortByProduction) return;
    // A bubble sort into descending order over entries 1 to kEmpireEntries; the strict > keeps
    // equal values in their order, so planets 3, 7, 7 become 7, 7, 3.
    for (int pass = 1; pass <= kEmpireEntries; ++pass) {
        for (int j = 1; j < kEmpireEntries; ++j) {
            if (SortValue(list[j + 1], key) > SortValue(list[j], key))
                std::swap(list[j], list[j + 1]);
        }
    }
}

StatusCell EmpireStatusCell(const ec::EmpireRecord& e) {
    const std::string status = e.status.Str();
    if (status == "ENEMY") return {status, 4, 14};
    if (status == "Neutral") return {status, 2, 14};
    if (status == "Dead") return {status, kDeadColour, 14};
    // A named entry with none of the three statuses shows six asterisks; an entry without a name
    // gets the default StatusCell.
    if (!e.name.Empty()) return {"******", 1, 15};
    return {};
}

void ShowEmpireList(Viewer& v, uint8_t key) {
    EmpireList list = v.empires;
    SortEmpireList(list, key);
    kit::Graph& g = v.graph;
    PointerHidden hidden(v.mouse);
    DrawingKept kept(g);
    if (!v.popups.Open(g, kListPanel.x1, kListPanel.y1, kListPanel.x2, kListPanel.y2, kit::kSolidLn,
                       4, kit::kSolidFill, 7)) {
        return;
    }
    SetListText(g);
    kit::ShadowedText(g, 8, 12, 1, 14, 0, kListHeader);
    for (int i = 1; i <= kEmpireEntries; ++i) {
        const ec::EmpireRecord& e = list[i];
        // Rows are 10 pixels apart below the header, the first at y 30.
        const int y = 20 + 10 * i;
        kit::ShadowedText(g, 8, y, 2, 1, 0, e.id.Str());
        kit::ShadowedText(g, 32, y, 9, 1, 0, e.name.Str());
        kit::ShadowedText(g, 200, y, 4, 1, 0, e.planets.Str());
        kit::ShadowedText(g, 232, y, 6, 9, 0, e.production.Str());
        const StatusCell status = EmpireStatusCell(e);
        kit::ShadowedText(g, 288, y, status.colour, status.shadow, 0, status.text);
    }
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

void RunSortMenu(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    {
        PointerHidden hidden(v.mouse);
        if (!v.popups.Open(g, kMenuPanel.x1, kMenuPanel.y1, kMenuPanel.x2, kMenuPanel.y2,
                           kit::kSolidLn, 14, kit::kSolidFill, 8)) {
            return;
        }
        SetListText(g);
        DrawSortMenu(g);
    }
    for (bool open = true; open;) {
        const LoopEvent e = NextLoopEvent(v, kit::Button::kLeft);
        if (e.kind == LoopEventKind::kQuit || e.kind == LoopEventKind::kEscape) break;
        if (e.kind != LoopEventKind::kClick) continue;
        const SortChoice* choice =
            HitArea(std::span<const SortChoice>(kSortChoices), e.at.x, e.at.y);
        if (choice == nullptr) continue;
        if (choice->key == 0) {
            open = false;
        } else {
            ShowEmpireList(v, choice->key);
        }
    }
    // Hidden again for the close; this scope ends before the DrawingKept one, so the pointer shows
    // before the drawing state is put back.
    PointerHidden hidden(v.mouse);
    v.popups.Close(g);
}

}  // namespace quindar
