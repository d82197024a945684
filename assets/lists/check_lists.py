#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Checks the themed word lists before they are built into .DAT files.

    check_lists.py [--min N] [--accents] FILE.tsv...

Each line: a word, a TAB, its definition (UTF-8, no blank or comment lines).
A word is 3 to 11 plain letters (with --accents: lower-case letters that
Windows-1252 holds, accented ones, ß, œ and æ among them); a definition is 1
to 120 characters that Windows-1252 can hold, and does not contain its own
word, accents and case ignored (the hint is made from it); no word appears
twice. Exit status 1 with every fault listed.
"""
import re
import sys
import unicodedata

# The lower-case letters of Windows-1252: a word of a list in another language.
ACCENTED = "a-zàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿœšžß"


def plain(text):
    """The text without accents, in lower case: how the hint finds a word."""
    decomposed = unicodedata.normalize("NFD", text.lower())
    return "".join(c for c in decomposed if not unicodedata.combining(c))


def check(path, minimum, letters="a-z"):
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
        if not re.fullmatch(f"[{letters}]{{3,11}}", word):
            faults.append(f"{where}: word {word!r} is not 3 to 11 lower-case letters")
        if not 1 <= len(definition) <= 120:
            faults.append(f"{where}: definition of {word!r} has {len(definition)} characters")
        try:
            definition.encode("cp1252")
        except UnicodeEncodeError:
            faults.append(f"{where}: definition of {word!r} has a character Windows-1252 lacks")
        if "\t" in definition or definition != definition.strip():
            faults.append(f"{where}: definition of {word!r} has a TAB or outer spaces")
        if word and plain(word) in plain(definition):
            faults.append(f"{where}: definition of {word!r} contains the word")
        if word in seen:
            faults.append(f"{where}: {word!r} already on line {seen[word]}")
        seen.setdefault(word, n)
    if len(seen) < minimum:
        faults.append(f"{path}: {len(seen)} words, fewer than {minimum}")
    return faults


def main(argv):
    minimum = 200
    letters = "a-z"
    args = argv[1:]
    while args and args[0].startswith("--"):
        if args[0] == "--min" and len(args) > 1:
            minimum = int(args[1])
            args = args[2:]
        elif args[0] == "--accents":
            letters = ACCENTED
            args = args[1:]
        else:
            print(f"unknown option {args[0]}", file=sys.stderr)
            return 2
    faults = [fault for path in args for fault in check(path, minimum, letters)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
