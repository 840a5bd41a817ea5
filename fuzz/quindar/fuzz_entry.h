// The viewer's loading and a scripted walk through its screens, in-process on
// the headless display, over arbitrary data files. Checked after the run:
//  - the viewer ends through Quit with its closing lines, or stops at
//    loading with the run-time error report of a file too short to read
//    (Planets.Pos, Profilo.Dat); it never waits for input the walk does not
//    give;
//  - it changes no data file (it only creates the missing ones) and leaves
//    no temporary file.
// Any other outcome aborts, which the fuzzer reports.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quindar::fuzz {

// Input: byte 0 says which of the six data files exist (bits 0 to 5:
// Planets.Pos, Profilo.Dat, Imperi.Dat, Planets.dat, Navi.Dat, StarBase.Dat);
// each existing file follows as a 16-bit little-endian length and its
// bytes. Bytes left after them are pairs of cell coordinates the walk also
// visits.
void RunOne(const uint8_t* data, std::size_t size);

}  // namespace quindar::fuzz
