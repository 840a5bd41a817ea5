/*
 * Tests MergePlanets on in-memory record vectors, with no files involved. When its last argument
 * is true, the database vector is edited in place: captured records replace records at the same
 * coordinates or are appended. Owned records the capture lacks are marked lost, and their indexes
 * are returned. When the argument is false, the reported records are applied but nothing is marked
 * lost. A last test pins down which fields the lost marking changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harvex/merge.h"
#include "harvex_test_support.h"

namespace harvex {
namespace {

using LostIndexes = std::vector<std::size_t>;

// Lost indexes are positions in the database vector, in ascending order. In "lost planet marked",
// mine at index 0 is lost while other is appended at index 2. In "capture without planets",
// indexes 1 and 2 are returned and enemy at 0 is skipped.
TEST(MergePlanets, AppliesCapturedRecordsByCoordinates) {
    const auto mine = PlanetAt(1, 1, 1, 0, "Home", "Prod", 50);
    const auto mine_new = PlanetAt(1, 1, 1, 0, "Home", "Now", 60);
    const auto enemy = PlanetAt(9, 9, 0, 5, "Enemy", "seen");
    const auto other = PlanetAt(2, 2, 1, 0, "Colony");
    const auto lost_before = PlanetAt(3, 3, 0, 26, "Gone", "");
    const auto regained = PlanetAt(3, 3, 1, 0, "Gone", "Back", 10);
    const auto dup_a = PlanetAt(4, 4, 1, 0, "First");
    const auto dup_b = PlanetAt(4, 4, 1, 0, "Second");
    const auto cap_one = PlanetAt(5, 5, 1, 0, "One", "a", 1);
    const auto cap_two = PlanetAt(5, 5, 1, 0, "Two", "b", 2);
    const auto dup_lost_a = PlanetAt(6, 6, 1, 0, "LostA");
    const auto dup_lost_b = PlanetAt(6, 6, 1, 0, "LostB");

    const MergeCase<LostIndexes> cases[] = {
        {"update in place", {enemy, mine}, {mine_new}, {enemy, mine_new}, {}},
        {"append a new planet", {enemy}, {other}, {enemy, other}, {}},
        {"lost planet marked", {mine, enemy}, {other}, {Lost(mine), enemy, other}, {0}},
        {"capture without planets",
         {enemy, mine, other},
         {},
         {enemy, Lost(mine), Lost(other)},
         {1, 2}},
        {"earlier lost planet captured again", {lost_before}, {regained}, {regained}, {}},
        {"enemy planet left untouched", {enemy}, {}, {enemy}, {}},
        {"duplicate coordinates in the database: first replaced, second kept",
         {dup_a, dup_b},
         {PlanetAt(4, 4, 1, 0, "Fresh")},
         {PlanetAt(4, 4, 1, 0, "Fresh"), dup_b},
         {}},
        {"duplicate coordinates in the database, both lost",
         {dup_lost_a, dup_lost_b},
         {},
         {Lost(dup_lost_a), Lost(dup_lost_b)},
         {0, 1}},
        {"duplicate coordinates in the capture: the later one wins",
         {enemy},
         {cap_one, cap_two},
         {enemy, cap_two},
         {}},
        {"empty database, empty capture", {}, {}, {}, {}},
    };
    for (const auto& tc : cases) {
        std::vector<ec::PlanetRecord> db = tc.database;
        // The last argument says whether the capture held the complete planet listing, as
        // listing_read does in the file tests.
        const auto lost = MergePlanets(tc.captured, db, true);
        EXPECT_EQ(db, tc.expected) << tc.name;
        EXPECT_EQ(lost, tc.lost) << tc.name;
    }
}

// A capture without the planet listing does not list all of the player's
// planets: what it reports is applied, nothing else changes.
TEST(MergePlanets, WithoutTheListingNoPlanetIsLost) {
    const auto mine = PlanetAt(1, 1, 1, 0, "Home", "Prod", 50);
    const auto mine_new = PlanetAt(1, 1, 1, 0, "Home", "Now", 60);
    const auto other = PlanetAt(2, 2, 1, 0, "Colony");
    const auto enemy = PlanetAt(9, 9, 0, 5, "Enemy", "seen");
    const auto fresh = PlanetAt(3, 4, 1, 0, "Fresh");
    const MergeCase<LostIndexes> cases[] = {
        {"no planet reported", {enemy, mine, other}, {}, {enemy, mine, other}, {}},
        {"one planet reported", {mine, other, enemy}, {mine_new}, {mine_new, other, enemy}, {}},
        {"a new planet reported", {mine}, {fresh}, {mine, fresh}, {}},
    };
    for (const auto& tc : cases) {
        std::vector<ec::PlanetRecord> db = tc.database;
        // With false, even records the capture lacks keep their state, and the returned index list
        // is empty.
        const auto lost = MergePlanets(tc.captured, db, false);
        EXPECT_EQ(db, tc.expected) << tc.name;
        EXPECT_EQ(lost, tc.lost) << tc.name;
    }
}

// Marking a record lost changes only its owner and the first status byte; date, armies and the
// rest of the status bytes keep their values.
TEST(MergePlanets, LostMarkingEmptiesOnlyTheStatusLength) {
    std::vector<ec::PlanetRecord> db = {PlanetAt(7, 8, 1, 0, "Far", "Active")};
    db[0].info_date.Set("3012");
    db[0].armies = 12;
    MergePlanets({}, db, true);
    // The zero goes into slot[0] alone, so the bytes of "Active" after it stay in the record.
    EXPECT_EQ(db[0].status.slot[0], 0);
    EXPECT_EQ(db[0].status.slot[1], 'A');  // the rest of the slot stays as it was
    EXPECT_EQ(db[0].info_date.Str(), "3012");
    EXPECT_EQ(db[0].armies, 12);
    // 26 is the owner value the other tests give lost_before and gone.
    EXPECT_EQ(db[0].owner, 26);
}

}  // namespace
}  // namespace harvex
