// What the game's planet database knows about other empires' planets, from
// the two screens of the later version that show it: the database list of
// all planets (one row per planet, paged with "More?") and the planet
// information screen. Each row or screen gives a planet record with its
// owner and the year the information was seen; after the scan they are
// folded into the planet database, where they never change the player's
// own planets and never replace newer information.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"

namespace harvex {

struct RunState;

// One planet as a database screen shows it: own_flag 0, the owner code
// (1..25 the empire #n, 100 unknown, 101 free), info_date the year seen
// (empty when never seen), the figures shown, the not-available markers
// (255, 9999) for the ones the screen does not know or does not show.
struct KnownPlanet {
    ec::PlanetRecord record;
    std::string owner_name;  // the owner's name where the screen gives it
};

// The line as it stood on the screen: a DEL (127) or backspace (8) typed
// into the capture removes itself and the character before it.
std::string ApplyTypedCorrections(std::string_view line);

// A row of the database list, such as
//   " 3, 4  Tessaly                #1     64  3051    17    0     6      6    3051"
// (coordinates, name, owner, maximum production, year seen, armies,
// batteries, current production, stored points, year scouted). False when
// the line is no such row.
bool ParseDatabaseRow(std::string_view line, KnownPlanet& planet);

// True for the two column header lines of the database list, which the game
// repeats after each page.
bool IsDatabaseListHeader(std::string_view line);

// The planet information screen, fed line by line from its "PLANET INFO"
// line to its closing rule line.
struct InfoScreen {
    KnownPlanet planet;
    bool seen = false;          // the planet info has a year ("posted YYYY")
    bool scouted = false;       // the scout info has a year
    bool has_location = false;  // the screen gave the coordinates
    bool underline_passed = false;
};

// Starts a screen from its "PLANET INFO ..." line.
InfoScreen StartInfoScreen(std::string_view line);

// Takes one line of the screen. False when the screen has ended: its
// closing rule line, or a line that holds none of its labels.
bool TakeInfoLine(std::string_view line, InfoScreen& screen);

// True when the screen gives a planet record: a location and something
// seen or scouted.
bool InfoScreenGivesPlanet(const InfoScreen& screen);

// The empire of the player: the empire numbers whose status in the empire
// list is "*" or whose name is the profile's empire name, and that name.
struct PlayerEmpire {
    std::set<int> numbers;
    std::string name;  // trimmed; empty when no profile is known
};

PlayerEmpire FindPlayerEmpire(const std::vector<ec::EmpireRecord>& empires,
                              const ec::ProfileRecord& profile);

// The planets learnt from the screens that are folded into the database:
// the last information about each planet in the capture, in the order of
// that last information, leaving out the player's own planets.
std::vector<ec::PlanetRecord> LatestForeignPlanets(const std::vector<KnownPlanet>& known,
                                                   const PlayerEmpire& player);

// True when `known`, learnt from the screens, takes the place of `current`,
// the first database record at its coordinates: that record is not the
// player's (own_flag 0) and its info_date is not later than the year seen.
bool KnownPlanetReplaces(const ec::PlanetRecord& known, const ec::PlanetRecord& current);

// Folds the planets learnt from the screens into `database`. The last
// information about a planet in the capture wins. A planet of the player's
// own empire is skipped, and so is a database record with own_flag 1; a
// record is replaced only when the year seen is not older than its
// info_date, and added when the database has none at those coordinates.
// Returns the number of records replaced or added.
std::size_t ApplyKnownPlanets(const std::vector<KnownPlanet>& known,
                              std::vector<ec::PlanetRecord>& database, const PlayerEmpire& player);

// A record of which nothing is known yet: own_flag 0, owner unknown, every
// figure not available (255, 9999), name, date and status empty.
ec::PlanetRecord UnknownPlanetRecord();

// The readers the scanner starts: on the list's title or a column header
// line, and on a "PLANET INFO" line. Each appends what it learns to
// state.known_planets and writes "Reading planet database ....." with the
// count of planets the screen gave.
void ReadDatabaseList(RunState& state);
void ReadInfoScreen(RunState& state);

}  // namespace harvex
