#include "flow.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "common/dos_files.h"
#include "common/folder_lock.h"
#include "conkit/helpers.h"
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
    conkit::WriteStatusLine(state.windows, con, conkit::CenterText(kStatusBottomLine), 14, 4,
                            true);
    state.planets_window = PlanetsWindow::kNotYetOpened;
}

// A run stopped between the preparation of the planet files and the end of
// the merge leaves the planet database as Planets.tmp. It is put back before
// anything else is changed, so the backups hold it and nothing is lost.
void RestoreLeftoverDatabase(RunState& state) {
    if (!ec::FileExists(kOldPlanetsFile)) return;
    const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
    if (ec::FileExists(kScratchPlanetsFile)) {
        const std::string scratch = ec::ResolveName(kScratchPlanetsFile);
        ec::Check(ec::EraseFile(scratch), "erase", scratch);
    }
    if (ec::FileExists(kDatabaseFile)) {
        const std::string partial = ec::ResolveName(kDatabaseFile);
        ec::Check(ec::EraseFile(partial), "erase", partial);
    }
    ec::Check(ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name);
    WriteLine(state, "Restoring Planets.dat from Planets.tmp");
}

[[noreturn]] void StopOnIoFailure(const std::string& operation, const std::string& name) {
    ec::RuntimeError(ec::IoErrorFromErrno(errno, ec::IoError::kDiskWrite), operation + " " + name);
}

void BackUp(RunState& state, const char* data_file, const char* backup_file) {
    const std::string from = ec::ResolveName(data_file);
    const int in = ::open(from.c_str(), O_RDONLY);
    if (in < 0) return;
    const std::string to = ec::ResolveName(backup_file);
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) StopOnIoFailure("create", to);
    WriteLine(state, std::string("Backing up ") + data_file);
    uint8_t block[2048];
    for (;;) {
        const ssize_t got = ::read(in, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) StopOnIoFailure("read", from);
        if (got == 0) break;
        const ssize_t put = ::write(out, block, static_cast<std::size_t>(got));
        if (put < got) break;
    }
    ::close(in);
    if (::close(out) != 0) StopOnIoFailure("close", to);
}

void BackUpDataFiles(RunState& state) {
    BackUp(state, "Planets.dat", "Planets.bak");
    BackUp(state, "Navi.Dat", "Navi.Bak");
    BackUp(state, "Imperi.Dat", "Imperi.Bak");
    BackUp(state, "Profilo.Dat", "Profilo.Bak");
    BackUp(state, "StarBase.Dat", "StarBase.Bak");
}

void PreparePlanetFiles(RunState& state) {
    if (ec::FileExists(kOldPlanetsFile)) {
        const std::string leftover = ec::ResolveName(kOldPlanetsFile);
        ec::Check(ec::EraseFile(leftover), "erase", leftover);
    }
    {
        ec::RecordFile database(ec::PlanetRecord::kSize);
        const std::string name = ec::ResolveName(kDatabaseFile);
        if (database.Open(name) != ec::IoError::kNone) {
            ec::Check(database.Create(name), "create", name);
        }
        ec::Check(database.Close(), "close", name);
        ec::Check(ec::RenameFile(ec::ResolveName(kDatabaseFile), kOldPlanetsFile), "rename", name);
    }
    state.database_moved = true;
    const std::string captured = ec::ResolveName(kNewPlanetsFile);
    ec::Check(state.new_planets.Create(captured), "create", captured);
}

void ShowSummary(RunState& state) {
    conkit::Console& con = *state.console;
    con.TextColor(17);
    con.Write("Press Any Key");
    // A run that read planet database screens counts their planets on a
    // fourth line: the window then starts one row higher.
    const bool known = !state.known_planets.empty();
    OpenWindowWith(state, {15, 1, 7, 14, 1, 8}, 20, known ? 19 : 20, 60, 24, "Info");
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
    if (known) figure(1, 4, "Known Planets : ", static_cast<unsigned>(state.known_planets.size()));
    WaitForKey(state);
}

}  // namespace

void WriteLine(RunState& state, std::string_view text) { state.console->WriteLn(text); }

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

void EndProgram(RunState& state, int code) {
    state.owned_console.reset();  // gives the terminal back
    std::fflush(nullptr);
    std::exit(code);
}

void StopOnCaptureError(RunState& state) {
    WriteLine(state, "Error encountered in capture file.");
    // The planets captured so far are discarded and the database, moved to
    // Planets.tmp for this run, is put back under its name.
    if (state.database_moved) {
        const std::string captured = state.new_planets.Name();
        state.new_planets.Close();
        if (!captured.empty() && ec::FileExists(captured)) {
            ec::Check(ec::EraseFile(captured), "erase", captured);
        }
        const std::string tmp_name = ec::ResolveName(kOldPlanetsFile);
        ec::Check(ec::RenameFile(tmp_name, kDatabaseFile), "rename", tmp_name);
        state.database_moved = false;
    }
    if (state.windowed) {
        WaitForKey(state);
        CloseAllWindows(state);
        conkit::SetCursorShape(*state.console, conkit::CursorKind::kNormal);
    }
    EndProgram(state, 0);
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
        WriteLine(state, "File not found.");
        return 1;
    }
    if (state.saved_mode == conkit::kModeColour80) ShowTitleScreen(state);

    // The viewer saves planets under the same lock, so none of its writes
    // lands in the middle of the update (an early end drops the lock too).
    ec::DataFolderLock update_lock;
    update_lock.Acquire();
    RestoreLeftoverDatabase(state);
    BackUpDataFiles(state);
    PreparePlanetFiles(state);
    ScanCapture(state);
    UpdatePlanetDatabase(state);
    state.database_moved = false;
    update_lock.Release();
    state.capture.Close();

    // The fleet records are handed to the system first: a failed write is a
    // run-time error, not the close warning.
    if (state.fleets_file.IsOpen()) ec::Check(state.fleets_file.Flush(), "write", state.fleets_file.Name());
    if (!state.fleets_file.IsOpen() || state.fleets_file.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Possible error on file Navi.Dat");
    }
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
