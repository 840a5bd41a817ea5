#include "greeting.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace harvex {
namespace {

constexpr std::string_view kBefore = ", you are \"";
constexpr std::string_view kAfter = "\", (Empire #";
// A capture line is at most this long where it matters: a greeting that
// stands across two blocks read is found in the second one.
constexpr std::size_t kCarried = 512;

// The next greeting's start in `text` from `from` on (memmem: captures
// are full of commas, the greeting's first character).
std::size_t Find(std::string_view text, std::size_t from) {
    if (from >= text.size()) return std::string_view::npos;
    const void* hit =
        ::memmem(text.data() + from, text.size() - from, kBefore.data(), kBefore.size());
    return hit == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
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
    std::vector<std::string> names;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return names;
    std::vector<char> buffer(kCarried + (1 << 20));
    std::size_t kept = 0;  // bytes carried over from the block before
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data() + kept, buffer.size() - kept);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const std::size_t size = kept + static_cast<std::size_t>(got);
        const std::string_view text(buffer.data(), size);
        for (std::size_t at = Find(text, 0); at != std::string_view::npos;
             at = Find(text, at + 1)) {
            const std::size_t line_end = text.find_first_of("\r\n", at);
            // A line cut by the end of the block is read with the next one.
            if (line_end == std::string_view::npos && size - at < kCarried) break;
            const std::string name = GreetedEmpire(text.substr(at, line_end - at));
            if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        }
        kept = std::min(kCarried, size);
        std::memmove(buffer.data(), buffer.data() + size - kept, kept);
    }
    // The last line, if it had no line end.
    const std::string name = GreetedEmpire(std::string_view(buffer.data(), kept));
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
        names.push_back(name);
    ::close(fd);
    return names;
}

}  // namespace harvex
