#include "lattor/program.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/durable_file.h"
#include "common/folder_lock.h"
#include "common/program_info.h"
#include "common/run_history.h"

namespace lattor {

int ExitCode(RunEnd end) { return end == RunEnd::kUsage || end == RunEnd::kMapWritten ? 0 : 1; }

void WriteBanner(Lattor& app) {
    app.con.WriteLn(kBannerLine);
    app.con.WriteLn(kMakerLine);
}

bool OpenMapFiles(Lattor& app, std::string_view capture_name) {
    // The lines before the map are passed over faster than the system can
    // copy them, so reading ahead on a thread would only cost.
    app.capture.SetReadAhead(false);
    app.capture_name = std::string(capture_name);
    app.capture_path = ec::FromFolder(app.options.capture_folder, capture_name);
    if (!app.capture.Open(app.capture_path)) {
        // A capture that exists but cannot be read is a run-time error of
        // its opening; only a missing one is "File not found".
        const ec::IoError why = ec::OpenForReadingError(app.capture_path);
        if (why != ec::IoError::kNone && why != ec::IoError::kFileNotFound &&
            why != ec::IoError::kPathNotFound) {
            ec::Check(why, "open", capture_name);
        }
        app.con.WriteLn("File not found: " + std::string(capture_name));
        return false;
    }
    ResetScan(app.scan);
    return true;
}

RunEnd RunLattor(conkit::Console& con, std::span<const std::string> params,
                 const RunOptions& options) {
    Lattor app(con);
    app.options = options;
    WriteBanner(app);
    app.saved_mode = con.LastMode();
    app.title_shown = false;
    app.planets_found = 0;
    if (params.empty()) {
        con.WriteLn(kUsageLine);
        return RunEnd::kUsage;
    }
    if (!OpenMapFiles(app, params[0])) return RunEnd::kFileNotFound;
    if (app.saved_mode == conkit::kModeColour80) ShowTitleScreen(app);
    return ScanGalaxyMap(app);
}

namespace {

// The progress lines of the title screen, on rows 8 and 9 of the window.
void ReportPlanet(Lattor& app, const PlanetMark& mark) {
    conkit::Console& con = app.con;
    con.GotoXY(1, 8);
    con.Write("Planet found at ");
    con.Write(mark.x);
    con.Write(",");
    con.Write(mark.y);
    ++app.planets_found;
    con.GotoXY(1, 9);
    con.Write("Planets found :");
    con.Write(app.planets_found);
    con.ClrEol();
}

void ReportLine(Lattor& app, const LineEvents& events) {
    if (events.size_detected) {
        const int n = app.scan.map_size;
        app.con.Write("Map ");
        app.con.Write(n);
        app.con.Write("x");
        app.con.Write(n);
        app.con.WriteLn(" Detected");
    }
    if (!app.title_shown) return;
    for (const PlanetMark& mark : events.planets) ReportPlanet(app, mark);
}

}  // namespace

RunEnd ScanGalaxyMap(Lattor& app) {
    app.con.WriteLn("Searching start of file");
    ResetScan(app.scan);
    LineEvents events;
    // Lines are looked at where the reader holds them; only the line an
    // end shows is copied.
    std::string_view line;
    while (!app.capture.AtEnd()) {
        // Until the map's header line is found only a line that can be it
        // matters: the lines without its '|' are passed over unread.
        if (!app.scan.header_found) app.capture.SkipLinesWithout('|');
        app.capture.ReadLine(line);
        const ScanStep step = ScanLine(app.scan, line, events);
        ReportLine(app, events);
        if (step != ScanStep::kNextLine) {
            // A failed read ends the text: the map it cut short is no map.
            ec::Check(app.capture.ReadError());
            app.current_line = line;
            return step == ScanStep::kFinish ? FinishMap(app) : FailMap(app);
        }
    }
    ec::Check(app.capture.ReadError());
    app.current_line = app.capture.LastLine();
    return ScanEnd(app.scan) == ScanStep::kFinish ? FinishMap(app) : FailMap(app);
}

namespace {

// Whether the grid holds a planet in the same cells as `other`.
bool SamePlanetCells(const ec::PositionGrid& grid, const ec::PositionGrid& other) {
    for (std::size_t i = 0; i < ec::PositionGrid::kSize; ++i) {
        if ((grid.cells[i] != 0) != (other.cells[i] != 0)) return false;
    }
    return true;
}

bool HasPlanets(const ec::PositionGrid& grid) {
    for (uint8_t cell : grid.cells)
        if (cell != 0) return true;
    return false;
}

// What the run does to the stored grid.
enum class GridChange { kNone, kWrite, kRefuse };

GridChange ChangeOf(const Lattor& app, std::span<const uint8_t> record, bool& existed) {
    std::vector<uint8_t> stored;
    existed = ec::FileExists(kPositionFileName);
    if (!existed ||
        ec::ReadFileBytes(ec::ResolveName(kPositionFileName), stored) != ec::IoError::kNone)
        return GridChange::kWrite;
    if (std::equal(stored.begin(), stored.end(), record.begin(), record.end()))
        return GridChange::kNone;
    // Planets never move in a game: a stored grid with planets in other
    // cells is of another galaxy.
    if (app.options.new_game || stored.size() < ec::PositionGrid::kSize) return GridChange::kWrite;
    ec::PositionGrid old;
    ec::Decode(std::span<const uint8_t>(stored).first(ec::PositionGrid::kSize), old);
    return !HasPlanets(old) || SamePlanetCells(old, app.scan.grid) ? GridChange::kWrite
                                                                   : GridChange::kRefuse;
}

std::uintmax_t SizeOf(const std::string& name) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(ec::ResolveName(name), ec);
    return ec ? 0 : size;
}

// The new grid on the disk under its temporary name, the old one kept in
// the history, then the new one renamed into place. A failure leaves the
// grid and the history as they were.
ec::FileResult ReplaceGrid(const Lattor& app, std::span<const uint8_t> record, bool existed) {
    ec::DurableWriter grid(kPositionFileName);
    if (ec::FileResult r = grid.Create(); !r.Ok()) return r;
    if (ec::FileResult r = grid.Write(record); !r.Ok()) return r;
    if (ec::FileResult r = grid.Finish(); !r.Ok()) return r;
    if (ec::FileResult r = grid.CheckReplaceable(); !r.Ok()) return r;
    const std::vector<ec::ChangedFile> files = {
        {grid.target(), existed ? ec::FileChange::kChanged : ec::FileChange::kCreated}};
    const std::string line = ec::DescribeRun(std::time(nullptr), "lattor", app.capture_name,
                                             SizeOf(app.capture_path), files);
    std::string number;
    if (ec::FileResult r = ec::KeepInHistory(line, files, number); !r.Ok()) return r;
    return grid.Commit();
}

}  // namespace

