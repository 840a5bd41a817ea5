// The record types of the data files the three programs share, with
// their exact on-disk layouts. Every record is decoded from and encoded to
// its bytes field by field (16-bit values little-endian); the in-memory
// structs are never copied to or from a file as a block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/file_names.h"
#include "pstring.h"

namespace ec {

constexpr int kGalaxySize = 45;

// Planets.Pos: one record, 45 x 45 cells with x as the outer index.
// cell(x, y) for x, y in 1..45 is byte (x - 1) * 45 + (y - 1).
struct PositionGrid {
    static constexpr std::size_t kSize = 2025;
    std::array<uint8_t, kSize> cells{};

    uint8_t& Cell(int x, int y) { return cells[(x - 1) * kGalaxySize + (y - 1)]; }
    uint8_t Cell(int x, int y) const { return cells[(x - 1) * kGalaxySize + (y - 1)]; }
    friend bool operator==(const PositionGrid&, const PositionGrid&) = default;
};

// Owner codes of a planet record.
constexpr uint8_t kOwnerPlayer = 0;
constexpr int kMaxEmpires = 25;     // empires are numbered 1..25 (owner codes of others)
constexpr uint8_t kOwnerLost = 26;  // written by the capture converter for a lost planet
constexpr uint8_t kOwnerUnknown = 100;
constexpr uint8_t kOwnerFree = 101;
// "Not available" markers written by the viewer for values left empty.
constexpr uint8_t kByteNotAvailable = 255;
constexpr int16_t kWordNotAvailable = 9999;

// Planets.dat: one record per known planet.
struct PlanetRecord {
    static constexpr std::size_t kSize = 105;
    uint8_t x = 0;                     // 0
    uint8_t y = 0;                     // 1
    uint8_t own_flag = 0;              // 2
    uint8_t owner = 0;                 // 3
    PString<30> name;                  // 4
    PString<4> info_date;              // 35
    uint8_t present_production = 0;    // 40
    uint8_t potential_production = 0;  // 41
    int16_t armies = 0;                // 42
    int16_t ground_batteries = 0;      // 44
    int16_t possible_armies = 0;       // 46
    int16_t possible_batteries = 0;    // 48
    uint8_t armies_line_value = 0;     // 50
    uint8_t available_points = 0;      // 51
    uint8_t efficiency = 0;            // 52
    uint8_t spare = 0;                 // 53
    PString<50> status;                // 54
    friend bool operator==(const PlanetRecord&, const PlanetRecord&) = default;
};

// Navi.Dat: one record per fleet of the player.
struct FleetRecord {
    static constexpr std::size_t kSize = 56;
    uint8_t kind = 0;         // 0
    int16_t number = 0;       // 1
    uint8_t x = 0;            // 3
    uint8_t y = 0;            // 4
    uint8_t speed = 0;        // 5
    uint8_t max_speed = 0;    // 6
    uint8_t roe = 0;          // 7
    int16_t battleships = 0;  // 8   BB
    int16_t cruisers = 0;     // 10  CA
    int16_t destroyers = 0;   // 12  DD
    int16_t scouts = 0;       // 14  SC
    int16_t transports = 0;   // 16  TT
    int16_t armies = 0;       // 18  AR
    int16_t etacs = 0;        // 20  ET
    PString<30> orders;       // 22
    uint8_t target_x = 0;     // 53
    uint8_t target_y = 0;     // 54
    uint8_t time = 0;         // 55
    friend bool operator==(const FleetRecord&, const FleetRecord&) = default;
};

// StarBase.Dat: one record per starbase of the player.
struct StarbaseRecord {
    static constexpr std::size_t kSize = 54;
    uint8_t kind = 0;     // 0
    int16_t number = 0;   // 1
    PString<15> escort;   // 3
    uint8_t x = 0;        // 19
    uint8_t y = 0;        // 20
    uint8_t dest_x = 0;   // 21
    uint8_t dest_y = 0;   // 22
    PString<30> mission;  // 23
    friend bool operator==(const StarbaseRecord&, const StarbaseRecord&) = default;
};

// Imperi.Dat: one record per empire of the game's list; the record number
// counted from 1 is the empire number planet owners refer to.
struct EmpireRecord {
    static constexpr std::size_t kSize = 47;
    PString<24> name;       // 0
    PString<2> id;          // 25
    PString<3> planets;     // 28
    PString<6> production;  // 32
    PString<7> status;      // 39
    friend bool operator==(const EmpireRecord&, const EmpireRecord&) = default;
};

// Profilo.Dat: the player's empire profile, one record.
struct ProfileRecord {
    static constexpr std::size_t kSize = 187;
    PString<20> empire_name;          // 0
    PString<3> planet_count;          // 21
    PString<2> planet_rank;           // 25
    PString<6> present_production;    // 28
    PString<2> production_rank;       // 35
    PString<6> potential_production;  // 38
    PString<3> tax_rate;              // 45
    PString<6> available_points;      // 49
    PString<6> max_fleets;            // 56
    PString<6> efficiency;            // 63
    PString<6> current_fleets;        // 70
    PString<6> destroyers_active;     // 77
    PString<6> destroyers_stardock;   // 84
    PString<6> cruisers_active;       // 91
    PString<6> cruisers_stardock;     // 98
    PString<6> battleships_active;    // 105
    PString<6> battleships_stardock;  // 112
    PString<6> scouts_active;         // 119
    PString<6> scouts_stardock;       // 126
    PString<6> transports_active;     // 133
    PString<6> transports_stardock;   // 140
    PString<6> etacs_active;          // 147
    PString<6> etacs_stardock;        // 154
    PString<3> starbases_active;      // 161
    PString<3> starbases_stardock;    // 165
    PString<6> armies;                // 169
    PString<6> ground_batteries;      // 176
    PString<3> autopilot;             // 183
    friend bool operator==(const ProfileRecord&, const ProfileRecord&) = default;
};

// Contatti.Dat: one record per enemy fleet contact (a fleet seen on one
// stardate), read from the yearly reports.
struct ContactRecord {
    static constexpr std::size_t kSize = 64;
    int16_t year = 0;                // 0   stardate year
    uint8_t day = 0;                 // 2   stardate day
    uint8_t empire = 0;              // 3   owner code 1..25; 0 unknown
    int16_t fleet = 0;               // 4   the enemy's fleet number; 0 unknown
    uint8_t x = 0;                   // 6
    uint8_t y = 0;                   // 7
    uint8_t speed = 0;               // 8   255 unknown
    uint8_t source = 0;              // 9   ContactSource of the last report that changed it
    int16_t large = 0;               // 10  vessels of unknown type by size; 9999 unknown
    int16_t medium = 0;              // 12
    int16_t small = 0;               // 14
    int16_t battleships = 0;         // 16  ship counts; 9999 unknown
    int16_t cruisers = 0;            // 18
    int16_t destroyers = 0;          // 20
    int16_t scouts = 0;              // 22
    int16_t transports = 0;          // 24
    int16_t etacs = 0;               // 26
    int16_t armies = 0;              // 28
    PString<30> note;                // 30  the report's remark on the fleet's intent
    std::array<uint8_t, 3> spare{};  // 61  0
    friend bool operator==(const ContactRecord&, const ContactRecord&) = default;
};

// What kind of report last changed a contact.
namespace contact_source {
constexpr uint8_t kSensor = 1;        // a sensor contact
constexpr uint8_t kIdentified = 2;    // a fleet located and identified
constexpr uint8_t kBattle = 3;        // a battle with the fleet
constexpr uint8_t kPlanetAttack = 4;  // an attack on a planet of the player
}  // namespace contact_source

// Decoding reads exactly T::kSize bytes; encoding writes exactly T::kSize.
// The span must hold at least that many bytes.
void Decode(std::span<const uint8_t> bytes, PositionGrid& out);
void Decode(std::span<const uint8_t> bytes, PlanetRecord& out);
void Decode(std::span<const uint8_t> bytes, FleetRecord& out);
void Decode(std::span<const uint8_t> bytes, StarbaseRecord& out);
void Decode(std::span<const uint8_t> bytes, EmpireRecord& out);
void Decode(std::span<const uint8_t> bytes, ProfileRecord& out);
void Decode(std::span<const uint8_t> bytes, ContactRecord& out);

void Encode(const PositionGrid& in, std::span<uint8_t> bytes);
void Encode(const PlanetRecord& in, std::span<uint8_t> bytes);
void Encode(const FleetRecord& in, std::span<uint8_t> bytes);
void Encode(const StarbaseRecord& in, std::span<uint8_t> bytes);
void Encode(const EmpireRecord& in, std::span<uint8_t> bytes);
void Encode(const ProfileRecord& in, std::span<uint8_t> bytes);
void Encode(const ContactRecord& in, std::span<uint8_t> bytes);

// Where a field of a planet record stands in the record's bytes, from its
// field list: for code that reads or changes a few fields of records in
// place. The field must be one of the record's.
std::size_t PlanetFieldOffset(const PlanetRecord& record, const void* field);
template <typename Member>
std::size_t PlanetFieldOffset(Member PlanetRecord::*field) {
    static const PlanetRecord record;
    return PlanetFieldOffset(record, &(record.*field));
}

// Appends the record's bytes to a file image held in memory.
template <typename T>
void AppendRecord(std::vector<uint8_t>& image, const T& record) {
    const std::size_t at = image.size();
    image.resize(at + T::kSize);
    Encode(record, std::span<uint8_t>(image).subspan(at, T::kSize));
}

// Little-endian 16-bit helpers used by the codecs.
inline int16_t ReadI16LE(const uint8_t* p) {
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
inline void WriteI16LE(uint8_t* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace ec
