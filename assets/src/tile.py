#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lumo Hangman window background tile (50 x 49, seamless).

A light grey field (RGB 192,192,192) with a small gallows and a letter
pressed into it.  Each shape is drawn as a one-pixel mask and then given a
bright edge on its upper-left side and a dark edge on its lower-right side,
so it looks raised from the surface.  Nothing touches the tile border, which
makes the tile repeat without seams.

Usage: tile.py OUTPUT.png
"""
import sys
from PIL import Image, ImageDraw, ImageFont

W, H = 50, 49
BASE = 192
LIGHT = 222          # highlight edge
DARK = 158           # shadow edge
FACE = 200           # top of the raised shape, a touch lighter than the field
BOLD_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def motif_mask():
    m = Image.new("1", (W, H), 0)
    d = ImageDraw.Draw(m)
    # gallows, upper left of the tile
    d.rectangle((5, 29, 23, 31), fill=1)      # base
    d.rectangle((18, 7, 20, 30), fill=1)      # upright
    d.rectangle((9, 7, 20, 9), fill=1)        # beam
    d.line((10, 10, 10, 13), fill=1)          # rope
    d.ellipse((8, 14, 12, 18), outline=1)     # noose loop
    # a letter, lower right, gives the pattern a half-drop rhythm
    font = ImageFont.truetype(BOLD_FONT, 13)
    d.text((36, 38), "A", font=font, fill=1, anchor="mm")
    return m


def emboss(mask):
    img = Image.new("RGB", (W, H), (BASE,) * 3)
    px = img.load()
    mk = mask.load()

    def on(x, y):
        return 0 <= x < W and 0 <= y < H and mk[x, y]

    for y in range(H):
        for x in range(W):
            inside = on(x, y)
            if inside:
                v = FACE
                if not on(x - 1, y - 1) or not on(x - 1, y) or not on(x, y - 1):
                    v = LIGHT
                px[x, y] = (v, v, v)
            elif on(x - 1, y - 1) or on(x - 1, y) or on(x, y - 1):
                # just outside the lower-right edge: cast shadow
                px[x, y] = (DARK, DARK, DARK)
    return img


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "tile.png"
    img = emboss(motif_mask())
    # the border must stay plain so the tile repeats seamlessly
    for x in range(W):
        assert img.getpixel((x, 0)) == img.getpixel((x, H - 1)) == (BASE,) * 3
    for y in range(H):
        assert img.getpixel((0, y)) == img.getpixel((W - 1, y)) == (BASE,) * 3
    img.save(out)


if __name__ == "__main__":
    main()
