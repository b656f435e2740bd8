#!/usr/bin/env python3
"""Draws the mid/side matrix's ModeToggle images (IN and OUT, straight and crossed) as BMP files.

Usage: make_mode_toggle_bitmaps.py OUT_DIR PAGE_TEMPLATE_DIR; the canvas and the lettering are
the page template's own.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
import make_page_bitmaps as page  # noqa: E402

page.GLYPHS.update({
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
})

WIDTH, HEIGHT = 52, 30
INK = (0, 0, 0)
LINK = (0, 0, 200)
TOP, BOTTOM = 4, 18


def box(canvas, left, top, letter):
    canvas.fill(left, top, left + 9, top + 9, INK)
    canvas.fill(left + 1, top + 1, left + 8, top + 8, (255, 255, 255))
    page.draw_text(canvas, letter, left + 2, top + 1, 1, INK)


def line(canvas, x0, y0, x1, y1):
    steps = max(abs(x1 - x0), abs(y1 - y0))
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i // steps
        y = y0 + (y1 - y0) * i // steps
        canvas.fill(x, y, x + 1, y + 2, LINK)


def arrow(canvas, left, middle):
    canvas.fill(left, middle - 1, left + 6, middle + 1, INK)
    for i in range(3):
        canvas.fill(left + 6 + i, middle - 3 + i, left + 7 + i, middle + 3 - i, INK)


def links(canvas, left, right, crossed):
    a, b = (TOP + 4, BOTTOM + 4) if not crossed else (BOTTOM + 4, TOP + 4)
    line(canvas, left, TOP + 4, right, a)
    line(canvas, left, BOTTOM + 4, right, b)


def input_image(crossed):
    canvas = page.Canvas(WIDTH, HEIGHT, page.BUTTON_FACE)
    page.draw_text(canvas, "IN", 1, 3, 1, INK)
    arrow(canvas, 2, 20)
    box(canvas, 17, TOP, "M")
    box(canvas, 17, BOTTOM, "S")
    box(canvas, 41, TOP, "L")
    box(canvas, 41, BOTTOM, "R")
    links(canvas, 26, 40, crossed)
    return canvas


def output_image(crossed):
    canvas = page.Canvas(WIDTH, HEIGHT, page.BUTTON_FACE)
    box(canvas, 1, TOP, "L")
    box(canvas, 1, BOTTOM, "R")
    box(canvas, 23, TOP, "L")
    box(canvas, 23, BOTTOM, "R")
    links(canvas, 10, 22, crossed)
    page.draw_text(canvas, "OUT", 34, 3, 1, INK)
    arrow(canvas, 38, 20)
    return canvas


def main(out_dir):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    input_image(False).save(out / "sumdiff_input_straight.bmp")
    input_image(True).save(out / "sumdiff_input_crossed.bmp")
    output_image(False).save(out / "sumdiff_output_straight.bmp")
    output_image(True).save(out / "sumdiff_output_crossed.bmp")


if __name__ == "__main__":
    main(sys.argv[1])
