/*
 * Reads and writes the contact file as an array of fixed-size records, decoding or encoding each
 * one through the record helpers and using ReadFileBytes and WriteFileDurably for the file itself;
 * ContactIsUsable checks one decoded record's fields.
 */
#include "contacts_file.h"

#include <span>

#include "dos_files.h"

namespace ec {

IoError ReadContacts(std::string_view name, std::vector<ContactRecord>& out) {
    out.clear();
    std::vector<uint8_t> bytes;
    const IoError err = ReadFileBytes(name, bytes);
    if (err != IoError::kNone) return err;
    // Integer division drops a partial last record; a file shorter than one record gives an empty
    // list and kNone.
    const std::size_t count = bytes.size() / ContactRecord::kSize;
    out.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        Decode(
            std::span<const uint8_t>(bytes).subspan(i * ContactRecord::kSize, ContactRecord::kSize),
            out[i]);
    }
    return IoError::kNone;
}

FileResult WriteContacts(std::string_view name, const std::vector<ContactRecord>& contacts) {
    std::vector<uint8_t> image;
    image.reserve(contacts.size() * ContactRecord::kSize);
    for (const ContactRecord& c : contacts) AppendRecord(image, c);
    return WriteFileDurably(name, image);
}

bool ContactIsUsable(const ContactRecord& c) {
    // Coordinates must lie in 1..kGalaxySize on both axes, and the source must fall between the
    // sensor and planet-attack codes of contact_source.
    return c.x >= 1 && c.x <= kGalaxySize && c.y >= 1 && c.y <= kGalaxySize &&
           c.empire <= kMaxEmpires && c.source >= contact_source::kSensor &&
           c.source <= contact_source::kPlanetAttack;
}

}  // namespace ec
