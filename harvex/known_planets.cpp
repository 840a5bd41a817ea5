/*
 * Reads the game's planet database screens into KnownPlanet records and folds them into the planet
 * database. ReadDatabaseList and ReadInfoScreen pull lines from state.capture and take out typed
 * corrections. List rows are parsed as words counted from the right through kDatabaseRow; info
 * screens are parsed as two halves split at kRightHalf. Every record starts as
 * UnknownPlanetRecord, so figures a screen does not show keep their not-available markers. The
 * planets gather in state.known_planets; ApplyKnownPlanets then keeps the last entry per
 * coordinate, drops the player's own, and adds or replaces database records.
 */
#include "known_planets.h"

#include <algorithm>
#include <map>
#include <utility>

#include "flow.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

// The largest figure a byte field holds: one more reads as not available.
constexpr uint8_t kByteLimit = ec::kByteNotAvailable - 1;
// The cap of a 16-bit field: larger figures saturate here instead of wrapping.
constexpr long kWordLimit = 32767;
// Lines of explanation the list's title may have above its column headers;
// a title without headers after them is not read further.
constexpr int kMaxIntroLines = 6;
constexpr int kRightHalf = kInfoRightHalf;

std::string TrimRight(std::string_view text) {
    const auto end = text.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trim(std::string_view text) {
    const auto start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : TrimRight(text.substr(start));
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A number of digits, saturating far above every field's limit.
long DigitsValue(std::string_view digits) {
    long value = 0;
    // Clamping at each step keeps value * 10 from overflowing on long digit runs: twelve 9s stop
    // at 1000000.
    for (char c : digits) value = std::min(value * 10 + (c - '0'), 1000000L);
    return value;
}

// A figure as the screens print it: a number, "NONE" (0), or a word for
// "not known" ("?", "UNKNOWN", "Never"), which gives -1. False for anything
// else.
bool FigureOf(std::string_view text, long& value) {
    // Examples: " 12 " gives 12, "NONE" gives 0, "?" gives -1, all true; "abc" leaves -1 and
    // answers false, so callers must check the result.
    const std::string t = Trim(text);
    if (AllDigits(t)) {
        value = DigitsValue(t);
        return true;
    }
    value = -1;
    if (t == "NONE") value = 0;
    return t == "NONE" || t == "?" || t == "UNKNOWN" || t == "Never";
}

// Not known gives the not-available marker; a number beyond the field keeps
// the field's limit.
uint8_t ByteField(long value) {
    // Example: 300 stores kByteLimit and -1 stores the marker, so an oversized figure never reads
    // as not available.
    if (value < 0) return ec::kByteNotAvailable;
    return static_cast<uint8_t>(std::min<long>(value, kByteLimit));
}

int16_t WordField(long value) {
    if (value < 0) return ec::kWordNotAvailable;
    // Example: 40000 becomes 32767, while 9999 (equal to the marker) becomes one less on the next
    // line.
    value = std::min(value, kWordLimit);
    // 9999 itself would read as not available.
    if (value == ec::kWordNotAvailable) value = ec::kWordNotAvailable - 1;
    return static_cast<int16_t>(value);
}

void StoreFigure(const layout::Target<ec::PlanetRecord>& into, long value, ec::PlanetRecord& r) {
    // Into sets at most one of the two pointers, and neither for a text target, so at most one
    // store happens and a text target gets none.
    if (into.byte) r.*into.byte = ByteField(value);
    if (into.word) r.*into.word = WordField(value);
}

bool IsCoordinate(long v) { return v >= 1 && v <= ec::kGalaxySize; }

// "#n" with n 1..25, "NONE" (free) or "UNKNOWN"/"?"; false for others.
bool OwnerCodeOf(std::string_view token, uint8_t& owner) {
    if (token == "NONE") {
        owner = ec::kOwnerFree;
        return true;
    }
    if (token == "UNKNOWN" || token == "?") {
        owner = ec::kOwnerUnknown;
        return true;
    }
    if (token.size() < 2 || token[0] != '#' || !AllDigits(token.substr(1))) return false;
    const long n = DigitsValue(token.substr(1));
    // "#7" gives 7, while "#0" or "#30" give unknown and still answer true; "#" alone or "#x"
    // fail.
    owner = n >= 1 && n <= ec::kMaxEmpires ? static_cast<uint8_t>(n) : ec::kOwnerUnknown;
    return true;
}

// The four characters of a year, or empty when the text is no year.
std::string YearOf(std::string_view text) {
    const std::string t = Trim(text);
    // Exactly four digits after trimming, so "Never" or "?" give empty.
    return t.size() == 4 && AllDigits(t) ? t : std::string();
}

struct Token {
    std::size_t at;
    std::string text;
};

std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        // Each word keeps its offset, so the name can later be cut back out of the line with its
        // inner blanks intact.
        out.push_back({start, std::string(text.substr(start, i - start))});
    }
    return out;
}

