/*
 * Picks, labels and draws the fleet contacts on the map. ContactsShown keeps only recent usable
 * records. The text helpers turn a record's fields into the strings shown for it, with "?" or
 * "UNKNOWN" where a value is unavailable. DrawContacts draws one glyph for each record in
 * `t.contacts`, coloured by its owner through the same owner colours as the planets.
 */
#include "quindar/contacts.h"

#include <algorithm>

#include "common/contacts_file.h"
#include "kit/graph.h"
#include "kit/text_helpers.h"
#include "quindar/draw_scope.h"
#include "quindar/layout.h"
#include "quindar/map_geometry.h"
#include "quindar/owner_facts.h"

namespace quindar {
namespace {

// The not-available marker word shows as "?".
std::string CountOrUnknown(int16_t n) {
    return n == ec::kWordNotAvailable ? "?" : kit::NumberText(n);
}

}  // namespace

// Keeps the usable contacts of the newest usable year and of the year before it: a newest year of
// 3005 keeps 3004 and 3005. With no usable record, `newest` stays INT16_MIN and the result is
// empty.
std::vector<ec::ContactRecord> ContactsShown(const std::vector<ec::ContactRecord>& all) {
    int newest = INT16_MIN;
    for (const ec::ContactRecord& c : all) {
        if (ec::ContactIsUsable(c)) newest = std::max<int>(newest, c.year);
    }
    std::vector<ec::ContactRecord> shown;
    for (const ec::ContactRecord& c : all) {
        if (ec::ContactIsUsable(c) && c.year >= newest - 1) shown.push_back(c);
    }
    return shown;
}

int ContactColour(const Tables& t, const WhoIsList& who_is, const ec::ContactRecord& contact) {
    // Empire 0 takes colour 7, the "Owner unknown" colour of the legend.
    if (contact.empire == 0) return 7;
    return MapOwnerColour(t, who_is, contact.empire);
}

std::string ContactFleetText(int16_t fleet) {
    // Zero or negative fleet numbers have no ordinal.
    if (fleet <= 0) return "fleet ?";
    // `fleet % 100` is the last two digits, so 11-13, 111-113 and so on take "th". Otherwise the
    // last digit picks the suffix: 21 gives "21st", 102 gives "102nd".
    const int tens = fleet % 100;
    const char* suffix = "th";
    if (tens < 11 || tens > 13) {
        if (fleet % 10 == 1) suffix = "st";
        if (fleet % 10 == 2) suffix = "nd";
        if (fleet % 10 == 3) suffix = "rd";
    }
    return kit::NumberText(fleet) + suffix + " Fleet";
}

std::string ContactEmpireText(const Tables& t, uint8_t empire) {
    const ec::EmpireRecord* e = t.EmpireOf(empire);
    return e == nullptr ? "UNKNOWN" : kit::TrimRight(e->name.Str());
}

std::string ContactSizesText(const ec::ContactRecord& c) {
    const int16_t counts[] = {c.battleships, c.cruisers, c.destroyers, c.scouts,
                              c.transports,  c.etacs,    c.armies};
    // The sizes line appears only when no ship-class count is known and at least one size is.
    // Large 3 with the other values unavailable gives "L: 3  M: ?  S: ?".
    const bool counts_known = std::any_of(std::begin(counts), std::end(counts),
                                          [](int16_t n) { return n != ec::kWordNotAvailable; });
    const bool sizes_known = c.large != ec::kWordNotAvailable ||
                             c.medium != ec::kWordNotAvailable || c.small != ec::kWordNotAvailable;
    if (counts_known || !sizes_known) return "";
    return "L: " + CountOrUnknown(c.large) + "  M: " + CountOrUnknown(c.medium) +
           "  S: " + CountOrUnknown(c.small);
}

void DrawContacts(Canvas c, const Tables& t, const WhoIsList& who_is) {
    kit::Graph& g = c.graph;
    DrawingKept kept(g);
    PointerHidden hidden(c.mouse);
    // Drawing is set to the map view, with clipping on, so glyphs stay inside the map.
    g.SetViewPort(kMapView.x1, kMapView.y1, kMapView.x2, kMapView.y2, true);
    g.SetTextJustify(kit::kCenterText, kit::kCenterText);
    g.SetTextStyle(kit::kDefaultFont, kit::kHorizDir, 1);
    for (const ec::ContactRecord& contact : t.contacts) {
        g.SetColor(ContactColour(t, who_is, contact));
        // The glyph goes at the cell's map position, moved by the contact offsets, and is centred
        // there by the justification above.
        g.OutTextXY(ColumnToX(contact.x) + kContactMarkDx, RowToY(contact.y) + kContactMarkDy,
                    kContactGlyph);
    }
}

}  // namespace quindar
