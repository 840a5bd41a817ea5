#!/usr/bin/env python3
"""Writes the colour form of a sample capture, as a terminal program that
logs "raw" saves a session played with colours on.

    make_colour_capture.py PLAIN.cap COLOUR.cap

The text is the plain capture's, line for line, with the codes a colour
BBS session sends around it: a clear screen at the start, a colour (SGR)
at the start of every line, a brighter one for the value after a label's
colon, red planet marks on the galaxy map, blinking prompts, an erase to the end of the line (ESC [ K) after
each line, runs of four blanks or more sent as a cursor forward
(ESC [ n C), and now and then the character set chosen again (ESC ( B).
Read by the converters, it gives the same files as the plain capture.

The choices follow the line numbers, so the output is the same on every
run. It rewrites COLOUR.cap only.
"""
import re
import sys

ESC = b"\x1b"
COLOURS = [b"0;36", b"0;32", b"1;33", b"0;37;44", b"1;37", b"0;35"]


def sgr(code):
    return ESC + b"[" + code + b"m"


def cursor_forward(run):
    """A run of blanks sent as a cursor move."""
    return ESC + b"[" + str(len(run.group(0))).encode() + b"C"


def colour_line(number, text):
    out = b""
    if number % 11 == 0:
        out += ESC + b"(B"
    out += sgr(COLOURS[number % len(COLOURS)])
    if b"More?" in text or text.rstrip().endswith(b"->"):
        out += sgr(b"5")
    label = re.match(rb"^([^:]{2,40}?:)( +)(\S)", text)
    if label and number % 3 != 0:
        # The value after the label in another colour.
        head = label.group(1) + label.group(2)
        text = head + sgr(b"1;37") + text[len(head):]
    if re.match(rb"^ *\d+\|", text):
        # A map row: the planet marks in red, the grid in the line's colour.
        text = text.replace(b"*", sgr(b"1;31") + b"*" + sgr(COLOURS[number % len(COLOURS)]))
    text = re.sub(rb" {4,}", cursor_forward, text)
    if number % 5 == 0:
        # One blank between two words as a move without a figure.
        text = re.sub(rb"(?<=\w) (?=\w)", ESC + b"[C", text, count=1)
    out += text
    return out + sgr(b"0") + ESC + b"[K"


def main():
    plain, colour = sys.argv[1], sys.argv[2]
    data = open(plain, "rb").read()
    lines = data.split(b"\r\n")
    last = lines.pop()  # the text after the last line end, if any
    out = ESC + b"[2J" + ESC + b"[H" + ESC + b"[?7h"
    out += b"".join(colour_line(i, line) + b"\r\n" for i, line in enumerate(lines))
    if last:
        out += colour_line(len(lines), last)
    out += sgr(b"0")
    open(colour, "wb").write(out)


if __name__ == "__main__":
    main()
