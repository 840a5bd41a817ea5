// Every report layout Harvex reads, written once as tables (the form is in
// layout.h). When the game moves a column, change it here: the readers and
// the tests' line makers take their columns from these tables only.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/records.h"
#include "layout.h"

namespace harvex {

using layout::As;
using layout::Field;
using layout::Into;
using layout::kRest;
using layout::Marker;
using layout::Word;
using layout::WordAs;

// ---- The planet listing and report -----------------------------------------

// The detailed listing of the player's planets starts under this line; the
// brief table of planets begins with the second text.
inline constexpr std::string_view kPlanetListingHeader = "Listing planets by current production:";
inline constexpr std::string_view kPlanetTableHeader = "Planet's Name";
// After a first report, a line with this text starts another one.
inline constexpr std::string_view kPlanetReportStart = "Planet Name";

// The page prompt of the listings and tables, and the mark its answer
// follows.
inline constexpr std::string_view kPagePrompt = "More?";
inline constexpr std::string_view kPromptAnswerMark = "->";

// ---- The planet report lines ---------------------------------------------------

// What the reader does with a planet report line besides its fields.
enum class PlanetRule : uint8_t {
    kName,  // the report's first line: progress names the planet
    kLocation,
    kPossibleArmies,
    kPossibleBatteries,
    kSurfaceArmies,  // the ground batteries follow on the next line
    kSurfaceBatteries,
    kSurfaceNone,
    kEfficiency,
    kStatus,  // the report is complete: the planet is the player's, seen now
    kNone,    // the line holds no label: it is ignored
};

using PlanetLine = layout::Line<ec::PlanetRecord, PlanetRule>;
using PlanetField = Field<ec::PlanetRecord>;
using PlanetRec = ec::PlanetRecord;

// The lines of a report, both versions. The first kind whose label the line
// holds, wherever it stands, is the line's (so the order matters); the
// versions differ only in two labels ("Possible" became "Maximum").
inline constexpr PlanetLine kPlanetReport[] = {
    {"Planet Name       :",
     {},
     false,
     PlanetRule::kName,
     {PlanetField{21, 20, As::kText, Into<&PlanetRec::name>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::present_production>()}}},
    {"Location          :",
     {},
     false,
     PlanetRule::kLocation,
     {PlanetField{22, 6, As::kLocation, Into<&PlanetRec::x>(), Into<&PlanetRec::y>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::potential_production>()}}},
    {"Possible Armies   :",
     {},
     false,
     PlanetRule::kPossibleArmies,
     {PlanetField{21, 5, As::kNumber, Into<&PlanetRec::possible_armies>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::armies_line_value>()}}},
    {"Maximum Armies    :",
     {},
     false,
     PlanetRule::kPossibleArmies,  // the later version
     {PlanetField{21, 5, As::kNumber, Into<&PlanetRec::possible_armies>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::armies_line_value>()}}},
    {"Possible Batteries:",
     {},
     false,
     PlanetRule::kPossibleBatteries,
     {PlanetField{21, 3, As::kNumber, Into<&PlanetRec::possible_batteries>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::available_points>()}}},
    {"Maximum Batteries :",
     {},
     false,
     PlanetRule::kPossibleBatteries,  // the later version
     {PlanetField{21, 3, As::kNumber, Into<&PlanetRec::possible_batteries>()},
      PlanetField{64, 3, As::kNumber, Into<&PlanetRec::available_points>()}}},
    {"Surface Forces:",
     "arm",
     false,
     PlanetRule::kSurfaceArmies,
     {PlanetField{18, 3, As::kNumber, Into<&PlanetRec::armies>()}}},
    {"Surface Forces:",
     "ground bat",
     false,
     PlanetRule::kSurfaceBatteries,
     {PlanetField{18, 3, As::kNumber, Into<&PlanetRec::ground_batteries>()}}},
    {"Surface Forces:", {}, false, PlanetRule::kSurfaceNone, {}},
    // The integer part of "100.0%".
    {"Efficiency:",
     {},
     false,
     PlanetRule::kEfficiency,
     {PlanetField{18, 4, As::kIntegerPart, Into<&PlanetRec::efficiency>()}}},
    {"Status:",
     {},
     false,
     PlanetRule::kStatus,
     {PlanetField{9, 59, As::kText, Into<&PlanetRec::status>()}}},
};

// The line after a surface forces line with armies, when it holds them.
inline constexpr PlanetLine kGroundBatteriesLine = {
    "ground bat",
    {},
    false,
    PlanetRule::kSurfaceBatteries,
    {PlanetField{18, 3, As::kNumber, Into<&PlanetRec::ground_batteries>()}}};

// ---- The brief planet table ----------------------------------------------

// The player's planets in short (the brief empire report, the planet
// menu's brief list): the header, a rule line, a row per planet, a closing
// rule line; "More?" prompts and "Invalid Response" lines may stand among
// the rows:
//   hector                ( 7,16)       114 of 129           57         20       6
inline constexpr std::string_view kBriefPlanetHeader = "Planet's Name         Location";

enum class BriefPlanetLine : uint8_t { kRow };
using BriefPlanetRow = layout::Line<ec::PlanetRecord, BriefPlanetLine>;

inline constexpr BriefPlanetRow kBriefPlanetRow = {
    {},
    {},
    false,
    BriefPlanetLine::kRow,
    {PlanetField{1, 20, As::kText, Into<&PlanetRec::name>()},
     PlanetField{23, 7, As::kPlace, Into<&PlanetRec::x>(), Into<&PlanetRec::y>()},
     PlanetField{30, 10, As::kFigure, Into<&PlanetRec::present_production>()},
     PlanetField{43, 4, As::kFigure, Into<&PlanetRec::potential_production>()},  // after "of"
     PlanetField{47, 13, As::kFigure, Into<&PlanetRec::available_points>()},
     PlanetField{60, 11, As::kFigure, Into<&PlanetRec::armies>()},
     PlanetField{71, kRest, As::kFigure, Into<&PlanetRec::ground_batteries>()}}};

// ---- The detailed fleet list ---------------------------------------------

enum class FleetLine : uint8_t { kHeader, kContents, kOrders, kNoOrders };

using FleetLineLayout = layout::Line<ec::FleetRecord, FleetLine>;
using FleetField = Field<ec::FleetRecord>;
using FleetRec = ec::FleetRecord;

// "12th Fleet; Location (12, 3), Speed: 4, Maximum Speed: 6, ROE: 5". The
// fleet number stands before its ordinal letters (fleets.h). The other
// fields are cut from the line with its blanks removed, counted from its
// first ")": ",Speed:4,MaximumSpeed:6,ROE:5".
inline constexpr FleetLineLayout kFleetHeader = {
    "Fleet;",
    {},
    false,
    FleetLine::kHeader,
    {FleetField{1, kRest, As::kPair, Into<&FleetRec::x>(), Into<&FleetRec::y>(), {}, {}, true},
     FleetField{8, 1, As::kStrict, Into<&FleetRec::speed>(), {}, ")", {}, true},
     FleetField{23, 1, As::kStrict, Into<&FleetRec::max_speed>(), {}, ")", {}, true},
     FleetField{29, kRest, As::kStrict, Into<&FleetRec::roe>(), {}, ")", {}, true}}};

// "    Contents: BB=12 TT=3": each count after the first place of its code
// and "=", up to the next blank; a code the line lacks leaves its count.
inline constexpr FleetLineLayout kFleetContents = {
    "Contents",
    {},
    false,
    FleetLine::kContents,
    {FleetField{3, kRest, As::kToBlank, Into<&FleetRec::battleships>(), {}, "BB", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::cruisers>(), {}, "CA", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::destroyers>(), {}, "DD", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::scouts>(), {}, "SC", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::transports>(), {}, "TT", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::armies>(), {}, "AR", {}, false, true},
     FleetField{3, kRest, As::kToBlank, Into<&FleetRec::etacs>(), {}, "ET", {}, false, true}}};

// "   Bombard world; Target (12, 3); Time: 4 year(s)" or "   No standing
// orders;": the orders text from column 4 up to the first ";", then the
// target and the time, cut from the line with its blanks removed.
inline constexpr FleetLineLayout kFleetOrders[] = {
    {"Nostandingorders",
     {},
     true,
     FleetLine::kNoOrders,
     {FleetField{4, kRest, As::kTextUpTo, Into<&FleetRec::orders>(), {}, {}, ";"}}},
    {{},
     {},
     false,
     FleetLine::kOrders,
     {FleetField{4, kRest, As::kTextUpTo, Into<&FleetRec::orders>(), {}, {}, ";"},
      FleetField{1,
                 kRest,
                 As::kPair,
                 Into<&FleetRec::target_x>(),
                 Into<&FleetRec::target_y>(),
                 {},
                 {},
                 true},
      FleetField{5, kRest, As::kYears, Into<&FleetRec::time>(), {}, "Time", {}, true}}},
};

// The texts that end the list: the page prompt, or the starbase table's
// header after it.
inline constexpr std::string_view kFleetListEnd = "(Press Return)";

// ---- The brief fleet list ------------------------------------------------

// " (brief)", then the header, a rule line, one row per fleet and a closing
// rule line; "More?" prompts and "Invalid Response" lines may stand among
// the rows:
//   1    0   0    0   19   6  Planet(7,1)   Guard/blockade world in System (7,1)
inline constexpr std::string_view kBriefFleetHeader = "ID  Spd ETA Army Ship ROE";
// The question before the list: answered with nothing or "1", the list
// starts with the player's first fleet.
inline constexpr std::string_view kFleetStartPrompt =
    "Start with which Fleet ID Number [Enter=1] -->";
inline constexpr std::string_view kInvalidResponse = "Invalid Response";

// What a row shows; the reader turns it into the fleet's record.
struct BriefFleetRow {
    int16_t number = 0;
    uint8_t speed = 0;
    uint8_t eta = 0;
    int16_t armies = 0;
    int16_t ships = 0;  // the total of the six kinds of ships
    uint8_t roe = 0;
    uint8_t x = 0;
    uint8_t y = 0;
    ec::PString<30> orders;  // the first 30 characters of the mission
    uint8_t target_x = 0;
    uint8_t target_y = 0;
};
using BriefRow = BriefFleetRow;

inline constexpr Word<BriefRow> kBriefFleetRow[] = {
    {WordAs::kWhole, Into<&BriefRow::number>(), {}, layout::kMostWord},
    {WordAs::kWhole, Into<&BriefRow::speed>(), {}, layout::kMostByte},
    {WordAs::kWhole, Into<&BriefRow::eta>(), {}, layout::kMostByte},
    {WordAs::kWhole, Into<&BriefRow::armies>(), {}, layout::kMostWord},
    {WordAs::kWhole, Into<&BriefRow::ships>(), {}, layout::kMostWord},
    {WordAs::kWhole, Into<&BriefRow::roe>(), {}, layout::kMostByte},
    {WordAs::kPlace, Into<&BriefRow::x>(), Into<&BriefRow::y>()},  // Planet(x,y), Sector, System
    {WordAs::kRest, Into<&BriefRow::orders>()},
    {WordAs::kLastPair, Into<&BriefRow::target_x>(), Into<&BriefRow::target_y>()},
};

// ---- The fleet review screen ----------------------------------------------

// One fleet in full, each line a label and its value, closed by a rule line:
//   Fleet ID:      4th Fleet
//   Maximum Speed: 4
//   Composition:   9 Battleships
//                  34 Troop Transports carrying 34 Armies
//   Location:      Sector (16,5)
//   Mission:       Patrol Sector (12,4)
//   ETA:           Year 3043 A.D.  (1 year from now)
//   ROE:           <6> Engage hostile fleets of equal or inferior strength.
enum class ReviewValue : uint8_t {
    kOrdinal,       // the number before its ordinal letters ("4th")
    kWhole,         // a whole number
    kShips,         // "N Name(s)", one kind a line, the lines under it too
    kPlace,         // the last "(x,y)"
    kMission,       // the text (its first 30 characters) and its last "(x,y)"
    kYearsFromNow,  // N of "(N year(s) from now)", else 0
    kInAngles,      // the number in "<N>"
    kFirstNumber,   // the first number of the text ("Starbase 1")
    kText,          // the text, as much of it as the field holds
    kNone,          // a line of the screen whose value is not kept
};

template <typename Record>
struct ReviewLine {
    std::string_view label;  // at the line's start; the value follows it
    ReviewValue value;
    layout::Target<Record> into{};
    layout::Target<Record> second{};  // y of a place, target y of a mission
    layout::Target<Record> text{};    // the orders text of a mission
};

inline constexpr std::string_view kFleetReviewStart = "Fleet ID:";
inline constexpr ReviewLine<ec::FleetRecord> kFleetReview[] = {
    {"Fleet ID:", ReviewValue::kOrdinal, Into<&FleetRec::number>()},
    {"Maximum Speed:", ReviewValue::kWhole, Into<&FleetRec::max_speed>()},
    {"Composition:", ReviewValue::kShips},
    {"Location:", ReviewValue::kPlace, Into<&FleetRec::x>(), Into<&FleetRec::y>()},
    {"Mission:", ReviewValue::kMission, Into<&FleetRec::target_x>(), Into<&FleetRec::target_y>(),
     Into<&FleetRec::orders>()},
    {"ETA:", ReviewValue::kYearsFromNow, Into<&FleetRec::time>()},
    {"ROE:", ReviewValue::kInAngles, Into<&FleetRec::roe>()},
};

// The ships of a composition line, by the singular of their name (the
// plural adds an "s"); "* Starbase N" is no ship. The armies follow
// "carrying".
struct ShipKind {
    std::string_view name;
    int16_t ec::FleetRecord::*count;
};
inline constexpr ShipKind kShipKinds[] = {
    {"Battleship", &ec::FleetRecord::battleships},     {"Cruiser", &ec::FleetRecord::cruisers},
    {"Destroyer", &ec::FleetRecord::destroyers},       {"Scout", &ec::FleetRecord::scouts},
    {"Troop Transport", &ec::FleetRecord::transports}, {"ETAC ship", &ec::FleetRecord::etacs},
};
inline constexpr std::string_view kCarrying = "carrying";

// ---- The starbase table --------------------------------------------------

enum class StarbaseLine : uint8_t { kRow };

using StarbaseRowLayout = layout::Line<ec::StarbaseRecord, StarbaseLine>;
using StarbaseField = Field<ec::StarbaseRecord>;
using BaseRec = ec::StarbaseRecord;

// The header texts of the two versions' tables: the later one has four
// blanks between its first two titles, a rule line under it and one
// closing the table.
inline constexpr std::string_view kStarbaseColumns = "Escort/Guard";
inline constexpr std::string_view kStarbaseHeaderEarlier = "ID   ";
inline constexpr std::string_view kStarbaseHeaderLater = "ID    ";

// A row: the number (the first word, its first three characters), the
// escort, the location and destination (the first two pairs "(x,y)"), and
// the mission, cut from the row with the pairs' "(", "," and ")" marked out.
inline constexpr StarbaseRowLayout kStarbaseRowEarlier = {
    {},
    {},
    false,
    StarbaseLine::kRow,
    {StarbaseField{1, 3, As::kFirstWord, Into<&BaseRec::number>()},
     StarbaseField{6, 15, As::kText, Into<&BaseRec::escort>()},
     StarbaseField{1, kRest, As::kNextPair, Into<&BaseRec::x>(), Into<&BaseRec::y>()},
     StarbaseField{1, kRest, As::kNextPair, Into<&BaseRec::dest_x>(), Into<&BaseRec::dest_y>()},
     StarbaseField{52, 30, As::kMarkedText, Into<&BaseRec::mission>()}}};

// The later table: the escort and the mission one and six columns further right.
constexpr StarbaseRowLayout WithColumns(StarbaseRowLayout row, int escort, int mission) {
    row.fields[1].column = escort;
    row.fields[4].column = mission;
    return row;
}
inline constexpr StarbaseRowLayout kStarbaseRowLater = WithColumns(kStarbaseRowEarlier, 7, 58);

// ---- The starbase review screen -------------------------------------------

//   Starbase ID: Starbase 1
//   Location:    World in Solar System (15,13)
//   Destination: World in Solar System (15,13)
//   Operation:   Protection & Enhancement
//   ETA:         Starbase 1 has already arrived and is in operation.
//   Escort:      The 4th Fleet
inline constexpr std::string_view kStarbaseReviewStart = "Starbase ID:";
inline constexpr ReviewLine<ec::StarbaseRecord> kStarbaseReview[] = {
    {"Starbase ID:", ReviewValue::kFirstNumber, Into<&BaseRec::number>()},
    {"Location:", ReviewValue::kPlace, Into<&BaseRec::x>(), Into<&BaseRec::y>()},
    {"Destination:", ReviewValue::kPlace, Into<&BaseRec::dest_x>(), Into<&BaseRec::dest_y>()},
    {"Operation:", ReviewValue::kText, {}, {}, Into<&BaseRec::mission>()},
    {"ETA:", ReviewValue::kNone},
    {"Escort:", ReviewValue::kText, {}, {}, Into<&BaseRec::escort>()},
};

// ---- The empire list -----------------------------------------------------

enum class EmpireLine : uint8_t { kRow };

using EmpireRowLayout = layout::Line<ec::EmpireRecord, EmpireLine>;
using EmpireField = Field<ec::EmpireRecord>;
using EmpireRec = ec::EmpireRecord;

// The header holds this text (the profile's "Empire Name:" does not count).
inline constexpr std::string_view kEmpireListHeader = "Empire Name";

// Every figure is kept as the text in its columns, blanks included.
inline constexpr EmpireRowLayout kEmpireRowEarlier = {
    {},
    {},
    false,
    EmpireLine::kRow,
    {EmpireField{1, 24, As::kText, Into<&EmpireRec::name>()},
     EmpireField{25, 2, As::kText, Into<&EmpireRec::id>()},
     EmpireField{37, 3, As::kText, Into<&EmpireRec::planets>()},
     EmpireField{54, 6, As::kText, Into<&EmpireRec::production>()},
     EmpireField{73, 7, As::kText, Into<&EmpireRec::status>()}}};

// The later version follows the planets and the production with last
// year's figures in parentheses; the current ones stand further left.
inline constexpr Marker kEmpireRowLaterMarker = {38, "("};
constexpr EmpireRowLayout WithColumns(EmpireRowLayout row, int planets, int production) {
    row.fields[2].column = planets;
    row.fields[3].column = production;
    return row;
}
inline constexpr EmpireRowLayout kEmpireRowLater = WithColumns(kEmpireRowEarlier, 33, 51);

// ---- The empire profile --------------------------------------------------

enum class ProfileLine : uint8_t { kHeader, kFigures };

using ProfileLineLayout = layout::Line<ec::ProfileRecord, ProfileLine>;
using ProfileField = Field<ec::ProfileRecord>;
using ProfileRec = ec::ProfileRecord;

// "                          Empire Name: Star Lords": the name 13 columns
// after "Empire", one line skipped under it. Both versions alike.
inline constexpr std::string_view kProfileHeader = "      Empire Name:";
inline constexpr std::string_view kProfileNameLabel = "Empire Name:";  // never the empire list's
inline constexpr ProfileLineLayout kProfileName = {
    {},
    {},
    false,
    ProfileLine::kHeader,
    {ProfileField{13, 20, As::kText, Into<&ProfileRec::empire_name>(), {}, "Empire"}}};

// The figures, by the first label a line holds in this order; each is kept
// as the text of its columns.
inline constexpr ProfileLineLayout kProfileLines[] = {
    {"Number of Planets",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{26, 3, As::kText, Into<&ProfileRec::planet_count>()},
      ProfileField{71, 2, As::kText, Into<&ProfileRec::planet_rank>()}}},
    {"Present Production",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{26, 6, As::kText, Into<&ProfileRec::present_production>()},
      ProfileField{71, 2, As::kText, Into<&ProfileRec::production_rank>()}}},
    {"Potential Production",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{26, 6, As::kText, Into<&ProfileRec::potential_production>()},
      ProfileField{71, 3, As::kText, Into<&ProfileRec::tax_rate>()}}},
    {"Total Available Points",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{26, 6, As::kText, Into<&ProfileRec::available_points>()},
      ProfileField{71, 6, As::kText, Into<&ProfileRec::max_fleets>()}}},
    {"Efficiency of Empire",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{26, 6, As::kText, Into<&ProfileRec::efficiency>()},
      ProfileField{71, 6, As::kText, Into<&ProfileRec::current_fleets>()}}},
    {"Destroyers",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::destroyers_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::destroyers_stardock>()}}},
    {"Cruisers",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::cruisers_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::cruisers_stardock>()}}},
    {"Battleships",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::battleships_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::battleships_stardock>()}}},
    {"Scouts",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::scouts_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::scouts_stardock>()}}},
    {"Transports",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::transports_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::transports_stardock>()}}},
    {"ETACs",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::etacs_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::etacs_stardock>()}}},
    // The starbase fields hold three characters: the first three of the columns.
    {"StarBases",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::starbases_active>()},
      ProfileField{60, 6, As::kText, Into<&ProfileRec::starbases_stardock>()}}},
    {"Armies           :",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::armies>()}}},
    {"Ground Batteries :",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{20, 6, As::kText, Into<&ProfileRec::ground_batteries>()}}},
    {"                              Autopilot is",
     {},
     false,
     ProfileLine::kFigures,
     {ProfileField{44, 3, As::kText, Into<&ProfileRec::autopilot>()}}},
};

