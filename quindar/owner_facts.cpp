/*
 * Turns an owner code into what the screens show for it: KindOfOwner sorts the code once, and
 * OwnerName and OwnerColour both switch on that kind. MapOwnerColour lays the who-is slot colours
 * over OwnerColour, and StatusColour colours an empire's status text.
 */
#include "quindar/owner_facts.h"

#include "kit/text_helpers.h"

namespace quindar {

OwnerKind KindOfOwner(const Tables& tables, uint8_t owner) {
    if (owner == ec::kOwnerPlayer) return OwnerKind::kPlayer;
    if (owner == ec::kOwnerFree) return OwnerKind::kFree;
    // The tests run in order: the player and free codes are matched before the range test, so 101
    // is free while 102 and above are lost. Codes in between reach the empire lookup and are
    // unknown when it finds none.
    if (owner == ec::kOwnerLost || owner > ec::kOwnerFree) return OwnerKind::kLost;
    const ec::EmpireRecord* empire = tables.EmpireOf(owner);
    if (empire == nullptr) return OwnerKind::kUnknown;
    return empire->status.Str() == "ENEMY" ? OwnerKind::kEnemy : OwnerKind::kEmpire;
}

std::string OwnerName(const Tables& tables, uint8_t owner) {
    switch (KindOfOwner(tables, owner)) {
        case OwnerKind::kPlayer:
            return "";
        case OwnerKind::kFree:
            return "FREE";
        case OwnerKind::kLost:
            return "LOST";
        case OwnerKind::kUnknown:
            return "UNKNOWN";
        case OwnerKind::kEnemy:
        case OwnerKind::kEmpire:
            break;
    }
    // Only the enemy and empire kinds reach here, and both mean EmpireOf found a record, so the
    // pointer is not null.
    return kit::TrimRight(tables.EmpireOf(owner)->name.Str());
}

int OwnerColour(const Tables& tables, uint8_t owner) {
    switch (KindOfOwner(tables, owner)) {
        case OwnerKind::kPlayer:
            return 10;
        case OwnerKind::kEnemy:
            return 12;
        case OwnerKind::kEmpire:
            return 11;
        case OwnerKind::kFree:
            return 5;
        case OwnerKind::kLost:
            return kLostColour;
        case OwnerKind::kUnknown:
            break;
    }
    return 7;
}

int MapOwnerColour(const Tables& tables, const WhoIsList& who_is, uint8_t owner) {
    // Slots hold line numbers 1 to 25 of the empire list; an owner code that
    // names no loaded empire stays unknown even when its number is listed.
    if (who_is.on && tables.EmpireOf(owner) != nullptr) {
        for (int k = 1; k <= kWhoIsColouredSlots; ++k) {
            // Slot k takes kWhoIsColours[k - 1]; the first slot holding the owner wins.
            if (who_is.slots[k] == owner) return kWhoIsColours[k - 1];
        }
    }
    return OwnerColour(tables, owner);
}

int StatusColour(const ec::EmpireRecord& empire) {
    const std::string status = empire.status.Str();
    if (status == "ENEMY") return 4;
    if (status == "Neutral") return 2;
    if (status == "Dead") return kDeadColour;
    return 14;
}

}  // namespace quindar
