/*
 * Takes the terminal's control sequences out of capture text and, when asked, reads UTF-8 text as
 * code page 437, block by block. Clean copies runs of plain bytes in one append and hands every
 * other byte to TakeUtf8 or Take. Their state (open sequence, partial character, first parameter)
 * stays in the object between calls, so a sequence or character split across two blocks goes on in
 * the next one. NeedsCleaning and HoldsHighByte let a caller skip the cleaner for a block that
 * would come out the same. Utf8Check decides, over the same blocks, whether a text should be read
 * as UTF-8.
 */
#include "common/capture_cleaner.h"

#include <cstring>

#include "common/code_page_437.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ec {

namespace {
constexpr uint8_t kEsc = 27;
constexpr uint8_t kCR = 13;
constexpr uint8_t kLF = 10;
// The blanks of one cursor forward at most: a line is 80 columns wide.
constexpr unsigned kMaxCursorForward = 80;

bool IsIntermediate(uint8_t byte) { return byte >= 0x20 && byte <= 0x2F; }
bool IsParameter(uint8_t byte) { return byte >= 0x30 && byte <= 0x3F; }
bool IsFinal(uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }

// A byte at which an ESC without a sequence after it ends: the line end
// stays, and another ESC starts a sequence of its own.
bool CutsSequence(uint8_t byte) { return byte == kCR || byte == kLF || byte == kEsc; }
}  // namespace

// Assigning a default-built object puts every field back to its member initializer, utf8_
// included.
void CaptureCleaner::Reset() { *this = CaptureCleaner{}; }

void CaptureCleaner::Clean(const uint8_t* from, std::size_t count, std::string& out) {
    const uint8_t* const stop = from + count;
    while (from < stop) {
        // The bulk copy is only allowed with no sequence or character open; otherwise even a plain
        // byte must go through the state machine. For code page 437 text "ab" ESC "[1m", memchr
        // stops at index 2, "ab" is appended, and the ESC goes to Take.
        if (state_ == State::kText && need_ == 0) {
            // The plain text up to the next byte that needs a look is
            // copied whole.
            const uint8_t* run = from;
            // In UTF-8 a byte 0x80 or above starts or continues a character, so it ends the run as
            // well as ESC does.
            if (utf8_) {
                while (run < stop && *run < 0x80 && *run != kEsc) ++run;
            } else {
                run = static_cast<const uint8_t*>(std::memchr(from, kEsc, stop - from));
                if (run == nullptr) run = stop;
            }
            out.append(reinterpret_cast<const char*>(from), run - from);
            from = run;
            if (from == stop) break;
        }
        if (utf8_) {
            TakeUtf8(*from++, out);
        } else {
            Take(*from++, out);
        }
    }
}

void CaptureCleaner::TakeUtf8(uint8_t byte, std::string& out) {
    if (need_ > 0) {
        // Each continuation byte adds its low six bits. For C3 A9, code_point_ goes from 0x03 to
        // 0x03 << 6 | 0x29 = 0xE9, and U+00E9 is looked up in the code page.
        if ((byte & 0xC0) == 0x80) {
            code_point_ = code_point_ << 6 | (byte & 0x3F);
            if (--need_ > 0) return;
            const int cp437 = Cp437HighByteOf(code_point_);
            Take(cp437 < 0 ? '?' : static_cast<uint8_t>(cp437), out);
            return;
        }
        // A character cut short (the text changed since it was checked).
        need_ = 0;
        // The byte that cut the character is not lost: it falls through below and is read as the
        // start of a new one.
        Take('?', out);
    }
    if (byte < 0x80) {
        Take(byte, out);
    } else if (byte >= 0xC2 && byte <= 0xDF) {
        code_point_ = byte & 0x1F;
        need_ = 1;
    } else if (byte >= 0xE0 && byte <= 0xEF) {
        code_point_ = byte & 0x0F;
        need_ = 2;
    } else if (byte >= 0xF0 && byte <= 0xF4) {
        code_point_ = byte & 0x07;
        need_ = 3;
    } else {
        // Lead bytes C0, C1 and F5-FF, and a continuation byte with no character open, are not
        // valid UTF-8 and each give '?'.
        Take('?', out);
    }
}

