#!/usr/bin/env python3
"""Writes the sample galaxy map captures from their planet position lists.

Each galaxyNN.positions file lists the planet cells (X Y, 1-based, row 1 at
the bottom) of an NN x NN map. The capture shows the map as the game prints
it inside an ordinary session: some menu text, then the map in vertical
strips of at most 18 columns, each strip opened by its header line, row
lines from the top row down (label in columns 1-2, cells 4 characters wide
with the planet mark in the centre column), a closing rule and the column
numbers under the strip. The reader finds rows by their label, so the text
between strips never contains the label of the row awaited next.

Run it from anywhere; it rewrites galaxy18/27/36/45.cap beside itself.
"""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
STRIP = 18

# (size, line end, append Ctrl-Z)
SAMPLES = [
    (45, b"\r\n", False),
    (36, b"\r\n", True),
    (27, b"\r\n", False),
    (18, b"\r", True),
]

BEFORE = [
    "",
    "Welcome back, Commander.",
    "You have 2 new messages.",
    "",
    "=== GENERAL COMMAND MENU ===",
    "",
    " (G)alaxy map        (P)lanet reports     (F)leet list",
    " (S)tarbase list     (E)mpire profile     (L)ist empires",
    " (Q)uit to main menu",
    "",
    "General Command (?=help): G",
    "",
    "Print the map of the whole galaxy? (Y/n): Y",
    "",
    "      G A L A X Y   M A P",
    "",
]

BETWEEN = [
    "",
    "[Press <RETURN> to continue]",
    "",
]

AFTER = [
    "",
    "General Command (?=help): Q",
    "",
    "Leaving the general command menu.",
    "Main Command (?=help): X",
    "",
    "Disconnecting... goodbye!",
]


def read_positions(size):
    cells = set()
    with open(os.path.join(HERE, f"galaxy{size}.positions")) as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            x, y = int(line[0]), int(line[1])
            assert 1 <= x <= size and 1 <= y <= size, (size, x, y)
            cells.add((x, y))
    return cells


def rule(width):
    return " -|" + "---|" * width


def strip_lines(size, first, width, cells):
    lines = [rule(width)]
    for y in range(size, 0, -1):
        row = f"{y:2d}|"
        for x in range(first, first + width):
            row += " * |" if (x, y) in cells else "   |"
        lines.append(row)
    lines.append(rule(width))
    lines.append("  " + "".join(f"{x:3d} " for x in range(first, first + width)))
    return lines


def capture_lines(size, cells):
    lines = list(BEFORE)
    first = 1
    while first <= size:
        width = min(STRIP, size - first + 1)
        if first > 1:
            lines += BETWEEN
        lines += strip_lines(size, first, width, cells)
        first += width
    return lines + AFTER


def main():
    for size, eol, ctrl_z in SAMPLES:
        cells = read_positions(size)
        data = b"".join(line.encode("ascii") + eol for line in capture_lines(size, cells))
        if ctrl_z:
            data += b"\x1a"
        with open(os.path.join(HERE, f"galaxy{size}.cap"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
