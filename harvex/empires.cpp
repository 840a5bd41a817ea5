#include "empires.h"

#include "common/dos_files.h"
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

void ReadEmpireList(RunState& state) {
    state.capture.ReadLine(state.line);
    if (!IsRuleLine(state.line)) {
        state.capture_error = true;
        return;
    }
    const std::string name = ec::ResolveName(kEmpiresFile);
    ec::Check(state.empires_file.Create(name), "create", name);
    bool list_end = false;
    while (!state.capture.AtEnd() && !list_end) {
        state.capture.ReadLine(state.line);
        if (IsRuleLine(state.line)) {
            list_end = true;
        } else if (!Contains(state.line, "More?")) {
            ec::Check(state.empires_file.Write(EmpireFromLine(state.line)), "write", name);
        }
    }
    state.empires_done = true;
    // A failed write is a run-time error, not the close warning.
    ec::Check(state.empires_file.Flush(), "write", name);
    if (state.empires_file.Close() != ec::IoError::kNone) {
        WriteLine(state, "Warning : Error on file Imperi.dat");
        WaitForKey(state);
    }
    WriteLine(state, "Searching profile data .....");
}

}  // namespace harvex
