#include "scanner.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "brief_fleets.h"
#include "brief_planets.h"
#include "byte_pairs.h"
#include "empires.h"
#include "fleets.h"
#include "flow.h"
#include "known_planets.h"
#include "planets.h"
#include "profile.h"
#include "report_layouts.h"
#include "review_screens.h"
#include "run_state.h"
#include "starbases.h"
#include "text_ops.h"
#include "year_reports.h"

namespace harvex {

namespace {

// Every header the scanner acts on holds one of these pairs: "Pl" (the
// planet reports' "Planet Name", "ALL Planets"), "PL" ("PLANET INFO"), "Na"
// (the empire list's and the profile's "Name"), "Li" ("Listing planets",
// "Database List"), "(d" ("(detailed)"), "/G" (the starbase headers'
// "Escort/Guard"), "pd" (the brief fleet list's "Spd"), "[E" (the
// question before it, "[Enter=1]") and "D:" (the review screens' "Fleet
// ID:" and "Starbase ID:"); the database list's column headers begin with "(X,Y)" or
// "Coord". A line without a pair cannot hold a text that contains it, so
// each text is looked for only in lines that hold its pairs.
constexpr std::array<BytePair, 9> kHeaderPairList = {{{'P', 'l'},
                                                      {'P', 'L'},
                                                      {'N', 'a'},
                                                      {'L', 'i'},
                                                      {'(', 'd'},
                                                      {'/', 'G'},
                                                      {'p', 'd'},
                                                      {'[', 'E'},
                                                      {'D', ':'}}};
constexpr PairSearch<9> kHeaderPairs(kHeaderPairList);
constexpr unsigned kPl = 1u << 0;
constexpr unsigned kPL = 1u << 1;
constexpr unsigned kNa = 1u << 2;
constexpr unsigned kLi = 1u << 3;
constexpr unsigned kDetailed = 1u << 4;
constexpr unsigned kStarbases = 1u << 5;
constexpr unsigned kBriefFleets = 1u << 6;
constexpr unsigned kFleetPrompt = 1u << 7;
constexpr unsigned kReviewScreen = 1u << 8;

// Whether `held` has all of `pairs`.
constexpr bool HasAll(unsigned held, unsigned pairs) { return (held & pairs) == pairs; }

// The same pairs, "oo" of the database list's "Coord" column header (its
// "(X,Y)" header holds "Planet Name") and the "->" of the past year's
// reports (their lines begin with " -> "): a line without any of them is no
// header, and the lines before the next one that holds one are passed over
// in the reader's buffer. "oo" is rare in a capture, where "Co" is in every
// command prompt.
constexpr PairSearch<11> kHeaderLinePairs([] {
    std::array<BytePair, 11> pairs{};
    std::copy(kHeaderPairList.begin(), kHeaderPairList.end(), pairs.begin());
    pairs[9] = {'o', 'o'};
    pairs[10] = {'-', '>'};
    return pairs;
}());

const uint8_t* FindHeaderPair(const uint8_t* from, std::size_t count) {
    const std::size_t place =
        kHeaderLinePairs.Find(std::string_view(reinterpret_cast<const char*>(from), count));
    return place == std::string_view::npos ? nullptr : from + place;
}

}  // namespace

namespace {
bool MayBeDatabaseListHeader(std::string_view line) {
    return line.starts_with("(X,Y)") || line.starts_with("Coord");
}
// MayBeHeader for a line that holds the header pairs `held`.
bool MayBeHeaderHolding(std::string_view line, unsigned held) {
    return held != 0 || MayBeDatabaseListHeader(line);
}
}  // namespace

namespace {
// A failed read of the capture ended its text early: the run stops with the
// run-time error, not as a capture that broke a layout.
bool ReadFailed(RunState& state) {
    if (state.capture.ReadError().Ok()) return false;
    state.capture_error = false;
    FileOk(state, state.capture.ReadError());
    return true;
}
}  // namespace

bool MayBeHeader(std::string_view line) {
    return MayBeHeaderHolding(line, kHeaderPairs.Held(line));
}

bool LineSkipStopsAt(std::string_view line) {
    return FindHeaderPair(reinterpret_cast<const uint8_t*>(line.data()), line.size()) != nullptr;
}

bool PairLookUpsAgree(std::string_view text) {
    return kHeaderPairs.BothWaysAgree(text) && kHeaderLinePairs.BothWaysAgree(text) &&
           FleetListPairLookUpsAgree(text);
}

bool ScanCapture(RunState& state) {
    WriteLine(state, "Searching enemy Empires data .....");
    for (bool* flag : {&state.empires_done, &state.profile_done, &state.planets_started,
                       &state.listing_read, &state.capture_error, &state.line_pending})
        *flag = false;
    while (!state.capture.AtEnd() || state.line_pending) {
        if (!state.line_pending) {
            state.capture.SkipLinesWithoutMatch(FindHeaderPair);
            state.capture.ReadLine(state.line);
        }
        state.line_pending = false;
        // A report that ends on another screen's line leaves it to be tested.
        if (state.line.starts_with(kReportStart)) ReadYearReports(state);
        unsigned held = kHeaderPairs.Held(state.line);
        if (!MayBeHeaderHolding(state.line, held)) continue;
        bool go_on = true;
        bool read = true;
        // The planet database screens first: the list's column header holds
        // "Planet Name" too. The profile's header ("Empire Name:") is never
        // the empire list's header, so the profile may come before the list
        // or without it.
        if ((HasAll(held, kPl | kLi) && Contains(state.line, kDatabaseListTitle)) ||
            (MayBeDatabaseListHeader(state.line) && IsDatabaseListHeader(state.line))) {
            ReadDatabaseList(state);
        } else if (HasAll(held, kPL) && Contains(state.line, kInfoScreenTitle)) {
            ReadInfoScreen(state);
        } else if (HasAll(held, kPl) && state.line.starts_with(kBriefPlanetHeader)) {
            go_on = ReadBriefPlanetTable(state);
        } else if (HasAll(held, kBriefFleets) && state.line.starts_with(kBriefFleetHeader)) {
            go_on = ReadBriefFleetList(state);
        } else if (HasAll(held, kReviewScreen) && state.line.starts_with(kFleetReviewStart)) {
            go_on = ReadFleetReview(state);
        } else if (HasAll(held, kReviewScreen) && state.line.starts_with(kStarbaseReviewStart)) {
            go_on = ReadStarbaseReview(state);
        } else if (HasAll(held, kFleetPrompt) && Contains(state.line, kFleetStartPrompt)) {
            state.fleets_from_first = StartsWithFirstFleet(state.line);
        } else if (!state.empires_done && HasAll(held, kNa) &&
                   Contains(state.line, kEmpireListHeader) &&
                   !Contains(state.line, kProfileNameLabel)) {
            go_on = ReadEmpireList(state);
        } else if (!state.profile_done && HasAll(held, kNa) &&
                   Contains(state.line, kProfileHeader)) {
            go_on = ReadProfile(state);
        } else if (!state.listing_read && HasAll(held, kLi) &&
                   Contains(state.line, kPlanetListingHeader)) {
            go_on = ReadPlanetListing(state);
        } else if (HasAll(held, kPl | kNa) &&
                   (Contains(state.line, kPlanetReport[0].label) ||
                    (state.planets_started && Contains(state.line, kPlanetReportStart)))) {
            // A single report (the game shows one when the player reviews a
            // planet) is read wherever it stands.
            go_on = ReadPlanetReport(state, false);
        } else {
            read = false;
        }
        if (go_on && state.line_pending) continue;
        // A reader leaves its last line in state.line; the fleet list ends on
        // the starbase header, which is then acted on in the same pass.
        if (read) held = kHeaderPairs.Held(state.line);
        if (go_on && HasAll(held, kDetailed) && Contains(state.line, "(detailed)")) {
            go_on = ReadFleetList(state);
            held = kHeaderPairs.Held(state.line);
        }
        if (go_on && HasAll(held, kStarbases) && StarbaseHeaderLayout(state.line))
            go_on = ReadStarbaseList(state);
        if (!go_on) {
            ReadFailed(state);
            return false;
        }
    }
    return !ReadFailed(state);
}

}  // namespace harvex
