#include "durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "dos_files.h"

namespace ec {
namespace {

FileResult Failed(IoError error, FileStep step, std::string_view file) {
    return FileResult{error, step, std::string(file)};
}

FileResult FailedErrno(FileStep step, std::string_view file, IoError fallback) {
    return Failed(IoErrorFromErrno(errno, fallback), step, file);
}

// The folder part of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Pushes the folder entry of a rename to the disk. File systems that cannot
// sync a folder (EINVAL) have nothing to push.
bool SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

// The temporary file a new content is written to, removed again unless it
// was renamed into place.
class TempOutput {
public:
    explicit TempOutput(std::string_view name)
        : shown_(name), target_(ResolveName(name)), temp_(TempNameFor(target_)) {}
    ~TempOutput() { Abandon(); }
    TempOutput(const TempOutput&) = delete;
    TempOutput& operator=(const TempOutput&) = delete;

    FileResult Create() {
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd_ < 0) return Failed(CreateErrorFromErrno(errno), FileStep::kCreate, shown_);
        return {};
    }

    FileResult Write(std::span<const uint8_t> bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return FailedErrno(FileStep::kWrite, shown_, IoError::kDiskWrite);
            // A write that takes nothing is a full disk.
            if (n == 0) return Failed(IoError::kDiskWrite, FileStep::kWrite, shown_);
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    // Gives the file the permission bits of the file it replaces, pushes it
    // to the disk and renames it into place.
    FileResult Commit() {
        struct stat old;
        if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
            if (::fchmod(fd_, old.st_mode & 07777) != 0) {
                return FailedErrno(FileStep::kWrite, shown_, IoError::kAccessDenied);
            }
        }
        if (::fsync(fd_) != 0) return FailedErrno(FileStep::kFlush, shown_, IoError::kDiskWrite);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return FailedErrno(FileStep::kClose, shown_, IoError::kDiskWrite);
        if (::rename(temp_.c_str(), target_.c_str()) != 0) {
            return FailedErrno(FileStep::kRename, shown_, IoError::kAccessDenied);
        }
        committed_ = true;
        if (!SyncFolder(target_)) return FailedErrno(FileStep::kFlush, shown_, IoError::kDiskWrite);
        return {};
    }

private:
    void Abandon() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
        if (!committed_) ::unlink(temp_.c_str());
    }

    std::string shown_;
    std::string target_;
    std::string temp_;
    int fd_ = -1;
    bool committed_ = false;
};

}  // namespace

std::string FileResult::Place() const {
    const char* op = "";
    switch (step) {
        case FileStep::kNone: op = ""; break;
        case FileStep::kOpen: op = "open"; break;
        case FileStep::kCreate: op = "create"; break;
        case FileStep::kRead: op = "read"; break;
        case FileStep::kWrite: op = "write"; break;
        case FileStep::kFlush: op = "flush"; break;
        case FileStep::kClose: op = "close"; break;
        case FileStep::kRename: op = "rename"; break;
        case FileStep::kErase: op = "erase"; break;
    }
    return std::string(op) + " " + file;
}

void Check(const FileResult& result) {
    if (!result.Ok()) RuntimeError(result.error, result.Place());
}

std::string TempNameFor(std::string_view name) { return std::string(name) + ".new"; }

FileResult WriteFileDurably(std::string_view name, std::span<const uint8_t> bytes) {
    TempOutput out(name);
    if (FileResult r = out.Create(); !r.Ok()) return r;
    if (FileResult r = out.Write(bytes); !r.Ok()) return r;
    return out.Commit();
}

FileResult CopyFileDurably(std::string_view from, std::string_view to) {
    const std::string source = ResolveName(from);
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return FailedErrno(FileStep::kOpen, from, IoError::kFileNotFound);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};

    TempOutput out(to);
    if (FileResult r = out.Create(); !r.Ok()) return r;
    uint8_t block[65536];
    for (;;) {
        const ssize_t got = ::read(in, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FailedErrno(FileStep::kRead, from, IoError::kDiskRead);
        if (got == 0) break;
        if (FileResult r = out.Write({block, static_cast<std::size_t>(got)}); !r.Ok()) return r;
    }
    return out.Commit();
}

FileResult DiscardLeftoverTemp(std::string_view name) {
    const std::string temp = TempNameFor(ResolveName(name));
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        return FailedErrno(FileStep::kErase, temp, IoError::kAccessDenied);
    }
    return {};
}

}  // namespace ec
