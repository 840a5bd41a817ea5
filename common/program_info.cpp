#include "common/program_info.h"

namespace ec {

std::string_view CompanionVersion() { return COMPANION_VERSION; }

void PrintVersion(std::string_view program, std::FILE* out) {
    const std::string_view version = CompanionVersion();
    std::fprintf(out, "%.*s %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(version.size()), version.data());
}

std::optional<int> AnswerInfoArgument(std::string_view argument, std::string_view program,
                                      std::string_view usage, std::FILE* out) {
    if (argument == "--help") {
        std::fwrite(usage.data(), 1, usage.size(), out);
    } else if (argument == "--version") {
        PrintVersion(program, out);
    } else {
        return std::nullopt;
    }
    std::fflush(out);
    return 0;
}

}  // namespace ec
