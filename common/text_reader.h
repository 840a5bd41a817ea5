// Reads a capture line by line. A line feed ends a line, and a carriage
// return right before it belongs to that line end; a carriage return not
// followed by a line feed ends a line too, so a file appended to from
// programs with different line ends reads line by line. A Ctrl-Z (26) ends
// the file like its physical end. Only the first 255 characters of a line
// are kept; the rest of the line is skipped.
//
// Before any line is looked at, the bytes go through a CaptureCleaner: the
// terminal's control sequences are taken out, and a capture whose bytes are
// all valid UTF-8 and that holds a character of more than one byte is read
// as code page 437. A capture without ESC, in code page 437, reaches the
// lines exactly as it stands.
//
// A file is read as a stream through fixed buffers, so the memory used does
// not grow with the file, and a line handed out as a view is not overwritten
// by the refill that the next end test may make. Past its first blocks, a
// large file is read ahead on a thread of its own (BlockPrefetcher) while
// the lines before are worked on, in blocks four buffers long.
//
// A failed read ends the text where it happened; ReadError then tells what
// failed, for the program to report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "block_prefetcher.h"
#include "capture_cleaner.h"
#include "durable_file.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ec {

constexpr std::size_t kMaxLineLength = 255;

class TextReader {
  public:
    static constexpr std::size_t kDefaultBufferSize = 64 * 1024;

    // `buffer_size` bytes are read from a file at a time (at least 1).
    explicit TextReader(std::size_t buffer_size = kDefaultBufferSize);
    ~TextReader();
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    // Whether a large file is read ahead on a thread (the default): that
    // pays where the lines take longer to work on than the system takes to
    // copy them, and costs a little where they are only passed over.
    // Takes effect at the next Open.
    void SetReadAhead(bool on) { read_ahead_ = on; }
    // Opens the file; false when it cannot be opened.
    bool Open(std::string_view name);
    // Reads from memory instead of a file (tests, fuzzing).
    void OpenBytes(std::vector<uint8_t> bytes);
    void Close();
    bool IsOpen() const { return open_; }
    // The read that failed and ended the text early; Ok() when none did.
    const FileResult& ReadError() const { return read_error_; }

    // True at the physical end or at a Ctrl-Z.
    bool AtEnd() { return !Fill(); }
    // Reads the next line (without its line end); at the end it gives an
    // empty line and returns false.
    bool ReadLine(std::string& line);
    // The same without a copy: `line` shows the reader's own bytes and
    // stays valid until the next ReadLine or Close (AtEnd keeps it).
    bool ReadLine(std::string_view& line) {
        // The common case, kept inline: the line and its whole line end
        // stand in the buffer (for a carriage return, the byte after it
        // too, which may be its line feed).
        if (begin_ >= end_) return ReadLineSlowly(line);
        const uint8_t* from = data_ + begin_;
        const uint8_t* stop = data_ + end_;
        const uint8_t* found = FindLineEnd(from, stop);
        if (found == nullptr || (*found == kCarriageReturnByte && found + 1 == stop)) {
            return ReadLineSlowly(line);
        }
        const auto length = static_cast<std::size_t>(found - from);
        last_line_ = std::string_view(reinterpret_cast<const char*>(from),
                                      length < kMaxLineLength ? length : kMaxLineLength);
        begin_ += length + 1;
        if (*found == kCarriageReturnByte && found[1] == kLineFeedByte) ++begin_;
        line = last_line_;
        return true;
    }
    // Passes over lines that do not hold `byte` without handing them out,
    // as far as the bytes already in the buffer show them: it stops at the
    // start of the first line that holds `byte`, and never passes over the
    // last whole line in the buffer nor a line whose end it cannot see, so
    // the last line of the text is always read by ReadLine. LastLine is
    // left as it was.
    void SkipLinesWithout(uint8_t byte);
    // The same for what `find` looks for: find(from, count) gives the first
    // place in the `count` bytes at `from` where one of the sought texts
    // begins and ends within them, or null. No sought text may hold a line
    // end byte, so each place found lies within one line.
    template <class Find>
    void SkipLinesWithoutMatch(Find find) {
        if (begin_ >= end_) return;
        SkipLinesBefore(find(data_ + begin_, end_ - begin_));
    }
    // The last line read, valid as long as the view ReadLine gave.
    std::string_view LastLine() const { return last_line_; }

  private:
    static constexpr uint8_t kLineFeedByte = 10;
    static constexpr uint8_t kCarriageReturnByte = 13;
    // Bytes after the end of each half and of a text read from memory that
    // may be read (and never used) by the search for a line end, which
    // reads 64 bytes at a time.
    static constexpr std::size_t kReadAhead = 64;
    // The buffers of blocks read ahead: the two being read and six more.
    static constexpr std::size_t kPrefetchSlots = 8;

