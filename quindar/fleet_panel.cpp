/*
 * Counts the player's fleets and starbases, and optionally enemy contacts, in one map cell, then
 * draws them in a popup on the screen half away from the cursor, up to four blocks to a page.
 * ShowFleetPanel drives the work: CountShipsAt gives the counts that fix the panel height through
 * Rows, and one PanelWriter, shared by the three draw functions, tracks the current block top and
 * whether a wait ended the panel. Fleets, then starbases, then contacts are drawn, each list on
 * its own page and ending with a click wait. Once a wait answers false, every later page and list
 * is skipped.
 */
#include "quindar/fleet_panel.h"

#include <algorithm>

#include "kit/text_helpers.h"
#include "quindar/contacts.h"
#include "quindar/draw_scope.h"

namespace quindar {
namespace {

// Page geometry in pixels: the panel's height allows 70 pixels per row, but blocks follow one
// another 60 pixels apart, starting 10 below the top.
constexpr int kBlocksPerPage = 4;
constexpr int kRowHeight = 70;
constexpr int kBlockStep = 60;
constexpr int kFirstTop = 10;
constexpr const char* kRule = "-----------------------------------";  // 35
constexpr const char* kMore = "....MORE.... (press mouse key)";
constexpr const char* kPressKey = "....Press mouse key....";

// The panel is sized for the largest of the three counts, capped at one page. For example, 6
// fleets, 1 starbase and 0 contacts give min(6, 4) = 4 rows, and later pages reuse that height.
int Rows(ShipsAtCell count) {
    return std::min(std::max({count.fleets, count.starbases, count.contacts}), kBlocksPerPage);
}

// Every value goes through int16_t before the kit formats it.
std::string Number(int n) { return kit::NumberText(static_cast<int16_t>(n)); }

// A ship count, or "?" for an unknown one.
std::string Count(int16_t n) { return n == ec::kWordNotAvailable ? "?" : Number(n); }
// A speed, or "?" for an unknown one.
std::string Speed(uint8_t n) { return n == ec::kByteNotAvailable ? "?" : Number(n); }

// Draws into the open panel, page by page.
class PanelWriter {
  public:
    // rows fixes the height that each NewPage clears. top_ starts at the first block, so the first
    // list draws on the freshly opened popup without a NewPage.
    PanelWriter(Viewer& v, int rows) : v_(v), g_(v.graph), rows_(rows) {}

    // dy is relative to the current block's top, so the draw functions lay out one block without
    // knowing where it sits on the page.
    void Text(int x, int dy, int colour, std::string_view text) {
        g_.SetColor(colour);
        g_.OutTextXY(x, top_ + dy, text);
    }

    // Starts a new list (fleets or starbases) on a cleared page.
    void NewPage() {
        // Clears with fill colour 1, the fill the popup was opened with, down to 9 pixels below
        // the last row the panel was sized for.
        g_.SetFillStyle(kit::kSolidFill, 1);
        g_.Bar(1, 1, 298, kRowHeight * rows_ + 9);
        top_ = kFirstTop;
    }

    // After a block: pages when `shown` blocks of `total` leave more for the
    // next page, else moves down one block. `more_dy` is where the MORE line
    // goes below the block's top.
    void NextBlock(int shown, int total, int more_dy) {
        // This pages only when a page is exactly full and blocks remain. With 5 fleets, block 4
        // gives 4 % 4 == 0 and 4 < 5, so MORE is shown and the page is cleared; block 5 just moves
        // down. With exactly 4 fleets there is no MORE line, and the caller's PressKey follows.
        if (shown % kBlocksPerPage == 0 && shown < total) {
            Text(8, more_dy, 9, kMore);
            // A false answer marks the whole panel closed. The new page is still cleared, but the
            // callers' loops stop at their next check.
            closed_ = !v_.mouse.WaitForClick();
            NewPage();
        } else {
            top_ += kBlockStep;
        }
    }

    // Written at the current top, which after the last block is the slot below it, because
    // NextBlock stepped down.
    void PressKey() {
        Text(8, 0, 9, kPressKey);
        closed_ = !v_.mouse.WaitForClick();
    }

    // Esc (or the end of the program) closed the whole panel.
    bool closed() const { return closed_; }

