/*
 * Puts whole files on disk through a temporary file beside the target. DurableWriter opens the
 * target name plus ".new", fills it through Write or CopyRest, and Written asks the kernel to
 * start writeback every megabyte. Finish copies the old file's permission bits, fsyncs and closes;
 * Commit then renames the temporary file over the target and fsyncs the folder. The destructor
 * unlinks the temporary file unless the rename succeeded. Failures come back as a FileResult
 * carrying the name the user gave.
 */
#include "durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dos_files.h"

namespace ec {
namespace {

FileResult Failed(IoError error, const char* operation, std::string_view file) {
    return FileResult{error, operation, std::string(file)};
}

// Reads errno as it stands, so it must be called straight after the failing system call, before
// anything else can change errno.
FileResult FailedErrno(const char* operation, std::string_view file, IoError fallback) {
    return Failed(IoErrorFromErrno(errno, fallback), operation, file);
}

// The folder part of a path, "." for a bare name.
std::string FolderOf(const std::string& path) {
    // "a/b/c.dat" gives "a/b"; "/c.dat" gives "/", since the slash is at 0; a bare "c.dat" gives
    // ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Pushes the folder entry of a rename to the disk. File systems that cannot
// sync a folder (EINVAL) have nothing to push.
bool SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // A folder that cannot be synced (EINVAL) counts as a success.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

}  // namespace

void Check(const FileResult& result) {
    if (!result.Ok()) RuntimeError(result.error, result.Place());
}

std::string TempNameFor(std::string_view name) { return std::string(name) + ".new"; }

// The target is resolved once, here, so the temporary name follows the disk's spelling:
// "planets.dat" with "Planets.DAT" on disk gives "Planets.DAT.new".
DurableWriter::DurableWriter(std::string_view name)
    : shown_(name), target_(ResolveName(name)), temp_(TempNameFor(target_)) {}

DurableWriter::~DurableWriter() { Abandon(); }

void DurableWriter::Abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    // After a successful Commit the temporary name no longer exists, so only an unfinished or
    // failed write removes it.
    if (!committed_) ::unlink(temp_.c_str());
}

FileResult DurableWriter::Create() {
    // O_TRUNC empties a temporary file left behind by a stopped run, so old bytes never end up in
    // the new content.
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) return Failed(CreateErrorFromErrno(errno), "create", shown_);
    return {};
}

FileResult DurableWriter::Write(std::span<const uint8_t> bytes) {
    std::size_t done = 0;
    // A write may take only part of the bytes, so the loop goes on from `done` until every byte is
    // written; EINTR simply retries.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FailedErrno("write", shown_, IoError::kDiskWrite);
        // A write that takes nothing is a full disk.
        if (n == 0) return Failed(IoError::kDiskWrite, "write", shown_);
        done += static_cast<std::size_t>(n);
    }
    Written(done);
    return {};
}

void DurableWriter::Written(std::size_t bytes) {
    // The disk starts on what has been written while more is produced, so
    // that little is left for the push of Commit. Only a hint: Commit's
    // fsync is what makes the content safe and reports a failure.
    constexpr std::size_t kWritebackStep = 1 << 20;
    written_ += bytes;
    // With a 1 MiB step, writes totalling 600 KiB ask for nothing. When the total reaches 1.2 MiB,
    // bytes 0 to 1.2 MiB are handed over and `writeback_from_` moves to 1.2 MiB.
    if (written_ - writeback_from_ < kWritebackStep) return;
    ::sync_file_range(fd_, static_cast<off_t>(writeback_from_),
                      static_cast<off_t>(written_ - writeback_from_), SYNC_FILE_RANGE_WRITE);
    writeback_from_ = written_;
}

