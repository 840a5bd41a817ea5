// Test lines made from the layout tables (report_layouts.h): each field's
// value written at the table's column, as the game prints it, and the
// record those values give, set through the table's own targets.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "harvex/layout.h"
#include "harvex/tests/harvex_test_support.h"

namespace harvex::testing {

// The text the game prints for `value` in a field of the given form, and the
// column it starts at (a location's parenthesis stands before its column).
template <typename Record>
std::pair<int, std::string> FieldText(const layout::Field<Record>& field, int value,
                                      const std::string& text) {
    char out[64];
    switch (field.how) {
        case layout::As::kText:
            return {field.column, text};
        case layout::As::kLocation:
            std::snprintf(out, sizeof out, "(%2d,%2d)", value, value % 45 + 1);
            return {field.column - 1, out};
        case layout::As::kPlace:
            std::snprintf(out, sizeof out, "(%2d,%2d)", value, value % 45 + 1);
            return {field.column, out};
        case layout::As::kIntegerPart:
            std::snprintf(out, sizeof out, "%*d.%d%%", field.width - 1, value, value % 10);
            return {field.column, out};
        default:
            // A field to the line's end is printed as wide as the game's last columns.
            std::snprintf(out, sizeof out, "%*d", field.width == layout::kRest ? 8 : field.width,
                          value);
            return {field.column, out};
    }
}

template <typename Record>
void Store(const layout::Target<Record>& target, Record& record, int value,
           const std::string& text) {
    if (target.byte) record.*target.byte = static_cast<uint8_t>(value);
    if (target.word) record.*target.word = static_cast<int16_t>(value);
    if (target.text) target.text(record, text);
}

// A line of `kind` with the label at its start and the values (numbers) or
// texts (text fields, as wide as their field) of its fields; `expected`
// gets the fields the line gives.
template <typename Record, typename Kind>
std::string MakeLine(const layout::Line<Record, Kind>& kind, const std::vector<int>& values,
                     const std::vector<std::string>& texts, Record& expected) {
    std::string line(kind.label);
    for (std::size_t i = 0; i < kind.fields.size() && kind.fields[i].column != 0; ++i) {
        const layout::Field<Record>& field = kind.fields[i];
        const std::string text =
            Pad(texts[i % texts.size()], static_cast<std::size_t>(field.width));
        const auto [column, printed] = FieldText(field, values[i], text);
        At(line, column, printed);
        Store(field.into, expected, values[i], text);
        if (field.how == layout::As::kLocation || field.how == layout::As::kPlace) {
            Store(field.second, expected, values[i] % 45 + 1, text);
        }
    }
    if (!kind.also.empty()) line += " " + std::string(kind.also);
    return line;
}

}  // namespace harvex::testing
