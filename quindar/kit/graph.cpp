/*
 * Implements a BGI-style graphics library over a Display. Each drawing call first checks that
 * InitGraph opened the device, reports bad arguments through Fail for GraphResult to answer, and
 * changes only an in-memory frame and palette. Coordinates are relative to the viewport; Plot and
 * FillSpan turn them into absolute pixels, clip them to the viewport when its clip flag is set and
 * to the screen otherwise, and set the dirty flag. Nothing reaches the display until WaitInput or
 * Delay calls Present, which hands over the frame only after a change. CloseGraph, or the
 * destructor while open, silences the speaker and closes the display.
 */
#include "kit/graph.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "kit/frame_line.h"

namespace kit {

namespace {

// The 16-pixel patterns of the predefined line styles; bit 15 comes first.
uint16_t StylePattern(int line_style, uint16_t user_pattern) {
    // Any other style, solid included, draws every pixel.
    switch (line_style) {
        case kDottedLn:
            return 0xCCCC;
        case kCenterLn:
            return 0xFC78;
        case kDashedLn:
            return 0xF8F8;
        case kUserBitLn:
            return user_pattern;
        default:
            return 0xFFFF;
    }
}

// Every result is masked to 0-15, so the frame only holds palette indices; an unknown mode acts as
// a copy.
uint8_t Combine(uint8_t old_value, uint8_t color, int mode) {
    switch (mode) {
        case kXorPut:
            return (old_value ^ color) & 15;
        case kOrPut:
            return (old_value | color) & 15;
        case kAndPut:
            return old_value & color & 15;
        case kNotPut:
            return ~color & 15;
        default:
            return color & 15;
    }
}

}  // namespace

Graph::Graph(Display& display) : display_(display) {}

Graph::~Graph() {
    if (open_) CloseGraph();
}

// Answers the VGA code whatever driver is registered.
int Graph::RegisterBGIdriver(BuiltinDriver) { return kVga; }

int Graph::RegisterBGIfont(BuiltinFont) { return kSmallFont; }

// Restores the state a fresh InitGraph gives and marks the frame for showing.
void Graph::ResetState() {
    frame_.Fill(0);
    palette_ = kDefaultPalette;
    view_ = ViewPortType{};
    color_ = 15;
    bk_color_ = 0;
    line_ = LineSettingsType{};
    fill_ = FillSettingsType{};
    write_mode_ = kCopyPut;
    cp_x_ = 0;
    cp_y_ = 0;
    text_ = TextSettingsType{};
    dirty_ = true;
}

void Graph::InitGraph(int& driver, int& mode, std::string_view) {
    init_failure_code_ = 0;
    init_failure_reason_.clear();
    // Detection always settles on VGA at its high mode.
    if (driver == kDetect) {
        driver = kVga;
        mode = kVgaHi;
    }
    GraphError failure = GraphError::kOk;
    if (driver != kVga) {
        failure = GraphError::kInvalidDriver;
    } else if (mode != kVgaHi) {
        failure = GraphError::kInvalidMode;
    }
    // An open device is not reopened; a second InitGraph only resets the state.
    if (failure == GraphError::kOk && !open_) {
        std::string reason;
        if (!display_.Open(reason)) {
            failure = GraphError::kNotDetected;
            init_failure_reason_ = reason;
        }
    }
    // The failure code also goes back through driver, and the display's reason is kept alongside
    // it.
    if (failure != GraphError::kOk) {
        Fail(failure);
        init_failure_code_ = static_cast<int>(failure);
        driver = static_cast<int>(failure);
        return;
    }
    open_ = true;
    mode_ = mode;
    error_ = 0;
    ResetState();
}

// Answers the last error and clears it, so a second call answers 0.
int Graph::GraphResult() { return std::exchange(error_, 0); }

void Graph::CloseGraph() {
    if (!open_) return;
    display_.NoSound();
    display_.Close();
    open_ = false;
}

// Without InitGraph, every call that starts here records the no-init error and draws nothing.
bool Graph::CheckOpen() {
    if (!open_) Fail(GraphError::kNoInitGraph);
    return open_;
}

void Graph::SetPalette(int index, int ega_value) {
    if (!CheckOpen()) return;
    if (index < 0 || index > 15 || ega_value < 0 || ega_value > 63) {
        Fail(GraphError::kError);
        return;
    }
    palette_[index] = static_cast<uint8_t>(ega_value);
    dirty_ = true;
}

void Graph::SetViewPort(int x1, int y1, int x2, int y2, bool clip) {
    if (!CheckOpen()) return;
    if (x1 < 0 || y1 < 0 || x2 > GetMaxX() || y2 > GetMaxY() || x1 > x2 || y1 > y2) {
        Fail(GraphError::kError);
        return;
    }
    view_ = ViewPortType{x1, y1, x2, y2, clip};
    // A new viewport moves the current position to its origin.
    cp_x_ = 0;
    cp_y_ = 0;
}

void Graph::ClearViewPort() {
    if (!CheckOpen()) return;
    // The viewport always lies on the screen (SetViewPort refuses others).
    const size_t width = static_cast<size_t>(view_.x2 - view_.x1 + 1);
    // Rows are cleared with memset straight in the frame, without Plot.
    for (int y = view_.y1; y <= view_.y2; ++y) std::memset(frame_.Row(y) + view_.x1, 0, width);
    cp_x_ = 0;
    cp_y_ = 0;
    dirty_ = true;
}

void Graph::ClearDevice() {
    if (!CheckOpen()) return;
    frame_.Fill(0);
    view_ = ViewPortType{};
    cp_x_ = 0;
    cp_y_ = 0;
    dirty_ = true;
}

void Graph::SetColor(int color) {
    if (!CheckOpen()) return;
    if (color < 0 || color > GetMaxColor()) {
        Fail(GraphError::kError);
        return;
    }
    color_ = color;
}

void Graph::SetBkColor(int color) {
    if (!CheckOpen()) return;
    if (color < 0 || color > GetMaxColor()) {
        Fail(GraphError::kError);
        return;
    }
    // Pixels of value 0 show the background: entry 0 takes the colour value
    // of the chosen entry (of the default palette for entry 0 itself).
    palette_[0] = color == 0 ? kDefaultPalette[0] : palette_[color];
    bk_color_ = color;
    dirty_ = true;
}

void Graph::SetLineStyle(int line_style, uint16_t pattern, int thickness) {
    if (!CheckOpen()) return;
    if (line_style < kSolidLn || line_style > kUserBitLn) {
        Fail(GraphError::kError);
        return;
    }
    // A thickness other than normal or thick leaves the width as it was.
    if (thickness != kNormWidth && thickness != kThickWidth) {
        Fail(GraphError::kError);
        // The error is still recorded, but the style and pattern are applied.
        thickness = line_.thickness;
    }
    line_ = LineSettingsType{line_style, pattern, thickness};
}

void Graph::SetFillStyle(int pattern, int color) {
    if (!CheckOpen()) return;
    if (pattern < kEmptyFill || pattern > kSolidFill || color < 0 || color > GetMaxColor()) {
        Fail(GraphError::kError);
        return;
    }
    fill_ = FillSettingsType{pattern, color};
}

void Graph::SetWriteMode(int mode) {
    if (!CheckOpen()) return;
    if (mode < kCopyPut || mode > kNotPut) {
        Fail(GraphError::kError);
        return;
    }
    write_mode_ = mode;
}

// The clip rectangle in absolute coordinates: the viewport with clipping on,
// otherwise the screen.
namespace {
struct ClipRect {
    int x1, y1, x2, y2;
    bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};
ClipRect ClipOf(const ViewPortType& view) {
    if (view.clip) return {view.x1, view.y1, view.x2, view.y2};
    return {0, 0, kScreenWidth - 1, kScreenHeight - 1};
}
}  // namespace

void Graph::Plot(int abs_x, int abs_y, uint8_t color, int mode) {
    // Points outside the clip rectangle are dropped without any error.
    if (!ClipOf(view_).Contains(abs_x, abs_y)) return;
    frame_.Set(abs_x, abs_y, Combine(frame_.At(abs_x, abs_y), color, mode));
    dirty_ = true;
}

void Graph::FillSpan(int abs_x1, int abs_x2, int abs_y, uint8_t color) {
    ClipRect clip = ClipOf(view_);
    if (abs_y < clip.y1 || abs_y > clip.y2) return;
    abs_x1 = std::max(abs_x1, clip.x1);
    abs_x2 = std::min(abs_x2, clip.x2);
    // A span wholly outside the clip columns leaves x1 > x2, so it draws nothing and leaves the
    // frame clean.
    for (int x = abs_x1; x <= abs_x2; ++x) frame_.Set(x, abs_y, color & 15);
    if (abs_x1 <= abs_x2) dirty_ = true;
}

void Graph::PutPixel(int x, int y, int color) {
    if (!CheckOpen()) return;
    Plot(view_.x1 + x, view_.y1 + y, static_cast<uint8_t>(color & 15), kCopyPut);
}

int Graph::GetPixel(int x, int y) const {
    int ax = view_.x1 + x;
    int ay = view_.y1 + y;
    // Reads relative to the viewport origin but ignores clipping; points off the screen read 0.
    return Frame::Contains(ax, ay) ? frame_.At(ax, ay) : 0;
}

// Bresenham from (x1, y1) to (x2, y2), both ends included, each pixel once.
// The line style's pattern runs along the pixels; thick lines add the pixels
// on either side across the main direction.
void Graph::DrawLineAbs(int x1, int y1, int x2, int y2, int mode) {
    uint16_t pattern = StylePattern(line_.line_style, line_.pattern);
    bool thick = line_.thickness == kThickWidth;
    const ClipRect clip = ClipOf(view_);
    // A solid thin line with both ends inside the clip rectangle lies wholly
    // inside it: it is stepped through the frame memory without per-pixel
    // clipping. Every other line goes pixel by pixel below.
    if (pattern == 0xFFFF && !thick && clip.Contains(x1, y1) && clip.Contains(x2, y2)) {
        DrawSolidLineInFrame(frame_, x1, y1, x2, y2, static_cast<uint8_t>(color_), mode);
        dirty_ = true;
        return;
    }
    int dx = std::abs(x2 - x1);
    int dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1;
    int sy = y1 < y2 ? 1 : -1;
    // Decides which neighbours thicken the line: above and below when |dx| >= |dy|, left and right
    // otherwise.
    bool mostly_horizontal = dx >= -dy;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    auto color = static_cast<uint8_t>(color_);
    for (int i = 0;; ++i) {
        // The pattern restarts every 16 pixels from the first end. A 0 bit skips the pixel, but
        // the walk still steps.
        if (pattern & (0x8000 >> (i % 16))) {
            Plot(x, y, color, mode);
            if (thick) {
                if (mostly_horizontal) {
                    Plot(x, y - 1, color, mode);
                    Plot(x, y + 1, color, mode);
                } else {
                    Plot(x - 1, y, color, mode);
                    Plot(x + 1, y, color, mode);
                }
            }
        }
        // For (0, 0) to (3, 1): dx is 3, dy is -1 and err starts at 2, so the walk visits (0, 0),
        // (1, 0), (2, 1), (3, 1).
        if (x == x2 && y == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Graph::Line(int x1, int y1, int x2, int y2) {
    if (!CheckOpen()) return;
    DrawLineAbs(view_.x1 + x1, view_.y1 + y1, view_.x1 + x2, view_.y1 + y2, write_mode_);
}

void Graph::Rectangle(int x1, int y1, int x2, int y2) {
    if (!CheckOpen()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int ax1 = view_.x1 + x1, ay1 = view_.y1 + y1;
    int ax2 = view_.x1 + x2, ay2 = view_.y1 + y2;
    // Top and bottom rows whole, the sides between them, so that no pixel is
    // drawn twice (XOR drawing would otherwise lose the corners).
    DrawLineAbs(ax1, ay1, ax2, ay1, write_mode_);
    if (ay2 > ay1) DrawLineAbs(ax1, ay2, ax2, ay2, write_mode_);
    // Sides are drawn only when rows lie between top and bottom; a rectangle one pixel wide gets
    // one side.
    if (ay2 - ay1 >= 2) {
        DrawLineAbs(ax1, ay1 + 1, ax1, ay2 - 1, write_mode_);
        if (ax2 > ax1) DrawLineAbs(ax2, ay1 + 1, ax2, ay2 - 1, write_mode_);
    }
}

void Graph::Bar(int x1, int y1, int x2, int y2) {
    if (!CheckOpen()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    // An empty fill paints index 0; Bar draws no outline.
    uint8_t color = fill_.pattern == kEmptyFill ? 0 : static_cast<uint8_t>(fill_.color);
    for (int y = y1; y <= y2; ++y) FillSpan(view_.x1 + x1, view_.x1 + x2, view_.y1 + y, color);
}

void Graph::Bar3D(int x1, int y1, int x2, int y2, int depth, bool top) {
    if (!CheckOpen()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Bar(x1, y1, x2, y2);
    Rectangle(x1, y1, x2, y2);
    if (depth > 0) {
        // The depth lines use the current line style, colour and write mode, relative to the
        // viewport like the bar.
        Line(x2 + 1, y2 - 1, x2 + depth, y2 - depth);
        Line(x2 + depth, y2 - depth - 1, x2 + depth, y1 - depth);
        if (top) {
            Line(x1 + 1, y1 - 1, x1 + depth, y1 - depth);
            Line(x1 + depth + 1, y1 - depth, x2 + depth - 1, y1 - depth);
            Line(x2 + 1, y1 - 1, x2 + depth - 1, y1 - depth + 1);
        }
    }
}

void Graph::FillEllipse(int x, int y, int x_radius, int y_radius) {
    if (!CheckOpen()) return;
    int rx = std::abs(x_radius);
    int ry = std::abs(y_radius);
    // The ellipse is the set of points with (dx / (rx + 1/2))^2 +
    // (dy / (ry + 1/2))^2 <= 1, in integers with doubled radii; half_width[dy]
    // is the widest dx of row dy.
    long long a2 = (2LL * rx + 1) * (2LL * rx + 1);
    long long b2 = (2LL * ry + 1) * (2LL * ry + 1);
    std::vector<int> half_width(ry + 1);
    for (int dy = 0; dy <= ry; ++dy) {
        int w = rx;
        while (w > 0 && 4LL * w * w * b2 + 4LL * dy * dy * a2 > a2 * b2) --w;
        half_width[dy] = w;
    }
    auto inside = [&](int dx, int dy) {
        dy = std::abs(dy);
        return dy <= ry && std::abs(dx) <= half_width[dy];
    };
    uint8_t fill = fill_.pattern == kEmptyFill ? 0 : static_cast<uint8_t>(fill_.color);
    auto outline = static_cast<uint8_t>(color_);
    int cx = view_.x1 + x;
    int cy = view_.y1 + y;
    for (int dy = -ry; dy <= ry; ++dy) {
        int w = half_width[std::abs(dy)];
        for (int dx = -w; dx <= w; ++dx) {
            // A pixel is outline when any of its four neighbours lies outside. The one-pixel
            // outline takes the drawing colour, and every pixel is drawn in copy mode whatever the
            // write mode.
            bool edge = !inside(dx - 1, dy) || !inside(dx + 1, dy) || !inside(dx, dy - 1) ||
                        !inside(dx, dy + 1);
            Plot(cx + dx, cy + dy, edge ? outline : fill, kCopyPut);
        }
    }
}

void Graph::MoveTo(int x, int y) {
    if (!CheckOpen()) return;
    cp_x_ = x;
    cp_y_ = y;
}

uint32_t Graph::ImageSize(int x1, int y1, int x2, int y2) const {
    uint32_t w = static_cast<uint32_t>(std::abs(x2 - x1)) + 1;
    uint32_t h = static_cast<uint32_t>(std::abs(y2 - y1)) + 1;
    // Four header bytes, then one byte per pixel.
    return 4 + w * h;
}

void Graph::GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> bitmap) {
    if (!CheckOpen()) return;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    int w = x2 - x1 + 1;
    int h = y2 - y1 + 1;
    if (w > 65536 || h > 65536 || bitmap.size() < ImageSize(x1, y1, x2, y2)) {
        Fail(GraphError::kError);
        return;
    }
    // The header holds width - 1 and height - 1, low byte first. For example, a 10 x 3 image
    // starts 9, 0, 2, 0.
    bitmap[0] = static_cast<uint8_t>((w - 1) & 0xFF);
    bitmap[1] = static_cast<uint8_t>((w - 1) >> 8);
    bitmap[2] = static_cast<uint8_t>((h - 1) & 0xFF);
    bitmap[3] = static_cast<uint8_t>((h - 1) >> 8);
    size_t i = 4;
    for (int y = y1; y <= y2; ++y) {
        // Pixels are read through GetPixel, so the corners are relative to the viewport and not
        // clipped.
        for (int x = x1; x <= x2; ++x) bitmap[i++] = static_cast<uint8_t>(GetPixel(x, y));
    }
}

void Graph::PutImage(int x, int y, std::span<const uint8_t> bitmap, int op) {
    if (!CheckOpen()) return;
    if (bitmap.size() < 4 || op < kCopyPut || op > kNotPut) {
        Fail(GraphError::kError);
        return;
    }
    int w = (bitmap[0] | (bitmap[1] << 8)) + 1;
    int h = (bitmap[2] | (bitmap[3] << 8)) + 1;
    // The size the header states must fit the buffer before any pixel is drawn, so a short buffer
    // draws nothing.
    if (bitmap.size() < 4 + static_cast<size_t>(w) * h) {
        Fail(GraphError::kError);
        return;
    }
    size_t i = 4;
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // Each byte is combined in mode op and clipped like any other pixel.
            Plot(view_.x1 + x + col, view_.y1 + y + row, bitmap[i++], op);
        }
    }
}

std::optional<InputEvent> Graph::WaitInput(int timeout_ms) {
    // Shows pending drawing first, so the screen is current while the program waits.
    Present();
    return display_.WaitEvent(timeout_ms);
}

void Graph::Delay(int ms) {
    Present();
    display_.Delay(ms);
}

// The sound calls pass straight to the display and do not check that the device is open.
void Graph::Sound(int hz) { display_.Sound(hz); }

void Graph::NoSound() { display_.NoSound(); }

void Graph::SetPointerVisible(bool visible) { display_.SetPointerVisible(visible); }

void Graph::Present() {
    // Skips the hand-over when the device is closed or nothing changed since the last one.
    if (!open_ || !dirty_) return;
    display_.Present(frame_, palette_);
    dirty_ = false;
}

}  // namespace kit
