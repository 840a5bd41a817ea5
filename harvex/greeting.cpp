#include "greeting.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "common/text_reader.h"

namespace harvex {
namespace {

constexpr std::string_view kBefore = ", you are \"";
constexpr std::string_view kAfter = "\", (Empire #";

// The first greeting's start in the `count` bytes at `from`, or null
// (memmem: captures are full of commas, the greeting's first character).
const uint8_t* FindGreeting(const uint8_t* from, std::size_t count) {
    return static_cast<const uint8_t*>(::memmem(from, count, kBefore.data(), kBefore.size()));
}

}  // namespace

std::string GreetedEmpire(std::string_view line) {
    const std::size_t start = line.find(kBefore);
    if (start == std::string_view::npos) return "";
    const std::size_t name_at = start + kBefore.size();
    const std::size_t end = line.find(kAfter, name_at);
    if (end == std::string_view::npos) return "";
    std::string_view name = line.substr(name_at, end - name_at);
    if (name.find('"') != std::string_view::npos) return "";
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    return std::string(name);
}

std::vector<std::string> GreetedEmpires(const std::string& path) {
    // Read as the scan reads the capture: colour codes taken out, a UTF-8
    // log as code page 437, so a name compares with the profile's.
    std::vector<std::string> names;
    ec::TextReader capture;
    capture.SetReadAhead(false);
    if (!capture.Open(path)) return names;
    std::string_view line;
    while (!capture.AtEnd()) {
        capture.SkipLinesWithoutMatch(FindGreeting);
        if (!capture.ReadLine(line)) break;
        const std::string name = GreetedEmpire(line);
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace harvex
