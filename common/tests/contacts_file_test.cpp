// Contatti.Dat read and written whole: the records come back as written,
// the name is matched without regard to letter case, and files of the wrong
// size or of garbage are read without harm.
#include "common/contacts_file.h"

#include <gtest/gtest.h>

#include <random>

#include "common/dos_files.h"
#include "temp_dir.h"

namespace ec {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Builds a contact from six arguments (date, empire, fleet and place), with every other field
// fixed: the ship counts and speed hold the "not available" values, the source is identified and
// the note fits its slot. Two contacts built here differ only in the six arguments.
ContactRecord Contact(int16_t year, uint8_t day, uint8_t empire, int16_t fleet, uint8_t x,
                      uint8_t y) {
    ContactRecord c;
    c.year = year;
    c.day = day;
    c.empire = empire;
    c.fleet = fleet;
    c.x = x;
    c.y = y;
    c.speed = kByteNotAvailable;
    c.source = contact_source::kIdentified;
    c.large = 2;
    c.medium = 0;
    c.small = 5;
    c.battleships = c.cruisers = c.destroyers = kWordNotAvailable;
    c.scouts = c.transports = c.etacs = c.armies = kWordNotAvailable;
    c.note.Set("moving to attack our fleet");
    return c;
}

// Three records go in, and the file comes out at exactly three record sizes, so nothing is written
// before, between or after them; reading back under an upper-case name checks that the lookup
// ignores letter case.
TEST(ContactsFile, WrittenRecordsReadBackUnderAnySpellingOfTheName) {
    TempDir dir;
    const std::vector<ContactRecord> contacts = {Contact(3012, 14, 2, 6, 25, 22),
                                                 Contact(3012, 15, 0, 0, 1, 45),
                                                 Contact(3013, 2, 25, 999, 45, 1)};
    // With no file there yet, the write lands under the spelling "Contatti.Dat", which the size
    // check below reads by that exact name.
    ASSERT_TRUE(WriteContacts(kContactsFile, contacts).Ok());
    EXPECT_EQ(ReadBytes("Contatti.Dat").size(), 3 * ContactRecord::kSize);

    std::vector<ContactRecord> back;
    ASSERT_EQ(ReadContacts("CONTATTI.DAT", back), IoError::kNone);
    EXPECT_EQ(back, contacts);

    // A file spelled otherwise on disk is the same file: it is replaced,
    // not joined by a second one.
    std::filesystem::rename("Contatti.Dat", "contatti.dat");
    // The file now exists only as "contatti.dat". Writing one record must reuse that spelling,
    // which the next check confirms. The read returns the single record, not four, so the write
    // replaced the old content rather than adding to it.
    ASSERT_TRUE(WriteContacts(kContactsFile, {contacts[1]}).Ok());
    EXPECT_FALSE(std::filesystem::exists("Contatti.Dat"));
    ASSERT_EQ(ReadContacts(kContactsFile, back), IoError::kNone);
    EXPECT_EQ(back, std::vector<ContactRecord>{contacts[1]});
}

TEST(ContactsFile, MissingFileGivesNoRecordsAndNotFound) {
    TempDir dir;
    // The vector starts with one record so the test can show that ReadContacts empties it when the
    // file is missing.
    std::vector<ContactRecord> back = {ContactRecord{}};
    EXPECT_EQ(ReadContacts(kContactsFile, back), IoError::kFileNotFound);
    EXPECT_TRUE(back.empty());
}

TEST(ContactsFile, PartialLastRecordIsNotRead) {
    TempDir dir;
    ASSERT_TRUE(WriteContacts(kContactsFile, {Contact(3012, 14, 2, 6, 25, 22)}).Ok());
    std::vector<uint8_t> bytes = ReadBytes("Contatti.Dat");
    // Tails of 1 and 63 bytes are the shortest and longest that fall short of a whole 64-byte
    // record; each is dropped without an error, and the record before it reads back unchanged.
    for (std::size_t extra : {std::size_t{1}, std::size_t{63}}) {
        std::vector<uint8_t> longer = bytes;
        longer.resize(bytes.size() + extra, 0x41);
        WriteBytes("Contatti.Dat", longer);
        std::vector<ContactRecord> back;
        ASSERT_EQ(ReadContacts(kContactsFile, back), IoError::kNone) << extra;
        ASSERT_EQ(back.size(), 1u) << extra;
        EXPECT_EQ(back[0], Contact(3012, 14, 2, 6, 25, 22)) << extra;
    }
    // A file shorter than one record gives no records and still no error.
    WriteBytes("Contatti.Dat", std::vector<uint8_t>(63, 0xFF));
    std::vector<ContactRecord> back;
    ASSERT_EQ(ReadContacts(kContactsFile, back), IoError::kNone);
    EXPECT_TRUE(back.empty());
}

TEST(ContactsFile, GarbageRecordsAreReadAndRecognisedAsUnusable) {
    TempDir dir;
    // A fixed seed makes the garbage the same on every run; 500 whole records of it must all be
    // read, none rejected.
    std::mt19937 random(27);
    std::vector<uint8_t> garbage(ContactRecord::kSize * 500);
    for (uint8_t& b : garbage) b = static_cast<uint8_t>(random());
    WriteBytes("Contatti.Dat", garbage);
    std::vector<ContactRecord> back;
    ASSERT_EQ(ReadContacts(kContactsFile, back), IoError::kNone);
    ASSERT_EQ(back.size(), 500u);
    std::size_t usable = 0;
    for (const ContactRecord& c : back) {
        // A damaged length byte never reaches past the note's slot.
        EXPECT_LE(c.note.Str().size(), 30u);
        if (ContactIsUsable(c)) ++usable;
    }
    // Random bytes make a usable place, owner and kind about once in 2,500.
    EXPECT_LT(usable, 5u);
}

// Each case changes one field of a usable base contact. Together they mark the edges: empire 0 and
// 25 pass and 26 fails; x 0 and y 46 fail; source 0 and 5 fail and kPlanetAttack passes.
TEST(ContactsFile, UsableContactsLieOnTheMapWithAnEmpireAndAKnownKind) {
    struct Case {
        const char* name;
        void (*change)(ContactRecord&);
        bool usable;
    };
    const Case cases[] = {
        {"as written", [](ContactRecord&) {}, true},
        {"empire unknown", [](ContactRecord& c) { c.empire = 0; }, true},
        {"empire 25", [](ContactRecord& c) { c.empire = 25; }, true},
        {"empire 26", [](ContactRecord& c) { c.empire = 26; }, false},
        {"x 0", [](ContactRecord& c) { c.x = 0; }, false},
        {"y 46", [](ContactRecord& c) { c.y = 46; }, false},
        {"source 0", [](ContactRecord& c) { c.source = 0; }, false},
        {"source 4", [](ContactRecord& c) { c.source = contact_source::kPlanetAttack; }, true},
        {"source 5", [](ContactRecord& c) { c.source = 5; }, false},
    };
    // Every case starts again from the same base contact (empire 2 at 25,22), so only the field
    // the case changes decides the result.
    for (const Case& c : cases) {
        ContactRecord r = Contact(3012, 14, 2, 6, 25, 22);
        c.change(r);
        EXPECT_EQ(ContactIsUsable(r), c.usable) << c.name;
    }
}

}  // namespace
}  // namespace ec
