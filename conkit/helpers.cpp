/*
 * Small helpers layered on Console. They pick cursor lines from the equipment list, pair the two
 * ReadKey calls of an extended key and pad text for centring. They also paint a banner straight
 * into video memory and strip blanks.
 */
#include "conkit/helpers.h"

namespace conkit {

void SetCursorShape(Console& con, CursorKind kind) {
    const bool mono = con.MonochromeAdapter();
    switch (kind) {
        case CursorKind::kNormal:
            con.SetCursorLines(mono ? 12 : 6, mono ? 13 : 7);
            break;
        case CursorKind::kBlock:
            con.SetCursorLines(0, mono ? 13 : 7);
            break;
        case CursorKind::kHidden:
            con.SetCursorLines(38, 7);
            break;
    }
}

// ReadKey delivers an extended key as 0 followed by its scan code, so a zero first byte triggers a
// second read that fetches the code.
uint8_t GetKey(Console& con, bool& extended_key) {
    extended_key = false;
    uint8_t ch = con.ReadKey();
    if (ch == 0) {
        extended_key = true;
        ch = con.ReadKey();
    }
    return ch;
}

uint8_t GetKey(Console& con) {
    bool extended_key = false;
    return GetKey(con, extended_key);
}

std::string CenterText(std::string_view text) {
    // The length is halved with integer division: a 10-byte text gets 35 blanks, and an 81-byte
    // text gets none.
    const int blanks = 40 - static_cast<int>(text.size() / 2);
    std::string out(blanks > 0 ? static_cast<std::size_t>(blanks) : 0, ' ');
    out += text;
    return out;
}

void FillBanner(Console& con, std::string_view text, uint8_t fg, uint8_t bg) {
    con.TextColor(fg);
    con.TextBackground(bg);
    const auto attr = static_cast<uint8_t>(fg + 16 * bg);
    const VideoMemory mem = con.MonochromeAdapter() ? VideoMemory::kMono : VideoMemory::kColour;
    std::size_t k = 0;
    // Only rows 2 to 24 are filled. k runs through the text without resetting at row ends, so the
    // pattern shifts from row to row when 80 is not a multiple of the text length.
    for (int row = 2; row <= kScreenRows - 1; ++row) {
        for (int col = 1; col <= kScreenColumns; ++col) {
            const uint8_t ch = text.empty() ? ' ' : static_cast<uint8_t>(text[k]);
            if (!text.empty()) k = (k + 1) % text.size();
            con.Poke(mem, col, row, {ch, attr});
        }
    }
    // Poke only changes the model, so Refresh pushes the painted screen to the backend.
    con.Refresh();
}

std::string RemoveBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

}  // namespace conkit
