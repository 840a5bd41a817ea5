#include "text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "dos_files.h"

namespace ec {

namespace {
constexpr uint8_t kCR = 13;
constexpr uint8_t kLF = 10;
constexpr uint8_t kCtrlZ = 26;

// The first `byte` in the `count` bytes at `from`, or null. An empty range
// may have no pointer at all, which memchr must not be handed.
const uint8_t* Find(const uint8_t* from, std::size_t count, uint8_t byte) {
    if (count == 0) return nullptr;
    return static_cast<const uint8_t*>(std::memchr(from, byte, count));
}

// Copies a line into a string. Kept out of line: inlined where the count is
// known to be small, the copy becomes a slow string instruction.
[[gnu::noinline]] void Assign(std::string& line, std::string_view text) { line.assign(text); }

// Reads up to `count` bytes at `offset` (or at the file position when
// `offset` is negative); 0 at the end, -1 on a read error.
long long ReadSome(int fd, uint8_t* into, std::size_t count, long long offset) {
    for (;;) {
        const ssize_t got = offset < 0 ? ::read(fd, into, count)
                                       : ::pread(fd, into, count, static_cast<off_t>(offset));
        if (got >= 0) return got;
        if (errno != EINTR) return -1;
    }
}
}  // namespace

TextReader::TextReader(std::size_t buffer_size)
    : buffer_size_(std::max<std::size_t>(buffer_size, 1)) {}

TextReader::~TextReader() { Close(); }

bool TextReader::Open(std::string_view name) {
    Close();
    const std::string path = ResolveName(name);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    name_ = path;
    file_size_ = S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : 0;
    buffer_.assign(2 * buffer_size_ + kReadAhead, 0);
    raw_ = data_ = buffer_.data();
    begin_ = end_ = 0;
    file_offset_ = 0;
    source_done_ = false;
    open_ = true;
    // A file that cannot be read at all is not opened.
    const long long got = ReadSome(fd_, buffer_.data(), buffer_size_, -1);
    if (got < 0) {
        Close();
        return false;
    }
    std::size_t count = static_cast<std::size_t>(got);
    file_offset_ = got;
    if (got == 0) source_done_ = true;
    if (const uint8_t* z = Find(buffer_.data(), count, kCtrlZ)) {
        count = static_cast<std::size_t>(z - buffer_.data());
        source_done_ = true;
    }
    TakeBlock(buffer_.data(), count, false);
    return true;
}

void TextReader::OpenBytes(std::vector<uint8_t> bytes) {
    Close();
    buffer_ = std::move(bytes);
    std::size_t count = buffer_.size();
    buffer_.resize(count + kReadAhead, 0);
    raw_ = data_ = buffer_.data();
    begin_ = 0;
    if (const uint8_t* z = Find(buffer_.data(), count, kCtrlZ))
        count = static_cast<std::size_t>(z - buffer_.data());
    source_done_ = true;
    open_ = true;
    TakeBlock(buffer_.data(), count, false);
}

void TextReader::Close() {
    prefetcher_.reset();
    kept_block_.reset();
    data_in_slot_ = false;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    buffer_.shrink_to_fit();
    for (std::string& clean : clean_) {
        clean.clear();
        clean.shrink_to_fit();
    }
    raw_ = data_ = nullptr;
    begin_ = end_ = 0;
    source_done_ = true;
    open_ = false;
    last_line_ = {};
    read_error_ = {};
    cleaner_.Reset();
    utf8_ = Utf8Text::kUnsettled;
}

void TextReader::TakeBlock(const uint8_t* raw, std::size_t count, bool in_slot) {
    begin_ = end_ = 0;
    bool clean_it = cleaner_.Pending() || NeedsCleaning(raw, count, utf8_ != Utf8Text::kNo);
    if (clean_it && utf8_ == Utf8Text::kUnsettled && HoldsHighByte(raw, count)) {
        SettleUtf8(raw, count);
        clean_it = cleaner_.Pending() || NeedsCleaning(raw, count, utf8_ == Utf8Text::kYes);
    }
    // A block that comes out empty leaves data_ on the line handed out last.
    if (!clean_it) {
        if (count == 0) return;
        data_ = raw;
        end_ = count;
        data_in_slot_ = in_slot;
        return;
    }
    std::string& clean =
        clean_[data_ == reinterpret_cast<const uint8_t*>(clean_[0].data()) ? 1 : 0];
    clean.clear();
    cleaner_.Clean(raw, count, clean);
    if (clean.empty()) return;
    end_ = clean.size();
    clean.append(kReadAhead, '\0');
    data_ = reinterpret_cast<const uint8_t*>(clean.data());
    data_in_slot_ = false;
}

void TextReader::SettleUtf8(const uint8_t* raw, std::size_t count) {
    // The blocks before this one were plain ASCII, which reads the same
    // either way.
    Utf8Check check;
    check.Feed(raw, count);
    if (!source_done_ && fd_ >= 0) {
        std::vector<uint8_t> ahead(std::max<std::size_t>(buffer_size_, 64 * 1024));
        for (long long offset = file_offset_; !check.Broken();) {
            const long long got = ReadSome(fd_, ahead.data(), ahead.size(), offset);
            // A file that cannot be read ahead is read as code page 437.
            if (got < 0) {
                utf8_ = Utf8Text::kNo;
                return;
            }
            if (got == 0) break;
            const std::size_t read = static_cast<std::size_t>(got);
            const uint8_t* z = Find(ahead.data(), read, kCtrlZ);
            check.Feed(ahead.data(),
                       z == nullptr ? read : static_cast<std::size_t>(z - ahead.data()));
            if (z != nullptr) break;
            offset += got;
        }
    }
    utf8_ = check.IsUtf8Text() ? Utf8Text::kYes : Utf8Text::kNo;
    cleaner_.SetUtf8(utf8_ == Utf8Text::kYes);
}

void TextReader::FailRead(int err) {
    read_error_ = FileResult{IoErrorFromErrno(err, IoError::kDiskRead), "read", name_};
    source_done_ = true;
}

bool TextReader::Refill() {
    // A block that holds nothing but control sequences is passed over.
    while (ReadBlock()) {
        if (begin_ < end_) return true;
        // The line handed out last stays where it is: a block read ahead
        // that holds it is kept from the thread that fills the blocks.
        if (data_in_slot_) {
            kept_block_ = prefetcher_->KeepBlock(data_);
            data_in_slot_ = false;
        }
    }
    return false;
}

bool TextReader::ReadBlock() {
    begin_ = end_ = 0;
    if (source_done_) return false;
    if (prefetcher_) return TakePrefetchedBlock();
    // The halves are read in turn up to the second one; a file that goes on
    // after it is read ahead from then on.
    uint8_t* const first = buffer_.data();
    uint8_t* const second = first + buffer_size_;
    if (read_ahead_ && raw_ != first && file_size_ > file_offset_) {
        prefetcher_ =
            std::make_unique<BlockPrefetcher>(fd_, 4 * buffer_size_, kPrefetchSlots, kReadAhead);
        return TakePrefetchedBlock();
    }
    // The other half: the line handed out last may stand in this one.
    uint8_t* const half = data_ == first    ? second
                          : data_ == second ? first
                          : raw_ == first   ? second
                                            : first;
    raw_ = half;
    const long long got = ReadSome(fd_, half, buffer_size_, -1);
    if (got < 0) FailRead(errno);
    if (got <= 0) {
        source_done_ = true;
        return false;
    }
    std::size_t count = static_cast<std::size_t>(got);
    file_offset_ += got;
    // Nothing after a Ctrl-Z belongs to the text.
    if (const uint8_t* z = Find(half, count, kCtrlZ)) {
        count = static_cast<std::size_t>(z - half);
        source_done_ = true;
    }
    TakeBlock(half, count, false);
    return true;
}

bool TextReader::TakePrefetchedBlock() {
    const BlockPrefetcher::Block block = prefetcher_->Next();
    if (block.error != 0) FailRead(block.error);
    if (block.size == 0) {
        source_done_ = true;
        return false;
    }
    file_offset_ += static_cast<long long>(block.size);
    if (block.ends_text) source_done_ = true;
    TakeBlock(block.data, block.size, true);
    return true;
}

namespace {
// The last `byte` in the `count` bytes at `from`, or null.
const uint8_t* FindLast(const uint8_t* from, std::size_t count, uint8_t byte) {
    if (count == 0) return nullptr;
    return static_cast<const uint8_t*>(::memrchr(from, byte, count));
}

// The start of the last line end in [from, to): its carriage return, or its
// line feed when no carriage return stands before it; null when none.
const uint8_t* FindLastLineEnd(const uint8_t* from, const uint8_t* to) {
    const uint8_t* feed = FindLast(from, static_cast<std::size_t>(to - from), kLF);
    // A carriage return after the last line feed is a line end of its own.
    const uint8_t* after = feed != nullptr ? feed + 1 : from;
    if (const uint8_t* ret = FindLast(after, static_cast<std::size_t>(to - after), kCR)) return ret;
    if (feed != nullptr && feed > from && feed[-1] == kCR) return feed - 1;
    return feed;
}
}  // namespace

void TextReader::SkipLinesWithout(uint8_t byte) {
    if (begin_ >= end_) return;
    SkipLinesBefore(Find(data_ + begin_, end_ - begin_, byte));
}

void TextReader::SkipLinesBefore(const uint8_t* hit) {
    const uint8_t* from = data_ + begin_;
    // The line end after which reading goes on: the one before the line
    // that holds the byte, or else the one before the last whole line.
    const uint8_t* last_end = FindLastLineEnd(from, hit != nullptr ? hit : data_ + end_);
    if (hit == nullptr && last_end != nullptr) last_end = FindLastLineEnd(from, last_end);
    if (last_end == nullptr) return;
    std::size_t next = static_cast<std::size_t>(last_end - data_) + 1;
    if (*last_end == kCR) {
        // A line feed after the carriage return belongs to its line end;
        // one that may stand in the next block is left to ReadLine.
        if (next == end_) return;
        if (data_[next] == kLF) ++next;
    }
    begin_ = next;
}

void TextReader::SkipLineFeed() {
    if (Fill() && data_[begin_] == kLF) ++begin_;
}

bool TextReader::ReadLine(std::string& line) {
    std::string_view view;
    const bool read = ReadLine(view);
    Assign(line, view);
    return read;
}

bool TextReader::ReadLineSlowly(std::string_view& line) {
    if (AtEnd()) {
        last_line_ = line = {};
        return false;
    }
    // The common case: the whole line end stands in the buffer.
    const uint8_t* from = data_ + begin_;
    const std::size_t available = end_ - begin_;
    if (const uint8_t* found = FindLineEnd(from, from + available); found != nullptr) {
        const auto length = static_cast<std::size_t>(found - from);
        last_line_ =
            std::string_view(reinterpret_cast<const char*>(from), std::min(length, kMaxLineLength));
        begin_ += length + 1;
        if (*found == kCR) {
            if (begin_ < end_) {
                if (data_[begin_] == kLF) ++begin_;
            } else if (!source_done_) {
                // The line feed that may follow is in the next block; the
                // line is kept apart, as its half is refilled after that.
                kept_.assign(last_line_);
                last_line_ = kept_;
                SkipLineFeed();
            }
        }
        line = last_line_;
        return true;
    }
    last_line_ = line = ReadLineAcrossBuffers();
    return true;
}

std::string_view TextReader::ReadLineAcrossBuffers() {
    spill_.clear();
    while (Fill()) {
        const uint8_t* from = data_ + begin_;
        const std::size_t available = end_ - begin_;
        const uint8_t* found = FindLineEnd(from, from + available);
        const std::size_t length =
            found == nullptr ? available : static_cast<std::size_t>(found - from);
        if (spill_.size() < kMaxLineLength) {
            spill_.append(reinterpret_cast<const char*>(from),
                          std::min(length, kMaxLineLength - spill_.size()));
        }
        begin_ += length;
        if (found != nullptr) {
            ++begin_;
            if (*found == kCR) SkipLineFeed();
            break;
        }
    }
    return spill_;
}

}  // namespace ec
