// The enemy fleet contacts of Contatti.Dat in the viewer: which are shown,
// their marks on the map (owner and who-is colours, only with the ships
// switch on), their blocks in the fleet panel, and a file of the wrong size
// or of garbage.
#include "quindar/contacts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/contacts_file.h"
#include "fixture_data.h"
#include "kit/graph.h"
#include "kit/testing/golden.h"
#include "quindar/fleet_panel.h"
#include "quindar/map_window.h"
#include "screen_check.h"
#include "viewer_rig.h"

namespace quindar::testing {
namespace {

// Builds a contact record with the given date, empire, fleet and cell; every other field gets a
// fixed value. In these tests, 9999 in a count or size marks the value as unknown, and the panel
// writes "?" for it; here that applies to the destroyers and all three sizes.
ec::ContactRecord Contact(int year, int day, int empire, int fleet, int x, int y) {
    ec::ContactRecord c;
    c.year = static_cast<int16_t>(year);
    c.day = static_cast<uint8_t>(day);
    c.empire = static_cast<uint8_t>(empire);
    c.fleet = static_cast<int16_t>(fleet);
    c.x = static_cast<uint8_t>(x);
    c.y = static_cast<uint8_t>(y);
    // A known speed; the sizes-only sample below replaces it with 255, which the panel shows as
    // "?".
    c.speed = 3;
    c.source = ec::contact_source::kIdentified;
    c.large = c.medium = c.small = 9999;
    c.battleships = 2;
    c.cruisers = 4;
    c.destroyers = 9999;
    c.scouts = 0;
    c.transports = 6;
    c.etacs = 0;
    c.armies = 6;
    return c;
}

constexpr Cell kContactCell{30, 30};  // a fleet of the player and two contacts
// A cell that holds only the sizes-only contact, with no fleet of the player.
constexpr Cell kOnlyContacts{12, 40};

// Empire 1 (ENEMY) and 2 (Neutral) in 3016, an unknown fleet in 3015, one of
// 3014 (too old), and records that cannot stand for a contact.
std::vector<ec::ContactRecord> SampleContacts() {
    // Every unit count is unknown, only the large and small sizes are known, and the speed is 255.
    // Its note is written in the panel as well.
    ec::ContactRecord sizes_only = Contact(3016, 12, 2, 3, kOnlyContacts.x, kOnlyContacts.y);
    sizes_only.battleships = sizes_only.cruisers = sizes_only.destroyers = sizes_only.scouts =
        sizes_only.transports = sizes_only.etacs = sizes_only.armies = 9999;
    sizes_only.large = 2;
    sizes_only.small = 7;
    sizes_only.speed = 255;
    sizes_only.note.Set("preparing to invade our planet");
    // Empire 0 with a sensor source: its mark is colour 7 in both map draws below, with who-is off
    // and on.
    ec::ContactRecord unknown = Contact(3015, 40, 0, 0, 8, 8);
    unknown.source = ec::contact_source::kSensor;
    // This and the next two records are dropped as not usable: column 46, empire 99 and source 9.
    ec::ContactRecord off_map = Contact(3016, 1, 1, 5, 46, 3);
    ec::ContactRecord bad_empire = Contact(3016, 1, 99, 5, 3, 3);
    ec::ContactRecord bad_source = Contact(3016, 1, 1, 5, 4, 4);
    bad_source.source = 9;
    // ContactsShown keeps this order, so shown[0] is fleet 27 and shown[3] is the 3015 record; the
    // 3014 record is dropped as too old.
    return {Contact(3016, 10, 1, 27, kContactCell.x, kContactCell.y),
            Contact(3016, 11, 2, 1, kContactCell.x, kContactCell.y),
            sizes_only,
            unknown,
            Contact(3014, 5, 1, 8, 20, 20),
            off_map,
            bad_empire,
            bad_source};
}

// Writes the fixture files, then Contatti.Dat, and a Navi.Dat with one fleet of the player in
// kContactCell, so that cell has a fleet as well as contacts.
void WriteContactData() {
    WriteFixtureData();
    ASSERT_TRUE(ec::WriteContacts("Contatti.Dat", SampleContacts()).Ok());
    // A fleet of the player in the contacts' cell.
    ec::FleetRecord f;
    f.number = 9;
    f.x = kContactCell.x;
    f.y = kContactCell.y;
    f.orders.Set("Guard");
    // The fleet is encoded into a buffer of exactly one record's size before it is written.
    std::vector<uint8_t> bytes(ec::FleetRecord::kSize);
    ec::Encode(f, bytes);
    ASSERT_TRUE(ec::WriteFileDurably("Navi.Dat", bytes).Ok());
}

// Years 3016 and 3015 are kept and 3014 is dropped, leaving four of the eight samples.
TEST(Contacts, NewestYearAndTheYearBeforeOfTheUsableRecords) {
    const std::vector<ec::ContactRecord> shown = ContactsShown(SampleContacts());
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].fleet, 27);
    EXPECT_EQ(shown[3].year, 3015);
    EXPECT_TRUE(ContactsShown({}).empty());
    // Garbage only: nothing.
    EXPECT_TRUE(ContactsShown({SampleContacts()[5], SampleContacts()[6]}).empty());
}

