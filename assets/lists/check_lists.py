#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the themed word lists before they are built into .DAT files.

    check_lists.py [--min N] FILE.tsv...

Each line: a word, a TAB, its definition (UTF-8, no blank or comment lines).
A word is 3 to 11 plain letters; a definition is 1 to 120 characters that
Windows-1252 can hold, and does not contain its own word (the hint is made
from it); no word appears twice. Exit status 1 with every fault listed.
"""
import re
import sys


def check(path, minimum):
    faults = []
    seen = {}
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    for n, line in enumerate(lines, 1):
        where = f"{path}:{n}"
        word, tab, definition = line.partition("\t")
        if not tab:
            faults.append(f"{where}: no TAB between word and definition")
            continue
        if not re.fullmatch(r"[a-z]{3,11}", word):
            faults.append(f"{where}: word {word!r} is not 3 to 11 lower-case letters")
        if not 1 <= len(definition) <= 120:
            faults.append(f"{where}: definition of {word!r} has {len(definition)} characters")
        try:
            definition.encode("cp1252")
        except UnicodeEncodeError:
            faults.append(f"{where}: definition of {word!r} has a character Windows-1252 lacks")
        if "\t" in definition or definition != definition.strip():
            faults.append(f"{where}: definition of {word!r} has a TAB or outer spaces")
        if word and word.lower() in definition.lower():
            faults.append(f"{where}: definition of {word!r} contains the word")
        if word in seen:
            faults.append(f"{where}: {word!r} already on line {seen[word]}")
        seen.setdefault(word, n)
    if len(seen) < minimum:
        faults.append(f"{path}: {len(seen)} words, fewer than {minimum}")
    return faults


def main(argv):
    minimum = 200
    if len(argv) > 2 and argv[1] == "--min":
        minimum = int(argv[2])
        argv = argv[2:]
    faults = [fault for path in argv[1:] for fault in check(path, minimum)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
