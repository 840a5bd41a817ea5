// A small game database written into the current directory for viewer
// tests: planets of every kind of owner, a grid planet without a record,
// planets with and without available values, a cell with four fleets of
// different orders, a starbase and the player's profile.
#pragma once

#include <string>

#include "common/records.h"

namespace quindar::testing {

// Cells of the fixture.
struct FixtureCell {
    int x;
    int y;
};
inline constexpr FixtureCell kMine{10, 20};        // owner 0, "Homeworld", all values
inline constexpr FixtureCell kEnemy{30, 40};       // empire 1, ENEMY
inline constexpr FixtureCell kNeutral{5, 5};       // empire 2, Neutral
inline constexpr FixtureCell kUnknown{40, 10};     // owner 100, every value N/A
inline constexpr FixtureCell kFree{20, 30};        // owner 101
inline constexpr FixtureCell kLost{15, 15};        // owner 26 (lost)
inline constexpr FixtureCell kNoRecord{7, 12};     // in the grid, no record
inline constexpr FixtureCell kNotInGrid{44, 2};    // record, grid byte 0, empire 2
inline constexpr FixtureCell kFourFleets{25, 25};  // fleets 1-4: guard, join, seek, no orders
inline constexpr FixtureCell kOneFleet{12, 8};     // fleet 5
inline constexpr FixtureCell kStarbase{35, 20};    // starbase 1

// Writes Planets.Pos, Planets.dat, Imperi.Dat, Navi.Dat, StarBase.Dat and
// Profilo.Dat.
void WriteFixtureData();
// The profile written to Profilo.Dat.
ec::ProfileRecord FixtureProfile();

// A fresh temporary directory that is the current directory while it lives.
class TempWorkDir {
  public:
    TempWorkDir();
    ~TempWorkDir();
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::string previous_;
};

}  // namespace quindar::testing

namespace quindar::testing {

// Cells of the moving-ships data: three fleets and a fourth leave one cell,
// fleets that do not move, a fleet heading for row 0, a fleet whose line
// crosses the only planet, and a moving and a resting starbase.
inline constexpr FixtureCell kShipsHome{20, 20};    // fleets 1-4
inline constexpr FixtureCell kShipsPlanet{16, 26};  // the player's planet
// Writes Planets.Pos and Planets.dat with the one planet, an empty
// Imperi.Dat, and Navi.Dat and StarBase.Dat with the ships.
void WriteMovingShipsData();

}  // namespace quindar::testing
