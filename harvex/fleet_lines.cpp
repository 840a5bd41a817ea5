#include "fleet_lines.h"

#include <array>
#include <cstring>

#include "fleet_rules.h"
#include "layout_cursor.h"
#include "text_ops.h"

namespace harvex {
namespace {

// Any number of digits: the conversion keeps the low 16 bits of any count.
constexpr std::size_t kAnyCount = ec::kMaxLineLength;

uint8_t LowByte(uint16_t value) { return static_cast<uint8_t>(value & 0xFF); }

// A coordinate as the game prints it ("%2d"): one or two digits, a blank
// before a single one. Blank-free it is those digits, all of which the
// column rules take.
[[gnu::always_inline]] inline bool TakeCoordinate(LayoutCursor& at, uint8_t& field) {
    at.Skip(' ');
    uint16_t value = 0;
    if (!at.Digits(2, value)) return false;
    field = LowByte(value);
    return true;
}

[[gnu::always_inline]] inline bool TakePosition(LayoutCursor& at, uint8_t& x, uint8_t& y) {
    return TakeCoordinate(at, x) && at.Skip(',') && TakeCoordinate(at, y);
}

// "12th Fleet; Location (12, 3), Speed: 4, Maximum Speed: 6, ROE: 5": the
// number and its ordinal hold no parenthesis, the speeds one digit each, so
// each field stands where the column rules look for it.
bool TakeHeaderOfTheGame(std::string_view header, ec::FleetRecord& fleet) {
    LayoutCursor at(header);
    uint16_t value = 0;
    if (!at.Digits(kAnyCount, value)) return false;
    if (!(at.Skip("st") || at.Skip("nd") || at.Skip("rd") || at.Skip("th"))) return false;
    if (!at.Skip(" Fleet; Location (")) return false;
    ec::FleetRecord taken = fleet;
    if (!TakePosition(at, taken.x, taken.y) || !at.Skip("), Speed: ")) return false;
    if (!at.Digits(1, value) || !at.Skip(", Maximum Speed: ")) return false;
    taken.speed = LowByte(value);
    if (!at.Digits(1, value) || !at.Skip(", ROE: ")) return false;
    taken.max_speed = LowByte(value);
    if (!at.Digits(kAnyCount, value) || !at.AtEnd()) return false;
    taken.roe = LowByte(value);
    fleet = taken;
    return true;
}

// The part of an orders line after its orders text, as the game prints it:
// "; Target (12, 3); Time: None", "; Time: 4 year(s)" or "; Time: 4". It
// sets the target and the time; false when the part is otherwise.
bool TakeTargetOfTheGame(LayoutCursor at, ec::FleetRecord& fleet) {
    ec::FleetRecord taken = fleet;
    if (!at.Skip("; Target (") || !TakePosition(at, taken.target_x, taken.target_y)) return false;
    if (!at.Skip("); Time: ")) return false;
    uint16_t time = 0;
    if (at.Skip("None")) {
        if (!at.AtEnd()) return false;
    } else {
        if (!at.Digits(kAnyCount, time)) return false;
        if (!at.AtEnd() && !(at.Skip(" year") && (at.AtEnd() || (at.Skip('s') && at.AtEnd())))) return false;
        taken.time = LowByte(time);
    }
    fleet = taken;
    return true;
}

// The orders text: the columns 4 up to the first ';'.
std::string_view OrdersText(std::string_view line, std::size_t semicolon) {
    if (semicolon == std::string_view::npos || semicolon < 4) return {};
    return line.substr(3, semicolon - 3);
}

// The characters that end the orders text of a line in the game's layout:
// its ';', and those that make the line one for the column rules.
constexpr std::array<uint8_t, 256> kOrdersTextStop = [] {
    std::array<uint8_t, 256> table{};
    for (char c : std::string_view(";()TN")) table[static_cast<uint8_t>(c)] = 1;
    return table;
}();

// Orders lines as the game prints them. The orders text before the first
// ';' may hold anything but a parenthesis, a 'T' or an 'N': then the target
// and "Time" the column rules look for, and "No standing orders", can only
// stand after it.
bool TakeOrdersOfTheGame(std::string_view line, ec::FleetRecord& fleet) {
    static constexpr std::string_view kNoOrders = "   No standing orders;";
    if (line == kNoOrders) {
        fleet.orders.Set(line.substr(3, kNoOrders.size() - 4));
        return true;
    }
    std::size_t semicolon = 0;
    while (semicolon < line.size() && kOrdersTextStop[static_cast<uint8_t>(line[semicolon])] == 0) ++semicolon;
    if (semicolon == line.size() || line[semicolon] != ';') return false;
    if (!TakeTargetOfTheGame(LayoutCursor(line.substr(semicolon)), fleet)) return false;
    fleet.orders.Set(OrdersText(line, semicolon));
    return true;
}

// "    Contents: BB=12 TT=3": after the label, groups of a blank, a ship
// code, '=' and digits, each code once. No other place of the line holds a
// code, so each count is the one the search for its code finds.
bool TakeContentsOfTheGame(std::string_view line, ec::FleetRecord& fleet) {
    LayoutCursor at(line);
    if (!at.Skip("    Contents:")) return false;
    ec::FleetRecord taken = fleet;
    unsigned seen = 0;
    while (!at.AtEnd()) {
        const char* code_text = nullptr;
        if (!at.Skip(' ') || !at.Take(2, code_text)) return false;
        const uint8_t code = kCodeByFirstCharacter[static_cast<uint8_t>(code_text[0])];
        if (code == 0 || code_text[1] != kShipCodes[code - 1].code[1] || (seen & (1u << code)) != 0) return false;
        seen |= 1u << code;
        uint16_t count = 0;
        if (!at.Skip('=') || !at.Digits(kAnyCount, count)) return false;
        taken.*kShipCodes[code - 1].count = static_cast<int16_t>(count);
    }
    fleet = taken;
    return true;
}

}  // namespace

bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string_view& text) {
    text = {};
    std::size_t letter = 0;
    while (letter < header.size() && header[letter] != 'n' && header[letter] != 'r' && header[letter] != 's' &&
           header[letter] != 't') {
        ++letter;
    }
    if (letter + 1 >= header.size()) return false;
    text = header.substr(0, letter);
    return Convert(text, fleet.number);
}

bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet) {
    if (header.size() <= ec::kMaxLineLength && TakeHeaderOfTheGame(header, fleet)) return true;
    return TakeFleetHeaderByRules(header, fleet);
}

bool TakeFleetContents(std::string_view line, ec::FleetRecord& fleet) {
    if (TakeContentsOfTheGame(line, fleet)) return true;
    return TakeFleetContentsByRules(line, fleet);
}

bool TakeFleetOrders(std::string_view line, ec::FleetRecord& fleet) {
    if (line.size() <= ec::kMaxLineLength && TakeOrdersOfTheGame(line, fleet)) return true;
    return TakeFleetOrdersByRules(line, fleet);
}

}  // namespace harvex
