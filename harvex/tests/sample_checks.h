// Checks of the data files that the real harvex binary leaves after a run
// on a sample capture: every field of every record against a table of what
// the capture holds, and the run itself with its output lines.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"
#include "conkit/headless.h"
#include "harvex/flow.h"
#include "harvex_test_support.h"

namespace harvex::testing {

// Expected values for one planet record, compared field by field in CheckPlanets; info_date
// defaults to empty, and that is the value expected whenever a row leaves it out.
struct PlanetRow {
    int x, y, own_flag, owner;
    std::string name;  // as captured: 20 columns, trailing blanks included
    int present, potential, armies, batteries, possible_armies, possible_batteries;
    int armies_line_value, points, efficiency;
    std::string status;
    std::string info_date = "";
};

// The two-letter ship columns map to battleships, cruisers, destroyers, scouts, transports, armies
// and etacs, in that order.
struct FleetRow {
    int number, x, y, speed, max_speed, roe;
    int bb, ca, dd, sc, tt, ar, et;
    std::string orders;
    int target_x, target_y, time;
};

// escort and mission are compared as whole strings, trailing blanks included, so a row must hold
// the field's full text.
struct StarbaseRow {
    int number;
    std::string escort;
    int x, y, dest_x, dest_y;
    std::string mission;
};

// Each field is the column text as stored, leading blanks included, since CheckEmpires compares
// strings and not numbers.
struct EmpireRow {
    std::string name, id, planets, production, status;
};

// Pads the name to the 24-column width of the empire list, so a table row can give the name bare
// while the ID, counts and status are kept exactly as written.
inline EmpireRow E(const std::string& name, const std::string& id, const std::string& planets,
                   const std::string& production, const std::string& status) {
    return {Pad(name, 24), id, planets, production, status};
}

template <typename T>
std::vector<T> ReadRecords(const std::string& name) {
    // Reading whole records alone would not reveal a few bytes left over at the end. The size
    // check catches them: two records plus three bytes leaves a remainder of 3. The records read
    // are returned even when either expectation fails.
    std::vector<T> out;
    EXPECT_EQ(ec::ReadAllRecords(name, out), ec::IoError::kNone) << name;
    EXPECT_EQ(FileBytes(ec::ResolveName(name)).size() % T::kSize, 0u)
        << name << " has a partial record";
    return out;
}

inline void CheckPlanets(const std::vector<PlanetRow>& rows) {
    const auto records = ReadRecords<ec::PlanetRecord>("Planets.dat");
    // ASSERT rather than EXPECT: on a count mismatch the loop would index past the end of one
    // vector, so the check stops here.
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const PlanetRow& e = rows[i];
        const ec::PlanetRecord& r = records[i];
        // The trace names the record by its 1-based position and its name, so a failure points at
        // the row of the table.
        SCOPED_TRACE("planet record " + std::to_string(i + 1) + " (" + e.name + ")");
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.own_flag, e.own_flag);
        EXPECT_EQ(r.owner, e.owner);
        EXPECT_EQ(r.name.Str(), e.name);
        EXPECT_EQ(r.info_date.Str(), e.info_date);
        EXPECT_EQ(r.present_production, e.present);
        EXPECT_EQ(r.potential_production, e.potential);
        EXPECT_EQ(r.armies, e.armies);
        EXPECT_EQ(r.ground_batteries, e.batteries);
        EXPECT_EQ(r.possible_armies, e.possible_armies);
        EXPECT_EQ(r.possible_batteries, e.possible_batteries);
        EXPECT_EQ(r.armies_line_value, e.armies_line_value);
        EXPECT_EQ(r.available_points, e.points);
        EXPECT_EQ(r.efficiency, e.efficiency);
        // spare has no column in the table and is always expected to be zero.
        EXPECT_EQ(r.spare, 0);
        EXPECT_EQ(r.status.Str(), e.status);
    }
}

