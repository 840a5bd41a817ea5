#include "flow.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/folder_lock.h"
#include "conkit/helpers.h"
#include "fleets.h"
#include "merge.h"
#include "scanner.h"

namespace harvex {

namespace {

constexpr const char* kMakerLine = "Harvex v.1.00 - the Esterian Conquest companion";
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

// The files a run writes whole through a temporary file; a run stopped
// while writing one leaves that temporary file, which the next run removes.
constexpr const char* kDurableFiles[] = {
    kDatabaseFile,  kOldPlanetsFile,   kFleetsFile,         kStarbasesFile, kEmpiresFile,
    kProfileFile,   "Planets.bak",     "Navi.Bak",          "Imperi.Bak",   "Profilo.Bak",
    "StarBase.Bak", ec::kContactsFile, ec::kContactsBackup,
};

// A run stopped between the preparation of the planet files and the end of
// the merge leaves the planet database as Planets.tmp. It is put back before
// anything else is changed, so the backups hold it and nothing is lost.
bool RestoreLeftoverDatabase(RunState& state) {
    for (const char* name : kDurableFiles) {
        if (!FileOk(state, ec::DiscardLeftoverTemp(name))) return false;
    }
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

constexpr const char* kDatabaseBackup = "Planets.bak";

// From this size on the planet database is backed up as a second name of
// its file (where the file system allows it), which copies nothing: the
// copy would take about as long as the rest of the run. A smaller database
// is copied, which costs little and stands apart from the database whatever
// happens later (and a full disk stops the run before anything is changed).
constexpr long long kLinkedBackupSize = 1 << 20;

bool WorthLinking(const char* data_file) {
    struct stat st;
    return data_file == std::string_view(kDatabaseFile) &&
           ::stat(ec::ResolveName(data_file).c_str(), &st) == 0 && st.st_size >= kLinkedBackupSize;
}

// Copies each data file that can be opened to its backup. A backup that
// cannot be written whole stops the run before anything is changed. A large
// planet database is linked instead (WorthLinking): the run replaces
// Planets.dat whole and never writes into it, and a run that stops with the
// database unmerged separates the two (SeparateDatabaseBackup).
bool BackUpDataFiles(RunState& state) {
    static constexpr std::pair<const char*, const char*> kPairs[] = {
        {kDatabaseFile, kDatabaseBackup}, {"Navi.Dat", "Navi.Bak"},
        {"Imperi.Dat", "Imperi.Bak"},     {"Profilo.Dat", "Profilo.Bak"},
        {"StarBase.Dat", "StarBase.Bak"}, {ec::kContactsFile, ec::kContactsBackup},
    };
    for (const auto& [data_file, backup_file] : kPairs) {
        if (ec::OpenForReadingError(data_file) != ec::IoError::kNone) continue;
        WriteLine(state, std::string("Backing up ") + data_file);
        if (WorthLinking(data_file) && ec::LinkFileDurably(data_file, backup_file).Ok()) continue;
        if (!FileOk(state, ec::CopyFileDurably(data_file, backup_file))) return false;
    }
    return true;
}

bool PreparePlanetFiles(RunState& state) {
    if (ec::FileExists(kOldPlanetsFile)) {
        const std::string leftover = ec::ResolveName(kOldPlanetsFile);
        if (!FileOk(state, ec::EraseFile(leftover), "erase", leftover)) return false;
    }
    const std::string name = ec::ResolveName(kDatabaseFile);
    if (!ec::FileExists(name) && !FileOk(state, ec::WriteFileDurably(name, {}))) return false;
    if (!FileOk(state, ec::RenameFile(name, kOldPlanetsFile), "rename", name)) return false;
    state.database_moved = true;
    const std::string captured = ec::ResolveName(kNewPlanetsFile);
    return FileOk(state, state.new_planets.Create(captured), "create", captured);
}

// The exit code of a run stopped by a failed file operation.
int FileErrorCode(const RunState& state) { return static_cast<int>(state.file_error.error); }

// A run that stops with Planets.dat still the file its backup names (before
// the merge has replaced it) makes the backup a copy of its own: the viewer
// saves planets into Planets.dat in place, which must leave the backup as
// it is. Returns the run's exit code, or the copy's failure after a run
// that had none.
int SeparateDatabaseBackup(RunState& state, int code) {
    if (!ec::SameFile(kDatabaseFile, kDatabaseBackup)) return code;
    if (FileOk(state, ec::CopyFileDurably(kDatabaseFile, kDatabaseBackup)) || code != 0)
        return code;
    return FileErrorCode(state);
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

int StopOnCaptureError(RunState& state) {
    WriteLine(state, "Error encountered in capture file.");
    // The planets captured so far are discarded and the database, moved to
    // Planets.tmp for this run, is put back under its name. The files of
    // the sections completed before the error are written, as they would
    // have been had the run gone on.
    bool ok = true;
    if (state.database_moved) {
        const std::string captured = state.new_planets.Name();
        state.new_planets.Close();
        if (!captured.empty() && ec::FileExists(captured)) {
            ok = FileOk(state, ec::EraseFile(captured), "erase", captured);
        }
        const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
        ok = ok && FileOk(state, ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name);
        state.database_moved = !ok;
    }
    ok = ok && WriteFleetFiles(state);
    if (!ok) return FileErrorCode(state);
    if (state.windowed) {
        WaitForKey(state);
        CloseAllWindows(state);
        conkit::SetCursorShape(*state.console, conkit::CursorKind::kNormal);
    }
    return 0;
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
        if (name.find('.') == std::string::npos) name += ".CAP";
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
    if (!state.capture.Open(ec::ResolveName(name))) {
        // Only a capture that is not there is "File not found."; one that
        // is there but cannot be read is a run-time error of its opening.
        const ec::IoError why = ec::OpenForReadingError(name);
        if (why == ec::IoError::kNone || why == ec::IoError::kFileNotFound ||
            why == ec::IoError::kPathNotFound) {
            WriteLine(state, "File not found.");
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
    if (!RestoreLeftoverDatabase(state) || !BackUpDataFiles(state) || !PreparePlanetFiles(state)) {
        return SeparateDatabaseBackup(state, FileErrorCode(state));
    }
    if (!ScanCapture(state)) {
        return SeparateDatabaseBackup(
            state, state.capture_error ? StopOnCaptureError(state) : FileErrorCode(state));
    }
    if (!UpdatePlanetDatabase(state)) return SeparateDatabaseBackup(state, FileErrorCode(state));
    state.database_moved = false;
    update_lock.Release();
    state.capture.Close();

    if (!state.fleet_list) WriteLine(state, "Warning : Possible error on file Navi.Dat");
    if (!WriteFleetFiles(state) || !WriteContactsFile(state)) return FileErrorCode(state);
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
