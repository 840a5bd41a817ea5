#!/usr/bin/env python3
"""Generates the built-in fonts of the graphics library.

- fonts/font8x8_data.cpp: the 8 x 8 bitmap font, all 256 code-page-437
  characters, taken from the console-setup VGA8 console fonts (PSF with a
  Unicode table; Debian package console-setup-linux).
- fonts/small_font_data.cpp: the small stroked font, characters 32-126, taken
  from the Hershey simplex sans font futural.jhf (Debian package
  hershey-fonts-data).

The generated files are committed, so the build needs neither the packages nor
this script. Run it again only to change the fonts:
  tools/make_fonts.py [consolefonts-dir] [hershey-dir]
"""
import gzip
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "fonts")

# Code page 437 to Unicode, codes 0-255 (0 and 255 are blanks).
CP437 = (
    [0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
     0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
     0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
     0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC]
    + list(range(0x20, 0x7F)) + [0x2302] +
    [0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,
     0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
     0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
     0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
     0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
     0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
     0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
     0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
     0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
     0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
     0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
     0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
     0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
     0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
     0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
     0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0])
assert len(CP437) == 256

# Other code points that draw the same glyph, for fonts that lack the first.
ALIASES = {0x2022: [0x2219, 0x00B7], 0x2219: [0x2022, 0x00B7], 0x25A0: [0x25AA, 0x25FC],
           0x00A0: [0x0020], 0x2302: [0x2206], 0x03B2: [0x00DF], 0x00DF: [0x03B2],
           0x00B5: [0x03BC], 0x03A9: [0x2126], 0x25BA: [0x25B6], 0x25C4: [0x25C0]}


# The few code-page-437 characters that none of the VGA8 fonts has, drawn here
# by hand: peseta sign, reversed not sign, infinity, intersection, identical to.
HAND_DRAWN = {
    0x20A7: ["XXX.....", "X..X....", "X..X.X..", "XXX.XXX.", "X....X..", "X....X.X",
             "X.....X.", "........"],
    0x2310: ["........", "........", "........", "XXXXXX..", "X.......", "X.......",
             "........", "........"],
    0x221E: ["........", "........", ".XX.XX..", "X..X..X.", "X..X..X.", ".XX.XX..",
             "........", "........"],
    0x2229: ["........", ".XXXX...", "XX..XX..", "XX..XX..", "XX..XX..", "XX..XX..",
             "XX..XX..", "........"],
    0x2261: ["........", "XXXXXX..", "........", "XXXXXX..", "........", "XXXXXX..",
             "........", "........"],
}


# The solid triangles: the VGA8 fonts show arrows in their place.
HAND_DRAWN.update({
    0x25BA: ["X.......", "XXX.....", "XXXXX...", "XXXXXXX.", "XXXXX...", "XXX.....",
             "X.......", "........"],
    0x25C4: ["......X.", "....XXX.", "..XXXXX.", "XXXXXXX.", "..XXXXX.", "....XXX.",
             "......X.", "........"],
    0x25B2: ["........", "...X....", "...X....", "..XXX...", "..XXX...", ".XXXXX..",
             "XXXXXXX.", "........"],
    0x25BC: ["........", "XXXXXXX.", ".XXXXX..", "..XXX...", "..XXX...", "...X....",
             "...X....", "........"],
})

# Box drawing: the VGA8 fonts draw double lines as single ones, so all the
# code-page-437 box characters are drawn here from their arms: (up, down,
# left, right), each 0 (none), 1 (single) or 2 (double).
BOX_ARMS = {
    0x2502: (1, 1, 0, 0), 0x2524: (1, 1, 1, 0), 0x2561: (1, 1, 2, 0), 0x2562: (2, 2, 1, 0),
    0x2556: (0, 2, 1, 0), 0x2555: (0, 1, 2, 0), 0x2563: (2, 2, 2, 0), 0x2551: (2, 2, 0, 0),
    0x2557: (0, 2, 2, 0), 0x255D: (2, 0, 2, 0), 0x255C: (2, 0, 1, 0), 0x255B: (1, 0, 2, 0),
    0x2510: (0, 1, 1, 0), 0x2514: (1, 0, 0, 1), 0x2534: (1, 0, 1, 1), 0x252C: (0, 1, 1, 1),
    0x251C: (1, 1, 0, 1), 0x2500: (0, 0, 1, 1), 0x253C: (1, 1, 1, 1), 0x255E: (1, 1, 0, 2),
    0x255F: (2, 2, 0, 1), 0x255A: (2, 0, 0, 2), 0x2554: (0, 2, 0, 2), 0x2569: (2, 0, 2, 2),
    0x2566: (0, 2, 2, 2), 0x2560: (2, 2, 0, 2), 0x2550: (0, 0, 2, 2), 0x256C: (2, 2, 2, 2),
    0x2567: (1, 0, 2, 2), 0x2568: (2, 0, 1, 1), 0x2564: (0, 1, 2, 2), 0x2565: (0, 2, 1, 1),
    0x2559: (2, 0, 0, 1), 0x2558: (1, 0, 0, 2), 0x2552: (0, 1, 0, 2), 0x2553: (0, 2, 0, 1),
    0x256B: (2, 2, 1, 1), 0x256A: (1, 1, 2, 2), 0x2518: (1, 0, 1, 0), 0x250C: (0, 1, 0, 1),
}
SINGLE = 3          # row and column of a single line
DOUBLE = (2, 5)     # rows and columns of the two lines of a double line


