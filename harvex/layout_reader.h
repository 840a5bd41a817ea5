// Reads capture lines by the layout tables (layout.h): which line of a
// screen a text is, and its fields cut, converted and stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "layout.h"
#include "text_ops.h"

namespace harvex::layout {

namespace detail {

// What converting a field's text gave: `ok` false when it did not convert.
// A number conversion that fails gives 0 (as the strict conversion does);
// a pair gives its first value even when the second fails (`first_ok`).
struct Converted {
    bool ok = true;
    bool first_ok = false;
    int16_t value = 0;
    int16_t second = 0;
    bool none = false;  // nothing to store (kYears: "None")
};

// The line as one field reads it: the text to cut (the line, its
// blank-free copy or the copy with the pairs taken marked out) and where
// the field's columns start.
struct FieldText {
    std::string_view source;
    int column = 0;  // 0: the field is skipped (an optional one whose anchor is missing)
};

// The part of the line a field of the given form cuts.
FieldText TextOf(std::string_view source, int column, std::string_view after, bool optional);

// Converts the text of a field other than kText and kMarkedText. `source`
// is the text the field cuts from (needed by the forms that search it).
// `marked` is the line whose pairs are taken in turn (kNextPair).
Converted ConvertField(As how, std::string_view source, int column, int width, std::string& marked);

template <typename Record>
void Store(const Target<Record>& target, Record& record, int16_t value) {
    if (target.byte) record.*target.byte = static_cast<uint8_t>(value & 0xFF);
    if (target.word) record.*target.word = value;
}

}  // namespace detail

// Whether `line` holds the labels of `kind`.
template <typename Record, typename Kind>
bool Holds(std::string_view line, const Line<Record, Kind>& kind) {
    if (kind.label_blank_free) {
        const BlankFree blank_free(line);
        const std::string_view text = blank_free;
        return (kind.label.empty() || Contains(text, kind.label)) &&
               (kind.also.empty() || Contains(text, kind.also));
    }
    return (kind.label.empty() || Contains(line, kind.label)) &&
           (kind.also.empty() || Contains(line, kind.also));
}

// The first line kind of `table` whose labels `line` holds; null for none.
template <typename Record, typename Kind, std::size_t N>
const Line<Record, Kind>* FirstHeld(std::string_view line, const Line<Record, Kind> (&table)[N]) {
    for (const Line<Record, Kind>& kind : table) {
        if (Holds(line, kind)) return &kind;
    }
    return nullptr;
}

// FirstHeld for a table whose labels all end with a colon (so each place a
// label stands ends at one of the line's colons), and whose kinds with the
// same label stand together: one pass over the colons instead of a search
// per label. A label at the line's start is found first, as most lines
// of a report begin with theirs.
template <typename Record, typename Kind, std::size_t N>
const Line<Record, Kind>* FirstHeldByColons(std::string_view line,
                                            const Line<Record, Kind> (&table)[N]) {
    std::size_t best = N;
    std::size_t from = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (line.starts_with(table[i].label)) {
            best = i;
            from = table[i].label.size();
            break;
        }
    }
    for (std::size_t colon = line.find(':', from); best != 0 && colon != std::string_view::npos;
         colon = line.find(':', colon + 1)) {
        const std::size_t end = colon + 1;
        for (std::size_t i = 0; i < best; ++i) {
            const std::string_view label = table[i].label;
            if (end >= label.size() && line.substr(end - label.size(), label.size()) == label) {
                best = i;
                break;
            }
        }
    }
    // Of the kinds with that label, the first whose second text the line holds.
    for (std::size_t i = best; i < N && table[i].label == table[best].label; ++i) {
        if (table[i].also.empty() || Contains(line, table[i].also)) return &table[i];
    }
    return nullptr;
}

// Cuts, converts and stores the fields of `kind` from `line`, in their
// order. False at the first field that does not convert; the fields before
// it keep their new values.
template <typename Record, typename Kind>
bool ApplyFields(std::string_view line, const Line<Record, Kind>& kind, Record& record) {
    std::optional<BlankFree> blank_free;
    std::string marked;
    for (const Field<Record>& field : kind.fields) {
        if (field.column == 0) break;
        std::string_view source = line;
        if (field.blank_free) {
            if (!blank_free) blank_free.emplace(line);
            source = *blank_free;
        }
        if (field.how == As::kNextPair && marked.empty()) marked = std::string(line);
        if (field.how == As::kMarkedText) source = marked;
        const detail::FieldText at =
            detail::TextOf(source, field.column, field.after, field.optional);
        if (at.column == 0) continue;
        if (field.how == As::kText || field.how == As::kMarkedText) {
            field.into.text(record, Slice(at.source, at.column, field.width));
            continue;
        }
        if (field.how == As::kTextUpTo) {
            const std::size_t end = at.source.find(field.until);
            const int last = end == std::string_view::npos ? 0 : static_cast<int>(end) + 1;
            field.into.text(record, Slice(at.source, at.column, last - at.column));
            continue;
        }
        const detail::Converted c =
            detail::ConvertField(field.how, at.source, at.column, field.width, marked);
        if (c.none) continue;
        if (field.how == As::kLocation || field.how == As::kPair || field.how == As::kNextPair) {
            if (c.first_ok) detail::Store(field.into, record, c.value);
            if (c.ok) detail::Store(field.second, record, c.second);
        } else if (c.ok || field.into.word) {
            detail::Store(field.into, record, c.value);
        }
        if (!c.ok) return false;
    }
    return true;
}

}  // namespace harvex::layout
