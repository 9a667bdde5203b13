#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""Writes Liberation Serif, whose metrics are Times New Roman's, under Times New Roman's names and
file names into FOLDER, for a wine prefix's Fonts folder: the font that Windows has and wine lacks.

    times_new_roman.py FOLDER
"""

import sys

from fontTools.ttLib import TTFont

STYLES = {"Regular": "times", "Bold": "timesbd", "Italic": "timesi", "BoldItalic": "timesbi"}

for style, file in STYLES.items():
    font = TTFont(f"/usr/share/fonts/truetype/liberation2/LiberationSerif-{style}.ttf")
    names = font["name"]
    shown = "Times New Roman" + ("" if style == "Regular" else " " + names.getDebugName(2))
    for record in names.names:
        if record.nameID in (1, 16):
            record.string = "Times New Roman"
        elif record.nameID in (3, 4):
            # Liberation gives all its faces one unique name (3), and wine makes that the face's
            # full name, by which Qt tells faces apart: each must have its own, as Windows' have.
            record.string = shown
        elif record.nameID == 6:
            record.string = shown.replace(" ", "")
    font.save(f"{sys.argv[1]}/{file}.ttf")
