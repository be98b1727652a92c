#!/usr/bin/env python3
"""Draws Tessaro's pictures and writes them as Windows .bmp and .ico files.

    python3 res/make_art.py        (writes into the folder of this script)

folder.bmp, folder1.bmp  13 x 13 folder glyphs of the folder menus, white
                         background (the transparent colour).
tessaro.ico              program icon of both programs: a screen with a
                         panel of three tiles, 16, 32 and 48 pixels.
tray.ico                 notification-area icon: a yellow and red bird with
                         spread wings, 16 and 32 pixels.
appearance.bmp, folders.bmp, icons.bmp, clipboard.bmp
                         32 x 32 pictures of the configuration window's page
                         buttons, and about.bmp (16 x 16) of its About button,
                         drawn over the grey of its button bar (the
                         transparent colour).
apply.bmp, close.bmp     16 x 16 pictures of its Apply and Close buttons, over
                         the window's green.
NAME_2x.bmp              each of the configuration window's pictures drawn at
                         double size, for screens above 96 DPI.

Pure Python: the shapes are drawn with 4 x 4 supersampling into RGBA
pixels, and the files are assembled byte by byte.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))

# ---------------------------------------------------------------- glyphs

GLYPH_COLOURS = {
    ".": (255, 255, 255),  # background, drawn transparent
    "O": (120, 84, 8),  # outline
    "L": (255, 244, 176),  # highlight
    "Y": (250, 208, 72),  # body
    "D": (214, 158, 24),  # shade
    "B": (168, 112, 12),  # inside of the open folder
}

FOLDER = [
    ".............",
    ".............",
    ".OOOO........",
    "OLLLLO.......",
    "OLYYYLOOOOOO.",
    "OLLLLLLLLLLLO",
    "OLYYYYYYYYYDO",
    "OLYYYYYYYYYDO",
    "OLYYYYYYYYYDO",
    "OLYYYYYYYYYDO",
    "OLYYYYYYYYYDO",
    "ODDDDDDDDDDDO",
    ".OOOOOOOOOOO.",
]

FOLDER_OPEN = [
    ".............",
    ".............",
    ".OOOO........",
    "OLLLLO.......",
    "OLBBBLOOOOO..",
    "OLBBBBBBBBBO.",
    "OLBOOOOOOOOOO",
    "OLBOLLLLLLLLO",
    "OLOLYYYYYYYO.",
    "OLOLYYYYYYDO.",
    "OOLYYYYYYYDO.",
    "OOLYYYYYYDO..",
    ".OOOOOOOOOO..",
]


def glyph_pixels(rows):
    return [[GLYPH_COLOURS[ch] for ch in row] for row in rows]


def bmp_bytes(pixels):
    """A 24-bit bottom-up BMP file of RGB rows."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(body), 0, 0, 14 + len(header))
    return file_header + header + bytes(body)


# ---------------------------------------------------------------- vector drawing


class Canvas:
    """RGBA canvas drawn with supersampled shapes, composited source-over."""

    SS = 4

    def __init__(self, size):
        self.size = size
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(size)] for _ in range(size)]

    def _blend(self, x, y, colour, coverage):
        if coverage <= 0:
            return
        r, g, b = colour[:3]
        a = (colour[3] if len(colour) > 3 else 1.0) * coverage
        dr, dg, db, da = self.px[y][x]
        out_a = a + da * (1 - a)
        if out_a <= 0:
            return
        mix = lambda s, d: (s * a + d * da * (1 - a)) / out_a
        self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), out_a)

    def shape(self, inside, colour):
        """Fills every pixel by the share of its subsamples for which inside(x, y) holds.

        colour is an (r, g, b[, a]) tuple or a function of (x, y) giving one."""
        n = self.SS
        for y in range(self.size):
            for x in range(self.size):
                hits = 0
                for sy in range(n):
                    for sx in range(n):
                        if inside(x + (sx + 0.5) / n, y + (sy + 0.5) / n):
                            hits += 1
                if hits:
                    c = colour(x + 0.5, y + 0.5) if callable(colour) else colour
                    self._blend(x, y, c, hits / (n * n))

    def rounded_rect(self, x0, y0, x1, y1, radius, colour):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            cx = min(max(x, x0 + radius), x1 - radius)
            cy = min(max(y, y0 + radius), y1 - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius**2

        self.shape(inside, colour)

    def rgba_rows(self):
        return [
            [(round(r), round(g), round(b), round(a * 255)) for (r, g, b, a) in row] for row in self.px
        ]


def vertical(top, bottom, y0, y1):
    """A colour function blending from top at y0 to bottom at y1."""

    def colour(_x, y):
        t = min(max((y - y0) / max(y1 - y0, 1e-6), 0.0), 1.0)
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))

    return colour


