/*
 * Checks and converts the texts of report fields and words. WholeNumber, CoordinatesOf and the
 * pair readers turn digits and "(x,y)" forms into numbers within given limits. ConvertField cuts a
 * field from its source line by column and width, or searches the whole line, according to its As
 * form. It returns a Converted result that tells the caller what to store. kNextPair shares one
 * copy of the line across calls, and each call marks over the pair it took.
 */
#include "layout_reader.h"

namespace harvex::layout::detail {
// Words of more than five characters are refused before the loop, so value stays at most 99999.
// Value is overwritten even when the word is refused: "46" with most 45 leaves 46 and returns
// false.
bool WholeNumber(std::string_view word, int most, int& value) {
    if (word.empty() || word.size() > 5) return false;
    value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return value <= most;
}

namespace {

// WholeNumber with a most of 45 already rules out values above 45, so this check adds only the
// refusal of 0.
bool IsCoordinate(int v) { return v >= 1 && v <= 45; }

// "x,y" with blanks allowed around the numbers.
bool CoordinatesOf(std::string_view text, int& x, int& y) {
    // Only the first comma splits, so " 3, 12" gives x 3 and y 12, while "3,4,5" fails because
    // "4,5" is not digits.
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    return WholeNumber(TrimBlanks(text.substr(0, comma)), 45, x) &&
           WholeNumber(TrimBlanks(text.substr(comma + 1)), 45, y) && IsCoordinate(x) &&
           IsCoordinate(y);
}

}  // namespace

namespace {

Converted Number(bool ok, int16_t value) {
    Converted c;
    c.ok = ok;
    // A failed conversion always gives 0, whatever Convert left in value.
    c.value = ok ? value : 0;
    return c;
}

Converted Strict(std::string_view text) {
    int16_t value = 0;
    const bool ok = Convert(text, value);
    return Number(ok, value);
}

// "( x, y)" with its blanks removed: up to five characters before the
// comma, and after it up to the closing parenthesis.
Converted Location(std::string_view text) {
    const BlankFree blank_free(text);
    const std::string_view t = blank_free;
    const std::string_view xs = Slice(BeforeFirst(t, ','), 1, 5);
    const auto comma = t.find(',');
    // The comma's index plus 2 is the column just after it: in "(12,34)" the comma is at index 3,
    // so the slice starts at column 5, giving "34)" and then "34" after the cut at ')'.
    std::string_view ys = comma == std::string_view::npos
                              ? std::string_view()
                              : Slice(t, static_cast<int>(comma) + 2, 5);
    ys = BeforeFirst(ys, ')');
    Converted c;
    c.first_ok = Convert(xs, c.value);
    c.ok = c.first_ok && Convert(ys, c.second);
    return c;
}

// The first "(x,y)" of the text: up to two characters before the comma and
// two after it, between the first "(" and the first ")".
Converted Pair(std::string_view text) {
    // Without a "(" open is 0 and the slice starts at column 1. For "(5,7)", open 1 and close 5
    // give "5,7", so xs is "5" and ys is "7".
    const int open = ColumnOf(text, "(");
    const int close = ColumnOf(text, ")");
    const std::string_view t = Slice(text, open + 1, close - open - 1);
    const std::string_view xs = Slice(BeforeFirst(t, ','), 1, 2);
    const std::string_view ys = Slice(t, ColumnOf(t, ",") + 1, 2);
    Converted c;
    c.first_ok = Convert(xs, c.value);
    c.ok = c.first_ok && Convert(ys, c.second);
    return c;
}

// The text strictly between two places of `text` (npos standing for column
// 0, as a missing character does).
std::string_view Between(std::string_view text, std::size_t from, std::size_t to) {
    // Index 0 in "(12,34)" becomes column 1 and the comma at index 3 becomes column 4, so the
    // slice is columns 2 and 3: "12".
    const int c_from = from == std::string_view::npos ? 0 : static_cast<int>(from) + 1;
    const int c_to = to == std::string_view::npos ? 0 : static_cast<int>(to) + 1;
    return Slice(text, c_from + 1, c_to - c_from - 1);
}

void Mark(std::string& text, std::size_t at) {
    if (at != std::string::npos) text[at] = 'X';
}

int16_t CoordinateOf(std::string_view text) {
    int16_t value = 0;
    return Convert(text, value) ? value : 0;
}

// The first pair (x,y) left in `line`; its "(", "," and ")" are marked
// with "X", so the next pair becomes the first one left. What does not
// convert is 0.
Converted NextPair(std::string& line) {
    // The searches run over the whole line, so the marks left by earlier calls are what move them
    // on: "(1,2) (3,4)" gives 1,2 and leaves "X1X2X (3,4)" for the next call.
    const std::size_t p = line.find('(');
    const std::size_t q = line.find(',');
    Converted c;
    // Both flags stay true, so a pair that does not convert stores 0 rather than failing the line.
    c.first_ok = true;
    c.value = CoordinateOf(Between(line, p, q));
    Mark(line, p);
    Mark(line, q);
    const std::size_t r = line.find(')');
    c.second = CoordinateOf(Between(line, q, r));
    Mark(line, r);
    Mark(line, q);
    return c;
}

}  // namespace

Converted ConvertField(As how, std::string_view source, int column, int width, int most,
                       std::string& marked) {
    const std::string_view text = Slice(source, column, width);
    switch (how) {
        case As::kNumber: {
            int16_t value = 0;
            const bool ok = ConvertIgnoringBlanks(text, value);
            return Number(ok, value);
        }
        case As::kStrict:
            return Strict(text);
        case As::kFirstWord:
            // This form cuts from the first word of the whole source, not from the field's text.
            return Strict(Slice(BeforeFirst(source, ' '), column, width));
        case As::kToBlank:
            return Strict(text.substr(0, text.find(' ')));
        case As::kIntegerPart: {
            int16_t value = 0;
            const bool ok = ConvertIgnoringBlanks(BeforeFirst(text, '.'), value);
            return Number(ok, value);
        }
        case As::kLocation:
            return Location(text);
        case As::kPair:
            return Pair(source);
        case As::kNextPair:
            return NextPair(marked);
        case As::kFigure: {
            int value = 0;
            // most comes from the caller as the largest value the target holds; a larger figure
            // fails.
            const bool ok = WholeNumber(TrimBlanks(text), most, value);
            return Number(ok, static_cast<int16_t>(value));
        }
        case As::kPlace: {
            const BlankFree blank_free(text);
            const std::string_view t = blank_free;
            int x = 0;
            int y = 0;
            Converted c;
            c.ok = t.size() >= 2 && t.front() == '(' && t.back() == ')' &&
                   CoordinatesOf(t.substr(1, t.size() - 2), x, y);
            c.first_ok = c.ok;
            c.value = static_cast<int16_t>(x);
            c.second = static_cast<int16_t>(y);
            return c;
        }
        case As::kYears: {
            // The none flag makes the caller skip storing. A text such as "12y" is converted as
            // "12".
            if (text == "None") {
                Converted none;
                none.none = true;
                return none;
            }
            const bool has_y = text.find('y') != std::string_view::npos;
            return Strict(has_y ? BeforeFirst(text, 'y') : text);
        }
        default:
            return {};
    }
}

bool PlaceWord(std::string_view word, int& x, int& y) {
    const auto open = word.find('(');
    // At least one character must stand before "(": "Ab(3,4)" has open 2 and passes "3,4" on.
    if (open == 0 || open == std::string_view::npos || !word.ends_with(')')) return false;
    for (char c : word.substr(0, open)) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    return CoordinatesOf(word.substr(open + 1, word.size() - open - 2), x, y);
}

bool LastPair(std::string_view text, int& x, int& y) {
    for (auto open = text.rfind('('); open != std::string_view::npos;
         open = open == 0 ? std::string_view::npos : text.rfind('(', open - 1)) {
        // The first ")" after each "(" closes it. In "(1,2) (50,3)" the later pair fails on 50, so
        // the walk goes back to 1,2.
        const auto close = text.find(')', open);
        if (close != std::string_view::npos &&
            CoordinatesOf(text.substr(open + 1, close - open - 1), x, y))
            return true;
    }
    return false;
}

}  // namespace harvex::layout::detail
