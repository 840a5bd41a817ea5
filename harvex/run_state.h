// The state of one Harvex run, shared by the flow, the scanner and every
// report reader. One instance lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/file_names.h"
#include "common/records.h"
#include "common/text_reader.h"
#include "conkit/console.h"
#include "conkit/windows.h"
#include "known_planets.h"

namespace harvex {

// The data files as Harvex spells them (the shared names in
// common/file_names.h). The captured planets are written under the
// database's name in Harvex's own spelling while the database itself stands
// aside as Planets.Tmp.
inline constexpr const char* kDatabaseFile = ec::kPlanetsFile;
inline constexpr const char* kNewPlanetsFile = "Planets.Dat";  // captured planets
inline constexpr const char* kOldPlanetsFile = "Planets.Tmp";  // database under update
inline constexpr const char* kFleetsFile = ec::kFleetsFile;
inline constexpr const char* kStarbasesFile = ec::kStarbasesFile;
inline constexpr const char* kEmpiresFile = ec::kEmpiresFile;
inline constexpr const char* kProfileFile = ec::kProfileFile;

enum class PlanetsWindow { kNotYetOpened, kOpen, kClosed };

struct RunState {
    // The console everything is written to. `owned_console`, when set, is
    // the same console, released at the end of the program so the terminal
    // is given back.
    conkit::Console* console = nullptr;
    std::unique_ptr<conkit::Console> owned_console;
    conkit::WindowState windows;  // the window kit of a windowed run

    ec::TextReader capture;
    // The capture line read last: a view of the reader's bytes, valid until
    // the next line is read.
    std::string_view line;

    bool windowed = false;  // 80-column colour text mode at start
    int saved_mode = 0;
    PlanetsWindow planets_window = PlanetsWindow::kNotYetOpened;

    uint16_t planets_found = 0;
    uint16_t planets_updated = 0;
    uint16_t fleets_found = 0;
    uint16_t fleets_updated = 0;
    uint16_t bases_found = 0;

    // The planet files, open while the planets are captured and merged.
    // Imperi.Dat and Profilo.Dat are written whole (through a temporary
    // file) by their readers when their section is complete.
    ec::RecordFile new_planets{ec::PlanetRecord::kSize};  // Planets.Dat, captured planets
    ec::RecordFile old_planets{ec::PlanetRecord::kSize};  // Planets.Tmp, the database

    // The records of the last complete fleet list and starbase table,
    // written to Navi.Dat and StarBase.Dat once at the end of the run (a
    // later list in the same capture replaces an earlier one). Empty while
    // the capture held none.
    std::optional<std::vector<uint8_t>> fleet_list;
    std::optional<std::vector<uint8_t>> starbase_list;

    // Scanner flags.
    bool empires_done = false;
    bool profile_done = false;
    bool planets_started = false;  // a planet report has been read
    // The planet listing has been read: the capture lists all of the
    // player's planets, so the ones it does not hold are lost.
    bool listing_read = false;
    // A reader has left in state.line a line that ended its section without
    // belonging to it: the scanner looks at it again, as it may start another.
    bool line_pending = false;
    // The last "Start with which Fleet ID Number" question since the last
    // brief fleet list was answered to start with the first fleet.
    bool fleets_from_first = false;
    // A brief fleet list or a review screen was read: Navi.Dat is written
    // in ascending fleet number.
    bool fleets_by_number = false;

    // Why a run stops early. Readers return false after setting one of them;
    // only main() ends the process.
    bool capture_error = false;  // a report broke the expected layout
    ec::FileResult file_error;   // a file operation failed (run-time error)

    // The planet database has been moved to Planets.Tmp for this run; a
    // stop before the merge puts it back.
    bool database_moved = false;

    // Records under construction by the readers.
    ec::PlanetRecord planet;  // the planet reader's record (reset state: own_flag 1)
    // The last record captured at each place (x the high byte), and the
    // database's first record at each place once a brief planet table has
    // needed it: a table row takes the figures it does not show from them.
    std::unordered_map<uint16_t, ec::PlanetRecord> captured_at;
    std::optional<std::unordered_map<uint16_t, ec::PlanetRecord>> database_at;
    ec::ProfileRecord profile;  // empty at program start

    // Other empires' planets learnt from the planet database screens, in
    // capture order; folded into the database after the scan.
    std::vector<KnownPlanet> known_planets;
};

}  // namespace harvex