def box_glyph(arms):
    up, down, left, right = arms
    vertical = max(up, down)
    horizontal = max(left, right)
    # Double arms are bands between their two lines; the lines are the edge
    # of the union of the bands, so corners and joins close properly.
    band = set()

    def reach(perpendicular):
        # How far a double arm reaches into the middle: across a double
        # perpendicular band, up to a single perpendicular line, or to the
        # middle.
        if perpendicular == 2:
            return DOUBLE
        return (SINGLE, SINGLE)

    lo, hi = reach(vertical)
    for y in range(DOUBLE[0], DOUBLE[1] + 1):
        if left == 2:
            band.update((x, y) for x in range(0, hi + 1))
        if right == 2:
            band.update((x, y) for x in range(lo, 8))
    lo, hi = reach(horizontal)
    for x in range(DOUBLE[0], DOUBLE[1] + 1):
        if up == 2:
            band.update((x, y) for y in range(0, hi + 1))
        if down == 2:
            band.update((x, y) for y in range(lo, 8))
    on = set()
    for (x, y) in band:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                inside_glyph = 0 <= nx < 8 and 0 <= ny < 8
                if inside_glyph and (nx, ny) not in band:
                    on.add((x, y))
    # Single arms run from the edge to the middle, or to the first double line
    # they meet.
    def run(points):
        for p in points:
            on.add(p)
            if p in band:
                return
    if up == 1:
        run([(SINGLE, y) for y in range(0, SINGLE + 1)])
    if down == 1:
        run([(SINGLE, y) for y in range(7, SINGLE - 1, -1)])
    if left == 1:
        run([(x, SINGLE) for x in range(0, SINGLE + 1)])
    if right == 1:
        run([(x, SINGLE) for x in range(7, SINGLE - 1, -1)])
    return bytes(sum(0x80 >> x for x in range(8) if (x, y) in on) for y in range(8))


def hand_drawn(u):
    return bytes(int(row.replace("X", "1").replace(".", "0"), 2) for row in HAND_DRAWN[u])


def read_psf(path):
    """Returns (glyph height, {unicode: glyph rows}) of a PSF1 or PSF2 font."""
    data = gzip.open(path).read() if path.endswith(".gz") else open(path, "rb").read()
    glyphs = {}
    if data[:2] == b"\x36\x04":
        mode, height = data[2], data[3]
        count = 512 if mode & 1 else 256
        base = 4
        rows = [data[base + i * height: base + (i + 1) * height] for i in range(count)]
        table = data[base + count * height:]
        if not mode & 2:
            return height, {i: rows[i] for i in range(count)}
        pos = 0
        for i in range(count):
            while True:
                u = table[pos] | (table[pos + 1] << 8)
                pos += 2
                if u == 0xFFFF:
                    break
                if u != 0xFFFE:
                    glyphs.setdefault(u, rows[i])
        return height, glyphs
    raise SystemExit(f"{path}: only PSF1 fonts are read here")


