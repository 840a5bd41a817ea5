#include "flow.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/folder_lock.h"
#include "common/program_info.h"
#include "common/run_history.h"
#include "conkit/helpers.h"
#include "data_update.h"
#include "greeting.h"
#include "scanner.h"

namespace harvex {

namespace {

constexpr const char* kMakerLine = "Harvex v.1.00 - the Esterian Conquest companion";
// "Capure" is the original program's own spelling, kept on purpose.
constexpr const char* kProgramLine = "Capure File converter for EC(tm).";
constexpr const char* kStatusBottomLine = "Capture file converter for Quindar";
constexpr const char* kBannerText = "Harvex v.1.00 ";

struct WindowColours {
    uint8_t text_fg, text_bg, frame_fg, title_fg, title_bg, shadow;
};

void OpenWindowWith(RunState& state, const WindowColours& c, int x1, int y1, int x2, int y2,
                    const char* title) {
    conkit::SetWindowColors(state.windows, *state.console, c.text_fg, c.text_bg, c.frame_fg,
                            c.title_fg, c.title_bg, c.shadow);
    if (conkit::OpenWindow(state.windows, *state.console, x1, y1, x2, y2, 21, title) ==
        conkit::OpenResult::kOpened) {
        state.console->ClrScr();
    }
}

void CloseAllWindows(RunState& state) {
    while (conkit::CloseWindow(state.windows, *state.console) == conkit::CloseResult::kClosed) {
    }
}

void ShowTitleScreen(RunState& state) {
    conkit::Console& con = *state.console;
    conkit::SetCursorShape(con, conkit::CursorKind::kHidden);
    state.windowed = true;
    conkit::InitWindows(state.windows, con);
    conkit::FillBanner(con, kBannerText, 9, 1);
    OpenWindowWith(state, {15, 2, 7, 14, 2, 8}, 20, 5, 60, 17, "");
    conkit::WriteStatusLine(state.windows, con, conkit::CenterText(kMakerLine), 14, 4, false);
    conkit::WriteStatusLine(state.windows, con, conkit::CenterText(kStatusBottomLine), 14, 4, true);
    state.planets_window = PlanetsWindow::kNotYetOpened;
}

// A run stopped while writing a data file or a backup (each written whole
// through a temporary file) leaves that temporary file, which the next run
// removes. A run of an earlier version stopped between the preparation of
// the planet files and the end of the merge leaves the planet database as
// Planets.tmp (or a temporary file of it). It is put back before anything
// else is changed, so the backups hold it and nothing is lost.
bool RestoreLeftoverDatabase(RunState& state) {
    for (const DataFile& file : kDataFiles) {
        if (!FileOk(state, ec::DiscardLeftoverTemp(file.name)) ||
            !FileOk(state, ec::DiscardLeftoverTemp(file.backup)))
            return false;
    }
    if (!FileOk(state, ec::DiscardLeftoverTemp(kOldPlanetsFile))) return false;
    ec::DiscardHistoryLeftovers();
    if (!ec::FileExists(kOldPlanetsFile)) return true;
    const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
    if (ec::FileExists(kDatabaseFile)) {
        const std::string partial = ec::ResolveName(kDatabaseFile);
        if (!FileOk(state, ec::EraseFile(partial), "erase", partial)) return false;
    }
    if (!FileOk(state, ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name)) return false;
    WriteLine(state, "Restoring Planets.dat from Planets.tmp");
    return true;
}

void ShowSummary(RunState& state) {
    conkit::Console& con = *state.console;
    con.TextColor(17);
    con.Write("Press Any Key");
    // A run that read planet database screens or yearly reports counts
    // them on lines of their own below the three: the window then starts
    // one row higher for each.
    std::vector<std::pair<const char*, unsigned>> more;
    if (!state.known_planets.empty())
        more.emplace_back("Known Planets : ", static_cast<unsigned>(state.known_planets.size()));
    if (state.year_reports.reports_read != 0)
        more.emplace_back("Reports read  : ", state.year_reports.reports_read);
    if (!state.year_reports.contacts.empty())
        more.emplace_back("Contacts read : ",
                          static_cast<unsigned>(state.year_reports.contacts.size()));
    OpenWindowWith(state, {15, 1, 7, 14, 1, 8}, 20, 20 - static_cast<int>(more.size()), 60, 24,
                   "Info");
    auto figure = [&](int x, int y, const char* label, unsigned value) {
        con.GotoXY(x, y);
        con.Write(label);
        con.Write(value);
    };
    figure(1, 1, "Planets Found : ", state.planets_found);
    figure(25, 1, "Updated : ", state.planets_updated);
    figure(1, 2, "Fleets Found  : ", state.fleets_found);
    figure(25, 2, "Updated : ", state.fleets_updated);
    figure(1, 3, "Bases Found   : ", state.bases_found);
    figure(25, 3, "Updated : ", state.bases_found);
    for (std::size_t i = 0; i < more.size(); ++i)
        figure(1, 4 + static_cast<int>(i), more[i].first, more[i].second);
    WaitForKey(state);
}

}  // namespace

std::string CaptureName(std::string given) {
    if (given.find('.') == std::string::npos) given += ".CAP";
    return given;
}

// The exit code of a run stopped by a failed file operation.
int FileErrorCode(const RunState& state) { return static_cast<int>(state.file_error.error); }

// The scratch file the planet reports are appended to while the capture
// is read.
bool StartCapturedPlanets(RunState& state) {
    return FileOk(state, state.new_planets.CreateUnnamed(kNewPlanetsFile), "create",
                  kNewPlanetsFile);
}

namespace {

// The text of a name slot without the blanks that pad it.
std::string Trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t start = text.find_first_not_of(' ');
    return end == std::string_view::npos ? "" : std::string(text.substr(start, end - start + 1));
}

}  // namespace

