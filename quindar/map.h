// The galaxy map in the map viewport: the grid with its numbers, the planet
// marks of the position grid and of the planet index, the player's fleets and
// starbases, and the cell info box that sums up the planet under the pointer.
// Each operation draws one layer from the tables it is given; the command
// loops decide when.
#pragma once

#include <cstdint>

#include "quindar/owner_facts.h"
#include "quindar/viewer.h"

namespace quindar {

// Mark offsets of the n-th fleet drawn in one cell (n from 1), and of a
// starbase, from the cell centre.
inline constexpr int FleetMarkDx(int n) { return n <= 1 ? -3 : (n == 2 ? 0 : 3); }
inline constexpr int kFleetMarkDy = -3;
inline constexpr int kStarbaseMarkDx = 3;
inline constexpr int kStarbaseMarkDy = 3;

// Fleet marks drawn so far in each cell, indexed [x][y] for 1 to 45: the n-th
// fleet of a cell takes the n-th mark place. Each drawing keeps its own.
using FleetCounts = std::array<std::array<uint8_t, ec::kGalaxySize + 1>, ec::kGalaxySize + 1>;

void DrawGrid(Canvas c);
void DrawGridPlanets(Canvas c, const ec::PositionGrid& grid, bool dim);
void DrawIndexedPlanets(Canvas c, const Tables& t, const WhoIsList& who_is);
// The mark of the planet at `cell`: in its owner colour when it has a
// record (index entry `entry`), else in light grey.
void DrawPlanetMark(Canvas c, const Tables& t, const WhoIsList& who_is, Cell cell, int entry,
                    bool has_record);
void HighlightCell(Canvas c, Cell cell);
// The player's fleets and starbases, then the enemy fleet contacts.
void DrawFleetsAndStarbases(Canvas c, const Tables& t, const WhoIsList& who_is);
// Draws the box anew for the planet at `cell`: empty for no cell, a cell
// the position grid does not hold, or a planet without a record.
void DrawCellInfoBox(Canvas c, const Tables& t, Cell cell);

// The map window's planets: the grid planets dimmed, then the indexed ones.
void DrawKnownPlanets(Canvas c, const Tables& t, const WhoIsList& who_is);

}  // namespace quindar
