// The fleet and starbase records a run holds as file images (what it hands
// to the flow to write), turned into records and back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/dos_files.h"
#include "common/records.h"

namespace harvex {

// The whole records of an image; a partial last record is ignored.
template <typename Record>
std::vector<Record> RecordsOf(std::span<const uint8_t> image) {
    std::vector<Record> records;
    for (std::size_t at = 0; at + Record::kSize <= image.size(); at += Record::kSize) {
        Record record;
        ec::Decode(image.subspan(at, Record::kSize), record);
        records.push_back(record);
    }
    return records;
}

// The image of the records in ascending number (records of one number keep
// their order).
template <typename Record>
std::vector<uint8_t> ImageInNumberOrder(std::vector<Record> records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const Record& a, const Record& b) { return a.number < b.number; });
    std::vector<uint8_t> image;
    for (const Record& record : records) ec::AppendRecord(image, record);
    return image;
}

// Updates the record of `number` with `update(held)` (null when there is
// none, and the result is added).
template <typename Record, typename Update>
void UpdateOrAdd(std::vector<Record>& records, int number, Update update) {
    const auto held = std::find_if(records.begin(), records.end(),
                                   [&](const Record& r) { return r.number == number; });
    if (held == records.end()) {
        records.push_back(update(nullptr));
    } else {
        *held = update(&*held);
    }
}

// The records of a section the run holds (`list`, the image it will write)
// or else of the data file as the run found it. False when the file could
// not be read (the run stops).
template <typename Record, typename RunState, typename FileOk>
bool HeldRecords(RunState& state, const std::optional<std::vector<uint8_t>>& list, const char* file,
                 std::vector<Record>& records, FileOk file_ok) {
    records.clear();
    if (list) {
        records = RecordsOf<Record>(*list);
        return true;
    }
    // A --follow run holds the files as they stood before the session.
    const std::string held = BaselineName(state, file);
    if (state.new_game || !ec::FileExists(held)) return true;
    const std::string name = ec::ResolveName(held);
    return file_ok(state, ec::ReadAllRecords(name, records), "read", name);
}

}  // namespace harvex
