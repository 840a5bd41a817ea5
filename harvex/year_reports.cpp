/*
 * Reads the game's year reports out of a capture. ReadYearReports builds a YearReport from the
 * header line in state.line: StartYearReport takes the stardate and place from it. It then feeds
 * each following " ->" line to AddReportLine until the end marker and hands the finished report to
 * FinishReport. A report that passes ReportFault gives at most one planet and any number of enemy
 * contacts, both gathered in state.year_reports. The planet cells are a bitset loaded at the first
 * check and topped up with newly seen planets at each later check. NewContactsContent later folds
 * the gathered contacts into the stored contacts file's records.
 */
#include "year_reports.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/contacts_file.h"
#include "common/dos_files.h"
#include "flow.h"
#include "run_state.h"
#include "sentence_patterns.h"
#include "text_ops.h"

namespace harvex {
namespace {

// A report fills a screen or two; one of more lines or text than this is
// no report of the game, and is not kept.
constexpr std::size_t kMaxReportLines = 200;
constexpr std::size_t kMaxReportText = 16384;

// Only blanks are trimmed; other whitespace stays.
std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "Stardate: d/yyyy": the day and a year of four digits.
void TakeStardate(std::string_view header, YearReport& report) {
    const std::size_t at = header.find("Stardate:");
    if (at == std::string_view::npos) return;
    // 9 is the length of "Stardate:", so i starts just after the colon.
    std::size_t i = at + 9;
    while (i < header.size() && header[i] == ' ') ++i;
    const std::size_t day_start = i;
    while (i < header.size() && IsDigit(header[i])) ++i;
    const std::size_t day_end = i;
    // The day must be one to three digits followed directly by '/'. For "Stardate: 14/3012",
    // day_start..day_end spans "14" and the year is "3012".
    if (day_end == day_start || day_end - day_start > 3 || i >= header.size() || header[i] != '/')
        return;
    const std::size_t year_start = ++i;
    while (i < header.size() && IsDigit(header[i])) ++i;
    // The year must be exactly four digits, so "14/30120" is rejected. On any rejection day and
    // year both stay at -1.
    if (i - year_start != 4) return;
    report.day = static_cast<int>(NumberOf(header.substr(day_start, day_end - day_start)));
    report.year = static_cast<int>(NumberOf(header.substr(year_start, 4)));
}

// The header's place. Coordinates outside the map leave it without one.
void TakePlace(std::string_view header, YearReport& report) {
    static constexpr std::array<std::string_view, 3> kPlaces = {
        "From planet \"<name>\" in System(<x>,<y>)",
        "located in System(<x>,<y>)",
        "located in Sector(<x>,<y>)",
    };
    // Patterns are tried in order and the first that matches decides; an out-of-range place from
    // it ends the search without trying the rest.
    for (std::string_view pattern : kPlaces) {
        const auto match = FindSentence(header, pattern);
        if (!match) continue;
        const long x = NumberOf(*match->Piece("x"));
        const long y = NumberOf(*match->Piece("y"));
        if (x < 1 || x > ec::kGalaxySize || y < 1 || y > ec::kGalaxySize) return;
        report.x = static_cast<uint8_t>(x);
        report.y = static_cast<uint8_t>(y);
        if (const auto name = match->Piece("name")) {
            report.from_planet = true;
            report.planet_name = ApplyTypedCorrections(*name);
        }
        return;
    }
}

bool IsReportStart(std::string_view line) { return line.starts_with(kReportStart); }

void MarkPlace(YearReportsState& reports, int x, int y) {
    // Cells outside the galaxy are ignored. The bit index runs column by column: cell (2,3) is bit
    // kGalaxySize + 2.
    if (x >= 1 && x <= ec::kGalaxySize && y >= 1 && y <= ec::kGalaxySize)
        reports.places[(x - 1) * ec::kGalaxySize + (y - 1)] = true;
}

// The cells of Planets.Pos and of the planet database as it stood before
// this run.
void LoadPlaces(const RunState& state, YearReportsState& reports) {
    // Set before loading, so a file that fails to read is not tried again at the next report.
    reports.places_loaded = true;
    std::vector<uint8_t> grid;
    if (ec::FileExists(ec::kPositionsFile) &&
        ec::ReadFileBytes(ec::ResolveName(ec::kPositionsFile), grid) == ec::IoError::kNone &&
        grid.size() >= ec::PositionGrid::kSize) {
        for (std::size_t i = 0; i < ec::PositionGrid::kSize; ++i) reports.places[i] = grid[i] != 0;
    }
    // A --follow run reads the database as it stood before the session.
    const std::string database = BaselineName(state, kDatabaseFile);
    // A new game has no earlier database to trust.
    if (state.new_game || !ec::FileExists(database)) return;
    ec::RecordFile file(ec::PlanetRecord::kSize);
    if (file.Open(ec::ResolveName(database)) != ec::IoError::kNone) return;
    // Records are read 4096 at a time.
    std::vector<uint8_t> block(ec::PlanetRecord::kSize * 4096);
    std::size_t offset = 0;
    for (;;) {
        std::size_t got = 0;
        if (file.ReadBytesAt(offset, block, got) != ec::IoError::kNone) break;
        for (std::size_t at = 0; at + ec::PlanetRecord::kSize <= got;
             at += ec::PlanetRecord::kSize) {
            // Each record begins with its x and y bytes.
            MarkPlace(reports, block[at], block[at + 1]);
        }
        // The offset advances by whole records only; a short block means the end of the file.
        offset += got / ec::PlanetRecord::kSize * ec::PlanetRecord::kSize;
        if (got < block.size()) break;
    }
    file.Close();
}

// Whether a planet lies at the cell: in Planets.Pos, the planet database,
// or among the planets this capture has shown so far.
bool IsPlanetPlace(RunState& state, int x, int y) {
    YearReportsState& reports = state.year_reports;
    if (!reports.places_loaded) LoadPlaces(state, reports);
    // known_seen and captured_seen mark how far each list has been taken in, so each call adds
    // only the planets that came after the last call.
    for (; reports.known_seen < state.known_planets.size(); ++reports.known_seen) {
        const ec::PlanetRecord& k = state.known_planets[reports.known_seen].record;
        MarkPlace(reports, k.x, k.y);
    }
    if (state.new_planets.IsOpen()) {
        std::array<uint8_t, ec::PlanetRecord::kSize> record;
        std::size_t got = record.size();
        // got starts at a full record so the loop is entered. Reading stops at the first short
        // read or error, and captured_seen stays at the first record not yet taken.
        while (got == record.size() &&
               state.new_planets.ReadBytesAt(reports.captured_seen * record.size(), record, got) ==
                   ec::IoError::kNone &&
               got == record.size()) {
            MarkPlace(reports, record[0], record[1]);
            ++reports.captured_seen;
        }
    }
    // x and y must lie in 1..kGalaxySize here.
    return reports.places[(x - 1) * ec::kGalaxySize + (y - 1)];
}

std::string PlaceText(int x, int y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

void Skipped(RunState& state, std::string_view why) {
    WriteLine(state, {"Report skipped ..... ", why});
}

// What a report gives about a planet.
void ReadPlanetPart(RunState& state, const YearReport& report) {
    const PlanetReading reading = ReadReportPlanet(report);
    // A faulty planet reading is reported; a reading with neither fault nor planet gives nothing,
    // silently.
    if (!reading.fault.empty()) {
        Skipped(state, reading.fault);
        return;
    }
    if (!reading.planet) return;
    ReportPlanet planet = *reading.planet;
    const int x = planet.record.x;
    const int y = planet.record.y;
    if (!IsPlanetPlace(state, x, y)) {
        Skipped(state, "no planet at " + PlaceText(x, y));
        return;
    }
    // These counts record how many captured and known planets and listing lines came before this
    // report.
    planet.captured_before = state.year_reports.captured_seen;
    planet.known_before = state.known_planets.size();
    planet.listing_before = state.listing_read;
    const std::string name = planet.record.name.Str();
    WriteLine(state, {"Reading report ..... ", PlaceText(x, y), name.empty() ? "" : " ", name});
    state.year_reports.planets.push_back(std::move(planet));
    // Counts only the reports that gave a kept planet.
    ++state.year_reports.reports_read;
}

// The enemy fleets a report names.
void ReadContactPart(RunState& state, const YearReport& report) {
    const ContactReading reading = ReadReportContacts(report);
    for (const std::string& why : reading.faults) WriteLine(state, {"Contact skipped ..... ", why});
    for (const ec::ContactRecord& c : reading.contacts) {
        WriteLine(state, {"Reading contact ..... ", ContactText(c)});
        state.year_reports.contacts.push_back(c);
    }
}

// What a complete report gives.
void FinishReport(RunState& state, const YearReport& report) {
    const std::string fault = ReportFault(report);
    if (!fault.empty()) {
        Skipped(state, fault);
        return;
    }
    // Contacts are read even when the planet part was skipped.
    ReadPlanetPart(state, report);
    ReadContactPart(state, report);
}

}  // namespace

YearReport StartYearReport(std::string_view header) {
    YearReport report;
    TakeStardate(header, report);
    TakePlace(header, report);
    return report;
}

void AddReportLine(YearReport& report, std::string_view line) {
    // Once a report is too long, its remaining lines are ignored.
    if (report.too_long) return;
    std::string_view text = line;
    if (text.starts_with(" -> "))
        text.remove_prefix(4);
    else if (text.starts_with(" ->"))
        text.remove_prefix(3);
    text = TrimRight(text);
    // Blank lines count toward the line limit too.
    ++report.lines;
    // The +1 is the blank that joins this line to the text.
    if (report.lines > kMaxReportLines || report.text.size() + text.size() + 1 > kMaxReportText) {
        report.too_long = true;
        // The gathered text is dropped; the report now gives nothing.
        report.text.clear();
        return;
    }
    if (text.empty()) return;
    // For example, " -> Scouting mission" and " -> report: We are" join as "Scouting mission
    // report: We are".
    if (!report.text.empty()) report.text += ' ';
    report.text += text;
}

std::string ReportFault(const YearReport& report) {
    if (report.too_long) return "too long";
    // Also true when the header held no valid stardate at all, since day and year are set only
    // together.
    if (report.year < 0) return "stardate without a year";
    // An odd number of double quotes means a name was left open.
    if (std::count(report.text.begin(), report.text.end(), '"') % 2 != 0)
        return "name without its closing quote";
    return "";
}

void ReadYearReports(RunState& state) {
    // On entry state.line holds the header.
    YearReport report = StartYearReport(state.line);
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        const std::string_view line = state.line;
        if (IsReportStart(line)) {
            // The report in progress is dropped, and the new header starts another one.
            Skipped(state, "cut by the next report");
            report = StartYearReport(line);
        } else if (Contains(line, kReportEnd)) {
            // The end line may hold the report's last words before the end.
            AddReportLine(report, line.substr(0, line.find(kReportEnd)));
            // Returns after the first report that reaches its end line.
            FinishReport(state, report);
            return;
        } else if (line.starts_with(" ->")) {
            AddReportLine(report, line);
        } else if (!IsBlank(line) && !Contains(line, "More?")) {
            // Some other screen: the report was cut, and the line is the
            // scanner's.
            Skipped(state, "cut");
            // The foreign line stays in state.line for the scanner.
            return;
        }
    }
    Skipped(state, "cut by the end of the capture");
}

bool NewContactsContent(RunState& state, std::optional<std::vector<uint8_t>>& content) {
    // An empty optional tells the caller to leave the file as it is.
    content.reset();
    if (state.year_reports.contacts.empty()) return true;
    std::vector<ec::ContactRecord> stored;
    const std::string file = BaselineName(state, ec::kContactsFile);
    if (!state.new_game && ec::FileExists(file)) {
        const std::string name = ec::ResolveName(file);
        // A read failure ends with false after FileOk has handled it.
        if (!FileOk(state, ec::ReadContacts(name, stored), "read", name)) return false;
        // Records that cannot stand for a contact are dropped before the merge.
        std::erase_if(stored, [](const ec::ContactRecord& c) { return !ec::ContactIsUsable(c); });
    }
    MergeContacts(stored, state.year_reports.contacts);
    content.emplace();
    // The file content is the merged records laid end to end.
    for (const ec::ContactRecord& c : stored) ec::AppendRecord(*content, c);
    return true;
}

}  // namespace harvex
