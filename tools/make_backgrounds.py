#!/usr/bin/python3
"""Procedural window backgrounds, their previews, the jigsaw pictures and the "BgImages" table.

Writes assets/UI/zt_bj_N/zt_bj_N.png (720 x 1280, N = 1..20), previews
assets/UI/Game/themes/zjm_zt_theme_bj_N.png (200 x 356), for every background of unlock type 3
the jigsaw picture assets/UI/Game/jigsaw/zjm_pt_bj_slt_N.png (575 x 575: 5 x 5 pieces of 115 px,
a scene from jigsaw_scenes.py)
and its thumbnail zjm_bj_slt_N.png (150 x 150), and assets/cfg/BgImages.txt.
Everything is drawn from a fixed seed, so a rebuild gives the same pictures.
"""
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import assetlib
import jigsaw_scenes
import make_pictures

W, H = 720, 1280
PREVIEW = (200, 356)
JIGSAW = 575
THUMB = 150

# Unlock type per background ID: 4 in use (the first one, free), 1 after a rewarded video,
# 2 bought for the price in coins, 3 when its jigsaw picture is complete.
UNLOCK = {
    1: (4, 0), 2: (1, 0), 3: (3, 0), 4: (2, 500), 5: (1, 0), 6: (3, 0), 7: (2, 800),
    8: (3, 0), 9: (1, 0), 10: (2, 1200), 11: (3, 0), 12: (2, 1500), 13: (3, 0), 14: (1, 0),
    15: (2, 2000), 16: (3, 0), 17: (2, 2500), 18: (3, 0), 19: (2, 3000), 20: (3, 0),
}


# ---- building blocks ---------------------------------------------------------------------

def grid():
    y, x = np.mgrid[0:H, 0:W].astype(np.float32)
    return x / W, y / H


def lerp(a, b, t):
    t = np.asarray(t, dtype=np.float32)[..., None]
    return np.asarray(a, np.float32) * (1 - t) + np.asarray(b, np.float32) * t


def vgradient(stops):
    """Vertical gradient through (position, colour) stops, smoothstepped between stops."""
    _, y = grid()
    out = np.zeros((H, W, 3), np.float32)
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        t = np.clip((y - p0) / max(p1 - p0, 1e-6), 0, 1)
        t = t * t * (3 - 2 * t)
        seg = (y >= p0) & (y <= p1)
        out[seg] = lerp(c0, c1, t)[seg]
    out[y < stops[0][0]] = stops[0][1]
    out[y > stops[-1][0]] = stops[-1][1]
    return out


def to_image(arr):
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")


def to_array(img):
    return np.asarray(img.convert("RGB"), np.float32)


def vignette(arr, strength=0.18):
    x, y = grid()
    d = np.sqrt(((x - 0.5) * 1.2) ** 2 + (y - 0.5) ** 2)
    return arr * (1 - strength * np.clip(d - 0.25, 0, 1)[..., None] * 1.6)


def overlay(base, layer_rgba):
    img = to_image(base).convert("RGBA")
    return to_array(Image.alpha_composite(img, layer_rgba))


def layer():
    return Image.new("RGBA", (W, H), (0, 0, 0, 0))


def ridge(rng, base_y, amp, waves=4):
    """Heights of a smooth ridge line across the width."""
    xs = np.arange(W, dtype=np.float32) / W
    ys = np.full(W, base_y * H, np.float32)
    for k in range(1, waves + 1):
        ys += amp * H / k * np.sin(2 * math.pi * (k * xs + rng.random())) * rng.uniform(0.5, 1.0)
    return ys


