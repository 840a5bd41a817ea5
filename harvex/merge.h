// Folds the captured planets into the planet database. A planet is known by
// its coordinates alone. The rules (CoordinateMerge, which applies them to
// records as they stream past) give exactly the result of applying the
// captured records one by one to the database file:
//  - each captured record replaces, whole, the first database record with
//    its coordinates, or is appended when there is none;
//  - then, when the capture held the planet listing (which lists all of the
//    player's planets), every database record with own_flag set whose
//    coordinates no captured record has is marked lost (own_flag 0, owner
//    26, empty status). Without the listing no planet is marked lost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/durable_file.h"
#include "common/records.h"

namespace harvex {

struct RunState;

// Applies `captured` to `database` held in memory and returns the indexes
// of the records marked lost, in database order; `listing_read` says
// whether the capture held the planet listing.
std::vector<std::size_t> MergePlanets(const std::vector<ec::PlanetRecord>& captured,
                                      std::vector<ec::PlanetRecord>& database, bool listing_read);

// The merge after the scan: messages, the "Update" window, the captured
// planets (state.new_planets) folded into Planets.dat (an empty database
// in a new game or where there is none) and the result written through
// `out`, which this creates and finishes but does not put in place: the
// database itself is not changed. Both files are read in blocks and the
// merged records written as they come, so the memory used does not grow
// with the database. `changed` tells whether the result differs from the
// database. False when a file operation failed.
bool MergePlanetDatabase(RunState& state, ec::DurableWriter& out, bool& changed);

}  // namespace harvex
