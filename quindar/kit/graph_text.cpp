// Text drawing: the 8 x 8 bitmap font and the small stroked font.
#include <cmath>

#include "kit/fonts/fonts.h"
#include "kit/graph.h"

namespace kit {

namespace {

// Stroked glyphs are designed with the baseline at y = 9 and the capitals
// from y = -12 (21 units); a digit is 14 units wide. Size 4 is the natural
// size: 2/7 of a unit per pixel makes a capital 7 rows high and a digit 5
// pixels wide, so a line of 13 characters fits in 80 pixels. Descenders are
// drawn at half that scale, so that a line with them stays within 8 rows.
// Other sizes scale size 4 by size / 4, except that the smaller sizes shrink
// less, so that a two-digit number at size 2 is still legible in a 12 x 10
// cell.
constexpr int kBaseline = 9;
constexpr int kCapHeight = 21;
constexpr double kScaleX4 = 2.0 / 7.0;
constexpr double kScaleY4 = 2.0 / 7.0;

double SizeFactor(int size) {
    static constexpr double kSmallSizes[] = {0.625, 0.875, 0.9375};
    return size < 4 ? kSmallSizes[size - 1] : size / 4.0;
}

// Pixel row of a glyph y relative to the baseline.
int GlyphRow(int gy, double sy) {
    double below = gy - kBaseline;
    return static_cast<int>(std::lround(below > 0 ? below * sy / 2 : below * sy));
}

const fonts::StrokeGlyph* SmallGlyph(uint8_t code) {
    if (code < 32 || code > 126) return nullptr;
    return &fonts::kSmallFontGlyphs[code - 32];
}

int SmallUnits(std::string_view text) {
    int units = 0;
    for (char c : text) {
        const fonts::StrokeGlyph* g = SmallGlyph(static_cast<uint8_t>(c));
        units += g ? g->right - g->left
                   : fonts::kSmallFontGlyphs[0].right - fonts::kSmallFontGlyphs[0].left;
    }
    return units;
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The 8 x 8 glyph `rows` at its natural size, its top left at `top_left` in
// the frame memory: each set bit writes `value`. Sets `dirty` when the glyph
// has a pixel.
void DrawGlyphRows(const uint8_t* rows, uint8_t* top_left, uint8_t value, bool& dirty) {
    for (int row = 0; row < 8; ++row, top_left += kScreenWidth) {
        const unsigned bits = rows[row];
        if (bits == 0) continue;
        for (int col = 0; col < 8; ++col) {
            if (bits & (0x80u >> col)) top_left[col] = value;
        }
        dirty = true;
    }
}

}  // namespace

void Graph::SetTextStyle(int font, int direction, int char_size) {
    if (!CheckOpen()) return;
    if (font != kDefaultFont && font != kSmallFont) {
        Fail(GraphError::kInvalidFontNum);
        return;
    }
    if (direction != kHorizDir || char_size < 1 || char_size > 10) {
        Fail(GraphError::kError);
        return;
    }
    text_.font = font;
    text_.direction = direction;
    text_.char_size = char_size;
}

void Graph::SetTextJustify(int horiz, int vert) {
    if (!CheckOpen()) return;
    if (horiz < kLeftText || horiz > kRightText || vert < kBottomText || vert > kTopText) {
        Fail(GraphError::kError);
        return;
    }
    text_.horiz = horiz;
    text_.vert = vert;
}

int Graph::TextWidth(std::string_view text) const {
    if (text_.font == kDefaultFont) return 8 * text_.char_size * static_cast<int>(text.size());
    return Round(SmallUnits(text) * kScaleX4 * SizeFactor(text_.char_size));
}

int Graph::TextHeight(std::string_view) const {
    if (text_.font == kDefaultFont) return 8 * text_.char_size;
    return Round(kCapHeight * kScaleY4 * SizeFactor(text_.char_size));
}

void Graph::OutTextXY(int x, int y, std::string_view text) {
    if (!CheckOpen()) return;
    if (text.empty()) return;
    int w = TextWidth(text);
    int h = TextHeight(text);
    // (x, y) is the justification point; find the top left of the text.
    int left = x;
    if (text_.horiz == kCenterText) left = x - w / 2;
    if (text_.horiz == kRightText) left = x - w + 1;
    int top = y;
    if (text_.vert == kCenterText) top = y - h / 2;
    if (text_.vert == kBottomText) top = y - h + 1;
    if (text_.font == kDefaultFont) {
        DrawTextDefault(view_.x1 + left, view_.y1 + top, text);
    } else {
        DrawTextSmall(view_.x1 + left, view_.y1 + top, text);
    }
}

void Graph::DrawTextDefault(int x, int y, std::string_view text) {
    int size = text_.char_size;
    int cell = 8 * size;
    int cx1 = view_.clip ? view_.x1 : 0, cy1 = view_.clip ? view_.y1 : 0;
    int cx2 = view_.clip ? view_.x2 : kScreenWidth - 1;
    int cy2 = view_.clip ? view_.y2 : kScreenHeight - 1;
    const auto value = static_cast<uint8_t>(color_ & 15);
    for (size_t i = 0; i < text.size(); ++i) {
        int gx = x + static_cast<int>(i) * cell;
        // A character that does not fit whole is left out.
        if (gx < cx1 || gx + cell - 1 > cx2 || y < cy1 || y + cell - 1 > cy2) continue;
        // The whole cell lies inside the clip area: its pixels are written
        // straight into the frame.
        const uint8_t* rows = fonts::kFont8x8[static_cast<uint8_t>(text[i])];
        if (size == 1) {
            DrawGlyphRows(rows, frame_.Row(y) + gx, value, dirty_);
            continue;
        }
        for (int row = 0; row < 8; ++row) {
            const uint8_t bits = rows[row];
            if (bits == 0) continue;
            for (int sy = 0; sy < size; ++sy) {
                uint8_t* line = frame_.Row(y + row * size + sy) + gx;
                for (int col = 0; col < 8; ++col) {
                    if (!(bits & (0x80 >> col))) continue;
                    for (int sx = 0; sx < size; ++sx) line[col * size + sx] = value;
                }
            }
            dirty_ = true;
        }
    }
}

void Graph::DrawTextSmall(int x, int top, std::string_view text) {
    double factor = SizeFactor(text_.char_size);
    double sx = kScaleX4 * factor;
    double sy = kScaleY4 * factor;
    int baseline = top + Round(kCapHeight * sy);
    int saved_style = line_.line_style;
    int saved_thickness = line_.thickness;
    line_.line_style = kSolidLn;
    line_.thickness = kNormWidth;
    int units = 0;  // pen position in font units from the start of the text
    for (char c : text) {
        const fonts::StrokeGlyph* g = SmallGlyph(static_cast<uint8_t>(c));
        if (!g) {
            units += fonts::kSmallFontGlyphs[0].right - fonts::kSmallFontGlyphs[0].left;
            continue;
        }
        int px = 0, py = 0;
        bool pen_down = false;
        for (int i = 0; i < g->count; ++i) {
            const fonts::StrokePoint& p = fonts::kSmallFontPoints[g->first + i];
            if (p.x == fonts::kPenUp) {
                pen_down = false;
                continue;
            }
            int nx = x + Round((units + p.x - g->left) * sx);
            int ny = baseline + GlyphRow(p.y, sy);
            if (pen_down) {
                DrawLineAbs(px, py, nx, ny, kCopyPut);
            } else {
                // A stroke of a single point still shows as a dot.
                DrawLineAbs(nx, ny, nx, ny, kCopyPut);
            }
            px = nx;
            py = ny;
            pen_down = true;
        }
        units += g->right - g->left;
    }
    line_.line_style = saved_style;
    line_.thickness = saved_thickness;
}

}  // namespace kit
