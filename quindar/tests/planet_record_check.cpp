/*
 * Builds the bytes a planet record should have on disk and compares one record of a file with
 * them, field by field. BytesOf lays a RecordImage out at the same offsets that kFields lists.
 * Text is written as a length byte followed by its characters, and words are written low byte
 * first. RecordFieldsAre walks kFields, so each mismatch is reported under its field's name. The
 * two must agree on offsets, or a failure names the wrong field.
 */
#include "planet_record_check.h"

#include "common/dos_files.h"

namespace quindar::testing {
namespace {

// The 17 entries cover bytes 0 to 104 with no gap or overlap. Status, at offset 54 with a size of
// 51, ends exactly at 105.
struct Field {
    const char* name;
    std::size_t offset;
    std::size_t size;
};
constexpr Field kFields[] = {
    {"x", 0, 1},
    {"y", 1, 1},
    {"own_flag", 2, 1},
    {"owner", 3, 1},
    {"name", 4, 31},
    {"info_date", 35, 5},
    {"present_production", 40, 1},
    {"potential_production", 41, 1},
    {"armies", 42, 2},
    {"ground_batteries", 44, 2},
    {"possible_armies", 46, 2},
    {"possible_batteries", 48, 2},
    {"armies_line_value", 50, 1},
    {"available_points", 51, 1},
    {"efficiency", 52, 1},
    {"spare", 53, 1},
    {"status", 54, 51},
};

// With "Seen" at offset 4, byte 4 holds 4 and bytes 5 to 8 hold the letters. The rest of the slot
// keeps the zeros BytesOf started with.
void PutText(std::vector<uint8_t>& bytes, std::size_t offset, const std::string& text) {
    bytes[offset] = static_cast<uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[offset + 1 + i] = static_cast<uint8_t>(text[i]);
}

void PutWord(std::vector<uint8_t>& bytes, std::size_t offset, int value) {
    // Going through uint16_t wraps negatives. For example, 9999 is written as 0F 27 and -5 as FB
    // FF.
    const auto u = static_cast<uint16_t>(value);
    bytes[offset] = static_cast<uint8_t>(u & 0xFF);
    bytes[offset + 1] = static_cast<uint8_t>(u >> 8);
}

}  // namespace

std::vector<uint8_t> PlanetFileBytes() {
    std::vector<uint8_t> bytes;
    ec::ReadFileBytes("Planets.dat", bytes);
    return bytes;
}

std::vector<uint8_t> BytesOf(const RecordImage& r) {
    std::vector<uint8_t> b(ec::PlanetRecord::kSize, 0);
    b[0] = static_cast<uint8_t>(r.x);
    b[1] = static_cast<uint8_t>(r.y);
    b[2] = static_cast<uint8_t>(r.own_flag);
    b[3] = static_cast<uint8_t>(r.owner);
    PutText(b, 4, r.name);
    PutText(b, 35, r.info_date);
    b[40] = static_cast<uint8_t>(r.present_production);
    b[41] = static_cast<uint8_t>(r.potential_production);
    PutWord(b, 42, r.armies);
    PutWord(b, 44, r.ground_batteries);
    PutWord(b, 46, r.possible_armies);
    PutWord(b, 48, r.possible_batteries);
    b[50] = static_cast<uint8_t>(r.armies_line_value);
    b[51] = static_cast<uint8_t>(r.available_points);
    b[52] = static_cast<uint8_t>(r.efficiency);
    b[53] = static_cast<uint8_t>(r.spare);
    PutText(b, 54, r.status);
    return b;
}

::testing::AssertionResult RecordFieldsAre(const std::vector<uint8_t>& file, int index,
                                           const std::vector<uint8_t>& expected) {
    // Record 7 starts at byte 735. A file too short for the whole record fails before any field is
    // read.
    const std::size_t start = static_cast<std::size_t>(index) * ec::PlanetRecord::kSize;
    if (file.size() < start + ec::PlanetRecord::kSize) {
        return ::testing::AssertionFailure() << "the file holds no record " << index;
    }
    auto failure = ::testing::AssertionFailure();
    bool failed = false;
    // The loop goes on after a failing field, so one failure lists every differing field. Within a
    // field, only the first differing byte is reported.
    for (const Field& f : kFields) {
        for (std::size_t i = 0; i < f.size; ++i) {
            if (file[start + f.offset + i] != expected[f.offset + i]) {
                failure << "record " << index << " field " << f.name << ": byte " << i << " is "
                        << int(file[start + f.offset + i]) << ", expected "
                        << int(expected[f.offset + i]) << "; ";
                failed = true;
                break;
            }
        }
    }
    return failed ? failure : ::testing::AssertionSuccess();
}

}  // namespace quindar::testing
