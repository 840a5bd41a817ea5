#include "common/program_info.h"

#include <filesystem>
#include <system_error>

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

int RefuseArguments(std::string_view program, std::string_view problem, std::string_view usage) {
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(problem.size()), problem.data());
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    std::fflush(stderr);
    return 2;
}

std::string FromStartFolder(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::string(path);
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    if (ec) return std::string(path);
    return (here / std::string(path)).string();
}

}  // namespace ec
