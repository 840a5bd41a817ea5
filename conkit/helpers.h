// Small console operations used around the window kit: the cursor shape,
// reading a key, centring a text on an 80-column line, filling the screen
// background with a banner text, and removing blanks from a text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "conkit/console.h"

namespace conkit {

enum class CursorKind : uint8_t { kNormal = 0, kBlock = 1, kHidden = 2 };

// Sets the cursor through the BIOS video service: normal lines 6-7 (mono
// 12-13), block 0-7 (mono 0-13), hidden start 38 end 7. The monochrome
// lines apply when the equipment list reports a monochrome adapter.
void SetCursorShape(Console& con, CursorKind kind);

// Waits for a key. For an extended key returns its scan code and sets
// extended_key; otherwise returns the character and clears it.
uint8_t GetKey(Console& con, bool& extended_key);
uint8_t GetKey(Console& con);

// The text with 40 - (length div 2) blanks in front (none when that is not
// positive).
std::string CenterText(std::string_view text);

// TextColor(fg), TextBackground(bg), then fills rows 2-24 of the adapter's
// memory with the text repeated without break in attribute fg + 16 x bg.
// An empty text fills blanks.
void FillBanner(Console& con, std::string_view text, uint8_t fg, uint8_t bg);

// The text with every blank (32) deleted.
std::string RemoveBlanks(std::string_view text);

}  // namespace conkit
