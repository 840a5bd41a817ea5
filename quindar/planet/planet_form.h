// The planet edit form and the owner chooser: the player corrects or
// completes what is known of a planet. The form visits each field once, in
// order (name, owner, date, production, potential, armies, batteries); an
// empty number field stands for "not available". The edits stay in the
// record until the panel's Save writes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/records.h"
#include "quindar/layout.h"
#include "quindar/viewer.h"

namespace quindar {

inline constexpr Rect EditFormRect(bool on_left) {
    return on_left ? Rect{50, 260, 350, 400} : Rect{340, 260, 639, 400};
}
inline constexpr Rect kOwnerChooserRect{250, 50, 550, 350};
// Where a click picks a line of the chooser.
inline constexpr Rect kOwnerChooserHitArea{270, 55, 540, 335};
inline constexpr int kChooserUnknownLine = 26;
inline constexpr int kChooserFreeLine = 27;
inline constexpr int kChooserKeepLine = 28;

// The owner text of the form: "****YOURS****", or the owner's name of
// OwnerName.
std::string FormOwnerText(const Tables& tables, uint8_t owner);

// The initial text of a number field: the value in decimal, or empty for
// the not-available value.
std::string ByteFieldText(uint8_t value);
std::string WordFieldText(int16_t value);
// The value a number field stores: the not-available value when empty,
// else the text converted (0 when it is no number); a byte field keeps the
// low 8 bits.
uint8_t ByteFromField(std::string_view text);
int16_t WordFromField(std::string_view text);

// Possible batteries and armies follow from the present production, when
// both it and the batteries are known; otherwise they stay.
void DerivePossibleValues(ec::PlanetRecord& record);

// The chooser line a click at screen (x, y) falls on: 0 outside the hit
// area, else (y - 55) div 10 + 1.
int ChooserLineAt(int x, int y);

// What a click on chooser line `line` chooses: the owner code, and for an
// empire the own flag (1 exactly for the empire whose status is "  *");
// nothing for a line without a choice.
struct OwnerChoice {
    uint8_t owner = 0;
    std::optional<uint8_t> own_flag;
    bool operator==(const OwnerChoice&) const = default;
};
std::optional<OwnerChoice> ChoiceOnLine(const Tables& tables, int line, uint8_t current_owner);

// Runs the owner chooser over the screen and answers the chosen owner code;
// sets the record's own flag when an empire is chosen.
uint8_t ChooseOwner(Viewer& v, ec::PlanetRecord& record);

// The range a number field can store, and whether the text of a field is one
// it can store: empty (not available) or decimal digits within the range;
// the year empty or four digits.
enum class FieldRange { kByte, kWord, kYear };
bool FieldTextFits(FieldRange range, std::string_view text);
// The form's short message for a text that does not fit: "0 to 254",
// "0 to 9998", "4 digits".
const char* FieldRangeMessage(FieldRange range);

// Runs the edit form on the record, below the panel on its side of the
// screen. A field whose text does not fit shows its message and is asked
// again with that text; the record takes the edits only when every field
// fits. Esc in any field leaves the form with the record unchanged and
// answers false. The pointer is hidden by the form and shown again at its
// end.
bool EditPlanet(Viewer& v, ec::PlanetRecord& record, bool on_left);

}  // namespace quindar
