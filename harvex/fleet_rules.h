// The column rules that cut a fleet report's lines into fields: slices of
// the header and orders lines with their blanks removed, at fixed places
// after the parentheses and labels, and the counts after the ship codes. They read any line,
// however it is laid out; the fleet list takes the lines in the game's own layout by a faster path
// that gives the same results, and hands every other line to these rules.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/records.h"

namespace harvex {

// The ship codes of a contents line and the counts they give.
struct ShipCode {
    std::string_view code;
    int16_t ec::FleetRecord::*count;
};

inline constexpr ShipCode kShipCodes[] = {
    {"BB", &ec::FleetRecord::battleships}, {"CA", &ec::FleetRecord::cruisers},
    {"DD", &ec::FleetRecord::destroyers},  {"SC", &ec::FleetRecord::scouts},
    {"TT", &ec::FleetRecord::transports},  {"AR", &ec::FleetRecord::armies},
    {"ET", &ec::FleetRecord::etacs},
};

// For each first character of a ship code, 1 + the index of its code (no
// two codes begin alike); 0 for other characters.
inline constexpr std::array<uint8_t, 256> kCodeByFirstCharacter = [] {
    std::array<uint8_t, 256> table{};
    for (std::size_t code = 0; code < std::size(kShipCodes); ++code) {
        table[static_cast<uint8_t>(kShipCodes[code].code[0])] = static_cast<uint8_t>(code + 1);
    }
    return table;
}();

// Position, speed, maximum speed and ROE from the header line with its
// blanks removed. False when a value does not convert.
bool TakeFleetHeaderByRules(std::string_view header, ec::FleetRecord& fleet);

// The ship counts of the contents line: the count after the first place of
// each code, in the codes' order. False when the line lacks "Contents" or a
// shown count does not convert.
bool TakeFleetContentsByRules(std::string_view line, ec::FleetRecord& fleet);

// Orders text, target and time of the orders line. False when the target
// or the time does not convert.
bool TakeFleetOrdersByRules(std::string_view line, ec::FleetRecord& fleet);

}  // namespace harvex
