#!/usr/bin/env python3
"""Draws the page template's bitmaps (logo, pad, link and axis images) as 24-bit BMP files."""
import math
import struct
import sys
from pathlib import Path

BUTTON_FACE = (212, 208, 200)
PAD_BLUE = (0, 0, 255)
LIT_GREEN = (0, 230, 60)
LINK_YELLOW = (255, 220, 0)


class Canvas:
    def __init__(self, width, height, colour):
        self.width, self.height = width, height
        self.pixels = [[colour] * width for _ in range(height)]

    def fill(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = colour

    def save(self, path):
        row_bytes = (self.width * 3 + 3) & ~3
        image = bytearray()
        for row in reversed(self.pixels):
            line = b"".join(bytes((b, g, r)) for (r, g, b) in row)
            image += line + b"\0" * (row_bytes - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(image),
                           2835, 2835, 0, 0)
        Path(path).write_bytes(header + info + image)


# 5 x 7 capitals for the logo's lettering, one string of five bits per row.
GLYPHS = {
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "V": ["10001", "10001", "10001", "10001", "01010", "01010", "00100"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "-": ["00000", "00000", "00000", "01110", "00000", "00000", "00000"],
}


def draw_text(canvas, text, left, top, scale, colour):
    x = left
    for letter in text:
        for row, bits in enumerate(GLYPHS[letter]):
            for column, bit in enumerate(bits):
                if bit == "1":
                    canvas.fill(x + column * scale, top + row * scale,
                                x + (column + 1) * scale, top + (row + 1) * scale, colour)
        x += 6 * scale


def logo():
    canvas = Canvas(121, 58, (0, 0, 0))
    for y in range(58):
        shade = y / 57
        canvas.fill(0, y, 121, y + 1, (int(16 + 20 * shade), int(28 + 40 * shade),
                                       int(60 + 70 * shade)))
    # Two waves drifting apart: the stereo image opening up.
    for x in range(4, 117):
        phase = (x - 4) / 113 * 3 * math.pi
        spread = 3 + 6 * (x - 4) / 113
        for offset, colour in ((-spread, (120, 220, 255)), (spread, (255, 190, 90))):
            y = int(round(40 + offset * math.sin(phase)))
            canvas.fill(x, y, x + 1, y + 2, colour)
    draw_text(canvas, "CORVANE", 8, 6, 2, (240, 244, 250))
    draw_text(canvas, "DX", 94, 6, 2, (255, 190, 90))
    return canvas


def axis_image(lit_top, lit_left):
    # The button shows only the middle of the image, so the picture keeps to the centre.
    canvas = Canvas(32, 32, BUTTON_FACE)
    canvas.fill(8, 9, 24, 23, (64, 64, 64))
    canvas.fill(9, 10, 23, 22, PAD_BLUE)
    if lit_top:
        canvas.fill(8, 9, 24, 12, LIT_GREEN)
    if lit_left:
        canvas.fill(8, 9, 11, 23, LIT_GREEN)
    canvas.fill(15, 15, 18, 18, (192, 192, 192))
    return canvas


def link_image(broken):
    canvas = Canvas(25, 14, BUTTON_FACE)
    canvas.fill(2, 5, 23, 9, LINK_YELLOW)
    canvas.fill(2, 9, 23, 10, (150, 120, 0))
    if broken:
        canvas.fill(11, 4, 14, 11, BUTTON_FACE)
    return canvas


def main(out_dir):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    logo().save(out / "page_logo.bmp")
    Canvas(380, 246, PAD_BLUE).save(out / "page_pad.bmp")
    link_image(False).save(out / "page_link_on.bmp")
    link_image(True).save(out / "page_link_off.bmp")
    axis_image(True, False).save(out / "page_axis_x.bmp")
    axis_image(False, True).save(out / "page_axis_y.bmp")
    axis_image(False, False).save(out / "page_axis_none.bmp")


if __name__ == "__main__":
    main(sys.argv[1])
