#include "fleet_rules.h"

#include "text_ops.h"

namespace harvex {
namespace {

// Column (1-based) of the first `x` in `text`, 0 when it holds none.
int ColumnOf(std::string_view text, std::string_view x) {
    const auto p = text.find(x);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// The same for a single character (a plain byte search).
int ColumnOf(std::string_view text, char x) {
    const auto p = text.find(x);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// The text between the first "(" and the first ")".
std::string_view Parenthesised(std::string_view text) {
    const int open = ColumnOf(text, '(');
    const int close = ColumnOf(text, ')');
    return Slice(text, open + 1, close - open - 1);
}

bool ToByte(std::string_view text, uint8_t& field) {
    int16_t value = 0;
    if (!Convert(text, value)) return false;
    field = static_cast<uint8_t>(value & 0xFF);
    return true;
}

// A pair such as 12,34 (blanks already removed): up to two characters
// before the comma, up to two after it.
bool TakePair(std::string_view t, uint8_t& x, uint8_t& y) {
    const std::string_view xs = Slice(BeforeFirst(t, ','), 1, 2);
    const std::string_view ys = Slice(t, ColumnOf(t, ',') + 1, 2);
    return ToByte(xs, x) && ToByte(ys, y);
}

// The column (from 1) of the first place of each ship code in the line, 0
// where it does not occur: one pass instead of a search per code.
std::array<int, std::size(kShipCodes)> ShipCodeColumns(std::string_view line) {
    std::array<int, std::size(kShipCodes)> columns{};
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const uint8_t code = kCodeByFirstCharacter[static_cast<uint8_t>(line[i])];
        if (code == 0 || line[i + 1] != kShipCodes[code - 1].code[1] || columns[code - 1] != 0)
            continue;
        columns[code - 1] = static_cast<int>(i) + 1;
    }
    return columns;
}

}  // namespace

bool TakeFleetContentsByRules(std::string_view line, ec::FleetRecord& fleet) {
    if (!Contains(line, "Contents")) return false;
    const std::array<int, std::size(kShipCodes)> columns = ShipCodeColumns(line);
    for (std::size_t code = 0; code < std::size(kShipCodes); ++code) {
        const int p = columns[code];
        if (p == 0) continue;
        // The count follows the code and one separator, up to the next blank.
        std::string_view count = Slice(line, p + 3, 255);
        count = count.substr(0, count.find(' '));
        if (!Convert(count, fleet.*kShipCodes[code].count)) return false;
    }
    return true;
}

bool TakeFleetHeaderByRules(std::string_view header, ec::FleetRecord& fleet) {
    const BlankFree blank_free(header);
    const std::string_view h = blank_free;
    if (!TakePair(Parenthesised(h), fleet.x, fleet.y)) return false;
    // After the position: its ")" and one separator, then the speeds and
    // the ROE at fixed places of the blank-free text.
    std::string_view r = Slice(h, ColumnOf(h, ')') + 2, 255);
    if (!ToByte(Slice(r, 7, 1), fleet.speed)) return false;
    r = Slice(r, 22, 255);
    if (!ToByte(Slice(r, 1, 1), fleet.max_speed)) return false;
    r = Slice(r, 7, 255);
    return ToByte(r, fleet.roe);
}

bool TakeFleetOrdersByRules(std::string_view line, ec::FleetRecord& fleet) {
    fleet.orders.Set(Slice(line, 4, ColumnOf(line, ';') - 4));
    const BlankFree blank_free(line);
    const std::string_view o = blank_free;
    if (Contains(o, "Nostandingorders")) return true;
    if (!TakePair(Parenthesised(o), fleet.target_x, fleet.target_y)) return false;
    const std::string_view r = Slice(o, ColumnOf(o, "Time") + 5, 255);
    if (r == "None") return true;
    const bool has_y = r.find('y') != std::string_view::npos;
    return ToByte(has_y ? BeforeFirst(r, 'y') : r, fleet.time);
}

}  // namespace harvex
