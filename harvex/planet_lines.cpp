#include "planet_lines.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "layout_cursor.h"
#include "text_ops.h"

namespace harvex {
namespace {

// Whether `line` begins with the literal `text` (compared in a few word
// loads, as the size is known).
template <std::size_t N>
[[gnu::always_inline]] inline bool BeginsWith(std::string_view line, const char (&text)[N]) {
    return line.size() >= N - 1 && std::memcmp(line.data(), text, N - 1) == 0;
}

// Whether `line` from index `at` on is exactly the literal `text`.
template <std::size_t N>
[[gnu::always_inline]] inline bool EndsFrom(std::string_view line, std::size_t at,
                                            const char (&text)[N]) {
    return line.size() == at + N - 1 && std::memcmp(line.data() + at, text, N - 1) == 0;
}

// Whether a label of a rule before `rule` ends at one of the colons of
// `hits`, a bit for each colon of the 16 bytes from index `at` on.
[[gnu::noinline]] bool EarlierLabelAtColons(std::string_view line, std::size_t at, unsigned hits,
                                            PlanetRule rule) {
    for (; hits != 0; hits &= hits - 1) {
        const std::size_t end = at + static_cast<std::size_t>(__builtin_ctz(hits)) + 1;
        for (const PlanetLabel& label : kPlanetLabels) {
            if (label.rule >= rule) break;
            const std::size_t size = label.text.size();
            if (end >= size && line[end - size] == label.text[0] &&
                std::memcmp(line.data() + end - size, label.text.data(), size) == 0) {
                return true;
            }
        }
    }
    return false;
}

// Whether a label of a rule before `rule` ends at one of the colons from
// index `from` on: then that rule, not `rule`, holds for the line. The
// colons are found 16 bytes at a time (most lines hold none after their
// label); no byte outside the line is read.
[[gnu::always_inline]] inline bool EarlierLabelAfter(std::string_view line, std::size_t from,
                                                     PlanetRule rule) {
    const char* const data = line.data();
    const std::size_t size = line.size();
    std::size_t i = from;
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i colon = _mm_set1_epi8(':');
        const auto colons_at = [&](std::size_t at) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, colon)));
        };
        for (; i + 16 <= size; i += 16) {
            const unsigned hits = colons_at(i);
            if (hits != 0 && EarlierLabelAtColons(line, i, hits, rule)) return true;
        }
        if (i == size) return false;
        // The last 16 bytes of the line, without those already seen.
        const std::size_t last = size - 16;
        const unsigned hits = colons_at(last) >> (i - last);
        return hits != 0 && EarlierLabelAtColons(line, i, hits, rule);
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == ':' && EarlierLabelAtColons(line, i, 1, rule)) return true;
    }
    return false;
}

// Whether the line begins with the label `text` of `rule` and no label of an
// earlier rule stands after it: then `rule` is the first rule that holds.
template <std::size_t N>
[[gnu::always_inline]] inline bool RuleOfLine(std::string_view line, const char (&text)[N],
                                              PlanetRule rule) {
    return BeginsWith(line, text) && !EarlierLabelAfter(line, N - 1, rule);
}

// The number in the `kCount` columns from `kColumn` on, blanks removed, as
// the column rules convert it (ConvertIgnoringBlanks). Columns of blanks
// and digits only, at least one digit, are converted here; anything else
// by the rules' conversion.
template <int kColumn, int kCount>
[[gnu::always_inline]] inline bool NumberAt(std::string_view line, int16_t& value) {
    constexpr std::size_t first = kColumn - 1;
    if (line.size() >= first + kCount) {
        uint16_t acc = 0;
        bool any_digit = false;
        bool plain = true;
        for (std::size_t k = first; k < first + kCount; ++k) {
            const char c = line[k];
            if (IsDigit(c)) {
                acc = static_cast<uint16_t>(acc * 10u + static_cast<uint16_t>(c - '0'));
                any_digit = true;
            } else {
                plain = plain && c == ' ';
            }
        }
        if (plain && any_digit) {
            value = static_cast<int16_t>(acc);
            return true;
        }
    }
    return ConvertIgnoringBlanks(Slice(line, kColumn, kCount), value);
}

template <int kColumn, int kCount>
[[gnu::always_inline]] inline bool ByteAt(std::string_view line, uint8_t& field) {
    int16_t value = 0;
    if (!NumberAt<kColumn, kCount>(line, value)) return false;
    field = static_cast<uint8_t>(value & 0xFF);
    return true;
}

// A coordinate of two columns, blanks or digits with at least one digit:
// its digits, as the rules take them once the blanks are removed.
[[gnu::always_inline]] inline bool TwoColumnCoordinate(const char* at, uint8_t& value) {
    const bool first = IsDigit(at[0]);
    const bool second = IsDigit(at[1]);
    if (!(first || at[0] == ' ') || !(second || at[1] == ' ') || !(first || second)) return false;
    unsigned acc = first ? static_cast<unsigned>(at[0] - '0') : 0;
    if (second) acc = acc * 10 + static_cast<unsigned>(at[1] - '0');
    value = static_cast<uint8_t>(acc);
    return true;
}

