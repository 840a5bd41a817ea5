// Drawing and text helpers the viewer's screens share: the single slot for
// the text settings, shadowed text with its typing click, the two-line
// status writer and the one-line text input field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kit/graph.h"
#include "kit/input.h"

namespace kit {

struct HelperState {
    // One slot: a second save overwrites the first.
    TextSettingsType saved_text;
    // Whether the last key the text input field read was an extended key.
    bool extended_key = false;
    // Whether the last text input field was left with Esc.
    bool escaped = false;
};

void SaveTextSettings(Graph& graph, HelperState& state);
void RestoreTextSettings(Graph& graph, const HelperState& state);

// Writes the text one character at a time, 8 pixels apart: the character in
// the shadow colour at (x + 1, y + 1), then in the colour at (x, y). With
// click flag exactly 1 each character sounds a short click.
void ShadowedText(Graph& graph, int x, int y, int color, int shadow_color, uint8_t click_flag,
                  std::string_view text);

// The lines of a planet status: the first up to a "-" among its first 20
// characters (the "-" and the blanks after it left out), or else up to 20
// characters cut at a blank; the rest in lines of up to 36 characters cut at
// blanks. Only the blanks at a cut are left out.
inline constexpr std::size_t kStatusFirstWidth = 20;
inline constexpr std::size_t kStatusNextWidth = 36;
std::vector<std::string> StatusLineTexts(std::string_view text);
// Writes those lines: the first at (x, y), the others at (8, y + 10), (8,
// y + 20), ...
void StatusLines(Graph& graph, uint8_t x, uint8_t y, std::string_view text);

// A one-line field at (x, y) for at most `max_length` characters on the
// background colour, starting from the initial text without its trailing
// blanks. Enter answers the text typed; Esc the initial text unchanged.
// Keys typed before the field opened are discarded. Leaves the default font,
// size 1, left and vertically centred in force.
std::string TextInputField(Graph& graph, Input& input, HelperState& state, uint8_t x, uint8_t y,
                           uint8_t max_length, uint8_t background, std::string_view initial);

}  // namespace kit
