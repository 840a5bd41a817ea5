// Every field of every record type at its documented offset: a byte image is
// built by hand from (offset, bytes) pieces, decoded and checked field by
// field, then encoded again and compared byte for byte.
#include "common/records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ec {
namespace {

// One run of bytes to place at an offset in a hand-built record image.
struct Piece {
    std::size_t offset;
    std::vector<uint8_t> bytes;
};

// A length-prefixed text as it stands in a file slot.
std::vector<uint8_t> Text(const std::string& s) {
    std::vector<uint8_t> v;
    v.push_back(static_cast<uint8_t>(s.size()));
    for (char c : s) v.push_back(static_cast<uint8_t>(c));
    return v;
}

// Bytes covered by no piece stay zero, so the image also fixes what the encoder must write in
// unused parts of text slots and in fields a test leaves alone.
std::vector<uint8_t> Image(std::size_t size, const std::vector<Piece>& pieces) {
    std::vector<uint8_t> image(size, 0);
    for (const auto& p : pieces) {
        EXPECT_LE(p.offset + p.bytes.size(), size) << "piece at " << p.offset;
        std::copy(p.bytes.begin(), p.bytes.end(), image.begin() + p.offset);
    }
    return image;
}

// Decodes the image and encodes the record again. Getting the same bytes back shows that every
// byte, including the zeros no field set, passes through decoding and encoding unchanged.
template <typename T>
T RoundTrip(const std::vector<uint8_t>& image) {
    EXPECT_EQ(image.size(), T::kSize);
    T rec;
    Decode(image, rec);
    // Canary bytes after the record show the encoder stays inside it.
    std::vector<uint8_t> out(T::kSize + 2, 0xAA);
    Encode(rec, out);
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + T::kSize), image);
    EXPECT_EQ(out[T::kSize], 0xAA);
    EXPECT_EQ(out[T::kSize + 1], 0xAA);
    return rec;
}

// 2025 is 45 by 45, one byte per cell of the grid.
TEST(Records, SizesMatchTheFileLayouts) {
    EXPECT_EQ(PositionGrid::kSize, 2025u);
    EXPECT_EQ(PlanetRecord::kSize, 105u);
    EXPECT_EQ(FleetRecord::kSize, 56u);
    EXPECT_EQ(StarbaseRecord::kSize, 54u);
    EXPECT_EQ(EmpireRecord::kSize, 47u);
    EXPECT_EQ(ProfileRecord::kSize, 187u);
    EXPECT_EQ(ContactRecord::kSize, 64u);
}

// The coordinates run from 1 to 45. The mirror cells (1,2) and (2,1) land on offsets 1 and 45, so
// one coordinate steps by one byte and the other by 45, though this test does not tell which.
// (45,45) is the last byte, 2024.
TEST(Records, PositionGridCellOffsets) {
    PositionGrid grid;
    grid.Cell(1, 2) = 1;
    grid.Cell(2, 1) = 1;
    grid.Cell(45, 45) = 1;
    std::vector<uint8_t> out(PositionGrid::kSize);
    Encode(grid, out);
    auto expected = Image(2025, {{1, {1}}, {45, {1}}, {2024, {1}}});
    EXPECT_EQ(out, expected);
    PositionGrid back;
    Decode(expected, back);
    EXPECT_EQ(back, grid);
}

TEST(Records, PlanetRecordFieldOffsets) {
    // Each int16 is little-endian and signed: 34 12 reads as 0x1234, FF FF as -1, 0F 27 as 9999
    // and 00 80 as -32768. From the offsets, the name slot runs from 4 to 34 and the status slot
    // from 54 to the end.
    auto image = Image(105, {
                                {0, {12}},
                                {1, {44}},
                                {2, {1}},
                                {3, {26}},
                                {4, Text("New Terra")},
                                {35, Text("1042")},
                                {40, {150}},
                                {41, {200}},
                                {42, {0x34, 0x12}},
                                {44, {0xFF, 0xFF}},
                                {46, {0x0F, 0x27}},
                                {48, {0x00, 0x80}},
                                {50, {7}},
                                {51, {8}},
                                {52, {99}},
                                {53, {255}},
                                {54, Text("Blockaded by enemy fleet")},
                            });
    auto r = RoundTrip<PlanetRecord>(image);
    EXPECT_EQ(r.x, 12);
    EXPECT_EQ(r.y, 44);
    EXPECT_EQ(r.own_flag, 1);
    EXPECT_EQ(r.owner, 26);
    EXPECT_EQ(r.name.Str(), "New Terra");
    EXPECT_EQ(r.info_date.Str(), "1042");
    EXPECT_EQ(r.present_production, 150);
    EXPECT_EQ(r.potential_production, 200);
    EXPECT_EQ(r.armies, 0x1234);
    EXPECT_EQ(r.ground_batteries, -1);
    EXPECT_EQ(r.possible_armies, 9999);
    EXPECT_EQ(r.possible_batteries, -32768);
    EXPECT_EQ(r.armies_line_value, 7);
    EXPECT_EQ(r.available_points, 8);
    EXPECT_EQ(r.efficiency, 99);
    EXPECT_EQ(r.spare, 255);
    EXPECT_EQ(r.status.Str(), "Blockaded by enemy fleet");
}

