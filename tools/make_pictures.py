#!/usr/bin/env python3
"""Draws ZUV's pictures: icons and grid cell pictures, written as indexed PNG files.

Every picture uses the sixteen colours of the standard VGA palette plus one fully
transparent entry (the part of an icon that shows the background). Only the Python
standard library is used (zlib for the PNG data), so the output is the same on every
machine. Usage: tools/make_pictures.py [output-folder]   (default: assets/pictures)
"""

import os
import struct
import sys
import zlib

# The standard 16-colour VGA palette, then the transparent entry.
PALETTE = [
    (0x00, 0x00, 0x00), (0x00, 0x00, 0xAA), (0x00, 0xAA, 0x00), (0x00, 0xAA, 0xAA),
    (0xAA, 0x00, 0x00), (0xAA, 0x00, 0xAA), (0xAA, 0x55, 0x00), (0xAA, 0xAA, 0xAA),
    (0x55, 0x55, 0x55), (0x55, 0x55, 0xFF), (0x55, 0xFF, 0x55), (0x55, 0xFF, 0xFF),
    (0xFF, 0x55, 0x55), (0xFF, 0x55, 0xFF), (0xFF, 0xFF, 0x55), (0xFF, 0xFF, 0xFF),
    (0xC0, 0xC0, 0xC0),
]
BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, GREY = range(8)
DGREY, LBLUE, LGREEN, LCYAN, LRED, LMAGENTA, YELLOW, WHITE = range(8, 16)
CLEAR = 16


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[CLEAR] * width for _ in range(height)]

    def px(self, x, y, c):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.px(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.px(x, y0, c)
            self.px(x, y1, c)
        for y in range(y0, y1 + 1):
            self.px(x0, y, c)
            self.px(x1, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.px(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polygon(self, points, fill, outline=None):
        """Fills the pixels whose centres lie inside the polygon, then draws its edges."""
        n = len(points)
        for y in range(self.height):
            cy = y + 0.5
            xs = []
            for i in range(n):
                (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
                ay, by = ay + 0.5, by + 0.5
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + 0.5 + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(self.width):
                    if a <= x + 0.5 <= b:
                        self.px(x, y, fill)
        if outline is not None:
            for i in range(n):
                self.line(*points[i], *points[(i + 1) % n], outline)

    def ellipse(self, cx, cy, rx, ry, c):
        """Fills the ellipse with centre (cx, cy); half-pixel centres allowed."""
        for y in range(self.height):
            for x in range(self.width):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                    self.px(x, y, c)

    def sprite(self, x0, y0, rows, colours):
        """Draws ASCII art: each character is looked up in colours; '.' is left alone."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != '.':
                    self.px(x0 + dx, y0 + dy, colours[ch])


def write_png(path, canvas):
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))

    raw = b''.join(b'\x00' + bytes(row) for row in canvas.pixels)
    png = b'\x89PNG\r\n\x1a\n'
    png += chunk(b'IHDR', struct.pack('>IIBBBBB', canvas.width, canvas.height, 8, 3, 0, 0, 0))
    png += chunk(b'PLTE', b''.join(bytes(c) for c in PALETTE))
    png += chunk(b'tRNS', bytes([255] * CLEAR + [0]))
    png += chunk(b'IDAT', zlib.compress(raw, 9))
    png += chunk(b'IEND', b'')
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(png)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, path)


# Pieces shared by several pictures.

def page(cv, x0, y0, x1, y1, fold, fill=WHITE):
    """A sheet of paper with its top right corner folded over."""
    cv.polygon([(x0, y0), (x1 - fold, y0), (x1, y0 + fold), (x1, y1), (x0, y1)], fill, BLACK)
    cv.polygon([(x1 - fold, y0), (x1 - fold, y0 + fold), (x1, y0 + fold)], GREY, BLACK)


def text_lines(cv, x0, x1, ys, c=BLUE):
    for i, y in enumerate(ys):
        end = x1 - (3 if i % 3 == 2 else 0)
        cv.line(x0, y, end, y, c)


def folder(cv, x0, y0, x1, y1, tab=None):
    """A yellow folder: the back with its tab in brown, the front flap in yellow."""
    h = y1 - y0
    tab_h = max(2, h // 6)
    tab_w = tab if tab is not None else (x1 - x0) * 2 // 5
    cv.polygon([(x0, y0 + tab_h), (x0 + 1, y0), (x0 + tab_w, y0), (x0 + tab_w + tab_h, y0 + tab_h),
                (x1, y0 + tab_h), (x1, y1), (x0, y1)], BROWN, BLACK)
    cv.polygon([(x0, y0 + 2 * tab_h), (x1, y0 + 2 * tab_h), (x1, y1), (x0, y1)], YELLOW, BLACK)
    cv.line(x0 + 1, y0 + 2 * tab_h + 1, x1 - 1, y0 + 2 * tab_h + 1, WHITE)


def drive_box(cv, dy=0):
    """A disk drive seen from the front, slightly from above, with its busy lamp."""
    front = [(1, 14 + dy), (24, 14 + dy), (24, 25 + dy), (1, 25 + dy)]
    top = [(1, 14 + dy), (7, 8 + dy), (30, 8 + dy), (24, 14 + dy)]
    side = [(24, 14 + dy), (30, 8 + dy), (30, 19 + dy), (24, 25 + dy)]
    cv.polygon(top, WHITE, BLACK)
    cv.polygon(side, DGREY, BLACK)
    cv.polygon(front, GREY, BLACK)
    cv.line(3, 17 + dy, 15, 17 + dy, DGREY)
    cv.line(3, 18 + dy, 15, 18 + dy, WHITE)
    cv.line(3, 21 + dy, 15, 21 + dy, DGREY)
    cv.line(3, 22 + dy, 15, 22 + dy, WHITE)
    cv.rect(19, 20 + dy, 21, 22 + dy, LGREEN)
    cv.frame(18, 19 + dy, 22, 23 + dy, BLACK)


def floppy(cv, x0, y0, size):
    """A diskette: blue case, grey metal shutter, white label."""
    x1, y1 = x0 + size - 1, y0 + size - 1
    cv.polygon([(x0, y0), (x1 - 2, y0), (x1, y0 + 2), (x1, y1), (x0, y1)], BLUE, BLACK)
    sw = size // 2
    sx = x0 + (size - sw) // 2
    cv.rect(sx, y0 + 1, sx + sw - 1, y0 + size * 2 // 5, GREY)
    cv.rect(sx + sw - 4, y0 + 2, sx + sw - 2, y0 + size * 2 // 5 - 1, BLUE)
    cv.rect(x0 + 2, y0 + size // 2 + 1, x1 - 2, y1 - 1, WHITE)
    cv.line(x0 + 3, y0 + size // 2 + 3, x1 - 3, y0 + size // 2 + 3, LBLUE)


def removable_drive(cv):
    drive_box(cv)
    cv.rect(3, 17, 15, 22, GREY)
    cv.rect(3, 18, 16, 19, BLACK)
    cv.rect(12, 21, 15, 22, DGREY)
    floppy(cv, 2, 1, 14)


def remote_drive(cv):
    drive_box(cv, dy=-6)
    cv.rect(12, 20, 13, 26, BLACK)
    cv.rect(0, 27, 31, 28, CYAN)
    cv.line(0, 29, 31, 29, BLACK)
    cv.line(0, 26, 31, 26, BLACK)
    cv.rect(0, 26, 1, 29, BLACK)
    cv.rect(30, 26, 31, 29, BLACK)
    cv.rect(10, 25, 15, 26, BLACK)


def highlight(cv):
    """The current-drive mark: a yellow tile with a red frame behind the drive."""
    cv.rect(0, 0, 31, 31, YELLOW)
    cv.frame(0, 0, 31, 31, RED)
    cv.frame(1, 1, 30, 30, LRED)


def up_arrow(cv, cx, top, bottom, half_head, half_shaft, fill):
    head = top + half_head
    cv.polygon([(cx, top), (cx + half_head, head), (cx + half_shaft, head),
                (cx + half_shaft, bottom), (cx - half_shaft, bottom), (cx - half_shaft, head),
                (cx - half_head, head)], fill, BLACK)


# The pictures.

def window_icon():
    cv = Canvas(32, 32)
    folder(cv, 1, 4, 30, 28)
    z = ["BBBBBBBBBBBBBBB",
         "BWWWWWWWWWWWWWB",
         "BWWWWWWWWWWWWWB",
         "BBBBBBBBBWWWWBB",
         "........BWWWWB.",
         ".......BWWWWB..",
         "......BWWWWB...",
         ".....BWWWWB....",
         "....BWWWWB.....",
         "...BWWWWB......",
         "..BWWWWBBBBBBBB",
         ".BWWWWWWWWWWWWB",
         "BWWWWWWWWWWWWWB",
         "BBBBBBBBBBBBBBB"]
    cv.sprite(8, 12, z, {'B': BLACK, 'W': BLUE})
    return cv


def parent_icon():
    cv = Canvas(32, 32)
    folder(cv, 1, 8, 30, 29)
    up_arrow(cv, 16, 2, 25, 8, 3, LGREEN)
    cv.line(15, 4, 10, 9, WHITE)
    return cv


def trash_icon():
    cv = Canvas(32, 32)
    cv.polygon([(6, 10), (25, 10), (23, 30), (8, 30)], GREY, BLACK)
    for x in (11, 14, 17, 20):
        cv.line(x, 12, x, 28, DGREY)
    cv.line(8, 11, 8, 28, WHITE)
    cv.rect(4, 6, 27, 9, GREY)
    cv.frame(4, 6, 27, 9, BLACK)
    cv.line(5, 7, 26, 7, WHITE)
    cv.frame(12, 3, 19, 6, BLACK)
    cv.rect(13, 4, 18, 5, DGREY)
    return cv


def drive_fixed():
    cv = Canvas(32, 32)
    drive_box(cv, dy=2)
    return cv


def drive_removable():
    cv = Canvas(32, 32)
    removable_drive(cv)
    return cv


def drive_fixed_current():
    cv = Canvas(32, 32)
    highlight(cv)
    drive_box(cv, dy=1)
    cv.rect(19, 21, 21, 23, LRED)
    return cv


def drive_removable_current():
    cv = Canvas(32, 32)
    highlight(cv)
    removable_drive(cv)
    cv.rect(19, 20, 21, 22, LRED)
    return cv


def drive_remote_picture():
    cv = Canvas(32, 32)
    remote_drive(cv)
    return cv


def drive_remote_current():
    cv = Canvas(32, 32)
    highlight(cv)
    remote_drive(cv)
    cv.rect(19, 14, 21, 16, LRED)
    return cv


def drag_one():
    cv = Canvas(32, 32)
    page(cv, 7, 3, 24, 28, 6)
    text_lines(cv, 10, 21, [12, 15, 18, 21, 24])
    return cv


def drag_two():
    cv = Canvas(32, 32)
    page(cv, 3, 1, 19, 24, 5)
    text_lines(cv, 6, 16, [9, 12, 15, 18])
    page(cv, 12, 7, 28, 30, 5)
    text_lines(cv, 15, 25, [15, 18, 21, 24, 27])
    return cv


def drag_many():
    cv = Canvas(32, 32)
    page(cv, 1, 0, 15, 20, 4)
    page(cv, 7, 4, 21, 24, 4)
    page(cv, 13, 9, 28, 30, 4)
    text_lines(cv, 16, 25, [16, 19, 22, 25])
    return cv


def cell_program():
    cv = Canvas(20, 16)
    cv.rect(1, 1, 18, 14, WHITE)
    cv.frame(1, 1, 18, 14, BLACK)
    cv.rect(2, 2, 17, 4, BLUE)
    cv.rect(15, 2, 17, 4, GREY)
    cv.line(2, 5, 17, 5, BLACK)
    cv.sprite(6, 6, ["...GG...",
                     ".G.GG.G.",
                     "..GGGG..",
                     "GGG..GGG",
                     "GGG..GGG",
                     "..GGGG..",
                     ".G.GG.G.",
                     "...GG..."], {'G': DGREY})
    return cv


def cell_file():
    cv = Canvas(20, 17)
    page(cv, 4, 0, 15, 16, 4)
    return cv


def cell_document():
    cv = Canvas(19, 15)
    page(cv, 3, 0, 15, 14, 4)
    text_lines(cv, 5, 13, [5, 7, 9, 11])
    return cv


def cell_folder():
    cv = Canvas(20, 17)
    folder(cv, 0, 1, 19, 15, tab=7)
    return cv


def face(wink):
    cv = Canvas(32, 32)
    cv.ellipse(16, 16, 15, 15, BLACK)
    cv.ellipse(16, 16, 14, 14, YELLOW)
    cv.ellipse(11, 12, 2, 3.5, BLACK)
    if wink:
        cv.line(18, 12, 20, 10, BLACK)
        cv.line(20, 10, 22, 10, BLACK)
        cv.line(22, 10, 24, 12, BLACK)
        cv.rect(24, 3, 24, 7, WHITE)
        cv.rect(22, 5, 26, 5, WHITE)
    else:
        cv.ellipse(21, 12, 2, 3.5, BLACK)
    for x in range(8, 25):
        y = 19 + round(((x - 16) / 8.0) ** 2 * -4 + 4)
        cv.px(x, y, BLACK)
        cv.px(x, y + 1, BLACK if abs(x - 16) < 7 else YELLOW)
    cv.ellipse(7.5, 19, 2, 1.5, LRED)
    cv.ellipse(24.5, 19, 2, 1.5, LRED)
    return cv


PICTURES = {
    'zuv.png': window_icon,
    'parent.png': parent_icon,
    'trash.png': trash_icon,
    'drive_a.png': drive_fixed,
    'drive_b.png': drive_removable,
    'drive_c.png': drive_fixed_current,
    'drag_one.png': drag_one,
    'drag_two.png': drag_two,
    'drag_many.png': drag_many,
    'drive_removable_current.png': drive_removable_current,
    'drive_remote.png': drive_remote_picture,
    'drive_remote_current.png': drive_remote_current,
    'cell_program.png': cell_program,
    'cell_file.png': cell_file,
    'cell_document.png': cell_document,
    'cell_folder.png': cell_folder,
    'about1.png': lambda: face(False),
    'about2.png': lambda: face(True),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', 'assets', 'pictures')
    os.makedirs(out, exist_ok=True)
    for name, draw in PICTURES.items():
        write_png(os.path.join(out, name), draw())


if __name__ == '__main__':
    main()
