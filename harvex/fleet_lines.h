// The three lines of a fleet report (header, contents, orders) cut into the
// fields of a FleetRecord. Lines in the game's own layout are read in one
// pass; any other line is cut by the column rules (fleet_rules.h), so every
// line gives what those rules give.
#pragma once

#include <string_view>

#include "common/records.h"

namespace harvex {

// The fleet number from the header line: the text up to its first ordinal
// letter (n, r, s or t, as in 1st, 2nd, 3rd, 12th), converted. `text` gets
// that text without the letter (a view of `header`). False when no letter
// stands before the last column or the text does not convert.
bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string_view& text);

// Position, speed, maximum speed and ROE from the header line with its
// blanks removed. False when a value does not convert.
bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet);

// The ship counts of the contents line. False when the line lacks
// "Contents" or a shown count does not convert.
bool TakeFleetContents(std::string_view line, ec::FleetRecord& fleet);

// A header line laid out as the game prints it ("12th Fleet; Location
// (12, 3), Speed: 4, Maximum Speed: 6, ROE: 5"): sets what TakeFleetNumber
// and TakeFleetHeader set, and `number_text` as TakeFleetNumber gives it.
// Such a line holds "Fleet;" and, made of those texts, digits and blanks,
// neither "(P" nor "/G". False, with nothing set, for any other line.
bool TakeHeaderLineOfTheGame(std::string_view header, ec::FleetRecord& fleet,
                             std::string_view& number_text);

// Orders text, target and time of the orders line. False when the target
// or the time does not convert.
bool TakeFleetOrders(std::string_view line, ec::FleetRecord& fleet);

}  // namespace harvex
