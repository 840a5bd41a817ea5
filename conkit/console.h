// The 80 x 25 text console the converters run on: a screen model (two text
// video memories of character and attribute cells, the text window, the
// cursor, the colours, line output with wrap and scroll), the keyboard, the
// speaker and the BIOS cursor-shape and equipment services.
//
// One `Console` object is created by the program and passed to whoever uses
// it. All screen logic lives in the console itself; a `ConsoleBackend` only
// shows the model, delivers keys and lines, and receives the plain text
// stream. Backends: terminal and plain (picked by OpenSystemConsole, see
// system_console.h) and headless for tests (headless.h).
//
// Coordinates count from 1. Text bytes are code page 437.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace conkit {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCells = kScreenColumns * kScreenRows;

// Text modes as LastMode reports them.
inline constexpr int kModeBw80 = 2;      // black-and-white 80 x 25
inline constexpr int kModeColour80 = 3;  // colour 80 x 25
inline constexpr int kModeMono = 7;      // monochrome 80 x 25

// BIOS equipment words: bits 4-5 give the initial video mode (2 = 80 x 25
// colour, 3 = 80 x 25 monochrome).
inline constexpr uint16_t kEquipmentColour80 = 0x0020;
inline constexpr uint16_t kEquipmentMono80 = 0x0030;

// One text video cell: a code page 437 character and an attribute
// (foreground + 16 x background; bit 7 is blink).
struct Cell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The two text video memories: segment B800h (colour adapter) and B000h
// (monochrome adapter). Only the memory of the installed adapter is shown.
enum class VideoMemory : uint8_t { kColour, kMono };

using ScreenCells = std::array<Cell, kScreenCells>;

// A key as the keyboard delivers it: `ch` is the character; for an extended
// key `ch` is 0 and `scan` is the PC scan code.
struct KeyStroke {
    uint8_t ch = 0;
    uint8_t scan = 0;
    friend bool operator==(const KeyStroke&, const KeyStroke&) = default;
};

// PC scan codes of the extended keys the terminal decodes.
namespace scan {
inline constexpr uint8_t kF1 = 59, kF2 = 60, kF3 = 61, kF4 = 62, kF5 = 63, kF6 = 64, kF7 = 65,
                         kF8 = 66, kF9 = 67, kF10 = 68, kF11 = 133, kF12 = 134;
inline constexpr uint8_t kHome = 71, kUp = 72, kPageUp = 73, kLeft = 75, kRight = 77, kEnd = 79,
                         kDown = 80, kPageDown = 81, kInsert = 82, kDelete = 83;
}  // namespace scan

// What a backend is shown: the visible memory, the cursor (absolute screen
// position) and its BIOS shape.
struct Frame {
    ScreenCells cells{};
    int cursor_x = 1;
    int cursor_y = 1;
    uint8_t cursor_start = 6;
    uint8_t cursor_end = 7;
    friend bool operator==(const Frame&, const Frame&) = default;
};

// A line typed by the user, as a line-input backend delivers it.
struct InputLine {
    std::string text;   // code page 437 bytes, without the line end
    bool echo = false;  // write it (and a line end) to the plain text stream
};

class ConsoleBackend {
  public:
    virtual ~ConsoleBackend() = default;

    // LastMode and equipment word found at start.
    virtual int StartMode() const = 0;
    virtual uint16_t StartEquipment() const = 0;

    // Shows the model (only the terminal draws anything).
    virtual void Show(const Frame& frame) = 0;
    // False for a backend that shows no screen and never will (plain lines):
    // the console then passes line output straight to Text and keeps no
    // screen model that nobody would see.
    virtual bool ShowsScreen() const { return true; }
    // Every byte written by line output, unchanged (code page 437; a line
    // end is "\r\n" from WriteLn).
    virtual void Text(std::string_view bytes) = 0;
    // One line of line output: the same as Text of the bytes followed by
    // "\r\n". A backend may take the pair faster than a joined text.
    virtual void TextLine(std::string_view bytes);

    // Waits for a key. A backend that cannot wait returns a key at once.
    virtual KeyStroke WaitKey() = 0;
    virtual bool KeyAvailable() = 0;

    // A whole input line, or nothing when the console should let the user
    // type it with ReadKey and echo (the terminal).
    virtual std::optional<InputLine> ReadInputLine() = 0;

    virtual void Sound(int hz) = 0;
    virtual void NoSound() = 0;
    virtual void Delay(int ms) = 0;
};

class Console {
  public:
    explicit Console(std::unique_ptr<ConsoleBackend> backend);
    virtual ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    ConsoleBackend& backend() { return *backend_; }

    // --- modes ---
    // The text mode in force: the mode at start, or the last set by TextMode.
    int LastMode() const { return last_mode_; }
    // Sets the mode again: screen cleared, window the whole screen, colours
    // and cursor shape as at start, cursor at 1, 1.
    void TextMode(int mode);