def fill_below(base, ys, colour, top_colour=None):
    _, y = grid()
    mask = (y * H >= ys[None, :]).astype(np.float32)
    col = np.asarray(colour, np.float32)
    if top_colour is not None:
        t = np.clip((y * H - ys[None, :]) / (0.25 * H), 0, 1)
        col = lerp(top_colour, colour, t)
    soft = np.asarray(Image.fromarray((mask * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(1.2)),
                      np.float32)[..., None] / 255
    return base * (1 - soft) + col * soft


def blurred(img, radius):
    if img.mode == "RGBA":
        # Premultiplied, or the transparent black around a shape bleeds in as a dark rim.
        return img.convert("RGBa").filter(ImageFilter.GaussianBlur(radius)).convert("RGBA")
    return img.filter(ImageFilter.GaussianBlur(radius))


# ---- the twenty backgrounds ----------------------------------------------------------------

def bg_soft_sky(rng):
    arr = vgradient([(0, (120, 178, 236)), (0.55, (186, 208, 246)), (1, (226, 214, 246))])
    rays = layer()
    d = ImageDraw.Draw(rays)
    for k in range(6):
        x0 = -200 + k * 190
        d.polygon([(x0, 0), (x0 + 90, 0), (x0 + 420, H), (x0 + 260, H)], fill=(255, 255, 255, 18))
    return overlay(arr, blurred(rays, 30))


def bg_bokeh(rng):
    arr = vgradient([(0, (52, 38, 92)), (1, (170, 78, 120))])
    lights = layer()
    d = ImageDraw.Draw(lights)
    for _ in range(46):
        r = rng.uniform(24, 95)
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        col = [(255, 210, 140), (255, 160, 190), (190, 170, 255), (255, 240, 210)][rng.integers(4)]
        d.ellipse((x - r, y - r, x + r, y + r), fill=col + (int(rng.uniform(30, 70)),))
    return overlay(arr, blurred(lights, 6))


def bg_hills(rng):
    arr = vgradient([(0, (150, 206, 240)), (0.5, (214, 236, 240)), (1, (230, 240, 220))])
    greens = [(150, 200, 140), (110, 176, 110), (76, 148, 90), (54, 120, 74)]
    for k, g in enumerate(greens):
        arr = fill_below(arr, ridge(rng, 0.52 + 0.12 * k, 0.025), g, tuple(min(255, c + 25) for c in g))
    return arr


def bg_waves(rng):
    arr = vgradient([(0, (200, 232, 246)), (0.35, (150, 206, 232)), (1, (40, 98, 160))])
    blues = [(120, 190, 226), (90, 164, 212), (64, 136, 196), (44, 110, 176), (30, 86, 150)]
    for k, b in enumerate(blues):
        arr = fill_below(arr, ridge(rng, 0.38 + 0.13 * k, 0.012, waves=6), b)
    return arr


def bg_stars(rng):
    arr = vgradient([(0, (10, 16, 44)), (0.6, (30, 40, 92)), (1, (64, 58, 120))])
    glow = layer()
    d = ImageDraw.Draw(glow)
    for _ in range(7):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H * 0.8), rng.uniform(150, 320)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(120, 90, 200, 26))
    arr = overlay(arr, blurred(glow, 80))
    stars = layer()
    d = ImageDraw.Draw(stars)
    for _ in range(260):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        r = rng.choice([0.8, 1.2, 1.6, 2.4], p=[0.5, 0.3, 0.15, 0.05])
        a = int(rng.uniform(120, 255))
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 250, 230, a))
    return overlay(arr, blurred(stars, 0.6))


