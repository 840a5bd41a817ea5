// The reports of the past year: the sentence patterns, the reports' bounds,
// header and text, what each kind of report gives about a planet, and the
// rules by which a report changes a stored planet.
#include "harvex/year_reports.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "harvex/coordinate_merge.h"
#include "harvex/report_planets.h"
#include "harvex/scanner.h"
#include "harvex/sentence_patterns.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

// The not-available markers for one-byte and two-byte planet fields, as the expected records below
// use them.
constexpr uint8_t kNA8 = 255;
constexpr int16_t kNA16 = 9999;

// ---- sentence patterns ----

struct PatternCase {
    const char* name;
    std::string pattern;
    std::string text;
    std::vector<std::pair<std::string, std::string>> pieces;  // empty: no match
};

// An <empire> slot yields two pieces: the quoted name and the number after "Empire #". <fleet>
// needs digits followed by an ordinal ending. <any> passes over text up to whatever follows it.
TEST(SentencePatterns, SlotsTakeTheirPiecesOrTheSentenceDoesNotMatch) {
    const PatternCase cases[] = {
        {"a quoted name",
         "around planet \"<name>\"",
         "We orbit around planet \"Fran\" now.",
         {{"name", "Fran"}}},
        {"an empire",
         "Owned by: <empire>",
         "x Owned by: \"Melody Lake\", (Empire #2) y",
         {{"empire_name", "Melody Lake"}, {"empire", "2"}}},
        {"numbers with blanks before them",
         "System(<x>,<y>)",
         "in System( 5, 12)",
         {{"x", "5"}, {"y", "12"}}},
        {"an ordinal fleet",
         "the <fleet> Fleet of <empire>",
         "by the 27th Fleet of \"Rook\", (Empire #5).",
         {{"fleet", "27"}, {"empire_name", "Rook"}, {"empire", "5"}}},
        {"a fleet without its number",
         "the <fleet> Fleet of <empire>",
         "by the th Fleet of \"Rook\", (Empire #5).",
         {}},
        {"a fleet without its ordinal ending",
         "the <fleet> Fleet of <empire>",
         "by the 27 Fleet of \"Rook\", (Empire #5).",
         {}},
        {"skipped text before the empire",
         "conquored by<any><empire>",
         "conquored by the 3rd Fleet of empire \"Rook\", (Empire #5).",
         {{"empire_name", "Rook"}, {"empire", "5"}}},
        {"a number missing", "Number of armies: <armies>", "Number of armies: many", {}},
        {"a later occurrence matches when the first does not",
         "planet \"<name>\" from",
         "planet \"A\" to planet \"B\" from",
         {{"name", "B"}}},
        {"a name does not run past a quote",
         "planet \"<name>\", owned",
         "planet \"A\" and \"B\", owned",
         {}},
    };
    for (const PatternCase& c : cases) {
        const auto match = FindSentence(c.text, c.pattern);
        // Because an empty piece list stands for "no match", no case can expect a match that
        // yields no pieces.
        if (c.pieces.empty()) {
            EXPECT_FALSE(match.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(match.has_value()) << c.name;
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& [slot, text] : match->pieces) got.emplace_back(slot, std::string(text));
        EXPECT_EQ(got, c.pieces) << c.name;
    }
}

// NumberOf gives -1 for empty text, for a non-digit, or for a value above 32767; leading blanks
// are allowed.
TEST(SentencePatterns, NumbersAndSentences) {
    EXPECT_EQ(NumberOf(" 12"), 12);
    EXPECT_EQ(NumberOf("32767"), 32767);
    EXPECT_EQ(NumberOf("32768"), -1);
    EXPECT_EQ(NumberOf("99999999999999999999"), -1);
    EXPECT_EQ(NumberOf(""), -1);
    EXPECT_EQ(NumberOf("1a"), -1);
    // From offset 9, the blank after "so.", leading blanks are skipped. The period inside "9.0"
    // does not end the sentence; the one after the closing quote does.
    EXPECT_EQ(SentenceAt("It is so. They seem to be preparing to invade our planet \"9.0\"... "
                         "Next.",
                         9),
              "They seem to be preparing to invade our planet \"9.0\"");
    // Blanks alone give an empty sentence, and text without an end runs to its last character.
    EXPECT_EQ(SentenceAt("   ", 0), "");
    EXPECT_EQ(SentenceAt("No end at all", 0), "No end at all");
}

// ---- a report's header and text ----

TEST(YearReportHeaders, PlaceAndStardate) {
    // x and y are 0 for a place off the map; day and year are -1 when the stardate or its year is
    // missing.
    struct Case {
        const char* name;
        std::string header;
        int x, y;
        bool from_planet;
        std::string planet;
        int day, year;
    };
    // A planet header sets from_planet and the quoted name, while fleet and starbase headers leave
    // the name empty. System(46,2) is off the map, so both coordinates come back 0, yet the
    // stardate is still read.
    const Case cases[] = {
        {"a fleet", " -> From your 6th Fleet, located in System(25,22)          Stardate: 14/3012",
         25, 22, false, "", 14, 3012},
        {"a starbase", " -> From Starbase 2, located in Sector(1,45)  Stardate: 3/3001", 1, 45,
         false, "", 3, 3001},
        {"a planet of the player", " -> From planet \"Fran\" in System(7,8):  Stardate: 200/3015",
         7, 8, true, "Fran", 200, 3015},
        {"a stardate without a year",
         " -> From your 6th Fleet, located in System(25,22) "
         "Stardate: 14/",
         25, 22, false, "", -1, -1},
        {"no stardate", " -> From your 6th Fleet, located in System(25,22)", 25, 22, false, "", -1,
         -1},
        {"a place off the map", " -> From your 6th Fleet, located in System(46,2) Stardate: 1/3012",
         0, 0, false, "", 1, 3012},
    };
    for (const Case& c : cases) {
        const YearReport r = StartYearReport(c.header);
        EXPECT_EQ(r.x, c.x) << c.name;
        EXPECT_EQ(r.y, c.y) << c.name;
        EXPECT_EQ(r.from_planet, c.from_planet) << c.name;
        EXPECT_EQ(r.planet_name, c.planet) << c.name;
        EXPECT_EQ(r.day, c.day) << c.name;
        EXPECT_EQ(r.year, c.year) << c.name;
    }
}

// Each line loses its " -> " and its trailing blanks, then joins the text with one blank, so
// "Melody" and "Lake" meet as "Melody Lake". The bare " ->" adds nothing, and " ->   Number" keeps
// two leading blanks, which with the joining blank make the three before "Number".
TEST(YearReportText, LinesJoinWithOneBlankWithoutTheirArrowsAndTrailingBlanks) {
    YearReport r =
        StartYearReport(" -> From your 6th Fleet, located in System(25,22) Stardate: 1/3012");
    AddReportLine(r, " -> owned by empire \"Melody   ");
    AddReportLine(r, " -> Lake\", (Empire #2)");
    AddReportLine(r, " ->");
    AddReportLine(r, " ->   Number of armies: 15  ");
    EXPECT_EQ(r.text, "owned by empire \"Melody Lake\", (Empire #2)   Number of armies: 15");
    EXPECT_EQ(ReportFault(r), "");
}

// ReportFault names the first problem as text, or gives empty for a sound report.
TEST(YearReportText, FaultsThatMakeAReportGiveNothing) {
    auto with = [](const std::string& header, const std::string& line) {
        YearReport r = StartYearReport(header);
        AddReportLine(r, line);
        return ReportFault(r);
    };
    const std::string header = " -> From your 6th Fleet, located in System(25,22) Stardate: 1/3012";
    EXPECT_EQ(with(header, " -> Owned by: \"Melody Lake\", (Empire #2)"), "");
    EXPECT_EQ(with(header, " -> Owned by: \"Melody Lake, (Empire #2)"),
              "name without its closing quote");
    EXPECT_EQ(with(" -> From your 6th Fleet, located in System(25,22) Stardate: 14",
                   " -> Owned by: \"Melody Lake\", (Empire #2)"),
              "stardate without a year");
    YearReport long_one = StartYearReport(header);
    // Ten thousand lines push the text past the length limit; the fault is "too long" and the text
    // is emptied.
    for (int i = 0; i < 10000; ++i) AddReportLine(long_one, " -> Number of armies: 15");
    EXPECT_EQ(ReportFault(long_one), "too long");
    EXPECT_TRUE(long_one.text.empty());
}

// ---- what each kind of report gives ----

YearReport Report(const std::string& header, const std::vector<std::string>& lines) {
    YearReport r = StartYearReport(header);
    for (const std::string& l : lines) AddReportLine(r, " -> " + l);
    return r;
}

// Stardate 14/3012, so reports under this header date their planet 3012.
const std::string kFleetHeader =
    " -> From your 6th Fleet, located in System(25,22)          Stardate: 14/3012";
// A report from the player's own planet at (7,8), dated 3013.
const std::string kPlanetHeader = " -> From planet \"Fran\" in System(7,8):   Stardate: 20/3013";

// given is a mask of given_field flags naming the fields the report supplies, and only those are
// checked. The figures default to 0, so a case lists only what it needs.
struct KindCase {
    const char* name;
    std::string header;
    std::vector<std::string> lines;
    PlanetReportKind kind;
    int x, y, own_flag, owner;
    unsigned given;
    std::string name_given = "";
    int present = 0, potential = 0, armies = 0, batteries = 0;
};

using namespace given_field;

TEST(ReportPlanets, EachKindGivesItsFields) {
    // Owner 101 marks an unowned world; own_flag 1 with owner 0 marks a planet of the player. The
    // update case takes its place from System(30,31) in the text, not from the header. In the
    // bombing case the 0x7f byte deletes the x typed before it, leaving "Hollin". A defence of
    // armies only still gives batteries, as 0.
    const KindCase cases[] = {
        {"a scout's data",
         kFleetHeader,
         {"Scouting mission report: We are in extended orbit around planet \"Fran\"",
          "and have compiled the following data:", "  Owned by: \"Melody Lake\", (Empire #2)",
          "  Potential production: 100 points", "  Estimated present production: 90 points",
          "  Estimated amount of stored goods: 51 points", "  Number of armies: 15",
          "  Number of ground batteries: 5",
          "Scanning the planet's stardock, we detected 2 "
          "cruisers."},
         PlanetReportKind::kScouting,
         25,
         22,
         0,
         2,
         kName | kPresent | kPotential | kArmies | kBatteries,
         "Fran",
         90,
         100,
         15,
         5},
        {"an update on a world keeps the name",
         kFleetHeader,
         {"We have an update concerning the world in System(30,31):",
          "  Owned by: \"Melody Lake\", (Empire #2)", "  Number of armies: 7"},
         PlanetReportKind::kScouting,
         30,
         31,
         0,
         2,
         kArmies,
         "",
         0,
         0,
         7},
        {"a world owned",
         kFleetHeader,
         {"As we enter orbit we observe that the world is owned by \"Rook\", (Empire #5) and has a",
          "potential of 80 points."},
         PlanetReportKind::kOwned,
         25,
         22,
         0,
         5,
         kPotential,
         "",
         0,
         80},
        {"a world named and owned",
         kFleetHeader,
         {"The world, named \"Sable\", is owned by \"Rook\", (Empire #5) and has a potential "
          "value of 60 points."},
         PlanetReportKind::kOwned,
         25,
         22,
         0,
         5,
         kName | kPotential,
         "Sable",
         0,
         60},
        {"a free world",
         kFleetHeader,
         {"The world is unowned but has a potential of 45 points."},
         PlanetReportKind::kUnowned,
         25,
         22,
         0,
         101,
         kPotential,
         "",
         0,
         45},
        {"a planet of the player conquered",
         kPlanetHeader,
         {"We have been invaded and conquored by the 3rd Fleet of empire \"Rook\", (Empire #5).",
          "Production is down to 1 point out of a possible 40."},
         PlanetReportKind::kConquered,
         7,
         8,
         0,
         5,
         kPresent | kPotential,
         "",
         1,
         40},
        {"a planet of the player blitzed",
         kPlanetHeader,
         {"We have been blitzed and conquored by \"Rook\", (Empire #5)."},
         PlanetReportKind::kConquered,
         7,
         8,
         0,
         5,
         0},
        {"a planet the player invaded",
         kFleetHeader,
         {"We have successfully invaded and taken planet \"Greywater\"! After the battle we",
          "had 12 armies enforcing control."},
         PlanetReportKind::kInvadedByUs,
         25,
         22,
         1,
         0,
         kName | kArmies,
         "Greywater",
         0,
         0,
         12},
        {"a planet the player blitzed",
         kFleetHeader,
         {"We have successfully blitzed and taken planet \"Greywater\"."},
         PlanetReportKind::kInvadedByUs,
         25,
         22,
         1,
         0,
         kName,
         "Greywater"},
        {"a new colony",
         kFleetHeader,
         {"We have successfully terraformed it, and have started a new colony."},
         PlanetReportKind::kColonised,
         25,
         22,
         1,
         0,
         0},
        {"a bombing run, the name typed with a correction",
         kFleetHeader,
         {"We made a bombing run against planet \"Hollix\x7fn\", currently owned by \"Rook\", "
          "(Empire #5)."},
         PlanetReportKind::kBombed,
         25,
         22,
         0,
         5,
         kName,
         "Hollin"},
        {"a failed invasion",
         kFleetHeader,
         {"Our invasion attempt was defeated. We failed to take planet \"Keep\" from \"Rook\",",
          "(Empire #5). It was defended by 6 ground batteries and 20 armies."},
         PlanetReportKind::kDefended,
         25,
         22,
         0,
         5,
         kName | kArmies | kBatteries,
         "Keep",
         0,
         0,
         20,
         6},
        {"a failed invasion against armies only",
         kFleetHeader,
         {"Our invasion attempt was defeated. We failed to take planet \"Keep\" from \"Rook\",",
          "(Empire #5). It was defended by 20 armies."},
         PlanetReportKind::kDefended,
         25,
         22,
         0,
         5,
         kName | kArmies | kBatteries,
         "Keep",
         0,
         0,
         20,
         0},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PlanetReading reading = ReadReportPlanet(Report(c.header, c.lines));
        EXPECT_EQ(reading.fault, "");
        ASSERT_TRUE(reading.planet.has_value());
        const ReportPlanet& p = *reading.planet;
        EXPECT_EQ(p.kind, c.kind);
        EXPECT_EQ(p.record.x, c.x);
        EXPECT_EQ(p.record.y, c.y);
        EXPECT_EQ(p.record.own_flag, c.own_flag);
        EXPECT_EQ(p.record.owner, c.owner);
        EXPECT_EQ(p.given, c.given);
        // The record's date is the year of the header's stardate.
        EXPECT_EQ(p.record.info_date.Str(), c.header == kPlanetHeader ? "3013" : "3012");
        // Only the given fields are compared; the others carry no expectation here.
        if (c.given & kName) {
            EXPECT_EQ(p.record.name.Str(), c.name_given);
        }
        if (c.given & kPresent) {
            EXPECT_EQ(p.record.present_production, c.present);
        }
        if (c.given & kPotential) {
            EXPECT_EQ(p.record.potential_production, c.potential);
        }
        if (c.given & kArmies) {
            EXPECT_EQ(p.record.armies, c.armies);
        }
        if (c.given & kBatteries) {
            EXPECT_EQ(p.record.ground_batteries, c.batteries);
        }
    }
}

TEST(ReportPlanets, ReportsThatGiveNoPlanet) {
    struct Case {
        const char* name;
        std::string header;
        std::vector<std::string> lines;
        std::string fault;
    };
    // An arrival and a battle give no planet and no fault, and a conquest sentence counts only
    // under a planet header. Values beyond a field's range, including 9999 armies and a y of 46,
    // give "numbers out of range". An empire number of 0 or 99 anywhere in the text gives its own
    // fault, while "(Empire #)" is simply not an owner sentence.
    const Case cases[] = {
        {"an arrival", kFleetHeader, {"We have arrived at our destination."}, ""},
        {"a battle",
         kFleetHeader,
         {"We successfully intercepted the 2nd Fleet of \"Rook\", "
          "(Empire #5)."},
         ""},
        {"a conquest told by a fleet",
         kFleetHeader,
         {"We have been invaded and conquored by \"Rook\", (Empire #5)."},
         ""},
        {"potential out of range",
         kFleetHeader,
         {"The world is unowned but has a potential of 300 points."},
         "numbers out of range"},
        {"armies out of range",
         kFleetHeader,
         {"We have an update concerning the world in System(30,31): Owned by: \"Rook\", "
          "(Empire #5) Number of armies: 40000"},
         "numbers out of range"},
        {"armies of the not-available marker",
         kFleetHeader,
         {"We have an update concerning the world in System(30,31): Number of armies: 9999"},
         "numbers out of range"},
        {"a place off the map",
         kFleetHeader,
         {"We have an update concerning the world in System(30,46): Number of armies: 9"},
         "numbers out of range"},
        {"Empire #0",
         kFleetHeader,
         {"the world is owned by \"Rook\", (Empire #0)."},
         "empire number out of range"},
        {"Empire #99 named beside a sound one",
         kFleetHeader,
         {"the world is owned by \"Rook\", (Empire #5). \"Ash\", (Empire #99) watches."},
         "empire number out of range"},
        {"an owner without a number is no owner sentence",
         kFleetHeader,
         {"the world is owned by \"Rook\", (Empire #)."},
         ""},
        {"no place",
         " -> From your 6th Fleet, Stardate: 14/3012",
         {"The world is unowned but has a potential of 30 points."},
         "no place"},
    };
    for (const Case& c : cases) {
        const PlanetReading reading = ReadReportPlanet(Report(c.header, c.lines));
        // Every case here expects no planet, whether or not it also expects a fault.
        EXPECT_FALSE(reading.planet.has_value()) << c.name;
        EXPECT_EQ(reading.fault, c.fault) << c.name;
    }
}

// ---- how a report changes the stored planet ----

ReportPlanet Given(PlanetReportKind kind, int owner, int own_flag, const std::string& year,
                   unsigned given) {
    ReportPlanet r;
    r.kind = kind;
    r.record.x = 7;
    r.record.y = 8;
    r.record.owner = static_cast<uint8_t>(owner);
    r.record.own_flag = static_cast<uint8_t>(own_flag);
    r.record.info_date.Set(year);
    r.record.name.Set("Given");
    r.record.present_production = 11;
    r.record.potential_production = 22;
    r.record.armies = 33;
    r.record.ground_batteries = 44;
    r.given = given;
    return r;
}

// The stored planet at the same cell, with its own name and status, potential 100 and 5 batteries;
// year sets its info date.
ec::PlanetRecord Stored(int own_flag, int owner, const std::string& year) {
    ec::PlanetRecord p = PlanetAt(7, 8, own_flag, owner, "Stored", "Blockaded", 90);
    p.info_date.Set(year);
    p.potential_production = 100;
    p.ground_batteries = 5;
    p.possible_armies = 50;
    p.efficiency = 70;
    return p;
}

// A stored 3013 record beats a 3012 report, so the call returns false and the record stays. A
// stored 3012, 3011 or undated record takes the report's date and its potential of 22.
TEST(ApplyReportPlanet, TheYearRuleBothWays) {
    const PlayerEmpire player{{4}, "Korvath Dominion"};
    const ReportPlanet report = Given(PlanetReportKind::kOwned, 5, 0, "3012", kPotential);
    // A record of a later year stays.
    std::optional<ec::PlanetRecord> later = Stored(0, 5, "3013");
    EXPECT_FALSE(ApplyReportPlanet(report, later, player));
    EXPECT_EQ(*later, Stored(0, 5, "3013"));
    // One of the same or an earlier year, or without a year, takes the report.
    for (const std::string year : {"3012", "3011", ""}) {
        std::optional<ec::PlanetRecord> current = Stored(0, 5, year);
        EXPECT_TRUE(ApplyReportPlanet(report, current, player)) << year;
        EXPECT_EQ(current->info_date.Str(), "3012") << year;
        EXPECT_EQ(current->potential_production, 22) << year;
    }
}

// With the same owner 5, only the given potential changes and the date moves to 3012. With owner
// 3, the record becomes UnknownPlanetRecord with the place, new owner, date and potential, keeping
// only the stored name.
TEST(ApplyReportPlanet, FieldsNotGivenStayForTheSameOwnerElseAreNotAvailable) {
    const PlayerEmpire player{{4}, "Korvath Dominion"};
    const ReportPlanet report = Given(PlanetReportKind::kOwned, 5, 0, "3012", kPotential);

    std::optional<ec::PlanetRecord> same = Stored(0, 5, "3010");
    ASSERT_TRUE(ApplyReportPlanet(report, same, player));
    ec::PlanetRecord expected = Stored(0, 5, "3012");
    expected.potential_production = 22;
    EXPECT_EQ(*same, expected);

    std::optional<ec::PlanetRecord> other = Stored(0, 3, "3010");
    ASSERT_TRUE(ApplyReportPlanet(report, other, player));
    ec::PlanetRecord na = UnknownPlanetRecord();
    na.x = 7;
    na.y = 8;
    na.owner = 5;
    na.name.Set("Stored");  // the name is kept
    na.info_date.Set("3012");
    na.potential_production = 22;
    EXPECT_EQ(*other, na);

    // A planet not in the database yet: all but the given fields are N/A.
    std::optional<ec::PlanetRecord> none;
    // An empty optional is filled with the same not-available record, but with an empty name.
    ASSERT_TRUE(ApplyReportPlanet(report, none, player));
    na.name.Set("");
    EXPECT_EQ(*none, na);
}

TEST(ApplyReportPlanet, ThePlayersPlanetsChangeOnlyByThePlayersWord) {
    const PlayerEmpire player{{4}, "Korvath Dominion"};
    const ec::PlanetRecord own = Stored(1, 0, "");
    // Another empire's planet news never touch the player's planet.
    for (PlanetReportKind kind : {PlanetReportKind::kOwned, PlanetReportKind::kScouting,
                                  PlanetReportKind::kBombed, PlanetReportKind::kDefended}) {
        std::optional<ec::PlanetRecord> current = own;
        EXPECT_FALSE(ApplyReportPlanet(Given(kind, 5, 0, "3012", kPotential), current, player));
        EXPECT_EQ(*current, own);
    }
    // The conquest makes it the conqueror's, with the figures of the report
    // and the others not available; the name stays.
    std::optional<ec::PlanetRecord> conquered = own;
    // A conquest sets own_flag 0 and owner 5 and takes the present 11 and potential 22. Armies and
    // efficiency get the not-available markers, and the status becomes empty.
    ASSERT_TRUE(
        ApplyReportPlanet(Given(PlanetReportKind::kConquered, 5, 0, "3012", kPresent | kPotential),
                          conquered, player));
    EXPECT_EQ(conquered->own_flag, 0);
    EXPECT_EQ(conquered->owner, 5);
    EXPECT_EQ(conquered->name.Str(), "Stored");
    EXPECT_EQ(conquered->present_production, 11);
    EXPECT_EQ(conquered->potential_production, 22);
    EXPECT_EQ(conquered->armies, kNA16);
    EXPECT_EQ(conquered->efficiency, kNA8);
    EXPECT_EQ(conquered->status.Str(), "");
    // ... by the year rule too: a later record stays.
    std::optional<ec::PlanetRecord> newer = Stored(1, 0, "3014");
    // A stored 3014 record outlasts a 3012 conquest.
    EXPECT_FALSE(
        ApplyReportPlanet(Given(PlanetReportKind::kConquered, 5, 0, "3012", 0), newer, player));
    // The player's invasion makes an enemy planet the player's.
    std::optional<ec::PlanetRecord> taken = Stored(0, 5, "3010");
    // The player's invasion sets own_flag 1 and owner 0 and takes the given name and armies. The
    // potential, not given, becomes 255.
    ASSERT_TRUE(ApplyReportPlanet(
        Given(PlanetReportKind::kInvadedByUs, 0, 1, "3012", kName | kArmies), taken, player));
    EXPECT_EQ(taken->own_flag, 1);
    EXPECT_EQ(taken->owner, 0);
    EXPECT_EQ(taken->name.Str(), "Given");
    EXPECT_EQ(taken->armies, 33);
    EXPECT_EQ(taken->potential_production, kNA8);
}

TEST(ApplyReportPlanet, ThePlayersOwnEmpireAsOwnerChangesNothing) {
    const PlayerEmpire player{{4}, "Korvath Dominion"};
    std::optional<ec::PlanetRecord> current = Stored(0, 5, "3010");
    // A report naming the player's empire as owner, either by number 4 or by name with another
    // number, leaves the record untouched.
    EXPECT_FALSE(ApplyReportPlanet(Given(PlanetReportKind::kOwned, 4, 0, "3012", kPotential),
                                   current, player));
    ReportPlanet by_name = Given(PlanetReportKind::kOwned, 9, 0, "3012", kPotential);
    by_name.owner_name = "Korvath Dominion";
    EXPECT_FALSE(ApplyReportPlanet(by_name, current, player));
    EXPECT_EQ(*current, Stored(0, 5, "3010"));
}

// ---- the reports in a capture ----

// A capture's lines scanned with the cells of `planets` marked in
// Planets.Pos.
class ReportScan : public testing::TempDirTest {
  protected:
    void Scan(const std::vector<std::string>& lines,
              const std::vector<std::pair<int, int>>& planets = {{25, 22}, {7, 8}}) {
        // Writes the encoded position grid to Planets.Pos, and opens Planets.Dat for new planets
        // before scanning and closes it after. The default cells are the places the two headers
        // name.
        ec::PositionGrid grid;
        for (auto [x, y] : planets) grid.Cell(x, y) = 1;
        std::vector<uint8_t> bytes(ec::PositionGrid::kSize);
        ec::Encode(grid, bytes);
        WriteBytes("Planets.Pos", bytes);
        session.Capture(lines);
        ASSERT_EQ(session.state.new_planets.Create("Planets.Dat"), ec::IoError::kNone);
        ASSERT_TRUE(ScanCapture(session.state));
        session.state.new_planets.Close();
    }
    // The lines of the reports read and skipped.
    std::vector<std::string> Notes() {
        std::vector<std::string> notes;
        for (const std::string& line : session.Lines()) {
            // Other progress lines, such as the section searches, are left out.
            if (line.starts_with("Report skipped") || line.starts_with("Reading report"))
                notes.push_back(line);
        }
        return notes;
    }
    // The planets the scan kept from reports.
    const std::vector<ReportPlanet>& Planets() { return session.state.year_reports.planets; }
    Session session;
};

// The owner's name breaks across two lines. The closing "<end of transmission>" line ends the
// report, and the cut tests drop it.
const std::vector<std::string> kScoutReport = {
    kFleetHeader,
    " -> Scouting mission report: We are in extended orbit around planet \"Fran\" ",
    " -> and have compiled the following data:",
    " ->   Owned by: \"Melody",
    " -> Lake\", (Empire #2)",
    " ->   Potential production: 100 points",
    " -> <end of transmission>",
};

// Returns a copy of a with b appended.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(ReportScan, AReportWhoseLinesWrapMidName) {
    Scan(With({"Reports of the past year:", ""}, kScoutReport));
    ASSERT_EQ(Planets().size(), 1u);
    EXPECT_EQ(Planets()[0].owner_name, "Melody Lake");
    EXPECT_EQ(Planets()[0].record.owner, 2);
    EXPECT_EQ(Planets()[0].record.name.Str(), "Fran");
    EXPECT_EQ(Notes(), std::vector<std::string>{"Reading report ..... (25,22) Fran"});
    // One report is counted as read.
    EXPECT_EQ(session.state.year_reports.reports_read, 1u);
}