// "x, y" at the start of a row: the two numbers and the rest of the line.
bool TakeRowCoordinates(std::string_view line, long& x, long& y, std::string_view& rest) {
    // x runs from the first non-blank to the first comma, and y from the next non-blank to the
    // following blank. For " 3, 4  Tessaly ..." this gives x=3, y=4 and rest "  Tessaly ...". A y
    // with no blank after it, or blanks inside x, fail.
    std::size_t i = line.find_first_not_of(' ');
    const std::size_t comma = line.find(',');
    if (i == std::string_view::npos || comma == std::string_view::npos || comma < i) return false;
    const std::string xs(line.substr(i, comma - i));
    std::size_t j = line.find_first_not_of(' ', comma + 1);
    if (j == std::string_view::npos) return false;
    const std::size_t end = line.find(' ', j);
    if (end == std::string_view::npos) return false;
    const std::string ys(line.substr(j, end - j));
    if (!AllDigits(xs) || !AllDigits(ys)) return false;
    x = DigitsValue(xs);
    y = DigitsValue(ys);
    rest = line.substr(end);
    return IsCoordinate(x) && IsCoordinate(y);
}

// "(x,y)", blanks allowed around the numbers.
bool TakeLocation(std::string_view text, ec::PlanetRecord& record) {
    // Takes the first '(', ',' and ')' anywhere in the text, so the label before the value must
    // hold none of them.
    const auto open = text.find('(');
    const auto comma = text.find(',');
    const auto close = text.find(')');
    if (open == std::string_view::npos || comma == std::string_view::npos ||
        close == std::string_view::npos || !(open < comma && comma < close)) {
        return false;
    }
    const std::string xs = Trim(text.substr(open + 1, comma - open - 1));
    const std::string ys = Trim(text.substr(comma + 1, close - comma - 1));
    if (!AllDigits(xs) || !AllDigits(ys)) return false;
    const long x = DigitsValue(xs);
    const long y = DigitsValue(ys);
    if (!IsCoordinate(x) || !IsCoordinate(y)) return false;
    record.x = static_cast<uint8_t>(x);
    record.y = static_cast<uint8_t>(y);
    return true;
}

// "Hollow Crown (#2)", "NONE" or "UNKNOWN".
void TakeOwner(std::string_view text, KnownPlanet& planet) {
    const std::string t = Trim(text);
    // rfind splits at the last "(#", so a name holding parentheses stays whole: "Hollow Crown
    // (#2)" gives the name "Hollow Crown" and owner 2.
    const auto mark = t.rfind("(#");
    const auto close = t.rfind(')');
    if (mark != std::string::npos && close != std::string::npos && close > mark &&
        OwnerCodeOf(t.substr(mark + 1, close - mark - 1), planet.record.owner)) {
        planet.owner_name = TrimRight(t.substr(0, mark));
        return;
    }
    planet.owner_name.clear();
    // Without a "(#n)" suffix the whole text is read as a code, such as "NONE" for free; anything
    // else is unknown, with no name.
    if (!OwnerCodeOf(t, planet.record.owner)) planet.record.owner = ec::kOwnerUnknown;
}

