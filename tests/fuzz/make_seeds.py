#!/usr/bin/env python3
"""Writes the fuzzers' seed corpora into corpus/<target>/.

picture_fuzzer: the program's three graph pictures and small pictures of every
depth and compression the BMP reader knows, complete and not, bottom-up and
top-down. setup_fuzzer: setup files as the program writes them and as it wrote
them in version 1, one of version 2 with measurements, and a file with much that is not a setup. canvas_fuzzer: operation sequences
in the fuzzer's own encoding (FuzzedDataProvider takes numbers from the end of
the input, one byte for ranges under 256, most significant byte first).
"""
import os
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def write(target, name, data):
    d = os.path.join(HERE, "corpus", target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


# --- pictures ---------------------------------------------------------------

def bmp(width, height, bits, compression, pixels, palette=b"", info_size=40, masks=b""):
    offset = 14 + info_size + (len(masks) if info_size < 108 else 0) + len(palette)
    if info_size == 12:
        info = struct.pack("<IhhHH", 12, width, height, 1, bits)
    else:
        info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, compression, len(pixels), 2835, 2835,
                           len(palette) // (3 if info_size == 12 else 4), 0)
        if info_size >= 108:  # the masks, an sRGB colour space, no gamma, no profile
            info += masks + b"BGRs"
            masks = b""
        info = (struct.pack("<I", info_size) + info[4:]).ljust(info_size, b"\0")
    head = b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
    return head + info + masks + palette + pixels


def rows(width, height, bits, value):
    size = (width * bits + 31) // 32 * 4
    return b"".join(bytes(value(x, y) for x in range(size)) for y in range(height))


def pictures():
    for name in ("Graph.bmp", "Graph2.bmp", "Graph3.bmp"):
        shutil.copyfile(os.path.join(ROOT, "resources", name), os.path.join(HERE, "corpus", "picture_fuzzer", name))
    pal16 = b"".join(struct.pack("<BBBB", 16 * i, 255 - 16 * i, 7 * i, 0) for i in range(16))
    write("picture_fuzzer", "rgb24_5x3.bmp", bmp(5, 3, 24, 0, rows(5, 3, 24, lambda x, y: (x * 37 + y * 91) & 255)))
    write("picture_fuzzer", "rgb32_4x4.bmp", bmp(4, 4, 32, 0, rows(4, 4, 32, lambda x, y: (x * 13 + y) & 255)))
    write("picture_fuzzer", "rgb16_7x2.bmp", bmp(7, 2, 16, 0, rows(7, 2, 16, lambda x, y: (x * 29 + y) & 255)))
    write("picture_fuzzer", "bitfields32_3x3.bmp",
          bmp(3, 3, 32, 3, rows(3, 3, 32, lambda x, y: (x * 5 + y * 3) & 255),
              masks=struct.pack("<III", 0x00FF0000, 0x0000FF00, 0x000000FF)))
    write("picture_fuzzer", "bitfields16_565.bmp",
          bmp(6, 2, 16, 3, rows(6, 2, 16, lambda x, y: (x * 11 + y) & 255),
              masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))
    write("picture_fuzzer", "palette8_6x2.bmp", bmp(6, 2, 8, 0, rows(6, 2, 8, lambda x, y: x % 16), pal16))
    write("picture_fuzzer", "palette4_9x3.bmp", bmp(9, 3, 4, 0, rows(9, 3, 4, lambda x, y: (x * 17) & 255), pal16))
    write("picture_fuzzer", "mono_20x2.bmp",
          bmp(20, 2, 1, 0, rows(20, 2, 1, lambda x, y: 0xA5 ^ y), struct.pack("<II", 0, 0xFFFFFF)))
    # RLE8: a run, an absolute run, end of line, a delta, end of picture.
    rle8 = bytes([4, 1, 0, 0, 0, 3, 2, 3, 4, 0, 0, 0, 0, 2, 1, 0, 2, 5, 0, 1])
    write("picture_fuzzer", "rle8_6x3.bmp", bmp(6, 3, 8, 1, rle8, pal16))
    rle4 = bytes([6, 0x12, 0, 0, 0, 4, 0x34, 0x56, 0, 0, 3, 0x77, 0, 1])
    write("picture_fuzzer", "rle4_6x2.bmp", bmp(6, 2, 4, 2, rle4, pal16))
    # Complete run-length coded pictures: runs, odd and even absolute runs, a delta
    # that moves by nothing, the end of picture; one stored top-down, one whose file
    # ends with its last pixel.
    rle8_rows = [bytes([0, 4, 2, 3, 4, 5, 3, 1, 0, 0]), bytes([0, 7, 5, 6, 5, 6, 5, 6, 5, 0, 0, 2, 0, 0, 0, 0]),
                 bytes([4, 1, 0, 3, 2, 3, 4, 0])]
    write("picture_fuzzer", "rle8_7x3_complete.bmp", bmp(7, 3, 8, 1, b"".join(rle8_rows) + bytes([0, 1]), pal16))
    write("picture_fuzzer", "rle8_7x3_top_down.bmp",
          bmp(7, -3, 8, 1, rle8_rows[2] + bytes([0, 0]) + rle8_rows[1] + rle8_rows[0][:-2] + bytes([0, 1]), pal16))
    write("picture_fuzzer", "rle8_7x3_unended.bmp", bmp(7, 3, 8, 1, b"".join(rle8_rows)[:-1], pal16))
    rle4 = bytes([0, 5, 0x23, 0x45, 0x10, 0, 2, 0x11, 0, 0, 7, 0x56, 0, 0, 2, 0x11, 0, 5, 0x11, 0x23, 0x40, 0, 0, 1])
    write("picture_fuzzer", "rle4_7x3_complete.bmp", bmp(7, 3, 4, 2, rle4, pal16))
    # Uncompressed pictures stored top-down, and one whose last row lacks its padding.
    write("picture_fuzzer", "top_down24_5x3.bmp", bmp(5, -3, 24, 0, rows(5, 3, 24, lambda x, y: (x * 41 + y * 7) & 255)))
    write("picture_fuzzer", "top_down_bitfields16.bmp",
          bmp(6, -2, 16, 3, rows(6, 2, 16, lambda x, y: (x * 23 + y) & 255),
              masks=struct.pack("<III", 0xF800, 0x07E0, 0x001F)))
    write("picture_fuzzer", "rgb24_5x3_last_row_unpadded.bmp",
          bmp(5, 3, 24, 0, rows(5, 3, 24, lambda x, y: (x * 37 + y * 91) & 255)[:-1]))
    write("picture_fuzzer", "os2_3x2.bmp",
          bmp(3, 2, 4, 0, rows(3, 2, 4, lambda x, y: 0x12 * (x + 1)), bytes(range(48)), info_size=12))
    # The colour rules at their edges: a palette shorter than the indices, one
    # colour for one bit, the 64-byte header, masks wider than eight bits and with
    # gaps, a V4 header's alpha mask on uncompressed 32 bits.
    write("picture_fuzzer", "palette8_short_5x2.bmp",
          bmp(5, 2, 8, 0, rows(5, 2, 8, lambda x, y: (x + y) % 4), pal16[:8]))
    write("picture_fuzzer", "mono_one_colour_9x2.bmp",
          bmp(9, 2, 1, 0, rows(9, 2, 1, lambda x, y: 0x5A ^ y), struct.pack("<I", 0x123456)))
    write("picture_fuzzer", "os2v2_palette4_5x2.bmp",
          bmp(5, 2, 4, 0, rows(5, 2, 4, lambda x, y: (x * 37 + y) & 255), pal16, info_size=64))
    write("picture_fuzzer", "bitfields32_wide_masks.bmp",
          bmp(3, 2, 32, 3, rows(3, 2, 32, lambda x, y: (x * 71 + y * 13) & 255),
              masks=struct.pack("<III", 0x3FF00000, 0x000FF005, 0x000003FA)))
    write("picture_fuzzer", "v4header_rgb32_2x2.bmp",
          bmp(2, 2, 32, 0, rows(2, 2, 32, lambda x, y: 90 + x * 3 + y), info_size=108,
              masks=struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)))
    write("picture_fuzzer", "v5header_2x2.bmp",
          bmp(2, 2, 32, 3, rows(2, 2, 32, lambda x, y: 200 - x - y), info_size=124,
              masks=struct.pack("<IIII", 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000)))


