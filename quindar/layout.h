// The fixed screen layout of the viewer: the regions of the 640 x 480 screen,
// the button columns on the left edge with their faces and labels, the cursor
// readout boxes and the frame of the cell info box.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "quindar/viewer.h"

namespace quindar {

// An inclusive screen rectangle.
struct Rect {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool Contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
    bool operator==(const Rect&) const = default;
};

// Screen regions.
inline constexpr Rect kLeftColumn{0, 0, 81, 440};
inline constexpr Rect kButtonColumnView{0, 0, 79, 440};  // viewport of the cursor tracking
inline constexpr Rect kReadoutBoxX{30, 10, 50, 20};
inline constexpr Rect kReadoutBoxY{30, 30, 50, 40};
inline constexpr Rect kCellInfoFrame{0, 299, 81, 370};
inline constexpr Rect kCellInfoBox{1, 300, 80, 365};
inline constexpr Rect kMapView{80, 1, 639, 465};

// One line of a button label, written with the shadowed text.
struct Label {
    std::string_view text;
    int x = 0;
    int y = 0;
};

// A button: its face (also its click area) in the face colour over a yellow
// shadow shifted down and right, and one or two label lines.
struct Button {
    Rect face;
    int face_colour = 0;
    std::array<Label, 2> labels;  // a second line with empty text is absent
    int text_colour = 0;
    int shadow_colour = 0;
};

// The shadow bar under a face.
inline constexpr Rect ShadowOf(const Rect& face) {
    return {face.x1 + 2, face.y1 + 2, face.x2 + 1, face.y2 + 1};
}

// Main menu column, in drawing order.
enum class MainButton { kWindow, kView, kStatus, kStands, kInfo, kQuit };
inline constexpr std::array<Button, 6> kMainButtons = {{
    {{10, 100, 70, 130}, 1, {{{"Window ", 16, 115}, {}}}, 4, 15},
    {{10, 150, 70, 180}, 1, {{{" View ", 16, 165}, {}}}, 2, 8},
    {{10, 200, 70, 230}, 6, {{{"Status", 16, 215}, {}}}, 14, 1},
    {{10, 250, 70, 280}, 6, {{{"Stands", 16, 265}, {}}}, 14, 1},
    {{10, 300, 70, 330}, 2, {{{" Info", 16, 315}, {}}}, 15, 1},
    {{10, 350, 70, 380}, 4, {{{" Quit", 16, 365}, {}}}, 15, 1},
}};
inline constexpr const Button& MainButtonOf(MainButton b) {
    return kMainButtons[static_cast<int>(b)];
}
inline constexpr const Rect& FaceOf(MainButton b) { return MainButtonOf(b).face; }

// Map-window menu column, in drawing order; Vectors is drawn only while the
// ships switch is on.
enum class MapButton { kExit, kShips, kZoom, kWhoIs, kVectors };
inline constexpr std::array<Button, 5> kMapButtons = {{
    {{10, 100, 70, 130}, 4, {{{" Exit  ", 16, 115}, {}}}, 14, 1},
    {{10, 150, 70, 180}, 1, {{{"Ships ", 20, 160}, {"On/Off", 16, 170}}}, 2, 8},
    {{10, 250, 70, 280}, 1, {{{"Zoom", 24, 265}, {}}}, 15, 8},
    {{10, 400, 70, 430}, 1, {{{"Who is", 16, 415}, {}}}, 15, 8},
    {{10, 200, 70, 230}, 2, {{{"Vectors", 14, 210}, {"On/Off", 16, 220}}}, 14, 1},
}};
inline constexpr const Button& MapButtonOf(MapButton b) { return kMapButtons[static_cast<int>(b)]; }
inline constexpr const Rect& FaceOf(MapButton b) { return MapButtonOf(b).face; }

// Zoom control column: plain centred labels without shadow text.
struct ZoomButton {
    Rect face;
    int face_colour = 0;
    std::string_view label;
    int label_x = 0;
    int label_y = 0;
    int label_colour = 0;
};
enum class ZoomControl { kUp, kLeft, kRight, kDown, kVectors, kExit };
inline constexpr std::array<ZoomButton, 6> kZoomButtons = {{
    {{25, 110, 45, 120}, 1, "\x1e", 35, 115, 9},
    {{10, 130, 30, 140}, 1, "\x11", 20, 135, 9},
    {{40, 130, 60, 140}, 1, "\x10", 50, 135, 9},
    {{25, 150, 45, 160}, 1, "\x1f", 35, 155, 9},
    {{10, 180, 70, 200}, 2, "vectors", 40, 190, 1},
    {{10, 210, 70, 230}, 4, "EXIT", 40, 220, 15},
}};
inline constexpr const ZoomButton& ZoomButtonOf(ZoomControl b) {
    return kZoomButtons[static_cast<int>(b)];
}
inline constexpr const Rect& FaceOf(ZoomControl b) { return ZoomButtonOf(b).face; }

// Text of a readout box: the decimal cell number, or two blanks for none.
std::string ReadoutText(int cell);

// Drawing. Each hides the pointer while it draws and keeps the caller's text
// settings.
void DrawMainMenuColumn(Viewer& v);
void DrawMapMenuColumn(Viewer& v);
void DrawZoomControlColumn(Viewer& v);
// Writes the two texts into the readout boxes; the caller has set the
// viewport to the button column.
void ShowCellCoordinates(Viewer& v, std::string_view x_text, std::string_view y_text);
// Clears the screen for the first time and sets the text style.
void ClearStartScreen(Viewer& v);

}  // namespace quindar
