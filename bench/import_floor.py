# SPDX-License-Identifier: MIT
# The yardstick for lumo-wordlist import: the shortest script that writes the same records from
# the same text (each line a word, a tab and a definition; Windows-1252, fields filled with
# spaces, flag 0) and flushes the file and its folder to disk.
import os
import sys

source, target = sys.argv[1], sys.argv[2]
records = bytearray()
with open(source, encoding="utf-8") as text:
    for line in text:
        word, _, definition = line.rstrip("\n").partition("\t")
        records += word.strip(" \t").encode("cp1252").ljust(11, b" ")
        records += definition.strip(" \t").encode("cp1252").ljust(120, b" ") + b"\0\0"
fd = os.open(target, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
os.write(fd, records)
os.fsync(fd)
os.close(fd)
folder = os.open(os.path.dirname(os.path.abspath(target)), os.O_RDONLY)
os.fsync(folder)
os.close(folder)