def bg_lowpoly(rng):
    img = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(img)
    step = 120
    pts = {}
    for j in range(-1, H // step + 2):
        for i in range(-1, W // step + 2):
            pts[i, j] = (i * step + rng.uniform(-40, 40), j * step + rng.uniform(-40, 40))
    top, bottom = np.array((120, 200, 196)), np.array((70, 120, 180))
    for (i, j), p in pts.items():
        if (i + 1, j + 1) not in pts:
            continue
        for tri in ((p, pts[i + 1, j], pts[i + 1, j + 1]), (p, pts[i + 1, j + 1], pts[i, j + 1])):
            cy = sum(q[1] for q in tri) / 3 / H
            col = top * (1 - cy) + bottom * cy + rng.uniform(-10, 10)
            d.polygon(tri, fill=tuple(int(c) for c in np.clip(col, 0, 255)))
    return to_array(blurred(img, 1.0))


def bg_hexagons(rng):
    arr = vgradient([(0, (64, 160, 160)), (1, (40, 90, 130))])
    pattern = layer()
    d = ImageDraw.Draw(pattern)
    r = 56
    for row in range(-1, int(H / (r * 1.5)) + 2):
        for col in range(-1, int(W / (r * math.sqrt(3))) + 2):
            cx = col * r * math.sqrt(3) + (row % 2) * r * math.sqrt(3) / 2
            cy = row * r * 1.5
            hexagon = [(cx + (r - 4) * math.cos(math.pi / 6 + k * math.pi / 3),
                        cy + (r - 4) * math.sin(math.pi / 6 + k * math.pi / 3)) for k in range(6)]
            d.polygon(hexagon, outline=(255, 255, 255, 34), width=3)
            if rng.random() < 0.18:
                d.polygon(hexagon, fill=(255, 255, 255, 16))
    return overlay(arr, pattern)


def bg_sunset(rng):
    arr = vgradient([(0, (70, 60, 130)), (0.35, (230, 120, 120)), (0.6, (250, 190, 120)), (1, (250, 214, 160))])
    sun = layer()
    ImageDraw.Draw(sun).ellipse((W / 2 - 120, H * 0.5 - 120, W / 2 + 120, H * 0.5 + 120), fill=(255, 236, 190, 200))
    arr = overlay(arr, blurred(sun, 8))
    for k, c in enumerate([(170, 96, 120), (126, 70, 108), (88, 50, 90)]):
        arr = fill_below(arr, ridge(rng, 0.6 + 0.1 * k, 0.03 + 0.01 * k, waves=5), c)
    return arr


def bg_dots(rng):
    arr = vgradient([(0, (252, 222, 230)), (1, (244, 196, 214))])
    dots = layer()
    d = ImageDraw.Draw(dots)
    step = 80
    for j in range(H // step + 2):
        for i in range(W // step + 2):
            x = i * step + (j % 2) * step / 2
            y = j * step
            r = 12 + 5 * math.sin(i * 0.7 + j * 0.5)
            d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, 70))
    return overlay(arr, dots)


def bg_stripes(rng):
    x, y = grid()
    arr = vgradient([(0, (196, 236, 216)), (1, (150, 210, 200))])
    band = (np.sin((x * W + y * H) * 2 * math.pi / 90) > 0.2).astype(np.float32)
    band = np.asarray(blurred(Image.fromarray((band * 255).astype(np.uint8)), 2), np.float32) / 255
    return arr + band[..., None] * 16


def bg_clouds(rng):
    arr = vgradient([(0, (90, 160, 230)), (1, (190, 224, 250))])
    out = arr
    for _ in range(9):
        # One cloud is one mask, so its puffs merge instead of stacking.
        mask = Image.new("L", (W, H), 0)
        d = ImageDraw.Draw(mask)
        cx, cy = rng.uniform(-60, W + 60), rng.uniform(60, H - 60)
        for _ in range(9):
            r = rng.uniform(40, 90)
            x, y = cx + rng.uniform(-120, 120), cy + rng.uniform(-30, 30)
            d.ellipse((x - r, y - r * 0.8, x + r, y + r * 0.8), fill=255)
        soft = np.asarray(blurred(mask, 16), np.float32)[..., None] / 255 * rng.uniform(0.45, 0.75)
        out = out * (1 - soft) + 255 * soft
    return out


def bg_aurora(rng):
    arr = vgradient([(0, (8, 20, 40)), (1, (20, 48, 70))])
    x, y = grid()
    out = arr.copy()
    for k, col in enumerate([(60, 230, 150), (120, 120, 240), (50, 200, 210)]):
        centre = 0.25 + 0.15 * k + 0.06 * np.sin(2 * math.pi * (x * (1.3 + k * 0.4) + rng.random()))
        band = np.exp(-((y - centre) / 0.05) ** 2) * (0.55 + 0.45 * np.sin(2 * math.pi * (x * 3 + rng.random())) ** 2)
        out += band[..., None] * (np.asarray(col, np.float32) * 0.45)
    out = fill_below(out, ridge(rng, 0.86, 0.02), (14, 28, 40))
    return out


def bg_dunes(rng):
    arr = vgradient([(0, (248, 220, 170)), (1, (250, 236, 210))])
    sands = [(240, 196, 140), (228, 176, 118), (214, 156, 100), (196, 136, 88)]
    for k, c in enumerate(sands):
        arr = fill_below(arr, ridge(rng, 0.45 + 0.14 * k, 0.03, waves=3), c, tuple(min(255, v + 18) for v in c))
    return arr


def bg_forest(rng):
    arr = vgradient([(0, (214, 232, 226)), (1, (180, 214, 200))])
    for k, c in enumerate([(150, 190, 170), (110, 160, 140), (70, 128, 110), (44, 96, 80)]):
        trees = layer()
        d = ImageDraw.Draw(trees)
        base = H * (0.5 + 0.13 * k)
        x = rng.uniform(-40, 0)
        while x < W + 40:
            h = rng.uniform(120, 220) * (1 + 0.25 * k)
            w = h * 0.42
            d.polygon([(x, base - h), (x - w / 2, base), (x + w / 2, base)], fill=c + (255,))
            x += w * rng.uniform(0.45, 0.8)
        d.rectangle((0, base, W, H), fill=c + (255,))
        arr = overlay(arr, blurred(trees, 1.0 + (3 - k) * 0.8))
    return arr


def bg_underwater(rng):
    arr = vgradient([(0, (60, 170, 200)), (1, (16, 60, 110))])
    rays = layer()
    d = ImageDraw.Draw(rays)
    for _ in range(7):
        x0 = rng.uniform(-100, W)
        d.polygon([(x0, 0), (x0 + 50, 0), (x0 + 220, H * 0.8), (x0 + 120, H * 0.8)], fill=(220, 255, 255, 26))
    arr = overlay(arr, blurred(rays, 24))
    bubbles = layer()
    d = ImageDraw.Draw(bubbles)
    for _ in range(40):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(4, 18)
        d.ellipse((x - r, y - r, x + r, y + r), outline=(230, 255, 255, 90), width=2)
    return overlay(arr, bubbles)


def bg_sunburst(rng):
    x, y = grid()
    ang = np.arctan2((y - 0.42) * H, (x - 0.5) * W)
    dist = np.sqrt(((x - 0.5) * W) ** 2 + ((y - 0.42) * H) ** 2) / H
    arr = lerp((255, 236, 160), (250, 190, 110), np.clip(dist * 1.4, 0, 1))
    rays = (np.sin(ang * 16) > 0).astype(np.float32)
    rays = np.asarray(blurred(Image.fromarray((rays * 255).astype(np.uint8)), 3), np.float32) / 255
    return arr + rays[..., None] * 9 * np.clip(dist * 3, 0, 1)[..., None]


def bg_ripples(rng):
    x, y = grid()
    arr = vgradient([(0, (214, 200, 240)), (1, (180, 160, 226))])
    out = arr.copy()
    for cx, cy in [(0.2, 0.25), (0.8, 0.7), (0.4, 0.9)]:
        d = np.sqrt(((x - cx) * W) ** 2 + ((y - cy) * H) ** 2)
        ring = (np.cos(d / 22) ** 8) * np.exp(-d / 420)
        out += ring[..., None] * 26
    return out


def bg_chevrons(rng):
    x, y = grid()
    arr = vgradient([(0, (255, 226, 200)), (1, (250, 200, 180))])
    zig = np.abs(((x * W) % 120) - 60)
    v = ((y * H + zig) % 100) < 34
    v = np.asarray(blurred(Image.fromarray((v * 255).astype(np.uint8)), 1.5), np.float32) / 255
    return arr + v[..., None] * 14


def bg_snow(rng):
    arr = vgradient([(0, (170, 200, 236)), (1, (226, 238, 250))])
    for k, c in enumerate([(236, 244, 252), (246, 250, 255)]):
        arr = fill_below(arr, ridge(rng, 0.72 + 0.12 * k, 0.03), c)
    flakes = layer()
    d = ImageDraw.Draw(flakes)
    for _ in range(180):
        x, y, r = rng.uniform(0, W), rng.uniform(0, H), rng.uniform(1.5, 5)
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 255, int(rng.uniform(120, 220))))
    return overlay(arr, blurred(flakes, 0.8))


