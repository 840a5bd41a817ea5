/*
 * Tells whether a folder holds game data and keeps the last folder shown in a state file.
 * IsDataFileName compares a name with kDataFiles ignoring letter case, and HoldsGameDataIn scans
 * one folder with it; RememberFolder writes the current absolute path plus a newline, and
 * RememberedFolder takes it back only while it is an absolute path to a folder that still holds
 * data.
 */
#include "quindar/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/dos_files.h"
#include "common/durable_file.h"
#include "common/records.h"

namespace quindar {
namespace {

namespace fs = std::filesystem;

bool HoldsGameDataIn(const fs::path& dir) {
    std::error_code err;
    // The error_code forms never throw; a folder that cannot be listed yields no entries and so
    // false.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, err)) {
        if (IsDataFileName(entry.path().filename().string()) && entry.is_regular_file(err))
            return true;
    }
    return false;
}

}  // namespace

bool IsDataFileName(std::string_view name) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (std::string_view data : kDataFiles) {
        if (std::ranges::equal(name, data, {}, lower, lower)) return true;
    }
    return false;
}

bool HoldsGameData() { return HoldsGameDataIn("."); }

std::string LastFolderFile() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // A relative $XDG_STATE_HOME is ignored, as if it were unset.
    if (state != nullptr && state[0] == '/') return std::string(state) + "/quindar/last-folder";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return "";
    return std::string(home) + "/.local/state/quindar/last-folder";
}

std::optional<std::string> RememberedFolder() {
    const std::string file = LastFolderFile();
    if (file.empty()) return std::nullopt;
    std::vector<uint8_t> bytes;
    if (ec::ReadFileBytes(file, bytes) != ec::IoError::kNone) return std::nullopt;
    std::string folder(bytes.begin(), bytes.end());
    while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
    if (folder.empty() || folder.front() != '/') return std::nullopt;
    std::error_code err;
    if (!fs::is_directory(folder, err) || !HoldsGameDataIn(folder)) return std::nullopt;
    return folder;
}

bool RememberFolder() {
    const std::string file = LastFolderFile();
    if (file.empty()) return false;
    std::error_code err;
    const fs::path here = fs::current_path(err);
    if (err) return false;
    // Folders already there are no error; only a failure to create them sets err.
    fs::create_directories(fs::path(file).parent_path(), err);
    if (err) return false;
    const std::string text = here.string() + "\n";
    return ec::WriteFileDurably(
               file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()))
        .Ok();
}

}  // namespace quindar