// The value after the last colon of a half line.
std::string ValueAfterColon(std::string_view half) {
    // The last colon is used, so a colon inside the label text is passed over.
    const auto colon = half.rfind(':');
    return colon == std::string_view::npos ? std::string() : Trim(half.substr(colon + 1));
}

// The year after "posted " in one half of the screen's heading line.
std::string PostedYear(std::string_view half) {
    const auto at = half.find(kInfoPosted);
    return at == std::string_view::npos ? std::string()
                                        : YearOf(half.substr(at + kInfoPosted.size(), 4));
}

}  // namespace

std::string ApplyTypedCorrections(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        // Example: "Tesx", DEL, "saly" gives "Tessaly". A correction with nothing before it is
        // simply dropped.
        if (c == 127 || c == 8) {
            if (!out.empty()) out.pop_back();
        } else {
            out.push_back(c);
        }
    }
    return out;
}

bool IsDatabaseListHeader(std::string_view line) {
    // A header matches when it starts with the entry's start text and holds both of its other
    // texts.
    for (const ColumnHeader& header : kDatabaseListHeaders) {
        if (line.starts_with(header.start) && Contains(line, header.holds[0]) &&
            Contains(line, header.holds[1]))
            return true;
    }
    return false;
}

bool ParseDatabaseRow(std::string_view raw, KnownPlanet& planet) {
    const std::string line = ApplyTypedCorrections(raw);
    long x = 0;
    long y = 0;
    std::string_view rest;
    if (!TakeRowCoordinates(line, x, y, rest)) return false;
    const std::vector<Token> tokens = Tokens(rest);
    // A name of at least one word, then owner, maximum production, year
    // seen, armies, batteries, current production, stored points, year
    // scouted.
    if (tokens.size() < std::size(kDatabaseRow) + 1) return false;
    const std::size_t first = tokens.size() - std::size(kDatabaseRow);
    KnownPlanet p;
    p.record = UnknownPlanetRecord();
    // The first pass only checks and collects the columns. The caller's planet is assigned only
    // after every column converts, so a rejected line leaves it untouched.
    long figures[std::size(kDatabaseRow)] = {};
    for (std::size_t i = 0; i < std::size(kDatabaseRow); ++i) {
        const std::string& word = tokens[first + i].text;
        switch (kDatabaseRow[i].word) {
            case DatabaseWord::kOwner:
                if (!OwnerCodeOf(word, p.record.owner)) return false;
                break;
            case DatabaseWord::kFigure:
            case DatabaseWord::kYearSeen:
                if (!FigureOf(word, figures[i])) return false;
                break;
        }
    }
    p.record.x = static_cast<uint8_t>(x);
    p.record.y = static_cast<uint8_t>(y);
    // The name is the rest up to the first column word's offset, trimmed.
    p.record.name.Set(Trim(rest.substr(0, tokens[first].at)));
    for (std::size_t i = 0; i < std::size(kDatabaseRow); ++i) {
        if (kDatabaseRow[i].word == DatabaseWord::kYearSeen)
            p.record.info_date.Set(YearOf(tokens[first + i].text));
        if (kDatabaseRow[i].word == DatabaseWord::kFigure)
            StoreFigure(kDatabaseRow[i].into, figures[i], p.record);
    }
    planet = p;
    return true;
}

InfoScreen StartInfoScreen(std::string_view raw) {
    const std::string line = ApplyTypedCorrections(raw);
    InfoScreen screen;
    screen.planet.record = UnknownPlanetRecord();
    const std::string_view left = Slice(line, 1, kRightHalf - 1);
    const std::string_view right = Slice(line, kRightHalf, 255);
    const std::string year = PostedYear(left);
    // The left heading's "posted" year marks the planet info as seen; the right heading's year
    // marks it as scouted.
    screen.seen = !year.empty();
    screen.planet.record.info_date.Set(year);
    screen.scouted = !PostedYear(right).empty();
    return screen;
}

