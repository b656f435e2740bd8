#!/usr/bin/env python3
"""Draws the harmonic processors' page bitmaps as BMP files: the pad with its black border, the
link images and the axis button images.

Usage: make_harmonic_bitmaps.py OUT_DIR PAGE_TEMPLATE_DIR; the canvas is the page template's own.
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, sys.argv[2])
import make_page_bitmaps as page  # noqa: E402

BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
GREEN = (0, 255, 0)
GREY = (192, 192, 192)
YELLOW = (255, 255, 0)


def fill(canvas, x_first, x_last, y_first, y_last, colour):
    """Fills the pixels x_first..x_last, y_first..y_last, both ends included."""
    canvas.fill(x_first, y_first, x_last + 1, y_last + 1, colour)


def pad():
    canvas = page.Canvas(380, 246, BLACK)
    fill(canvas, 1, 378, 1, 244, BLUE)
    return canvas


def link(broken):
    canvas = page.Canvas(25, 14, GREY)
    if broken:
        fill(canvas, 1, 8, 5, 8, YELLOW)
        fill(canvas, 16, 23, 5, 8, YELLOW)
    else:
        fill(canvas, 1, 23, 5, 8, YELLOW)
    return canvas


def axis(kind):
    canvas = page.Canvas(32, 32, BLACK)
    if kind == "x":
        fill(canvas, 1, 30, 1, 10, GREEN)
        fill(canvas, 11, 30, 11, 30, BLUE)
    elif kind == "y":
        fill(canvas, 1, 9, 1, 30, GREEN)
        fill(canvas, 10, 30, 11, 30, BLUE)
    else:
        fill(canvas, 11, 30, 11, 30, BLUE)
    return canvas


def main(out_dir):
    out = Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    pad().save(out / "harmonic_pad.bmp")
    link(False).save(out / "harmonic_link_on.bmp")
    link(True).save(out / "harmonic_link_off.bmp")
    for kind in ("x", "y", "none"):
        axis(kind).save(out / f"harmonic_axis_{kind}.bmp")


if __name__ == "__main__":
    main(sys.argv[1])