TEST_F(ReportScan, CutReportsGiveNothing) {
    // Cut by the next report's header: the next one is read.
    std::vector<std::string> cut(kScoutReport.begin(), kScoutReport.end() - 1);
    Scan(With(cut, kScoutReport));
    EXPECT_EQ(Planets().size(), 1u);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"Report skipped ..... cut by the next report",
                                                 "Reading report ..... (25,22) Fran"}));
}

TEST_F(ReportScan, AReportCutByTheEndOfTheCaptureGivesNothing) {
    std::vector<std::string> cut(kScoutReport.begin(), kScoutReport.end() - 1);
    Scan(cut);
    EXPECT_TRUE(Planets().empty());
    EXPECT_EQ(Notes(),
              std::vector<std::string>{"Report skipped ..... cut by the end of the capture"});
}

TEST_F(ReportScan, AReportCutByAnotherScreenLeavesItsLineToTheScanner) {
    // The fleet list that follows the cut report is still read.
    std::vector<std::string> lines(kScoutReport.begin(), kScoutReport.end() - 1);
    // After the cut report come a blank line and a fleet screen. The note says only "cut", and the
    // fleet is still counted.
    lines.push_back("");
    lines.push_back("                Fleet Report (detailed)");
    lines.push_back("1st Fleet; Location (20,27), Speed: 0, Maximum Speed: 6, ROE: 5");
    lines.push_back("    Contents: BB=2");
    lines.push_back("   Guard; Target (20,27); Time: None");
    Scan(lines);
    EXPECT_TRUE(Planets().empty());
    EXPECT_EQ(Notes(), std::vector<std::string>{"Report skipped ..... cut"});
    EXPECT_EQ(session.state.fleets_found, 1);
}

