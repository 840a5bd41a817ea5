/*
 * Writes a small game database into the current directory for the viewer tests. Record builders
 * fill planets, empires and fleets with fixed, recognisable values. WriteAll writes each vector
 * through a RecordFile sized to the record type. WriteFixtureData and WriteMovingShipsData write
 * two different data sets. The tests open a TempWorkDir first, so these files land in a fresh
 * directory that is removed afterwards.
 */
#include "fixture_data.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"

namespace quindar::testing {
namespace {

// T must supply kSize and be writable by RecordFile::Write. An empty vector still creates the file
// with no records. A failed create or write throws std::runtime_error, and gtest reports that as a
// test failure.
template <typename T>
void WriteAll(const char* name, const std::vector<T>& records) {
    ec::RecordFile file(T::kSize);
    if (file.Create(name) != ec::IoError::kNone)
        throw std::runtime_error("cannot create fixture file");
    for (const T& r : records) {
        if (file.Write(r) != ec::IoError::kNone)
            throw std::runtime_error("cannot write fixture file");
    }
    file.Close();
}

ec::PlanetRecord Planet(FixtureCell c, uint8_t owner, const char* name) {
    ec::PlanetRecord p;
    p.x = static_cast<uint8_t>(c.x);
    p.y = static_cast<uint8_t>(c.y);
    // own_flag is set only for owner 0, the player's planets.
    p.own_flag = owner == 0 ? 1 : 0;
    p.owner = owner;
    p.name.Set(name);
    // These fixed values let panel tests look for known numbers on every planet built here.
    p.present_production = 40;
    p.potential_production = 77;
    p.armies = 120;
    p.ground_batteries = 35;
    p.efficiency = 88;
    return p;
}

// Every empire gets the same planets and production strings, so only the name, id and status tell
// them apart.
ec::EmpireRecord Empire(const char* name, const char* id, const char* status) {
    ec::EmpireRecord e;
    e.name.Set(name);
    e.id.Set(id);
    e.planets.Set("  7");
    e.production.Set("   310");
    e.status.Set(status);
    return e;
}

ec::FleetRecord Fleet(int number, FixtureCell c, const char* orders = "Guard/blockade world") {
    ec::FleetRecord f;
    f.number = static_cast<int16_t>(number);
    f.x = static_cast<uint8_t>(c.x);
    f.y = static_cast<uint8_t>(c.y);
    f.speed = 3;
    f.max_speed = 6;
    f.destroyers = 2;
    f.orders.Set(orders);
    return f;
}

}  // namespace

// The grid marks eight cells with 1. kNoRecord is marked but has no planet record, and kNotInGrid
// has a record but is left at 0 in the grid.
void WriteFixtureData() {
    ec::PositionGrid grid;
    for (FixtureCell c :
         {kMine, kEnemy, kNeutral, kUnknown, kFree, kLost, kNoRecord, kFourFleets}) {
        grid.Cell(c.x, c.y) = 1;
    }
    WriteAll("Planets.Pos", std::vector<ec::PositionGrid>{grid});

    // The empires are numbered 1 and 2 in file order, which matches the owners of the Dread and
    // Bazaar planets.
    WriteAll("Imperi.Dat", std::vector<ec::EmpireRecord>{
                               Empire("The Grey Legion          ", "AB", "ENEMY"),
                               Empire("Merchant Princes of Vega ", "CD", "Neutral"),
                           });

    // Owner 100 with the 255 and 9999 values makes the planet the one whose values are all
    // unavailable.
    ec::PlanetRecord unknown = Planet(kUnknown, 100, "Farpoint");
    unknown.potential_production = 255;
    unknown.armies = 9999;
    unknown.ground_batteries = 9999;
    unknown.efficiency = 255;
    WriteAll("Planets.dat", std::vector<ec::PlanetRecord>{
                                Planet(kMine, 0, "Homeworld Prime Station   "),
                                Planet(kEnemy, 1, "Dread"),
                                Planet(kNeutral, 2, "Bazaar"),
                                unknown,
                                Planet(kFree, 101, "Wild"),
                                Planet(kLost, 26, "Fallen"),
                                Planet(kNotInGrid, 2, "Hidden"),
                            });

    // With the two destroyers set by Fleet, the attack power is 9·2 + 3·5 + 1·2 = 35, the figure
    // the fleet panel shows for this fleet.
    ec::FleetRecord seeking = Fleet(3, kFourFleets, "Seek Home");
    seeking.battleships = 2;
    seeking.cruisers = 5;
    seeking.target_x = 10;
    seeking.target_y = 20;
    seeking.time = 4;
    seeking.roe = 6;
    // Fleets 1 to 4 share kFourFleets, each with different orders, and fleet 5 sits alone at
    // kOneFleet.
    WriteAll("Navi.Dat",
             std::vector<ec::FleetRecord>{
                 Fleet(1, kFourFleets), Fleet(2, kFourFleets, "Join fleet #1 now"), seeking,
                 Fleet(4, kFourFleets, "No standing orders"), Fleet(5, kOneFleet)});
    ec::StarbaseRecord base;
    base.number = 1;
    base.x = static_cast<uint8_t>(kStarbase.x);
    base.y = static_cast<uint8_t>(kStarbase.y);
    // The destination equals the position, so the starbase is at rest.
    base.dest_x = base.x;
    base.dest_y = base.y;
    base.escort.Set("None");
    base.mission.Set("Guard");
    WriteAll("StarBase.Dat", std::vector<ec::StarbaseRecord>{base});

    WriteAll("Profilo.Dat", std::vector<ec::ProfileRecord>{FixtureProfile()});
}

// The fields are preformatted strings, padded the way they are stored. Tests can compare what the
// viewer shows against this same record.
ec::ProfileRecord FixtureProfile() {
    ec::ProfileRecord p;
    p.empire_name.Set("Star Wolves");
    p.planet_count.Set(" 12");
    p.planet_rank.Set("#3");
    p.present_production.Set("   410");
    p.production_rank.Set("#2");
    p.potential_production.Set("   560");
    p.tax_rate.Set("40%");
    p.available_points.Set("  1250");
    p.max_fleets.Set("    20");
    p.efficiency.Set("    93");
    p.current_fleets.Set("     5");
    p.destroyers_active.Set("    14");
    p.destroyers_stardock.Set("     2");
    p.cruisers_active.Set("     6");
    p.cruisers_stardock.Set("     0");
    p.battleships_active.Set("     2");
    p.battleships_stardock.Set("     1");
    p.scouts_active.Set("     3");
    p.scouts_stardock.Set("     0");
    p.transports_active.Set("     8");
    p.transports_stardock.Set("     0");
    p.etacs_active.Set("     1");
    p.etacs_stardock.Set("     0");
    p.starbases_active.Set("  1");
    p.starbases_stardock.Set("  0");
    p.armies.Set("   220");
    p.ground_batteries.Set("    75");
    p.autopilot.Set("OFF");
    return p;
}

TempWorkDir::TempWorkDir() {
    // The previous directory is saved before the change so the destructor can return to it.
    previous_ = std::filesystem::current_path().string();
    std::string pattern = (std::filesystem::temp_directory_path() / "quindar-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs the string's writable buffer, and
    // path_ is taken only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
}

TempWorkDir::~TempWorkDir() {
    std::error_code ec;
    // The error_code overloads keep the destructor from throwing. The test leaves the directory
    // before it is removed.
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace quindar::testing

namespace quindar::testing {

// This data set has one planet of owner 0 and an empty empire file. Fleets 1 to 4 leave kShipsHome
// for four different targets. Fleet 6's target is its own cell. Fleets 5 and 7 aim at row 0. Fleet
// 8's target is kShipsPlanet.
void WriteMovingShipsData() {
    ec::PositionGrid grid;
    grid.Cell(kShipsPlanet.x, kShipsPlanet.y) = 1;
    WriteAll("Planets.Pos", std::vector<ec::PositionGrid>{grid});
    WriteAll("Planets.dat", std::vector<ec::PlanetRecord>{Planet(kShipsPlanet, 0, "Crossroads")});
    WriteAll("Imperi.Dat", std::vector<ec::EmpireRecord>{});
    auto moving = [](int number, FixtureCell at, int to_x, int to_y) {
        ec::FleetRecord f = Fleet(number, at);
        f.target_x = static_cast<uint8_t>(to_x);
        f.target_y = static_cast<uint8_t>(to_y);
        return f;
    };
    WriteAll("Navi.Dat", std::vector<ec::FleetRecord>{
                             moving(1, kShipsHome, 30, 20), moving(2, kShipsHome, 20, 30),
                             moving(3, kShipsHome, 10, 10), moving(4, kShipsHome, 30, 30),
                             moving(5, {10, 34}, 0, 0), moving(6, {12, 34}, 12, 34),
                             moving(7, {14, 34}, 14, 0), moving(8, {22, 22}, 16, 26)});
    // Starbase 1 moves from 21,18 to 21,24, and starbase 2's destination is its own cell. Escort
    // and mission keep their default values.
    auto base = [](int number, FixtureCell at, FixtureCell to) {
        ec::StarbaseRecord b;
        b.number = static_cast<int16_t>(number);
        b.x = static_cast<uint8_t>(at.x);
        b.y = static_cast<uint8_t>(at.y);
        b.dest_x = static_cast<uint8_t>(to.x);
        b.dest_y = static_cast<uint8_t>(to.y);
        return b;
    };
    WriteAll("StarBase.Dat", std::vector<ec::StarbaseRecord>{base(1, {21, 18}, {21, 24}),
                                                             base(2, {30, 15}, {30, 15})});
}

}  // namespace quindar::testing