// ---- The planet database screens (the later version) ----------------------

// The list of all planets: a title, column headers the game repeats after
// each page, and rows of words: "x, y", the name (one word or more), then
// the words of kDatabaseRow from the owner on. A figure may be "?",
// "UNKNOWN" or "Never" (not known) or "NONE" (0).
inline constexpr std::string_view kDatabaseListTitle = "Database List of ALL Planets";
struct ColumnHeader {
    std::string_view start;     // the line begins with it
    std::string_view holds[2];  // and holds these
};
inline constexpr ColumnHeader kDatabaseListHeaders[] = {
    {"(X,Y)", {"Planet Name", "Owner"}},
    {"Coord", {"Max", "Year"}},
};

// The words after the name, in order; a figure without a target is read and
// checked but not kept.
enum class DatabaseWord : uint8_t { kOwner, kFigure, kYearSeen };
struct DatabaseRowWord {
    DatabaseWord word;
    layout::Target<ec::PlanetRecord> into{};
};
inline constexpr DatabaseRowWord kDatabaseRow[] = {
    {DatabaseWord::kOwner},  // "#n", "NONE" or "UNKNOWN"
    {DatabaseWord::kFigure, Into<&PlanetRec::potential_production>()},
    {DatabaseWord::kYearSeen},
    {DatabaseWord::kFigure, Into<&PlanetRec::armies>()},
    {DatabaseWord::kFigure, Into<&PlanetRec::ground_batteries>()},
    {DatabaseWord::kFigure, Into<&PlanetRec::present_production>()},
    {DatabaseWord::kFigure, Into<&PlanetRec::available_points>()},
    {DatabaseWord::kFigure},  // the year scouted
};

