// Sentences of the yearly reports as text patterns: literal text with named
// slots in angle brackets, such as
//   "bombing run against planet \"<name>\", currently owned by <empire>"
// A pattern is looked for anywhere in a report's text; a match gives the
// text of each slot by its name. The readers keep their sentences as tables
// of such patterns and say, per slot name, which field the piece fills, so
// a new sentence of the game is a new row of a table.
//
// Slots:
//  - <empire> stands for the game's way of naming an empire,
//    "NAME", (Empire #k): it gives the slots empire_name and empire;
//  - a slot named in the number slots below takes blanks, then digits;
//  - <fleet> takes an ordinal, digits and "st", "nd", "rd" or "th", and
//    gives the digits;
//  - <any> takes the shortest text (at most 200 characters) after which
//    the rest of the pattern matches, and gives nothing;
//  - every other slot takes the shortest text, at most 40 characters and
//    without a double quote, after which the rest of the pattern matches.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace harvex {

struct SentenceMatch {
    std::size_t begin = 0;  // where the match starts in the text
    std::size_t end = 0;    // one past its last character
    std::vector<std::pair<std::string, std::string_view>> pieces;

    // The text of the slot, or nullopt when the pattern has no such slot.
    std::optional<std::string_view> Piece(std::string_view slot) const;
};

// The first match of `pattern` in `text` that starts at `from` or later.
std::optional<SentenceMatch> FindSentence(std::string_view text, std::string_view pattern,
                                          std::size_t from = 0);

// Every match, each starting after the end of the one before.
std::vector<SentenceMatch> FindAllSentences(std::string_view text, std::string_view pattern);

// The value of a number piece: digits (blanks before them allowed) up to
// 32767; -1 for anything else, a larger number included.
long NumberOf(std::string_view piece);

// The sentence of the text that begins at `from` (blanks before it
// skipped): up to the first "." outside double quotes that ends the text or
// is followed by a blank, without its closing dots and blanks.
std::string_view SentenceAt(std::string_view text, std::size_t from);

}  // namespace harvex