TILE_COLOURS = [
    ((255, 200, 76), (236, 150, 28)),  # amber
    ((248, 118, 96), (212, 66, 56)),  # coral
    ((100, 190, 250), (40, 132, 214)),  # sky
]


def rect(c, x0, y0, x1, y1, colour):
    c.rounded_rect(x0, y0, x1, y1, 0, colour)


def program_icon(size):
    """A screen with a panel docked along its top edge, holding three tiles.

    Laid out on a 16-unit grid so that 16, 32 and 48 pixels all land on whole
    pixels."""
    u = size // 16
    c = Canvas(size)
    c.rounded_rect(0, 0, size, size, 3 * u, (16, 38, 54))  # rim
    inset = u * 0.5 if u > 1 else 1
    c.rounded_rect(inset, inset, size - inset, size - inset, 2.5 * u, vertical((62, 124, 156), (26, 62, 88), 0, size))
    strip = vertical((248, 251, 252), (206, 220, 230), u, 7 * u)
    c.rounded_rect(u, u, 15 * u, 7 * u, 2 * u, strip)
    rect(c, u, 4 * u, 15 * u, 7 * u, strip)  # the panel's lower edge is straight
    if u > 1:
        rect(c, u, 7 * u, 15 * u, 7 * u + 1, (10, 30, 44, 0.45))  # its shadow on the screen
    for i, (light, dark) in enumerate(TILE_COLOURS):
        x = u + i * 5 * u
        c.rounded_rect(x, 2 * u, x + 4 * u, 6 * u, 0.75 * u if u > 1 else 0, vertical(light, dark, 2 * u, 6 * u))
        if u > 1:  # a soft gloss along the top of each tile
            c.rounded_rect(x + 1, 2 * u + 1, x + 4 * u - 1, 3.6 * u, 0.5 * u, (255, 255, 255, 0.3))
    return c.rgba_rows()


def polygon(points):
    """An inside test for a closed polygon (even-odd rule)."""

    def inside(x, y):
        hit = False
        for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
            if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                hit = not hit
        return hit

    return inside


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def mirrored(points, axis):
    return [(2 * axis - x, y) for x, y in reversed(points)]


def outlined(c, colour, threshold=0.45):
    """Gives every clear pixel that touches the drawing a dark rim, so the
    shape stands out on light and dark taskbars alike."""
    solid = [[a >= threshold for (_r, _g, _b, a) in row] for row in c.px]
    n = c.size
    for y in range(n):
        for x in range(n):
            if solid[y][x]:
                continue
            near = any(
                0 <= x + dx < n and 0 <= y + dy < n and solid[y + dy][x + dx]
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))
            )
            if near:
                r, g, b, a = c.px[y][x]
                c.px[y][x] = (0.0, 0.0, 0.0, 0.0)
                c._blend(x, y, colour, 1.0)
                if a > 0:
                    c._blend(x, y, (r, g, b), a)


# The bird's colours.
BIRD_YELLOW = (255, 210, 40)
BIRD_RED = (222, 44, 32)
BIRD_DARK_RED = (150, 18, 14)
BIRD_BEAK = (255, 128, 0)
BIRD_RIM = (70, 26, 6)


