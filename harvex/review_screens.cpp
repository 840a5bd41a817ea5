#include "review_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "brief_fleets.h"
#include "common/dos_files.h"
#include "flow.h"
#include "layout_reader.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

std::string_view TrimLeft(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool IsBlank(std::string_view line) { return TrimLeft(line).empty(); }

// The digits at the start of `text` (at most five), and the rest after them.
bool LeadingNumber(std::string_view text, int most, int& value, std::string_view& rest) {
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    rest = text.substr(digits);
    return layout::detail::WholeNumber(text.substr(0, digits), most, value);
}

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
    if (value.starts_with("*")) return true;
    int count = 0;
    std::string_view rest;
    if (!LeadingNumber(value, layout::kMostWord, count, rest)) return false;
    rest = TrimLeft(rest);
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
    if (IsRuleLine(line)) return ReviewStep::kClosed;
    if (IsBlank(line)) return ReviewStep::kGoOn;
    Record& r = review.record;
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
        if (!line.starts_with(kind.label)) continue;
        const std::string_view value = TrimLeft(line.substr(kind.label.size()));
        review.shown.set(i);
        int n = 0;
        int x = 0;
        int y = 0;
        std::string_view rest;
        switch (kind.value) {
            case ReviewValue::kOrdinal:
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
                const auto digit = value.find_first_of("0123456789");
                if (digit == std::string_view::npos ||
                    !LeadingNumber(value.substr(digit), MostOf(kind.into), n, rest))
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            }
            case ReviewValue::kShips:
                if constexpr (std::is_same_v<Record, ec::FleetRecord>) {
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
                if (!layout::detail::LastPair(value, x, y)) x = y = 0;
                kind.text.text(r, value);
                Store(kind.into, r, x);
                Store(kind.second, r, y);
                break;
            case ReviewValue::kYearsFromNow: {
                const auto open = value.rfind('(');
                n = 0;
                if (open != std::string_view::npos && Contains(value.substr(open), "from now") &&
                    !LeadingNumber(value.substr(open + 1), MostOf(kind.into), n, rest))
                    return ReviewStep::kBroken;
                Store(kind.into, r, n);
                break;
            }
            case ReviewValue::kInAngles: {
                const auto open = value.find('<');
                const auto close = value.find('>');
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
    ReviewStep step = TakeReviewLine(state.line, table, review);
    while (step == ReviewStep::kGoOn && !state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        step = TakeReviewLine(state.line, table, review);
    }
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

ec::FleetRecord ApplyFleetReview(const Reviewed<ec::FleetRecord>& review,
                                 const ec::FleetRecord* held) {
    ec::FleetRecord fleet;
    if (held != nullptr) {
        fleet = *held;
    } else {
        fleet.speed = ec::kByteNotAvailable;
    }
    const ec::FleetRecord& r = review.record;
    fleet.number = r.number;
    // The lines of kFleetReview in order: what each shows.
    if (review.shown[1]) fleet.max_speed = r.max_speed;
    if (review.shown[2]) {
        for (const ShipKind& ship : kShipKinds) fleet.*ship.count = r.*ship.count;
        fleet.armies = r.armies;
    }
    if (review.shown[3]) {
        fleet.x = r.x;
        fleet.y = r.y;
    }
    if (review.shown[4]) {
        fleet.orders = r.orders;
        fleet.target_x = r.target_x;
        fleet.target_y = r.target_y;
    }
    if (review.shown[5]) fleet.time = r.time;
    if (review.shown[6]) fleet.roe = r.roe;
    return fleet;
}

ec::StarbaseRecord ApplyStarbaseReview(const Reviewed<ec::StarbaseRecord>& review,
                                       const ec::StarbaseRecord* held) {
    ec::StarbaseRecord base = held != nullptr ? *held : ec::StarbaseRecord();
    const ec::StarbaseRecord& r = review.record;
    base.number = r.number;
    // The lines of kStarbaseReview in order: what each shows.
    if (review.shown[1]) {
        base.x = r.x;
        base.y = r.y;
    }
    if (review.shown[2]) {
        base.dest_x = r.dest_x;
        base.dest_y = r.dest_y;
    }
    if (review.shown[3]) base.mission = r.mission;
    if (review.shown[5]) base.escort = r.escort;
    return base;
}

bool ReadFleetReview(RunState& state) {
    Reviewed<ec::FleetRecord> review;
    const bool whole = ReadScreen(state, kFleetReview, review);
    WriteLine(state, std::string("Searching fleet review ..... ") + (whole ? "1" : "0"));
    if (!whole) return true;
    std::vector<ec::FleetRecord> fleets;
    if (!FleetsHeld(state, fleets)) return false;
    const auto held = std::find_if(fleets.begin(), fleets.end(), [&](const ec::FleetRecord& f) {
        return f.number == review.record.number;
    });
    if (held == fleets.end()) {
        fleets.push_back(ApplyFleetReview(review, nullptr));
    } else {
        *held = ApplyFleetReview(review, &*held);
    }
    KeepFleets(state, std::move(fleets));
    return true;
}

bool ReadStarbaseReview(RunState& state) {
    Reviewed<ec::StarbaseRecord> review;
    const bool whole = ReadScreen(state, kStarbaseReview, review);
    WriteLine(state, std::string("Searching starbase review ..... ") + (whole ? "1" : "0"));
    if (!whole) return true;
    std::vector<ec::StarbaseRecord> bases;
    if (state.starbase_list) {
        const std::span<const uint8_t> image(*state.starbase_list);
        for (std::size_t at = 0; at + ec::StarbaseRecord::kSize <= image.size();
             at += ec::StarbaseRecord::kSize) {
            ec::StarbaseRecord base;
            ec::Decode(image.subspan(at, ec::StarbaseRecord::kSize), base);
            bases.push_back(base);
        }
    } else if (ec::FileExists(kStarbasesFile)) {
        const std::string name = ec::ResolveName(kStarbasesFile);
        if (!FileOk(state, ec::ReadAllRecords(name, bases), "read", name)) return false;
    }
    const auto held = std::find_if(bases.begin(), bases.end(), [&](const ec::StarbaseRecord& b) {
        return b.number == review.record.number;
    });
    if (held == bases.end()) {
        bases.push_back(ApplyStarbaseReview(review, nullptr));
    } else {
        *held = ApplyStarbaseReview(review, &*held);
    }
    std::stable_sort(bases.begin(), bases.end(),
                     [](const ec::StarbaseRecord& a, const ec::StarbaseRecord& b) {
                         return a.number < b.number;
                     });
    std::vector<uint8_t> image;
    for (const ec::StarbaseRecord& base : bases) ec::AppendRecord(image, base);
    state.starbase_list = std::move(image);
    return true;
}

}  // namespace harvex
