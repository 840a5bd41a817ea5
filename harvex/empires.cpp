#include "empires.h"

#include <vector>

#include "common/durable_file.h"
#include "flow.h"
#include "run_state.h"
#include "text_ops.h"

namespace harvex {

ec::EmpireRecord EmpireFromLine(std::string_view line) {
    ec::EmpireRecord empire;
    empire.name.Set(Slice(line, 1, 24));
    empire.id.Set(Slice(line, 25, 2));
    empire.planets.Set(Slice(line, 37, 3));
    empire.production.Set(Slice(line, 54, 6));
    empire.status.Set(Slice(line, 73, 7));
    return empire;
}

bool ReadEmpireList(RunState& state) {
    state.capture.ReadLine(state.line);
    if (!IsRuleLine(state.line)) {
        state.capture_error = true;
        return false;
    }
    std::vector<uint8_t> image;
    bool list_end = false;
    while (!state.capture.AtEnd() && !list_end) {
        state.capture.ReadLine(state.line);
        if (IsRuleLine(state.line)) {
            list_end = true;
        } else if (!Contains(state.line, "More?")) {
            ec::AppendRecord(image, EmpireFromLine(state.line));
        }
    }
    state.empires_done = true;
    if (!FileOk(state, ec::WriteFileDurably(kEmpiresFile, image))) return false;
    WriteLine(state, "Searching profile data .....");
    return true;
}

}  // namespace harvex
