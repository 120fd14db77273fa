#!/usr/bin/python3
"""Contact sheets for checking the generated art by eye.

  contact_sheet.py [sets.png] [backgrounds.png]
Defaults: /tmp/contact_sets.png (one row per picture set, with its name) and
/tmp/contact_bgs.png (the 20 backgrounds, numbered, with their unlock type).
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

import assetlib

LABEL_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
CELL = 72
LABEL_WIDTH = 170


def label_font(size):
    try:
        return ImageFont.truetype(LABEL_FONT, size)
    except OSError:
        return ImageFont.load_default()


def sets_sheet(path):
    sets = assetlib.load_picture_sets()
    font = label_font(15)
    small = label_font(10)
    width = LABEL_WIDTH + CELL * (assetlib.PICTURES_PER_SET + 1)
    sheet = Image.new("RGBA", (width, CELL * len(sets) + 24), (236, 236, 232, 255))
    draw = ImageDraw.Draw(sheet)
    for k in range(1, assetlib.PICTURES_PER_SET + 1):
        draw.text((LABEL_WIDTH + CELL * k + CELL // 2 - 6, 4), "%02d" % k, font=small, fill=(90, 90, 90))
    for row, pset in enumerate(sets):
        y = 24 + row * CELL
        if row % 2:
            draw.rectangle((0, y, width, y + CELL - 1), fill=(222, 224, 230, 255))
        draw.text((8, y + 14), "%d %s" % (pset.sort, pset.res_name), font=font, fill=(20, 20, 20))
        draw.text((8, y + 38), pset.title, font=small, fill=(70, 70, 70))
        icon = Image.open(os.path.join(assetlib.THEMES, "zt_%s.png" % pset.res_name)).convert("RGBA")
        sheet.alpha_composite(icon.resize((CELL - 8, CELL - 8), Image.LANCZOS), (LABEL_WIDTH + 4, y + 4))
        for k in range(1, assetlib.PICTURES_PER_SET + 1):
            pic = Image.open(os.path.join(assetlib.PICTURES, pset.picture_name(k) + ".png")).convert("RGBA")
            pic = pic.resize((CELL - 8, CELL - 8), Image.LANCZOS)
            sheet.alpha_composite(pic, (LABEL_WIDTH + CELL * k + 4, y + 4))
    sheet.convert("RGB").save(path)
    print("contact_sheet: %s" % path)


def backgrounds_sheet(path):
    states = {}
    table = os.path.join(assetlib.CFG, "BgImages.txt")
    if os.path.exists(table):
        for row in assetlib.read_table(table):
            states[int(row["ID"])] = (row["_UnLockType"], row["_Params"])
    names = {0: "owned", 1: "video", 2: "coins", 3: "jigsaw", 4: "in use"}
    cols, tw, th = 10, 144, 256
    sheet = Image.new("RGB", (cols * (tw + 8) + 8, 2 * (th + 30) + 8), (40, 40, 44))
    draw = ImageDraw.Draw(sheet)
    font = label_font(14)
    for n in range(1, assetlib.BACKGROUND_COUNT + 1):
        img = Image.open(os.path.join(assetlib.ASSETS, "UI", "zt_bj_%d" % n, "zt_bj_%d.png" % n))
        x = 8 + ((n - 1) % cols) * (tw + 8)
        y = 8 + ((n - 1) // cols) * (th + 30)
        sheet.paste(img.convert("RGB").resize((tw, th), Image.LANCZOS), (x, y))
        kind, price = states.get(n, ("?", ""))
        text = "%d %s" % (n, names.get(int(kind), "?") if kind.isdigit() else "?")
        if kind == "2":
            text += " %s" % price
        draw.text((x, y + th + 4), text, font=font, fill=(230, 230, 230))
    sheet.save(path)
    print("contact_sheet: %s" % path)


def main():
    sets_path = sys.argv[1] if len(sys.argv) > 1 else "/tmp/contact_sets.png"
    bgs_path = sys.argv[2] if len(sys.argv) > 2 else "/tmp/contact_bgs.png"
    sets_sheet(sets_path)
    if os.path.isdir(os.path.join(assetlib.ASSETS, "UI", "zt_bj_1")):
        backgrounds_sheet(bgs_path)


if __name__ == "__main__":
    main()
