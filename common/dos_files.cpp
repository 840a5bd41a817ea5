/*
 * Gives the programs DOS-style file access on a POSIX system. Each operation first passes its name
 * through ResolveName, which matches the last path component without regard to letter case, and
 * turns errno into an IoError. RecordFile keeps fixed-size records over a buffered stdio stream:
 * position_ is the record the caller is at, stream_record_ where the stream actually is (-1 when
 * unknown), and PlaceAt only seeks when they differ or the direction of access changes. Writes go
 * through the buffer and are marked unflushed_ until something that reads the descriptor directly
 * flushes them. WriteRecordDurably bypasses the buffer with pwrite and fsync.
 */
#include "dos_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

namespace ec {
namespace {

// Only ASCII letters are folded; bytes 0x80 and above must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool PathExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

IoError CreateErrorFromErrno(int err) {
    // ENOENT while creating means a directory in the path is missing, hence path not found rather
    // than file not found.
    return err == ENOENT ? IoError::kPathNotFound : IoErrorFromErrno(err, IoError::kPathNotFound);
}

// stat comes first so a directory gives kAccessDenied; the open, closed at once, tests the
// permission to read.
IoError OpenForReadingError(std::string_view name) {
    const std::string path = ResolveName(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return IoErrorFromErrno(errno, IoError::kFileNotFound);
    if (S_ISDIR(st.st_mode)) return IoError::kAccessDenied;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoErrorFromErrno(errno, IoError::kFileNotFound);
    ::close(fd);
    return IoError::kNone;
}

std::string ResolveName(std::string_view name) {
    std::string given(name);
    // A name that exists as given wins, even when other spellings exist too; an empty name is
    // returned unchanged.
    if (given.empty() || PathExists(given)) return given;

    const std::size_t slash = given.find_last_of('/');
    // Only the last component is matched without case. For "data/PLANETS.DAT", dir and prefix are
    // "data/" and base "PLANETS.DAT"; an entry "Planets.dat" gives "data/Planets.dat".
    const std::string dir = slash == std::string::npos ? "." : given.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? given : given.substr(slash + 1);
    const std::string prefix = slash == std::string::npos ? "" : given.substr(0, slash + 1);

    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return given;
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d)) {
        if (EqualNoCase(e->d_name, base)) matches.emplace_back(e->d_name);
    }
    ::closedir(d);
    if (matches.empty()) return given;
    // With several spellings present, the first in byte order is taken, so the choice is stable:
    // "PLANETS.DAT" comes before "Planets.dat", as capitals have lower codes.
    std::sort(matches.begin(), matches.end());
    return prefix + matches.front();
}

bool FileExists(std::string_view name) {
    struct stat st;
    const std::string path = ResolveName(name);
    // A directory or other special file with that name does not count.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// Two identities differ when the file was replaced (device or inode) or its size or modification
// time, to the nanosecond, changed.
FileIdentity IdentityFromStat(const struct stat& st) {
    FileIdentity id;
    id.device = static_cast<uint64_t>(st.st_dev);
    id.inode = static_cast<uint64_t>(st.st_ino);
    id.size = static_cast<int64_t>(st.st_size);
    id.modified_s = static_cast<int64_t>(st.st_mtim.tv_sec);
    id.modified_ns = static_cast<int64_t>(st.st_mtim.tv_nsec);
    return id;
}

}  // namespace

IoError IdentityOf(std::string_view name, FileIdentity& out) {
    const std::string path = ResolveName(name);
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return IoErrorFromErrno(errno, IoError::kFileNotFound);
    out = IdentityFromStat(st);
    return IoError::kNone;
}

IoError EraseFile(std::string_view name) {
    const std::string path = ResolveName(name);
    if (::unlink(path.c_str()) != 0) return IoErrorFromErrno(errno, IoError::kAccessDenied);
    return IoError::kNone;
}

IoError RenameFile(std::string_view from, std::string_view to) {
    const std::string src = ResolveName(from);
    if (!PathExists(src)) return IoError::kFileNotFound;
    const std::string dst = ResolveName(to);
    // Unlike POSIX rename, an existing target is refused instead of replaced.
    if (PathExists(dst)) return IoError::kAccessDenied;
    if (::rename(src.c_str(), dst.c_str()) != 0) {
        return IoErrorFromErrno(errno, IoError::kAccessDenied);
    }
    return IoError::kNone;
}

void Check(IoError err, std::string_view operation, std::string_view file_name) {
    if (err == IoError::kNone) return;
    std::string place(operation);
    place += ' ';
    place += file_name;
    // The place text is the operation, a blank and the file name, such as "Open Planets.dat".
    RuntimeError(err, place);
}

namespace {
// Records are read and written through a buffer of this size.
constexpr std::size_t kRecordBufferSize = 64 * 1024;
}  // namespace

RecordFile::~RecordFile() {
    if (file_ != nullptr) std::fclose(file_);
}

bool RecordFile::OpenStream(const char* mode) {
    return AdoptStream(std::fopen(name_.c_str(), mode));
}

bool RecordFile::AdoptStream(std::FILE* stream) {
    file_ = stream;
    if (file_ == nullptr) return false;
    // The buffer is made once and kept across reopens; setvbuf must come before any other use of
    // the new stream.
    if (!buffer_) buffer_ = std::make_unique<char[]>(kRecordBufferSize);
    std::setvbuf(file_, buffer_.get(), _IOFBF, kRecordBufferSize);
    position_ = 0;
    stream_record_ = 0;
    last_op_ = LastOp::kNone;
    unflushed_ = false;
    return true;
}

IoError RecordFile::Open(std::string_view name) {
    if (file_ != nullptr) Close();
    name_ = ResolveName(name);
    struct stat st;
    if (::stat(name_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return IoError::kAccessDenied;
    // Only a permission or read-only file system error is retried read-only; any other failure is
    // reported.
    if (!OpenStream("r+b") && (errno == EACCES || errno == EROFS)) OpenStream("rb");
    if (file_ == nullptr) return IoErrorFromErrno(errno, IoError::kFileNotFound);
    return IoError::kNone;
}

IoError RecordFile::Create(std::string_view name) {
    if (file_ != nullptr) Close();
    name_ = ResolveName(name);
    if (!OpenStream("w+b")) return CreateErrorFromErrno(errno);
    return IoError::kNone;
}

IoError RecordFile::CreateUnnamed(std::string_view shown_name) {
    if (file_ != nullptr) Close();
    name_ = std::string(shown_name);
    // O_TMPFILE makes a file with no name in the current directory; name_ only holds the shown
    // name and is never opened.
    int fd = ::open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0) {
        // File systems without unnamed files: a name removed at once.
        char scratch[] = "harvex-scratch-XXXXXX";
        fd = ::mkstemp(scratch);
        if (fd >= 0) ::unlink(scratch);
    }
    if (fd < 0) return CreateErrorFromErrno(errno);
    if (!AdoptStream(::fdopen(fd, "w+b"))) {
        const int err = errno;
        ::close(fd);
        return CreateErrorFromErrno(err);
    }
    return IoError::kNone;
}

IoError RecordFile::Close() {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    const bool ok = std::fclose(file_) == 0;
    // The stream is released even when fclose fails, so a second Close gives kFileNotOpen.
    file_ = nullptr;
    return ok ? IoError::kNone : IoError::kDiskWrite;
}

IoError RecordFile::Size(long& records) {
    records = 0;
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (unflushed_) {
        // Buffered writes must reach the descriptor, or fstat would give the old size.
        if (std::fflush(file_) != 0) return IoError::kDiskWrite;
        unflushed_ = false;
    }
    struct stat st;
    if (::fstat(::fileno(file_), &st) != 0) return IoError::kDiskRead;
    // A partial last record is not counted: 100 bytes with 30-byte records give 3.
    records = static_cast<long>(st.st_size / static_cast<off_t>(record_size_));
    return IoError::kNone;
}

IoError RecordFile::Seek(long record) {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    long count = 0;
    if (IoError err = Size(count); err != IoError::kNone) return err;
    // As on DOS, a record file may be positioned at most just past its end.
    if (record < 0 || record > count) return IoError::kDiskRead;
    position_ = record;
    return IoError::kNone;
}

bool RecordFile::AtEnd() {
    long count = 0;
    if (Size(count) != IoError::kNone) return true;
    return position_ >= count;
}

bool RecordFile::PlaceAt(long record, LastOp op) {
    // C requires a positioning call between writing and reading on an update stream, so a change
    // of direction forces the fseek even at the same record.
    if (record == stream_record_ && (last_op_ == op || last_op_ == LastOp::kNone)) return true;
    if (std::fseek(file_, record * static_cast<long>(record_size_), SEEK_SET) != 0) {
        // -1 marks the stream position as unknown, so the next PlaceAt always seeks.
        stream_record_ = -1;
        return false;
    }
    stream_record_ = record;
    last_op_ = LastOp::kNone;
    return true;
}

IoError RecordFile::ReadRaw(std::span<uint8_t> record) {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (record.size() != record_size_) return IoError::kDiskRead;
    if (!PlaceAt(position_, LastOp::kRead)) return IoError::kDiskRead;
    last_op_ = LastOp::kRead;
    if (std::fread(record.data(), 1, record_size_, file_) != record_size_) {
        // Clearing the error and end-of-file flags keeps them from failing later calls; after a
        // short read the stream position is unknown.
        std::clearerr(file_);
        stream_record_ = -1;
        return IoError::kDiskRead;
    }
    ++position_;
    stream_record_ = position_;
    return IoError::kNone;
}

IoError RecordFile::ReadBytesAt(std::size_t offset, std::span<uint8_t> out, std::size_t& got) {
    got = 0;
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (unflushed_) {
        if (std::fflush(file_) != 0) return IoError::kDiskWrite;
        unflushed_ = false;
    }
    const int fd = ::fileno(file_);
    // pread does not move the stream's position; the loop ends early at end of file, so got may be
    // less than out.size() with kNone.
    while (got < out.size()) {
        const ssize_t n =
            ::pread(fd, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return IoError::kDiskRead;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return IoError::kNone;
}

IoError RecordFile::WriteRaw(std::span<const uint8_t> record) {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (record.size() != record_size_) return IoError::kDiskWrite;
    if (!PlaceAt(position_, LastOp::kWrite)) return IoError::kDiskWrite;
    last_op_ = LastOp::kWrite;
    // Marks bytes that may still sit in the buffer, which Size and ReadBytesAt flush before
    // looking at the descriptor.
    unflushed_ = true;
    if (std::fwrite(record.data(), 1, record_size_, file_) != record_size_) {
        std::clearerr(file_);
        stream_record_ = -1;
        return IoError::kDiskWrite;
    }
    ++position_;
    stream_record_ = position_;
    return IoError::kNone;
}

IoError RecordFile::Flush() {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (std::fflush(file_) != 0) return IoError::kDiskWrite;
    unflushed_ = false;
    return IoError::kNone;
}

IoError RecordFile::WriteRecordDurably(long record, std::span<const uint8_t> bytes) {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    if (bytes.size() != record_size_ || record < 0) return IoError::kDiskWrite;
    // Buffered bytes are written first, so a later flush cannot lay older data over the record
    // written here.
    if (std::fflush(file_) != 0) return IoError::kDiskWrite;
    const int fd = ::fileno(file_);
    const off_t offset = static_cast<off_t>(record) * static_cast<off_t>(record_size_);
    ssize_t put = 0;
    do {
        put = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    } while (put < 0 && errno == EINTR);
    if (put < 0) return IoErrorFromErrno(errno, IoError::kDiskWrite);
    // A short write leaves a torn record: reported as a failed write.
    if (static_cast<std::size_t>(put) != bytes.size()) return IoError::kDiskWrite;
    // The record is only reported written once fsync has put it on storage.
    if (::fsync(fd) != 0) return IoErrorFromErrno(errno, IoError::kDiskWrite);
    // Drops what the stream had read ahead, which may hold the old bytes.
    if (std::fflush(file_) != 0) return IoError::kDiskWrite;
    // The stream's position no longer matches any record it knows of, so the next access seeks;
    // position_ goes on past the record, as after WriteRaw.
    stream_record_ = -1;
    last_op_ = LastOp::kNone;
    unflushed_ = false;
    position_ = record + 1;
    return IoError::kNone;
}

IoError RecordFile::Identity(FileIdentity& out) {
    if (file_ == nullptr) return IoError::kFileNotOpen;
    // Flushing first makes the size include buffered writes.
    if (std::fflush(file_) != 0) return IoError::kDiskWrite;
    struct stat st;
    if (::fstat(::fileno(file_), &st) != 0) return IoError::kDiskRead;
    out = IdentityFromStat(st);
    return IoError::kNone;
}

IoError ReadFileBytes(std::string_view name, std::vector<uint8_t>& out) {
    out.clear();
    const std::string path = ResolveName(name);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return IoErrorFromErrno(errno, IoError::kFileNotFound);
    uint8_t buf[65536];
    IoError err = IoError::kNone;
    for (;;) {
        const std::size_t got = std::fread(buf, 1, sizeof buf, f);
        out.insert(out.end(), buf, buf + got);
        // A read shorter than the buffer means end of file or an error; ferror tells which, and
        // the bytes already read stay in out.
        if (got < sizeof buf) {
            if (std::ferror(f)) err = IoError::kDiskRead;
            break;
        }
    }
    std::fclose(f);
    return err;
}

}  // namespace ec