    // The first line end byte (CR or LF) in [from, stop), or null; reads up
    // to 63 bytes past `stop`. A whole line of a capture mostly fits one step of
    // 64 bytes, so the loop seldom turns.
    const uint8_t* FindLineEnd(const uint8_t* from, const uint8_t* stop) const {
#if defined(__SSE2__)
        const __m128i feed = _mm_set1_epi8(static_cast<char>(kLineFeedByte));
        const __m128i ret = _mm_set1_epi8(static_cast<char>(kCarriageReturnByte));
        const auto hits_at = [&](const uint8_t* at) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i hit =
                _mm_or_si128(_mm_cmpeq_epi8(block, feed), _mm_cmpeq_epi8(block, ret));
            return static_cast<uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hit)));
        };
        // The first 16 bytes alone: a blank or short line ends there.
        if (const uint64_t hits = hits_at(from); hits != 0) {
            const uint8_t* found = from + __builtin_ctzll(hits);
            return found < stop ? found : nullptr;
        }
        for (from += 16; from < stop; from += 64) {
            const uint64_t hits = hits_at(from) | hits_at(from + 16) << 16 |
                                  hits_at(from + 32) << 32 | hits_at(from + 48) << 48;
            if (hits != 0) {
                const uint8_t* found = from + __builtin_ctzll(hits);
                return found < stop ? found : nullptr;
            }
        }
        return nullptr;
#else
        for (; from < stop; ++from) {
            if (*from == kLineFeedByte || *from == kCarriageReturnByte) return from;
        }
        return nullptr;
#endif
    }
    // SkipLinesWithout's move to the start of the line that holds `hit`, or
    // (null) of the last whole line in the buffer. Needs an unread byte.
    void SkipLinesBefore(const uint8_t* hit);
    // Every other case of ReadLine: the end of the text, a line that goes
    // on in the next block, a carriage return at the end of the block.
    bool ReadLineSlowly(std::string_view& line);

    // Makes at least one unread byte available; false at the end of the
    // text (and when nothing is open).
    bool Fill() { return begin_ < end_ || Refill(); }
    // Takes the next block that holds text after cleaning; false at the end.
    bool Refill();
    // Takes the next block of the file: read into the other half of the
    // buffer (so the half that holds the line handed out last stays as it
    // is) or from the read-ahead; false at the end or on a failed read.
    bool ReadBlock();
    // Makes the next block read ahead the one being read; false at the end.
    bool TakePrefetchedBlock();
    // Makes the `count` bytes at `raw` the block being read: as they stand,
    // or cleaned into the clean buffer that does not hold the line handed
    // out last.
    // `in_slot` tells a block of the read-ahead. One that comes out empty
    // leaves data_ as it was.
    void TakeBlock(const uint8_t* raw, std::size_t count, bool in_slot);
    // Settles whether the text is read as UTF-8, at its first block that
    // holds a byte 128-255 (`raw`); the rest of a file is read past the
    // stream's position without moving it, until a byte settles it.
    void SettleUtf8(const uint8_t* raw, std::size_t count);
    // Ends the text at a failed read of the file.
    void FailRead(int err);
    // A line that does not end within the buffer, gathered in spill_.
    std::string_view ReadLineAcrossBuffers();
    // Skips a line feed that follows a carriage return, if there is one.
    void SkipLineFeed();

    std::size_t buffer_size_;
    // A file's two halves of buffer_size_ bytes each, or the whole text read
    // from memory; raw_ points at the half (or text) read last, data_ at the
    // bytes being read: the same, or a clean buffer.
    std::vector<uint8_t> buffer_;
    const uint8_t* raw_ = nullptr;
    const uint8_t* data_ = nullptr;
    std::size_t begin_ = 0;      // next unread byte of data_
    std::size_t end_ = 0;        // end of the bytes read into the buffer
    long long file_offset_ = 0;  // file offset of data_[end_]
    long long file_size_ = 0;    // of a regular file, at opening
    int fd_ = -1;                // -1 when reading from memory
    std::string name_;           // the file, for the run-time error report
    bool source_done_ = true;
    bool open_ = false;
    FileResult read_error_;
    CaptureCleaner cleaner_;
    enum class Utf8Text : uint8_t { kUnsettled, kYes, kNo };
    Utf8Text utf8_ = Utf8Text::kUnsettled;
    // The cleaned blocks, in turn, each with kReadAhead bytes after its end.
    std::string clean_[2];
    std::string_view last_line_;  // in data_, spill_ or kept_
    std::string spill_;           // a line read across two buffers
    // A line whose line end was completed by a refill: the half it stands
    // in would be the next one refilled.
    std::string kept_;
    // The blocks after the first two of a file larger than those, read
    // ahead; null while the halves are read in turn.
    std::unique_ptr<BlockPrefetcher> prefetcher_;
    bool data_in_slot_ = false;  // data_ shows a block of prefetcher_
    // A read-ahead buffer taken over while it shows the line handed out last.
    std::unique_ptr<uint8_t[]> kept_block_;
    bool read_ahead_ = true;
};

}  // namespace ec