// The empire the data of the folder are of: the name in Profilo.Dat, empty
// while there is none.
std::string FolderEmpire(const RunState& state) {
    const std::string profile = BaselineName(state, kProfileFile);
    std::vector<ec::ProfileRecord> profiles;
    if (!ec::FileExists(profile) ||
        ec::ReadAllRecords(ec::ResolveName(profile), profiles) != ec::IoError::kNone ||
        profiles.empty())
        return "";
    return Trimmed(profiles.front().empire_name.View());
}

// A capture of another empire than the folder's is refused before anything
// changes, unless the run starts a new game. Answers the empire the
// capture's profile or one of its greetings names, empty when each is the
// folder's or the capture names none.
std::string OtherEmpire(const RunState& state) {
    if (state.new_game) return "";
    const std::string folder = FolderEmpire(state);
    if (folder.empty()) return "";
    std::vector<std::string> named = GreetedEmpires(state.capture_path);
    if (state.profile_done) named.insert(named.begin(), Trimmed(state.profile.empire_name.View()));
    for (const std::string& name : named) {
        // Compared as the profile stores a name: cut to its slot.
        ec::ProfileRecord stored;
        stored.empire_name.Set(name);
        if (!name.empty() && Trimmed(stored.empire_name.View()) != folder) return name;
    }
    return "";
}

std::string OtherEmpireMessage(const RunState& state, const std::string& other) {
    return "This capture is of the empire \"" + other + "\"; the data in this folder are of \"" +
           FolderEmpire(state) +
           "\". Run it in another folder, or use --new-game to start this folder anew.";
}

// Whether the scan found nothing of the game: no section, no report.
bool NothingRead(const RunState& state) {
    return !state.empire_list && !state.profile_done && !state.fleet_list && !state.starbase_list &&
           !state.planets_started && !state.listing_read && state.known_planets.empty() &&
           state.year_reports.planets.empty() && state.year_reports.contacts.empty();
}

void WriteLine(RunState& state, std::string_view text) { state.console->WriteLn(text); }

void WriteLine(RunState& state, std::initializer_list<std::string_view> parts) {
    char joined[512];
    std::size_t size = 0;
    for (std::string_view part : parts) {
        if (part.size() > sizeof joined - size) {
            std::string text;
            for (std::string_view p : parts) text += p;
            state.console->WriteLn(text);
            return;
        }
        if (!part.empty()) std::memcpy(joined + size, part.data(), part.size());
        size += part.size();
    }
    state.console->WriteLn(std::string_view(joined, size));
}

void Write(RunState& state, std::string_view text) { state.console->Write(text); }

void WaitForKey(RunState& state) { conkit::GetKey(*state.console); }

void OpenSectionWindow(RunState& state, SectionWindow window) {
    if (!state.windowed) return;
    switch (window) {
        case SectionWindow::kPlanets:
            OpenWindowWith(state, {15, 4, 7, 14, 4, 8}, 20, 20, 60, 24, "Planets");
            break;
        case SectionWindow::kFleets:
            OpenWindowWith(state, {15, 1, 7, 14, 1, 8}, 20, 20, 60, 24, "Fleets");
            break;
        case SectionWindow::kStarbases:
            OpenWindowWith(state, {0, 15, 1, 14, 15, 8}, 20, 20, 60, 24, "Fleets");
            break;
        case SectionWindow::kUpdate:
            OpenWindowWith(state, {9, 0, 1, 14, 0, 8}, 20, 20, 60, 24, "Update");
            break;
    }
}

