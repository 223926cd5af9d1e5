#!/usr/bin/env python3
"""Prints every report kind of a show to PDF with two builds and compares
what the pages draw: each PDF's streams (the pages, the embedded fonts and
their character maps, the images) inflated, byte for byte. Qt orders the
fonts of a PDF by a hash seeded anew in each process; both builds run with
one fixed seed (QT_HASH_SEED=0), so that the same drawing gives the same
streams.

    bench/compare_pdf_pages.py OLD_BUILD [NEW_BUILD [SHOW]]

NEW_BUILD defaults to build/, SHOW to NEW_BUILD/bench-data/large.rsk.
Identical streams mean the same glyphs, lines and images at the same
places in the same fonts, however each build compressed them. Prints one line per kind and
ends with "same" or "differ"; exits 1 when anything differs.
"""
import os
import re
import subprocess
import sys
import tempfile
import zlib

KINDS = ("benching benching-labels catalog-full catalog-master checkin-labels checkin-sheets exhibitor-list "
         "address-list funds-by-entry funds-by-exhibitor summary").split()


def drawn_streams(path):
    with open(path, "rb") as pdf:
        data = pdf.read()
    streams = []
    for match in re.finditer(rb"(?<!end)stream\n", data):
        dictionary = data[data.rfind(b"obj", 0, match.start()):match.start()]
        end = data.find(b"endstream", match.end())
        blob = data[match.end():end]
        if b"/FlateDecode" in dictionary:
            blob = zlib.decompressobj().decompress(blob)
        streams.append(blob)
    return streams


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    old = os.path.abspath(sys.argv[1])
    new = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "build"))
    show = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else os.path.join(new, "bench-data", "large.rsk"))
    environment = dict(os.environ, QT_HASH_SEED="0")
    differ = False
    with tempfile.TemporaryDirectory() as work:
        for kind in KINDS:
            streams = {}
            for side, build in (("old", old), ("new", new)):
                folder = os.path.join(work, side)
                os.makedirs(folder, exist_ok=True)
                pdf = os.path.join(work, f"{side}.{kind}.pdf")
                subprocess.run([os.path.join(build, "showrite-cli"), "-C", folder, "report", kind, show, "--pdf", pdf],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment)
                streams[side] = drawn_streams(pdf) if os.path.exists(pdf) else None
            a, b = streams["old"], streams["new"]
            if not a or a != b:
                differ = True
                count = sum(x != y for x, y in zip(a or [], b or [])) + abs(len(a or []) - len(b or []))
                print(f"differs: {kind} ({count} of {len(a or [])} streams)")
            else:
                print(f"{kind}: {len(a)} streams, {sum(map(len, a))} bytes drawn alike")
    print("differ" if differ else "same")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
