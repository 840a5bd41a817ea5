#include "planets.h"

#include <string>

#include "common/dos_files.h"
#include "flow.h"
#include "page_prompts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

ec::PlanetRecord ResetPlanet() {
    ec::PlanetRecord planet;
    planet.own_flag = 1;
    planet.owner = ec::kOwnerPlayer;
    return planet;
}

namespace {

void OpenPlanetsWindowOnce(RunState& state) {
    if (state.windowed && state.planets_window == PlanetsWindow::kNotYetOpened) {
        OpenSectionWindow(state, SectionWindow::kPlanets);
        state.planets_window = PlanetsWindow::kOpen;
    }
}

enum class ReportStep { kGoOn, kComplete, kStop };

// Applies the line rules to state.line; on the "Status:" line appends the
// record. kStop when the run must stop (a broken line sets capture_error,
// a failed write file_error).
ReportStep TakeReportLine(RunState& state) {
    const PlanetLineResult result = ApplyPlanetLine(state.line, state.planet);
    if (result.rule == PlanetRule::kName) {
        WriteLine(state, {"Working on ", state.planet.name.View(), " ....."});
    }
    bool ok = result.ok;
    if (ok && result.rule == PlanetRule::kSurfaceArmies) {
        // The ground batteries stand on the next line, which no other
        // rule sees.
        state.capture.ReadLine(state.line);
        ok = ApplyGroundBatteriesLine(state.line, state.planet);
    }
    if (!ok) {
        state.capture_error = true;
        return ReportStep::kStop;
    }
    if (result.rule != PlanetRule::kStatus) return ReportStep::kGoOn;
    state.planets_started = true;
    const std::string& name = state.new_planets.Name();
    if (!FileOk(state, state.new_planets.Write(state.planet), "write", name))
        return ReportStep::kStop;
    state.captured_at[static_cast<uint16_t>(state.planet.x << 8 | state.planet.y)] = state.planet;
    ++state.planets_found;
    ++state.planets_updated;
    state.planet = ResetPlanet();
    return ReportStep::kComplete;
}

}  // namespace

bool ReadPlanetReport(RunState& state, bool read_first) {
    OpenPlanetsWindowOnce(state);
    ReportStep step = ReportStep::kGoOn;
    while (!state.capture.AtEnd() && step == ReportStep::kGoOn) {
        if (read_first) {
            state.capture.ReadLine(state.line);
        } else {
            read_first = true;
        }
        step = TakeReportLine(state);
    }
    return step != ReportStep::kStop;
}

bool ReadPlanetListing(RunState& state) {
    // The listing counts as the full list of the player's planets only when
    // each report reached its "Status:" line, a line that starts no other
    // report follows the last one, and no page prompt was answered No.
    bool first_line_met = false;
    bool report_met = false;
    bool declined = false;
    bool in_report = false;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        if (!report_met) {
            // The brief table of the player's planets may stand under the
            // same header, with lines such as "Ctrl-S will pause and resume
            // output." before it: a table header before the first report's
            // name line means the listing holds no reports. The table is
            // read as a section of its own.
            if (state.line.starts_with(kPlanetTableHeader)) {
                state.line_pending = true;
                return true;
            }
            report_met = Contains(state.line, kPlanetReport[0].label);
        }
        if (!first_line_met) {
            if (IsBlank(state.line)) continue;
            first_line_met = true;
            in_report = true;  // the first report begins here
            OpenPlanetsWindowOnce(state);
        }
        if (!in_report) {
            // Between two reports, or after the last one.
            if (IsBlank(state.line) || IsRuleLine(state.line)) continue;
            if (IsPagePrompt(state.line)) {
                declined = declined || AnsweredNo(state.line);
                continue;
            }
            if (!Contains(state.line, kPlanetReport[0].label)) {
                state.listing_read = !declined;
                state.line_pending = true;
                return true;
            }
        } else if (IsPagePrompt(state.line)) {
            declined = declined || AnsweredNo(state.line);
        }
        const ReportStep step = TakeReportLine(state);
        if (step == ReportStep::kStop) return false;
        in_report = step != ReportStep::kComplete;
    }
    return true;
}

}  // namespace harvex
