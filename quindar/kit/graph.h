// A 640 x 480, 16-colour graphics library with the operations and semantics
// of the Borland Graphics Interface (BGI) that the viewer relies on, drawn by
// software into a frame of palette indices. One Graph object holds the whole
// graphics state and is passed to whoever draws; it owns no window itself but
// shows its frame through a Display.
//
// Conventions, as in BGI:
// - Coordinates are inclusive and relative to the current viewport; with
//   clipping on, everything is clipped to the viewport, otherwise to the
//   screen.
// - Errors (bad arguments, no graphics) set the code that GraphResult answers
//   and leave the state unchanged; GraphResult resets it to 0.
// - Drawing before InitGraph or after CloseGraph does nothing and sets
//   kNoInitGraph.
// - The frame is shown (if it changed) only when the program waits for input
//   or delays through this object.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "kit/display.h"
#include "kit/frame.h"

namespace kit {

// GraphResult codes.
enum class GraphError : int {
    kOk = 0,
    kNoInitGraph = -1,
    kNotDetected = -2,
    kFileNotFound = -3,
    kInvalidDriver = -4,
    kNoLoadMem = -5,
    kNoScanMem = -6,
    kNoFloodMem = -7,
    kFontNotFound = -8,
    kNoFontMem = -9,
    kInvalidMode = -10,
    kError = -11,
    kIoError = -12,
    kInvalidFont = -13,
    kInvalidFontNum = -14,
    kInvalidDeviceNum = -15,
    kInvalidVersion = -18,
};

// Drivers and modes.
inline constexpr int kDetect = 0;
inline constexpr int kVga = 9;
inline constexpr int kVgaHi = 2;  // 640 x 480, 16 colours

// Line styles and widths.
inline constexpr int kSolidLn = 0;
inline constexpr int kDottedLn = 1;
inline constexpr int kCenterLn = 2;
inline constexpr int kDashedLn = 3;
inline constexpr int kUserBitLn = 4;
inline constexpr int kNormWidth = 1;
inline constexpr int kThickWidth = 3;

// Fill patterns: only the empty fill (background colour) and the solid fill.
inline constexpr int kEmptyFill = 0;
inline constexpr int kSolidFill = 1;

// Write modes (SetWriteMode for Line and Rectangle; PutImage operations).
inline constexpr int kCopyPut = 0;
inline constexpr int kXorPut = 1;
inline constexpr int kOrPut = 2;
inline constexpr int kAndPut = 3;
inline constexpr int kNotPut = 4;

// Fonts, directions and justification.
inline constexpr int kDefaultFont = 0;  // 8 x 8 bitmap, code page 437
inline constexpr int kSmallFont = 2;    // small stroked font
inline constexpr int kHorizDir = 0;
inline constexpr int kLeftText = 0;
inline constexpr int kCenterText = 1;
inline constexpr int kRightText = 2;
inline constexpr int kBottomText = 0;
inline constexpr int kTopText = 2;

// The built-in driver and font that RegisterBGIdriver/RegisterBGIfont accept.
enum class BuiltinDriver { kEgaVga };
enum class BuiltinFont { kSmall };

struct ViewPortType {
    int x1 = 0;
    int y1 = 0;
    int x2 = kScreenWidth - 1;
    int y2 = kScreenHeight - 1;
    bool clip = true;
    bool operator==(const ViewPortType&) const = default;
};

struct LineSettingsType {
    int line_style = kSolidLn;
    uint16_t pattern = 0xFFFF;  // the user pattern; meaningful with kUserBitLn
    int thickness = kNormWidth;
    bool operator==(const LineSettingsType&) const = default;
};

struct FillSettingsType {
    int pattern = kSolidFill;
    int color = 15;
    bool operator==(const FillSettingsType&) const = default;
};

struct TextSettingsType {
    int font = kDefaultFont;
    int direction = kHorizDir;
    int char_size = 1;
    int horiz = kLeftText;
    int vert = kTopText;
    bool operator==(const TextSettingsType&) const = default;
};

// The standard message of a GraphResult code, e.g. "Graphics hardware not
// detected" for kNotDetected.
std::string StandardGraphErrorMsg(int code);

class Graph {
  public:
    // The display must outlive the Graph.
    explicit Graph(Display& display);
    ~Graph();
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    // Registration of the built-in driver and font: answers the driver
    // number (kVga) or the font number (kSmallFont); never negative here.
    int RegisterBGIdriver(BuiltinDriver driver);
    int RegisterBGIfont(BuiltinFont font);

    // Opens the display in 640 x 480 x 16. driver kDetect or kVga, mode kVgaHi
    // (kDetect sets both). On failure sets the error (kNotDetected when the
    // display cannot be opened) and sets driver to that code.
    void InitGraph(int& driver, int& mode, std::string_view path);
    // The last error code, then resets it to kOk.
    int GraphResult();
    // The standard message of `code`; for the code of a failed InitGraph it
    // adds why, e.g. "Graphics hardware not detected (no display found:
    // DISPLAY is not set)".
    std::string GraphErrorMsg(int code) const;
    void CloseGraph();
    bool IsOpen() const { return open_; }

