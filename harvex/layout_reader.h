// Reads capture lines by the layout tables (layout.h): which line of a
// screen a text is, and its fields cut, converted and stored.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// Column (from 1) of the first `x` (not empty) in `text`, 0 when it holds
// none. Each place of its first character is found by memchr and the rest
// compared in a plain loop: the anchors are a few characters, too short for
// a call to compare them to pay.
inline int ColumnOf(std::string_view text, std::string_view x) {
    if (x.size() > text.size()) return 0;
    const char* const begin = text.data();
    const char* const last = begin + (text.size() - x.size());
    for (const char* at = begin; at <= last; ++at) {
        at = static_cast<const char*>(
            std::memchr(at, x[0], static_cast<std::size_t>(last - at) + 1));
        if (at == nullptr) return 0;
        std::size_t k = 1;
        while (k < x.size() && at[k] == x[k]) ++k;
        if (k == x.size()) return static_cast<int>(at - begin) + 1;
    }
    return 0;
}

// Converts the text of a field other than kText and kMarkedText. `source`
// is the text the field cuts from (needed by the forms that search it).
// `most` is the largest figure the field's target holds (kFigure); `marked`
// is the line whose pairs are taken in turn (kNextPair).
Converted ConvertField(As how, std::string_view source, int column, int width, int most,
                       std::string& marked);

// A word of whole digits no larger than `most`.
bool WholeNumber(std::string_view word, int most, int& value);
// "Name(x,y)" with a name of letters and x, y 1..45.
bool PlaceWord(std::string_view word, int& x, int& y);
// The last "(x,y)" of the text with x, y 1..45 (blanks allowed around
// them); false when it holds none.
bool LastPair(std::string_view text, int& x, int& y);

template <typename Record>
void Store(const Target<Record>& target, Record& record, int16_t value) {
    if (target.byte) record.*target.byte = static_cast<uint8_t>(value & 0xFF);
    if (target.word) record.*target.word = value;
}

}  // namespace detail

// Whether `line` holds the labels of `kind`.
// `blank_free` is the line with its blanks removed, for kinds whose labels
// are looked for there.
template <typename Record, typename Kind>
bool Holds(std::string_view line, const Line<Record, Kind>& kind,
           std::string_view blank_free = {}) {
    if (kind.label_blank_free) {
        const std::string_view text = blank_free;
        return (kind.label.empty() || Contains(text, kind.label)) &&
               (kind.also.empty() || Contains(text, kind.also));
    }
    return (kind.label.empty() || Contains(line, kind.label)) &&
           (kind.also.empty() || Contains(line, kind.also));
}

// The first line kind of `table` whose labels `line` holds; null for none.
template <typename Record, typename Kind, std::size_t N>
const Line<Record, Kind>* FirstHeld(std::string_view line, const Line<Record, Kind> (&table)[N],
                                    std::string_view blank_free = {}) {
    for (const Line<Record, Kind>& kind : table) {
        if (Holds(line, kind, blank_free)) return &kind;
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
// it keep their new values. `blank_free_line`, when given, is the line with
// its blanks removed (made here when not given and a field needs it).
template <typename Record, typename Kind>
bool ApplyFields(std::string_view line, const Line<Record, Kind>& kind, Record& record,
                 std::optional<std::string_view> blank_free_line = std::nullopt) {
    std::optional<BlankFree> blank_free;
    std::string marked;
    // The place of the last anchor text found, kept for the fields after it
    // that count from the same text.
    std::string_view anchor_text;
    const char* anchor_in = nullptr;
    int anchor = 0;
    for (const Field<Record>& field : kind.fields) {
        if (field.column == 0) break;
        std::string_view source = line;
        if (field.blank_free) {
            if (!blank_free_line) {
                blank_free.emplace(line);
                blank_free_line = *blank_free;
            }
            source = *blank_free_line;
        }
        if (field.how == As::kNextPair && marked.empty()) marked = std::string(line);
        if (field.how == As::kMarkedText) source = marked;
        int column = field.column;
        if (!field.after.empty()) {
            // The same text of the table: the same characters where they stand.
            if (field.after.data() != anchor_text.data() || source.data() != anchor_in) {
                anchor = detail::ColumnOf(source, field.after);
                anchor_text = field.after;
                anchor_in = source.data();
            }
            if (anchor == 0 && field.optional) continue;
            column += anchor;
        }
        if (field.how == As::kText || field.how == As::kMarkedText) {
            field.into.text(record, Slice(source, column, field.width));
            continue;
        }
        if (field.how == As::kTextUpTo) {
            const std::size_t end = source.find(field.until);
            const int last = end == std::string_view::npos ? 0 : static_cast<int>(end) + 1;
            field.into.text(record, Slice(source, column, last - column));
            continue;
        }
        const detail::Converted c =
            detail::ConvertField(field.how, source, column, field.width,
                                 field.into.byte ? kMostByte : kMostWord, marked);
        if (c.none) continue;
        if (field.how == As::kLocation || field.how == As::kPair || field.how == As::kNextPair ||
            field.how == As::kPlace) {
            if (c.first_ok) detail::Store(field.into, record, c.value);
            if (c.ok) detail::Store(field.second, record, c.second);
        } else if (c.ok || field.into.word) {
            detail::Store(field.into, record, c.value);
        }
        if (!c.ok) return false;
    }
    return true;
}

// Reads the words of `row` from `line` into `record`, in their order. False
// when a word is missing or does not convert: the line is no row of the
// table (the fields before that word keep their new values).
template <typename Record, std::size_t N>
bool ApplyWords(std::string_view line, const Word<Record> (&row)[N], Record& record) {
    std::size_t at = 0;
    for (const Word<Record>& word : row) {
        at = std::min(line.size(), line.find_first_not_of(' ', at));
        const std::string_view rest = line.substr(at);
        int x = 0;
        int y = 0;
        switch (word.how) {
            case WordAs::kRest:
                word.into.text(record, rest);
                continue;
            case WordAs::kLastPair:
                if (!detail::LastPair(rest, x, y)) x = y = 0;
                break;
            default: {
                const std::string_view text = rest.substr(0, rest.find(' '));
                at += text.size();
                const bool ok = word.how == WordAs::kWhole ? detail::WholeNumber(text, word.most, x)
                                                           : detail::PlaceWord(text, x, y);
                if (!ok) return false;
                break;
            }
        }
        detail::Store(word.into, record, static_cast<int16_t>(x));
        if (word.how != WordAs::kWhole) detail::Store(word.second, record, static_cast<int16_t>(y));
    }
    return true;
}

}  // namespace harvex::layout
