// The state of one Harvex run, shared by the flow, the scanner and every
// report reader. One instance lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "common/text_reader.h"
#include "conkit/console.h"
#include "conkit/windows.h"
#include "known_planets.h"

namespace harvex {

// The data files as Harvex spells them. Names are matched without regard
// to letter case (ec::ResolveName).
inline constexpr const char* kDatabaseFile = "Planets.dat";
inline constexpr const char* kNewPlanetsFile = "Planets.Dat";   // captured planets
inline constexpr const char* kOldPlanetsFile = "Planets.Tmp";   // database under update
inline constexpr const char* kScratchPlanetsFile = "Planets.New";  // merged, before it is put in place
inline constexpr const char* kFleetsFile = "Navi.Dat";
inline constexpr const char* kStarbasesFile = "StarBase.Dat";
inline constexpr const char* kEmpiresFile = "Imperi.Dat";
inline constexpr const char* kProfileFile = "Profilo.Dat";

enum class PlanetsWindow { kNotYetOpened, kOpen, kClosed };

struct RunState {
    // The console everything is written to. `owned_console`, when set, is
    // the same console, released at the end of the program so the terminal
    // is given back.
    conkit::Console* console = nullptr;
    std::unique_ptr<conkit::Console> owned_console;
    conkit::WindowState windows;  // the window kit of a windowed run

    std::string capture_name;
    ec::TextReader capture;
    std::string line;  // the capture line read last

    bool windowed = false;  // 80-column colour text mode at start
    int saved_mode = 0;
    PlanetsWindow planets_window = PlanetsWindow::kNotYetOpened;

    uint16_t planets_found = 0;
    uint16_t planets_updated = 0;
    uint16_t fleets_found = 0;
    uint16_t fleets_updated = 0;
    uint16_t bases_found = 0;

    // The data files, each opened by the part that writes it.
    ec::RecordFile new_planets{ec::PlanetRecord::kSize};  // Planets.Dat, captured planets
    ec::RecordFile old_planets{ec::PlanetRecord::kSize};  // Planets.Tmp, the database
    ec::RecordFile fleets_file{ec::FleetRecord::kSize};
    ec::RecordFile starbases_file{ec::StarbaseRecord::kSize};
    ec::RecordFile empires_file{ec::EmpireRecord::kSize};
    ec::RecordFile profile_file{ec::ProfileRecord::kSize};

    // Scanner flags.
    bool empires_done = false;
    bool profile_done = false;
    bool planets_started = false;  // a planet report has been read
    // The planet listing has been read: the capture lists all of the
    // player's planets, so the ones it does not hold are lost.
    bool listing_read = false;
    bool capture_error = false;

    // The planet database has been moved to Planets.Tmp for this run; a
    // stop before the merge puts it back.
    bool database_moved = false;

    // Records under construction by the readers.
    ec::PlanetRecord planet;    // the planet reader's record (reset state: own_flag 1)
    ec::ProfileRecord profile;  // empty at program start

    // Other empires' planets learnt from the planet database screens, in
    // capture order; folded into the database after the scan.
    std::vector<KnownPlanet> known_planets;
};

}  // namespace harvex