  private:
    Viewer& v_;
    kit::Graph& g_;
    int rows_;
    int top_ = kFirstTop;
    bool closed_ = false;
};

// A fleet block has six 10-pixel lines ending in the rule at dy 50; its MORE line goes at 60, just
// below the rule.
void DrawFleet(PanelWriter& w, const ec::FleetRecord& f) {
    w.Text(8, 0, 15, "Fleet #");
    w.Text(72, 0, 12, Number(f.number));
    w.Text(8, 10, 15, "BB  CR  DD  SC  TT  AR  ET  POW");
    const int16_t counts[] = {f.battleships, f.cruisers, f.destroyers, f.scouts,
                              f.transports,  f.armies,   f.etacs};
    // Column i starts at 8 + 32 * i, four characters per header field. The last count lands at
    // 200, and the power follows at 232.
    for (int i = 0; i < 7; ++i) w.Text(8 + 32 * i, 20, 14, Count(counts[i]));
    w.Text(232, 20, 2, AttackPowerText(f));
    w.Text(8, 30, 15, "TIME:    SP:   MAX:   ROE:");
    w.Text(56, 30, 14, Number(f.time));
    w.Text(112, 30, 14, Speed(f.speed));
    w.Text(168, 30, 14, Speed(f.max_speed));
    w.Text(224, 30, 14, Number(f.roe));
    const std::string orders = FleetOrdersLine(f.orders.Str());
    w.Text(8, 40, 15, "M> ");
    w.Text(32, 40, 14, orders);
    // A target x of 0 shows no target. Otherwise the coordinates follow one blank after the
    // orders: a 4-character text ends at 32 + 32, so they go at 8 * 4 + 40 = 72.
    if (f.target_x != 0) {
        w.Text(8 * static_cast<int>(orders.size()) + 40, 40, 14,
               Number(f.target_x) + "," + Number(f.target_y));
    }
    w.Text(8, 50, 3, kRule);
}

// A starbase block ends in the rule at dy 40, which is why its caller passes 50 for the MORE line.
void DrawStarbase(PanelWriter& w, const ec::StarbaseRecord& b) {
    w.Text(8, 0, 15, "StarBase #");
    w.Text(96, 0, 12, Number(b.number));
    w.Text(8, 10, 15, "ESCORT:");
    w.Text(80, 10, 14, b.escort.Str());
    w.Text(8, 20, 15, "MISSION:");
    w.Text(80, 20, 14, b.mission.Str());
    // The destination line appears only when it differs from the starbase's own position.
    if (b.dest_x != b.x || b.dest_y != b.y) {
        w.Text(8, 30, 15, "DESTINATION:");
        w.Text(112, 30, 14, Number(b.dest_x) + "," + Number(b.dest_y));
    }
    w.Text(8, 40, 3, kRule);
}

void DrawContact(PanelWriter& w, const Tables& t, const ec::ContactRecord& c) {
    w.Text(8, 0, 15, "CONTACT");
    w.Text(72, 0, 12, ContactFleetText(c.fleet));
    w.Text(8, 10, 14, ContactEmpireText(t, c.empire));
    const std::string sizes = ContactSizesText(c);
    if (!sizes.empty()) {
        w.Text(8, 20, 14, sizes);
    } else {
        w.Text(8, 20, 15, "BB  CR  DD  SC  TT  AR  ET  POW");
        const int16_t counts[] = {c.battleships, c.cruisers, c.destroyers, c.scouts,
                                  c.transports,  c.armies,   c.etacs};
        for (int i = 0; i < 7; ++i) w.Text(8 + 32 * i, 30, 14, Count(counts[i]));
        // AttackPowerText takes a fleet record, so only the three counts the power depends on are
        // copied into an otherwise default record.
        ec::FleetRecord as_fleet;
        as_fleet.battleships = c.battleships;
        as_fleet.cruisers = c.cruisers;
        as_fleet.destroyers = c.destroyers;
        w.Text(232, 30, 2, AttackPowerText(as_fleet));
    }
    w.Text(8, 40, 15, "SPEED:");
    w.Text(64, 40, 14, Speed(c.speed));
    w.Text(112, 40, 15, "SEEN:");
    w.Text(160, 40, 14, Number(c.day) + "/" + Number(c.year));
    w.Text(8, 50, 3, c.note.Str());
}

// Counting and drawing both use this test over the same entries, so the page counts match the
// blocks actually drawn.
bool At(const ShipEntry& e, Cell cell, uint8_t kind) {
    return e.kind == kind && e.x == cell.x && e.y == cell.y;
}

}  // namespace

// Entries 1 to kShipEntries are scanned; element 0 is never read. A cell that is not Real answers
// all zeros, which makes ShowFleetPanel return at once.
ShipsAtCell CountShipsAt(const Tables& t, Cell cell, bool with_contacts) {
    ShipsAtCell count;
    if (!cell.Real()) return count;
    for (int e = 1; e <= kShipEntries; ++e) {
        if (At(t.ships[e], cell, kKindFleet)) ++count.fleets;
        if (At(t.ships[e], cell, kKindStarbase)) ++count.starbases;
    }
    if (with_contacts) {
        for (const ec::ContactRecord& c : t.contacts) {
            if (c.x == cell.x && c.y == cell.y) ++count.contacts;
        }
    }
    return count;
}

Rect FleetPanelRect(int cursor_x, ShipsAtCell count) {
    // The bottom is 70 pixels per row plus 110: with 2 rows the panel runs from y 100 to 250.
    // Cursor columns above 23 put the 300-pixel-wide panel on the left, others on the right.
    const int bottom = kRowHeight * Rows(count) + 110;
    return cursor_x > 23 ? Rect{80, 100, 380, bottom} : Rect{339, 100, 639, bottom};
}

std::string FleetOrdersLine(std::string_view orders) {
    std::string line;
    // A Join order keeps everything before the blank before "now". With no "now", or a "now" at
    // position 0, the line stays empty.
    if (orders.find("Join") != std::string_view::npos) {
        // Up to two places before "now": the blank before it is left out.
        const std::size_t now = orders.find("now");
        if (now != std::string_view::npos && now >= 1)
            line = std::string(orders.substr(0, now - 1));
    } else {
        line = kit::FirstWord(orders);
    }
    // Applied to whichever branch made the line; only whole-line matches are replaced.
    if (line == "Seek") return "Seek Home";
    if (line == "No") return "No Standing Orders";
    return line;
}

int16_t AttackPower(const ec::FleetRecord& f) {
    // For example, 2 battleships, 1 cruiser and 5 destroyers give 18 + 3 + 5 = 26.
    return static_cast<int16_t>(9 * f.battleships + 3 * f.cruisers + f.destroyers);
}

std::string AttackPowerText(const ec::FleetRecord& f) {
    // An unknown count among the three makes the whole power unknown instead of entering the sum.
    for (int16_t n : {f.battleships, f.cruisers, f.destroyers}) {
        if (n == ec::kWordNotAvailable) return "?";
    }
    return Number(AttackPower(f));
}

void ShowFleetPanel(Viewer& v, Cell cell) {
    // Contacts are counted, and so drawn, only while the ships switch is on; otherwise
    // count.contacts stays 0.
    const ShipsAtCell count = CountShipsAt(v, cell, v.ships_on);
    if (count.fleets == 0 && count.starbases == 0 && count.contacts == 0) return;

    kit::Graph& g = v.graph;
    // Declared before the popup opens, so both outlive Close and are also in force on the return
    // after a failed Open.
    PointerHidden hidden(v.mouse);
    DrawingKept kept(g);
    const Rect r = FleetPanelRect(cell.x, count);
    if (!v.popups.Open(g, r.x1, r.y1, r.x2, r.y2, kit::kSolidLn, 14, kit::kSolidFill, 1)) return;
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    // With vertical centring, each dy names the centre line of a 10-pixel text row.
    g.SetTextJustify(kit::kLeftText, kit::kCenterText);

    PanelWriter w(v, Rows(count));
    // shown counts blocks of the current list only, so NextBlock's page test starts afresh for
    // each list.
    int shown = 0;
    for (int e = 1; e <= kShipEntries; ++e) {
        if (w.closed()) break;
        if (!At(v.ships[e], cell, kKindFleet)) continue;
        DrawFleet(w, v.fleet_records[e]);
        w.NextBlock(++shown, count.fleets, 60);
    }
    if (count.fleets != 0 && !w.closed()) w.PressKey();

    if (count.starbases != 0 && !w.closed()) {
        shown = 0;
        // Each later list starts on a cleared page at the first block's top.
        w.NewPage();
        for (int e = 1; e <= kShipEntries; ++e) {
            if (w.closed()) break;
            if (!At(v.ships[e], cell, kKindStarbase)) continue;
            DrawStarbase(w, v.starbase_records[e]);
            w.NextBlock(++shown, count.starbases, 50);
        }
        if (!w.closed()) w.PressKey();
    }

    if (count.contacts != 0 && !w.closed()) {
        shown = 0;
        w.NewPage();
        for (const ec::ContactRecord& c : v.contacts) {
            if (w.closed()) break;
            if (c.x != cell.x || c.y != cell.y) continue;
            DrawContact(w, v, c);
            w.NextBlock(++shown, count.contacts, 60);
        }
        if (!w.closed()) w.PressKey();
    }
    // Reached whether the lists ran to their end or a wait closed the panel.
    v.popups.Close(g);
}

}  // namespace quindar