inline void CheckFleets(const std::vector<FleetRow>& rows) {
    const auto records = ReadRecords<ec::FleetRecord>("Navi.Dat");
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const FleetRow& e = rows[i];
        const ec::FleetRecord& r = records[i];
        SCOPED_TRACE("fleet record " + std::to_string(i + 1));
        // kind has no column either; every fleet record is expected to hold 0 there.
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.number, e.number);
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.speed, e.speed);
        EXPECT_EQ(r.max_speed, e.max_speed);
        EXPECT_EQ(r.roe, e.roe);
        EXPECT_EQ(r.battleships, e.bb);
        EXPECT_EQ(r.cruisers, e.ca);
        EXPECT_EQ(r.destroyers, e.dd);
        EXPECT_EQ(r.scouts, e.sc);
        EXPECT_EQ(r.transports, e.tt);
        EXPECT_EQ(r.armies, e.ar);
        EXPECT_EQ(r.etacs, e.et);
        EXPECT_EQ(r.orders.Str(), e.orders);
        EXPECT_EQ(r.target_x, e.target_x);
        EXPECT_EQ(r.target_y, e.target_y);
        EXPECT_EQ(r.time, e.time);
    }
}

inline void CheckStarbases(const std::vector<StarbaseRow>& rows) {
    const auto records = ReadRecords<ec::StarbaseRecord>("StarBase.Dat");
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StarbaseRow& e = rows[i];
        const ec::StarbaseRecord& r = records[i];
        SCOPED_TRACE("starbase record " + std::to_string(i + 1));
        // As with fleets, every starbase record must have kind 0.
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(r.number, e.number);
        EXPECT_EQ(r.escort.Str(), e.escort);
        EXPECT_EQ(r.x, e.x);
        EXPECT_EQ(r.y, e.y);
        EXPECT_EQ(r.dest_x, e.dest_x);
        EXPECT_EQ(r.dest_y, e.dest_y);
        EXPECT_EQ(r.mission.Str(), e.mission);
    }
}

// Rows are matched to records by position, so the table must follow the file's record order.
inline void CheckEmpires(const std::vector<EmpireRow>& rows) {
    const auto records = ReadRecords<ec::EmpireRecord>("Imperi.Dat");
    ASSERT_EQ(records.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const EmpireRow& e = rows[i];
        const ec::EmpireRecord& r = records[i];
        SCOPED_TRACE("empire record " + std::to_string(i + 1) + " (" + e.name + ")");
        EXPECT_EQ(r.name.Str(), e.name);
        EXPECT_EQ(r.id.Str(), e.id);
        EXPECT_EQ(r.planets.Str(), e.planets);
        EXPECT_EQ(r.production.Str(), e.production);
        EXPECT_EQ(r.status.Str(), e.status);
    }
}

inline void CheckProfile(const std::vector<std::string>& fields) {
    const auto records = ReadRecords<ec::ProfileRecord>("Profilo.Dat");
    ASSERT_EQ(records.size(), 1u);
    const ec::ProfileRecord& p = records[0];
    // The pairs follow the record's field order, so `fields` is positional, and each mismatch
    // names its field. All 28 values are compared as their stored text, leading blanks included.
    const std::vector<std::pair<const char*, std::string>> actual = {
        {"empire_name", p.empire_name.Str()},
        {"planet_count", p.planet_count.Str()},
        {"planet_rank", p.planet_rank.Str()},
        {"present_production", p.present_production.Str()},
        {"production_rank", p.production_rank.Str()},
        {"potential_production", p.potential_production.Str()},
        {"tax_rate", p.tax_rate.Str()},
        {"available_points", p.available_points.Str()},
        {"max_fleets", p.max_fleets.Str()},
        {"efficiency", p.efficiency.Str()},
        {"current_fleets", p.current_fleets.Str()},
        {"destroyers_active", p.destroyers_active.Str()},
        {"destroyers_stardock", p.destroyers_stardock.Str()},
        {"cruisers_active", p.cruisers_active.Str()},
        {"cruisers_stardock", p.cruisers_stardock.Str()},
        {"battleships_active", p.battleships_active.Str()},
        {"battleships_stardock", p.battleships_stardock.Str()},
        {"scouts_active", p.scouts_active.Str()},
        {"scouts_stardock", p.scouts_stardock.Str()},
        {"transports_active", p.transports_active.Str()},
        {"transports_stardock", p.transports_stardock.Str()},
        {"etacs_active", p.etacs_active.Str()},
        {"etacs_stardock", p.etacs_stardock.Str()},
        {"starbases_active", p.starbases_active.Str()},
        {"starbases_stardock", p.starbases_stardock.Str()},
        {"armies", p.armies.Str()},
        {"ground_batteries", p.ground_batteries.Str()},
        {"autopilot", p.autopilot.Str()},
    };
    // Catches a table with a field too many or too few before the positional loop pairs them
    // wrongly.
    ASSERT_EQ(actual.size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(actual[i].second, fields[i]) << "profile field " << actual[i].first;
    }
}

