#include "report_contacts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>

#include "sentence_patterns.h"
#include "year_reports.h"

namespace harvex {
namespace {

using ec::kByteNotAvailable;
using ec::kWordNotAvailable;
namespace source = ec::contact_source;

constexpr long kMaxEmpire = 25;
constexpr long kMaxDay = 255;

// What a sentence does in a report of its kind:
//  - kOpens: the report is of this kind (it must also name a fleet);
//  - kFleet: names an enemy fleet, which gives a contact;
//  - kPlace: the place of the report's contacts;
//  - kSizes, kShips: the text after the pattern, to the end of its
//    sentence, is the fleet's sizes or ship list.
enum class Role { kOpens, kFleet, kPlace, kSizes, kShips };

struct ContactSentence {
    uint8_t kind;  // ec::contact_source
    Role role;
    std::string_view pattern;
    bool sublight = false;  // a sensor contact at sublight speed (0)
};

// "conquored" is the game's own spelling.
constexpr ContactSentence kContactSentences[] = {
    {source::kSensor, Role::kFleet,
     "Sensor contact shows an alien fleet in System(<x>,<y>) traveling at a translight speed of "
     "<speed>"},
    {source::kSensor, Role::kFleet,
     "Sensor contact shows an alien fleet in System(<x>,<y>) traveling at sublight speed", true},
    {source::kIdentified, Role::kOpens, "located and identified the alien fleet"},
    {source::kIdentified, Role::kOpens, "identified previously reported sighting"},
    {source::kIdentified, Role::kFleet, "It is the <fleet> Fleet of <empire>"},
    {source::kIdentified, Role::kFleet,
     "identified previously reported sighting FS-<sighting> as the <fleet> Fleet of <empire>"},
    {source::kIdentified, Role::kPlace, "alien fleet in System(<x>,<y>)"},
    {source::kIdentified, Role::kPlace, "alien fleet in Sector(<x>,<y>)"},
    {source::kIdentified, Role::kSizes, "Their fleet contains "},
    {source::kBattle, Role::kOpens, "We successfully intercepted"},
    {source::kBattle, Role::kOpens, "We were attacked by"},
    {source::kBattle, Role::kOpens, "We lost all contact with"},
    {source::kBattle, Role::kFleet, "the <fleet> Fleet of <empire>"},
    {source::kBattle, Role::kFleet, "the <fleet> Fleet of empire <empire>"},
    {source::kBattle, Role::kPlace, "in System(<x>,<y>)"},
    {source::kBattle, Role::kShips, "Alien force contained "},
    {source::kBattle, Role::kShips, "alien force initially contained "},
    {source::kPlanetAttack, Role::kOpens, "We have been bombarded by"},
    {source::kPlanetAttack, Role::kOpens, "We have been invaded and conquored by"},
    {source::kPlanetAttack, Role::kOpens, "We have been blitzed and conquored by"},
    {source::kPlanetAttack, Role::kOpens, "We have just repelled an invasion attempt by"},
    {source::kPlanetAttack, Role::kOpens, "We have just repelled a blitz attack by"},
    {source::kPlanetAttack, Role::kFleet, "the <fleet> Fleet of <empire>"},
    {source::kPlanetAttack, Role::kFleet, "the <fleet> Fleet of empire <empire>"},
    {source::kPlanetAttack, Role::kShips, "The bombarding fleet initially contained "},
    {source::kPlanetAttack, Role::kShips, "The invading fleet initially contained "},
    {source::kPlanetAttack, Role::kShips, "The blitzing fleet initially contained "},
};

// The ships of a fleet's list by the names the reports give them.
struct ShipName {
    std::string_view name;
    int16_t ec::ContactRecord::*count;
};
constexpr ShipName kShipNames[] = {
    {"battleship", &ec::ContactRecord::battleships},
    {"battleships", &ec::ContactRecord::battleships},
    {"cruiser", &ec::ContactRecord::cruisers},
    {"cruisers", &ec::ContactRecord::cruisers},
    {"destroyer", &ec::ContactRecord::destroyers},
    {"destroyers", &ec::ContactRecord::destroyers},
    {"scout", &ec::ContactRecord::scouts},
    {"scouts", &ec::ContactRecord::scouts},
    {"scout ship", &ec::ContactRecord::scouts},
    {"scout ships", &ec::ContactRecord::scouts},
    {"troop transport", &ec::ContactRecord::transports},
    {"troop transports", &ec::ContactRecord::transports},
    {"troop transport ship", &ec::ContactRecord::transports},
    {"troop transport ships", &ec::ContactRecord::transports},
    {"ETAC ship", &ec::ContactRecord::etacs},
    {"ETAC ships", &ec::ContactRecord::etacs},
};
constexpr ShipName kSizeNames[] = {
    {"large", &ec::ContactRecord::large},
    {"medium", &ec::ContactRecord::medium},
    {"small", &ec::ContactRecord::small},
};

// A count of a list: 0..32767 but 9999, which reads as not available.
long CountOf(std::string_view digits) {
    const long n = NumberOf(digits);
    return n == kWordNotAvailable ? -1 : n;
}

// The parts of a list: "a, b, and c" and "a, b and c" give a, b, c.
std::vector<std::string_view> ListParts(std::string_view list) {
    std::vector<std::string_view> parts;
    while (!list.empty()) {
        std::size_t cut = std::string_view::npos;
        std::size_t skip = 0;
        for (std::string_view sep :
             {std::string_view(", and "), std::string_view(", "), std::string_view(" and ")}) {
            const std::size_t at = list.find(sep);
            if (at < cut) {
                cut = at;
                skip = sep.size();
            }
        }
        parts.push_back(list.substr(0, cut));
        list = cut == std::string_view::npos ? std::string_view() : list.substr(cut + skip);
    }
    return parts;
}

// "N name" of one of `names`: the count and the field; false otherwise.
template <std::size_t kCount>
bool TakePart(std::string_view part, const ShipName (&names)[kCount], long& n,
              int16_t ec::ContactRecord::*& field) {
    const std::size_t blank = part.find(' ');
    if (blank == std::string_view::npos) return false;
    n = CountOf(part.substr(0, blank));
    const std::string_view name = part.substr(blank + 1);
    const auto* at = std::find_if(std::begin(names), std::end(names),
                                  [&](const ShipName& s) { return s.name == name; });
    if (n < 0 || at == std::end(names)) return false;
    field = at->count;
    return true;
}

void SetAll(ec::ContactRecord& c, std::initializer_list<int16_t ec::ContactRecord::*> fields,
            int16_t value) {
    for (auto f : fields) c.*f = value;
}

constexpr std::initializer_list<int16_t ec::ContactRecord::*> kShipCounts = {
    &ec::ContactRecord::battleships, &ec::ContactRecord::cruisers,   &ec::ContactRecord::destroyers,
    &ec::ContactRecord::scouts,      &ec::ContactRecord::transports, &ec::ContactRecord::etacs,
    &ec::ContactRecord::armies};
constexpr std::initializer_list<int16_t ec::ContactRecord::*> kSizes = {
    &ec::ContactRecord::large, &ec::ContactRecord::medium, &ec::ContactRecord::small};

// A contact of which nothing is known but where and when it was seen.
ec::ContactRecord NewContact(const YearReport& report, uint8_t kind) {
    ec::ContactRecord c;
    c.year = static_cast<int16_t>(report.year);
    c.day = static_cast<uint8_t>(report.day);
    c.x = report.x;
    c.y = report.y;
    c.speed = kByteNotAvailable;
    c.source = kind;
    SetAll(c, kSizes, kWordNotAvailable);
    SetAll(c, kShipCounts, kWordNotAvailable);
    return c;
}

// The place of a sentence's x and y slots; false when out of the map.
bool TakePlace(const SentenceMatch& m, ec::ContactRecord& c) {
    const long x = NumberOf(m.Piece("x").value_or(""));
    const long y = NumberOf(m.Piece("y").value_or(""));
    if (x < 1 || x > ec::kGalaxySize || y < 1 || y > ec::kGalaxySize) return false;
    c.x = static_cast<uint8_t>(x);
    c.y = static_cast<uint8_t>(y);
    return true;
}

struct Found {
    const ContactSentence* sentence;
    SentenceMatch match;
};

// The sentences of one kind the report holds, in text order.
std::vector<Found> SentencesOfKind(const std::string& text, uint8_t kind) {
    std::vector<Found> found;
    for (const ContactSentence& s : kContactSentences) {
        if (s.kind != kind) continue;
        for (SentenceMatch& m : FindAllSentences(text, s.pattern)) found.push_back({&s, m});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.match.begin < b.match.begin; });
    return found;
}

// The contacts of one kind of report.
void ReadKind(const YearReport& report, uint8_t kind, ContactReading& out) {
    if (kind == source::kPlanetAttack && !report.from_planet) return;
    const std::vector<Found> found = SentencesOfKind(report.text, kind);
    const bool opens = std::any_of(found.begin(), found.end(),
                                   [](const Found& f) { return f.sentence->role == Role::kOpens; });
    // A battle or an attack needs its opening sentence; a sensor contact
    // or an identification is known by its fleet sentence.
    if ((kind == source::kBattle || kind == source::kPlanetAttack) && !opens) return;

    ec::ContactRecord place = NewContact(report, kind);
    bool place_given = false;
    for (const Found& f : found) {
        if (f.sentence->role == Role::kPlace && !place_given)
            place_given = TakePlace(f.match, place);
    }
    std::vector<ec::ContactRecord> contacts;
    std::vector<std::size_t> ends;  // where each contact's sentence ends
    std::size_t fleet_faults = 0;
    auto fault = [&](const std::string& why) {
        out.faults.push_back(why);
        ++fleet_faults;
    };
    for (const Found& f : found) {
        const ContactSentence& s = *f.sentence;
        if (s.role != Role::kFleet) continue;
        // One fleet named by two forms of a sentence counts once.
        if (!ends.empty() && f.match.begin < ends.back()) continue;
        ec::ContactRecord c = place;
        if (f.match.Piece("x") && !TakePlace(f.match, c)) {
            fault("numbers out of range");
            continue;
        }
        if (auto speed = f.match.Piece("speed")) {
            const long v = NumberOf(*speed);
            if (v < 0 || v >= kByteNotAvailable) {
                fault("numbers out of range");
                continue;
            }
            c.speed = static_cast<uint8_t>(v);
        }
        if (s.sublight) c.speed = 0;
        if (auto empire = f.match.Piece("empire")) {
            const long k = NumberOf(*empire);
            if (k < 1 || k > kMaxEmpire) {
                fault("empire number out of range");
                continue;
            }
            const long fleet = NumberOf(*f.match.Piece("fleet"));
            if (fleet < 1) {
                fault("numbers out of range");
                continue;
            }
            c.empire = static_cast<uint8_t>(k);
            c.fleet = static_cast<int16_t>(fleet);
        }
        if (c.x == 0 || c.y == 0) {
            fault("no place");
            continue;
        }
        contacts.push_back(c);
        ends.push_back(f.match.end);
    }
    if (opens && contacts.empty() && fleet_faults == 0) out.faults.push_back("no fleet named");

    // The sizes, the ship list and the remark go with the fleet named last
    // before them; a ship list of a battle or an attack only when the
    // report names one fleet (the list is the whole alien force).
    for (const Found& f : found) {
        const Role role = f.sentence->role;
        if (role != Role::kSizes && role != Role::kShips) continue;
        std::size_t owner = contacts.size();
        for (std::size_t i = 0; i < contacts.size(); ++i) {
            if (ends[i] <= f.match.begin) owner = i;
        }
        if (owner == contacts.size()) continue;
        if (role == Role::kShips && contacts.size() != 1) continue;
        const std::string_view list = SentenceAt(report.text, f.match.end);
        ec::ContactRecord& c = contacts[owner];
        if (role == Role::kShips) {
            if (!ReadShipList(list, c)) out.faults.push_back("ship list not understood");
            continue;
        }
        if (!ReadSizes(list, c)) {
            out.faults.push_back("fleet sizes not understood");
            continue;
        }
        // The remark after the sizes: the sentence that follows them.
        std::size_t next = static_cast<std::size_t>(list.data() - report.text.data()) + list.size();
        while (next < report.text.size() && report.text[next] == '.') ++next;
        c.note.Set(SentenceAt(report.text, next));
    }
    out.contacts.insert(out.contacts.end(), contacts.begin(), contacts.end());
}

using Key = std::tuple<int, int, int, int, int, int>;

// A contact is known by its stardate and fleet; an unknown fleet by its
// stardate and place.
Key KeyOf(const ec::ContactRecord& c) {
    const bool known = c.empire != 0 || c.fleet != 0;
    return {c.year, c.day, c.empire, c.fleet, known ? 0 : c.x, known ? 0 : c.y};
}

bool Earlier(const ec::ContactRecord& a, const ec::ContactRecord& b) {
    return std::tie(a.year, a.day) < std::tie(b.year, b.day);
}

// What `later` knows replaces what `into` knew.
void Combine(ec::ContactRecord& into, const ec::ContactRecord& later) {
    into.x = later.x;
    into.y = later.y;
    if (later.speed != kByteNotAvailable) into.speed = later.speed;
    into.source = later.source;
    for (auto f : kSizes) {
        if (later.*f != kWordNotAvailable) into.*f = later.*f;
    }
    for (auto f : kShipCounts) {
        if (later.*f != kWordNotAvailable) into.*f = later.*f;
    }
    if (!later.note.Empty()) into.note = later.note;
}

}  // namespace

