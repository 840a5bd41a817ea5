// The galaxy map in the map viewport: the grid with its numbers, the planet
// marks of the position grid and of the planet index, the player's fleets and
// starbases, and the cell info box that sums up the planet under the pointer.
// Each operation draws one layer; the command loops decide when.
#pragma once

#include <cstdint>

#include "quindar/viewer.h"

namespace quindar {

// Mark offsets of the n-th fleet drawn in one cell (n from 1), and of a
// starbase, from the cell centre.
inline constexpr int FleetMarkDx(int n) { return n <= 1 ? -3 : (n == 2 ? 0 : 3); }
inline constexpr int kFleetMarkDy = -3;
inline constexpr int kStarbaseMarkDx = 3;
inline constexpr int kStarbaseMarkDy = 3;

// Who-is colours of slots 1 to 7.
inline constexpr int kWhoIsColours[7] = {15, 14, 9, 6, 5, 1, 3};

// The colour of a planet with a record, by owner code; owner codes that name
// no entry of the empire table show as unknown.
int OwnerColour(const Tables& tables, uint8_t owner);
// The colour of an empire's status text in the lists of empires: ENEMY red,
// Neutral green, Dead grey, anything else yellow.
int StatusColour(const ec::EmpireRecord& empire);
// The owner colour with the who-is override applied.
int MapOwnerColour(const Viewer& v, uint8_t owner);

// Reads planet record `record_number` (from 1) of the open Planets.dat; a
// failed seek or read stops the program with the run-time error report.
ec::PlanetRecord ReadPlanetRecord(Tables& tables, int record_number);

void DrawGrid(Viewer& v);
void DrawGridPlanets(Viewer& v, bool dim);
void DrawIndexedPlanets(Viewer& v);
void DrawPlanetMark(Viewer& v, int x, int y, int entry, bool has_record);
void HighlightCell(Viewer& v, int x, int y);
void DrawFleetsAndStarbases(Viewer& v);
// Redraws the box only when the cursor cell changed.
void UpdateCellInfoBox(Viewer& v);
// Draws the box anew for the planet at `cell`: empty for no cell, a cell
// the position grid does not hold, or a planet without a record.
void DrawCellInfoBox(Viewer& v, Cell cell);

}  // namespace quindar
