// File services as the programs expect them from DOS: names matched without
// regard to letter case, files of fixed-size records, erase, rename, copy.
// Operations return an IoError; callers that do not handle a failure pass
// it to RuntimeError (see Check below).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records.h"
#include "runtime_error.h"

namespace ec {

// The name under which `name` exists on disk, matching the last path
// component without regard to ASCII letter case; an exact match wins, then
// the first case-insensitive match in sorted order. A name that matches no
// file comes back unchanged, so creating it uses the spelling given.
std::string ResolveName(std::string_view name);

bool FileExists(std::string_view name);

// What tells one file on disk from another and from its own earlier state:
// device and inode, size and modification time. A file renamed away and
// another renamed into its place, or a file rewritten, no longer matches.
struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modified_s = 0;
    int64_t modified_ns = 0;
    bool operator==(const FileIdentity&) const = default;
};
// The identity of the file that bears the name now.
IoError IdentityOf(std::string_view name, FileIdentity& out);

// Why `name` cannot be opened for reading: kFileNotFound (or kPathNotFound)
// when there is no such file, kAccessDenied for a folder or a file without
// read permission; kNone when it can be opened.
IoError OpenForReadingError(std::string_view name);

// Creating a file fails with ENOENT only when a folder of its path is
// missing, which DOS reports as "path not found" (3), not as error 2.
IoError CreateErrorFromErrno(int err);
IoError EraseFile(std::string_view name);
// Renames `from` to `to`. Fails with kAccessDenied when `to` already exists
// (in any letter case), as DOS does.
IoError RenameFile(std::string_view from, std::string_view to);

// Stops the program with the run-time error report when `err` is an error.
// `place` names the operation and the file, e.g. "write Planets.dat".
void Check(IoError err, std::string_view operation, std::string_view file_name);

// A file of fixed-size records, open for reading and writing.
class RecordFile {
  public:
    explicit RecordFile(std::size_t record_size) : record_size_(record_size) {}
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Opens an existing file (read and write; read only when writing is not
    // allowed). Position 0.
    IoError Open(std::string_view name);
    // Creates the file, or empties an existing one. Position 0.
    IoError Create(std::string_view name);
    // Creates a scratch file without a name in the current folder (on the
    // disk of the data files, so a full disk shows as it would for them):
    // it disappears when closed, however the program ends. `shown_name` is
    // what Name() answers, for messages.
    IoError CreateUnnamed(std::string_view shown_name);
    IoError Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Name() const { return name_; }
    std::size_t RecordSize() const { return record_size_; }

    // Record count: the file size divided by the record size, rounded down.
    IoError Size(long& records);
    long Position() const { return position_; }
    IoError Seek(long record);
    bool AtEnd();

    // Reads the record at the position and advances. Reading past the last
    // whole record fails with kDiskRead.
    IoError ReadRaw(std::span<uint8_t> record);
    // Reads bytes from byte `offset` on into `out`, straight from the file
    // (written records are handed to the system first), and sets `got` to
    // the count read: all of `out` but at the end of the file. The record
    // position does not move. For reading a whole file in large blocks.
    IoError ReadBytesAt(std::size_t offset, std::span<uint8_t> out, std::size_t& got);
    // Writes the record at the position and advances. Records are written
    // through a buffer: a write that fails at the disk is reported by the
    // next Size, Seek, AtEnd, Flush or Close, whichever comes first.
    IoError WriteRaw(std::span<const uint8_t> record);
    // Hands the buffered records to the system (fflush): a write that fails
    // at the disk is reported here.
    IoError Flush();
    // Writes one whole record at record number `record` with a single write
    // of all its bytes, then pushes it to the disk before answering; the
    // stream's buffers are emptied around it, so later reads see the new
    // bytes. The position is left after the record.
    IoError WriteRecordDurably(long record, std::span<const uint8_t> bytes);
    // The identity of the open file (which may no longer bear its name).
    IoError Identity(FileIdentity& out);

    template <typename T>
    IoError Read(T& out) {
        std::array<uint8_t, T::kSize> buf;
        IoError err = ReadRaw(buf);
        if (err == IoError::kNone) Decode(buf, out);
        return err;
    }
    template <typename T>
    IoError Write(const T& in) {
        std::array<uint8_t, T::kSize> buf;
        Encode(in, buf);
        return WriteRaw(buf);
    }

  private:
    // What the stream did last. The C library needs a seek between a write
    // and a read; a read or write that carries on where the last one of its
    // kind ended needs none, and so stays in the stream's buffer.
    enum class LastOp : uint8_t { kNone, kRead, kWrite };
    // Positions the stream at `record` for `op`, seeking only when needed.
    bool PlaceAt(long record, LastOp op);
    // Opens the stream with a record buffer; false when it cannot.
    bool OpenStream(const char* mode);
    // Takes `stream` (null: none) as the file, with a record buffer.
    bool AdoptStream(std::FILE* stream);

    std::size_t record_size_;
    std::FILE* file_ = nullptr;
    // The stream's buffer: the C library would otherwise pick one of its
    // own size (a disk block) whatever size it is asked for.
    std::unique_ptr<char[]> buffer_;
    std::string name_;
    long position_ = 0;
    long stream_record_ = -1;  // where the stream stands; -1 unknown
    LastOp last_op_ = LastOp::kNone;
    bool unflushed_ = false;  // written data may still be in the buffer
};

// Reads a whole file of records; a partial last record is ignored. A missing
// file gives kFileNotFound and an empty list.
template <typename T>
IoError ReadAllRecords(std::string_view name, std::vector<T>& out) {
    out.clear();
    RecordFile file(T::kSize);
    IoError err = file.Open(name);
    if (err != IoError::kNone) return err;
    long count = 0;
    err = file.Size(count);
    for (long i = 0; err == IoError::kNone && i < count; ++i) {
        T rec;
        err = file.Read(rec);
        if (err == IoError::kNone) out.push_back(rec);
    }
    IoError close_err = file.Close();
    return err != IoError::kNone ? err : close_err;
}

// Reads a whole file into memory.
IoError ReadFileBytes(std::string_view name, std::vector<uint8_t>& out);

}  // namespace ec
