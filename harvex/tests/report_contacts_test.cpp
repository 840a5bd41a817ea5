// Enemy fleets in the reports of the past year: each sentence form, the ship
// lists and sizes, faulty sentences, and the fold of the contacts into the
// file (sensor contacts joining their identification, the same capture read
// twice, stardate order, the limit).
#include "harvex/report_contacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "harvex/year_reports.h"

namespace harvex {
namespace {

namespace source = ec::contact_source;
// Value the tests expect in every size and ship count that a report does not give. kNoSizes,
// kNoShips and Contact below fill whole records with it.
constexpr int16_t kNA = 9999;

// Builds a year report of one sentence. The header starts it and fixes its stardate, and the text
// is added with the same " -> " lead the header lines carry. Each contact read from it is expected
// to bear the year that StartYearReport takes from this header.
YearReport Report(const std::string& header, const std::string& text) {
    YearReport r = StartYearReport(header);
    AddReportLine(r, " -> " + text);
    return r;
}

// A report from one of the player's own fleets at (25,22). The cases show that contacts with no
// place of their own take these coordinates: an identification found "nearby", an interception, a
// lost contact.
const std::string kFleetHeader =
    " -> From your 6th Fleet, located in System(25,22)          Stardate: 14/3012";
// A report from a planet at (7,8). Attacks on a planet take this place, and only under a planet
// header are they read as contacts at all.
const std::string kPlanetHeader = " -> From planet \"Fran\" in System(7,8):   Stardate: 20/3013";

// The fields a test looks at: place, who, speed, kind, sizes, ship counts
// (bb ca dd sc tt et ar), note.
struct Seen {
    // source is compared with the ec::contact_source kinds. The cases expect speed 255 on every
    // contact that is not a sensor contact, and 0 on a sensor contact at sublight speed.
    int x, y, empire, fleet, speed, source;
    std::vector<int> sizes;
    std::vector<int> ships;
    // Defaults to empty, so cases without a remark can leave it out of their brace list.
    std::string note = "";
};

// Gathers the record into vectors and a string, so a mismatch in sizes or ships prints as one
// whole list in the test output.
Seen SeenOf(const ec::ContactRecord& c) {
    return {c.x,
            c.y,
            c.empire,
            c.fleet,
            c.speed,
            c.source,
            {c.large, c.medium, c.small},
            {c.battleships, c.cruisers, c.destroyers, c.scouts, c.transports, c.etacs, c.armies},
            c.note.Str()};
}

// Uses EXPECT rather than ASSERT, so every field that differs is reported in the same run, not
// just the first.
void ExpectSeen(const ec::ContactRecord& c, const Seen& e) {
    const Seen got = SeenOf(c);
    EXPECT_EQ(got.x, e.x);
    EXPECT_EQ(got.y, e.y);
    EXPECT_EQ(got.empire, e.empire);
    EXPECT_EQ(got.fleet, e.fleet);
    EXPECT_EQ(got.speed, e.speed);
    EXPECT_EQ(got.source, e.source);
    EXPECT_EQ(got.sizes, e.sizes);
    EXPECT_EQ(got.ships, e.ships);
    EXPECT_EQ(got.note, e.note);
}

// Three entries in the order large, medium, small, matching SeenOf.
const std::vector<int> kNoSizes = {kNA, kNA, kNA};
// Seven entries in the order battleships, cruisers, destroyers, scouts, transports, ETACs, armies.
const std::vector<int> kNoShips = {kNA, kNA, kNA, kNA, kNA, kNA, kNA};

struct FormCase {
    const char* name;
    std::string header;
    std::string text;
    // The contacts expected from the one sentence, in the order ReadReportContacts gives them;
    // empty when the sentence must give none.
    std::vector<Seen> contacts;
};

TEST(ReportContacts, EachSentenceForm) {
    // The expected notes keep the remark's first 30 characters ("They seem to be preparing to i")
    // and leave off the trailing dots ("Moving to attack our starbase"). A size sentence that is
    // read sets the sizes it does not name to 0; a ship list that is read sets the ships it does
    // not name to 0. With "both" fleets the single list goes to neither fleet, and both keep kNA.
    const FormCase cases[] = {
        {"a sensor contact at translight speed",
         kFleetHeader,
         "Sensor contact shows an alien fleet in System(27,25) traveling at a translight speed of "
         "4.",
         {{27, 25, 0, 0, 4, source::kSensor, kNoSizes, kNoShips}}},
        {"a sensor contact at sublight speed",
         kFleetHeader,
         "Sensor contact shows an alien fleet in System(27,25) traveling at sublight speed.",
         {{27, 25, 0, 0, 0, source::kSensor, kNoSizes, kNoShips}}},
        {"a fleet identified, with sizes and a remark",
         kFleetHeader,
         "We have located and identified the alien fleet in System(27,25). It is the 27th Fleet of "
         "\"Rook\", (Empire #5). Their fleet contains 2 large, 3 medium, and 5 small vessels of "
         "unknown type. They seem to be preparing to invade our planet \"90\"...",
         {{27,
           25,
           5,
           27,
           255,
           source::kIdentified,
           {2, 3, 5},
           kNoShips,
           "They seem to be preparing to i"}}},
        {"an identification without the place: the header's; a size missing is 0",
         kFleetHeader,
         "We have found an alien fleet nearby. It is the 1st Fleet of \"Rook\", (Empire #5). Their "
         "fleet contains 1 large vessel of unknown type.",
         {{25, 22, 5, 1, 255, source::kIdentified, {1, 0, 0}, kNoShips}}},
        {"a starbase's identification",
         " -> From Starbase 1, located in Sector(18,25)   Stardate: 20/3013",
         "We have identified previously reported sighting FS-3 as the 4th Fleet of \"Ash\", "
         "(Empire #1). Their fleet contains 7 small vessels of unknown type. Moving to attack "
         "our starbase...",
         {{18,
           25,
           1,
           4,
           255,
           source::kIdentified,
           {0, 0, 7},
           kNoShips,
           "Moving to attack our starbase"}}},
        {"an interception",
         kFleetHeader,
         "We successfully intercepted the 12th Fleet of \"Rook\", (Empire #5). Alien force "
         "contained 1 battleship, 10 cruisers, 5 destroyers and 16 troop transports carrying 16 "
         "armies.",
         {{25, 22, 5, 12, 255, source::kBattle, kNoSizes, {1, 10, 5, 0, 16, 0, 16}}}},
        {"attacked, in a place of its own",
         kFleetHeader,
         "We were attacked by the 8th Fleet of \"Ash\", (Empire #1) in System(32,30). Alien force "
         "contained 24 battleships, 26 cruisers, 28 destroyers and 2 ETAC ships.",
         {{32, 30, 1, 8, 255, source::kBattle, kNoSizes, {24, 26, 28, 0, 0, 2, 0}}}},
        {"contact lost after an interception",
         kFleetHeader,
         "We lost all contact with our 9th Fleet shortly after it intercepted the 2nd Fleet of "
         "\"Ash\", (Empire #1). The alien force initially contained 3 scouts.",
         {{25, 22, 1, 2, 255, source::kBattle, kNoSizes, {0, 0, 0, 3, 0, 0, 0}}}},
        {"contact lost with both: two enemy fleets, the force's list told apart from neither",
         kFleetHeader,
         "We lost all contact with both the 2nd Fleet of \"Ash\", (Empire #1) and the 3rd Fleet of "
         "\"Ash\", (Empire #1) shortly after they were attacked by our 9th Fleet. The alien force "
         "initially contained 3 scouts.",
         {{25, 22, 1, 2, 255, source::kBattle, kNoSizes, kNoShips},
          {25, 22, 1, 3, 255, source::kBattle, kNoSizes, kNoShips}}},
        {"a planet bombarded",
         kPlanetHeader,
         "We have been bombarded by the 5th Fleet of empire \"Rook\", (Empire #5). The bombarding "
         "fleet initially contained 6 battleships and 4 cruisers.",
         {{7, 8, 5, 5, 255, source::kPlanetAttack, kNoSizes, {6, 4, 0, 0, 0, 0, 0}}}},
        {"a planet conquered",
         kPlanetHeader,
         "We have been invaded and conquored by the 3rd Fleet of empire \"Rook\", (Empire #5). The "
         "invading fleet initially contained 8 troop transport ships carrying 1 army.",
         {{7, 8, 5, 3, 255, source::kPlanetAttack, kNoSizes, {0, 0, 0, 0, 8, 0, 1}}}},
        {"a blitz repelled",
         kPlanetHeader,
         "We have just repelled a blitz attack by the 6th Fleet of \"Rook\", (Empire #5). The "
         "blitzing fleet initially contained 1 scout ship.",
         {{7, 8, 5, 6, 255, source::kPlanetAttack, kNoSizes, {0, 0, 0, 1, 0, 0, 0}}}},
        {"an invasion repelled",
         kPlanetHeader,
         "We have just repelled an invasion attempt by the 6th Fleet of \"Rook\", (Empire #5).",
         {{7, 8, 5, 6, 255, source::kPlanetAttack, kNoSizes, kNoShips}}},
        {"an attack on a planet told by a fleet is no attack on a planet",
         kFleetHeader,
         "We have been bombarded by the 5th Fleet of empire \"Rook\", (Empire #5).",
         {}},
        {"a scout's report names no fleet",
         kFleetHeader,
         "We are in extended orbit around planet \"Fran\". Owned by: \"Rook\", (Empire #5)",
         {}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ContactReading reading = ReadReportContacts(Report(c.header, c.text));
        // The streamed message is built only when the expectation fails, so front() is reached
        // only when faults is non-empty.
        EXPECT_TRUE(reading.faults.empty()) << reading.faults.front();
        // ASSERT ends this case on a count mismatch, so the loop below never indexes past the end
        // of either list.
        ASSERT_EQ(reading.contacts.size(), c.contacts.size());
        for (std::size_t i = 0; i < c.contacts.size(); ++i) {
            ExpectSeen(reading.contacts[i], c.contacts[i]);
            // The year comes from the header alone, so it is worked out again from the same header
            // rather than written into each case.
            EXPECT_EQ(reading.contacts[i].year, StartYearReport(c.header).year);
        }
    }
}

TEST(ReportContacts, ShipListsAndSizes) {
    struct ListCase {
        const char* list;
        // Whether ReadShipList must accept the list; ships matters only when it does.
        bool read;
        std::vector<int> ships;
    };
    // Rejected: an unknown ship word, a count that is not a number, battleships "carrying"
    // dragons, counts of 40000 and of 9999, and an empty list. Accepted lists may join their last
    // item with "and" or ", and". A ship they do not name is set to 0: "1 destroyer, 2 scouts, and
    // 1 ETAC ship" gives {0, 0, 1, 2, 0, 1, 0}.
    const ListCase lists[] = {
        {"1 battleship, 10 cruisers, 5 destroyers and 16 troop transports carrying 16 armies",
         true,
         {1, 10, 5, 0, 16, 0, 16}},
        {"24 battleships, 26 cruisers, 28 destroyers and 2 ETAC ships",
         true,
         {24, 26, 28, 0, 0, 2, 0}},
        {"1 destroyer, 2 scouts, and 1 ETAC ship", true, {0, 0, 1, 2, 0, 1, 0}},
        {"3 troop transport ships carrying 3 armies", true, {0, 0, 0, 0, 3, 0, 3}},
        {"2 battleships and 3 dragons", false, {}},
        {"many battleships", false, {}},
        {"2 battleships carrying 3 dragons", false, {}},
        {"40000 cruisers", false, {}},
        {"9999 cruisers", false, {}},
        {"", false, {}},
    };
    for (const ListCase& c : lists) {
        ec::ContactRecord contact;
        // Battleships is preset to kNA as a witness. Three of the failing lists begin with
        // battleships, so a reader that stored the first item before meeting the bad word would
        // change it.
        contact.battleships = kNA;
        EXPECT_EQ(ReadShipList(c.list, contact), c.read) << c.list;
        if (!c.read) {
            EXPECT_EQ(contact.battleships, kNA) << c.list;  // nothing set
            continue;
        }
        // Gathered in the same seven-field order as each case's ships.
        const std::vector<int> got = {contact.battleships, contact.cruisers,   contact.destroyers,
                                      contact.scouts,      contact.transports, contact.etacs,
                                      contact.armies};
        EXPECT_EQ(got, c.ships) << c.list;
    }
    ec::ContactRecord sized;
    // ReadSizes sets the sizes the sentence does not name to 0, here large and small.
    ASSERT_TRUE(ReadSizes("4 medium vessels of unknown type", sized));
    EXPECT_EQ(std::vector<int>({sized.large, sized.medium, sized.small}),
              std::vector<int>({0, 4, 0}));
    // Rejected: an unknown size word ("huge"), and a sentence without "of unknown type".
    EXPECT_FALSE(ReadSizes("4 huge vessels of unknown type", sized));
    EXPECT_FALSE(ReadSizes("4 medium vessels", sized));
    // The 4 left by the accepted read is still there, so neither failed read reset the record.
    EXPECT_EQ(sized.medium, 4);
}

TEST(ReportContacts, FaultySentencesGiveNothing) {
    struct Case {
        const char* name;
        std::string header;
        std::string text;
        std::string fault;
        std::size_t contacts;
    };
    // Each case yields exactly one fault text. The second case shows that an out-of-range empire
    // drops only its own fleet; the sound fleet beside it is still read. A fleet number of 40000,
    // a speed of 300, a y of 46 and a header day of 300 each give "numbers out of range".
    const Case cases[] = {
        {"Empire #0", kFleetHeader,
         "We successfully intercepted the 12th Fleet of \"Rook\", (Empire #0).",
         "empire number out of range", 0},
        {"Empire #99 beside a sound fleet", kFleetHeader,
         "We successfully intercepted the 12th Fleet of \"Rook\", (Empire #99) and the 2nd Fleet "
         "of \"Ash\", (Empire #1).",
         "empire number out of range", 1},
        {"a fleet name without its number", kFleetHeader,
         "We successfully intercepted the Fleet of \"Rook\", (Empire #5).", "no fleet named", 0},
        {"an identification without the fleet's number", kFleetHeader,
         "We have located and identified the alien fleet. It is the th Fleet of \"Rook\", (Empire "
         "#5).",
         "no fleet named", 0},
        {"a fleet number out of range", kFleetHeader,
         "We successfully intercepted the 40000th Fleet of \"Rook\", (Empire #5).",
         "numbers out of range", 0},
        {"a speed out of range", kFleetHeader,
         "Sensor contact shows an alien fleet in System(27,25) traveling at a translight speed of "
         "300.",
         "numbers out of range", 0},
        {"a place out of the map", kFleetHeader,
         "Sensor contact shows an alien fleet in System(27,46) traveling at sublight speed.",
         "numbers out of range", 0},
        {"a day out of range",
         " -> From your 6th Fleet, located in System(25,22) Stardate: 300/3012",
         "We successfully intercepted the 12th Fleet of \"Rook\", (Empire #5).",
         "numbers out of range", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ContactReading reading = ReadReportContacts(Report(c.header, c.text));
        // Comparing with a one-element vector checks both the fault's text and that no second
        // fault was raised.
        EXPECT_EQ(reading.faults, std::vector<std::string>{c.fault});
        EXPECT_EQ(reading.contacts.size(), c.contacts);
    }
}

TEST(ReportContacts, AShipListWithUnknownWordsGivesNoCounts) {
    const ContactReading reading = ReadReportContacts(
        Report(kFleetHeader,
               "We successfully intercepted the 12th Fleet of \"Rook\", (Empire #5). Alien force "
               "contained 1 battleship and 3 dragons."));
    EXPECT_EQ(reading.faults, std::vector<std::string>{"ship list not understood"});
    ASSERT_EQ(reading.contacts.size(), 1u);
    // An unreadable list costs only the counts. The contact keeps its place from the header, its
    // empire and its fleet, every count stays kNA, and the fault is reported alongside.
    ExpectSeen(reading.contacts[0], {25, 22, 5, 12, 255, source::kBattle, kNoSizes, kNoShips});
}

// ---- the fold into the file ----

ec::ContactRecord Contact(int day, int empire, int fleet, int x, int y, uint8_t kind) {
    // Builds a record as the reader gives it for a contact with no lists: year 3012, speed 255,
    // every size and count kNA. The merge tests change only the fields they need.
    ec::ContactRecord c;
    c.year = 3012;
    c.day = static_cast<uint8_t>(day);
    c.empire = static_cast<uint8_t>(empire);
    c.fleet = static_cast<int16_t>(fleet);
    c.x = static_cast<uint8_t>(x);
    c.y = static_cast<uint8_t>(y);
    c.speed = 255;
    c.source = kind;
    c.large = c.medium = c.small = kNA;
    c.battleships = c.cruisers = c.destroyers = c.scouts = kNA;
    c.transports = c.etacs = c.armies = kNA;
    return c;
}

TEST(MergeContacts, ASensorContactJoinsTheNextIdentificationOfItsStardateAndPlace) {
    ec::ContactRecord sensor = Contact(14, 0, 0, 27, 25, source::kSensor);
    sensor.speed = 4;
    ec::ContactRecord elsewhere = Contact(14, 0, 0, 30, 30, source::kSensor);
    elsewhere.speed = 2;
    ec::ContactRecord later_day = Contact(15, 0, 0, 27, 25, source::kSensor);
    later_day.speed = 6;
    const ec::ContactRecord id = Contact(14, 5, 27, 27, 25, source::kIdentified);
    std::vector<ec::ContactRecord> file;
    // The read order is sensor, elsewhere, later_day, id. Only a sensor contact with id's stardate
    // (day 14) and place (27,25) joins it. elsewhere has the day but not the place; later_day has
    // the place but not the day.
    MergeContacts(file, {sensor, elsewhere, later_day, id});
    ASSERT_EQ(file.size(), 3u);
    // The identification with the sensor's speed; the sensor contacts of
    // another place and another day stay contacts of their own.
    EXPECT_EQ(file[0].empire, 0);
    // file[0] is elsewhere, because on day 14 it was read before id. The joined record sits where
    // id was read, and later_day, of day 15, comes last.
    EXPECT_EQ(file[0].x, 30);
    ec::ContactRecord joined = id;
    joined.speed = 4;
    // The joined record is id with only its speed taken from the sensor contact: 4 in place of
    // id's 255.
    EXPECT_EQ(file[1], joined);
    EXPECT_EQ(file[2], later_day);

    // An identification before the sensor contact is not joined by it.
    std::vector<ec::ContactRecord> other;
    // With id read first, the sensor contact after it has nothing to join, so the two stay
    // separate records.
    MergeContacts(other, {id, sensor});
    EXPECT_EQ(other.size(), 2u);
}

TEST(MergeContacts, LaterReportsFillInAndReplaceWhatTheEarlierKnew) {
    ec::ContactRecord id = Contact(14, 5, 27, 27, 25, source::kIdentified);
    id.large = 2;
    id.medium = 0;
    id.small = 5;
    id.note.Set("Preparing to invade us");
    ec::ContactRecord battle = Contact(14, 5, 27, 28, 25, source::kBattle);
    battle.battleships = 3;
    battle.cruisers = 0;
    std::vector<ec::ContactRecord> file;
    // id and battle share year, day, empire 5 and fleet 27, so they become one record; battle,
    // read later, gives the place and the kind.
    MergeContacts(file, {id, battle});
    ASSERT_EQ(file.size(), 1u);
    EXPECT_EQ(file[0].x, 28);  // the later place
    EXPECT_EQ(file[0].source, source::kBattle);
    // Fields left at kNA in the later record do not overwrite known ones. The sizes and note come
    // from id and battleships from battle; destroyers, given by neither, stays kNA.
    EXPECT_EQ(file[0].large, 2);
    EXPECT_EQ(file[0].small, 5);
    EXPECT_EQ(file[0].battleships, 3);
    EXPECT_EQ(file[0].destroyers, kNA);
    EXPECT_EQ(file[0].note.Str(), "Preparing to invade us");
}

TEST(MergeContacts, TheSameContactsTwiceChangeNothingAndOrderIsByStardate) {
    ec::ContactRecord sensor = Contact(14, 0, 0, 27, 25, source::kSensor);
    sensor.speed = 4;
    const std::vector<ec::ContactRecord> read = {
        Contact(20, 1, 4, 18, 25, source::kIdentified), sensor,
        Contact(14, 5, 27, 27, 25, source::kIdentified),
        Contact(14, 3, 12, 21, 24, source::kBattle), Contact(2, 7, 1, 1, 1, source::kPlanetAttack)};
    std::vector<ec::ContactRecord> earlier = {Contact(14, 9, 9, 9, 9, source::kBattle)};
    earlier[0].year = 3012;
    // Five read records plus one held make six, but the sensor contact joins the 27th Fleet, so
    // five remain.
    MergeContacts(earlier, read);
    const std::vector<ec::ContactRecord> once = earlier;
    ASSERT_EQ(once.size(), 5u);
    // Stardate order; ties in the order first read, the file's before.
    EXPECT_EQ(once[0].day, 2);
    EXPECT_EQ(once[1].fleet, 9);
    EXPECT_EQ(once[2].fleet, 27);
    EXPECT_EQ(once[2].speed, 4);
    EXPECT_EQ(once[3].fleet, 12);
    EXPECT_EQ(once[4].day, 20);
    // A second merge of the same records finds each one already present and must leave the file
    // unchanged, the joined sensor contact included.
    MergeContacts(earlier, read);
    EXPECT_EQ(earlier, once);
}

TEST(MergeContacts, AtMostTenThousandTheOldestGo) {
    std::vector<ec::ContactRecord> file;
    // Ten thousand records with distinct (year, day) pairs: year 3000 + i/200 and day 1 + i%200.
    // So i = 0 is year 3000 day 1, and i = 201 is year 3001 day 2.
    for (int i = 0; i < 10000; ++i) {
        ec::ContactRecord c =
            Contact(1 + i % 200, 1 + i % 25, static_cast<int16_t>(1 + i), 5, 5, source::kBattle);
        c.year = static_cast<int16_t>(3000 + i / 200);
        file.push_back(c);
    }
    // The records are already in stardate order; the stable sort guarantees it, so file[0] and
    // file[1] are the two oldest.
    std::stable_sort(file.begin(), file.end(), [](const auto& a, const auto& b) {
        return std::tie(a.year, a.day) < std::tie(b.year, b.day);
    });
    const ec::ContactRecord oldest = file[0];
    const ec::ContactRecord second = file[1];
    ec::ContactRecord fresh = Contact(1, 2, 3, 4, 5, source::kBattle);
    fresh.year = 3100;
    // fresh, of year 3100, is the newest. It goes to the end, and the oldest record is dropped to
    // hold the count at kMaxContacts.
    MergeContacts(file, {fresh});
    ASSERT_EQ(file.size(), kMaxContacts);
    EXPECT_EQ(file.front(), second);
    EXPECT_EQ(std::find(file.begin(), file.end(), oldest), file.end());
    EXPECT_EQ(file.back(), fresh);
    // A contact older than all kept ones comes and goes at once.
    ec::ContactRecord ancient = Contact(1, 2, 3, 4, 5, source::kBattle);
    ancient.year = 2000;
    // ancient, of year 2000, would come first in order, so it is the record dropped, and the front
    // stays as it was.
    MergeContacts(file, {ancient});
    EXPECT_EQ(file.size(), kMaxContacts);
    EXPECT_EQ(file.front(), second);
}

// Years of appended sessions: each sensor contact joins the identification
// after it, the newest contacts are kept, and reading them again changes
// nothing. The contacts are looked up by their keys, not searched for.
TEST(MergeContacts, ALongCaptureOfContactsIsFoldedInOnePass) {
    std::vector<ec::ContactRecord> read;
    for (int i = 0; i < 20000; ++i) {
        // x runs through 1..45 and y steps after every 45 records, so places repeat. Each (year,
        // day) pair still belongs to a single i, so each sensor contact meets only the
        // identification built from the same i.
        const int x = 1 + i % 45;
        const int y = 1 + i / 45 % 45;
        ec::ContactRecord sensor = Contact(1 + i % 200, 0, 0, x, y, source::kSensor);
        sensor.year = static_cast<int16_t>(3000 + i / 200);
        // Speed i % 7 lets the join be checked: fleet 1 + i must end up with speed i % 7.
        sensor.speed = static_cast<uint8_t>(i % 7);
        ec::ContactRecord id = Contact(1 + i % 200, 1 + i % 25, 1 + i, x, y, source::kIdentified);
        id.year = sensor.year;
        read.push_back(sensor);
        // Each identification is pushed right after its sensor contact, so every sensor contact
        // has the identification it joins just behind it.
        read.push_back(id);
    }
    std::vector<ec::ContactRecord> file;
    MergeContacts(file, read);
    // The joins give 20000 identifications, of which only the newest 10000 (i from 10000 up) are
    // kept.
    ASSERT_EQ(file.size(), kMaxContacts);
    for (const ec::ContactRecord& c : file) {
        ASSERT_EQ(c.source, source::kIdentified);
        EXPECT_GT(c.fleet, 10000);  // the newest half
        // For example, fleet 10001 comes from i = 10000, whose sensor speed was 10000 % 7 = 4. Any
        // sensor contact left unjoined would already have failed the source check above.
        EXPECT_EQ(c.speed, (c.fleet - 1) % 7);
    }
    const std::vector<ec::ContactRecord> once = file;
    // Folding the same capture a second time must match every key to a record already kept and
    // change nothing.
    MergeContacts(file, read);
    EXPECT_EQ(file, once);
}

}  // namespace
}  // namespace harvex
