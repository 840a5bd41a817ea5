// What a yearly report says about a planet: who owns it now and the figures
// it gives. The sentences are a table of patterns (sentence_patterns.h);
// the first kind whose opening sentence the report holds decides what the
// report gives, and the other sentences of that kind fill its fields.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "common/records.h"
#include "known_planets.h"

namespace harvex {

struct YearReport;

enum class PlanetReportKind {
    kConquered,    // a planet of the player taken by an empire
    kInvadedByUs,  // a planet the player took
    kColonised,    // a new colony of the player
    kDefended,     // the player's invasion was defeated
    kBombed,       // the player's fleet bombed a planet
    kScouting,     // a scout's data or an update on a world
    kOwned,        // a world seen owned by an empire
    kUnowned,      // a free world
};

// The fields a report gives (ReportPlanet::given).
namespace given_field {
constexpr unsigned kName = 1u << 0;
constexpr unsigned kPresent = 1u << 1;
constexpr unsigned kPotential = 1u << 2;
constexpr unsigned kArmies = 1u << 3;
constexpr unsigned kBatteries = 1u << 4;
}  // namespace given_field

struct ReportPlanet {
    PlanetReportKind kind = PlanetReportKind::kScouting;
    // x, y, own_flag, owner, info_date (the report's year) and the fields
    // of `given`; the others are not read.
    ec::PlanetRecord record;
    unsigned given = 0;
    std::string owner_name;   // the empire's name as the report gives it
    std::string header_name;  // the player's planet the report comes from
    // Where the report stood in the capture: the planet reports of the
    // player and the planets of the database screens read before it, and
    // whether the planet listing had been read.
    std::size_t captured_before = 0;
    std::size_t known_before = 0;
    bool listing_before = false;
};

// What the report gives about a planet. `fault` tells a report that has
// the sentences of a kind but gives nothing, why: numbers out of range or
// no place.
struct PlanetReading {
    std::optional<ReportPlanet> planet;
    std::string fault;
};
PlanetReading ReadReportPlanet(const YearReport& report);

// Whether the report makes the planet the player's (own_flag 1).
bool MakesPlayersPlanet(PlanetReportKind kind);

// Applies the report to the record at its place (`current`, empty when
// there is none) by the year rule: a record whose info_date is later than
// the report's year stays. A record of the player's (own_flag 1) changes
// only by a report of its conquest or of the player's own taking; a report
// naming the player's own empire as the owner changes nothing. Fields the
// report does not give keep their values when the owner stays, else are
// not available; the name stays unless the report gives one. True when the
// report was applied.
bool ApplyReportPlanet(const ReportPlanet& report, std::optional<ec::PlanetRecord>& current,
                       const PlayerEmpire& player);

}  // namespace harvex
