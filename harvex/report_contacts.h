// Enemy fleets in the reports of the past year: sensor contacts, fleets
// located and identified, fleets met in battle and fleets that attacked a
// planet of the player. Each sentence that names such a fleet gives a
// contact (ec::ContactRecord) at the place it names, else at the report
// header's place. The sentences are a table of patterns
// (sentence_patterns.h), as are the names of the ships in a fleet's list.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/records.h"

namespace harvex {

struct YearReport;

// The contacts a report gives, in the order of its sentences, and why each
// sentence that named a fleet gave nothing.
struct ContactReading {
    std::vector<ec::ContactRecord> contacts;
    std::vector<std::string> faults;
};
ContactReading ReadReportContacts(const YearReport& report);

// The counts of a ship list such as "1 battleship, 10 cruisers and 16
// troop transports carrying 16 armies": a kind it does not name is 0.
// False, with nothing set, when a part of it names no known ship or a
// number is out of range.
bool ReadShipList(std::string_view list, ec::ContactRecord& contact);

// The sizes of "2 large, 3 medium, and 5 small vessels of unknown type":
// a size it does not name is 0. False, with nothing set, for anything else.
bool ReadSizes(std::string_view sizes, ec::ContactRecord& contact);

// At most this many contacts are kept; beyond it the oldest go.
inline constexpr std::size_t kMaxContacts = 10000;

// Folds the contacts read from a capture, in capture order, into the
// contacts kept (`stored`, from the file). A sensor contact joins the
// first identified contact of the same stardate and place read after it,
// giving it its speed. A contact is known by (year, day, empire, fleet), a
// contact of an unknown fleet by its stardate and place: a later one fills
// in what the earlier left unknown and replaces what it knew. New contacts
// take their place in stardate order after those of the same stardate;
// beyond kMaxContacts the oldest go. Reading the same contacts twice
// changes nothing.
void MergeContacts(std::vector<ec::ContactRecord>& stored,
                   const std::vector<ec::ContactRecord>& read);

// "Fleet 27 of empire #5 at (25,22)", "alien fleet at (25,22)": how a
// progress line names a contact.
std::string ContactText(const ec::ContactRecord& contact);

}  // namespace harvex
