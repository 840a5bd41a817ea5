/*
 * Parses the fleet and starbase review screens of a capture line by line and merges each whole
 * screen into the held records. TakeReviewLine matches a line against a ReviewLine label table and
 * parses its value by its ReviewValue into a working record, marking in review.shown which labels
 * appeared. ReadScreen drives it from state.line to the closing rule line. WithShown then copies
 * only the shown fields onto the held record, and ReadReview stores the result by number in the
 * run's list.
 */
#include "review_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "brief_fleets.h"
#include "common/dos_files.h"
#include "flow.h"
#include "layout_reader.h"
#include "record_images.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// The digits at the start of `text` (at most five), and the rest after them.
bool LeadingNumber(std::string_view text, int most, int& value, std::string_view& rest) {
    // rest is set even when the number fails, and the digit run is not capped here; WholeNumber
    // judges it against most.
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    rest = text.substr(digits);
    return layout::detail::WholeNumber(text.substr(0, digits), most, value);
}

// Values are bounded by the size of the field they are stored into.
int MostOf(const layout::Target<ec::FleetRecord>& t) {
    return t.byte ? layout::kMostByte : layout::kMostWord;
}
int MostOf(const layout::Target<ec::StarbaseRecord>& t) {
    return t.byte ? layout::kMostByte : layout::kMostWord;
}

template <typename Record>
void Store(const layout::Target<Record>& target, Record& record, int value) {
    layout::detail::Store(target, record, static_cast<int16_t>(value));
}

// "9 Battleships", "34 Troop Transports carrying 34 Armies", "1 Scout",
// "* Starbase 1" (no ship). False when the line is none of them.
bool TakeShipLine(std::string_view value, ec::FleetRecord& fleet) {
    // A starbase entry is accepted and leaves the fleet unchanged.
    if (value.starts_with("*")) return true;
    int count = 0;
    std::string_view rest;
    if (!LeadingNumber(value, layout::kMostWord, count, rest)) return false;
    rest = TrimLeft(rest);
    // The first kind whose name starts the text decides. If anything other than 's', a space or
    // the end follows the name, the line is rejected without trying later kinds. For example, "34
    // Troop Transports carrying 34 Armies" stores 34 for that kind and 34 armies.
    for (const ShipKind& kind : kShipKinds) {
        if (!rest.starts_with(kind.name)) continue;
        // The name, its plural "s", then nothing or "carrying N Armies".
        std::string_view after = rest.substr(kind.name.size());
        if (after.starts_with('s')) after.remove_prefix(1);
        if (!after.empty() && after[0] != ' ') return false;
        after = TrimLeft(after);
        if (!after.empty()) {
            if (!after.starts_with(kCarrying)) return false;
            int armies = 0;
            std::string_view word;
            if (!LeadingNumber(TrimLeft(after.substr(kCarrying.size())), layout::kMostWord, armies,
                               word) ||
                !TrimLeft(word).starts_with("Arm"))
                return false;
            fleet.armies = static_cast<int16_t>(armies);
        }
        fleet.*kind.count = static_cast<int16_t>(count);
        return true;
    }
    return false;
}

