/*
 * Implements the shared text helpers: saving and restoring text settings through the caller's
 * HelperState, per-character shadowed text with an optional click, splitting a planet status into
 * lines and drawing them, and a one-line input field. The field reads keys from Input, redraws
 * itself after every edit and reports through the same HelperState whether the last key was
 * extended and whether Esc ended it.
 */
#include "kit/draw_helpers.h"

#include "kit/text_helpers.h"

namespace kit {
namespace {

constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
constexpr uint8_t kBackspace = 8;

// Repaints a background one character wider than max_length and 8 pixels high around y, so a
// shortened text leaves no trace. The cursor goes right after the last character.
void DrawField(Graph& graph, int x, int y, int max_length, int background, const std::string& text,
               bool cursor) {
    graph.SetFillStyle(kSolidFill, background);
    graph.Bar(x, y - 4, x + 8 * max_length + 8, y + 4);
    graph.OutTextXY(x, y, text);
    if (cursor) graph.OutTextXY(x + 8 * static_cast<int>(text.size()), y, "_");
}

}  // namespace

void SaveTextSettings(Graph& graph, HelperState& state) {
    state.saved_text = graph.GetTextSettings();
}

void RestoreTextSettings(Graph& graph, const HelperState& state) {
    const TextSettingsType& t = state.saved_text;
    graph.SetTextStyle(t.font, t.direction, t.char_size);
    graph.SetTextJustify(t.horiz, t.vert);
}

void ShadowedText(Graph& graph, int x, int y, int color, int shadow_color, uint8_t click_flag,
                  std::string_view text) {
    for (char c : text) {
        const std::string_view one(&c, 1);
        graph.SetColor(shadow_color);
        graph.OutTextXY(x + 1, y + 1, one);
        graph.SetColor(color);
        graph.OutTextXY(x, y, one);
        x += 8;
        // Only the value 1 clicks. Each click is two 2-millisecond tones, and since Graph::Delay
        // shows the frame, the characters appear one by one.
        if (click_flag == 1) {
            graph.Sound(500);
            graph.Delay(2);
            graph.Sound(100);
            graph.Delay(2);
            graph.NoSound();
        }
    }
}

namespace {

// Cuts `text` before its last blank among the first `width` characters (at
// `width` when it has none there): the line, and the rest without the
// blanks at the cut.
std::string_view TakeLine(std::string_view& text, std::size_t width) {
    if (text.size() <= width) {
        const std::string_view line = text;
        text = {};
        return line;
    }
    // Looks at width + 1 characters, so a blank right after the width still cuts there. For
    // example, with width 20 and a blank at index 20, the line is the first 20 characters. A blank
    // only at index 0, or none at all, cuts at the width.
    std::size_t cut = text.substr(0, width + 1).rfind(' ');
    if (cut == std::string_view::npos || cut == 0) cut = width;
    const std::string_view line = text.substr(0, cut);
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return line;
}

}  // namespace

std::vector<std::string> StatusLineTexts(std::string_view text) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    // A dash among the first 20 characters ends the first line and keeps any blank before it. For
    // example, "Mining - low" gives "Mining " and "low".
    const std::size_t dash = text.substr(0, kStatusFirstWidth).find('-');
    if (dash != std::string_view::npos) {
        lines.emplace_back(text.substr(0, dash));
        text.remove_prefix(dash + 1);
        while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    } else {
        lines.emplace_back(TakeLine(text, kStatusFirstWidth));
    }
    while (!text.empty()) lines.emplace_back(TakeLine(text, kStatusNextWidth));
    return lines;
}

void StatusLines(Graph& graph, uint8_t x, uint8_t y, std::string_view text) {
    const std::vector<std::string> lines = StatusLineTexts(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the first line uses x; every later line starts at column 8.
        graph.OutTextXY(i == 0 ? x : 8, y + 10 * static_cast<int>(i), lines[i]);
    }
}

std::string TextInputField(Graph& graph, Input& input, HelperState& state, uint8_t x, uint8_t y,
                           uint8_t max_length, uint8_t background, std::string_view initial) {
    graph.SetTextStyle(kDefaultFont, kHorizDir, 1);
    graph.SetTextJustify(kLeftText, kCenterText);
    std::string text = TrimRight(initial);
    DrawField(graph, x, y, max_length, background, text, true);
    input.FlushKeys();

    uint8_t key = 0;
    do {
        key = input.ReadKey();
        state.extended_key = key == 0;
        // The second byte of an extended key is read at once, so it is not taken as a new key on
        // the next pass.
        if (state.extended_key) key = input.ReadKey();
        // Codes 32 to 127 are added only while the text is shorter than max_length; other keys
        // change nothing.
        if (key >= 32 && key <= 127 && text.size() < max_length && !state.extended_key) {
            text += static_cast<char>(key);
            DrawField(graph, x, y, max_length, background, text, true);
        } else if (key == kBackspace && !text.empty()) {
            text.pop_back();
            DrawField(graph, x, y, max_length, background, text, true);
        }
    } while (key != kEnter && key != kEsc);

    state.escaped = key == kEsc;
    // Esc gives back the initial text as passed, trailing blanks included, although the field
    // showed it trimmed.
    if (key == kEsc) text = std::string(initial);
    DrawField(graph, x, y, max_length, background, text, false);
    return text;
}

}  // namespace kit