def make_font8x8(consolefonts):
    sources = ["Uni2-VGA8.psf.gz", "Uni1-VGA8.psf.gz", "Lat15-VGA8.psf.gz",
               "Lat2-VGA8.psf.gz", "Greek-VGA8.psf.gz", "Lat38-VGA8.psf.gz"]
    fonts = []
    for name in sources:
        height, glyphs = read_psf(os.path.join(consolefonts, name))
        assert height == 8, name
        fonts.append(glyphs)
    table, missing = [], []
    for code, u in enumerate(CP437):
        if u == 0:
            table.append(bytes(8))
            continue
        rows = None
        if u in BOX_ARMS:
            rows = box_glyph(BOX_ARMS[u])
        elif u in HAND_DRAWN:
            rows = hand_drawn(u)
        for cand in ([u] + ALIASES.get(u, [])) if rows is None else []:
            for glyphs in fonts:
                if cand in glyphs:
                    rows = glyphs[cand]
                    break
            if rows is not None:
                break
        if rows is None:
            missing.append(f"{code} U+{u:04X}")
            rows = bytes(8)
        table.append(rows)
    if missing:
        print("no glyph for:", ", ".join(missing), file=sys.stderr)
    with open(os.path.join(OUT, "font8x8_data.cpp"), "w") as f:
        f.write("// Generated by tools/make_fonts.py from the console-setup VGA8 console\n"
                "// fonts; see fonts/LICENSE-font8x8.txt. Do not edit.\n"
                '#include "kit/fonts/fonts.h"\n\nnamespace kit::fonts {\n\n'
                "// Eight rows per character, top row first; bit 7 is the leftmost pixel.\n"
                "const uint8_t kFont8x8[256][8] = {\n")
        for code, rows in enumerate(table):
            f.write("    {" + ", ".join(f"0x{b:02X}" for b in rows) + f"}},  // {code}\n")
        f.write("};\n\n}  // namespace kit::fonts\n")
    return missing


def read_jhf(path):
    """Returns the glyphs of a Hershey .jhf file, in file order, as
    (left, right, strokes) with each stroke a list of (x, y)."""
    text = open(path).read().replace("\r", "")
    glyphs = []
    pos = 0
    while pos < len(text):
        if text[pos] == "\n":
            pos += 1
            continue
        count = int(text[pos + 5: pos + 8])
        pos += 8
        chars = []
        while len(chars) < 2 * count:
            if text[pos] != "\n":
                chars.append(text[pos])
            pos += 1
        left, right = ord(chars[0]) - ord("R"), ord(chars[1]) - ord("R")
        strokes, stroke = [], []
        for i in range(2, len(chars), 2):
            if chars[i] == " " and chars[i + 1] == "R":
                if stroke:
                    strokes.append(stroke)
                stroke = []
            else:
                stroke.append((ord(chars[i]) - ord("R"), ord(chars[i + 1]) - ord("R")))
        if stroke:
            strokes.append(stroke)
        glyphs.append((left, right, strokes))
    return glyphs


def make_small_font(hershey):
    # The file holds characters 32 to 126, then a test pattern.
    glyphs = read_jhf(os.path.join(hershey, "futural.jhf"))[:95]
    points, index = [], []
    for left, right, strokes in glyphs:
        first = len(points)
        for stroke in strokes:
            points.append(None)  # pen up: the next point starts a stroke
            points.extend(stroke)
        index.append((left, right, first, len(points) - first))
    with open(os.path.join(OUT, "small_font_data.cpp"), "w") as f:
        f.write("// Generated by tools/make_fonts.py from the Hershey simplex font\n"
                "// (futural.jhf); see fonts/LICENSE-small-font.txt. Do not edit.\n"
                '#include "kit/fonts/fonts.h"\n\nnamespace kit::fonts {\n\n'
                "// Glyph coordinates: x to the right, y downwards, baseline at y = 9,\n"
                "// capital height from y = -12. A point with x = kPenUp starts a stroke.\n"
                "const StrokePoint kSmallFontPoints[] = {\n")
        for i in range(0, len(points), 8):
            chunk = points[i:i + 8]
            f.write("    " + " ".join("{kPenUp, 0}," if p is None else f"{{{p[0]}, {p[1]}}},"
                                       for p in chunk) + "\n")
        f.write("};\n\n// Characters 32 to 126.\nconst StrokeGlyph kSmallFontGlyphs[95] = {\n")
        for code, (left, right, first, count) in enumerate(index, start=32):
            f.write(f"    {{{left}, {right}, {first}, {count}}},  // {code}\n")
        f.write("};\n\n}  // namespace kit::fonts\n")


def main():
    consolefonts = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/consolefonts"
    hershey = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/hershey-fonts"
    missing = make_font8x8(consolefonts)
    make_small_font(hershey)
    if missing:
        sys.exit(1)


if __name__ == "__main__":
    main()
