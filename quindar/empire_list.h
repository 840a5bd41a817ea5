// The Stands button's sort menu and the list of empires it opens, ordered by
// empire ID (the order of Imperi.Dat), by planets or by production.
#pragma once

#include <array>
#include <cstdint>

#include "quindar/viewer.h"

namespace quindar {

// Sort keys.
inline constexpr uint8_t kSortById = 1;
inline constexpr uint8_t kSortByPlanets = 2;
inline constexpr uint8_t kSortByProduction = 3;

// A copy of the empire table, entries 1 to 25 (element 0 unused); sorting
// reorders only the copy, because the table's entry numbers are owner codes.
using EmpireList = std::array<ec::EmpireRecord, kEmpireEntries + 1>;

// Orders the list by the key's value, highest first: 25 passes of a bubble
// sort comparing the texts' values as unsigned 16-bit numbers; equal values
// keep their order. Key 1 leaves the list as it is.
void SortEmpireList(EmpireList& list, uint8_t key);

// What the status column shows for an empire: the text, its colour and
// shadow; an empty text for none.
struct StatusCell {
    std::string text;
    int colour = 0;
    int shadow = 0;
};
StatusCell EmpireStatusCell(const ec::EmpireRecord& empire);

// Opens the sort menu and runs it until its Exit button.
void RunSortMenu(Viewer& viewer);
// Shows the list sorted by the key until a click of either button.
void ShowEmpireList(Viewer& viewer, uint8_t key);

}  // namespace quindar
