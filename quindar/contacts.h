// The enemy fleet contacts of Contatti.Dat as the viewer shows them: those of
// the newest stardate year in the file and of the year before it, as
// diamonds below and left of their cell's centre on the map (with the ships
// switch on), and as blocks of the fleet and starbase panel.
#pragma once

#include <string>
#include <vector>

#include "common/records.h"
#include "quindar/viewer.h"

namespace quindar {

// The mark and its offset from the cell's centre.
inline constexpr const char* kContactGlyph = "\x04";  // code 4, a diamond
inline constexpr int kContactMarkDx = -3;
inline constexpr int kContactMarkDy = 3;

// The contacts to show: the usable records (a place on the map, a known
// empire code and kind of report) of the newest year and the year before,
// in the order of the file.
std::vector<ec::ContactRecord> ContactsShown(const std::vector<ec::ContactRecord>& all);

// The colour of a contact's mark: the empire's owner colour (light red for
// an ENEMY, light cyan for another empire, light grey for an unknown one or
// empire 0), or its who-is colour when the list is on and holds it.
int ContactColour(const Tables& t, const WhoIsList& who_is, const ec::ContactRecord& contact);

// The panel's texts of a contact.
std::string ContactFleetText(int16_t fleet);                     // "27th Fleet", or "fleet ?" for 0
std::string ContactEmpireText(const Tables& t, uint8_t empire);  // the name, or "UNKNOWN"
// Only sizes are known when no ship count is and some size is:
// "L: a  M: b  S: c" with "?" for an unknown size; else empty.
std::string ContactSizesText(const ec::ContactRecord& contact);

// Draws every contact shown on the map, in the map viewport.
void DrawContacts(Canvas c, const Tables& t, const WhoIsList& who_is);

}  // namespace quindar
