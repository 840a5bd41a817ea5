/*
 * Reads one yearly report's text into a planet reading, and merges such readings into the planet
 * records. ReadReportPlanet picks the report's kind from the opening sentences in kPlanetSentences
 * and fills a Reading through Fill from each matched sentence of that kind. It then settles place,
 * owner and date by that kind's row in kKindRules. ApplyReportPlanet takes the resulting
 * ReportPlanet and decides whether it overwrites the record at its place, judging by the player's
 * empire and the year rule of KnownPlanetReplaces. Held fields survive only when the owner is
 * unchanged.
 */
#include "report_planets.h"

#include <algorithm>
#include <string_view>

#include "sentence_patterns.h"
#include "year_reports.h"

namespace harvex {
namespace {

using Kind = PlanetReportKind;
// The highest empire number allowed: the owner slot and every "(Empire #N)" in the text must lie
// in 1..25.
constexpr long kMaxEmpire = 25;

// A sentence of the reports about a planet. The opening sentences of a
// kind decide the report's kind; the first kind in table order whose
// opening sentence the report holds wins. Its other sentences then fill
// fields by the names of their slots (kSlotFields).
struct PlanetSentence {
    Kind kind;
    // True for sentences that decide the kind; only the first of these found fills the reading,
    // while each sentence with false fills whenever it is found.
    bool opens;
    // Text with <slot> markers for FindSentence; a marker with no row in kSlotFields, such as
    // <any>, still has to match, but Fill drops its text.
    std::string_view pattern;
};

// "conquored" is the game's own spelling.
constexpr PlanetSentence kPlanetSentences[] = {
    {Kind::kConquered, true, "We have been invaded and conquored by<any><empire>"},
    {Kind::kConquered, true, "We have been blitzed and conquored by<any><empire>"},
    {Kind::kConquered, false, "down to <present> point"},
    {Kind::kConquered, false, "out of a possible <potential>"},
    {Kind::kInvadedByUs, true, "We have successfully invaded and taken planet \"<name>\""},
    {Kind::kInvadedByUs, true, "We have successfully blitzed and taken planet \"<name>\""},
    {Kind::kInvadedByUs, false, "we had <armies> armies enforcing control"},
    {Kind::kColonised, true, "successfully terraformed it, and have started a new colony"},
    {Kind::kDefended, true, "We failed to take planet \"<name>\" from <empire>"},
    {Kind::kDefended, false, "defended by <batteries> ground batteries"},
    {Kind::kDefended, false, "defended by <armies> armies"},
    {Kind::kDefended, false, "ground batteries and <armies> armies"},
    {Kind::kBombed, true, "bombing run against planet \"<name>\", currently owned by <empire>"},
    {Kind::kScouting, true, "in extended orbit around planet \"<name>\""},
    {Kind::kScouting, true, "We have an update concerning the world in System(<x>,<y>)"},
    {Kind::kScouting, false, "Owned by: <empire>"},
    {Kind::kScouting, false, "Potential production: <potential> points"},
    {Kind::kScouting, false, "Estimated present production: <present> points"},
    {Kind::kScouting, false, "Number of armies: <armies>"},
    {Kind::kScouting, false, "Number of ground batteries: <batteries>"},
    {Kind::kOwned, true, "the world is owned by <empire>"},
    {Kind::kOwned, true, "The world is owned by <empire>"},
    {Kind::kOwned, true, ", named \"<name>\", is owned by <empire>"},
    {Kind::kOwned, false, "has a potential of <potential> points"},
    {Kind::kOwned, false, "a potential value of <potential>"},
    {Kind::kUnowned, true, "The world is unowned"},
    {Kind::kUnowned, false, "has a potential of <potential> points"},
    {Kind::kUnowned, false, "a potential value of <potential>"},
};

// What each kind of report makes of the planet.
enum class OwnerFrom { kEmpire, kPlayer, kFree };
struct KindRule {
    Kind kind;
    // Copied unchanged into the record's own_flag.
    uint8_t own_flag;
    // kEmpire keeps the owner slot's number or marks it unknown, kPlayer sets the player and drops
    // any owner name, and kFree marks the world free.
    OwnerFrom owner;
    unsigned zero_unless_given;  // fields that are 0 when the report leaves them out
    bool needs_players_planet;   // the report must come from a planet of the player
};
constexpr KindRule kKindRules[] = {
    {Kind::kConquered, 0, OwnerFrom::kEmpire, 0, true},
    {Kind::kInvadedByUs, 1, OwnerFrom::kPlayer, 0, false},
    {Kind::kColonised, 1, OwnerFrom::kPlayer, 0, false},
    {Kind::kDefended, 0, OwnerFrom::kEmpire, given_field::kArmies | given_field::kBatteries, false},
    {Kind::kBombed, 0, OwnerFrom::kEmpire, 0, false},
    {Kind::kScouting, 0, OwnerFrom::kEmpire, 0, false},
    {Kind::kOwned, 0, OwnerFrom::kEmpire, 0, false},
    {Kind::kUnowned, 0, OwnerFrom::kFree, 0, false},
};

// Every PlanetReportKind needs a row in kKindRules: the search result is dereferenced without
// checking for the end.
const KindRule& RuleOf(Kind kind) {
    return *std::find_if(std::begin(kKindRules), std::end(kKindRules),
                         [&](const KindRule& r) { return r.kind == kind; });
}

// The field each slot fills, and the largest value it takes (a byte field
// holds 0..254, 255 meaning not available).
enum class Slot { kName, kOwner, kOwnerName, kX, kY, kPresent, kPotential, kArmies, kBatteries };
struct SlotField {
    std::string_view slot;
    Slot field;
    // Upper bound checked by Fill. The two text slots return before the check, so their 0 is never
    // read.
    long max;
};
constexpr SlotField kSlotFields[] = {
    {"name", Slot::kName, 0},
    {"empire", Slot::kOwner, kMaxEmpire},
    {"empire_name", Slot::kOwnerName, 0},
    {"x", Slot::kX, ec::kGalaxySize},
    {"y", Slot::kY, ec::kGalaxySize},
    {"present", Slot::kPresent, 254},
    {"potential", Slot::kPotential, 254},
    {"armies", Slot::kArmies, 32767},
    {"batteries", Slot::kBatteries, 32767},
};

// Working state of one ReadReportPlanet call. x and y are kept apart from the record, so 0 means
// the text gave no place. out_of_range stays set across all Fill calls.
struct Reading {
    ReportPlanet planet;
    bool has_owner = false;
    bool out_of_range = false;
    uint8_t x = 0, y = 0;
};

// Puts one piece of a sentence into the reading.
void Fill(Reading& r, std::string_view slot, std::string_view text) {
    const auto* f = std::find_if(std::begin(kSlotFields), std::end(kSlotFields),
                                 [&](const SlotField& s) { return s.slot == slot; });
    if (f == std::end(kSlotFields)) return;
    ec::PlanetRecord& rec = r.planet.record;
    if (f->field == Slot::kName) {
        rec.name.Set(ApplyTypedCorrections(text));
        r.planet.given |= given_field::kName;
        return;
    }
    if (f->field == Slot::kOwnerName) {
        r.planet.owner_name = ApplyTypedCorrections(text);
        return;
    }
    const long v = NumberOf(text);
    // The bool converts to 1 for the owner and place slots, so empire 0 and coordinate 0 are
    // rejected; the other numbers may be 0.
    const long min = f->field == Slot::kOwner || f->field == Slot::kX || f->field == Slot::kY;
    // 9999 in a 16-bit field reads as not available.
    if (v < min || v > f->max || (f->max == 32767 && v == ec::kWordNotAvailable)) {
        // One bad number, such as a potential of 255 or 40000 armies, faults the whole reading
        // afterwards.
        r.out_of_range = true;
        return;
    }
    // Present and potential are at most 254 here, and armies and batteries at most 32767, so the
    // narrowing casts keep these values.
    switch (f->field) {
        case Slot::kOwner:
            rec.owner = static_cast<uint8_t>(v);
            r.has_owner = true;
            break;
        case Slot::kX:
            r.x = static_cast<uint8_t>(v);
            break;
        case Slot::kY:
            r.y = static_cast<uint8_t>(v);
            break;
        case Slot::kPresent:
            rec.present_production = static_cast<uint8_t>(v);
            r.planet.given |= given_field::kPresent;
            break;
        case Slot::kPotential:
            rec.potential_production = static_cast<uint8_t>(v);
            r.planet.given |= given_field::kPotential;
            break;
        case Slot::kArmies:
            rec.armies = static_cast<int16_t>(v);
            r.planet.given |= given_field::kArmies;
            break;
        case Slot::kBatteries:
            rec.ground_batteries = static_cast<int16_t>(v);
            r.planet.given |= given_field::kBatteries;
            break;
        default:
            break;
    }
}

// The kind of the report: the first kind whose opening sentence it holds.
std::optional<Kind> KindOf(std::string_view text) {
    // Row order decides between several opening sentences: for example, a conquest sentence
    // outranks a scouting one in the same text.
    for (const PlanetSentence& s : kPlanetSentences) {
        if (s.opens && FindSentence(text, s.pattern)) return s.kind;
    }
    return std::nullopt;
}

// Whether every empire the text names has a number 1..25.
bool EmpireNumbersInRange(std::string_view text) {
    // Scans every "(Empire #" in the whole text, not only in matched sentences, and reads the
    // number from 9 characters on (the marker's length) to the next ')'. "(Empire #7)" passes;
    // "(Empire #26)", or a marker with no ')', fails.
    for (std::size_t at = text.find("(Empire #"); at != std::string_view::npos;
         at = text.find("(Empire #", at + 1)) {
        const std::size_t close = text.find(')', at);
        const long k =
            close == std::string_view::npos ? -1 : NumberOf(text.substr(at + 9, close - at - 9));
        if (k < 1 || k > kMaxEmpire) return false;
    }
    return true;
}

}  // namespace

bool MakesPlayersPlanet(PlanetReportKind kind) { return RuleOf(kind).owner == OwnerFrom::kPlayer; }

PlanetReading ReadReportPlanet(const YearReport& report) {
    PlanetReading out;
    const std::optional<Kind> kind = KindOf(report.text);
    // With no opening sentence the reading is empty and has no fault.
    if (!kind) return out;
    const KindRule& rule = RuleOf(*kind);
    // A conquest report without from_planet gives nothing, also without a fault.
    if (rule.needs_players_planet && !report.from_planet) return out;
    if (!EmpireNumbersInRange(report.text)) {
        out.fault = "empire number out of range";
        return out;
    }

    Reading r;
    r.planet.kind = *kind;
    r.planet.record = ec::PlanetRecord{};
    bool opened = false;
    bool other = false;
    for (const PlanetSentence& s : kPlanetSentences) {
        if (s.kind != *kind) continue;
        // Only the first opening sentence found fills: the others are other
        // forms of it.
        if (s.opens && opened) continue;
        const auto match = FindSentence(report.text, s.pattern);
        if (!match) continue;
        (s.opens ? opened : other) = true;
        for (const auto& [slot, text] : match->pieces) Fill(r, slot, text);
    }
    if (r.out_of_range) {
        out.fault = "numbers out of range";
        return out;
    }
    // For kDefended, with "defended by 12 ground batteries" found, batteries become 12 and armies
    // are marked given as well, holding the fresh record's value, so ApplyReportPlanet overwrites
    // both.
    if (other) r.planet.given |= rule.zero_unless_given;
    ec::PlanetRecord& rec = r.planet.record;
    // A place from the text wins. Otherwise the report's place is used, and if x or y is still 0
    // the reading faults.
    rec.x = r.x != 0 ? r.x : report.x;
    rec.y = r.y != 0 ? r.y : report.y;
    if (rec.x == 0 || rec.y == 0) {
        out.fault = "no place";
        return out;
    }
    rec.own_flag = rule.own_flag;
    switch (rule.owner) {
        case OwnerFrom::kEmpire:
            // With no owner slot, the owner becomes the unknown marker; ApplyReportPlanet compares
            // it like any other owner.
            if (!r.has_owner) rec.owner = ec::kOwnerUnknown;
            break;
        case OwnerFrom::kPlayer:
            rec.owner = ec::kOwnerPlayer;
            r.planet.owner_name.clear();
            break;
        case OwnerFrom::kFree:
            rec.owner = ec::kOwnerFree;
            break;
    }
    rec.info_date.Set(std::to_string(report.year));
    if (report.from_planet) r.planet.header_name = report.planet_name;
    out.planet = r.planet;
    return out;
}

bool ApplyReportPlanet(const ReportPlanet& report, std::optional<ec::PlanetRecord>& current,
                       const PlayerEmpire& player) {
    const ec::PlanetRecord& given = report.record;
    // The player's word: a conquest of a player's planet, or a kind that makes the planet the
    // player's.
    const bool players_word = report.kind == Kind::kConquered || MakesPlayersPlanet(report.kind);
    if (!players_word) {
        // What the reports say of another empire's planet never changes the
        // player's planets, and a planet of the player's own empire is the
        // player's reports' to tell.
        const bool players_empire = player.numbers.count(given.owner) != 0 ||
                                    (!player.name.empty() && !report.owner_name.empty() &&
                                     report.owner_name == player.name);
        if (players_empire) return false;
    }
    if (current) {
        // The year rule of the database screens; the player's word changes
        // the player's planets too.
        ec::PlanetRecord judged = *current;
        // Clearing own_flag on the copy keeps KnownPlanetReplaces from protecting a player's
        // planet against the player's own word.
        if (players_word) judged.own_flag = 0;
        if (!KnownPlanetReplaces(given, judged)) return false;
    }

    // With the same owner, start from current so fields not given keep their values. With a new
    // owner only the name carries over. With no record at all, everything starts unknown.
    ec::PlanetRecord out = UnknownPlanetRecord();
    if (current && current->owner == given.owner) {
        out = *current;
    } else if (current) {
        out.name = current->name;
    }
    // The header name fills only an empty name; a name the report gives still overrides it below.
    if (out.name.Empty() && !report.header_name.empty()) out.name.Set(report.header_name);
    out.x = given.x;
    out.y = given.y;
    out.own_flag = given.own_flag;
    out.owner = given.owner;
    out.info_date = given.info_date;
    // Only flagged fields replace. For example, a scouting report giving armies and potential
    // leaves production and batteries as held, or unknown.
    const unsigned g = report.given;
    if (g & given_field::kName) out.name = given.name;
    if (g & given_field::kPresent) out.present_production = given.present_production;
    if (g & given_field::kPotential) out.potential_production = given.potential_production;
    if (g & given_field::kArmies) out.armies = given.armies;
    if (g & given_field::kBatteries) out.ground_batteries = given.ground_batteries;
    current = out;
    return true;
}

}  // namespace harvex