RunEnd FinishMap(Lattor& app) {
    std::vector<uint8_t> record(ec::PositionGrid::kSize);
    ec::Encode(app.scan.grid, record);
    {
        // The viewer and Harvex change the data files under the same lock.
        ec::DataFolderLock lock;
        lock.Acquire();
        bool existed = false;
        const GridChange change = ChangeOf(app, record, existed);
        if (change == GridChange::kRefuse) {
            app.capture.Close();
            app.con.WriteLn();
            app.con.WriteLn(
                "This map is of another galaxy than the one in this folder. Run it in another "
                "folder, or use --new-game to start this folder anew.");
            if (app.title_shown) {
                app.con.Write("Press any key");
                CloseTitleScreen(app);
            }
            return RunEnd::kOtherGalaxy;
        }
        if (change == GridChange::kWrite) ec::Check(ReplaceGrid(app, record, existed));
    }
    app.capture.Close();
    app.con.WriteLn();
    app.con.WriteLn("Ok.");
    if (app.title_shown) {
        app.con.Write("Press any key");
        CloseTitleScreen(app);
    }
    return RunEnd::kMapWritten;
}

RunEnd FailMap(Lattor& app) {
    // Nothing is written: the previous Planets.pos stays as it was.
    app.capture.Close();
    app.con.WriteLn();
    app.con.WriteLn("error!");
    app.con.WriteLn(app.current_line);
    if (app.title_shown) {
        app.con.Write("Press any Key");
        CloseTitleScreen(app);
    }
    return RunEnd::kMapError;
}

}  // namespace lattor