TEST(Records, FleetRecordFieldOffsets) {
    // Bytes 0C 01 at offset 1 read as 268, low byte first. Offset 0 is left zero and no field is
    // checked there. The orders slot spans bytes 22 to 52.
    auto image = Image(56, {
                               {0, {0}},
                               {1, {0x0C, 0x01}},
                               {3, {17}},
                               {4, {33}},
                               {5, {3}},
                               {6, {6}},
                               {7, {9}},
                               {8, {1, 0}},
                               {10, {2, 0}},
                               {12, {3, 0}},
                               {14, {4, 0}},
                               {16, {5, 0}},
                               {18, {6, 0}},
                               {20, {7, 0}},
                               {22, Text("Move to 20,30")},
                               {53, {20}},
                               {54, {30}},
                               {55, {4}},
                           });
    auto r = RoundTrip<FleetRecord>(image);
    EXPECT_EQ(r.number, 268);
    EXPECT_EQ(r.x, 17);
    EXPECT_EQ(r.y, 33);
    EXPECT_EQ(r.speed, 3);
    EXPECT_EQ(r.max_speed, 6);
    EXPECT_EQ(r.roe, 9);
    EXPECT_EQ(r.battleships, 1);
    EXPECT_EQ(r.cruisers, 2);
    EXPECT_EQ(r.destroyers, 3);
    EXPECT_EQ(r.scouts, 4);
    EXPECT_EQ(r.transports, 5);
    EXPECT_EQ(r.armies, 6);
    EXPECT_EQ(r.etacs, 7);
    EXPECT_EQ(r.orders.Str(), "Move to 20,30");
    EXPECT_EQ(r.target_x, 20);
    EXPECT_EQ(r.target_y, 30);
    EXPECT_EQ(r.time, 4);
}

TEST(Records, StarbaseRecordFieldOffsets) {
    // Offset 0 stays zero and decodes as kind 0. E8 03 reads as 1000.
    auto image = Image(54, {
                               {1, {0xE8, 0x03}},
                               {3, Text("Fleet 2")},
                               {19, {5}},
                               {20, {6}},
                               {21, {7}},
                               {22, {8}},
                               {23, Text("Guarding home world")},
                           });
    auto r = RoundTrip<StarbaseRecord>(image);
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(r.number, 1000);
    EXPECT_EQ(r.escort.Str(), "Fleet 2");
    EXPECT_EQ(r.x, 5);
    EXPECT_EQ(r.y, 6);
    EXPECT_EQ(r.dest_x, 7);
    EXPECT_EQ(r.dest_y, 8);
    EXPECT_EQ(r.mission.Str(), "Guarding home world");
}

TEST(Records, EmpireRecordFieldOffsets) {
    // The leading and trailing spaces belong to the texts and come back as stored. The
    // 24-character name fills its slot from 0 to 24, and the status slot at 39 closes the 47-byte
    // record.
    auto image = Image(47, {
                               {0, Text("The Kyrathi Dominion    ")},
                               {25, Text("KD")},
                               {28, Text(" 12")},
                               {32, Text("  1450")},
                               {39, Text("  *")},
                           });
    auto r = RoundTrip<EmpireRecord>(image);
    EXPECT_EQ(r.name.Str(), "The Kyrathi Dominion    ");
    EXPECT_EQ(r.id.Str(), "KD");
    EXPECT_EQ(r.planets.Str(), " 12");
    EXPECT_EQ(r.production.Str(), "  1450");
    EXPECT_EQ(r.status.Str(), "  *");
}