TEST(Contacts, PanelTexts) {
    struct Case {
        int fleet;
        const char* text;
    };
    // Ordinal suffixes: 11, 12 and 13 take "th" while 21 takes "st", and 0 or a negative number
    // gives "fleet ?".
    const Case cases[] = {{0, "fleet ?"},     {1, "1st Fleet"},     {2, "2nd Fleet"},
                          {3, "3rd Fleet"},   {4, "4th Fleet"},     {11, "11th Fleet"},
                          {12, "12th Fleet"}, {13, "13th Fleet"},   {21, "21st Fleet"},
                          {27, "27th Fleet"}, {112, "112th Fleet"}, {-5, "fleet ?"}};
    for (const Case& c : cases) EXPECT_EQ(ContactFleetText(static_cast<int16_t>(c.fleet)), c.text);
    const std::vector<ec::ContactRecord> all = SampleContacts();
    // The sizes line is filled only for a contact without unit counts; all[0] has counts, so it
    // answers empty.
    EXPECT_EQ(ContactSizesText(all[2]), "L: 2  M: ?  S: 7");
    EXPECT_EQ(ContactSizesText(all[0]), "");  // counts known: shown under the labels
}

class ContactScreens : public ::testing::Test {
  protected:
    // Each test gets fresh data in its own working directory. dir_ is declared before rig_, so it
    // is built first and destroyed last.
    void SetUp() override {
        WriteContactData();
        rig_ = std::make_unique<ViewerRig>();
    }
    TempWorkDir dir_;
    std::unique_ptr<ViewerRig> rig_;
};

TEST_F(ContactScreens, MarksInOwnerAndWhoIsColoursWithShipsOnOnly) {
    ViewerRig& rig = *rig_;
    Viewer& v = rig.v();
    // Four contacts survive loading, the same four that ContactsShown keeps.
    ASSERT_EQ(v.contacts.size(), 4u);
    // Screen pixel of a cell's contact mark: the map view's origin, plus the cell's position, plus
    // the mark's offset.
    const auto mark = [](Cell c) {
        return std::pair{kMapView.x1 + ColumnToX(c.x) + kContactMarkDx,
                         kMapView.y1 + RowToY(c.y) + kContactMarkDy};
    };
    // The map is drawn once with ships off and once with ships on, so the same cells can be
    // compared.
    rig.DrawMapWindow(false);
    const kit::Frame off = rig.Screen();
    rig.DrawMapWindow(true);
    const kit::Frame on = rig.Screen();
    EXPECT_TRUE(kit::testing::MatchesGolden(on, rig.display().shown_palette(),
                                            std::string(QUINDAR_GOLDEN_DIR) + "/contacts_map.png"));
    // The diamond's middle pixel in each colour: empires 1 and 2 share a cell,
    // the second drawn over the first.
    EXPECT_EQ(on.At(mark(kContactCell).first, mark(kContactCell).second), 11);
    EXPECT_EQ(on.At(mark(kOnlyContacts).first, mark(kOnlyContacts).second), 11);
    EXPECT_EQ(on.At(mark({8, 8}).first, mark({8, 8}).second), 7);
    EXPECT_EQ(on.At(mark({20, 20}).first, mark({20, 20}).second), 0);  // 3014: too old
    // With ships off, no mark shows in any of the contact cells.
    for (const Cell c : {kContactCell, kOnlyContacts, Cell{8, 8}})
        EXPECT_EQ(off.At(mark(c).first, mark(c).second), 0);

    // Who is, with empire 2 in slot 3: light blue.
    v.who_is.on = true;
    // Who-is slot 3 holds empire 2 and three slots are in use; empire 2's mark turns colour 9,
    // while the empire-0 mark stays 7.
    v.who_is.slots[3] = 2;
    v.who_is.count = 3;
    rig.DrawMapWindow(true);
    const kit::Frame who_is = rig.Screen();
    EXPECT_TRUE(
        kit::testing::MatchesGolden(who_is, rig.display().shown_palette(),
                                    std::string(QUINDAR_GOLDEN_DIR) + "/contacts_map_who_is.png"));
    EXPECT_EQ(who_is.At(mark(kOnlyContacts).first, mark(kOnlyContacts).second), 9);
    EXPECT_EQ(who_is.At(mark({8, 8}).first, mark({8, 8}).second), 7);
}

