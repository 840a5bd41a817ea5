// What the viewer shows for an owner code, in one place, so that the map, the
// cell info box, the planet panel, the edit form and the lists agree: the kind
// of owner, its name and its colours, and the who-is colours.
#pragma once

#include <cstdint>
#include <string>

#include "common/records.h"
#include "quindar/viewer.h"

namespace quindar {

enum class OwnerKind {
    kPlayer,   // code 0
    kEnemy,    // a loaded empire whose status is "ENEMY"
    kEmpire,   // any other loaded empire
    kFree,     // code 101
    kLost,     // code 26 (a planet the player lost) and codes 102 and above
    kUnknown,  // code 100, and the other codes that name no loaded empire
};

// The kind of owner that `owner` names.
OwnerKind KindOfOwner(const Tables& tables, uint8_t owner);

// The owner's name as the planet's texts show it: the empire's name (without
// trailing blanks), "FREE", "LOST" or "UNKNOWN"; empty for the player, whom each
// screen names in its own words.
std::string OwnerName(const Tables& tables, uint8_t owner);

// The colour of a planet's mark by owner: the player light green, an enemy
// light red, another empire light cyan, free magenta, lost dark grey,
// unknown light grey.
int OwnerColour(const Tables& tables, uint8_t owner);

// The colours of who-is slots 1 to 7.
inline constexpr int kWhoIsColours[kWhoIsColouredSlots] = {15, 14, 9, 6, 5, 1, 3};

// The owner colour with the who-is override: a loaded empire listed in a
// coloured slot takes that slot's colour.
int MapOwnerColour(const Tables& tables, const WhoIsList& who_is, uint8_t owner);

// The colour of an empire's status text in the menus that list empires:
// ENEMY red, Neutral green, Dead dark grey, anything else yellow.
int StatusColour(const ec::EmpireRecord& empire);
inline constexpr int kDeadColour = 8;
inline constexpr int kLostColour = 8;

}  // namespace quindar