bool ReadShipList(std::string_view list, ec::ContactRecord& contact) {
    if (list.empty()) return false;
    ec::ContactRecord c = contact;
    SetAll(c, kShipCounts, 0);
    for (std::string_view part : ListParts(list)) {
        // "16 troop transports carrying 16 armies"
        const std::size_t carrying = part.find(" carrying ");
        if (carrying != std::string_view::npos) {
            const std::string_view armies = part.substr(carrying + 10);
            const std::size_t blank = armies.find(' ');
            const std::string_view word =
                blank == std::string_view::npos ? "" : armies.substr(blank + 1);
            const long n = blank == std::string_view::npos ? -1 : CountOf(armies.substr(0, blank));
            if (n < 0 || (word != "armies" && word != "army")) return false;
            c.armies = static_cast<int16_t>(n);
            part = part.substr(0, carrying);
        }
        long n = 0;
        int16_t ec::ContactRecord::*field = nullptr;
        if (!TakePart(part, kShipNames, n, field)) return false;
        c.*field = static_cast<int16_t>(n);
    }
    contact = c;
    return true;
}

bool ReadSizes(std::string_view sizes, ec::ContactRecord& contact) {
    const std::size_t vessels = sizes.find(" vessel");
    if (vessels == std::string_view::npos) return false;
    const std::string_view rest = sizes.substr(vessels);
    if (rest != " vessel of unknown type" && rest != " vessels of unknown type" &&
        rest != " vessel(s) of unknown type")
        return false;
    ec::ContactRecord c = contact;
    SetAll(c, kSizes, 0);
    for (std::string_view part : ListParts(sizes.substr(0, vessels))) {
        long n = 0;
        int16_t ec::ContactRecord::*field = nullptr;
        if (!TakePart(part, kSizeNames, n, field)) return false;
        c.*field = static_cast<int16_t>(n);
    }
    contact = c;
    return true;
}

