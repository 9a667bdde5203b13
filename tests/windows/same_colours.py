#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""Whether two screenshots of the built-in game's window (8-bit RGB or RGBA PNGs) are the same
size, with the same colours where no text is drawn: the form, the labels, the lists and the buttons.

    same_colours.py LINUX.png WINDOWS.png
"""

import struct
import sys
import zlib

POINTS = {"form": (20, 10), "title": (80, 12), "words' label": (12, 36), "explanations' label": (125, 36),
          "anagram's label": (531, 36), "words' list": (85, 120), "anagram's list": (540, 100),
          "«Избрах»": (55, 203), "«Чисти»": (383, 203)}


def pixels(path):
    """The picture's size, and its rows of bytes with `step` bytes a pixel."""
    data, chunks, at = open(path, "rb").read(), {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += length + 12
    width, height, _, colour = struct.unpack(">IIBB", chunks[b"IHDR"][:10])
    step, raw, rows = 3 if colour == 2 else 4, zlib.decompress(chunks[b"IDAT"]), []
    stride, above = width * step, bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left, up = line[x - step] if x >= step else 0, above[x]
            corner = above[x - step] if x >= step else 0
            near = [abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)]
            paeth = (left, up, corner)[near.index(min(near))]
            line[x] = (line[x] + (0, left, up, (left + up) // 2, paeth)[kind]) & 0xFF
        rows.append(above := line)
    return (width, height), lambda x, y: tuple(rows[y][x * step:x * step + 3])


(linux_size, linux), (windows_size, windows) = pixels(sys.argv[1]), pixels(sys.argv[2])
differences = [] if linux_size == windows_size else [f"size {linux_size} against {windows_size}"]
differences += [f"{name}: {linux(*at)} against {windows(*at)}" for name, at in POINTS.items()
                if linux(*at) != windows(*at)]
print("\n".join(differences) or "the same")
sys.exit(1 if differences else 0)