bool TakeInfoLine(std::string_view line, InfoScreen& screen) {
    // The game pads a name typed with corrections by its raw length, the
    // DEL and backspace bytes included: the halves are cut from the line as
    // captured, and the corrections applied to the name alone.
    if (IsRuleLine(line)) {
        // The first rule line underlines the two headings; the next closes
        // the screen.
        if (screen.underline_passed) return false;
        screen.underline_passed = true;
        return true;
    }
    // Blank lines inside the screen keep it going without touching the record.
    if (IsBlank(line)) return true;
    ec::PlanetRecord& r = screen.planet.record;
    const std::string_view left = Slice(line, 1, kRightHalf - 1);
    const std::string_view right = Slice(line, kRightHalf, 255);
    bool known = false;
    if (left.starts_with(kInfoName)) {
        const std::string name = Trim(ApplyTypedCorrections(left.substr(kInfoName.size())));
        // A name shown as "UNKNOWN" is stored empty.
        r.name.Set(name == "UNKNOWN" ? std::string() : name);
        known = true;
    } else if (left.starts_with(kInfoLocation)) {
        // Coordinates that do not parse leave has_location false, which keeps
        // InfoScreenGivesPlanet false.
        screen.has_location = TakeLocation(left, r);
        known = true;
    } else if (left.starts_with(kInfoOwner)) {
        // Without a colon, npos + 1 wraps to 0 and the whole half is read as the owner.
        TakeOwner(left.substr(left.find(':') + 1), screen.planet);
        known = true;
    } else if (left.starts_with(kInfoOtherLabels[0]) || left.starts_with(kInfoOtherLabels[1])) {
        // These labels are recognised only so that the screen goes on; their values are not
        // stored.
        known = true;
    }
    // The figures of the right half, by their labels.
    for (const InfoFigure& f : kInfoFigures) {
        // The first matching label wins. A value that does not convert still counts as known, and
        // the field keeps its not-available marker.
        if (!Contains(right, f.label)) continue;
        long value = -1;
        if (FigureOf(ValueAfterColon(right), value)) StoreFigure(f.into, value, r);
        known = true;
        break;
    }
    return known;
}

bool InfoScreenGivesPlanet(const InfoScreen& screen) {
    // Both are needed: a location, and a year from either heading.
    return screen.has_location && (screen.seen || screen.scouted);
}

PlayerEmpire FindPlayerEmpire(const std::vector<ec::EmpireRecord>& empires,
                              const ec::ProfileRecord& profile) {
    PlayerEmpire player;
    player.name = Trim(profile.empire_name.Str());
    // Index i is empire number i + 1. Both starred and name-matching entries are added, so the
    // player can hold more than one number.
    for (std::size_t i = 0; i < empires.size() && i < ec::kMaxEmpires; ++i) {
        const bool starred = Trim(empires[i].status.Str()) == "*";
        const bool named = !player.name.empty() && Trim(empires[i].name.Str()) == player.name;
        if (starred || named) player.numbers.insert(static_cast<int>(i) + 1);
    }
    return player;
}

std::vector<ec::PlanetRecord> LatestForeignPlanets(const std::vector<KnownPlanet>& known,
                                                   const PlayerEmpire& player) {
    // The last information about each planet in the capture.
    std::map<std::pair<int, int>, std::size_t> last;
    // Later indices overwrite earlier ones, so each coordinate maps to its last occurrence in the
    // capture.
    for (std::size_t i = 0; i < known.size(); ++i) last[{known[i].record.x, known[i].record.y}] = i;

    std::vector<ec::PlanetRecord> latest;
    for (std::size_t index = 0; index < known.size(); ++index) {
        const KnownPlanet& k = known[index];
        // Earlier entries for the same coordinates are skipped, so the output follows the order of
        // last appearance.
        if (last[{k.record.x, k.record.y}] != index) continue;
        const bool players = player.numbers.count(k.record.owner) != 0 ||
                             (!player.name.empty() && Trim(k.owner_name) == player.name);
        if (!players) latest.push_back(k.record);
    }
    return latest;
}

