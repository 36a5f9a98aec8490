#!/usr/bin/env python3
"""Draws the 256 x 256 application icon for desktops and software centres: the program's
32 x 32 window icon (tools/make_pictures.py) with every pixel drawn as an 8 x 8 block, so
the large icon is the same picture, with the same palette, at eight times the size.
Usage: packaging/make_icon.py [output-file]   (default: packaging/icons/zuv_256.png)
"""

import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, '..', 'tools'))
import make_pictures  # noqa: E402

SCALE = 8


def large_icon():
    small = make_pictures.window_icon()
    large = make_pictures.Canvas(small.width * SCALE, small.height * SCALE)
    for y, row in enumerate(small.pixels):
        for x, c in enumerate(row):
            large.rect(x * SCALE, y * SCALE, x * SCALE + SCALE - 1, y * SCALE + SCALE - 1, c)
    return large


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, 'icons', 'zuv_256.png')
    make_pictures.write_png(out, large_icon())


if __name__ == '__main__':
    main()