def bg_mesh(rng):
    x, y = grid()
    c00, c10 = np.array((255, 200, 200)), np.array((200, 210, 255))
    c01, c11 = np.array((200, 250, 220)), np.array((255, 240, 190))
    top = lerp(c00, c10, x)
    bottom = lerp(c01, c11, x)
    t = y + 0.08 * np.sin(2 * math.pi * (x * 1.5 + 0.2))
    return top * (1 - t[..., None]) + bottom * t[..., None]


BACKGROUNDS = [bg_soft_sky, bg_bokeh, bg_hills, bg_waves, bg_stars, bg_lowpoly, bg_hexagons, bg_sunset,
               bg_dots, bg_stripes, bg_clouds, bg_aurora, bg_dunes, bg_forest, bg_underwater,
               bg_sunburst, bg_ripples, bg_chevrons, bg_snow, bg_mesh]

def rounded(img, radius, rim=None):
    w, h = img.size
    big = Image.new("L", (w * 4, h * 4), 0)
    ImageDraw.Draw(big).rounded_rectangle((0, 0, w * 4 - 1, h * 4 - 1), radius * 4, fill=255)
    out = img.convert("RGBA")
    out.putalpha(big.resize((w, h), Image.LANCZOS))
    if rim:
        line = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
        ImageDraw.Draw(line).rounded_rectangle((4, 4, w * 4 - 5, h * 4 - 5), radius * 4 - 4, outline=rim, width=10)
        out = Image.alpha_composite(out, line.resize((w, h), Image.LANCZOS))
    return out


