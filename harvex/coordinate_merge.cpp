/*
 * Merges what a run learnt about planets into the planet database, place by place: raw captured
 * records, known planets and planet reports. Each per-place table has kPlaces entries indexed by
 * x<<8|y, with kNone for nothing. TakeCaptured must see every captured record before TakeReports,
 * which compares report positions with last_captured_. ApplyToDatabaseRecord must run over the
 * database before AppendedCount and ForEachAppended, which skip the places it marked in
 * in_database_. At each place, earlier reports apply first, then the known planet, then later
 * reports.
 */
#include "coordinate_merge.h"

#include <algorithm>

#include "known_planets.h"

namespace harvex {
namespace {

// Byte offsets of the fields the merge looks at (see ec::PlanetRecord).
constexpr std::size_t kOwnFlagAt = 2;
constexpr std::size_t kOwnerAt = 3;
constexpr std::size_t kNameAt = 4;
constexpr std::size_t kStatusAt = 54;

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
      in_database_(kPlaces, false),
      last_captured_(kPlaces, kNone),
      reports_at_(kPlaces, kNone) {}

void CoordinateMerge::TakeCaptured(ConstRecord record) {
    const uint16_t place = PlaceOf(record.data());
    // captured_count_ numbers every captured record, and last_captured_ keeps the number of the
    // last one at each place.
    last_captured_[place] = captured_count_++;
    int32_t& slot = captured_at_[place];
    // A repeated place reuses its slot: places A, B, A give slots 0 and 1, the second A overwrites
    // slot 0, and last_captured_[A] becomes 2.
    if (slot == kNone) {
        slot = static_cast<int32_t>(capture_order_.size());
        capture_order_.push_back(place);
        captured_.resize(captured_.size() + kRecordSize);
    }
    std::copy(record.begin(), record.end(), captured_.begin() + slot * kRecordSize);
}

void CoordinateMerge::TakeKnown(const std::vector<ec::PlanetRecord>& latest) {
    for (const ec::PlanetRecord& k : latest) {
        // A later known planet at the same place points known_at_ to itself, while known_ keeps
        // them all.
        known_at_[static_cast<uint16_t>(k.x << 8 | k.y)] = static_cast<int32_t>(known_.size());
        known_.push_back(k);
    }
}

void CoordinateMerge::TakeReports(const std::vector<ReportPlanet>& reports,
                                  const std::vector<KnownPlanet>& known,
                                  const PlayerEmpire& player) {
    player_ = player;
    std::vector<int32_t> last_known(kPlaces, kNone);
    for (std::size_t i = 0; i < known.size(); ++i)
        last_known[static_cast<uint16_t>(known[i].record.x << 8 | known[i].record.y)] =
            static_cast<int32_t>(i);
    for (const ReportPlanet& r : reports) {
        const uint16_t place = static_cast<uint16_t>(r.record.x << 8 | r.record.y);
        // The player's own planet report or listing later in the capture
        // is the player's current screen.
        if (last_captured_[place] != kNone &&
            static_cast<std::size_t>(last_captured_[place]) >= r.captured_before)
            continue;
        // When the whole listing was read and did not capture this place, a report that would make
        // the planet the player's is dropped unless listing_before is set.
        if (MakesPlayersPlanet(r.kind) && listing_read_ && !r.listing_before &&
            captured_at_[place] == kNone)
            continue;
        if (reports_at_[place] == kNone) {
            reports_at_[place] = static_cast<int32_t>(report_places_.size());
            report_places_.emplace_back();
            report_order_.push_back(place);
        }
        PlaceReports& at = report_places_[reports_at_[place]];
        // A report goes after the known planet when there is none at that place or the last one
        // came before the report: last_known 2 and known_before 3 give after.
        const bool after = last_known[place] == kNone ||
                           static_cast<std::size_t>(last_known[place]) < r.known_before;
        (after ? at.after_known : at.before_known).push_back(r);
    }
}

void CoordinateMerge::ApplyLearnt(uint16_t place, std::optional<ec::PlanetRecord>& current) const {
    const PlaceReports* reports =
        reports_at_[place] == kNone ? nullptr : &report_places_[reports_at_[place]];
    if (reports) {
        for (const ReportPlanet& r : reports->before_known) ApplyReportPlanet(r, current, player_);
    }
    const int32_t k = known_at_[place];
    // The known planet takes over when nothing was learnt yet or when KnownPlanetReplaces prefers
    // it.
    if (k != kNone && (!current || KnownPlanetReplaces(known_[k], *current))) current = known_[k];
    if (reports) {
        for (const ReportPlanet& r : reports->after_known) ApplyReportPlanet(r, current, player_);
    }
}

void CoordinateMerge::ApplyKnown(uint16_t place, Record record) const {
    if (!HasLearnt(place)) return;
    std::optional<ec::PlanetRecord> current(std::in_place);
    ec::Decode(record, *current);
    const std::optional<ec::PlanetRecord> before = current;
    ApplyLearnt(place, current);
    // The record is re-encoded only on a change, so a record nothing alters keeps every byte.
    if (current != before) ec::Encode(*current, record);
}

bool CoordinateMerge::ApplyToDatabaseRecord(Record record, std::string& lost_name) {
    const uint16_t place = PlaceOf(record.data());
    // Only the first database record at a place takes the captured bytes and the learnt data;
    // later ones keep their own bytes and see only the lost test.
    const bool first = !in_database_[place];
    const int32_t slot = captured_at_[place];
    if (first) {
        in_database_[place] = true;
        if (slot != kNone) {
            std::copy_n(captured_.begin() + slot * kRecordSize, kRecordSize, record.begin());
        }
    }
    bool lost = false;
    // After a whole listing, a record whose own flag is still set but that was not captured is
    // marked lost, and its name is handed back.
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

// Counts the same three groups ForEachAppended gives, with the same tests: captured places not in
// the database, known places neither in it nor captured, and report-only places that yield a
// record.
std::size_t CoordinateMerge::AppendedCount() const {
    std::size_t count = 0;
    for (uint16_t place : capture_order_) count += in_database_[place] ? 0 : 1;
    for (const ec::PlanetRecord& k : known_) {
        const uint16_t place = static_cast<uint16_t>(k.x << 8 | k.y);
        count += in_database_[place] || captured_at_[place] != kNone ? 0 : 1;
    }
    for (uint16_t place : report_order_) {
        if (in_database_[place] || captured_at_[place] != kNone || known_at_[place] != kNone)
            continue;
        std::optional<ec::PlanetRecord> learnt;
        ApplyLearnt(place, learnt);
        count += learnt ? 1 : 0;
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
        std::optional<ec::PlanetRecord> learnt;
        ApplyLearnt(place, learnt);
        ec::Encode(*learnt, record);
        take(record);
    }
    for (uint16_t place : report_order_) {
        if (in_database_[place] || captured_at_[place] != kNone || known_at_[place] != kNone)
            continue;
        std::optional<ec::PlanetRecord> learnt;
        ApplyLearnt(place, learnt);
        if (!learnt) continue;  // no report applied
        ec::Encode(*learnt, record);
        take(record);
    }
}

}  // namespace harvex
