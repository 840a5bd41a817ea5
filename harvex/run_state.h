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
#include "year_reports.h"

namespace harvex {

// The data files as Harvex spells them (the shared names in
// common/file_names.h). Names are matched without regard to letter case
// (ec::ResolveName).
inline constexpr const char* kDatabaseFile = ec::kPlanetsFile;
// The name the captured planets' scratch file goes by in messages.
inline constexpr const char* kNewPlanetsFile = "Planets.Dat";  // Harvex's own spelling
// The database as an interrupted run of an earlier version left it.
inline constexpr const char* kOldPlanetsFile = ec::kInterruptedPlanetsFile;
inline constexpr const char* kFleetsFile = ec::kFleetsFile;
inline constexpr const char* kStarbasesFile = ec::kStarbasesFile;
inline constexpr const char* kEmpiresFile = ec::kEmpiresFile;
inline constexpr const char* kProfileFile = ec::kProfileFile;

enum class PlanetsWindow { kNotYetOpened, kOpen, kClosed };

struct RunState;
// Where a run reads the data file `name` as it stood before the run: the
// data folder, or the baseline folder of a --follow run.
std::string BaselineName(const RunState& state, std::string_view name);

struct RunState {
    // The console everything is written to. `owned_console`, when set, is
    // the same console, released at the end of the program so the terminal
    // is given back.
    conkit::Console* console = nullptr;
    std::unique_ptr<conkit::Console> owned_console;
    conkit::WindowState windows;  // the window kit of a windowed run

    std::string capture_name;  // as given, with .CAP added to a name without a dot
    // The folder a relative capture name is found from, when the program
    // works in another folder than the one it was started in (-C DIR).
    std::string capture_folder;
    std::string capture_path;  // the capture as opened
    // --new-game: the run starts from empty data files (the old ones go to
    // the history) and takes a capture of any empire.
    bool new_game = false;

    // A run of --follow: the data files as they stood before the session
    // are read from `baseline_folder` (the files in the data folder may hold
    // an earlier update of the same session); the history entry and the
    // backups are made by the first update that changes a file, with every
    // data file in the entry (`history_kept` once that is done).
    std::string baseline_folder;
    bool history_kept = false;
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

    // The planet files: the captured planets (a scratch file without a name,
    // which the planet reports are appended to) and the database, read by
    // the merge.
    ec::RecordFile new_planets{ec::PlanetRecord::kSize};
    ec::RecordFile old_planets{ec::PlanetRecord::kSize};

    // What the sections read, written to their files only at the end of a
    // run that succeeded (UpdateDataFiles): the empire list (Imperi.Dat),
    // the profile (state.profile when profile_done, Profilo.Dat), and the
    // records of the last complete fleet list and starbase table (Navi.Dat,
    // StarBase.Dat; a later list in the same capture replaces an earlier
    // one). Empty while the capture held none.
    std::optional<std::vector<ec::EmpireRecord>> empire_list;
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

    // What the reports of the past year gave, applied after the scan.
    YearReportsState year_reports;
};

inline std::string BaselineName(const RunState& state, std::string_view name) {
    if (state.baseline_folder.empty()) return std::string(name);
    return state.baseline_folder + "/" + std::string(name);
}

}  // namespace harvex