TEST_F(ContactScreens, PanelListsContactsAfterTheFleets) {
    ViewerRig& rig = *rig_;
    rig.DrawMapWindow(true);
    rig.v().ships_on = true;
    rig.PointAtCell(kContactCell.x, kContactCell.y);
    const kit::Frame before = rig.Screen();
    kit::Frame fleets, contacts;
    // The captures and clicks are queued before ShowFleetPanel runs. The first capture is the
    // fleet page, a click turns to the contacts page, and the second click closes the panel, which
    // must give back the screen from before.
    rig.ShotAtWait(fleets);
    rig.Click(10, 10);
    rig.ShotAtWait(contacts);
    rig.Click(10, 10);
    ShowFleetPanel(rig.v(), kContactCell);
    EXPECT_TRUE(rig.Screen() == before);
    EXPECT_TRUE(
        kit::testing::MatchesGolden(contacts, rig.display().shown_palette(),
                                    std::string(QUINDAR_GOLDEN_DIR) + "/contacts_panel.png"));
    // The panel rectangle comes from the cell's column and these counts for this cell; the
    // contacts-only cell below uses {0, 0, 1}.
    const Rect panel = FleetPanelRect(kContactCell.x, {1, 0, 2});
    const auto written = [&](const kit::Frame& f, int x, int y, const std::string& text, int c) {
        return TextShown(f, PanelText(panel.x1, panel.y1, panel.x2, panel.y2), x, y, text, c);
    };
    EXPECT_TRUE(written(fleets, 8, 10, "Fleet #", 15));
    EXPECT_TRUE(written(contacts, 8, 10, "CONTACT", 15));
    // Each contact block starts 60 pixels below the previous one: fleet 27 at y 10, fleet 1 at y
    // 70.
    EXPECT_TRUE(written(contacts, 72, 10, "27th Fleet", 12));
    EXPECT_TRUE(written(contacts, 8, 20, "The Grey Legion", 14));
    EXPECT_TRUE(written(contacts, 8, 40, "2", 14));
    EXPECT_TRUE(written(contacts, 72, 40, "?", 14));  // destroyers unknown
    EXPECT_TRUE(written(contacts, 232, 40, "?", 2));  // and so the power
    // The contact's day and year, 10 and 3016.
    EXPECT_TRUE(written(contacts, 160, 50, "10/3016", 14));
    EXPECT_TRUE(written(contacts, 72, 70, "1st Fleet", 12));
    EXPECT_TRUE(written(contacts, 8, 80, "Merchant Princes of Vega", 14));
}

TEST_F(ContactScreens, ACellWithOnlyContactsOpensThePanelWithShipsOn) {
    ViewerRig& rig = *rig_;
    rig.DrawMapWindow(true);
    rig.PointAtCell(kOnlyContacts.x, kOnlyContacts.y);
    rig.v().ships_on = true;
    const kit::Frame before = rig.Screen();
    kit::Frame page;
    rig.ShotAtWait(page);
    rig.Click(10, 10);
    ShowFleetPanel(rig.v(), kOnlyContacts);
    const Rect panel = FleetPanelRect(kOnlyContacts.x, {0, 0, 1});
    const auto written = [&](int x, int y, const std::string& text, int c) {
        return TextShown(page, PanelText(panel.x1, panel.y1, panel.x2, panel.y2), x, y, text, c);
    };
    EXPECT_TRUE(written(8, 10, "CONTACT", 15));
    EXPECT_TRUE(written(72, 10, "3rd Fleet", 12));
    EXPECT_TRUE(written(8, 30, "L: 2  M: ?  S: 7", 14));
    EXPECT_TRUE(written(64, 50, "?", 14));  // speed unknown
    // The contact's note is written in colour 3.
    EXPECT_TRUE(written(8, 60, "preparing to invade our planet", 3));
    EXPECT_TRUE(rig.Screen() == before);
    // With the ships switch off nothing of the contacts shows.
    rig.v().ships_on = false;
    // With the switch off, the call must leave the screen unchanged.
    EXPECT_TRUE(rig.DoesNothing([](Viewer& v) { ShowFleetPanel(v, kOnlyContacts); }));
}

// A file of the wrong size (a cut last record) or of garbage: the whole
// usable records show, nothing else, and the viewer runs.
TEST(ContactsFile, WrongSizeAndGarbage) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::size_t shown;
    };
    // Two whole records. Cutting 10 bytes off the end leaves the second record incomplete, so only
    // the first shows.
    std::vector<uint8_t> two(2 * ec::ContactRecord::kSize);
    ec::Encode(Contact(3016, 1, 1, 2, 3, 4), std::span(two).first(ec::ContactRecord::kSize));
    ec::Encode(Contact(3016, 1, 2, 2, 3, 5), std::span(two).subspan(ec::ContactRecord::kSize));
    std::vector<uint8_t> cut = two;
    cut.resize(cut.size() - 10);
    std::vector<uint8_t> garbage(5 * ec::ContactRecord::kSize + 7);
    // A fixed byte pattern, five records and seven bytes long; none of it forms a usable contact.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 37 + 11);
    const Case cases[] = {{"two records", two, 2},
                          {"the second cut", cut, 1},
                          {"garbage", garbage, 0},
                          {"empty", {}, 0},
                          {"shorter than a record", {1, 2, 3}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        WriteFixtureData();
        // Contatti.Dat is replaced with the raw bytes before the rig loads the data.
        ASSERT_TRUE(ec::WriteFileDurably("Contatti.Dat", c.bytes).Ok());
        ViewerRig rig;
        EXPECT_EQ(rig.v().contacts.size(), c.shown);
        // Drawing with ships on must still run with whatever was loaded.
        rig.DrawMapWindow(true);
    }
}

}  // namespace
}  // namespace quindar::testing
