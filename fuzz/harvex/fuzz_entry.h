// One whole Harvex run, in-process, on an arbitrary capture over one of
// several starting folders, checked after the run:
//  - it ends normally, with "Error encountered in capture file." or (for
//    captures that are not there) "File not found." - never a file error;
//  - no temporary file is left and there is exactly one planet database;
//  - no coordinates of the old database are lost;
//  - a capture error leaves the database byte for byte as it was.
// Any other outcome aborts, which the fuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>

namespace harvex::fuzz {

// Byte 0 picks the starting folder (low three bits) and the console mode
// (bit 3: colour with windows); the rest is the capture.
void RunOne(const uint8_t* data, std::size_t size);

}  // namespace harvex::fuzz
