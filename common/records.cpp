// Field-by-field codecs of the record types. Each record is described once
// as a list of its fields in file order; the same list decodes and encodes,
// so the two directions cannot drift apart.
#include "records.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace ec {
namespace {

// Walks a record's bytes in file order, either reading into or writing from
// the fields it is handed.
template <bool kWriting>
class FieldCursor {
  public:
    using Byte = std::conditional_t<kWriting, uint8_t, const uint8_t>;
    // The cursor starts at offset 0 of the span it is handed; each codec hands it exactly T::kSize
    // bytes, so the walk ends at kSize when the field list matches the declared layout.
    explicit FieldCursor(std::span<Byte> bytes) : bytes_(bytes) {}

    // Only the branch for the cursor's direction is compiled, so a reading cursor, whose Byte is
    // const, never contains a store into the record buffer.
    void Field(uint8_t& v) {
        if constexpr (kWriting)
            bytes_[pos_] = v;
        else
            v = bytes_[pos_];
        pos_ += 1;
    }
    // Goes through the little-endian helpers, so -2 is stored as FE FF whatever the host byte
    // order, and the value can sit at an odd offset such as 1 in a fleet record.
    void Field(int16_t& v) {
        if constexpr (kWriting)
            WriteI16LE(&bytes_[pos_], v);
        else
            v = ReadI16LE(&bytes_[pos_]);
        pos_ += 2;
    }
    // The whole slot moves, length byte and the bytes past the length alike, so those bytes
    // survive a read and write back; a PString<30> advances the cursor by 31.
    template <std::size_t N>
    void Field(PString<N>& s) {
        // A slot and a record buffer never overlap: a plain copy of the
        // slot's known size, which the compiler does in a few moves.
        if constexpr (kWriting) {
            std::memcpy(bytes_.data() + pos_, s.slot.data(), N + 1);
        } else {
            std::memcpy(s.slot.data(), bytes_.data() + pos_, N + 1);
        }
        pos_ += N + 1;
    }
    // Plain byte arrays move unchanged, N bytes, with no length byte.
    template <std::size_t N>
    void Field(std::array<uint8_t, N>& bytes) {
        if constexpr (kWriting) {
            std::memcpy(bytes_.data() + pos_, bytes.data(), N);
        } else {
            std::memcpy(bytes.data(), bytes_.data() + pos_, N);
        }
        pos_ += N;
    }
    // Read after the last Field: the codecs compare it with kSize to catch a field list that
    // disagrees with the record's size.
    std::size_t Offset() const { return pos_; }

  private:
    std::span<Byte> bytes_;
    std::size_t pos_ = 0;
};

// The field lists. `r` is the record (const-cast for encoding: the cursor
// only reads from it then). Inlined into each codec, so every field's offset
// is known where it is read or written.
template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, PlanetRecord& r) {
    // The file offsets in records.h follow from these sizes in this order: four bytes, the name's
    // 31 bytes up to 35, info_date's 5 up to 40, and so on, ending with status's 51 bytes from 54
    // to 105.
    c.Field(r.x);
    c.Field(r.y);
    c.Field(r.own_flag);
    c.Field(r.owner);
    c.Field(r.name);
    c.Field(r.info_date);
    c.Field(r.present_production);
    c.Field(r.potential_production);
    c.Field(r.armies);
    c.Field(r.ground_batteries);
    c.Field(r.possible_armies);
    c.Field(r.possible_batteries);
    c.Field(r.armies_line_value);
    c.Field(r.available_points);
    c.Field(r.efficiency);
    c.Field(r.spare);
    c.Field(r.status);
}

template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, FleetRecord& r) {
    // The list has no padding, so the 16-bit number sits at offset 1 straight after the one-byte
    // kind.
    c.Field(r.kind);
    c.Field(r.number);
    c.Field(r.x);
    c.Field(r.y);
    c.Field(r.speed);
    c.Field(r.max_speed);
    c.Field(r.roe);
    c.Field(r.battleships);
    c.Field(r.cruisers);
    c.Field(r.destroyers);
    c.Field(r.scouts);
    c.Field(r.transports);
    c.Field(r.armies);
    c.Field(r.etacs);
    c.Field(r.orders);
    c.Field(r.target_x);
    c.Field(r.target_y);
    c.Field(r.time);
}

template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, StarbaseRecord& r) {
    c.Field(r.kind);
    c.Field(r.number);
    c.Field(r.escort);
    c.Field(r.x);
    c.Field(r.y);
    c.Field(r.dest_x);
    c.Field(r.dest_y);
    c.Field(r.mission);
}

