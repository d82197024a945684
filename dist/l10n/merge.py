#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Puts the translations in dist/l10n/<language>.json into the desktop entry and the AppStream
metainfo, beside their English texts.

    merge.py          rewrite dist/org.example.LumoHangman.desktop.in and the metainfo
    merge.py --check  exit status 1 when either is not what the .json files make
"""
import json
import pathlib
import re
import sys
from xml.sax.saxutils import escape

DIST = pathlib.Path(__file__).resolve().parent.parent
DESKTOP = DIST / "org.example.LumoHangman.desktop.in"
METAINFO = DIST / "org.example.LumoHangman.metainfo.xml"


def translations():
    return {p.stem: json.loads(p.read_text(encoding="utf-8"))
            for p in sorted((DIST / "l10n").glob("*.json"))}


def desktop_text(text, languages):
    lines = [l for l in text.splitlines() if not re.match(r"^\w+\[[\w@]+\]=", l)]
    out = []
    for line in lines:
        out.append(line)
        key = line.split("=", 1)[0]
        if key in ("GenericName", "Comment", "Keywords"):
            for code, t in languages.items():
                out.append(f"{key}[{code}]={t['desktop'][key]}")
    return "\n".join(out) + "\n"


def metainfo_text(text, languages):
    text = re.sub(r"\n[ \t]*<(\w+) xml:lang=\"[^\"]+\">.*?</\1>", "", text, flags=re.S)

    def summary(m):
        indent = m.group(1)
        extra = "".join(f"\n{indent}<summary xml:lang=\"{code}\">{escape(t['metainfo']['summary'])}</summary>"
                        for code, t in languages.items())
        return m.group(0) + extra
    text = re.sub(r"^([ \t]*)<summary>.*?</summary>", summary, text, count=1, flags=re.M)

    start = text.index("<description>")
    end = text.index("</description>", start)
    block = text[start:end]
    count = [0]

    def element(m):
        indent, tag = m.group(1), m.group(2)
        n = count[0]
        count[0] += 1
        extra = "".join(f"\n{indent}<{tag} xml:lang=\"{code}\">{escape(t['metainfo']['description'][n])}</{tag}>"
                        for code, t in languages.items())
        return m.group(0) + extra
    block = re.sub(r"^([ \t]*)<(p|li)>.*?</\2>", element, block, flags=re.M | re.S)
    for code, t in languages.items():
        if len(t["metainfo"]["description"]) != count[0]:
            sys.exit(f"{code}.json: {len(t['metainfo']['description'])} description texts, the English has {count[0]}")
    return text[:start] + block + text[end:]


def main(argv):
    languages = translations()
    results = {DESKTOP: desktop_text(DESKTOP.read_text(encoding="utf-8"), languages),
               METAINFO: metainfo_text(METAINFO.read_text(encoding="utf-8"), languages)}
    stale = [p for p, t in results.items() if p.read_text(encoding="utf-8") != t]
    if "--check" in argv:
        for p in stale:
            print(f"{p.name}: not up to date with dist/l10n (run dist/l10n/merge.py)", file=sys.stderr)
        return 1 if stale else 0
    for p in stale:
        p.write_text(results[p], encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
