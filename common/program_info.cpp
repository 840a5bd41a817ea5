/*
 * Implements the shared command-line conventions: answering --help and --version, refusing wrong
 * arguments with exit code 2, and entering the data folder while keeping the start folder so that
 * FromFolder can still name files from it.
 */
#include "common/program_info.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace ec {

// COMPANION_VERSION must be defined as a string when this file is compiled.
std::string_view CompanionVersion() { return COMPANION_VERSION; }

void PrintVersion(std::string_view program, std::FILE* out) {
    const std::string_view version = CompanionVersion();
    // The precision form %.*s prints a string_view, which need not end in a null character.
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

bool EnterDataFolder(const std::string& folder, std::string& start_folder) {
    if (folder.empty()) return true;
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    // The start folder is kept with "/." added: "/home/x" becomes "/home/x/.". When the current
    // folder cannot be read, it falls back to ".".
    start_folder = ec ? "." : (here / ".").string();
    if (::chdir(folder.c_str()) == 0) return true;
    std::printf("Folder not found: %s\n", folder.c_str());
    return false;
}

std::string FromFolder(std::string_view folder, std::string_view name) {
    // FromFolder("/home/x/.", "cap.txt") gives "/home/x/./cap.txt"; "/tmp/cap.txt" comes back
    // unchanged.
    if (folder.empty() || name.empty() || name.front() == '/') return std::string(name);
    return std::string(folder) + "/" + std::string(name);
}

}  // namespace ec