TEST_F(ReportScan, AReportForACellWithoutAPlanetIsDropped) {
    // Only (7,8) is marked, so the report at (25,22) is dropped, with a note naming the cell.
    Scan(kScoutReport, {{7, 8}});
    EXPECT_TRUE(Planets().empty());
    EXPECT_EQ(Notes(), std::vector<std::string>{"Report skipped ..... no planet at (25,22)"});
}

TEST_F(ReportScan, APlanetOfTheDatabaseCountsAsAPlanet) {
    // The database as a run holds it while it scans.
    WriteBytes("Planets.Tmp", Bytes(std::vector<ec::PlanetRecord>{PlanetAt(25, 22, 0, 3, "Old")}));
    // The grid is empty, so only the Planets.Tmp record at (25,22) lets the report through.
    Scan(kScoutReport, {});
    EXPECT_EQ(Planets().size(), 1u);
}

TEST_F(ReportScan, BadReportsGiveNothingAndSayWhy) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::string note;
    };
    std::vector<std::string> long_report = {kFleetHeader};
    // Ten thousand army lines exceed the report length, so even the sound sentence after them is
    // lost.
    for (int i = 0; i < 10000; ++i) long_report.push_back(" ->   Number of armies: 15");
    long_report.push_back(" -> The world is unowned but has a potential of 45 points.");
    long_report.push_back(" -> <end of transmission>");
    // Each bad report is followed by the sound scout report, which must still give its planet with
    // owner 2.
    const Case cases[] = {
        {"Empire #0",
         {kFleetHeader, " -> the world is owned by \"Rook\", (Empire #0).",
          " -> <end of transmission>"},
         "Report skipped ..... empire number out of range"},
        {"Empire #99",
         {kFleetHeader, " -> the world is owned by \"Rook\", (Empire #99).",
          " -> <end of transmission>"},
         "Report skipped ..... empire number out of range"},
        {"a name without its closing quote",
         {kFleetHeader, " -> the world is owned by \"Rook, (Empire #5).",
          " -> <end of transmission>"},
         "Report skipped ..... name without its closing quote"},
        {"a stardate without a year",
         {" -> From your 6th Fleet, located in System(25,22)   Stardate: 14/",
          " -> the world is owned by \"Rook\", (Empire #5).", " -> <end of transmission>"},
         "Report skipped ..... stardate without a year"},
        {"numbers out of range",
         {kFleetHeader, " -> The world is unowned but has a potential of 256 points.",
          " -> <end of transmission>"},
         "Report skipped ..... numbers out of range"},
        {"a report of 10,000 lines", long_report, "Report skipped ..... too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The session is shared by all cases, so its kept planets are swapped out for empty ones.
        // Its progress lines keep growing, so the bad report's note is read second from the end,
        // just before the good report's note.
        Session fresh;
        std::swap(session.state.year_reports, fresh.state.year_reports);
        Scan(With(c.lines, kScoutReport));
        // Nothing from the bad report; the good one after it is read.
        ASSERT_EQ(Planets().size(), 1u);
        EXPECT_EQ(Planets()[0].record.owner, 2);
        const auto notes = Notes();
        ASSERT_GE(notes.size(), 2u);
        EXPECT_EQ(notes[notes.size() - 2], c.note);
    }
}

}  // namespace
}  // namespace harvex

