// Field-by-field checks of a planet record's 105 bytes on disk, each field
// named in the failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/records.h"

namespace quindar::testing {

// The bytes of Planets.dat in the current directory.
std::vector<uint8_t> PlanetFileBytes();

// The expected values of a record, written out as they lie on disk.
struct RecordImage {
    int x, y, own_flag, owner;
    std::string name;
    std::string info_date;
    int present_production, potential_production;
    int armies, ground_batteries, possible_armies, possible_batteries;
    int armies_line_value, available_points, efficiency, spare;
    std::string status;
};

// The 105 bytes of the image (text slots zero after the text).
std::vector<uint8_t> BytesOf(const RecordImage& image);

// Compares record `index` (from 0) of the file bytes with the expected
// bytes field by field.
::testing::AssertionResult RecordFieldsAre(const std::vector<uint8_t>& file, int index,
                                           const std::vector<uint8_t>& expected);

}  // namespace quindar::testing