def write_package(folder, n):
    # The window framework loads a background as item "zt_bj_N" of its own package.
    name = "zt_bj_%d" % n
    with open(os.path.join(folder, "package.xml"), "w", encoding="utf-8") as out:
        out.write('<package name="%s">\n  <image id="%s" file="%s.png"/>\n</package>\n' % (name, name, name))


def main():
    assert len(BACKGROUNDS) == assetlib.BACKGROUND_COUNT
    os.makedirs(assetlib.THEMES, exist_ok=True)
    os.makedirs(assetlib.JIGSAW, exist_ok=True)
    raster = make_pictures.Rasteriser()
    rows = []
    for n, make in enumerate(BACKGROUNDS, 1):
        rng = np.random.default_rng(1000 + n)
        img = to_image(vignette(make(rng)))
        folder = os.path.join(assetlib.ASSETS, "UI", "zt_bj_%d" % n)
        os.makedirs(folder, exist_ok=True)
        img.save(os.path.join(folder, "zt_bj_%d.png" % n), optimize=True)
        write_package(folder, n)
        card = rounded(img.resize(PREVIEW, Image.LANCZOS), 16, rim=(255, 255, 255, 200))
        card.save(os.path.join(assetlib.THEMES, "zjm_zt_theme_bj_%d.png" % n), optimize=True)
        kind, price = UNLOCK[n]
        rows.append((n, kind, price))
        if kind == 3:
            # A scene of its own to be looked at and completed, on the theme of the background.
            square = jigsaw_scenes.scene(n, raster)
            square.save(os.path.join(assetlib.JIGSAW, "zjm_pt_bj_slt_%d.png" % n), optimize=True)
            thumb = rounded(square.resize((THUMB, THUMB), Image.LANCZOS), 14, rim=(255, 255, 255, 200))
            thumb.save(os.path.join(assetlib.JIGSAW, "zjm_bj_slt_%d.png" % n), optimize=True)
    assetlib.write_table(os.path.join(assetlib.CFG, "BgImages.txt"), ["编号", "解锁方式", "参数"],
                         ["ID", "_UnLockType", "_Params"], rows)
    print("make_backgrounds: %d backgrounds, %d jigsaw pictures"
          % (len(rows), sum(1 for r in rows if r[1] == 3)))


if __name__ == "__main__":
    main()
