"""Puts the first frames of the levels into one PNG grid, each cell labelled with its level's number.

    python3 contact_sheet.py cell SHOT.png CELL.rgb MIN_COLOURS
        decodes one screenshot, fails when it looks blank, and writes its pixels with the label drawn on
        (run once per level, next to the other levels' game runs, so decoding costs no extra wall time)
    python3 contact_sheet.py sheet OUT.png COLUMNS CELL1.rgb [CELL2.rgb ...]
        lays the cells out in that order into one PNG

A shot is named by its level number (Level_07.png); all cells have the same size. A cell file is a line
"WIDTH HEIGHT LABEL" followed by the RGB bytes, top row first.
"""
import re
import struct
import sys
import zlib
from pathlib import Path

import png

# A 3 x 5 pixel font for the labels.
DIGITS = {
    "0": ["111", "101", "101", "101", "111"],
    "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"],
    "3": ["111", "001", "111", "001", "111"],
    "4": ["101", "101", "111", "001", "001"],
    "5": ["111", "100", "111", "001", "111"],
    "6": ["111", "100", "111", "101", "111"],
    "7": ["111", "001", "001", "001", "001"],
    "8": ["111", "101", "111", "101", "111"],
    "9": ["111", "101", "111", "001", "111"],
}
GAP = 4
BACKGROUND = (40, 40, 48)


def write_png(path, width, height, rows):
    """Writes 8-bit RGB rows (bytes of width * 3) as a PNG file."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    Path(path).write_bytes(data)


def rgb_rows(width, channels, rows):
    if channels == 3:
        return [bytearray(row) for row in rows]
    out = []
    for row in rows:
        line = bytearray(width * 3)
        line[0::3], line[1::3], line[2::3] = row[0::channels], row[1::channels], row[2::channels]
        out.append(line)
    return out


def draw_label(rows, x, y, text, scale):
    """White digits on a dark plate at (x, y) of the cell's rows."""
    plate_w = (len(text) * 4 + 1) * scale
    plate_h = 7 * scale
    for dy in range(plate_h):
        rows[y + dy][x * 3:(x + plate_w) * 3] = bytes(BACKGROUND) * plate_w
    for i, digit in enumerate(text):
        for gy, line in enumerate(DIGITS[digit]):
            for gx, bit in enumerate(line):
                if bit == "1":
                    px = x + (1 + i * 4 + gx) * scale
                    for dy in range(scale):
                        rows[y + (1 + gy) * scale + dy][px * 3:(px + scale) * 3] = b"\xff" * (3 * scale)


def make_cell(shot, out, min_colours):
    width, height, channels, rows = png.load_rows(shot)
    number = re.search(r"(\d+)", Path(shot).stem)
    label = str(int(number.group(1))) if number else "0"
    colours = len(png.distinct_colours(width, channels, rows))
    if colours < min_colours:
        sys.exit("level %s looks blank: %d colours in the sample" % (label, colours))
    cell = rgb_rows(width, channels, rows)
    draw_label(cell, GAP, GAP, label, max(2, width // 90))
    Path(out).write_bytes(b"%d %d %s\n" % (width, height, label.encode()) + b"".join(bytes(row) for row in cell))


def read_cell(path):
    data = Path(path).read_bytes()
    head, _, pixels = data.partition(b"\n")
    width, height, _ = head.split()
    width, height = int(width), int(height)
    if len(pixels) != width * height * 3:
        sys.exit("%s is cut short" % path)
    return width, height, pixels


def make_sheet(out, columns, cell_files):
    if not cell_files:
        sys.exit("no cells")
    cells = [read_cell(path) for path in cell_files]
    width, height = cells[0][0], cells[0][1]
    for path, (w, h, _) in zip(cell_files, cells):
        if (w, h) != (width, height):
            sys.exit("%s is %dx%d, the others %dx%d" % (path, w, h, width, height))
    grid_rows = (len(cells) + columns - 1) // columns
    sheet_w = columns * width + (columns + 1) * GAP
    sheet_h = grid_rows * height + (grid_rows + 1) * GAP
    sheet = [bytearray(bytes(BACKGROUND) * sheet_w) for _ in range(sheet_h)]
    stride = width * 3
    for index, (_, _, pixels) in enumerate(cells):
        x0 = (GAP + (index % columns) * (width + GAP)) * 3
        y0 = GAP + (index // columns) * (height + GAP)
        for y in range(height):
            sheet[y0 + y][x0:x0 + stride] = pixels[y * stride:(y + 1) * stride]
    write_png(out, sheet_w, sheet_h, sheet)
    print("contact sheet %s: %d levels, %dx%d" % (out, len(cells), sheet_w, sheet_h))


def main():
    if len(sys.argv) >= 5 and sys.argv[1] == "cell":
        make_cell(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    elif len(sys.argv) >= 4 and sys.argv[1] == "sheet":
        make_sheet(sys.argv[2], int(sys.argv[3]), sys.argv[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