    void SetPalette(int index, int ega_value);
    const Palette& GetPalette() const { return palette_; }

    int GetMaxX() const { return kScreenWidth - 1; }
    int GetMaxY() const { return kScreenHeight - 1; }
    int GetMaxColor() const { return 15; }
    int GetGraphMode() const { return mode_; }

    // Absolute screen corners; invalid ones set kError. Moves to (0, 0).
    void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
    ViewPortType GetViewSettings() const { return view_; }
    // Fills the viewport with colour 0 and moves to (0, 0).
    void ClearViewPort();
    // Fills the screen with colour 0, sets the full-screen viewport and moves
    // to (0, 0).
    void ClearDevice();

    void SetColor(int color);
    int GetColor() const { return color_; }
    // Entry 0 of the palette shows the colour of entry `color`.
    void SetBkColor(int color);
    int GetBkColor() const { return bk_color_; }

    void SetLineStyle(int line_style, uint16_t pattern, int thickness);
    LineSettingsType GetLineSettings() const { return line_; }
    void SetFillStyle(int pattern, int color);
    FillSettingsType GetFillSettings() const { return fill_; }
    // kCopyPut or kXorPut (also kOrPut, kAndPut, kNotPut) for Line and
    // Rectangle.
    void SetWriteMode(int mode);
    int GetWriteMode() const { return write_mode_; }

    void PutPixel(int x, int y, int color);
    // Colour 0 for a point outside the screen.
    int GetPixel(int x, int y) const;

    // Every pixel of a line or a rectangle outline is drawn exactly once, so
    // that XOR drawing twice restores the frame.
    void Line(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Filled box in the fill style, no outline.
    void Bar(int x1, int y1, int x2, int y2);
    // Filled box outlined in the current colour and line style; with depth > 0
    // the side (and with `top` the top) of a 3-D block.
    void Bar3D(int x1, int y1, int x2, int y2, int depth, bool top);
    // Ellipse filled in the fill style and outlined in the current colour.
    void FillEllipse(int x, int y, int x_radius, int y_radius);

    void MoveTo(int x, int y);
    int GetX() const { return cp_x_; }
    int GetY() const { return cp_y_; }

    // font kDefaultFont (size 1-10: 8 x 8 scaled) or kSmallFont (size 1-10;
    // size 4 is the font's natural size), direction kHorizDir.
    void SetTextStyle(int font, int direction, int char_size);
    void SetTextJustify(int horiz, int vert);
    TextSettingsType GetTextSettings() const { return text_; }
    // Text of code-page-437 bytes. Default font: a character not wholly inside
    // the clip area is left out; small font: clipped pixel by pixel. Does not
    // move the current position.
    void OutTextXY(int x, int y, std::string_view text);
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;

    // Saved images: a 4-byte header (width - 1 and height - 1, 16-bit
    // little-endian) and one palette index per pixel, row by row.
    uint32_t ImageSize(int x1, int y1, int x2, int y2) const;
    // Copies the rectangle (viewport-relative, not clipped; points off the
    // screen read 0) into `bitmap`, which must hold ImageSize bytes.
    void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> bitmap);
    // Puts an image with its top left at (x, y), clipped, combining with
    // kCopyPut, kXorPut, kOrPut, kAndPut or kNotPut.
    void PutImage(int x, int y, std::span<const uint8_t> bitmap, int op);

    // Platform services through the display. Waiting and delaying first show
    // the frame if it changed since it was last shown.
    std::optional<InputEvent> WaitInput(int timeout_ms);
    void Delay(int ms);
    void Sound(int hz);
    void NoSound();
    void SetPointerVisible(bool visible);
    // Shows the frame now if it changed.
    void Present();

    const Frame& frame() const { return frame_; }
    Display& display() { return display_; }

  private:
    bool CheckOpen();
    void Fail(GraphError error) { error_ = static_cast<int>(error); }
    void ResetState();

    // Writes one pixel at absolute screen coordinates, with clipping to the
    // clip rectangle, in the given write mode.
    void Plot(int abs_x, int abs_y, uint8_t color, int mode);
    void FillSpan(int abs_x1, int abs_x2, int abs_y, uint8_t color);
    void DrawLineAbs(int x1, int y1, int x2, int y2, int mode);
    void DrawTextDefault(int x, int y, std::string_view text);
    void DrawTextSmall(int x, int y, std::string_view text);

    Display& display_;
    Frame frame_;
    Palette palette_ = kDefaultPalette;
    bool open_ = false;
    bool dirty_ = false;
    int error_ = 0;
    std::string init_failure_reason_;
    int init_failure_code_ = 0;
    int mode_ = kVgaHi;

    ViewPortType view_;
    int color_ = 15;
    int bk_color_ = 0;
    LineSettingsType line_;
    FillSettingsType fill_;
    int write_mode_ = kCopyPut;
    int cp_x_ = 0;
    int cp_y_ = 0;
    TextSettingsType text_;
};

}  // namespace kit
