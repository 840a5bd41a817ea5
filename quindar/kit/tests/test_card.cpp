/*
 * Draws a fixed picture that uses a wide spread of the Graph's drawing operations and both fonts,
 * for comparison with a golden image. DrawTestCard clears the screen, sets palette entry 13 and
 * the background, then runs the section helpers in a fixed order on the one Graph. Each helper
 * sets the text style, justification and colour it needs, and every helper that narrows the
 * viewport sets it back before returning, so the next one draws in screen coordinates. Order
 * matters where sections touch: ImagesAndClearing copies pixels that Shapes drew.
 */
#include "test_card.h"

#include <string>
#include <vector>

namespace kit {

namespace {

// Three sizes of the default font; the size-3 label sits at x 400, on the right.
void Title(Graph& g) {
    g.SetTextStyle(kDefaultFont, kHorizDir, 2);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(15);
    g.OutTextXY(8, 4, "Quindar kit test card");
    g.SetTextStyle(kDefaultFont, kHorizDir, 3);
    g.SetColor(14);
    g.OutTextXY(400, 0, "16 col");
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetColor(7);
    g.OutTextXY(8, 24, "640 x 480, default 8x8 font at sizes 1, 2 and 3");
}

// Sixteen bars 40 pixels wide fill the 640 columns: colour c spans x 40c to 40c + 39, so colour 15
// covers 600 to 639. Labels centre on 40c + 20 and use colour 0 on bar 15 so they differ from it.
void PaletteStrip(Graph& g) {
    g.SetTextStyle(kSmallFont, kHorizDir, 2);
    g.SetTextJustify(kCenterText, kCenterText);
    for (int c = 0; c < 16; ++c) {
        g.SetFillStyle(kSolidFill, c);
        g.Bar(c * 40, 36, c * 40 + 39, 55);
        g.SetColor(c == 15 ? 0 : 15);
        g.OutTextXY(c * 40 + 20, 46, std::to_string(c));
    }
}

// Code c goes to column c % 32 and row c / 32, 10 pixels across and 11 down, so code 255 starts at
// (314, 81), inside the 328 by 90 viewport.
void CodePageTable(Graph& g) {
    g.SetViewPort(4, 60, 331, 149, true);
    g.SetColor(9);
    g.Rectangle(0, 0, 327, 89);
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(15);
    for (int code = 0; code < 256; ++code) {
        std::string one(1, static_cast<char>(code));
        g.OutTextXY(4 + (code % 32) * 10, 4 + (code / 32) * 11, one);
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

void SmallFontSamples(Graph& g) {
    // The small font at sizes 4, 2 and 6, clipped to the right half of the band below the strip.
    g.SetViewPort(340, 60, 639, 149, true);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetColor(11);
    g.OutTextXY(2, 2, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    g.OutTextXY(2, 12, "abcdefghijklmnopqrstuvwxyz");
    g.OutTextXY(2, 22, "0123456789 .,:;!?-+*/()%$#&@");
    g.SetColor(14);
    g.OutTextXY(2, 34, "ARM.1234 BAT.56 99% MP:120");
    g.SetTextStyle(kSmallFont, kHorizDir, 2);
    g.SetColor(10);
    g.OutTextXY(2, 46, "Size 2: THE QUICK BROWN FOX 0123456789");
    g.SetTextStyle(kSmallFont, kHorizDir, 6);
    g.SetColor(13);
    g.OutTextXY(2, 58, "Size 6 Hershey");
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

// A cell info box as the viewer draws it: lines 10 pixels apart, centred.
void InfoBox(Graph& g) {
    g.SetColor(11);
    g.Rectangle(339, 159, 420, 230);
    g.SetViewPort(340, 160, 419, 225, true);
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kCenterText, kCenterText);
    const char* lines[] = {"ALPHA CENTAUR", "Yours", "ARM.9998", "BAT.120", "100%", "MP:45"};
    int colours[] = {14, 15, 14, 14, 14, 14};
    for (int i = 0; i < 6; ++i) {
        g.SetColor(colours[i]);
        g.OutTextXY(40, 10 + 10 * i, lines[i]);
    }
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

// A corner of the galaxy grid: 12 x 10 cells with two-digit labels.
void MiniGrid(Graph& g) {
    g.SetViewPort(430, 155, 639, 300, true);
    g.ClearViewPort();
    g.SetTextStyle(kSmallFont, kHorizDir, 2);
    g.SetTextJustify(kCenterText, kCenterText);
    // Fourteen vertical lines at x = 12i and rows starting at y = 10i - 9 make the cells; column
    // labels 31 to 44 run along the bottom and row labels 33 to 45 up the left.
    for (int i = 1; i <= 14; ++i) {
        g.SetColor(1);
        g.Line(12 * i, 1, 12 * i, 130);
        if (i <= 14) g.Line(1, 10 * i - 9, 12 * 15, 10 * i - 9);
        g.SetColor(14);
        g.OutTextXY(12 * i + 6, 136, std::to_string(i + 30));
        if (i <= 13) g.OutTextXY(6, 135 - 10 * i, std::to_string(i + 32));
    }
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetColor(10);
    // Markers sit at cell centres 12 * col + 6, 127 - 10 * row for cells 3 and 5; the two in cell
    // 5 are offset 3 pixels each way so both show.
    g.OutTextXY(12 * 3 + 6, 127 - 10 * 3, "*");
    g.SetColor(13);
    g.OutTextXY(12 * 5 + 6 - 3, 127 - 10 * 5 - 3, std::string(1, static_cast<char>(254)));
    g.SetColor(15);
    g.OutTextXY(12 * 5 + 6 + 3, 127 - 10 * 5 + 3, std::string(1, static_cast<char>(7)));
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

void Shapes(Graph& g) {
    g.SetViewPort(4, 160, 330, 300, true);
    g.SetColor(12);
    g.Rectangle(0, 0, 326, 140);
    // Line styles and a thick line.
    int styles[] = {kSolidLn, kDottedLn, kCenterLn, kDashedLn};
    for (int i = 0; i < 4; ++i) {
        // Four line styles on rows 6 pixels apart, each in its own colour from 10 to 13.
        g.SetLineStyle(styles[i], 0, kNormWidth);
        g.SetColor(10 + i);
        g.Line(6, 8 + 6 * i, 120, 8 + 6 * i);
    }
    g.SetLineStyle(kUserBitLn, 0xA0A0, kNormWidth);
    g.Line(6, 32, 120, 32);
    g.SetLineStyle(kSolidLn, 0, kThickWidth);
    g.SetColor(15);
    g.Line(6, 40, 120, 60);
    g.SetLineStyle(kSolidLn, 0, kNormWidth);
    g.Line(6, 70, 120, 130);
    g.Line(120, 70, 6, 130);
    // Bar, and Bar3D with and without depth.
    g.SetFillStyle(kSolidFill, 4);
    g.Bar(130, 8, 170, 40);
    g.SetColor(14);
    // Bar3D with depth 0 and no top, then depth 8 with a top, then with an empty fill style.
    g.Bar3D(180, 8, 220, 40, 0, false);
    g.SetFillStyle(kSolidFill, 2);
    g.Bar3D(230, 16, 262, 40, 8, true);
    g.SetFillStyle(kEmptyFill, 3);
    g.Bar3D(280, 8, 315, 40, 0, false);
    // Filled ellipses.
    g.SetFillStyle(kSolidFill, 9);
    g.SetColor(15);
    g.FillEllipse(160, 80, 28, 18);
    g.SetFillStyle(kSolidFill, 5);
    g.SetColor(13);
    g.FillEllipse(220, 80, 10, 10);
    g.FillEllipse(250, 80, 3, 12);
    // XOR rubber band over the bar and the ellipse.
    g.SetWriteMode(kXorPut);
    g.SetColor(15);
    g.Rectangle(125, 30, 200, 95);
    g.Line(125, 100, 320, 60);
    g.SetWriteMode(kCopyPut);
    // The current position carries a label.
    g.MoveTo(130, 112);
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(7);
    // GetX and GetY read back the MoveTo, so the label starts at (130, 112) in viewport
    // coordinates.
    g.OutTextXY(g.GetX(), g.GetY(), "MoveTo here");
    // Clipping at the viewport edge: lines and an ellipse run past it.
    g.SetColor(11);
    // The viewport is 327 by 141, so this line, ending at x 400, and the ellipse at x 320 with
    // radius 20, which also reaches y 155, run past its edges and are clipped.
    g.Line(280, 50, 400, 130);
    g.SetFillStyle(kSolidFill, 6);
    g.FillEllipse(320, 125, 20, 30);
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
}

// Text cut by a viewport: the default font leaves out whole characters, the
// small font is clipped pixel by pixel.
void TextClipping(Graph& g) {
    g.SetColor(8);
    g.Rectangle(3, 309, 206, 350);
    g.SetViewPort(4, 310, 205, 349, true);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetColor(15);
    // Starting at x -4 puts the first characters partly left of the viewport.
    g.OutTextXY(-4, 3, "Clipped default font text runs past");
    g.OutTextXY(-4, 16, "Left side");
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetColor(10);
    g.OutTextXY(-3, 28, "Stroked text runs past the edge here");
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), true);
    // Justification: left, centre and right of a marked point.
    g.SetColor(12);
    // One marker line at x 320, then the same word at that point with left, centre and right
    // justification, 8 pixels apart, in each font.
    g.Line(320, 305, 320, 355);
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    int just[] = {kLeftText, kCenterText, kRightText};
    for (int i = 0; i < 3; ++i) {
        g.SetTextJustify(just[i], kCenterText);
        g.SetColor(15);
        g.OutTextXY(320, 310 + 8 * i, "Just");
    }
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    for (int i = 0; i < 3; ++i) {
        g.SetTextJustify(just[i], kCenterText);
        g.SetColor(11);
        g.OutTextXY(320, 336 + 8 * i, "Just");
    }
}

// GetImage, PutImage and ClearViewPort: the ellipse corner is copied twice,
// then the middle of one copy is cleared.
void ImagesAndClearing(Graph& g) {
    ViewPortType saved = g.GetViewSettings();
    // The image covers 130 to 200 by 220 to 260, where Shapes drew the filled ellipse and the XOR
    // rectangle. The first copy lands at (420, 310) in screen coordinates; in the next viewport
    // (100, 20) means (600, 330), and the 71-pixel-wide copy runs past x 639.
    std::vector<uint8_t> image(g.ImageSize(130, 220, 200, 260));
    g.GetImage(130, 220, 200, 260, image);
    g.PutImage(420, 310, image, kCopyPut);
    g.SetViewPort(500, 310, 639, 360, true);
    g.PutImage(0, 0, image, kCopyPut);
    g.PutImage(100, 20, image, kCopyPut);  // cut at the viewport edge
    g.SetViewPort(520, 320, 550, 340, true);
    // Clears 520 to 550 by 320 to 340, inside the copy placed at (500, 310).
    g.ClearViewPort();
    g.SetViewPort(saved.x1, saved.y1, saved.x2, saved.y2, saved.clip);
}

void Footer(Graph& g) {
    g.SetColor(3);
    g.Line(0, 368, 639, 368);
    g.SetTextStyle(kSmallFont, kHorizDir, 4);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(15);
    g.OutTextXY(8, 376, "Palette 13 shows EGA colour 45 after SetPalette(13, 45).");
    g.SetFillStyle(kSolidFill, 13);
    // The bar uses entry 13, the one SetPalette changed.
    g.Bar(8, 392, 60, 410);
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetColor(15);
    g.OutTextXY(70, 397, "Box drawing: \xC9\xCD\xCB\xCD\xBB \xDA\xC4\xC2\xC4\xBF \xB0\xB1\xB2\xDB");
    g.SetColor(14);
    g.SetTextJustify(kCenterText, kCenterText);
    g.OutTextXY(320, 440, "\x1E \x11 \x10 \x1F  arrows   \xFE fleet  \x07 base  * planet");
    // The last pixels at the screen corners.
    g.PutPixel(0, 479, 15);
    g.PutPixel(639, 479, 15);
    g.PutPixel(639, 0, 15);
}

}  // namespace

void DrawTestCard(Graph& g) {
    g.ClearDevice();
    g.SetPalette(13, 45);
    g.SetBkColor(0);
    Title(g);
    PaletteStrip(g);
    CodePageTable(g);
    SmallFontSamples(g);
    InfoBox(g);
    MiniGrid(g);
    Shapes(g);
    TextClipping(g);
    ImagesAndClearing(g);
    Footer(g);
    // Whatever the last helper set, the card ends in the default font, left-top justified, in
    // colour 15.
    g.SetTextStyle(kDefaultFont, kHorizDir, 1);
    g.SetTextJustify(kLeftText, kTopText);
    g.SetColor(15);
}

}  // namespace kit
