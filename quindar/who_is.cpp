/*
 * Runs the who-is popup menu over the map. RunWhoIsMenu opens a popup with the five lines of kMenu
 * and calls the pressed line's action until Exit, Esc or a close request. It then closes the popup
 * and redraws the map marks with the list. The actions share the viewer's WhoIsList. AddOwner
 * appends a clicked empire through AddToWhoIs, ShowWhoIs lists the coloured slots, and ClearAll
 * and FlipSwitch change the list or its switch and confirm with a timed message. Slots count from
 * 1, and slot k up to kWhoIsColouredSlots pairs with kWhoIsColours[k - 1].
 */
#include "quindar/who_is.h"

#include <array>
#include <string_view>

#include "kit/graph.h"
#include "quindar/command_loop.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map.h"
#include "quindar/owner_facts.h"
#include "quindar/vectors.h"

namespace quindar {
namespace {

// The bands in kMenu cover screen rows 383 to 432, inside this popup's 380 to 440.
inline constexpr Rect kMenuPopup{90, 380, 210, 440};
inline constexpr Rect kMessagePopup{100, 300, 220, 330};
inline constexpr Rect kAddPopup{250, 50, 550, 350};
inline constexpr Rect kAddLines{270, 55, 540, 335};
inline constexpr Rect kShowPopup{200, 250, 500, 400};
inline constexpr int kMessageMs = 600;
// The Add Owner line after the last empire line, standing for EXIT.
inline constexpr int kExitLine = kEmpireEntries + 1;

// Every caller returns without drawing when this is false.
bool OpenPopup(Viewer& v, const Rect& r, int frame_colour, int fill_colour) {
    return v.popups.Open(v.graph, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, frame_colour,
                         kit::kSolidFill, fill_colour);
}

// Waits for a press of the button; false for Esc (as Exit) and when the
// window is being closed.
std::optional<kit::PointerPosition> WaitForPress(Viewer& v, kit::Button button) {
    // Only kNone keeps waiting; any other kind that is not a click ends the wait with no position.
    for (;;) {
        const LoopEvent e = NextLoopEvent(v, button);
        if (e.kind == LoopEventKind::kClick) return e.at;
        if (e.kind != LoopEventKind::kNone) return std::nullopt;
    }
}

// A short message in its own box for 600 ms, in the menu's font and colour.
void ShowMessage(Viewer& v, std::string_view text) {
    // The guard lives to the end of the function, so the pointer stays hidden through the delay.
    PointerHidden hidden(v.mouse);
    if (!OpenPopup(v, kMessagePopup, 14, 1)) return;
    v.graph.OutTextXY(8, 15, text);
    v.graph.Delay(kMessageMs);
    v.popups.Close(v.graph);
}

// One empire's line of a list: ID, name and status at row y.
void EmpireLine(kit::Graph& g, const ec::EmpireRecord* empire, int y) {
    if (empire == nullptr) return;  // a line without a loaded empire stays blank
    g.SetColor(15);
    g.OutTextXY(20, y, empire->id.Str());
    g.OutTextXY(40, y, empire->name.Str());
    // Only the status takes a per-empire colour; ID and name stay in colour 15.
    g.SetColor(StatusColour(*empire));
    g.OutTextXY(210, y, empire->status.Str());
}

void AddOwner(Viewer& v) {
    // Checked before drawing, so a full list never opens the popup.
    if (v.who_is.count >= kWhoIsColouredSlots) {
        ShowMessage(v, "List is full");
        return;
    }
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    {
        PointerHidden hidden(v.mouse);
        if (!OpenPopup(v, kAddPopup, 4, 0)) return;
        // The clicked line number is stored as the empire's index, so line i must be empire i.
        // Unnamed empires therefore leave their line blank rather than closing up the list.
        for (int i = 1; i <= v.empire_count; ++i) {
            const ec::EmpireRecord& empire = v.empires[i];
            if (empire.name.Str().empty()) continue;
            EmpireLine(g, &empire, 10 * i);
            // The star marks an empire that is already listed; AddToWhoIs refuses duplicates, so a
            // line gets at most one star.
            for (int k = 1; k <= kWhoIsColouredSlots; ++k) {
                if (v.who_is.slots[k] != i) continue;
                g.SetColor(kWhoIsColours[k - 1]);
                g.OutTextXY(10, 10 * i, "*");
            }
        }
        // In the colour the last line left.
        g.OutTextXY(20, 260, "EXIT");
    }
    // Waits until EXIT, Esc or close, or the first successful add; a refused add or a click
    // outside the lines keeps waiting.
    for (;;) {
        const std::optional<kit::PointerPosition> p = WaitForPress(v, kit::Button::kLeft);
        if (!p) break;
        const int line = AddOwnerLineAt(p->x, p->y);
        if (line == kExitLine) break;
        if (line >= 1 && line <= kEmpireEntries &&
            AddToWhoIs(v.who_is, line) == AddResult::kAdded) {
            break;
        }
    }
    // The pointer was visible while picking and is hidden again only around the close.
    PointerHidden hidden(v.mouse);
    v.popups.Close(g);
}

void ShowWhoIs(Viewer& v) {
    kit::Graph& g = v.graph;
    DrawingKept kept(g);
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);
    PointerHidden hidden(v.mouse);
    if (!OpenPopup(v, kShowPopup, 4, 0)) return;
    // Bounded by both count and the coloured slots, so kWhoIsColours[i - 1] stays in range.
    for (int i = 1; i <= v.who_is.count && i <= kWhoIsColouredSlots; ++i) {
        // EmpireLine skips a null record, so such a slot shows only its star.
        EmpireLine(g, v.EmpireOf(v.who_is.slots[i]), 10 * i);
        g.SetColor(kWhoIsColours[i - 1]);
        g.OutTextXY(10, 10 * i, "*");
    }
    g.SetColor(8);
    g.OutTextXY(10, 100, "...press mouse button...");
    // The hidden-pointer guard from above still holds during this wait.
    v.mouse.WaitForClick();
    v.popups.Close(g);
}

void ClearAll(Viewer& v) {
    // The on/off switch keeps its state.
    ClearWhoIs(v.who_is);
    ShowMessage(v, "Cleared");
}

void FlipSwitch(Viewer& v) {
    v.who_is.on = !v.who_is.on;
    ShowMessage(v, v.who_is.on ? "Who is : ON" : "Who is : OFF");
}

// band_top is kMenuPopup.y1 + y - 7, e.g. 380 + 10 - 7 = 383 for the first line and 393 for the
// second.
struct MenuLine {
    WhoIsItem item;
    std::string_view text;
    int y;                 // in the popup
    int band_top;          // on the screen, ten pixels high
    void (*act)(Viewer&);  // nullptr: leaves the menu
};
constexpr std::array<MenuLine, 5> kMenu = {{
    {WhoIsItem::kOnOff, "Who Is On/Off", 10, 383, FlipSwitch},
    {WhoIsItem::kAddOwner, "Add Owner", 20, 393, AddOwner},
    {WhoIsItem::kShowWhoIs, "Show Who Is", 30, 403, ShowWhoIs},
    {WhoIsItem::kClearAll, "Clear All", 40, 413, ClearAll},
    {WhoIsItem::kExit, "Exit", 50, 423, nullptr},
}};

// A line's click area: its band across the inside of the popup.
Rect AreaOf(const MenuLine& line) {
    // Inset one pixel from the popup's side edges and spanning y from band_top to band_top + 9.
    return {kMenuPopup.x1 + 1, line.band_top, kMenuPopup.x2 - 1, line.band_top + 9};
}

// The menu line whose band holds the screen point, or nullptr.
const MenuLine* MenuLineAt(int x, int y) { return HitArea(std::span<const MenuLine>(kMenu), x, y); }

}  // namespace

