#!/usr/bin/python3
"""The jigsaw pictures: eight colourful scenes drawn with Pillow, one per background that a
complete picture unlocks (the scene picks up its background's theme: hills, sea, sunset
camp, sky, desert, sunflowers, pink dusk, pastel rainbow).

scene(n, raster) answers the 575 x 575 picture of background n. Shapes are laid out on a
1000 x 1000 grid and drawn at twice the output size, then scaled down, so edges are smooth.
Every random choice comes from a generator seeded by n: a rebuild gives the same pixels.
"""
import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

OUT = 575
PX = OUT * 2  # drawing resolution
K = PX / 1000.0


def p(v):
    return v * K


def pts(points):
    return [(p(x), p(y)) for x, y in points]


class Canvas:
    def __init__(self, sky):
        self.img = Image.new("RGBA", (PX, PX), (0, 0, 0, 255))
        self.img.paste(gradient(sky), (0, 0))

    def layer(self):
        return Image.new("RGBA", (PX, PX), (0, 0, 0, 0))

    def put(self, lay, blur=0):
        if blur:
            lay = lay.convert("RGBa").filter(ImageFilter.GaussianBlur(p(blur))).convert("RGBA")
        self.img.alpha_composite(lay)

    def draw(self):
        return ImageDraw.Draw(self.img)

    def emoji(self, raster, codes, cx, cy, size, shadow=True, flip=False):
        text = "".join(chr(int(c, 16)) for c in codes.split())
        pic = raster.picture(text, "jigsaw scene " + codes).convert("RGBa")
        s = int(p(size))
        pic = pic.resize((s, s), Image.LANCZOS).convert("RGBA")
        if flip:
            pic = pic.transpose(Image.FLIP_LEFT_RIGHT)
        x, y = int(p(cx) - s / 2), int(p(cy) - s / 2)
        if shadow:
            sh = Image.new("RGBA", pic.size, (20, 20, 40, 0))
            sh.putalpha(pic.getchannel("A").point(lambda a: a * 0.3))
            sh = sh.convert("RGBa").filter(ImageFilter.GaussianBlur(max(2, s // 30))).convert("RGBA")
            self.img.alpha_composite(sh, (x + s // 30, y + s // 20))
        self.img.alpha_composite(pic, (x, y))

    def finish(self):
        return self.img.convert("RGB").resize((OUT, OUT), Image.LANCZOS)


def gradient(stops, size=PX):
    """Vertical gradient image through (position 0..1, colour) stops."""
    y = np.linspace(0, 1, size, dtype=np.float32)
    cols = np.zeros((size, 3), np.float32)
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        seg = (y >= p0) & (y <= p1)
        t = np.clip((y[seg] - p0) / max(p1 - p0, 1e-6), 0, 1)
        t = t * t * (3 - 2 * t)
        cols[seg] = np.asarray(c0, np.float32) * (1 - t[:, None]) + np.asarray(c1, np.float32) * t[:, None]
    cols[y < stops[0][0]] = stops[0][1]
    cols[y > stops[-1][0]] = stops[-1][1]
    arr = np.repeat(cols[:, None, :], size, axis=1)
    return Image.fromarray(np.clip(arr, 0, 255).astype(np.uint8), "RGB")


def shade(c, f):
    """Colour c lighter (f > 1) or darker (f < 1)."""
    if f >= 1:
        return tuple(int(v + (255 - v) * (f - 1)) for v in c[:3])
    return tuple(int(v * f) for v in c[:3])


def ridge(rng, base, amp, waves=3, x0=0, x1=1000, step=10):
    """Points of a smooth ridge from x0 to x1 around height `base`."""
    phases = [rng.random() for _ in range(waves)]
    out = []
    for x in range(x0, x1 + step, step):
        y = base
        for k in range(waves):
            y += amp / (k + 1) * math.sin(2 * math.pi * ((k + 1) * x / 1000.0 * 1.3 + phases[k]))
        out.append((x, y))
    return out


def fill_ridge(lay, points, colour, bottom=1000):
    ImageDraw.Draw(lay).polygon(pts(points + [(points[-1][0], bottom), (points[0][0], bottom)]), fill=colour)


def hill_band(c, rng, base, amp, top, bottom_colour, waves=3):
    """A hill whose colour darkens downwards, with a soft lit crest."""
    line = ridge(rng, base, amp, waves)
    mask = Image.new("L", (PX, PX), 0)
    ImageDraw.Draw(mask).polygon(pts(line + [(1000, 1000), (0, 1000)]), fill=255)
    lo = min(y for _, y in line)
    band = gradient([(0, top), (max(lo / 1000.0, 0.01), top), (1, bottom_colour)]).convert("RGBA")
    band.putalpha(mask)
    c.put(band)
    return line


def sun(c, x, y, r, core=(255, 238, 150), glow=(255, 220, 120), rays=0):
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    d.ellipse((p(x - r * 2.2), p(y - r * 2.2), p(x + r * 2.2), p(y + r * 2.2)), fill=glow + (70,))
    c.put(lay, blur=r * 0.8)
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    for k in range(rays):
        a = 2 * math.pi * k / rays
        a2 = a + math.pi / rays * 0.5
        d.polygon(pts([(x, y), (x + math.cos(a) * r * 2.0, y + math.sin(a) * r * 2.0),
                       (x + math.cos(a2) * r * 2.0, y + math.sin(a2) * r * 2.0)]), fill=glow + (120,))
    d.ellipse((p(x - r), p(y - r), p(x + r), p(y + r)), fill=core + (255,))
    c.put(lay)


def cloud(c, x, y, s, colour=(255, 255, 255), alpha=235, under=(214, 226, 240)):
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    puffs = [(-60, 10, 42), (-20, -14, 54), (30, -8, 48), (70, 12, 36), (5, 18, 46)]
    for dx, dy, r in puffs:
        d.ellipse((p(x + (dx - r) * s), p(y + (dy - r + 8) * s), p(x + (dx + r) * s), p(y + (dy + r + 8) * s)),
                  fill=under + (alpha,))
    for dx, dy, r in puffs:
        d.ellipse((p(x + (dx - r) * s), p(y + (dy - r) * s), p(x + (dx + r) * s), p(y + (dy + r) * s)),
                  fill=colour + (alpha,))
    c.put(lay, blur=1.2)


def round_tree(d, x, y, s, leaf=(76, 170, 72), trunk=(120, 78, 44)):
    d.rectangle((p(x - 7 * s), p(y - 40 * s), p(x + 7 * s), p(y)), fill=trunk)
    for dx, dy, r, f in [(-22, -62, 30, 0.85), (22, -60, 30, 0.85), (0, -84, 36, 1.0), (-6, -70, 26, 1.12)]:
        col = shade(leaf, f)
        d.ellipse((p(x + (dx - r) * s), p(y + (dy - r) * s), p(x + (dx + r) * s), p(y + (dy + r) * s)), fill=col)


def pine(d, x, y, h, colour=(36, 110, 70), trunk=(96, 60, 36)):
    w = h * 0.42
    d.rectangle((p(x - w * 0.07), p(y - h * 0.12), p(x + w * 0.07), p(y)), fill=trunk)
    for k in range(3):
        top = y - h + k * h * 0.24
        base = y - h * 0.12 - (2 - k) * h * 0.16
        half = w * (0.32 + 0.17 * k)
        d.polygon(pts([(x, top), (x - half, base), (x + half, base)]), fill=shade(colour, 0.9 + 0.1 * k))
        d.polygon(pts([(x, top), (x + half, base), (x + half * 0.25, base)]), fill=shade(colour, 0.75))


def house(d, x, y, w, wall=(250, 236, 210), roof=(214, 70, 56), door=(130, 80, 50)):
    h = w * 0.7
    d.rectangle((p(x), p(y - h), p(x + w), p(y)), fill=wall)
    d.polygon(pts([(x - w * 0.1, y - h), (x + w / 2, y - h - w * 0.5), (x + w * 1.1, y - h)]), fill=roof)
    d.rectangle((p(x + w * 0.4), p(y - h * 0.55), p(x + w * 0.6), p(y)), fill=door)
    for wx in (0.12, 0.7):
        d.rectangle((p(x + w * wx), p(y - h * 0.75), p(x + w * (wx + 0.18)), p(y - h * 0.45)), fill=(120, 190, 236))
        d.line(pts([(x + w * (wx + 0.09), y - h * 0.75), (x + w * (wx + 0.09), y - h * 0.45)]), fill=wall, width=3)


def birds(d, rng, n, x0, x1, y0, y1, colour=(60, 60, 80), size=14):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = size * rng.uniform(0.7, 1.2)
        d.line(pts([(x - s, y - s * 0.4), (x - s * 0.3, y - s * 0.1), (x, y + s * 0.2)]), fill=colour, width=4)
        d.line(pts([(x, y + s * 0.2), (x + s * 0.3, y - s * 0.1), (x + s, y - s * 0.4)]), fill=colour, width=4)


def flowers(d, rng, n, x0, x1, y0, y1, colours, size=9):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = size * (0.6 + 0.8 * (y - y0) / max(y1 - y0, 1))
        col = colours[int(rng.integers(len(colours)))]
        for k in range(5):
            a = 2 * math.pi * k / 5
            cx, cy = x + math.cos(a) * s * 0.8, y + math.sin(a) * s * 0.8
            d.ellipse((p(cx - s * 0.6), p(cy - s * 0.6), p(cx + s * 0.6), p(cy + s * 0.6)), fill=col)
        d.ellipse((p(x - s * 0.45), p(y - s * 0.45), p(x + s * 0.45), p(y + s * 0.45)), fill=(255, 214, 60))


# ---- the scenes --------------------------------------------------------------------------

def night_stars(c, rng, n, bottom, biggest, faintest):
    """n stars of the evening sky above `bottom`, drawn in one layer."""
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    for _ in range(n):
        x, y, r = rng.uniform(0, 1000), rng.uniform(0, bottom), rng.uniform(1.5, biggest)
        d.ellipse((p(x - r), p(y - r), p(x + r), p(y + r)), fill=(255, 250, 230, int(rng.uniform(faintest, 255))))
    c.put(lay)


def farm(raster, rng):
    c = Canvas([(0, (92, 170, 236)), (0.45, (178, 222, 248)), (0.6, (220, 240, 246))])
    sun(c, 820, 130, 58, rays=14)
    cloud(c, 230, 150, 1.1)
    cloud(c, 560, 90, 0.8)
    hill_band(c, rng, 470, 30, (150, 200, 190), (120, 176, 150))
    hill_band(c, rng, 540, 35, (156, 212, 96), (110, 176, 70))
    # Patchwork fields on the middle hill.
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    for k, col in enumerate([(236, 206, 90), (196, 226, 110), (230, 176, 80), (170, 210, 90)]):
        x0 = 80 + k * 220
        d.polygon(pts([(x0, 600), (x0 + 200, 590), (x0 + 230, 650), (x0 + 10, 660)]), fill=col + (230,))
        for r in range(4):
            yy = 606 + r * 13
            d.line(pts([(x0 + 8 + r * 2, yy), (x0 + 205 + r * 6, yy - 3)]), fill=shade(col, 0.86) + (255,), width=3)
    c.put(lay)
    front = hill_band(c, rng, 690, 25, (120, 200, 70), (64, 150, 50), waves=2)
    d = c.draw()
    # A winding path from the farm to the front edge.
    d.polygon(pts([(470, 700), (520, 700), (640, 820), (600, 1000), (470, 1000), (560, 830)]), fill=(226, 196, 140))
    # Barn and farmhouse.
    d.rectangle((p(560), p(560), p(720), p(690)), fill=(200, 50, 44))
    d.polygon(pts([(545, 565), (640, 490), (735, 565)]), fill=(140, 40, 36))
    d.rectangle((p(610), p(610), p(670), p(690)), fill=(250, 244, 230))
    d.line(pts([(610, 610), (670, 690)]), fill=(200, 50, 44), width=6)
    d.line(pts([(670, 610), (610, 690)]), fill=(200, 50, 44), width=6)
    d.rectangle((p(624), p(520), p(656), p(548)), fill=(250, 244, 230))
    house(d, 300, 690, 150)
    # Fence along the front meadow.
    for x in range(20, 1000, 46):
        yy = 760 + 8 * math.sin(x / 120.0)
        d.rectangle((p(x), p(yy - 48), p(x + 10), p(yy)), fill=(250, 246, 236))
    for off in (38, 18):
        d.line([(p(x), p(760 + 8 * math.sin(x / 120.0) - off)) for x in range(0, 1010, 10)], fill=(250, 246, 236),
               width=int(p(7)))
    for x, y, s in [(120, 700, 1.3), (210, 690, 1.0), (850, 690, 1.4), (940, 700, 1.0)]:
        round_tree(d, x, y, s)
    flowers(d, rng, 70, 0, 1000, 800, 990, [(240, 70, 90), (255, 255, 255), (250, 150, 200), (150, 110, 240)])
    c.emoji(raster, "1F411", 200, 860, 120)
    c.emoji(raster, "1F404", 800, 860, 150, flip=True)
    c.emoji(raster, "1F413", 420, 900, 80)
    c.emoji(raster, "1F98B", 620, 420, 60, shadow=False)
    return c


def seaside(raster, rng):
    c = Canvas([(0, (70, 170, 240)), (0.45, (170, 224, 250)), (0.5, (200, 236, 250))])
    sun(c, 200, 150, 55, rays=12)
    cloud(c, 640, 130, 1.0)
    cloud(c, 900, 240, 0.6)
    # The sea, turquoise at the horizon to deep blue in front.
    sea = gradient([(0, (40, 180, 200)), (0.5, (40, 180, 200)), (1, (10, 80, 170))]).convert("RGBA")
    mask = Image.new("L", (PX, PX), 0)
    ImageDraw.Draw(mask).rectangle((0, p(500), PX, PX), fill=255)
    sea.putalpha(mask)
    c.put(sea)
    d = c.draw()
    # A far island and the lighthouse on its rocks.
    d.ellipse((p(60), p(470), p(330), p(530)), fill=(70, 140, 110))
    d.polygon(pts([(690, 560), (760, 440), (840, 450), (930, 560)]), fill=(110, 100, 96))
    d.polygon(pts([(760, 440), (800, 470), (780, 560), (690, 560)]), fill=(90, 82, 80))
    stripes = [(236, 60, 54), (250, 250, 250)]
    for k in range(5):
        y0, y1 = 440 - k * 46, 440 - (k + 1) * 46
        w0, w1 = 34 - k * 3, 34 - (k + 1) * 3
        d.polygon(pts([(800 - w0, y0), (800 + w0, y0), (800 + w1, y1), (800 - w1, y1)]), fill=stripes[k % 2])
    d.rectangle((p(800 - 24), p(180), p(800 + 24), p(210)), fill=(255, 230, 120))
    d.polygon(pts([(770, 180), (800, 145), (830, 180)]), fill=(200, 50, 44))
    lay = c.layer()
    ImageDraw.Draw(lay).polygon(pts([(800, 195), (1000, 140), (1000, 250)]), fill=(255, 250, 200, 90))
    c.put(lay, blur=4)
    # Wave glints.
    lay = c.layer()
    dl = ImageDraw.Draw(lay)
    for _ in range(70):
        x, y = rng.uniform(0, 1000), rng.uniform(520, 900)
        w = 14 + (y - 500) * 0.08
        dl.arc((p(x - w), p(y - 6), p(x + w), p(y + 6)), 200, 340, fill=(230, 250, 255, 170), width=int(p(3)))
    c.put(lay)
    # A sailing boat.
    d = c.draw()
    d.polygon(pts([(380, 600), (560, 600), (530, 635), (410, 635)]), fill=(170, 60, 50))
    d.line(pts([(470, 600), (470, 420)]), fill=(90, 60, 40), width=int(p(5)))
    d.polygon(pts([(474, 425), (474, 592), (570, 592)]), fill=(255, 255, 255))
    d.polygon(pts([(466, 450), (466, 592), (395, 592)]), fill=(250, 200, 70))
    # The beach with a palm and a parasol.
    d.polygon(pts([(0, 760), (250, 790), (520, 880), (700, 1000), (0, 1000)]), fill=(246, 214, 150))
    d.polygon(pts([(0, 800), (240, 826), (480, 900), (600, 1000), (0, 1000)]), fill=(236, 196, 130))
    d.line([(p(120 + 10 * math.sin(t / 8.0)), p(960 - t * 3.6)) for t in range(0, 100)], fill=(140, 96, 56),
           width=int(p(16)))
    top = (120 + 10 * math.sin(99 / 8.0), 960 - 99 * 3.6)
    for a in range(0, 360, 30):
        r = math.radians(a)
        tip = (top[0] + math.cos(r) * 130, top[1] + math.sin(r) * 60 + 40)
        mid = (top[0] + math.cos(r) * 70, top[1] + math.sin(r) * 30 - 10)
        d.polygon(pts([top, mid, tip, (mid[0], mid[1] + 24)]), fill=(46, 150, 60))
    d.line(pts([(330, 930), (370, 760)]), fill=(90, 70, 50), width=int(p(5)))
    for k, col in enumerate([(236, 60, 54), (255, 255, 255), (236, 60, 54), (255, 255, 255)]):
        a0, a1 = 180 + k * 45, 180 + (k + 1) * 45
        d.pieslice((p(250), p(700), p(490), p(820)), a0, a1, fill=col)
    c.emoji(raster, "1F41A", 470, 940, 70)
    c.emoji(raster, "1F980", 250, 930, 80)
    lay = c.layer()
    birds(ImageDraw.Draw(lay), rng, 4, 420, 700, 220, 330, colour=(70, 80, 100, 255))
    c.put(lay)
    return c


def mountain_sunset(raster, rng):
    c = Canvas([(0, (50, 40, 110)), (0.25, (150, 70, 140)), (0.45, (250, 130, 100)), (0.55, (255, 200, 120))])
    night_stars(c, rng, 50, 220, 3.5, 140)
    sun(c, 500, 520, 90, core=(255, 230, 150), glow=(255, 170, 90))
    # Mountains with snowy tops.
    d = c.draw()
    for peaks, col, snow in [([(0, 560), (160, 330), (300, 470), (460, 300), (620, 480), (780, 340), (1000, 540)],
                               (120, 70, 130), (250, 220, 240)),
                              ([(0, 600), (220, 420), (380, 560), (560, 440), (720, 580), (880, 430), (1000, 560)],
                               (80, 50, 100), None)]:
        d.polygon(pts(peaks + [(1000, 620), (0, 620)]), fill=col)
        if snow:
            for i in range(1, len(peaks) - 1, 2):
                x, y = peaks[i]
                d.polygon(pts([(x, y), (x - 45, y + 55), (x - 15, y + 45), (x + 5, y + 62), (x + 45, y + 52)]),
                          fill=snow)
    # The lake mirrors the sky; streaks of light on it.
    lake = gradient([(0, (250, 170, 110)), (0.6, (250, 170, 110)), (0.75, (150, 80, 130)), (1, (60, 40, 100))])
    lake = lake.convert("RGBA")
    mask = Image.new("L", (PX, PX), 0)
    ImageDraw.Draw(mask).rectangle((0, p(600), PX, p(860)), fill=255)
    lake.putalpha(mask)
    c.put(lake)
    lay = c.layer()
    dl = ImageDraw.Draw(lay)
    for k in range(14):
        y = 612 + k * 16
        w = 160 - k * 9 + rng.uniform(-10, 10)
        dl.line(pts([(500 - w, y), (500 + w, y)]), fill=(255, 230, 160, 150), width=int(p(4)))
    c.put(lay, blur=1)
    # Pine forests on both shores and the camp in front.
    d = c.draw()
    for x in range(-20, 300, 38):
        pine(d, x, 640 + rng.uniform(-6, 6), rng.uniform(130, 190), colour=(40, 70, 80))
    for x in range(720, 1040, 38):
        pine(d, x, 640 + rng.uniform(-6, 6), rng.uniform(130, 190), colour=(40, 70, 80))
    d.polygon(pts([(0, 850), (300, 820), (700, 840), (1000, 810), (1000, 1000), (0, 1000)]), fill=(70, 60, 60))
    d.polygon(pts([(0, 880), (400, 860), (1000, 850), (1000, 1000), (0, 1000)]), fill=(56, 96, 64))
    for x in (60, 150, 860, 950):
        pine(d, x, 960, 260, colour=(30, 90, 56))
    d.polygon(pts([(300, 930), (420, 760), (540, 930)]), fill=(240, 120, 50))
    d.polygon(pts([(420, 760), (540, 930), (470, 930)]), fill=(200, 90, 40))
    d.polygon(pts([(395, 930), (420, 840), (445, 930)]), fill=(90, 50, 40))
    lay = c.layer()
    ImageDraw.Draw(lay).ellipse((p(560), p(820), p(760), p(980)), fill=(255, 170, 60, 120))
    c.put(lay, blur=25)
    c.emoji(raster, "1F525", 660, 900, 100)
    c.emoji(raster, "1F985", 760, 200, 90, shadow=False)
    return c


def balloons(raster, rng):
    c = Canvas([(0, (60, 150, 235)), (0.55, (170, 220, 250)), (0.68, (230, 240, 230))])
    for x, y, s in [(160, 120, 1.0), (760, 200, 1.2), (480, 330, 0.7), (880, 420, 0.6)]:
        cloud(c, x, y, s)
    # The valley: fields, a river and a village.
    hill_band(c, rng, 660, 25, (130, 190, 150), (100, 170, 110))
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    cols = [(236, 210, 90), (150, 206, 90), (226, 160, 80), (110, 180, 80), (240, 230, 130)]
    for j in range(4):
        for i in range(6):
            x0, y0 = -40 + i * 190 + j * 35, 700 + j * 75
            d.polygon(pts([(x0, y0), (x0 + 180, y0 - 6), (x0 + 200, y0 + 70), (x0 + 10, y0 + 76)]),
                      fill=cols[int(rng.integers(len(cols)))] + (255,))
    d.line([(p(x), p(760 + 70 * math.sin(x / 160.0) + x * 0.15)) for x in range(0, 1010, 10)],
           fill=(70, 160, 220, 255), width=int(p(26)))
    c.put(lay)
    d = c.draw()
    for x in (130, 205, 820):
        house(d, x, 740, 60, roof=(200, 70, 60))
    for x, y, s in [(300, 720, 0.8), (360, 730, 0.7), (700, 720, 0.8), (930, 720, 0.9)]:
        round_tree(d, x, y, s, leaf=(60, 150, 70))
    # The balloons, near ones large.
    for x, y, r, a, b in [(300, 300, 120, (236, 60, 70), (255, 210, 70)), (700, 430, 95, (60, 130, 230), (255, 255, 255)),
                          (560, 140, 60, (130, 200, 80), (250, 160, 60)), (130, 560, 50, (170, 80, 200), (255, 220, 90)),
                          (880, 130, 45, (250, 140, 40), (240, 80, 80))]:
        lay = c.layer()
        dl = ImageDraw.Draw(lay)
        dl.ellipse((p(x - r), p(y - r * 1.1), p(x + r), p(y + r * 0.9)), fill=a + (255,))
        for k in range(-2, 3, 2):
            dl.ellipse((p(x + k * r * 0.3 - r * 0.16), p(y - r * 1.1), p(x + k * r * 0.3 + r * 0.16), p(y + r * 0.9)),
                       fill=b + (255,))
        dl.polygon(pts([(x - r * 0.8, y + r * 0.5), (x + r * 0.8, y + r * 0.5), (x + r * 0.22, y + r * 1.25),
                        (x - r * 0.22, y + r * 1.25)]), fill=a + (255,))
        dl.ellipse((p(x - r * 0.55), p(y - r * 0.85), p(x - r * 0.2), p(y - r * 0.3)), fill=(255, 255, 255, 90))
        for sx in (-0.2, 0.2):
            dl.line(pts([(x + r * sx, y + r * 1.25), (x + r * sx * 0.8, y + r * 1.5)]), fill=(90, 60, 40, 255),
                    width=max(2, int(p(r / 40))))
        dl.rectangle((p(x - r * 0.2), p(y + r * 1.5), p(x + r * 0.2), p(y + r * 1.75)), fill=(150, 96, 50, 255))
        c.put(lay)
    lay = c.layer()
    birds(ImageDraw.Draw(lay), rng, 5, 380, 640, 230, 320, colour=(60, 70, 90, 255))
    c.put(lay)
    return c


def oasis(raster, rng):
    c = Canvas([(0, (250, 160, 80)), (0.3, (255, 200, 120)), (0.55, (255, 236, 180))])
    sun(c, 700, 230, 80, core=(255, 250, 220), glow=(255, 220, 150))
    d = c.draw()
    # Pyramids: a lit face and a shaded face each.
    for x, base, h in [(240, 560, 230), (470, 560, 170), (120, 560, 120)]:
        d.polygon(pts([(x - h * 1.1, base), (x, base - h), (x + h * 0.2, base)]), fill=(240, 196, 120))
        d.polygon(pts([(x + h * 0.2, base), (x, base - h), (x + h * 1.05, base)]), fill=(196, 146, 90))
    lay = c.layer()
    fill_ridge(lay, ridge(rng, 560, 14, 2), (240, 190, 120, 255))
    c.put(lay)
    hill_band(c, rng, 620, 30, (250, 206, 130), (232, 170, 100), waves=2)
    # The pool and its palms.
    d = c.draw()
    d.ellipse((p(380), p(700), p(860), p(820)), fill=(120, 170, 70))
    d.ellipse((p(410), p(712), p(830), p(808)), fill=(40, 180, 200))
    d.ellipse((p(470), p(728), p(640), p(752)), fill=(150, 230, 240))

    def palm(x, y, h, lean):
        top = (x + lean, y - h)
        d.line([(p(x + lean * (t / 20.0) ** 1.5), p(y - h * t / 20.0)) for t in range(21)], fill=(150, 100, 60),
               width=int(p(13)))
        for a in range(200, 360 + 181, 36):
            r = math.radians(a)
            tip = (top[0] + math.cos(r) * h * 0.5, top[1] + math.sin(r) * h * 0.22 + h * 0.12)
            mid = (top[0] + math.cos(r) * h * 0.27, top[1] + math.sin(r) * h * 0.12 - h * 0.04)
            d.polygon(pts([top, mid, tip, (mid[0], mid[1] + h * 0.07)]), fill=(60, 150, 60))
        d.ellipse((p(top[0] - 12), p(top[1] - 4), p(top[0] + 12), p(top[1] + 20)), fill=(110, 70, 40))

    palm(420, 760, 250, -40)
    palm(800, 770, 300, 50)
    palm(880, 790, 200, 30)
    lay = c.layer()
    fill_ridge(lay, ridge(rng, 880, 25, 2), (236, 180, 110, 255))
    c.put(lay)
    c.emoji(raster, "1F42A", 220, 800, 200, flip=True)
    c.emoji(raster, "1F335", 80, 900, 110)
    c.emoji(raster, "1F335", 940, 930, 80)
    c.emoji(raster, "1F98E", 560, 930, 70)
    lay = c.layer()
    birds(ImageDraw.Draw(lay), rng, 3, 300, 550, 120, 220, colour=(120, 70, 50, 255))
    c.put(lay)
    return c


def sunflowers(raster, rng):
    c = Canvas([(0, (60, 150, 240)), (0.5, (170, 220, 250)), (0.56, (220, 240, 240))])
    cloud(c, 200, 140, 1.0)
    cloud(c, 760, 100, 0.8)
    sun(c, 880, 220, 45, rays=12)
    hill_band(c, rng, 520, 25, (130, 200, 90), (90, 170, 70))
    d = c.draw()
    # The windmill on the hill.
    d.polygon(pts([(640, 520), (670, 330), (730, 330), (760, 520)]), fill=(236, 226, 206))
    d.polygon(pts([(655, 335), (700, 280), (745, 335)]), fill=(180, 70, 50))
    d.rectangle((p(688), p(460), p(712), p(520)), fill=(130, 80, 50))
    hub = (700, 345)
    for k in range(4):
        a = math.radians(20 + 90 * k)
        tip = (hub[0] + math.cos(a) * 190, hub[1] + math.sin(a) * 190)
        side = (math.cos(a + math.pi / 2) * 22, math.sin(a + math.pi / 2) * 22)
        d.line(pts([hub, tip]), fill=(110, 80, 60), width=int(p(6)))
        d.polygon(pts([(hub[0] + math.cos(a) * 50, hub[1] + math.sin(a) * 50), tip,
                       (tip[0] + side[0], tip[1] + side[1]),
                       (hub[0] + math.cos(a) * 50 + side[0], hub[1] + math.sin(a) * 50 + side[1])]),
                  fill=(250, 246, 236))
    d.ellipse((p(hub[0] - 12), p(hub[1] - 12), p(hub[0] + 12), p(hub[1] + 12)), fill=(90, 60, 40))
    # Rows of sunflowers, small far away and large in front.
    field = gradient([(0, (70, 150, 50)), (0.55, (70, 150, 50)), (1, (40, 110, 40))]).convert("RGBA")
    mask = Image.new("L", (PX, PX), 0)
    ImageDraw.Draw(mask).polygon(pts(ridge(rng, 560, 10, 2) + [(1000, 1000), (0, 1000)]), fill=255)
    field.putalpha(mask)
    c.put(field)
    d = c.draw()
    for row in range(7):
        y = 580 + row ** 1.6 * 26
        s = 10 + row ** 1.5 * 9
        x = rng.uniform(-s, s)
        while x < 1000 + s:
            fy = y + rng.uniform(-s * 0.3, s * 0.3)
            d.line(pts([(x, fy), (x, fy + s * 2.2)]), fill=(50, 120, 40), width=max(2, int(p(s * 0.18))))
            d.ellipse((p(x), p(fy + s * 0.9), p(x + s * 0.9), p(fy + s * 1.3)), fill=(60, 140, 50))
            for k in range(12):
                a = 2 * math.pi * k / 12 + row
                px_, py_ = x + math.cos(a) * s * 0.75, fy + math.sin(a) * s * 0.75
                d.ellipse((p(px_ - s * 0.42), p(py_ - s * 0.42), p(px_ + s * 0.42), p(py_ + s * 0.42)),
                          fill=(255, 200 + int(30 * (k % 2)), 40))
            d.ellipse((p(x - s * 0.5), p(fy - s * 0.5), p(x + s * 0.5), p(fy + s * 0.5)), fill=(120, 70, 30))
            d.ellipse((p(x - s * 0.3), p(fy - s * 0.35), p(x + s * 0.05), p(fy - s * 0.05)), fill=(150, 96, 44))
            x += s * 2.1 * rng.uniform(0.9, 1.15)
    c.emoji(raster, "1F41D", 160, 420, 70, shadow=False)
    c.emoji(raster, "1F41D", 420, 300, 55, shadow=False, flip=True)
    c.emoji(raster, "1F98B", 520, 440, 60, shadow=False)
    return c


def city_night(raster, rng):
    c = Canvas([(0, (20, 16, 60)), (0.35, (70, 40, 120)), (0.6, (220, 100, 150)), (0.68, (250, 160, 140))])
    night_stars(c, rng, 90, 380, 3.8, 120)
    sun(c, 780, 160, 55, core=(255, 246, 214), glow=(230, 200, 255))
    d = c.draw()
    for x, y, r in [(800, 140, 12), (760, 180, 8), (805, 185, 6)]:
        d.ellipse((p(x - r), p(y - r), p(x + r), p(y + r)), fill=(240, 230, 200))
    # Fireworks over the towers.
    for x, y, r, col in [(560, 190, 80, (255, 120, 170)), (400, 110, 55, (255, 220, 90)), (150, 200, 60, (120, 230, 255))]:
        lay = c.layer()
        dl = ImageDraw.Draw(lay)
        dl.ellipse((p(x - r), p(y - r), p(x + r), p(y + r)), fill=col + (50,))
        c.put(lay, blur=r * 0.3)
        lay = c.layer()
        dl = ImageDraw.Draw(lay)
        for k in range(18):
            a = 2 * math.pi * k / 18
            dl.line(pts([(x + math.cos(a) * r * 0.25, y + math.sin(a) * r * 0.25),
                         (x + math.cos(a) * r, y + math.sin(a) * r)]), fill=col + (230,), width=int(p(3)))
            ex, ey = x + math.cos(a) * r * 1.08, y + math.sin(a) * r * 1.08
            dl.ellipse((p(ex - 4), p(ey - 4), p(ex + 4), p(ey + 4)), fill=(255, 250, 230, 255))
        c.put(lay)
        d = c.draw()
    # Two rows of towers with lit windows; the far row paler.
    for far, base, tone in [(True, 650, (110, 70, 140)), (False, 700, (50, 36, 80))]:
        x = -10
        while x < 1000:
            w = rng.uniform(60, 110)
            h = rng.uniform(120, 260) if far else rng.uniform(90, 330)
            d.rectangle((p(x), p(base - h), p(x + w), p(base)), fill=tone)
            if not far and rng.random() < 0.3:
                d.polygon(pts([(x, base - h), (x + w / 2, base - h - 50), (x + w, base - h)]), fill=tone)
            for wy in np.arange(base - h + 16, base - 14, 22 if far else 26):
                for wx in np.arange(x + 10, x + w - 14, 18 if far else 22):
                    if rng.random() < (0.35 if far else 0.55):
                        lit = [(255, 220, 120), (255, 240, 180), (140, 220, 255)][int(rng.integers(3))]
                        d.rectangle((p(wx), p(wy), p(wx + (8 if far else 11)), p(wy + (10 if far else 14))),
                                    fill=shade(lit, 0.8) if far else lit)
            x += w + rng.uniform(4, 16)
    # The Ferris wheel with coloured lights.
    cx, cy, r = 230, 470, 150
    d.line(pts([(cx, cy), (cx - 80, 700)]), fill=(230, 220, 240), width=int(p(8)))
    d.line(pts([(cx, cy), (cx + 80, 700)]), fill=(230, 220, 240), width=int(p(8)))
    d.ellipse((p(cx - r), p(cy - r), p(cx + r), p(cy + r)), outline=(240, 230, 250), width=int(p(6)))
    lights = [(255, 90, 120), (255, 210, 80), (100, 220, 255), (160, 255, 140)]
    for k in range(16):
        a = 2 * math.pi * k / 16
        ex, ey = cx + math.cos(a) * r, cy + math.sin(a) * r
        d.line(pts([(cx, cy), (ex, ey)]), fill=(220, 200, 240), width=int(p(2)))
        col = lights[k % 4]
        if k % 2 == 0:
            d.rectangle((p(ex - 14), p(ey + 2), p(ex + 14), p(ey + 26)), fill=col)
        d.ellipse((p(ex - 6), p(ey - 6), p(ex + 6), p(ey + 6)), fill=(255, 250, 220))
    # The river, a bridge of lamps and the lights' reflections.
    water = gradient([(0, (30, 30, 80)), (0.7, (30, 30, 80)), (1, (16, 16, 50))]).convert("RGBA")
    mask = Image.new("L", (PX, PX), 0)
    ImageDraw.Draw(mask).rectangle((0, p(700), PX, PX), fill=255)
    water.putalpha(mask)
    c.put(water)
    lay = c.layer()
    dl = ImageDraw.Draw(lay)
    for _ in range(160):
        x, y = rng.uniform(0, 1000), rng.uniform(710, 990)
        w = rng.uniform(8, 30)
        col = [(255, 220, 120), (255, 120, 160), (140, 220, 255)][int(rng.integers(3))]
        dl.line(pts([(x - w, y), (x + w, y)]), fill=col + (int(rng.uniform(80, 200)),), width=int(p(3)))
    c.put(lay, blur=0.8)
    d = c.draw()
    d.rectangle((p(0), p(790), p(1000), p(810)), fill=(60, 40, 90))
    for x in range(0, 1001, 200):
        d.arc((p(x - 100), p(800), p(x + 100), p(960)), 180, 360, fill=(60, 40, 90), width=int(p(14)))
    for x in range(40, 1000, 80):
        d.line(pts([(x, 790), (x, 750)]), fill=(90, 70, 120), width=int(p(4)))
        lay = c.layer()
        ImageDraw.Draw(lay).ellipse((p(x - 20), p(730), p(x + 20), p(770)), fill=(255, 220, 140, 150))
        c.put(lay, blur=6)
        d = c.draw()
        d.ellipse((p(x - 7), p(743), p(x + 7), p(757)), fill=(255, 246, 200))
    return c


def rainbow_castle(raster, rng):
    c = Canvas([(0, (160, 150, 240)), (0.4, (250, 190, 230)), (0.65, (255, 236, 220))])
    lay = c.layer()
    d = ImageDraw.Draw(lay)
    bands = [(240, 70, 80), (250, 150, 60), (250, 220, 70), (90, 200, 90), (70, 150, 230), (140, 90, 210)]
    for k, col in enumerate(bands):
        r = 520 - k * 34
        d.arc((p(500 - r), p(620 - r), p(500 + r), p(620 + r)), 180, 360, fill=col + (210,), width=int(p(36)))
    c.put(lay, blur=2)
    for x, y, s in [(140, 200, 1.0), (860, 170, 0.9), (820, 420, 0.6)]:
        cloud(c, x, y, s, under=(240, 214, 240))
    hill_band(c, rng, 640, 30, (150, 220, 140), (90, 180, 100))
    d = c.draw()
    # The castle: walls, towers with pointed roofs and flags.
    stone, dark = (246, 236, 250), (214, 200, 230)
    d.rectangle((p(340), p(440), p(660), p(660)), fill=stone)
    for x in range(340, 661, 40):
        d.rectangle((p(x), p(420), p(x + 22), p(442)), fill=stone)
    d.rounded_rectangle((p(460), p(560), p(540), p(660)), radius=int(p(40)), fill=(150, 96, 70))
    for x, top, w, roof in [(300, 330, 80, (240, 110, 170)), (620, 330, 80, (240, 110, 170)),
                            (450, 250, 100, (120, 130, 240))]:
        d.rectangle((p(x), p(top), p(x + w), p(660)), fill=stone)
        d.rectangle((p(x + w * 0.7), p(top), p(x + w), p(660)), fill=dark)
        d.polygon(pts([(x - 12, top), (x + w / 2, top - w * 1.4), (x + w + 12, top)]), fill=roof)
        d.rounded_rectangle((p(x + w * 0.35), p(top + 40), p(x + w * 0.65), p(top + 90)), radius=int(p(14)),
                            fill=(120, 190, 240))
        fx, fy = x + w / 2, top - w * 1.4
        d.line(pts([(fx, fy), (fx, fy - 50)]), fill=(120, 90, 80), width=int(p(4)))
        d.polygon(pts([(fx, fy - 50), (fx + 40, fy - 40), (fx, fy - 28)]), fill=(250, 210, 70))
    front = hill_band(c, rng, 760, 25, (120, 210, 110), (70, 170, 80), waves=2)
    d = c.draw()
    d.polygon(pts([(470, 660), (530, 660), (640, 1000), (380, 1000)]), fill=(250, 220, 180))
    for x, y, s in [(120, 720, 1.2), (880, 730, 1.3), (220, 760, 0.9)]:
        round_tree(d, x, y, s, leaf=(80, 180, 110))
    flowers(d, rng, 80, 0, 1000, 790, 990, [(250, 120, 180), (255, 255, 255), (250, 200, 80), (170, 120, 250)])
    c.emoji(raster, "1F984", 780, 860, 170, flip=True)
    c.emoji(raster, "2728", 150, 420, 70, shadow=False)
    c.emoji(raster, "2B50", 880, 300, 50, shadow=False)
    c.emoji(raster, "1F98B", 260, 880, 60)
    return c


SCENES = {3: farm, 6: seaside, 8: mountain_sunset, 11: balloons, 13: oasis, 16: sunflowers, 18: city_night,
          20: rainbow_castle}


def scene(n, raster):
    return SCENES[n](raster, np.random.default_rng(5000 + n)).finish()