void CaptureCleaner::Take(uint8_t byte, std::string& out) {
    switch (state_) {
        case State::kText:
            if (byte == kEsc) {
                state_ = State::kEscape;
            } else {
                out.push_back(static_cast<char>(byte));
            }
            return;
        case State::kEscape:
            if (byte == '[') {
                state_ = State::kControl;
                first_parameter_ = 0;
                in_first_parameter_ = true;
            } else if (IsIntermediate(byte)) {
                state_ = State::kEscapeIntermediate;
            } else {
                state_ = State::kText;
                // The line end or the ESC is read again as text, so an ESC opens a new sequence;
                // any other byte is dropped along with the ESC.
                if (CutsSequence(byte)) Take(byte, out);
            }
            return;
        case State::kEscapeIntermediate:
            if (IsIntermediate(byte)) return;
            state_ = State::kText;
            // A final byte 0x30-0x7E closes the sequence and is dropped; any other byte, such as
            // CR, is read again as text.
            if (!(byte >= 0x30 && byte <= 0x7E)) Take(byte, out);
            return;
        case State::kControl:
            if (IsParameter(byte) || IsIntermediate(byte)) {
                if (in_first_parameter_ && byte >= '0' && byte <= '9') {
                    // Any figure past the limit gives the limit.
                    first_parameter_ = first_parameter_ * 10 + (byte - '0');
                    if (first_parameter_ > kMaxCursorForward) first_parameter_ = kMaxCursorForward;
                } else {
                    // A ';' or any other non-digit ends the first parameter; later digits no
                    // longer count.
                    in_first_parameter_ = false;
                }
                return;
            }
            state_ = State::kText;
            if (IsFinal(byte)) {
                // ESC "[C" and ESC "[0C" give one blank, ESC "[5C" five; every other final byte
                // removes the sequence without output.
                if (byte == 'C') out.append(first_parameter_ == 0 ? 1 : first_parameter_, ' ');
                return;
            }
            // A byte that is neither parameter, intermediate nor final (CR, ESC, a high byte) ends
            // the sequence and is taken again in kText.
            Take(byte, out);
            return;
    }
}

bool NeedsCleaning(const uint8_t* from, std::size_t count, bool high_bytes) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i esc = _mm_set1_epi8(static_cast<char>(kEsc));
    const int high_mask = high_bytes ? 0xFFFF : 0;
    // movemask gathers the top bit of each byte, so the second test finds any byte 0x80 or above;
    // a zero high_mask turns that test off. The loop below handles the tail and builds without
    // SSE2.
    for (; i + 16 <= count; i += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(block, esc)) != 0) return true;
        if ((_mm_movemask_epi8(block) & high_mask) != 0) return true;
    }
#endif
    for (; i < count; ++i) {
        if (from[i] == kEsc || (high_bytes && from[i] >= 0x80)) return true;
    }
    return false;
}

bool HoldsHighByte(const uint8_t* from, std::size_t count) {
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        uint64_t word;
        // memcpy reads eight bytes without any alignment requirement; the mask keeps only the top
        // bit of each byte.
        std::memcpy(&word, from + i, 8);
        if ((word & 0x8080808080808080ull) != 0) return true;
    }
    for (; i < count; ++i) {
        if (from[i] >= 0x80) return true;
    }
    return false;
}

void Utf8Check::Feed(const uint8_t* from, std::size_t count) {
    // need_ and the allowed range persist between calls, so a character split across blocks is
    // checked as a whole; once broken, nothing more is read.
    for (std::size_t i = 0; i < count && !broken_; ++i) {
        const uint8_t byte = from[i];
        if (need_ > 0) {
            if (byte < low_ || byte > high_) {
                broken_ = true;
            } else {
                --need_;
                // Only the first continuation byte has a narrowed range. After E0, 80 breaks the
                // text (overlong form) while A0 is taken.
                low_ = 0x80;
                high_ = 0xBF;
            }
            continue;
        }
        if (byte < 0x80) {
            // Plain ASCII is passed eight bytes at a time.
            while (i + 9 <= count) {
                uint64_t word;
                std::memcpy(&word, from + i + 1, 8);
                if ((word & 0x8080808080808080ull) != 0) break;
                i += 8;
            }
            continue;
        }
        // Set even if the character later breaks; IsUtf8Text also tests broken_.
        multi_byte_ = true;
        // Overlong forms, surrogates and code points past U+10FFFF are not
        // UTF-8: they narrow the range of the first continuation byte.
        if (byte >= 0xC2 && byte <= 0xDF) {
            need_ = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            need_ = 2;
            if (byte == 0xE0) low_ = 0xA0;
            if (byte == 0xED) high_ = 0x9F;
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            need_ = 3;
            if (byte == 0xF0) low_ = 0x90;
            if (byte == 0xF4) high_ = 0x8F;
        } else {
            broken_ = true;
        }
    }
}

}  // namespace ec
