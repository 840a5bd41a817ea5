#include "fleet_lines.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The header fields a line in the game's layout gives.
struct HeaderFields {
    uint16_t number = 0;
    std::size_t number_length = 0;
    uint8_t x = 0, y = 0, speed = 0, max_speed = 0, roe = 0;
};

// "12th Fleet; Location (12, 3), Speed: 4, Maximum Speed: 6, ROE: 5": the
// number and its ordinal hold no parenthesis, the speeds one digit each, so
// each field stands where the column rules look for it. The line holds only
// these texts, digits and blanks.
bool ReadHeaderOfTheGame(std::string_view header, HeaderFields& fields) {
    LayoutCursor at(header);
    uint16_t value = 0;
    if (!at.Digits(kAnyCount, fields.number)) return false;
    fields.number_length = static_cast<std::size_t>(at.Position() - header.data());
    if (!(at.Skip("st") || at.Skip("nd") || at.Skip("rd") || at.Skip("th"))) return false;
    if (!at.Skip(" Fleet; Location (")) return false;
    if (!TakePosition(at, fields.x, fields.y) || !at.Skip("), Speed: ")) return false;
    if (!at.Digits(1, value) || !at.Skip(", Maximum Speed: ")) return false;
    fields.speed = LowByte(value);
    if (!at.Digits(1, value) || !at.Skip(", ROE: ")) return false;
    fields.max_speed = LowByte(value);
    if (!at.Digits(kAnyCount, value) || !at.AtEnd()) return false;
    fields.roe = LowByte(value);
    return true;
}

void SetHeaderFields(const HeaderFields& fields, ec::FleetRecord& fleet) {
    fleet.x = fields.x;
    fleet.y = fields.y;
    fleet.speed = fields.speed;
    fleet.max_speed = fields.max_speed;
    fleet.roe = fields.roe;
}

// The part of an orders line after its orders text, as the game prints it:
// "; Target (12, 3); Time: None", "; Time: 4 year(s)" or "; Time: 4". It
// sets the target and the time; false, with nothing set, when the part is
// otherwise.
bool TakeTargetOfTheGame(LayoutCursor at, ec::FleetRecord& fleet) {
    uint8_t x = 0;
    uint8_t y = 0;
    if (!at.Skip("; Target (") || !TakePosition(at, x, y)) return false;
    if (!at.Skip("); Time: ")) return false;
    if (at.Skip("None")) {
        if (!at.AtEnd()) return false;
    } else {
        uint16_t time = 0;
        if (!at.Digits(kAnyCount, time)) return false;
        if (!at.AtEnd() && !(at.Skip(" year") && (at.AtEnd() || (at.Skip('s') && at.AtEnd()))))
            return false;
        fleet.time = LowByte(time);
    }
    fleet.target_x = x;
    fleet.target_y = y;
    return true;
}

// The orders text: the columns 4 up to the first ';'.
std::string_view OrdersText(std::string_view line, std::size_t semicolon) {
    if (semicolon == std::string_view::npos || semicolon < 4) return {};
    return std::string_view(line.data() + 3, semicolon - 3);
}

// The characters that end the orders text of a line in the game's layout:
// its ';', and those that make the line one for the column rules.
constexpr std::string_view kOrdersTextStops = ";()TN";
constexpr std::array<uint8_t, 256> kOrdersTextStop = [] {
    std::array<uint8_t, 256> table{};
    for (char c : kOrdersTextStops) table[static_cast<uint8_t>(c)] = 1;
    return table;
}();

// The place of the first character of kOrdersTextStops in `line`, or its
// size when it holds none. Whole blocks of 16 are looked at together, the
// rest one by one (a view may end where no more bytes may be read).
std::size_t FirstOrdersTextStop(std::string_view line) {
    std::size_t place = 0;
#if defined(__SSE2__)
    for (; place + 16 <= line.size(); place += 16) {
        const __m128i block =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + place));
        __m128i stops = _mm_setzero_si128();
        for (char c : kOrdersTextStops)
            stops = _mm_or_si128(stops, _mm_cmpeq_epi8(block, _mm_set1_epi8(c)));
        if (const unsigned hits = static_cast<unsigned>(_mm_movemask_epi8(stops)); hits != 0) {
            return place + static_cast<std::size_t>(__builtin_ctz(hits));
        }
    }