template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, EmpireRecord& r) {
    // Only text slots, 25 + 3 + 4 + 7 + 8 = 47 bytes, so both directions are slot copies.
    c.Field(r.name);
    c.Field(r.id);
    c.Field(r.planets);
    c.Field(r.production);
    c.Field(r.status);
}

template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, ProfileRecord& r) {
    c.Field(r.empire_name);
    c.Field(r.planet_count);
    c.Field(r.planet_rank);
    c.Field(r.present_production);
    c.Field(r.production_rank);
    c.Field(r.potential_production);
    c.Field(r.tax_rate);
    c.Field(r.available_points);
    c.Field(r.max_fleets);
    c.Field(r.efficiency);
    c.Field(r.current_fleets);
    c.Field(r.destroyers_active);
    c.Field(r.destroyers_stardock);
    c.Field(r.cruisers_active);
    c.Field(r.cruisers_stardock);
    c.Field(r.battleships_active);
    c.Field(r.battleships_stardock);
    c.Field(r.scouts_active);
    c.Field(r.scouts_stardock);
    c.Field(r.transports_active);
    c.Field(r.transports_stardock);
    c.Field(r.etacs_active);
    c.Field(r.etacs_stardock);
    c.Field(r.starbases_active);
    c.Field(r.starbases_stardock);
    c.Field(r.armies);
    c.Field(r.ground_batteries);
    c.Field(r.autopilot);
}

template <typename C>
[[gnu::always_inline]] inline void Fields(C& c, ContactRecord& r) {
    // The note's 31 bytes end at 61 and the 3-byte spare brings the walk to 64.
    c.Field(r.year);
    c.Field(r.day);
    c.Field(r.empire);
    c.Field(r.fleet);
    c.Field(r.x);
    c.Field(r.y);
    c.Field(r.speed);
    c.Field(r.source);
    c.Field(r.large);
    c.Field(r.medium);
    c.Field(r.small);
    c.Field(r.battleships);
    c.Field(r.cruisers);
    c.Field(r.destroyers);
    c.Field(r.scouts);
    c.Field(r.transports);
    c.Field(r.etacs);
    c.Field(r.armies);
    c.Field(r.note);
    c.Field(r.spare);
}

template <typename T>
void DecodeRecord(std::span<const uint8_t> bytes, T& out) {
    // The asserts check only in builds without NDEBUG; the caller must still pass at least kSize
    // bytes.
    assert(bytes.size() >= T::kSize);
    // first() narrows the cursor to this record, so a caller may pass a longer span, such as the
    // rest of a file image, and only the record's own bytes are read.
    FieldCursor<false> c(bytes.first(T::kSize));
    Fields(c, out);
    assert(c.Offset() == T::kSize);
}

template <typename T>
void EncodeRecord(const T& in, std::span<uint8_t> bytes) {
    assert(bytes.size() >= T::kSize);
    FieldCursor<true> c(bytes.first(T::kSize));
    // One field list serves both directions and takes a non-const record; the writing cursor only
    // reads the fields, so the cast leaves the record unchanged.
    Fields(c, const_cast<T&>(in));
    assert(c.Offset() == T::kSize);
}

}  // namespace

// The grid has no multi-byte values or text slots, so its 2025 bytes are copied as one block
// instead of through a field list.
void Decode(std::span<const uint8_t> bytes, PositionGrid& out) {
    assert(bytes.size() >= PositionGrid::kSize);
    std::copy_n(bytes.begin(), PositionGrid::kSize, out.cells.begin());
}
void Decode(std::span<const uint8_t> bytes, PlanetRecord& out) { DecodeRecord(bytes, out); }
void Decode(std::span<const uint8_t> bytes, FleetRecord& out) { DecodeRecord(bytes, out); }
void Decode(std::span<const uint8_t> bytes, StarbaseRecord& out) { DecodeRecord(bytes, out); }
void Decode(std::span<const uint8_t> bytes, EmpireRecord& out) { DecodeRecord(bytes, out); }
void Decode(std::span<const uint8_t> bytes, ProfileRecord& out) { DecodeRecord(bytes, out); }
void Decode(std::span<const uint8_t> bytes, ContactRecord& out) { DecodeRecord(bytes, out); }

void Encode(const PositionGrid& in, std::span<uint8_t> bytes) {
    assert(bytes.size() >= PositionGrid::kSize);
    std::copy_n(in.cells.begin(), PositionGrid::kSize, bytes.begin());
}
void Encode(const PlanetRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }
void Encode(const FleetRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }
void Encode(const StarbaseRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }
void Encode(const EmpireRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }
void Encode(const ProfileRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }
void Encode(const ContactRecord& in, std::span<uint8_t> bytes) { EncodeRecord(in, bytes); }

}  // namespace ec
