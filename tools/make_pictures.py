#!/usr/bin/python3
"""Rasterises the picture sets of tools/picture_sets.txt from Noto Color Emoji.

Writes assets/UI/Game/pictures/<ResName>_NN.png (128 x 128, transparent), the set icons
assets/UI/Game/themes/zt_<ResName>.png (160 x 160) and the "Images" table assets/cfg/Images.txt.
"""
import colorsys
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont, features

import assetlib

PICTURE_SIZE = 128
PICTURE_BOX = 120       # the glyph is fitted into this square, centred
ICON_SIZE = 160
GLYPH_CANVAS = 192
# The font's single bitmap strike is 136 x 128; this size selects it unscaled.
EMOJI_PIXEL_SIZE = 109


class Rasteriser:
    def __init__(self):
        if not features.check("raqm"):
            sys.exit("make_pictures: Pillow lacks raqm; emoji sequences would not join")
        self.font = ImageFont.truetype(assetlib.EMOJI_FONT, size=EMOJI_PIXEL_SIZE,
                                       layout_engine=ImageFont.Layout.RAQM)
        # What an unknown codepoint draws: any picture equal to it is a missing glyph.
        self.missing = self.draw("\ue000")

    def draw(self, text):
        canvas = Image.new("RGBA", (GLYPH_CANVAS, GLYPH_CANVAS), (0, 0, 0, 0))
        ImageDraw.Draw(canvas).text((28, 32), text, font=self.font, embedded_color=True)
        return canvas

    def picture(self, text, what):
        glyph = self.draw(text)
        box = glyph.getchannel("A").getbbox()
        if box is None:
            raise ValueError("%s: draws nothing" % what)
        if self.missing is not None and np.array_equal(np.asarray(glyph), np.asarray(self.missing)):
            raise ValueError("%s: not in the font" % what)
        if box[2] - box[0] > 140:
            raise ValueError("%s: draws as several glyphs (%d px wide)" % (what, box[2] - box[0]))
        glyph = glyph.crop(box)
        scale = PICTURE_BOX / max(glyph.size)
        size = (max(1, round(glyph.size[0] * scale)), max(1, round(glyph.size[1] * scale)))
        # Premultiplied while resampling, so transparent pixels do not bleed dark fringes.
        glyph = glyph.convert("RGBa").resize(size, Image.LANCZOS).convert("RGBA")
        out = Image.new("RGBA", (PICTURE_SIZE, PICTURE_SIZE), (0, 0, 0, 0))
        out.paste(glyph, ((PICTURE_SIZE - size[0]) // 2, (PICTURE_SIZE - size[1]) // 2))
        return out


def set_colour(index, count):
    r, g, b = colorsys.hsv_to_rgb(index / count, 0.38, 0.97)
    return int(r * 255), int(g * 255), int(b * 255)


def rounded_tile(size, radius, top, bottom):
    """A vertical gradient tile with rounded corners and a light rim."""
    ramp = np.linspace(0.0, 1.0, size)[:, None, None]
    rgb = (np.array(top)[None, None, :] * (1 - ramp) + np.array(bottom)[None, None, :] * ramp)
    rgb = np.broadcast_to(rgb, (size, size, 3)).astype(np.uint8)
    tile = Image.fromarray(rgb, "RGB").convert("RGBA")
    # Masks drawn at 4x and reduced give smooth corners.
    big = size * 4
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).rounded_rectangle((0, 0, big - 1, big - 1), radius * 4, fill=255)
    tile.putalpha(mask.resize((size, size), Image.LANCZOS))
    rim = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    ImageDraw.Draw(rim).rounded_rectangle((6, 6, big - 7, big - 7), radius * 4 - 6,
                                          outline=(255, 255, 255, 150), width=10)
    return Image.alpha_composite(tile, rim.resize((size, size), Image.LANCZOS))


def set_icon(pictures, colour):
    top = tuple(min(255, c + 40) for c in colour)
    bottom = tuple(max(0, c - 35) for c in colour)
    icon = rounded_tile(ICON_SIZE, 28, top, bottom)
    cell = 66
    gap = (ICON_SIZE - 2 * cell) // 3
    for k, pic in enumerate(pictures[:4]):
        small = pic.convert("RGBa").resize((cell, cell), Image.LANCZOS).convert("RGBA")
        x = gap + (k % 2) * (cell + gap)
        y = gap + (k // 2) * (cell + gap)
        icon.alpha_composite(small, (x, y))
    return icon


def main():
    sets = assetlib.load_picture_sets()
    raster = Rasteriser()
    os.makedirs(assetlib.PICTURES, exist_ok=True)
    os.makedirs(assetlib.THEMES, exist_ok=True)
    # The pictures folder and the zt_ icons are this script's alone: no stale set survives.
    for old in os.listdir(assetlib.PICTURES):
        os.remove(os.path.join(assetlib.PICTURES, old))
    for old in os.listdir(assetlib.THEMES):
        if old.startswith("zt_"):
            os.remove(os.path.join(assetlib.THEMES, old))
    rows = []
    for index, pset in enumerate(sets):
        images = []
        for number, (text, name) in enumerate(pset.pictures, 1):
            what = "%s picture %d (%s)" % (pset.res_name, number, name)
            pic = raster.picture(text, what)
            # 256 colours with alpha look the same at tile size and take a third of the space.
            small = pic.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
            small.save(os.path.join(assetlib.PICTURES, pset.picture_name(number) + ".png"),
                       optimize=True)
            images.append(pic)
        icon = set_icon(images, set_colour(index, len(sets)))
        icon.save(os.path.join(assetlib.THEMES, "zt_%s.png" % pset.res_name), optimize=True)
        # The set index is Sort - 1 and windows look a set up by ID = index + 1: keep ID = Sort.
        rows.append((pset.sort, pset.sort, pset.res_name, "zt_" + pset.res_name))
    assetlib.write_table(os.path.join(assetlib.CFG, "Images.txt"),
                         ["编号", "排序", "资源名", "图标"], ["ID", "Sort", "ResName", "ImgName"], rows)
    print("make_pictures: %d sets, %d pictures" % (len(sets), sum(len(s.pictures) for s in sets)))


if __name__ == "__main__":
    main()