void CloseSectionWindow(RunState& state) {
    if (!state.windowed) return;
    conkit::CloseWindow(state.windows, *state.console);
}

bool FileOk(RunState& state, ec::IoError err, std::string_view operation, std::string_view file) {
    if (err == ec::IoError::kNone) return true;
    return FileOk(state, ec::FileResult{err, std::string(operation), std::string(file)});
}

bool FileOk(RunState& state, const ec::FileResult& result) {
    if (result.Ok()) return true;
    if (state.file_error.Ok()) state.file_error = result;
    return false;
}

std::string RuntimeErrorLine(const RunState& state) {
    if (state.file_error.Ok()) return "";
    return ec::RuntimeErrorReport(state.file_error.error, state.file_error.Place());
}

void EndProgram(RunState& state, int code) {
    state.owned_console.reset();  // gives the terminal back
    ec::RunShutdownHooks();
    const std::string report = RuntimeErrorLine(state);
    if (!report.empty()) std::printf("%s\n", report.c_str());
    std::fflush(nullptr);
    std::exit(code);
}

int StopRun(RunState& state, std::string_view message) {
    WriteLine(state, message);
    if (state.windowed) {
        WaitForKey(state);
        CloseAllWindows(state);
        conkit::SetCursorShape(*state.console, conkit::CursorKind::kNormal);
    }
    return 1;
}

int StopOnCaptureError(RunState& state) {
    // Nothing has been written: the planets captured so far go with their
    // scratch file, and every data file stays as it was.
    state.new_planets.Close();
    return StopRun(state, "Error encountered in capture file.");
}

int RunHarvex(RunState& state, const std::vector<std::string>& args) {
    conkit::Console& con = *state.console;
    state.windowed = false;
    state.planets_found = state.planets_updated = 0;
    state.fleets_found = state.fleets_updated = 0;
    state.bases_found = 0;

    std::string name;
    if (!args.empty()) {
        name = args.front();
    } else {
        con.Write("Edit capture file name : ");
        name = con.ReadLine();
    }
    if (!name.empty()) {
        name = CaptureName(name);
        WriteLine(state, "Searching " + name);
    }
    state.capture_name = name;
    state.saved_mode = con.LastMode();

    WriteLine(state, kMakerLine);
    WriteLine(state, kProgramLine);
    if (name.empty()) {
        WriteLine(state, "usage: Harvex [capture_file]{.CAP}");
        return 0;
    }
    state.capture_path = ec::FromFolder(state.capture_folder, name);
    if (!state.capture.Open(ec::ResolveName(state.capture_path))) {
        // Only a capture that is not there is "File not found"; one that
        // is there but cannot be read is a run-time error of its opening.
        const ec::IoError why = ec::OpenForReadingError(state.capture_path);
        if (why == ec::IoError::kNone || why == ec::IoError::kFileNotFound ||
            why == ec::IoError::kPathNotFound) {
            WriteLine(state, "File not found: " + name);
            return 1;
        }
        FileOk(state, why, "open", name);
        return FileErrorCode(state);
    }
    if (state.saved_mode == conkit::kModeColour80) ShowTitleScreen(state);

    // The viewer saves planets under the same lock, so none of its writes
    // lands in the middle of the update (an early end drops the lock too).
    ec::DataFolderLock update_lock;
    update_lock.Acquire();
    if (!RestoreLeftoverDatabase(state) || !StartCapturedPlanets(state)) {
        return FileErrorCode(state);
    }
    // The capture is read whole before any data file changes: a fault
    // anywhere in it leaves every file as it was.
    if (!ScanCapture(state)) {
        return state.capture_error ? StopOnCaptureError(state) : FileErrorCode(state);
    }
    if (NothingRead(state)) {
        return StopRun(state, "Nothing to read in " + name + ": no report of the game was found.");
    }
    if (const std::string other = OtherEmpire(state); !other.empty()) {
        return StopRun(state, OtherEmpireMessage(state, other));
    }
    if (!UpdateDataFiles(state)) return FileErrorCode(state);
    update_lock.Release();
    state.capture.Close();
    state.new_planets.Close();

    // Navi.Dat is kept as it was when the capture held no fleet list.
    if (!state.fleet_list) WriteLine(state, "Warning : Possible error on file Navi.Dat");
    WriteLine(state, "End. (no errors detected)");
    WriteLine(state, "");

    if (state.windowed) {
        ShowSummary(state);
        conkit::CloseWindow(state.windows, con);
        conkit::CloseWindow(state.windows, con);
        con.TextMode(state.saved_mode);
        conkit::SetCursorShape(con, conkit::CursorKind::kNormal);
    }
    return 0;
}

}  // namespace harvex
