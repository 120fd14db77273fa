#!/usr/bin/python3
"""Icon contact sheet of package "Game" for checking by eye.

  icon_sheet.py [OUT]   (default /tmp/look_icons.png)

Every item of icons.txt at 96 px on a warm panel colour and on dark, with its name below.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import assetlib

CELL_W, CELL_H, ICON = 150, 150, 96
FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/look_icons.png"
    rows = []
    with open(os.path.join(assetlib.GAME, "icons.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            name, rel, _ = line.rstrip("\n").split("\t")
            rows.append((name, rel))
    cols = 10
    sheet = Image.new("RGBA", (cols * CELL_W, ((len(rows) + cols - 1) // cols) * CELL_H), (255, 244, 220, 255))
    font = ImageFont.truetype(FONT, 13, index=2)
    d = ImageDraw.Draw(sheet)
    for k, (name, rel) in enumerate(rows):
        x, y = (k % cols) * CELL_W, (k // cols) * CELL_H
        if (k // cols + k % cols) % 2:
            d.rectangle((x, y, x + CELL_W - 1, y + CELL_H - 1), fill=(70, 40, 30, 255))
        img = Image.open(os.path.join(assetlib.GAME, rel)).convert("RGBA")
        scale = min(ICON / img.width, ICON / img.height)
        img = img.resize((max(1, int(img.width * scale)), max(1, int(img.height * scale))), Image.LANCZOS)
        sheet.alpha_composite(img, (x + (CELL_W - img.width) // 2, y + 8 + (ICON - img.height) // 2))
        d.text((x + CELL_W // 2, y + CELL_H - 22), name, font=font, anchor="ma",
               fill=(255, 255, 255, 255) if (k // cols + k % cols) % 2 else (60, 30, 10, 255))
    sheet.save(out)
    print("icon_sheet: %d items -> %s" % (len(rows), out))


if __name__ == "__main__":
    main()
