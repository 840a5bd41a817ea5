/*
 * Reads the game's empire list from the capture into state.empire_list. After the opening rule
 * line is checked, each table line up to the closing rule is cut into a record by EmpireFromLine
 * and placed by EmpirePosition and PlaceEmpire, so each row keeps the slot of its ID.
 */
#include "empires.h"

#include <utility>

#include "flow.h"
#include "layout_reader.h"
#include "report_layouts.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

namespace {

constexpr int kMaxEmpireId = ec::kMaxEmpires;

}  // namespace

ec::EmpireRecord EmpireFromLine(std::string_view line) {
    ec::EmpireRecord empire;
    // The later layout applies only when the row carries its marker; any other row is cut by the
    // earlier column slices.
    layout::ApplyFields(
        line, layout::HasMarker(line, kEmpireRowLaterMarker) ? kEmpireRowLater : kEmpireRowEarlier,
        empire);
    return empire;
}

int EmpirePosition(std::string_view line, int previous) {
    // The ID as the row gives it, blanks removed.
    int16_t id = 0;
    if (ConvertIgnoringBlanks(EmpireFromLine(line).id.View(), id) && id >= 1 && id <= kMaxEmpireId)
        return id;
    // An ID that is blank, does not convert or lies outside 1..kMaxEmpireId takes the next
    // position: after ID 4, such a row goes to 5.
    return previous + 1;
}

void PlaceEmpire(std::vector<ec::EmpireRecord>& list, int position,
                 const ec::EmpireRecord& empire) {
    const auto index = static_cast<std::size_t>(position - 1);
    // Growing to index + 1 fills skipped slots with default records, so IDs 1, 2 and 5 leave empty
    // records at 3 and 4.
    if (list.size() <= index) list.resize(index + 1);
    list[index] = empire;
}

bool ReadEmpireList(RunState& state) {
    state.capture.ReadLine(state.line);
    if (!IsRuleLine(state.line)) {
        state.capture_error = true;
        return false;
    }
    std::vector<ec::EmpireRecord> list;
    int position = 0;
    bool list_end = false;
    // A capture that ends before the closing rule still keeps the rows read so far.
    while (!state.capture.AtEnd() && !list_end) {
        state.capture.ReadLine(state.line);
        if (IsRuleLine(state.line)) {
            list_end = true;
        } else if (!Contains(state.line, "More?")) {
            position = EmpirePosition(state.line, position);
            PlaceEmpire(list, position, EmpireFromLine(state.line));
        }
    }
    state.empires_done = true;
    state.empire_list = std::move(list);
    WriteLine(state, "Searching profile data .....");
    return true;
}

}  // namespace harvex
