#!/usr/bin/python3
"""Writes assets/UI/Game/package.xml from what the folder holds.

Images: pictures/, themes/ and jigsaw/ (item name = file name without .png) and every row of
icons.txt (make_icons.py: item name, file, nine-slice borders; achievement items carry their
Chinese names there). Components: every components/*.xml (item name = file name).
Run after the scripts that write those folders; check_assets.py verifies the result.
"""
import os
from xml.sax.saxutils import quoteattr

import assetlib

COMPONENTS = os.path.join(assetlib.GAME, "components")


def image_rows():
    rows = []
    for folder in ("pictures", "themes", "jigsaw"):
        path = os.path.join(assetlib.GAME, folder)
        for f in sorted(os.listdir(path)):
            if f.endswith(".png"):
                rows.append((f[:-4], "%s/%s" % (folder, f), ""))
    with open(os.path.join(assetlib.GAME, "icons.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, rel, scale9 = line.rstrip("\n").split("\t")
            rows.append((name, rel, scale9))
    return rows


def main():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by tools/make_game_package.py; edit the folders, not this list. -->",
             '<package name="Game">']
    seen = set()
    for name, rel, scale9 in image_rows():
        if name in seen:
            raise SystemExit("make_game_package: item %r twice" % name)
        seen.add(name)
        extra = " scale9=%s" % quoteattr(scale9) if scale9 else ""
        lines.append("  <image id=%s file=%s%s/>" % (quoteattr(name), quoteattr(rel), extra))
    components = sorted(f for f in os.listdir(COMPONENTS) if f.endswith(".xml"))
    for f in components:
        name = f[:-4]
        if name in seen:
            raise SystemExit("make_game_package: component %r clashes with an image" % name)
        seen.add(name)
        lines.append("  <component id=%s file=%s/>" % (quoteattr(name), quoteattr("components/" + f)))
    lines.append("</package>")
    with open(os.path.join(assetlib.GAME, "package.xml"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    print("make_game_package: %d images, %d components" % (len(seen) - len(components), len(components)))


if __name__ == "__main__":
    main()