// Takes one line of a screen by its table.
template <typename Record, std::size_t N>
ReviewStep TakeReviewLine(std::string_view line, const ReviewLine<Record> (&table)[N],
                          Reviewed<Record>& review) {
    // A blank line does not clear in_ships, so a ship list may go on after one.
    if (IsRuleLine(line)) return ReviewStep::kClosed;
    if (IsBlank(line)) return ReviewStep::kGoOn;
    Record& r = review.record;
    // Indented lines count only inside a fleet's ship list; anywhere else they hand the line back.
    if (line.starts_with(' ')) {
        // A further line of the composition.
        if (!review.in_ships) return ReviewStep::kOther;
        if constexpr (std::is_same_v<Record, ec::FleetRecord>) {
            return TakeShipLine(TrimLeft(line), r) ? ReviewStep::kGoOn : ReviewStep::kBroken;
        }
        return ReviewStep::kOther;
    }
    review.in_ships = false;
    for (std::size_t i = 0; i < N; ++i) {
        const ReviewLine<Record>& kind = table[i];
        // Labels match as prefixes in table order, so a label that begins another must come after
        // it.
        if (!line.starts_with(kind.label)) continue;
        const std::string_view value = TrimLeft(line.substr(kind.label.size()));
        // The label counts as shown even if its value then breaks the screen.
        review.shown.set(i);
        int n = 0;
        int x = 0;
        int y = 0;
        std::string_view rest;
        switch (kind.value) {
            case ReviewValue::kOrdinal:
                // An ordinal needs a suffix starting with n, r, s or t: "12th" stores 12, while a
                // bare "12" breaks the screen.
                if (!LeadingNumber(value, MostOf(kind.into), n, rest) || rest.empty() ||
                    std::string_view("nrst").find(rest[0]) == std::string_view::npos)
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            case ReviewValue::kWhole:
                if (!LeadingNumber(value, MostOf(kind.into), n, rest) || !TrimLeft(rest).empty())
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            case ReviewValue::kFirstNumber: {
                // Takes the first run of digits anywhere in the value.
                const auto digit = value.find_first_of("0123456789");
                if (digit == std::string_view::npos ||
                    !LeadingNumber(value.substr(digit), MostOf(kind.into), n, rest))
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            }
            case ReviewValue::kShips:
                if constexpr (std::is_same_v<Record, ec::FleetRecord>) {
                    // Counts and armies are cleared first, so kinds missing from the list end up
                    // 0.
                    for (const ShipKind& ship : kShipKinds) r.*ship.count = 0;
                    r.armies = 0;
                    review.in_ships = true;
                    if (!TakeShipLine(value, r)) return ReviewStep::kBroken;
                }
                break;
            case ReviewValue::kPlace:
                if (!layout::detail::LastPair(value, x, y)) return ReviewStep::kBroken;
                Store(kind.into, r, x);
                Store(kind.second, r, y);
                break;
            case ReviewValue::kMission:
                // A mission without a place stores 0, 0 but keeps its text.
                if (!layout::detail::LastPair(value, x, y)) x = y = 0;
                kind.text.text(r, value);
                Store(kind.into, r, x);
                Store(kind.second, r, y);
                break;
            case ReviewValue::kYearsFromNow: {
                const auto open = value.rfind('(');
                n = 0;
                // Only a last parenthesis containing "from now" is read: "(3 years from now)"
                // stores 3. Without one, the value is 0.
                if (open != std::string_view::npos && Contains(value.substr(open), "from now") &&
                    !LeadingNumber(value.substr(open + 1), MostOf(kind.into), n, rest))
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            }
            case ReviewValue::kInAngles: {
                const auto open = value.find('<');
                const auto close = value.find('>');
                // Reads between the first '<' and the first '>'; a '>' before the '<' breaks the
                // screen.
                if (open == std::string_view::npos || close == std::string_view::npos ||
                    close < open ||
                    !layout::detail::WholeNumber(value.substr(open + 1, close - open - 1),
                                                 MostOf(kind.into), n))
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            }
            case ReviewValue::kText:
                kind.text.text(r, value);
                break;
            case ReviewValue::kNone:
                break;
        }
        return ReviewStep::kGoOn;
    }
    return ReviewStep::kOther;
}

// Reads a screen from state.line to its closing rule line. False when it
// is cut or broken; a line that cut it is left for the scanner.
template <typename Record, std::size_t N>
bool ReadScreen(RunState& state, const ReviewLine<Record> (&table)[N], Reviewed<Record>& review) {
    // The first line is the one already in state.line; further lines are read only while each line
    // says go on.
    ReviewStep step = TakeReviewLine(state.line, table, review);
    while (step == ReviewStep::kGoOn && !state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        step = TakeReviewLine(state.line, table, review);
    }
    // kOther leaves the line pending so the scanner sees it again. kBroken, or running out of
    // capture, just fails.
    if (step == ReviewStep::kOther) state.line_pending = true;
    return step == ReviewStep::kClosed;
}

}  // namespace