bool KnownPlanetReplaces(const ec::PlanetRecord& known, const ec::PlanetRecord& current) {
    auto year = [](const ec::PlanetRecord& r) {
        const std::string y = YearOf(r.info_date.Str());
        return y.empty() ? -1L : DigitsValue(y);
    };
    // A date that is no year counts as -1. Known 3051 over current 3051 replaces, but 3050 over
    // 3051 does not; a record with nonzero own_flag is never replaced.
    return current.own_flag == 0 && year(known) >= year(current);
}

std::size_t ApplyKnownPlanets(const std::vector<KnownPlanet>& known,
                              std::vector<ec::PlanetRecord>& database, const PlayerEmpire& player) {
    std::size_t changed = 0;
    for (const ec::PlanetRecord& k : LatestForeignPlanets(known, player)) {
        // Only the first database record at the coordinates is compared or replaced.
        auto at = std::find_if(database.begin(), database.end(),
                               [&](const ec::PlanetRecord& d) { return d.x == k.x && d.y == k.y; });
        if (at == database.end()) {
            database.push_back(k);
            ++changed;
        } else if (KnownPlanetReplaces(k, *at)) {
            *at = k;
            ++changed;
        }
    }
    return changed;
}

ec::PlanetRecord UnknownPlanetRecord() {
    using Planet = ec::PlanetRecord;
    static constexpr layout::Target<Planet> kFigures[] = {
        layout::Into<&Planet::present_production>(),
        layout::Into<&Planet::potential_production>(),
        layout::Into<&Planet::armies>(),
        layout::Into<&Planet::ground_batteries>(),
        layout::Into<&Planet::possible_armies>(),
        layout::Into<&Planet::possible_batteries>(),
        layout::Into<&Planet::armies_line_value>(),
        layout::Into<&Planet::available_points>(),
        layout::Into<&Planet::efficiency>(),
    };
    Planet r;
    r.owner = ec::kOwnerUnknown;
    // Storing -1 gives each figure its not-available marker (255 or 9999, as its width needs).
    for (const layout::Target<Planet>& figure : kFigures) StoreFigure(figure, -1, r);
    return r;
}

void ReadDatabaseList(RunState& state) {
    std::size_t taken = 0;
    // Starting on a column header counts as already in the table; starting on the title allows
    // intro lines first.
    bool in_table = IsDatabaseListHeader(state.line);
    int intro_lines = 0;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        const std::string text = ApplyTypedCorrections(state.line);
        // Blank lines and "More?" page prompts are passed over without counting as intro lines.
        if (IsBlank(text) || Contains(text, "More?")) continue;
        if (IsDatabaseListHeader(text)) {
            in_table = true;
            continue;
        }
        KnownPlanet planet;
        if (ParseDatabaseRow(text, planet)) {
            state.known_planets.push_back(planet);
            ++taken;
            in_table = true;
            continue;
        }
        // Once the table has begun, any other line ends the list. Before that, up to
        // kMaxIntroLines title lines are passed over, and the seventh ends the reader.
        if (in_table || ++intro_lines > kMaxIntroLines) break;
    }
    // The count is of rows taken, a planet listed twice counting twice.
    WriteLine(state, "Reading planet database ..... " + std::to_string(taken));
}

void ReadInfoScreen(RunState& state) {
    InfoScreen screen = StartInfoScreen(state.line);
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        // The loop stops on the first line the screen rejects: its closing rule or a line holding
        // none of its labels.
        if (!TakeInfoLine(state.line, screen)) break;
    }
    const bool gives = InfoScreenGivesPlanet(screen);
    if (gives) state.known_planets.push_back(screen.planet);
    // The count is 1 only when the screen gave a planet record, else 0.
    WriteLine(state, "Reading planet database ..... " + std::to_string(gives ? 1 : 0));
}

}  // namespace harvex