// A location as the game prints it, "(12,34)" or "( 3, 7)" from column 21:
// columns 22-27 hold two coordinates with a comma between them and a closing
// parenthesis after them. The rules take the same two numbers from them.
bool LocationOfTheGame(std::string_view line, uint8_t& x, uint8_t& y) {
    if (line.size() < 27) return false;
    const char* at = line.data() + 21;
    return at[2] == ',' && at[5] == ')' && TwoColumnCoordinate(at, x) &&
           TwoColumnCoordinate(at + 3, y);
}

// The text of a surface forces line after its number columns (16-20) when
// those hold blanks and digits only: then "arm" or "ground bat" can stand
// only in this text.
bool PlainSurfaceNumber(std::string_view line) {
    if (line.size() < 20) return false;
    for (std::size_t k = 15; k < 20; ++k) {
        if (line[k] != ' ' && !IsDigit(line[k])) return false;
    }
    return true;
}

// The lines of a report as the game prints them. False, with the record
// unchanged, when the line is not one of them.
bool TakeLineOfTheGame(std::string_view line, ec::PlanetRecord& planet, PlanetLineResult& result) {
    if (line.size() < 7) return false;
    switch (line[0]) {
        case 'P':
            // The name rule is the first: no label after it matters.
            if (BeginsWith(line, "Planet Name       :")) {
                result.rule = PlanetRule::kName;
                planet.name.Set(Slice(line, 21, 20));
                result.ok = ByteAt<64, 3>(line, planet.present_production);
                return true;
            }
            if (RuleOfLine(line, "Possible Armies   :", PlanetRule::kPossibleArmies)) break;
            if (RuleOfLine(line, "Possible Batteries:", PlanetRule::kPossibleBatteries)) {
                result.rule = PlanetRule::kPossibleBatteries;
                break;
            }
            return false;
        case 'M':
            if (RuleOfLine(line, "Maximum Armies    :", PlanetRule::kPossibleArmies)) break;
            if (RuleOfLine(line, "Maximum Batteries :", PlanetRule::kPossibleBatteries)) {
                result.rule = PlanetRule::kPossibleBatteries;
                break;
            }
            return false;
        case 'L': {
            uint8_t x = 0;
            uint8_t y = 0;
            if (!RuleOfLine(line, "Location          :", PlanetRule::kLocation) ||
                !LocationOfTheGame(line, x, y)) {
                return false;
            }
            result.rule = PlanetRule::kLocation;
            planet.x = x;
            planet.y = y;
            result.ok = ByteAt<64, 3>(line, planet.potential_production);
            return true;
        }
        case 'S':
            if (RuleOfLine(line, "Status:", PlanetRule::kStatus)) {
                result.rule = PlanetRule::kStatus;
                TakeStatusLine(line, planet);
                return true;
            }
            if (!RuleOfLine(line, "Surface Forces:", PlanetRule::kSurfaceArmies)) return false;
            if (EndsFrom(line, 15, "  none")) {
                result.rule = PlanetRule::kSurfaceNone;
                return true;
            }
            if (!PlainSurfaceNumber(line)) return false;
            if (EndsFrom(line, 20, " armies")) {
                result.rule = PlanetRule::kSurfaceArmies;
                result.ok = NumberAt<18, 3>(line, planet.armies);
                return true;
            }
            if (EndsFrom(line, 20, " ground batteries")) {
                result.rule = PlanetRule::kSurfaceBatteries;
                result.ok = NumberAt<18, 3>(line, planet.ground_batteries);
                return true;
            }
            return false;
        case 'E': {
            if (!RuleOfLine(line, "Efficiency:", PlanetRule::kEfficiency)) return false;
            // The integer part: the columns 18-21 up to the decimal point.
            result.rule = PlanetRule::kEfficiency;
            const std::string_view columns = Slice(line, 18, 4);
            std::size_t point = 0;
            while (point < columns.size() && columns[point] != '.') ++point;
            int16_t value = 0;
            result.ok =
                point < columns.size() && ConvertIgnoringBlanks(columns.substr(0, point), value);
            if (result.ok) planet.efficiency = static_cast<uint8_t>(value & 0xFF);
            return true;
        }
        default:
            return false;
    }
    // The armies and batteries lines: their two numbers.
    if (result.rule == PlanetRule::kPossibleBatteries) {
        result.ok = NumberAt<21, 3>(line, planet.possible_batteries) &&
                    ByteAt<64, 3>(line, planet.available_points);
    } else {
        result.rule = PlanetRule::kPossibleArmies;
        result.ok = NumberAt<21, 5>(line, planet.possible_armies) &&
                    ByteAt<64, 3>(line, planet.armies_line_value);
    }
    return true;
}

}  // namespace

PlanetLineResult ApplyPlanetLine(std::string_view line, ec::PlanetRecord& planet) {
    PlanetLineResult result;
    if (TakeLineOfTheGame(line, planet, result)) return result;
    return ApplyPlanetLineByRules(line, planet);
}

bool ApplyGroundBatteriesLine(std::string_view line, ec::PlanetRecord& planet) {
    // "                  3 ground batteries": the text holds "ground bat"
    // whatever stands before it.
    if (EndsFrom(line, 20, " ground batteries"))
        return NumberAt<18, 3>(line, planet.ground_batteries);
    return ApplyGroundBatteriesLineByRules(line, planet);
}

}  // namespace harvex
