// The first stage of reading a capture, before any line is looked at: the
// terminal's control sequences (colours, erasing, cursor moves) are taken
// out of the text, and a capture saved in UTF-8 is read as code page 437.
//
// Control sequences: ESC '[', parameter bytes (0x30-0x3F), intermediate
// bytes (0x20-0x2F) and one final byte (0x40-0x7E). A cursor forward
// (final 'C') becomes as many blanks as its first parameter says (missing
// or 0: one; at most 80); every other one is removed. ESC, intermediate
// bytes and one byte 0x30-0x7E (ESC ( B) is removed, and so is ESC with any
// other single byte. A sequence cut by a line end, another ESC or any byte
// it cannot hold is removed up to there, and that byte is read as text.
//
// In UTF-8, each character becomes its code page 437 byte; one that the
// code page lacks, or whose place is a control byte (below 32, or 127),
// becomes '?', so no character turns into a line end, an ESC, a Ctrl-Z or
// a typing correction.
//
// The text comes in blocks: a sequence or a character may go on in the next
// one. Every other byte stays as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace ec {

class CaptureCleaner {
  public:
    // A new text: no sequence open, read as code page 437.
    void Reset();
    // Reads the text from here on as UTF-8 (on) or as code page 437.
    void SetUtf8(bool on) { utf8_ = on; }
    // Whether bytes of a sequence or of a character wait for the next block.
    bool Pending() const { return state_ != State::kText || need_ > 0; }
    // Appends the clean form of the `count` bytes at `from` to `out`.
    void Clean(const uint8_t* from, std::size_t count, std::string& out);

  private:
    enum class State : uint8_t {
        kText,
        kEscape,              // after ESC
        kEscapeIntermediate,  // after ESC and an intermediate byte
        kControl,             // after ESC '['
    };
    // One byte of code page 437 text through the sequence rules.
    void Take(uint8_t byte, std::string& out);
    // One UTF-8 byte; a finished character goes on to Take.
    void TakeUtf8(uint8_t byte, std::string& out);

    State state_ = State::kText;
    unsigned first_parameter_ = 0;    // its value so far, kept small
    bool in_first_parameter_ = true;  // no byte other than a digit yet
    bool utf8_ = false;
    char32_t code_point_ = 0;  // of the character being read
    int need_ = 0;             // its continuation bytes still to come
};

// Whether the `count` bytes at `from` hold an ESC, or (when `high_bytes`) a
// byte 128-255: a block without them reads the same after cleaning.
bool NeedsCleaning(const uint8_t* from, std::size_t count, bool high_bytes);

// Whether the `count` bytes at `from` hold a byte 128-255.
bool HoldsHighByte(const uint8_t* from, std::size_t count);

// Tells, block by block, whether a text is UTF-8 with at least one
// character of more than one byte.
class Utf8Check {
  public:
    void Feed(const uint8_t* from, std::size_t count);
    // Nothing more can make the text UTF-8: a byte broke the encoding.
    bool Broken() const { return broken_; }
    // After the last block: valid throughout, with a multi-byte character.
    bool IsUtf8Text() const { return !broken_ && need_ == 0 && multi_byte_; }

  private:
    int need_ = 0;         // continuation bytes still to come
    uint8_t low_ = 0x80;   // the range of the next continuation byte
    uint8_t high_ = 0xBF;  // (narrower after E0, ED, F0 and F4)
    bool broken_ = false;
    bool multi_byte_ = false;
};

}  // namespace ec
