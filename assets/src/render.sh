#!/bin/sh
# SPDX-License-Identifier: MIT
# Regenerates every picture and icon of Lumo Hangman from the sources in this
# folder.  Needs rsvg-convert (librsvg2-bin), python3 with PIL (python3-pil)
# and the DejaVu Sans and URW Bookman fonts (fonts-dejavu-core,
# fonts-urw-base35) for the lettering in the title pictures and the icon.
#
#   assets/src/render.sh
set -eu

SRC=$(cd "$(dirname "$0")" && pwd)
ASSETS=$(dirname "$SRC")
PIC="$ASSETS/pictures"
ICONS="$ASSETS/icons"
# Use $PYTHON if given, else the first python3 that has PIL (a python3 from
# pyenv or a virtualenv may come first on PATH without it).
if [ -z "${PYTHON:-}" ]; then
    for PYTHON in python3 /usr/bin/python3; do
        "$PYTHON" -c 'import PIL' >/dev/null 2>&1 && break
    done
fi
PY=$PYTHON
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

for tool in rsvg-convert "$PY"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render.sh: $tool not found" >&2; exit 1; }
done
"$PY" -c 'import PIL' 2>/dev/null || { echo "render.sh: $PY has no PIL (python3-pil)" >&2; exit 1; }

mkdir -p "$PIC"

# svg WIDTH HEIGHT NAME MODE [BACKGROUND]  ->  pictures/NAME.png
svg() {
    rsvg-convert -w "$1" -h "$2" "$SRC/$3.svg" -o "$TMP/$3.png"
    "$PY" "$SRC/flatten.py" "$TMP/$3.png" "$PIC/$3.png" "$1" "$2" "$4" ${5:-}
    echo "  pictures/$3.png"
}

echo "Pictures:"
svg 159 246 landscape    rgb
svg 415 134 title_banner rgb
svg 415 134 title_art    rgb
svg 164 223 thumbsup     rgba
svg  32  32 face         rgba
"$PY" "$SRC/tile.py" "$PIC/tile.png"
echo "  pictures/tile.png"

echo "Icons:"
for n in 16 22 24 32 48 64 128 256; do
    case $n in
        16|22|24) from="$SRC/icon-$n.svg" ;;   # hand-fitted to the pixel grid
        *)        from="$ICONS/lumo-hangman.svg" ;;
    esac
    dir="$ICONS/hicolor/${n}x${n}/apps"
    mkdir -p "$dir"
    rsvg-convert -w $n -h $n "$from" -o "$TMP/icon.png"
    "$PY" "$SRC/flatten.py" "$TMP/icon.png" "$dir/lumo-hangman.png" $n $n rgba
    echo "  icons/hicolor/${n}x${n}/apps/lumo-hangman.png"
done
echo "Done."
