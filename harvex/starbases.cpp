#include "starbases.h"

#include <string>
#include <utility>
#include <vector>

#include "common/durable_file.h"
#include "flow.h"
#include "readers.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
namespace {

// 0-based index of the first `x` in `text`, npos when none.
std::size_t IndexOf(const std::string& text, char x) { return text.find(x); }

// The text strictly between two 0-based indexes, with npos standing for
// column 0 as a missing character does.
std::string_view Between(const std::string& text, std::size_t from, std::size_t to) {
    const int c_from = from == std::string::npos ? 0 : static_cast<int>(from) + 1;
    const int c_to = to == std::string::npos ? 0 : static_cast<int>(to) + 1;
    return Slice(text, c_from + 1, c_to - c_from - 1);
}

void Mark(std::string& text, std::size_t at) {
    if (at != std::string::npos) text[at] = 'X';
}

// 0 when the text does not convert; a byte keeps the low 8 bits.
uint8_t CoordinateOf(std::string_view text) {
    int16_t value = 0;
    if (!Convert(text, value)) return 0;
    return static_cast<uint8_t>(value & 0xFF);
}

// Reads the first pair (x,y) left in `line` and marks its "(", "," and ")"
// with "X" so that the next pair becomes the first one left.
void TakePair(std::string& line, uint8_t& x, uint8_t& y) {
    const std::size_t p = IndexOf(line, '(');
    const std::size_t q = IndexOf(line, ',');
    x = CoordinateOf(Between(line, p, q));
    Mark(line, p);
    Mark(line, q);
    const std::size_t r = IndexOf(line, ')');
    y = CoordinateOf(Between(line, q, r));
    Mark(line, r);
    Mark(line, q);
}

struct StarbaseColumns {
    int escort;
    int mission;
};

StarbaseColumns ColumnsOf(StarbaseLayout layout) {
    return layout == StarbaseLayout::kLater ? StarbaseColumns{7, 58} : StarbaseColumns{6, 52};
}

}  // namespace

std::optional<StarbaseLayout> StarbaseHeaderLayout(std::string_view line) {
    // Both headers hold "Escort/Guard", found from its rare '/'; what stands
    // before it tells the layout, the earlier one first wherever it stands.
    static constexpr std::string_view kColumns = "Escort/Guard";
    static constexpr std::size_t kSlash = 6;  // the '/' in kColumns
    std::optional<StarbaseLayout> layout;
    for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
         slash = line.find('/', slash + 1)) {
        if (slash < kSlash || line.substr(slash - kSlash, kColumns.size()) != kColumns) continue;
        const std::string_view before = line.substr(0, slash - kSlash);
        if (before.ends_with("ID   ")) return StarbaseLayout::kEarlier;
        if (before.ends_with("ID    ")) layout = StarbaseLayout::kLater;
    }
    return layout;
}

bool ParseStarbaseLine(std::string_view text, ec::StarbaseRecord& base, StarbaseLayout layout) {
    const StarbaseColumns columns = ColumnsOf(layout);
    base = ec::StarbaseRecord{};
    const std::string_view nt = Slice(BeforeFirst(text, ' '), 1, 3);
    if (!Convert(nt, base.number)) return false;
    base.kind = 0;
    base.escort.Set(Slice(text, columns.escort, 15));
    std::string line(text);
    TakePair(line, base.x, base.y);
    TakePair(line, base.dest_x, base.dest_y);
    // Cut from the line with its pairs marked.
    base.mission.Set(Slice(line, columns.mission, 30));
    return true;
}

bool ReadStarbaseList(RunState& state) {
    std::vector<uint8_t> image;
    const StarbaseLayout layout =
        StarbaseHeaderLayout(state.line).value_or(StarbaseLayout::kEarlier);
    if (state.windowed) OpenSectionWindow(state, SectionWindow::kStarbases);
    bool under_header = true;
    while (!state.capture.AtEnd()) {
        state.capture.ReadLine(state.line);
        // The later table: the rule line under the header is skipped, the
        // next one closes the table.
        if (layout == StarbaseLayout::kLater && IsRuleLine(state.line)) {
            if (!under_header) break;
            under_header = false;
            continue;
        }
        under_header = false;
        ec::StarbaseRecord base;
        if (!ParseStarbaseLine(state.line, base, layout)) continue;
        WriteLine(state, "Working on Starbase #" + std::to_string(base.number));
        ec::AppendRecord(image, base);
        ++state.bases_found;
    }
    // A later table in the same capture replaces an earlier one.
    state.starbase_list = std::move(image);
    if (state.windowed) CloseSectionWindow(state);
    return true;
}

}  // namespace harvex
