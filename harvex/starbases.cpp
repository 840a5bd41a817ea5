#include "starbases.h"

#include <string>
#include <utility>
#include <vector>

#include "common/durable_file.h"
#include "flow.h"
#include "layout_reader.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {
std::optional<StarbaseLayout> StarbaseHeaderLayout(std::string_view line) {
    // Both headers hold "Escort/Guard", found from its rare '/'; what stands
    // before it tells the layout, the earlier one first wherever it stands.
    static constexpr std::string_view kColumns = kStarbaseColumns;
    static constexpr std::size_t kSlash = kColumns.find('/');
    std::optional<StarbaseLayout> layout;
    for (std::size_t slash = line.find('/'); slash != std::string_view::npos;
         slash = line.find('/', slash + 1)) {
        if (slash < kSlash || line.substr(slash - kSlash, kColumns.size()) != kColumns) continue;
        const std::string_view before = line.substr(0, slash - kSlash);
        if (before.ends_with(kStarbaseHeaderEarlier)) return StarbaseLayout::kEarlier;
        if (before.ends_with(kStarbaseHeaderLater)) layout = StarbaseLayout::kLater;
    }
    return layout;
}

bool ParseStarbaseLine(std::string_view text, ec::StarbaseRecord& base, StarbaseLayout layout) {
    base = ec::StarbaseRecord{};
    return layout::ApplyFields(
        text, layout == StarbaseLayout::kLater ? kStarbaseRowLater : kStarbaseRowEarlier, base);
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
