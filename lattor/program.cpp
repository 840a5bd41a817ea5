#include "lattor/program.h"

#include <vector>

#include "common/durable_file.h"

namespace lattor {

int ExitCode(RunEnd) { return 0; }

void WriteBanner(Lattor& app) {
    app.con.WriteLn(kBannerLine);
    app.con.WriteLn(kMakerLine);
}

bool OpenMapFiles(Lattor& app, std::string_view capture_name) {
    // The lines before the map are passed over faster than the system can
    // copy them, so reading ahead on a thread would only cost.
    app.capture.SetReadAhead(false);
    if (!app.capture.Open(capture_name)) {
        // A capture that exists but cannot be read is a run-time error of
        // its opening; only a missing one is "File not found!".
        const ec::IoError why = ec::OpenForReadingError(capture_name);
        if (why != ec::IoError::kNone && why != ec::IoError::kFileNotFound &&
            why != ec::IoError::kPathNotFound) {
            ec::Check(why, "open", capture_name);
        }
        app.con.WriteLn("File not found!");
        return false;
    }
    ResetScan(app.scan);
    return true;
}

RunEnd RunLattor(conkit::Console& con, std::span<const std::string> params) {
    Lattor app(con);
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

RunEnd FinishMap(Lattor& app) {
    std::vector<uint8_t> record(ec::PositionGrid::kSize);
    ec::Encode(app.scan.grid, record);
    ec::Check(ec::WriteFileDurably(kPositionFileName, record));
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
