// The review screens of one fleet ("Fleet ID:") and of one starbase
// ("Starbase ID:"): labelled lines read by their tables
// (report_layouts.h) into a record that updates the run's fleets or
// starbases. Only a screen read to its closing rule line is stored.
#pragma once

#include <bitset>
#include <string_view>

#include "common/records.h"

namespace harvex {

struct RunState;

// What a screen gave so far: the record and which of its table's lines it
// showed (bit i for line i of the table).
template <typename Record>
struct Reviewed {
    Record record;
    std::bitset<8> shown;
    bool in_ships = false;  // the lines under "Composition:" follow
};

enum class ReviewStep {
    kGoOn,    // a line of the screen, taken
    kClosed,  // the closing rule line
    kOther,   // a line that is not of the screen: the screen is cut there
    kBroken,  // a line of the screen whose value does not convert
};

ReviewStep TakeFleetReviewLine(std::string_view line, Reviewed<ec::FleetRecord>& review);
ReviewStep TakeStarbaseReviewLine(std::string_view line, Reviewed<ec::StarbaseRecord>& review);

// The record held updated with what the screen showed; a fleet new to the
// player's list has its speed not available.
ec::FleetRecord ApplyFleetReview(const Reviewed<ec::FleetRecord>& review,
                                 const ec::FleetRecord* held);
ec::StarbaseRecord ApplyStarbaseReview(const Reviewed<ec::StarbaseRecord>& review,
                                       const ec::StarbaseRecord* held);

// Started on the screen's first line. False when the run must stop.
bool ReadFleetReview(RunState& state);
bool ReadStarbaseReview(RunState& state);

}  // namespace harvex
