/*
 * Maps GraphResult codes to their standard messages and, for a Graph, adds the reason a failed
 * InitGraph recorded. StandardGraphErrorMsg switches over the GraphError enumerators.
 * GraphErrorMsg builds on it and appends init_failure_reason_ only for the code stored in
 * init_failure_code_.
 */
#include "kit/graph.h"

namespace kit {

std::string StandardGraphErrorMsg(int code) {
    switch (static_cast<GraphError>(code)) {
        case GraphError::kOk:
            return "No error";
        case GraphError::kNoInitGraph:
            return "(BGI) graphics not installed";
        case GraphError::kNotDetected:
            return "Graphics hardware not detected";
        case GraphError::kFileNotFound:
            return "Device driver file not found";
        case GraphError::kInvalidDriver:
            return "Invalid device driver file";
        case GraphError::kNoLoadMem:
            return "Not enough memory to load driver";
        case GraphError::kNoScanMem:
            return "Out of memory in scan fill";
        case GraphError::kNoFloodMem:
            return "Out of memory in flood fill";
        case GraphError::kFontNotFound:
            return "Font file not found";
        case GraphError::kNoFontMem:
            return "Not enough memory to load font";
        case GraphError::kInvalidMode:
            return "Invalid graphics mode for selected driver";
        case GraphError::kError:
            return "Graphics error";
        case GraphError::kIoError:
            return "Graphics I/O error";
        case GraphError::kInvalidFont:
            return "Invalid font file";
        case GraphError::kInvalidFontNum:
            return "Invalid font number";
        case GraphError::kInvalidDeviceNum:
            return "Invalid device number";
        case GraphError::kInvalidVersion:
            return "Invalid version number";
    }
    // A code matching no enumerator, such as -16 or 5, falls out of the switch and gives "Graphics
    // error (-16)".
    return "Graphics error (" + std::to_string(code) + ")";
}

std::string Graph::GraphErrorMsg(int code) const {
    std::string message = StandardGraphErrorMsg(code);
    // Excluding 0 keeps "No error" bare even though init_failure_code_ starts at 0 before any
    // InitGraph.
    if (code != 0 && code == init_failure_code_ && !init_failure_reason_.empty()) {
        message += " (" + init_failure_reason_ + ")";
    }
    return message;
}

}  // namespace kit