// The planet information screen: "PLANET INFO" with the year posted in its
// left half, "SCOUT INFO" in its right half (from column 41), a rule line
// under the headings and one closing the screen.
inline constexpr std::string_view kInfoScreenTitle = "PLANET INFO";
inline constexpr std::string_view kInfoPosted = "posted ";
inline constexpr int kInfoRightHalf = 41;
// The left half's lines, by their labels.
inline constexpr std::string_view kInfoName = "Name      :";
inline constexpr std::string_view kInfoLocation = "Location  :";
inline constexpr std::string_view kInfoOwner = "Owner     :";
inline constexpr std::string_view kInfoOtherLabels[] = {"Owned for :", "Prev Owner:"};
// The right half's figures, by the first label a line holds; the value
// follows the last colon.
struct InfoFigure {
    std::string_view label;
    layout::Target<ec::PlanetRecord> into;
};
inline constexpr InfoFigure kInfoFigures[] = {
    {"Maximum Production", Into<&PlanetRec::potential_production>()},
    {"Current Production", Into<&PlanetRec::present_production>()},
    {"Production Points Stored", Into<&PlanetRec::available_points>()},
    {"Ground Batteries", Into<&PlanetRec::ground_batteries>()},
    {"Armies", Into<&PlanetRec::armies>()},
};

}  // namespace harvex