ContactReading ReadReportContacts(const YearReport& report) {
    ContactReading out;
    if (report.day < 0 || report.day > kMaxDay) {
        if (report.day > kMaxDay) out.faults.push_back("numbers out of range");
        return out;
    }
    for (uint8_t kind :
         {source::kSensor, source::kIdentified, source::kBattle, source::kPlanetAttack}) {
        ReadKind(report, kind, out);
    }
    return out;
}

void MergeContacts(std::vector<ec::ContactRecord>& stored,
                   const std::vector<ec::ContactRecord>& read) {
    // Sensor contacts join the identification that follows them: the
    // identifications of each stardate and place, in capture order, are
    // looked up instead of searched for, so a long capture stays quick.
    using Sighting = std::tuple<int, int, int, int>;
    const auto sighting = [](const ec::ContactRecord& c) {
        return Sighting{c.year, c.day, c.x, c.y};
    };
    std::vector<ec::ContactRecord> pending(read);
    std::map<Sighting, std::vector<std::size_t>> identified;
    for (std::size_t j = 0; j < pending.size(); ++j) {
        if (pending[j].source == source::kIdentified) identified[sighting(pending[j])].push_back(j);
    }
    std::vector<bool> gone(pending.size(), false);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const ec::ContactRecord& s = pending[i];
        if (s.source != source::kSensor || s.empire != 0 || s.fleet != 0) continue;
        const auto ids = identified.find(sighting(s));
        if (ids == identified.end()) continue;
        const auto next = std::upper_bound(ids->second.begin(), ids->second.end(), i);
        if (next == ids->second.end()) continue;
        ec::ContactRecord& id = pending[*next];
        if (id.speed == kByteNotAvailable) id.speed = s.speed;
        gone[i] = true;
    }

    // Each contact kept is found by its key; a new one goes after those of
    // its stardate (appended, then a stable sort).
    std::stable_sort(stored.begin(), stored.end(), Earlier);
    std::map<Key, std::size_t> kept;
    for (std::size_t i = 0; i < stored.size(); ++i) kept.emplace(KeyOf(stored[i]), i);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (gone[i]) continue;
        const ec::ContactRecord& c = pending[i];
        const auto [same, added] = kept.emplace(KeyOf(c), stored.size());
        if (!added) {
            Combine(stored[same->second], c);
            continue;
        }
        stored.push_back(c);
    }
    std::stable_sort(stored.begin(), stored.end(), Earlier);
    if (stored.size() > kMaxContacts)
        stored.erase(stored.begin(), stored.begin() + (stored.size() - kMaxContacts));
}

std::string ContactText(const ec::ContactRecord& c) {
    const std::string place = "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
    if (c.empire == 0 && c.fleet == 0) return "alien fleet at " + place;
    return "Fleet " + std::to_string(c.fleet) + " of empire #" + std::to_string(c.empire) + " at " +
           place;
}

}  // namespace harvex
