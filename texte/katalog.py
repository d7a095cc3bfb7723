#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the translations of a Qt Linguist .ts file as C++ initialisers,
{"context", "source", "translation"}, sorted by context and source text
(byte order), for the program's own lookup: katalog.py vfo_en.ts out.inc"""
import sys
import xml.etree.ElementTree as ET


def cpp(text):
    roh = text.encode("utf-8")
    aus = []
    for b in roh:
        if b in (0x22, 0x5C):
            aus.append("\\" + chr(b))
        elif 0x20 <= b < 0x7F and b != 0x3F:  # '?' escaped against trigraphs
            aus.append(chr(b))
        else:
            aus.append("\\%03o" % b)
    return '"' + "".join(aus) + '"'


def main():
    ts, ziel = sys.argv[1], sys.argv[2]
    eintraege = []
    for kontext in ET.parse(ts).getroot().iter("context"):
        name = kontext.findtext("name") or ""
        for m in kontext.iter("message"):
            u = m.find("translation")
            if u is None or u.get("type") in ("unfinished", "vanished", "obsolete") or not u.text:
                continue
            eintraege.append((name, m.findtext("source") or "", u.text))
    eintraege.sort(key=lambda e: (e[0].encode("utf-8"), e[1].encode("utf-8")))
    with open(ziel, "w", encoding="ascii") as aus:
        for k, q, u in eintraege:
            aus.write("{%s, %s, %s},\n" % (cpp(k), cpp(q), cpp(u)))


main()
