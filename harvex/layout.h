// The form in which each report layout the converters read is written down:
// a table per screen (and per game version where the versions differ) says
// which lines the screen has, how each is told (its label or marker), and
// for each field of the line its column, its width, the record field it
// fills and how the text converts. The readers interpret these tables
// (layout_reader.h); the tables themselves are in report_layouts.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace harvex::layout {

// A width that takes the field to the end of the line.
inline constexpr int kRest = 255;

// How the text of a field converts.
enum class As : uint8_t {
    kText,         // the characters as they stand, blanks kept
    kTextUpTo,     // from the column up to the first `until` character (empty without one)
    kNumber,       // decimal digits with blanks anywhere passed over (a sign first allowed)
    kStrict,       // optional leading blanks, a sign, digits and nothing else
    kFirstWord,    // the line's first word (none without a blank), as kStrict
    kToBlank,      // the characters up to the next blank, as kStrict
    kIntegerPart,  // the number before a decimal point, which must stand in the columns
    kLocation,     // "( x, y)": x into `into`, y into `second`, blanks removed
    kPair,         // the first "(x,y)": up to two characters on each side of the comma
    kNextPair,     // the next "(x,y)" not taken yet, 0 for what does not convert
    kMarkedText,   // as kText, from the line with the pairs already taken marked out
    kYears,        // "None" (nothing set), "N", or "N year(s)"
    kFigure,       // a whole number, blanks around it, no larger than its field holds
    kPlace,        // "( x, y)", blanks removed, x and y 1..45
};

// The record field a conversion fills: a byte, a 16-bit number or a text
// slot (which keeps as many characters as it holds). Numbers keep their low
// 16 bits, and a byte field their low 8.
template <typename Record>
struct Target {
    uint8_t Record::*byte = nullptr;
    int16_t Record::*word = nullptr;
    void (*text)(Record&, std::string_view) = nullptr;
    // Copies the field from one record to another, whatever its type.
    void (*copy)(Record& to, const Record& from) = nullptr;
};

template <typename M>
struct MemberOf;
template <typename R, typename T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

// The target of a record member: Into<&ec::PlanetRecord::name>().
template <auto member>
constexpr auto Into() {
    using Record = typename MemberOf<decltype(member)>::Record;
    using Type = typename MemberOf<decltype(member)>::Type;
    Target<Record> target;
    if constexpr (std::is_same_v<Type, uint8_t>) {
        target.byte = member;
    } else if constexpr (std::is_same_v<Type, int16_t>) {
        target.word = member;
    } else {
        target.text = [](Record& record, std::string_view text) { (record.*member).Set(text); };
    }
    target.copy = [](Record& to, const Record& from) { to.*member = from.*member; };
    return target;
}

template <typename Record>
struct Field {
    int column = 0;  // from 1; 0 marks an unused place of the line's fields
    int width = 0;   // at most this many characters
    As how = As::kText;
    Target<Record> into{};
    Target<Record> second{};  // the y of a location or pair
    // Columns count from the first place of this text in the line (as if it
    // stood in column 0 when the line lacks it).
    std::string_view after{};
    std::string_view until{};  // kTextUpTo: the character that ends the text
    bool blank_free = false;   // cut from the line with every blank removed
    bool optional = false;     // skipped, not failed, when the line lacks `after`
};

inline constexpr std::size_t kMaxFields = 7;

// One kind of line of a screen.
template <typename Record, typename Kind>
struct Line {
    std::string_view label;         // a text the line holds (a column-fixed line: none)
    std::string_view also;          // a second text it must hold too, when given
    bool label_blank_free = false;  // the labels are looked for with the line's blanks removed
    Kind kind;                      // what the reader does with the line besides its fields
    std::array<Field<Record>, kMaxFields> fields{};
};

// A row read word by word (words are separated by blanks): the form of the
// rows whose columns move with their figures.
enum class WordAs : uint8_t {
    kWhole,     // digits only, at most `most`
    kPlace,     // a word "Name(x,y)", x and y 1..45: x into `into`, y into `second`
    kRest,      // the rest of the line, leading blanks dropped
    kLastPair,  // the last "(x,y)" of the rest of the line; 0, 0 when it holds none
};

template <typename Record>
struct Word {
    WordAs how = WordAs::kWhole;
    Target<Record> into{};
    Target<Record> second{};
    int most = 0;
};

// The largest figures the record fields hold: one more (255, 9999) means
// "not available".
inline constexpr int kMostByte = 254;
inline constexpr int kMostWord = 9998;

// A text at a fixed column, which tells one layout of a line from another.
struct Marker {
    int column = 0;  // from 1
    std::string_view text;
};

inline bool HasMarker(std::string_view line, const Marker& marker) {
    const auto at = static_cast<std::size_t>(marker.column - 1);
    return line.size() >= at + marker.text.size() &&
           line.substr(at, marker.text.size()) == marker.text;
}

}  // namespace harvex::layout