# --- canvas operations --------------------------------------------------------

class Ops:
    """Numbers in the order the fuzzer consumes them; bytes() lays them out."""

    def __init__(self, shape=0):
        self.taken = []  # byte strings, each most significant byte first
        self.byte(shape)

    def byte(self, v):
        self.taken.append(bytes([v & 255]))

    def in_range(self, lo, hi, v):
        r, n = hi - lo, 0
        while n < 8 and (r >> (8 * n)) > 0:
            n += 1
        self.taken.append((v - lo).to_bytes(n, "big"))

    def coordinate(self, v, extent):
        if -3 <= v <= extent + 3:
            self.byte(0), self.in_range(-3, extent + 3, v)
        elif -(2**31) <= v <= -(2**31) + 3:
            self.byte(3), self.byte(v + 2**31)
        elif 2**31 - 4 <= v <= 2**31 - 1:
            self.byte(4), self.byte(2**31 - 1 - v)
        elif -70000 <= v <= 70000:
            self.byte(5), self.in_range(-70000, 70000, v)
        else:
            self.byte(7), self.in_range(-(2**31), 2**31 - 1, v)

    def pen(self, colour, width):
        self.byte(0), self.in_range(0, 2**32 - 1, colour), self.byte({1: 0, 2: 2, 0: 4, 3: 5}[width])

    def brush(self, colour):
        self.byte(1), self.in_range(0, 2**32 - 1, colour)

    def move_to(self, x, y):
        self.byte(2), self.coordinate(x, 37), self.coordinate(y, 23)

    def line_to(self, x, y):
        self.byte(3), self.coordinate(x, 37), self.coordinate(y, 23)

    def block(self, op, x1, y1, x2, y2):
        self.byte(op), self.byte(1)
        self.coordinate(x1, 37), self.coordinate(y1, 23), self.coordinate(x2, 37), self.coordinate(y2, 23)

    def centred(self, op, cx, cy, r, plus):
        self.byte(op), self.byte(0)
        self.coordinate(cx, 37), self.coordinate(cy, 23), self.coordinate(r, 37), self.coordinate(r, 23)
        self.byte(plus), self.byte(plus)

    def copy(self, w, h, onto):
        self.byte(8), self.coordinate(w, 40), self.coordinate(h, 40), self.byte(1 if onto else 0)

    def bytes(self):
        return b"".join(self.taken)[::-1]


