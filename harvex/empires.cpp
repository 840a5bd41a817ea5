#include "empires.h"

#include <utility>

#include "flow.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

namespace {

constexpr int kMaxEmpireId = 25;

bool IsLaterLayout(std::string_view line) { return line.size() >= 38 && line[37] == '('; }

}  // namespace

ec::EmpireRecord EmpireFromLine(std::string_view line) {
    const bool later = IsLaterLayout(line);
    ec::EmpireRecord empire;
    empire.name.Set(Slice(line, 1, 24));
    empire.id.Set(Slice(line, 25, 2));
    empire.planets.Set(later ? Slice(line, 33, 3) : Slice(line, 37, 3));
    empire.production.Set(later ? Slice(line, 51, 6) : Slice(line, 54, 6));
    empire.status.Set(Slice(line, 73, 7));
    return empire;
}

int EmpirePosition(std::string_view line, int previous) {
    int16_t id = 0;
    if (ConvertIgnoringBlanks(Slice(line, 25, 2), id) && id >= 1 && id <= kMaxEmpireId) return id;
    return previous + 1;
}

void PlaceEmpire(std::vector<ec::EmpireRecord>& list, int position,
                 const ec::EmpireRecord& empire) {
    const auto index = static_cast<std::size_t>(position - 1);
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
