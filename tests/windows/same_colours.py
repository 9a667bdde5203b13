#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""Whether two screenshots of the game window are the same size, with the same colours where no
text is drawn: the form, the labels, the lists' backgrounds and the two buttons.

    same_colours.py LINUX.png WINDOWS.png
"""

import struct
import sys
import zlib

# Points of the built-in puzzle's window, in pixels from its top left corner.
POINTS = {
    "form": (20, 10),
    "title": (80, 12),
    "words' label": (12, 36),
    "explanations' label": (125, 36),
    "anagram's label": (531, 36),
    "words' list": (85, 120),
    "anagram's list": (540, 100),
    "«Избрах»": (55, 203),
    "«Чисти»": (383, 203),
}


def pixels(path):
    """Width, height and a function giving the (r, g, b) at a point, of an 8-bit RGB or RGBA PNG."""
    with open(path, "rb") as file:
        data = file.read()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += length + 12
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    if depth != 8 or colour not in (2, 6):
        sys.exit(f"{path}: not an 8-bit RGB or RGBA PNG")
    step = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - step] if x >= step else 0
            up, corner = previous[x], previous[x - step] if x >= step else 0
            guess = left + up - corner
            near = [abs(guess - left), abs(guess - up), abs(guess - corner)]
            paeth = (left, up, corner)[near.index(min(near))]
            line[x] = (line[x] + (0, left, up, (left + up) // 2, paeth)[kind]) & 0xFF
        rows.append(line)
        previous = line
    return width, height, lambda x, y: tuple(rows[y][x * step:x * step + 3])


def main():
    linux, windows = pixels(sys.argv[1]), pixels(sys.argv[2])
    differences = [] if linux[:2] == windows[:2] else [f"size {linux[:2]} against {windows[:2]}"]
    for name, (x, y) in POINTS.items():
        if linux[2](x, y) != windows[2](x, y):
            differences.append(f"{name}: {linux[2](x, y)} against {windows[2](x, y)}")
    print("\n".join(differences) or "the same")
    sys.exit(1 if differences else 0)


if __name__ == "__main__":
    main()
