// The reports of the past year the game shows at the start of a session:
//    -> From your 6th Fleet, located in System(25,22)          Stardate: 14/3012
//    -> Scouting mission report: We are in extended orbit around planet "Fran"
//    ...
//    -> <end of transmission>
// A line beginning with " -> From " starts a report, a line holding
// "<end of transmission>" ends it. The header line gives the place and the
// stardate; the other lines, each without its leading " -> " and trailing
// blanks, joined with one blank, are the report's text, in which sentences
// wrap across lines. What the text says about planets (report_planets.h)
// and enemy fleets (report_contacts.h) is read from it.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records.h"
#include "report_contacts.h"
#include "report_planets.h"

namespace harvex {

struct RunState;

inline constexpr std::string_view kReportStart = " -> From ";
inline constexpr std::string_view kReportEnd = "<end of transmission>";

struct YearReport {
    // The header's place: "located in System(x,y)" or "Sector(x,y)" (a
    // fleet or starbase), or "From planet "NAME" in System(x,y):" (one of
    // the player's planets). 0 when the header names none.
    uint8_t x = 0;
    uint8_t y = 0;
    bool from_planet = false;
    std::string planet_name;  // the player's planet of the header
    // "Stardate: d/yyyy": -1 when the header holds no such stardate.
    int day = -1;
    int year = -1;
    std::string text;  // the other lines joined
    std::size_t lines = 0;
    bool too_long = false;  // more lines or text than a report holds; not kept
};

// Starts a report from its header line.
YearReport StartYearReport(std::string_view header);

// Adds a line of the report (one that begins with " ->") to its text.
void AddReportLine(YearReport& report, std::string_view line);

// Why a report gives nothing whatever sentences it holds; empty when it is
// sound: a stardate without a year, a name without its closing quote, too
// many lines.
std::string ReportFault(const YearReport& report);

// What the reports of a run give, kept until the end of the scan.
struct YearReportsState {
    std::vector<ReportPlanet> planets;        // in capture order
    std::vector<ec::ContactRecord> contacts;  // in capture order, as read
    unsigned reports_read = 0;                // reports read into a planet record
    // The cells that hold a planet (Planets.Pos, the planet database, and
    // the planets of this capture), loaded at the first report that needs it.
    bool places_loaded = false;
    std::bitset<ec::kGalaxySize * ec::kGalaxySize> places;
    std::size_t known_seen = 0;  // planets of the screens already in `places`
    std::size_t captured_seen = 0;
};

// The new content of Contatti.Dat: the contacts of earlier runs (the
// records of the file that can stand for a contact) with those the
// capture's reports named folded in (MergeContacts); left empty when the
// reports named no enemy fleet, so the file stays as it is. False when the
// file could not be read.
bool NewContactsContent(RunState& state, std::optional<std::vector<uint8_t>>& content);

// Writes that content through the durable path. False when a file
// operation failed.
bool WriteContactsFile(RunState& state);

// Reads the reports that begin at the current line (a report header), one
// after the other, and what they give. Returns on the end of the last
// report, at the end of the capture, or on a line that is no report line,
// which is left in state.line for the scanner. A report cut by another
// header, by such a line or by the end of the capture gives nothing.
void ReadYearReports(RunState& state);

}  // namespace harvex
