#include "coordinate_merge.h"

#include <algorithm>

#include "known_planets.h"

namespace harvex {
namespace {

// Where the fields the merge looks at stand in a record.
const std::size_t kOwnFlagAt = ec::PlanetFieldOffset(&ec::PlanetRecord::own_flag);
const std::size_t kOwnerAt = ec::PlanetFieldOffset(&ec::PlanetRecord::owner);
const std::size_t kNameAt = ec::PlanetFieldOffset(&ec::PlanetRecord::name);
const std::size_t kStatusAt = ec::PlanetFieldOffset(&ec::PlanetRecord::status);
const std::size_t kXAt = ec::PlanetFieldOffset(&ec::PlanetRecord::x);
const std::size_t kYAt = ec::PlanetFieldOffset(&ec::PlanetRecord::y);

// The place of a record: its coordinates, x the high byte.
uint16_t PlaceOf(const uint8_t* record) {
    return static_cast<uint16_t>(record[kXAt] << 8 | record[kYAt]);
}

}  // namespace

std::string RecordName(CoordinateMerge::ConstRecord record) {
    ec::PString<30> name;
    std::copy_n(record.begin() + kNameAt, name.slot.size(), name.slot.begin());
    return name.Str();
}

CoordinateMerge::CoordinateMerge(bool listing_read)
    : listing_read_(listing_read),
      captured_at_(kPlaces, kNone),
      known_at_(kPlaces, kNone),
      in_database_(kPlaces, false) {}

void CoordinateMerge::TakeCaptured(ConstRecord record) {
    const uint16_t place = PlaceOf(record.data());
    int32_t& slot = captured_at_[place];
    if (slot == kNone) {
        slot = static_cast<int32_t>(capture_order_.size());
        capture_order_.push_back(place);
        captured_.resize(captured_.size() + kRecordSize);
    }
    std::copy(record.begin(), record.end(), captured_.begin() + slot * kRecordSize);
}

void CoordinateMerge::TakeKnown(const std::vector<ec::PlanetRecord>& latest) {
    for (const ec::PlanetRecord& k : latest) {
        known_at_[static_cast<uint16_t>(k.x << 8 | k.y)] = static_cast<int32_t>(known_.size());
        known_.push_back(k);
    }
}

void CoordinateMerge::ApplyKnown(uint16_t place, Record record) const {
    const int32_t k = known_at_[place];
    if (k == kNone) return;
    ec::PlanetRecord current;
    ec::Decode(record, current);
    if (KnownPlanetReplaces(known_[k], current)) ec::Encode(known_[k], record);
}

bool CoordinateMerge::ApplyToDatabaseRecord(Record record, std::string& lost_name) {
    const uint16_t place = PlaceOf(record.data());
    const bool first = !in_database_[place];
    const int32_t slot = captured_at_[place];
    if (first) {
        in_database_[place] = true;
        if (slot != kNone) {
            std::copy_n(captured_.begin() + slot * kRecordSize, kRecordSize, record.begin());
        }
    }
    bool lost = false;
    if (listing_read_ && slot == kNone && record[kOwnFlagAt] != 0) {
        record[kOwnFlagAt] = 0;
        record[kOwnerAt] = ec::kOwnerLost;
        record[kStatusAt] = 0;  // emptied; the rest of the slot stays as it was
        lost_name = RecordName(record);
        lost = true;
    }
    if (first) ApplyKnown(place, record);
    return lost;
}

std::size_t CoordinateMerge::AppendedCount() const {
    std::size_t count = 0;
    for (uint16_t place : capture_order_) count += in_database_[place] ? 0 : 1;
    for (const ec::PlanetRecord& k : known_) {
        const uint16_t place = static_cast<uint16_t>(k.x << 8 | k.y);
        count += in_database_[place] || captured_at_[place] != kNone ? 0 : 1;
    }
    return count;
}

void CoordinateMerge::ForEachAppended(const std::function<void(ConstRecord)>& take) const {
    std::array<uint8_t, kRecordSize> record;
    for (uint16_t place : capture_order_) {
        if (in_database_[place]) continue;
        std::copy_n(captured_.begin() + captured_at_[place] * kRecordSize, kRecordSize,
                    record.begin());
        ApplyKnown(place, record);
        take(record);
    }
    for (const ec::PlanetRecord& k : known_) {
        const uint16_t place = static_cast<uint16_t>(k.x << 8 | k.y);
        if (in_database_[place] || captured_at_[place] != kNone) continue;
        ec::Encode(k, record);
        take(record);
    }
}

}  // namespace harvex
