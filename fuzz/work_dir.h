// The folder a fuzz target's runs work in: one private temporary folder per
// process, in memory where the machine has /dev/shm (runs push their files
// to the disk), emptied before each run and removed when the process ends.
// The caller's folder is restored after each run (libFuzzer reads its
// corpus relative to it).
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_support {

class WorkDir {
  public:
    // Enters the folder named after `program`, emptied.
    explicit WorkDir(const char* program) {
        std::filesystem::current_path(Folder(program));
        for (const auto& e : std::filesystem::directory_iterator(".")) {
            std::filesystem::remove_all(e.path());
        }
    }
    ~WorkDir() { std::filesystem::current_path(caller_); }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

  private:
    static const std::filesystem::path& Folder(const char* program) {
        static const std::filesystem::path dir = [program] {
            const std::string base =
                std::filesystem::is_directory("/dev/shm") ? "/dev/shm/" : "/tmp/";
            std::string tmpl = base + program + "-fuzz-XXXXXX";
            std::filesystem::path p = ::mkdtemp(tmpl.data());
            // A copy that outlives the static path, for the clean-up at exit.
            static const std::filesystem::path* const removed_at_exit =
                new std::filesystem::path(p);
            std::atexit([] { std::filesystem::remove_all(*removed_at_exit); });
            return p;
        }();
        return dir;
    }

    std::filesystem::path caller_ = std::filesystem::current_path();
};

}  // namespace fuzz_support