FileResult DurableWriter::CopyRest(int fd, std::string_view source) {
    // Inside the system while it copies; a copy it cannot make (another
    // file system, no support, a full disk) goes on through read and
    // write, which name the failure as the file it belongs to.
    constexpr std::size_t kChunk = 2 << 20;
    for (;;) {
        // Null offsets use and advance both descriptors' file positions, in chunks of up to 4 MiB
        // (2 << 20 times 2); 0 means the source is at its end.
        const ssize_t n = ::copy_file_range(fd, nullptr, fd_, nullptr, kChunk, 0);
        if (n == 0) return {};
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        Written(static_cast<std::size_t>(n));
    }
    std::vector<uint8_t> block(256 * 1024);
    // Carries on from the positions copy_file_range left behind, so bytes it already copied are
    // not copied again.
    for (;;) {
        const ssize_t got = ::read(fd, block.data(), block.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return FailedErrno("read", source, IoError::kDiskRead);
        if (got == 0) return {};
        if (FileResult r = Write({block.data(), static_cast<std::size_t>(got)}); !r.Ok()) return r;
    }
}

FileResult DurableWriter::Finish() {
    if (fd_ < 0) return Failed(IoError::kFileNotOpen, "write", shown_);
    struct stat old;
    // Only an existing regular file lends its mode; a new file keeps the 0666 of Create, less the
    // umask.
    if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchmod(fd_, old.st_mode & 07777) != 0) {
            return FailedErrno("write", shown_, IoError::kAccessDenied);
        }
    }
    if (::fsync(fd_) != 0) return FailedErrno("flush", shown_, IoError::kDiskWrite);
    const int fd = fd_;
    // `fd_` is cleared before close, so Abandon never closes the descriptor a second time, even
    // when close fails.
    fd_ = -1;
    if (::close(fd) != 0) return FailedErrno("close", shown_, IoError::kDiskWrite);
    // Lets Commit skip Finish when CopyIntoWriter has already done it.
    finished_ = true;
    return {};
}

FileResult DurableWriter::CheckReplaceable() const {
    struct stat st;
    // A missing target (lstat fails) or a regular file can be replaced; anything else, a symbolic
    // link included, is refused.
    if (::lstat(target_.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return Failed(IoError::kAccessDenied, "rename", shown_);
}

FileResult DurableWriter::Commit() {
    if (!finished_) {
        if (FileResult r = Finish(); !r.Ok()) return r;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        return FailedErrno("rename", shown_, IoError::kAccessDenied);
    }
    // Set before the folder sync, so a failed sync leaves the renamed file in place rather than
    // trying to undo it.
    committed_ = true;
    if (!SyncFolder(target_)) return FailedErrno("flush", shown_, IoError::kDiskWrite);
    return {};
}

FileResult WriteFileDurably(std::string_view name, std::span<const uint8_t> bytes) {
    DurableWriter out(name);
    if (FileResult r = out.Create(); !r.Ok()) return r;
    if (FileResult r = out.Write(bytes); !r.Ok()) return r;
    return out.Commit();
}

FileResult CopyIntoWriter(std::string_view from, DurableWriter& out) {
    const std::string source = ResolveName(from);
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return FailedErrno("open", from, IoError::kFileNotFound);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};

    // Created only after the source has opened, so a missing source leaves no temporary file
    // behind.
    if (FileResult r = out.Create(); !r.Ok()) return r;
    if (FileResult r = out.CopyRest(in, from); !r.Ok()) return r;
    return out.Finish();
}

FileResult CopyFileDurably(std::string_view from, std::string_view to) {
    DurableWriter out(to);
    if (FileResult r = CopyIntoWriter(from, out); !r.Ok()) return r;
    return out.Commit();
}

FileResult RenameDurably(std::string_view from, std::string_view to) {
    const std::string target(to);
    // Unlike the writer, this function uses both names exactly as given, without ResolveName.
    if (::rename(std::string(from).c_str(), target.c_str()) != 0)
        return FailedErrno("rename", to, IoError::kAccessDenied);
    if (!SyncFolder(target)) return FailedErrno("flush", to, IoError::kDiskWrite);
    return {};
}

FileResult MakeFolderDurably(std::string_view name) {
    const std::string folder(name);
    if (::mkdir(folder.c_str(), 0777) != 0) {
        struct stat st;
        if (errno == EEXIST && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
        return Failed(CreateErrorFromErrno(errno), "create", name);
    }
    if (!SyncFolder(folder)) return FailedErrno("flush", name, IoError::kDiskWrite);
    return {};
}

FileResult DiscardLeftoverTemp(std::string_view name) {
    const std::string temp = TempNameFor(ResolveName(name));
    // A missing leftover (ENOENT) is the usual case and is not a failure.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) {
        return FailedErrno("erase", temp, IoError::kAccessDenied);
    }
    return {};
}

}  // namespace ec