namespace harvex {
namespace {

// ---- the reports in the merge, in capture order with the other screens ----

struct MergeResult {
    // The database after the merge, and the text from each ApplyToDatabaseRecord call that
    // returned true.
    std::vector<ec::PlanetRecord> database;
    std::vector<std::string> lost;
};

// The merge of `database` with the captured records, the planets of the
// screens (all in capture order) and the reports.
MergeResult Merge(std::vector<ec::PlanetRecord> database,
                  const std::vector<ec::PlanetRecord>& captured,
                  const std::vector<KnownPlanet>& known, const std::vector<ReportPlanet>& reports,
                  bool listing_read) {
    // The player is empire 4, as in the ApplyReportPlanet tests.
    const PlayerEmpire player{{4}, "Korvath Dominion"};
    CoordinateMerge merge(listing_read);
    std::array<uint8_t, ec::PlanetRecord::kSize> bytes;
    // The merge takes its inputs in this order: captured records first, then the latest foreign
    // screens, then the reports. Each report carries how many of the first two came before it in
    // the capture.
    for (const ec::PlanetRecord& c : captured) {
        ec::Encode(c, bytes);
        merge.TakeCaptured(bytes);
    }
    merge.TakeKnown(LatestForeignPlanets(known, player));
    merge.TakeReports(reports, known, player);
    MergeResult out;
    // Each database record goes through the merge as bytes: encoded, changed in place and decoded
    // back. A true return adds its lost text.
    for (ec::PlanetRecord& d : database) {
        ec::Encode(d, bytes);
        std::string lost;
        if (merge.ApplyToDatabaseRecord(bytes, lost)) out.lost.push_back(lost);
        ec::Decode(bytes, d);
    }
    std::size_t appended = 0;
    // Places that no database record held are appended after the database records, and their count
    // must match AppendedCount.
    merge.ForEachAppended([&](CoordinateMerge::ConstRecord r) {
        ec::Decode(r, database.emplace_back());
        ++appended;
    });
    EXPECT_EQ(appended, merge.AppendedCount());
    out.database = database;
    return out;
}

// captured_before and known_before count the captured records and the screens ahead of the report
// in the capture; listing_before says whether the listing came first. Kinds that make the player's
// planet set own_flag 1 and also give the name.
ReportPlanet At(PlanetReportKind kind, int x, int y, int owner, const std::string& year,
                std::size_t captured_before, std::size_t known_before = 0,
                bool listing_before = false) {
    ReportPlanet r = Given(kind, owner, MakesPlayersPlanet(kind) ? 1 : 0, year,
                           kPotential | (MakesPlayersPlanet(kind) ? kName : 0u));
    r.record.x = static_cast<uint8_t>(x);
    r.record.y = static_cast<uint8_t>(y);
    r.captured_before = captured_before;
    r.known_before = known_before;
    r.listing_before = listing_before;
    return r;
}

TEST(ReportMerge, AConquestOfThePlayersPlanetGivesItToTheConquerorNotLost) {
    const ec::PlanetRecord home = PlanetAt(7, 8, 1, 0, "Home");
    const ec::PlanetRecord other = PlanetAt(9, 9, 1, 0, "Other");
    // Before a listing that no longer holds Home, and without one.
    for (bool listing : {true, false}) {
        SCOPED_TRACE(listing ? "with the listing" : "without a listing");
        const MergeResult r =
            Merge({home, other}, {other}, {},
                  {At(PlanetReportKind::kConquered, 7, 8, 5, "3012", 0)}, listing);
        ASSERT_EQ(r.database.size(), 2u);
        EXPECT_EQ(r.database[0].own_flag, 0);
        EXPECT_EQ(r.database[0].owner, 5);
        EXPECT_EQ(r.database[0].name.Str(), "Home");
        EXPECT_EQ(r.database[0].info_date.Str(), "3012");
        EXPECT_EQ(r.database[1], other);
    }
}

TEST(ReportMerge, ThePlayersPlanetReportLaterInTheCaptureWins) {
    const ec::PlanetRecord home = PlanetAt(7, 8, 1, 0, "Home");
    ec::PlanetRecord again = home;
    again.present_production = 77;
    // The conquest came before the player's own report of the planet.
    MergeResult r =
        Merge({home}, {again}, {}, {At(PlanetReportKind::kConquered, 7, 8, 5, "3012", 0)}, false);
    EXPECT_EQ(r.database, std::vector<ec::PlanetRecord>{again});
    // After it, the conquest stands.
    r = Merge({home}, {again}, {}, {At(PlanetReportKind::kConquered, 7, 8, 5, "3012", 1)}, false);
    EXPECT_EQ(r.database[0].owner, 5);
    EXPECT_EQ(r.database[0].own_flag, 0);
}

TEST(ReportMerge, ATakingTheLaterListingDoesNotHoldIsLeftOut) {
    const ec::PlanetRecord enemy = PlanetAt(7, 8, 0, 5, "Keep");
    const ec::PlanetRecord home = PlanetAt(9, 9, 1, 0, "Home");
    // The listing came after the invasion report and does not hold Keep.
    MergeResult r = Merge({enemy, home}, {home}, {},
                          {At(PlanetReportKind::kInvadedByUs, 7, 8, 0, "3012", 0, 0, false)}, true);
    EXPECT_EQ(r.database[0], enemy);
    // The listing came before it: the invasion is newer than the listing.
    r = Merge({enemy, home}, {home}, {},
              {At(PlanetReportKind::kInvadedByUs, 7, 8, 0, "3012", 1, 0, true)}, true);
    EXPECT_EQ(r.database[0].own_flag, 1);
    EXPECT_EQ(r.database[0].owner, 0);
    EXPECT_EQ(r.database[0].name.Str(), "Given");
}

TEST(ReportMerge, ReportsAndDatabaseScreensApplyInCaptureOrder) {
    const ec::PlanetRecord enemy = PlanetAt(7, 8, 0, 5, "Keep");
    KnownPlanet screen;
    screen.record = enemy;
    screen.record.owner = 6;
    screen.record.info_date.Set("3012");
    // known_before 1 places the report after the screen.
    const ReportPlanet report = At(PlanetReportKind::kOwned, 7, 8, 3, "3012", 0, 1);
    // The screen, then the report: the report's owner.
    EXPECT_EQ(Merge({enemy}, {}, {screen}, {report}, false).database[0].owner, 3);
    // The report, then the screen: the screen's owner.
    ReportPlanet first = report;
    first.known_before = 0;
    EXPECT_EQ(Merge({enemy}, {}, {screen}, {first}, false).database[0].owner, 6);
    // Both places new: appended once, with the last word.
    const MergeResult r = Merge({}, {}, {screen}, {report}, false);
    ASSERT_EQ(r.database.size(), 1u);
    EXPECT_EQ(r.database[0].owner, 3);
}

TEST(ReportMerge, PlacesOnlyReportsGiveAreAppendedInReportOrder) {
    const ec::PlanetRecord home = PlanetAt(9, 9, 1, 0, "Home");
    // (3,3) appears twice: unowned in 3012, then owner 6 in 3013, and the later year wins in a
    // single record. The report with owner 4, the player's empire, adds nothing, so (2,2) is
    // absent. Appended places keep the order of their first report, so (3,3) comes before (1,1).
    const MergeResult r =
        Merge({home}, {}, {},
              {At(PlanetReportKind::kUnowned, 3, 3, 101, "3012", 0),
               At(PlanetReportKind::kOwned, 2, 2, 4, "3012", 0),  // the player's empire: nothing
               At(PlanetReportKind::kOwned, 1, 1, 5, "3012", 0),
               At(PlanetReportKind::kOwned, 3, 3, 6, "3013", 0)},
              false);
    ASSERT_EQ(r.database.size(), 3u);
    EXPECT_EQ(r.database[0], home);
    EXPECT_EQ(r.database[1].x, 3);
    EXPECT_EQ(r.database[1].owner, 6);
    EXPECT_EQ(r.database[1].info_date.Str(), "3013");
    EXPECT_EQ(r.database[2].x, 1);
    EXPECT_EQ(r.database[2].owner, 5);
}

}  // namespace
}  // namespace harvex