std::optional<WhoIsItem> WhoIsItemAt(int x, int y) {
    const MenuLine* line = MenuLineAt(x, y);
    if (line == nullptr) return std::nullopt;
    return line->item;
}

int AddOwnerLineAt(int x, int y) {
    if (!kAddLines.Contains(x, y)) return 0;
    // Ten pixels per line from kAddLines.y1: y = 305 gives (305 - 55) / 10 + 1 = 26.
    const int line = (y - kAddLines.y1) / 10 + 1;
    // Rows below kExitLine's line count as no line.
    return line <= kExitLine ? line : 0;
}

AddResult AddToWhoIs(WhoIsList& list, int line) {
    // Scans all coloured slots rather than only the first count.
    for (int k = 1; k <= kWhoIsColouredSlots; ++k) {
        if (list.slots[k] == line) return AddResult::kAlreadyListed;
    }
    if (list.count >= kWhoIsColouredSlots) return AddResult::kListFull;
    // Pre-increment on 1-based slots: the first add fills slots[1] and sets count to 1. AddOwner
    // passes only 1 to kEmpireEntries, which uint8_t holds.
    list.slots[++list.count] = static_cast<uint8_t>(line);
    return AddResult::kAdded;
}

void ClearWhoIs(WhoIsList& list) {
    // Empties all kWhoIsSlots, not only the coloured ones, so later duplicate checks find no old
    // value.
    for (int k = 1; k <= kWhoIsSlots; ++k) list.slots[k] = kWhoIsEmpty;
    list.count = 0;
}

void RunWhoIsMenu(Viewer& v) {
    kit::Graph& g = v.graph;
    {
        // The scope closes the popup and ends its drawing settings before the map marks are
        // redrawn.
        DrawingKept kept(g);
        {
            PointerHidden hidden(v.mouse);
            if (!OpenPopup(v, kMenuPopup, 4, 1)) return;
            g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
            g.SetTextJustify(kit::kLeftText, kit::kCenterText);
            g.SetColor(15);
            for (const MenuLine& line : kMenu) g.OutTextXY(8, line.y, line.text);
        }
        for (;;) {
            // Either button picks a line, and presses outside every band are ignored.
            const std::optional<kit::PointerPosition> p = WaitForPress(v, kit::Button::kEither);
            if (!p) break;
            const MenuLine* line = MenuLineAt(p->x, p->y);
            if (line == nullptr) continue;
            if (line->act == nullptr) break;
            // An action opens its own popup over the menu and comes back to this loop.
            line->act(v);
        }
        PointerHidden hidden(v.mouse);
        v.popups.Close(g);
    }
    // The marks take their owner or highlight colours.
    DrawIndexedPlanets(v.canvas(), v, v.who_is);
    // Fleets, starbases and vectors are redrawn only while ships are shown.
    if (v.ships_on) {
        DrawFleetsAndStarbases(v.canvas(), v, v.who_is);
        if (v.vectors_on) MapVectors(v, false);
    }
}

}  // namespace quindar
