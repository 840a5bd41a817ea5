// One Lattor run on an arbitrary capture, checked for a clean end: the run
// ends with "Ok." (and a well-formed 2025-byte grid) or "error!", whatever
// the bytes. Any other outcome aborts, which the fuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lattor::fuzz {

// Byte 0 picks the mode (odd: colour with the title screen, even: plain);
// the rest is the capture. Works in a private temporary directory.
void RunOne(const uint8_t* data, std::size_t size);

}  // namespace lattor::fuzz