ReviewStep TakeFleetReviewLine(std::string_view line, Reviewed<ec::FleetRecord>& review) {
    return TakeReviewLine(line, kFleetReview, review);
}

ReviewStep TakeStarbaseReviewLine(std::string_view line, Reviewed<ec::StarbaseRecord>& review) {
    return TakeReviewLine(line, kStarbaseReview, review);
}

namespace {

// `result` with every field `review` showed.
template <typename Record, std::size_t N>
Record WithShown(const ReviewLine<Record> (&table)[N], const Reviewed<Record>& review,
                 Record result) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!review.shown[i]) continue;
        // Each target with a copy function moves its field from the reviewed record; fields of
        // labels not shown keep the held value.
        for (const layout::Target<Record>* t : {&table[i].into, &table[i].second, &table[i].text})
            if (t->copy) t->copy(result, review.record);
        if constexpr (std::is_same_v<Record, ec::FleetRecord>) {
            // A ships label copies every count and the armies together, not only the kinds listed.
            if (table[i].value != ReviewValue::kShips) continue;
            for (const ShipKind& ship : kShipKinds) result.*ship.count = review.record.*ship.count;
            result.armies = review.record.armies;
        }
    }
    return result;
}

}  // namespace

ec::FleetRecord ApplyFleetReview(const Reviewed<ec::FleetRecord>& review,
                                 const ec::FleetRecord* held) {
    ec::FleetRecord fleet;
    if (held != nullptr) {
        fleet = *held;
    } else {
        // A fleet with no held record starts from defaults, with speed not available.
        fleet.speed = ec::kByteNotAvailable;
    }
    return WithShown(kFleetReview, review, fleet);
}

ec::StarbaseRecord ApplyStarbaseReview(const Reviewed<ec::StarbaseRecord>& review,
                                       const ec::StarbaseRecord* held) {
    return WithShown(kStarbaseReview, review, held != nullptr ? *held : ec::StarbaseRecord());
}

namespace {

// Reads a screen and, when it is whole, updates the record of its number
// in `list` (or in `file` as the run found it) with `apply`.
template <typename Record, std::size_t N, typename Apply>
bool ReadReview(RunState& state, const ReviewLine<Record> (&table)[N], std::string_view what,
                std::optional<std::vector<uint8_t>>& list, const char* file, Apply apply) {
    Reviewed<Record> review;
    const bool whole = ReadScreen(state, table, review);
    // The progress line ends in 1 for a whole screen and 0 otherwise.
    WriteLine(state, std::string(what) + (whole ? "1" : "0"));
    // A cut or broken screen stores nothing yet still returns true.
    if (!whole) return true;
    std::vector<Record> records;
    const auto file_ok = [](RunState& s, ec::IoError e, std::string_view op, std::string_view f) {
        return FileOk(s, e, op, f);
    };
    // Fails only when the held records cannot be had from the list or the file.
    if (!HeldRecords(state, list, file, records, file_ok)) return false;
    // The reviewed number picks the record to update or add; apply gets the held record pointer
    // and treats null as none held.
    UpdateOrAdd(records, review.record.number,
                [&](const Record* held) { return apply(review, held); });
    // The list is rebuilt in number order after every whole screen.
    list = ImageInNumberOrder(std::move(records));
    return true;
}

}  // namespace

bool ReadFleetReview(RunState& state) {
    // Set before reading, whether or not the screen turns out whole.
    state.fleets_by_number = true;
    return ReadReview(state, kFleetReview, "Searching fleet review ..... ", state.fleet_list,
                      kFleetsFile, ApplyFleetReview);
}

bool ReadStarbaseReview(RunState& state) {
    return ReadReview(state, kStarbaseReview, "Searching starbase review ..... ",
                      state.starbase_list, kStarbasesFile, ApplyStarbaseReview);
}

}  // namespace harvex