def tray_icon(size):
    """A yellow and red bird with spread wings, seen from the front, drawn on
    a 32-unit grid; at 16 pixels the same shapes stay bold enough to read."""
    u = size / 32
    c = Canvas(size)

    def pts(points):
        return [(x * u, y * u) for x, y in points]

    left_wing = [(14, 13), (9, 9), (5, 5), (0.5, 3), (1.5, 8), (3, 11), (2.5, 14), (5.5, 15), (5, 18), (9, 18), (13, 21)]
    tips = [(0.5, 3), (1.5, 8), (3, 11), (2.5, 14), (5.5, 15), (5, 18), (7, 18), (6, 14), (4, 9)]
    for wing, colour in ((left_wing, BIRD_RED), (tips, BIRD_DARK_RED)):
        c.shape(polygon(pts(wing)), colour)
        c.shape(polygon(pts(mirrored(wing, 16))), colour)
    c.shape(polygon(pts([(12.5, 23), (19.5, 23), (23, 31), (16, 28.5), (9, 31)])), BIRD_RED)  # tail
    c.shape(ellipse(16 * u, 18 * u, 5.5 * u, 8 * u), BIRD_YELLOW)  # body
    c.shape(ellipse(16 * u, 9 * u, 5 * u, 5 * u), BIRD_YELLOW)  # head
    c.shape(polygon(pts([(14, 10.5), (18, 10.5), (16, 14.5)])), BIRD_BEAK)
    if size >= 32:
        for x in (13.8, 18.2):
            c.shape(ellipse(x * u, 8.3 * u, 1.1 * u, 1.1 * u), BIRD_RIM)
    else:  # one crisp pixel each, or the eyes blur into a band
        for x in (6, 9):
            c._blend(x, 4, BIRD_RIM, 1.0)
    outlined(c, BIRD_RIM)
    return c.rgba_rows()


def clipboard_picture(size):
    """A clipboard whose page carries a tile and lines of text."""
    u = size // 16
    c = Canvas(size)
    c.rounded_rect(2 * u, 2 * u, 14 * u, 16 * u, 1.5 * u if u > 1 else 0, (112, 70, 30))  # board
    rect(c, 3 * u, 3 * u, 13 * u, 15 * u, (255, 255, 255))  # page
    c.rounded_rect(5 * u, 0, 11 * u, 4 * u, u if u > 1 else 0, (150, 156, 166))  # clip
    rect(c, 6 * u, u, 10 * u, 2 * u, (80, 86, 96))
    rect(c, 4 * u, 5 * u, 8 * u, 9 * u, vertical((255, 200, 76), (236, 150, 28), 5 * u, 9 * u))
    for y in (5.5, 7.5) if u > 1 else (5, 7):  # whole pixels at 16
        rect(c, 9 * u, y * u, 12 * u, (y + 1) * u, (70, 120, 190))
    rect(c, 4 * u, 11 * u, 12 * u, 12 * u, (70, 120, 190))
    rect(c, 4 * u, 13 * u, 10 * u, 14 * u, (70, 120, 190))
    return c.rgba_rows()


def folder_picture(size):
    """A closed folder, its tab at the top left."""
    u = size / 16
    c = Canvas(size)
    c.rounded_rect(1 * u, 3 * u, 7 * u, 6 * u, 0.8 * u, (168, 112, 12))  # tab
    c.rounded_rect(1 * u, 4 * u, 15 * u, 14 * u, 1 * u, (168, 112, 12))  # back
    c.rounded_rect(1.5 * u, 6 * u, 14.5 * u, 13.5 * u, 0.8 * u, vertical((255, 226, 120), (236, 170, 40), 6 * u, 14 * u))
    rect(c, 2 * u, 6.5 * u, 14 * u, 7.2 * u, (255, 246, 200, 0.7))  # highlight along the front's edge
    return c.rgba_rows()