def canvas():
    # The field's drawing: markets as small discs, marker lines, a framed block, the copy.
    o = Ops()
    o.pen(0x000000, 1), o.brush(0x0000FF)
    for cx, cy in ((5, 5), (30, 12), (36, 22), (-1, 10)):
        o.centred(6, cx, cy, 3, 1)
    o.pen(0xC0DCC0, 1), o.move_to(0, 11), o.line_to(37, 11), o.move_to(-5, -7), o.line_to(40, 30)
    o.pen(0x008000, 2), o.move_to(36, 0), o.line_to(0, 22), o.line_to(18, 3)
    o.brush(0xFFFF00), o.block(5, 2, 2, 20, 9)
    o.copy(37, 23, False), o.copy(100, 5, True)
    write("canvas_fuzzer", "field", o.bytes())

    # The ends of the 32-bit range.
    o = Ops()
    o.pen(0xFF0000, 1), o.move_to(-(2**31), -(2**31)), o.line_to(2**31 - 1, 2**31 - 1)
    o.move_to(2**31 - 1, 5), o.line_to(-(2**31), 6)
    o.pen(0x00FF00, 2), o.move_to(-1, -(2**31)), o.line_to(36, 2**31 - 1), o.line_to(-70000, 12)
    o.block(7, -(2**31), -(2**31), 2**31 - 1, 2**31 - 1)
    o.centred(6, 2**31 - 1, 2**31 - 1, 2**31 - 1, 1)
    o.centred(5, 18, 11, 2**31 - 1, 0)
    o.block(7, -3, 10, 40, 13)
    write("canvas_fuzzer", "extremes", o.bytes())

    # The same on a thin surface and on an empty one.
    for shape, name in ((3, "thin"), (5, "empty")):
        o = Ops(shape)
        o.pen(0x123456, 2), o.move_to(0, -3), o.line_to(0, 40), o.centred(6, 0, 20, 1, 1), o.copy(50, 50, True)
        write("canvas_fuzzer", name, o.bytes())


# --- setup files --------------------------------------------------------------

def setups():
    for name, path in (("base", "tests/setups/base.json"), ("version1", "tests/fixtures/setup-v1.json")):
        with open(os.path.join(ROOT, path), "rb") as f:
            write("setup_fuzzer", name, f.read())
    with open(os.path.join(ROOT, "tests/setups/base.json"), "rb") as f:
        base = f.read().decode()
    row = ('{"scroll_bars": {"ScrollBar1": 60, "SB_BetrGr": 60, "SB_TransKostAbh": 50, "SB_KundSens": 20, '
           '"SB_Gewinn": 10, "Sb_MaxPr": 500, "Sb_PreisAb": 6}, "check_boxes": {"cb_Umsatz": false, '
           '"CB_ProdKost": false, "cb_bidPrice": true, "CB_Distanz": false, "cb_nutzSto": true, "cb_showG": false, '
           '"CB_moveMarkt": false}, "figures": {"markets": 1, "usable_sites": 12, "ring_radius_mean": 34, '
           '"ring_radius_max": 36, "affordable_cells": 12, "affordable_share": 0.0009881422924901185, '
           '"max_land_price": 276, "mean_bid_price": -133.46039196310934}}')
    version2 = base.replace('"version": 1,', '"version": 2,', 1)
    version2 = version2[:version2.rindex("}")].rstrip() + ',\n    "measurements": [\n        ' + row + "\n    ]\n}\n"
    write("setup_fuzzer", "version2", version2.encode())
    write("setup_fuzzer", "odd", b'\xef\xbb\xbf{"format": "flaechennutzung-setup", "version": 1.0, "x": [[[{"a": -0.0e-5}]]], '
                                  b'"s": "\\u00e4\\ud83d\\ude00\xc3\xa4", "n": [1e308, 5e-324, -9223372036854775809, null, true]}')


if __name__ == "__main__":
    os.makedirs(os.path.join(HERE, "corpus", "picture_fuzzer"), exist_ok=True)
    pictures()
    setups()
    canvas()