    // --- window and cursor ---
    // Confines later output, clearing and cursor positions; the cursor goes
    // to 1, 1 of the new window. Invalid rectangles are ignored.
    void Window(int x1, int y1, int x2, int y2);
    int WindMinX() const { return win_x1_; }
    int WindMinY() const { return win_y1_; }
    int WindMaxX() const { return win_x2_; }
    int WindMaxY() const { return win_y2_; }
    void ClrScr();
    void ClrEol();
    // Relative to the window; positions outside it are ignored.
    void GotoXY(int x, int y);
    int WhereX() const { return cur_x_ - win_x1_ + 1; }
    int WhereY() const { return cur_y_ - win_y1_ + 1; }

    // --- colours ---
    // Foreground 0-15; a value above 15 also sets the blink bit.
    void TextColor(int c);
    // Background 0-7 (higher bits are ignored).
    void TextBackground(int c);
    uint8_t TextAttr() const { return text_attr_; }
    void SetTextAttr(uint8_t attr) { text_attr_ = attr; }

    // --- line output ---
    // Writes code page 437 bytes at the cursor in the current colours,
    // wrapping at the window's right edge and scrolling at its bottom.
    // Control bytes: 7 bell, 8 backspace, 10 line feed (down), 13 return
    // (column 1); every other byte is shown as its glyph.
    void Write(std::string_view bytes);
    void WriteChar(uint8_t ch);
    // Writes a number in plain decimal (no leading blanks).
    void WriteNum(long long n);
    template <std::integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) void Write(T n) {
        WriteNum(static_cast<long long>(n));
    }
    void Write(char) = delete;  // use WriteChar or a string
    // Writes the text and a line end (column 1 of the next row).
    void WriteLn(std::string_view bytes = {});
    template <std::integral T>
    requires(!std::is_same_v<T, char> && !std::is_same_v<T, bool>) void WriteLn(T n) {
        WriteNum(static_cast<long long>(n));
        WriteLn();
    }

    // --- keyboard ---
    // Waits for a key; an extended key gives 0, then its scan code on the
    // next call.
    uint8_t ReadKey();
    bool KeyPressed();
    // One line from the user (code page 437 bytes, no line end). Empty at
    // the end of the input.
    std::string ReadLine();

    // --- speaker and timing ---
    void Sound(int hz);
    void NoSound();
    void Delay(int ms);

    // --- BIOS services ---
    // Video service 01h: cursor start and end line; start line bit 5 (32)
    // hides the cursor.
    void SetCursorLines(uint8_t start_line, uint8_t end_line);
    uint8_t CursorStartLine() const { return cursor_start_; }
    uint8_t CursorEndLine() const { return cursor_end_; }
    bool CursorHidden() const { return (cursor_start_ & 0x20) != 0; }
    uint16_t EquipmentList() const { return equipment_; }
    void SetEquipmentList(uint16_t equipment);
    // Bits 4-5 of the equipment list equal to 3.
    bool MonochromeAdapter() const { return ((equipment_ >> 4) & 3) == 3; }

    // --- text video memory ---
    // The memory that is shown and that line output writes to: monochrome
    // when the equipment list says so, else colour.
    VideoMemory VisibleMemory() const {
        return MonochromeAdapter() ? VideoMemory::kMono : VideoMemory::kColour;
    }
    // Cell (column, row), 1-based. Reading outside 80 x 25 gives a blank
    // cell; writing outside it does nothing.
    Cell Peek(VideoMemory memory, int col, int row) const;
    void Poke(VideoMemory memory, int col, int row, Cell cell);
    Cell Peek(int col, int row) const { return Peek(VisibleMemory(), col, row); }
    const ScreenCells& Memory(VideoMemory memory) const;
    // The characters of a row of the visible memory, columns col1..col2.
    std::string RowText(int row, int col1 = 1, int col2 = kScreenColumns) const;

    // Shows the model now (done by every output call and before every wait;
    // needed only after direct cell writes that nothing else follows).
    void Refresh();

  private:
    ScreenCells& Mem(VideoMemory memory) { return memory == VideoMemory::kMono ? mono_ : colour_; }
    void PutByte(uint8_t ch);
    void NewLine();
    void ScrollUp();
    void Output(std::string_view bytes, bool to_text);

    std::unique_ptr<ConsoleBackend> backend_;
    ScreenCells colour_{};
    ScreenCells mono_{};
    int start_mode_;
    int last_mode_;
    uint16_t equipment_;
    uint8_t start_attr_ = 0x07;
    uint8_t text_attr_ = 0x07;
    int win_x1_ = 1, win_y1_ = 1, win_x2_ = kScreenColumns, win_y2_ = kScreenRows;
    int cur_x_ = 1, cur_y_ = 1;  // absolute screen position
    uint8_t cursor_start_ = 6;
    uint8_t cursor_end_ = 7;
    uint8_t pending_scan_ = 0;
    bool scan_pending_ = false;
    std::optional<Frame> shown_;
    bool screen_shown_ = true;  // the backend shows the model
};

}  // namespace conkit
