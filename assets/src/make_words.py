#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Build the Lumo Hangman sample word list (words.dat) from words.tsv.

    make_words.py [WORDS.tsv [OUTPUT.dat]]

words.tsv is UTF-8 text, one entry a line: the word, a TAB, its definition.
Blank lines and lines starting with '#' are skipped.

words.dat is a plain run of 133-byte records with no header:

    bytes   0..10   the word, Windows-1252, left-aligned, padded with spaces
    bytes  11..130  the definition, Windows-1252, padded with spaces
    bytes 131..132  flag, 16-bit little-endian, 0 = live record

The script stops with an error (and writes nothing) if any word is longer
than 11 characters, any definition longer than 120, any character cannot be
written in Windows-1252, or a word appears twice.
"""
import os
import sys

WORD_LEN = 11
DEF_LEN = 120
RECORD_LEN = WORD_LEN + DEF_LEN + 2
ENCODING = "cp1252"
LIVE = b"\x00\x00"


class WordListError(Exception):
    pass


def encode(text, what, lineno):
    try:
        return text.encode(ENCODING)          # strict: unknown characters raise
    except UnicodeEncodeError as e:
        bad = text[e.start:e.end]
        raise WordListError(
            f"line {lineno}: {what} {text!r} has {bad!r} (U+{ord(bad[0]):04X}),"
            f" which Windows-1252 cannot hold") from None


def parse(path):
    entries = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        for lineno, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 2:
                raise WordListError(
                    f"line {lineno}: expected 'word<TAB>definition', found {len(parts) - 1} TABs")
            word, definition = parts[0].strip(), parts[1].strip()
            if not word:
                raise WordListError(f"line {lineno}: the word is empty")
            if not definition:
                raise WordListError(f"line {lineno}: {word!r} has no definition")
            if len(word) > WORD_LEN:
                raise WordListError(
                    f"line {lineno}: word {word!r} is {len(word)} characters (at most {WORD_LEN})")
            if len(definition) > DEF_LEN:
                raise WordListError(
                    f"line {lineno}: definition of {word!r} is {len(definition)} characters"
                    f" (at most {DEF_LEN})")
            if any(ord(c) < 32 for c in word + definition):
                raise WordListError(f"line {lineno}: control character in {word!r}")
            key = word.casefold()
            if key in seen:
                raise WordListError(
                    f"line {lineno}: {word!r} is already on line {seen[key]}")
            seen[key] = lineno
            w = encode(word, "word", lineno)
            d = encode(definition, "definition of " + repr(word) + ":", lineno)
            entries.append((w, d))
    if not entries:
        raise WordListError("no words found")
    return entries


def record(word, definition):
    rec = word.ljust(WORD_LEN, b" ") + definition.ljust(DEF_LEN, b" ") + LIVE
    assert len(rec) == RECORD_LEN
    return rec


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    src = argv[1] if len(argv) > 1 else os.path.join(here, "words.tsv")
    dst = argv[2] if len(argv) > 2 else os.path.join(here, os.pardir, "words.dat")
    try:
        entries = parse(src)
    except WordListError as e:
        sys.exit(f"make_words.py: {src}: {e}")
    data = b"".join(record(w, d) for w, d in entries)
    tmp = dst + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, dst)
    print(f"make_words.py: wrote {len(entries)} words ({len(data)} bytes) to {os.path.normpath(dst)}")


if __name__ == "__main__":
    main(sys.argv)