inline std::vector<std::string> OutputLines(const std::string& name) {
    // Binary mode and the CR strip below make output with CR LF line ends and output with LF-only
    // ends give the same lines. A missing file yields an empty vector, and a last line without a
    // newline is still kept.
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

inline bool Has(const std::vector<std::string>& lines, const std::string& line) {
    // Matches a whole line exactly, so trailing blanks in `line` count.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class SampleRun : public TempDirTest {
  protected:
    // Runs harvex on the sample with standard input closed; the output goes
    // to `out`. Returns the exit code.
    int Run(const std::string& sample, const std::string& out) {
        // Overwriting lets several runs share one folder. The sample is taken by its bare name, as
        // harvex is given it.
        std::filesystem::copy_file(std::filesystem::path(SAMPLES_DIR) / sample, sample,
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string command =
            std::string("'") + HARVEX_BINARY + "' " + sample + " </dev/null >" + out + " 2>&1";
        const int status = std::system(command.c_str());
        // A run killed by a signal reports -1 rather than a status that could pass for an exit
        // code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// Keeps the screen rows `first` to `last` as they stand at every key wait.
class KeyWaitRecorder : public conkit::HeadlessBackend {
  public:
    KeyWaitRecorder(conkit::HeadlessOptions options, int first, int last)
        : conkit::HeadlessBackend(options), first_(first), last_(last) {}
    // Screen rows and columns are 1-based over an 80-column grid, so row 21, column 1 is cell
    // 1600. Only the characters are kept, not their attributes. The rows are copied before the
    // base class hands back the queued key.
    conkit::KeyStroke WaitKey() override {
        std::vector<std::string> rows;
        for (int row = first_; row <= last_; ++row) {
            std::string text;
            for (int col = 1; col <= 80; ++col) {
                text.push_back(static_cast<char>(LastShown().cells[(row - 1) * 80 + (col - 1)].ch));
            }
            rows.push_back(text);
        }
        screens.push_back(rows);
        return conkit::HeadlessBackend::WaitKey();
    }
    // One entry per key wait, each holding last - first + 1 strings of 80 characters.
    std::vector<std::vector<std::string>> screens;

  private:
    int first_;
    int last_;
};

// Runs Harvex in this process in colour mode on a sample of samples/ (copied
// into the current folder) with two keys queued for its key waits. Returns
// the screen rows `first` to `last` at each key wait; `state` keeps the run
// state for the checks.
inline std::vector<std::vector<std::string>> RunWindowed(const std::string& sample, int first,
                                                         int last, RunState& state) {
    // No overwrite option: the copy fails if the sample is already in the folder.
    std::filesystem::copy_file(std::filesystem::path(SAMPLES_DIR) / sample, sample);
    auto backend = std::make_unique<KeyWaitRecorder>(
        conkit::HeadlessOptions{conkit::kModeColour80, conkit::kEquipmentColour80}, first, last);
    // The raw pointer is taken before ownership moves into the console, and it stays valid for as
    // long as `con` lives. The two queued spaces answer the run's key waits.
    KeyWaitRecorder* recorder = backend.get();
    recorder->PushKeys("  ");
    conkit::Console con(std::move(backend));
    // The console is set only for this run and cleared before `con` goes out of scope, so `state`
    // keeps no pointer to a destroyed console.
    state.console = &con;
    EXPECT_EQ(RunHarvex(state, {sample}), 0);
    state.console = nullptr;
    // The screens are copied out here, before `con` and the recorder it owns are destroyed.
    return recorder->screens;
}

}  // namespace harvex::testing
