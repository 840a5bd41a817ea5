// Contatti.Dat as a whole: the enemy fleet contacts, read and written in
// one piece. Writing goes through the durable path; reading takes the whole
// records of the file, whatever its size (a partial last record is not
// read), so a damaged file never stops a program.
#pragma once

#include <string_view>
#include <vector>

#include "durable_file.h"
#include "records.h"
#include "runtime_error.h"

namespace ec {

// Reads every whole record of the file (matched without regard to letter
// case). A missing file gives kFileNotFound and no records.
IoError ReadContacts(std::string_view name, std::vector<ContactRecord>& out);

// Writes `contacts` as the whole content of the file.
FileResult WriteContacts(std::string_view name, const std::vector<ContactRecord>& contacts);

// Whether a record read from a file can stand for a contact: a place on the
// map, an owner code of an empire (or 0), a known kind of report. A record
// of garbage fails this and is to be left out by whoever reads it.
bool ContactIsUsable(const ContactRecord& contact);

}  // namespace ec