TEST(Records, ProfileRecordFieldOffsets) {
    // Each field holds a distinct text of its full width so that a field at a
    // wrong offset or of a wrong width shows.
    const std::vector<std::pair<std::size_t, std::size_t>> layout = {
        {0, 20},  {21, 3},  {25, 2},  {28, 6},  {35, 2},  {38, 6},  {45, 3},
        {49, 6},  {56, 6},  {63, 6},  {70, 6},  {77, 6},  {84, 6},  {91, 6},
        {98, 6},  {105, 6}, {112, 6}, {119, 6}, {126, 6}, {133, 6}, {140, 6},
        {147, 6}, {154, 6}, {161, 3}, {165, 3}, {169, 6}, {176, 6}, {183, 3},
    };
    std::vector<Piece> pieces;
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        // Field i is filled with the letter 'A' + i, repeated to its full width.
        std::string t(layout[i].second, static_cast<char>('A' + i));
        texts.push_back(t);
        pieces.push_back({layout[i].first, Text(t)});
    }
    auto r = RoundTrip<ProfileRecord>(Image(187, pieces));
    // The fields are listed in the order of the layout, so each position in this list lines up
    // with the same position in the texts.
    const std::vector<std::string> got = {
        r.empire_name.Str(),
        r.planet_count.Str(),
        r.planet_rank.Str(),
        r.present_production.Str(),
        r.production_rank.Str(),
        r.potential_production.Str(),
        r.tax_rate.Str(),
        r.available_points.Str(),
        r.max_fleets.Str(),
        r.efficiency.Str(),
        r.current_fleets.Str(),
        r.destroyers_active.Str(),
        r.destroyers_stardock.Str(),
        r.cruisers_active.Str(),
        r.cruisers_stardock.Str(),
        r.battleships_active.Str(),
        r.battleships_stardock.Str(),
        r.scouts_active.Str(),
        r.scouts_stardock.Str(),
        r.transports_active.Str(),
        r.transports_stardock.Str(),
        r.etacs_active.Str(),
        r.etacs_stardock.Str(),
        r.starbases_active.Str(),
        r.starbases_stardock.Str(),
        r.armies.Str(),
        r.ground_batteries.Str(),
        r.autopilot.Str(),
    };
    EXPECT_EQ(got, texts);
}

TEST(Records, ContactRecordFieldOffsets) {
    // Distinct values in every field, the two bytes of each int16 different,
    // so a field at a wrong offset or in the wrong byte order shows.
    auto image = Image(64, {
                               {0, {0xC5, 0x0B}},
                               {2, {14}},
                               {3, {7}},
                               {4, {0x1B, 0x01}},
                               {6, {25}},
                               {7, {44}},
                               {8, {3}},
                               {9, {2}},
                               {10, {0x01, 0x02}},
                               {12, {0x03, 0x04}},
                               {14, {0x0F, 0x27}},
                               {16, {0x05, 0x06}},
                               {18, {0x07, 0x08}},
                               {20, {0x09, 0x0A}},
                               {22, {0x0B, 0x0C}},
                               {24, {0x0D, 0x0E}},
                               {26, {0x10, 0x11}},
                               {28, {0x12, 0x13}},
                               {30, Text("preparing to invade our planet")},
                               {61, {0xA1, 0xA2, 0xA3}},
                           });
    auto r = RoundTrip<ContactRecord>(image);
    // C5 0B reads as 3013, 1B 01 as 283 and 0F 27 as 9999. The 30-character note fills its slot
    // from 30 to 60 exactly.
    EXPECT_EQ(r.year, 3013);
    EXPECT_EQ(r.day, 14);
    EXPECT_EQ(r.empire, 7);
    EXPECT_EQ(r.fleet, 283);
    EXPECT_EQ(r.x, 25);
    EXPECT_EQ(r.y, 44);
    EXPECT_EQ(r.speed, 3);
    EXPECT_EQ(r.source, contact_source::kIdentified);
    EXPECT_EQ(r.large, 0x0201);
    EXPECT_EQ(r.medium, 0x0403);
    EXPECT_EQ(r.small, 9999);
    EXPECT_EQ(r.battleships, 0x0605);
    EXPECT_EQ(r.cruisers, 0x0807);
    EXPECT_EQ(r.destroyers, 0x0A09);
    EXPECT_EQ(r.scouts, 0x0C0B);
    EXPECT_EQ(r.transports, 0x0E0D);
    EXPECT_EQ(r.etacs, 0x1110);
    EXPECT_EQ(r.armies, 0x1312);
    EXPECT_EQ(r.note.Str(), "preparing to invade our planet");
    // The spare bytes are kept as read, so a record read and written back
    // is unchanged.
    EXPECT_EQ(r.spare, (std::array<uint8_t, 3>{0xA1, 0xA2, 0xA3}));
    // A contact built by default has zero spare bytes, so a newly made record writes zeros there.
    EXPECT_EQ(ContactRecord{}.spare, (std::array<uint8_t, 3>{0, 0, 0}));
}

// The slot holds at most 4 characters. Set keeps the first 4, and Str never reads past the slot
// even when the length byte says 200. Bytes above 0x7F are kept as they are.
TEST(PString, KeepsFirstNCharactersAndClampsADamagedLength) {
    PString<4> s;
    s.Set("ABCDEFG");
    EXPECT_EQ(s.Str(), "ABCD");
    EXPECT_EQ(s.slot[0], 4);
    s.slot[0] = 200;  // damaged length byte
    EXPECT_EQ(s.Str(), "ABCD");
    s.Set("");
    EXPECT_TRUE(s.Empty());
    const std::string cp437 = "\x8E\xB0\xFF";
    s.Set(cp437);
    EXPECT_EQ(s.Str(), cp437);
}

}  // namespace
}  // namespace ec
