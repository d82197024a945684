#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Finish a rendered PNG for Lumo Hangman.

    flatten.py IN.png OUT.png WIDTH HEIGHT [rgb|rgba] [BACKGROUND]

Checks the picture size, then writes it either as plain 24-bit RGB (any
transparency laid over BACKGROUND, default #000000) or as 32-bit RGBA.
Text chunks that renderers like to add are dropped, so the files only
change when the picture changes.
"""
import sys
from PIL import Image


def main():
    src, dst, w, h = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    mode = sys.argv[5] if len(sys.argv) > 5 else "rgb"
    bg = sys.argv[6] if len(sys.argv) > 6 else "#000000"
    im = Image.open(src).convert("RGBA")
    if im.size != (w, h):
        sys.exit(f"{src}: expected {w}x{h}, got {im.size[0]}x{im.size[1]}")
    if mode == "rgb":
        base = Image.new("RGBA", im.size, bg)
        base.alpha_composite(im)
        im = base.convert("RGB")
    elif mode != "rgba":
        sys.exit(f"unknown mode {mode!r}")
    im.save(dst, optimize=True)


if __name__ == "__main__":
    main()
