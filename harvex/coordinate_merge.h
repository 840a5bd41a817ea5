// The merge rules of the planet database applied to raw records as they
// stream past, so that the database is never held in memory. A planet is
// known by its coordinates alone; x and y are bytes, so tables of 65,536
// entries index every place. Only the captured records (the last one per
// place) and the planets learnt from the database screens are kept.
//
// The result is that of applying, to the database in file order:
//  - each captured record, whole, to the first database record with its
//    coordinates; captured records at places the database does not have
//    are appended in the order of their first capture, a later captured
//    record at the same place overwriting an earlier one;
//  - when the capture held the planet listing, the lost marking of every
//    record with own_flag set at a place no captured record has (own_flag
//    0, owner 26, status length 0; the rest of the status slot kept);
//  - then each planet learnt from the screens to the first record at its
//    place (KnownPlanetReplaces), or appended after the captured ones when
//    there is none;
//  - the planets of the yearly reports the same way, in capture order with
//    the planets of the screens (ApplyReportPlanet): a report followed by a
//    report of the player's at its place is left out, and so is a report
//    that makes a planet the player's when a later planet listing did not
//    hold it. Places only reports give are appended last.
// A record that no rule touches is passed on byte for byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/records.h"
#include "known_planets.h"
#include "report_planets.h"

namespace harvex {

class CoordinateMerge {
  public:
    static constexpr std::size_t kRecordSize = ec::PlanetRecord::kSize;
    using Record = std::span<uint8_t, kRecordSize>;
    using ConstRecord = std::span<const uint8_t, kRecordSize>;

    // `listing_read`: the capture held the planet listing, so the player's
    // planets it does not hold are lost.
    explicit CoordinateMerge(bool listing_read);

    // The captured records, in capture order, before any database record.
    void TakeCaptured(ConstRecord record);
    // The planets learnt from the screens (LatestForeignPlanets), before
    // any database record.
    void TakeKnown(const std::vector<ec::PlanetRecord>& latest);
    // The planets of the yearly reports in capture order, after the
    // captured records; `known` is every planet learnt from the screens,
    // in capture order.
    void TakeReports(const std::vector<ReportPlanet>& reports,
                     const std::vector<KnownPlanet>& known, const PlayerEmpire& player);

    // One database record, in file order, changed in place. True when it
    // was marked lost; `lost_name` is then its name as it was marked (a
    // planet learnt from the screens may take the record's place after).
    bool ApplyToDatabaseRecord(Record record, std::string& lost_name);

    // After the last database record: how many records follow it, and each
    // of them in order.
    std::size_t AppendedCount() const;
    void ForEachAppended(const std::function<void(ConstRecord)>& take) const;

  private:
    static constexpr int kNone = -1;
    static constexpr std::size_t kPlaces = 65536;
    static uint16_t PlaceOf(const uint8_t* record) {
        return static_cast<uint16_t>(record[0] << 8 | record[1]);
    }
    // Applies the planet learnt at the record's place, if any.
    void ApplyKnown(uint16_t place, Record record) const;
    // The planet learnt and the reports at the place, in capture order;
    // `current` is empty when no record stands there yet.
    void ApplyLearnt(uint16_t place, std::optional<ec::PlanetRecord>& current) const;
    bool HasLearnt(uint16_t place) const {
        return known_at_[place] != kNone || reports_at_[place] != kNone;
    }

    bool listing_read_;
    // Per place: the slot of the last captured record there and the
    // index of the planet learnt there, kNone when there is none.
    std::vector<int32_t> captured_at_;
    std::vector<int32_t> known_at_;
    std::vector<uint8_t> captured_;        // the slots, kRecordSize bytes each
    std::vector<uint16_t> capture_order_;  // the places in order of first capture
    std::vector<ec::PlanetRecord> known_;
    // The places that have had their first database record.
    std::vector<bool> in_database_;
    // The index of the last captured record per place, by capture order.
    std::vector<int32_t> last_captured_;
    int32_t captured_count_ = 0;
    // The reports per place: before and after the planet learnt there.
    struct PlaceReports {
        std::vector<ReportPlanet> before_known;
        std::vector<ReportPlanet> after_known;
    };
    std::vector<int32_t> reports_at_;  // index into report_places_, kNone
    std::vector<PlaceReports> report_places_;
    std::vector<uint16_t> report_order_;  // places in order of first report
    PlayerEmpire player_;
};

// The name held in a raw planet record.
std::string RecordName(CoordinateMerge::ConstRecord record);

}  // namespace harvex