def tiles_picture(size):
    """Four link buttons in a square, as the panel's fast links sit in a row."""
    u = size / 16
    c = Canvas(size)
    colours = TILE_COLOURS + [((140, 214, 120), (70, 160, 60))]
    for i, (light, dark) in enumerate(colours):
        x = 1.5 * u + (i % 2) * 7 * u
        y = 1.5 * u + (i // 2) * 7 * u
        c.rounded_rect(x, y, x + 6 * u, y + 6 * u, 1.2 * u, vertical(light, dark, y, y + 6 * u))
        c.rounded_rect(x + 0.6 * u, y + 0.5 * u, x + 5.4 * u, y + 2.6 * u, 0.8 * u, (255, 255, 255, 0.3))
    return c.rgba_rows()


def about_picture(size):
    """An "i" in a blue disc."""
    u = size / 16
    c = Canvas(size)
    c.shape(lambda x, y: (x - 8 * u) ** 2 + (y - 8 * u) ** 2 <= (7.5 * u) ** 2, vertical((90, 160, 240), (30, 90, 190), 0, size))
    c.rounded_rect(7 * u, 3 * u, 9 * u, 5 * u, u, (255, 255, 255))
    rect(c, 7 * u, 6.5 * u, 9 * u, 13 * u, (255, 255, 255))
    return c.rgba_rows()


def check_picture(size):
    """A green tick."""
    u = size / 16

    def inside(x, y):
        def near(ax, ay, bx, by, width):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= width**2

        return near(3 * u, 8.5 * u, 6.5 * u, 12 * u, 1.4 * u) or near(6.5 * u, 12 * u, 13 * u, 4 * u, 1.4 * u)

    c = Canvas(size)
    c.shape(inside, vertical((90, 200, 80), (30, 140, 40), 3 * u, 13 * u))
    return c.rgba_rows()


def cross_picture(size):
    """A red cross."""
    u = size / 16

    def inside(x, y):
        a = abs((x - 8 * u) - (y - 8 * u)) <= 1.4 * u * 1.41
        b = abs((x - 8 * u) + (y - 8 * u)) <= 1.4 * u * 1.41
        return (a or b) and 3.5 * u <= x <= 12.5 * u and 3.5 * u <= y <= 12.5 * u

    c = Canvas(size)
    c.shape(inside, vertical((240, 100, 90), (190, 40, 40), 3 * u, 13 * u))
    return c.rgba_rows()


BAR_GREY = (128, 128, 128)
WINDOW_GREEN = (168, 217, 194)


def over(rows, background):
    """RGBA rows composited over a plain colour, as RGB rows."""
    out = []
    for row in rows:
        line = []
        for r, g, b, a in row:
            t = a / 255
            line.append(tuple(round(fg * t + bg * (1 - t)) for fg, bg in zip((r, g, b), background)))
        out.append(line)
    return out


def ico_bytes(images):
    """An .ico file of 32-bit images (each a list of RGBA rows) with AND masks."""
    entries = []
    for rows in images:
        size = len(rows)
        xor = bytearray()
        for row in reversed(rows):
            for r, g, b, a in row:
                xor += bytes((b, g, r, a))
        mask_stride = ((size + 31) // 32) * 4
        mask = bytearray()
        for row in reversed(rows):
            bits = bytearray(mask_stride)
            for x, (_r, _g, _b, a) in enumerate(row):
                if a == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
        entries.append((size, header + bytes(xor) + bytes(mask)))
    out = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    for size, data in entries:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    for _size, data in entries:
        out += data
    return out


def main():
    outputs = {
        "folder.bmp": bmp_bytes(glyph_pixels(FOLDER)),
        "folder1.bmp": bmp_bytes(glyph_pixels(FOLDER_OPEN)),
        "tessaro.ico": ico_bytes([program_icon(n) for n in (16, 32, 48)]),
        "tray.ico": ico_bytes([tray_icon(n) for n in (16, 32)]),
        "appearance.bmp": bmp_bytes(over(program_icon(32), BAR_GREY)),
        "folders.bmp": bmp_bytes(over(folder_picture(32), BAR_GREY)),
        "icons.bmp": bmp_bytes(over(tiles_picture(32), BAR_GREY)),
        "clipboard.bmp": bmp_bytes(over(clipboard_picture(32), BAR_GREY)),
        "about.bmp": bmp_bytes(over(about_picture(16), BAR_GREY)),
        "apply.bmp": bmp_bytes(over(check_picture(16), WINDOW_GREEN)),
        "close.bmp": bmp_bytes(over(cross_picture(16), WINDOW_GREEN)),
    }
    # The same pictures drawn at double size, for screens above 96 DPI.
    doubled = {
        "appearance": (program_icon, 32, BAR_GREY),
        "folders": (folder_picture, 32, BAR_GREY),
        "icons": (tiles_picture, 32, BAR_GREY),
        "clipboard": (clipboard_picture, 32, BAR_GREY),
        "about": (about_picture, 16, BAR_GREY),
        "apply": (check_picture, 16, WINDOW_GREEN),
        "close": (cross_picture, 16, WINDOW_GREEN),
    }
    for name, (draw, size, background) in doubled.items():
        outputs[name + "_2x.bmp"] = bmp_bytes(over(draw(2 * size), background))
    for name, data in outputs.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