#endif
    while (place < line.size() && kOrdersTextStop[static_cast<uint8_t>(line[place])] == 0) ++place;
    return place;
}

// Orders lines as the game prints them. The orders text before the first
// ';' may hold anything but a parenthesis, a 'T' or an 'N': then the target
// and "Time" the column rules look for, and "No standing orders", can only
// stand after it.
bool TakeOrdersOfTheGame(std::string_view line, ec::FleetRecord& fleet) {
    static constexpr std::string_view kNoOrders = "   No standing orders;";
    if (line == kNoOrders) {
        fleet.orders.Set(std::string_view(line.data() + 3, kNoOrders.size() - 4));
        return true;
    }
    const std::size_t semicolon = FirstOrdersTextStop(line);
    if (semicolon == line.size() || line[semicolon] != ';') return false;
    if (!TakeTargetOfTheGame(
            LayoutCursor(std::string_view(line.data() + semicolon, line.size() - semicolon)),
            fleet)) {
        return false;
    }
    fleet.orders.Set(OrdersText(line, semicolon));
    return true;
}

// "    Contents: BB=12 TT=3": after the label, groups of a blank, a ship
// code, '=' and digits, each code once. No other place of the line holds a
// code, so each count is the one the search for its code finds. The counts
// are gathered first and set only when the whole line is read.
bool TakeContentsOfTheGame(std::string_view line, ec::FleetRecord& fleet) {
    LayoutCursor at(line);
    if (!at.Skip("    Contents:")) return false;
    std::array<uint16_t, std::size(kShipCodes)> counts{};
    unsigned seen = 0;  // bit 1 + the index of each code read
    while (!at.AtEnd()) {
        const char* code_text = nullptr;
        if (!at.Skip(' ') || !at.Take(2, code_text)) return false;
        const uint8_t code = kCodeByFirstCharacter[static_cast<uint8_t>(code_text[0])];
        if (code == 0 || code_text[1] != kShipCodes[code - 1].code[1] || (seen & (1u << code)) != 0)
            return false;
        seen |= 1u << code;
        if (!at.Skip('=') || !at.Digits(kAnyCount, counts[code - 1])) return false;
    }
    for (unsigned codes = seen >> 1; codes != 0; codes &= codes - 1) {
        const auto code = static_cast<std::size_t>(__builtin_ctz(codes));
        fleet.*kShipCodes[code].count = static_cast<int16_t>(counts[code]);
    }
    return true;
}

}  // namespace

bool TakeFleetNumber(std::string_view header, ec::FleetRecord& fleet, std::string_view& text) {
    text = {};
    std::size_t letter = 0;
    while (letter < header.size() && header[letter] != 'n' && header[letter] != 'r' &&
           header[letter] != 's' && header[letter] != 't') {
        ++letter;
    }
    if (letter + 1 >= header.size()) return false;
    text = header.substr(0, letter);
    return Convert(text, fleet.number);
}

bool TakeFleetHeader(std::string_view header, ec::FleetRecord& fleet) {
    HeaderFields fields;
    if (header.size() <= ec::kMaxLineLength && ReadHeaderOfTheGame(header, fields)) {
        SetHeaderFields(fields, fleet);
        return true;
    }
    return TakeFleetHeaderByRules(header, fleet);
}

bool TakeHeaderLineOfTheGame(std::string_view header, ec::FleetRecord& fleet,
                             std::string_view& number_text) {
    HeaderFields fields;
    if (header.size() > ec::kMaxLineLength || !ReadHeaderOfTheGame(header, fields)) return false;
    fleet.number = static_cast<int16_t>(fields.number);
    number_text = std::string_view(header.data(), fields.number_length);
    SetHeaderFields(fields, fleet);
    return true;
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
