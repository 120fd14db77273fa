"""Drawing helpers of the look: palette, raised shapes, nine-slice images, badges, glyphs.

Everything is drawn at SS x and reduced for smooth edges. make_icons.py composes these into the
package items; emoji come from its Rasteriser (Noto Color Emoji).
"""
import math

from PIL import Image, ImageDraw, ImageFilter, ImageFont

SS = 4  # drawn at 4x and reduced: smooth edges
SIZE = 128
BOLD_FONT = "/usr/share/fonts/truetype/noto/NotoSans-Black.ttf"

# Palette (assets/UI/STYLE.md lists the same values).
GREEN = ((139, 224, 78), (61, 170, 44), (35, 107, 23))
BLUE = ((94, 200, 255), (46, 134, 224), (27, 79, 148))
PURPLE = ((192, 124, 255), (128, 64, 216), (75, 32, 144))
ORANGE = ((255, 178, 64), (242, 108, 36), (156, 58, 18))
RED = ((255, 107, 94), (224, 54, 44), (140, 28, 20))
GOLD = ((255, 226, 92), (242, 168, 29), (168, 98, 10))
GREY = ((214, 214, 214), (150, 150, 150), (92, 92, 92))
TEAL = ((110, 230, 210), (30, 170, 160), (16, 96, 92))
PINK = ((255, 150, 200), (232, 80, 150), (140, 30, 90))
CREAM = (255, 244, 220)
PANEL_BORDER = (232, 149, 74)
BROWN = (107, 58, 30)


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def reduce(img, w, h):
    return img.convert("RGBa").resize((w, h), Image.LANCZOS).convert("RGBA")


def gradient(w, h, top, bottom):
    """Vertical gradient, full size."""
    img = Image.new("RGBA", (w, h))
    px = ImageDraw.Draw(img)
    for y in range(h):
        t = y / max(1, h - 1)
        c = tuple(int(top[i] * (1 - t) + bottom[i] * t) for i in range(3)) + (255,)
        px.line([(0, y), (w, y)], fill=c)
    return img


def rounded_mask(w, h, box, radius):
    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, radius, fill=255)
    return mask


def shaded_shape(w, h, radius, colours, outline=6, lip=8, gloss=True, shadow=True):
    """A raised rounded button shape at 4x: dark outline, darker lip, gradient face, gloss."""
    top, bottom, edge = colours
    img = canvas(w, h)
    W, H = w * SS, h * SS
    o, l, r = outline * SS, lip * SS, radius * SS
    if shadow:
        sh = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        ImageDraw.Draw(sh).rounded_rectangle((o // 2, l, W - 1 - o // 2, H - 1), r, fill=(0, 0, 0, 70))
        img.alpha_composite(sh.filter(ImageFilter.GaussianBlur(SS * 2)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, W - 1, H - 1 - SS * 2), r, fill=edge + (255,))
    lipc = tuple(int(c * 0.78) for c in bottom)
    d.rounded_rectangle((o, o, W - 1 - o, H - 1 - o - SS * 2), r - o, fill=lipc + (255,))
    face_box = (o, o, W - 1 - o, H - 1 - o - l - SS * 2)
    face = gradient(W, H, top, bottom)
    img.paste(face, (0, 0), rounded_mask(W, H, face_box, r - o))
    if gloss:
        g = Image.new("RGBA", (W, H), (0, 0, 0, 0))
        gh = (face_box[3] - face_box[1]) * 0.42
        ImageDraw.Draw(g).rounded_rectangle(
            (face_box[0] + 3 * SS, face_box[1] + 2 * SS, face_box[2] - 3 * SS, face_box[1] + gh),
            max(1, r - o - 2 * SS), fill=(255, 255, 255, 80))
        img.alpha_composite(g)
    return reduce(img, w, h)


# ---------------------------------------------------------------- look (nine-slices)

def panel():
    """The window panel: cream face, orange frame, soft inner rim and drop shadow."""
    w = h = 128
    img = canvas(w, h)
    W = w * SS
    sh = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    ImageDraw.Draw(sh).rounded_rectangle((6 * SS, 10 * SS, W - 6 * SS, W - 2 * SS), 34 * SS, fill=(60, 20, 0, 110))
    img.alpha_composite(sh.filter(ImageFilter.GaussianBlur(SS * 3)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((4 * SS, 4 * SS, W - 4 * SS, W - 8 * SS), 36 * SS, fill=(156, 78, 24, 255))
    d.rounded_rectangle((8 * SS, 8 * SS, W - 8 * SS, W - 12 * SS), 32 * SS, fill=PANEL_BORDER + (255,))
    d.rounded_rectangle((16 * SS, 16 * SS, W - 16 * SS, W - 20 * SS), 24 * SS, fill=(255, 222, 170, 255))
    d.rounded_rectangle((19 * SS, 19 * SS, W - 19 * SS, W - 23 * SS), 21 * SS, fill=CREAM + (255,))
    return reduce(img, w, h)


def inset():
    """A recessed well inside panels (lists, reward cells)."""
    w = h = 64
    img = canvas(w, h)
    W = w * SS
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, W - 1, W - 1), 16 * SS, fill=(236, 196, 140, 255))
    d.rounded_rectangle((3 * SS, 5 * SS, W - 1 - 3 * SS, W - 1 - 2 * SS), 13 * SS, fill=(255, 235, 200, 255))
    return reduce(img, w, h)


def ribbon():
    """Title ribbon across the panel top: orange band with folded tails."""
    w, h = 192, 96
    img = canvas(w, h)
    W = w * SS
    d = ImageDraw.Draw(img)
    tail = (200, 70, 20, 255)
    d.polygon([(0, 24 * SS), (40 * SS, 24 * SS), (40 * SS, 84 * SS), (0, 84 * SS), (14 * SS, 54 * SS)], fill=tail)
    d.polygon([(W, 24 * SS), (W - 40 * SS, 24 * SS), (W - 40 * SS, 84 * SS), (W, 84 * SS), (W - 14 * SS, 54 * SS)],
              fill=tail)
    body = shaded_shape(w - 40, h - 12, 18, ORANGE, outline=5, lip=7)
    big = body.resize(((w - 40) * SS, (h - 12) * SS), Image.LANCZOS)
    img.alpha_composite(big, (20 * SS, 0))
    return reduce(img, w, h)


def bar_back():
    w, h = 64, 32
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), 16 * SS, fill=(91, 52, 28, 255))
    d.rounded_rectangle((3 * SS, 3 * SS, w * SS - 1 - 3 * SS, h * SS - 1 - 3 * SS), 13 * SS, fill=(58, 32, 16, 255))
    return reduce(img, w, h)


def bar_fill(colours):
    top, bottom, _ = colours
    w, h = 64, 26
    img = canvas(w, h)
    W, H = w * SS, h * SS
    img.paste(gradient(W, H, top, bottom), (0, 0), rounded_mask(W, H, (0, 0, W - 1, H - 1), 13 * SS))
    shine = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(shine).rounded_rectangle((5 * SS, 3 * SS, W - 5 * SS, 10 * SS), 4 * SS, fill=(255, 255, 255, 110))
    img.alpha_composite(shine)
    return reduce(img, w, h)


def pill():
    """Counter background (coins, level): dark translucent pill."""
    w, h = 96, 64
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, w * SS - 1, h * SS - 1), 32 * SS, fill=(70, 34, 12, 200))
    d.rounded_rectangle((3 * SS, 3 * SS, w * SS - 1 - 3 * SS, h * SS - 1 - 3 * SS), 29 * SS,
                        outline=(255, 220, 150, 120), width=2 * SS)
    return reduce(img, w, h)


def tile_face():
    """Tile: white card with a light blue edge and a 3D lip at the bottom."""
    w = h = 128
    img = canvas(w, h)
    W = w * SS
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((0, 0, W - 1, W - 1), 22 * SS, fill=(120, 150, 200, 255))
    d.rounded_rectangle((3 * SS, 3 * SS, W - 1 - 3 * SS, W - 1 - 3 * SS), 19 * SS, fill=(178, 204, 236, 255))
    face = gradient(W, W, (255, 255, 255), (232, 240, 252))
    img.paste(face, (0, 0), rounded_mask(W, W, (4 * SS, 4 * SS, W - 1 - 4 * SS, W - 1 - 12 * SS), 18 * SS))
    return reduce(img, w, h)


def tile_back():
    """Back of a tile (shown while a board deals): blue card with a star pattern."""
    img = shaded_shape(128, 128, 22, BLUE, outline=3, lip=8, shadow=False)
    star = star_shape(48, (255, 255, 255, 90), None)
    img.alpha_composite(star, (40, 36))
    return img


def tile_select():
    """Selected-tile glow: a thick golden ring, transparent inside."""
    w = h = 128
    img = canvas(w, h)
    W = w * SS
    glow = Image.new("RGBA", (W, W), (0, 0, 0, 0))
    ImageDraw.Draw(glow).rounded_rectangle((2 * SS, 2 * SS, W - 2 * SS, W - 2 * SS), 22 * SS,
                                           outline=(255, 200, 40, 255), width=9 * SS)
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(SS)))
    ImageDraw.Draw(img).rounded_rectangle((3 * SS, 3 * SS, W - 3 * SS, W - 3 * SS), 21 * SS,
                                          outline=(255, 246, 160, 255), width=4 * SS)
    return reduce(img, w, h)


def line_image(colours, length, thick, horizontal):
    """A long straight line strip (pieces clip it to their grown length)."""
    top, bottom, edge = colours
    if horizontal:
        w, h = length, thick
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.rectangle((0, 0, w, h - 1), fill=edge + (255,))
        d.rectangle((0, 2, w, h - 3), fill=bottom + (255,))
        d.rectangle((0, 3, w, h // 2 - 1), fill=top + (255,))
    else:
        w, h = thick, length
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.rectangle((0, 0, w - 1, h), fill=edge + (255,))
        d.rectangle((2, 0, w - 3, h), fill=bottom + (255,))
        d.rectangle((3, 0, w // 2 - 1, h), fill=top + (255,))
    return img


# Block-puzzle cell colours 0..6 (the "color" pages of "elsunit").
CELL_COLOURS = [RED, ORANGE, GOLD, GREEN, TEAL, BLUE, PURPLE]


def cell_block(colours):
    return shaded_shape(64, 64, 12, colours, outline=3, lip=5, shadow=False)


def cell_empty():
    img = canvas(64, 64)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((2 * SS, 2 * SS, 62 * SS, 62 * SS), 10 * SS, fill=(70, 44, 30, 255))
    d.rounded_rectangle((4 * SS, 6 * SS, 60 * SS, 60 * SS), 9 * SS, fill=(98, 64, 44, 255))
    return reduce(img, 64, 64)


def cell_tip():
    img = canvas(64, 64)
    ImageDraw.Draw(img).rounded_rectangle((3 * SS, 3 * SS, 61 * SS, 61 * SS), 11 * SS,
                                          outline=(255, 255, 255, 255), width=4 * SS)
    return reduce(img, 64, 64)


def glow(size, colour):
    """Soft radial light with rays (lightCom, UFO beam top)."""
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    c = size / 2
    rays = Image.new("L", (size, size), 0)
    d = ImageDraw.Draw(rays)
    for k in range(12):
        a = k * math.pi / 6
        d.polygon([(c, c), (c + c * math.cos(a - 0.12), c + c * math.sin(a - 0.12)),
                   (c + c * math.cos(a + 0.12), c + c * math.sin(a + 0.12))], fill=90)
    d.ellipse((c * 0.45, c * 0.45, c * 1.55, c * 1.55), fill=230)
    rays = rays.filter(ImageFilter.GaussianBlur(size / 24))
    img.paste(colour + (255,), (0, 0), rays)
    return img


def beam():
    """The saucer's tractor beam: a light cone fading downward."""
    w, h = 120, 160
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    mask = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(mask)
    for y in range(h):
        half = 16 + (w / 2 - 16) * y / h
        d.line([(w / 2 - half, y), (w / 2 + half, y)], fill=int(200 * (1 - y / h) + 30))
    img.paste((190, 255, 210, 255), (0, 0), mask.filter(ImageFilter.GaussianBlur(3)))
    return img


# ---------------------------------------------------------------- drawn icon parts

def star_shape(size, fill, outline, points=5, inner=0.48):
    img = canvas(size, size)
    S = size * SS
    c = S / 2
    pts = []
    for k in range(points * 2):
        r = (S * 0.48) if k % 2 == 0 else (S * 0.48 * inner)
        a = -math.pi / 2 + k * math.pi / points
        pts.append((c + r * math.cos(a), c + 0.04 * S + r * math.sin(a)))
    d = ImageDraw.Draw(img)
    if outline:
        d.polygon(pts, fill=outline)
        sm = [(c + (x - c) * 0.8, c + 0.04 * S + (y - c - 0.04 * S) * 0.8) for x, y in pts]
        d.polygon(sm, fill=fill)
    else:
        d.polygon(pts, fill=fill)
    return reduce(img, size, size)


def star_icon(lit):
    img = canvas(SIZE, SIZE)
    S = SIZE * SS
    c = S / 2
    pts = []
    for k in range(10):
        r = S * 0.47 if k % 2 == 0 else S * 0.22
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((c + r * math.cos(a), c + 0.05 * S + r * math.sin(a)))
    d = ImageDraw.Draw(img)
    edge, face, hi = ((168, 98, 10), (255, 200, 40), (255, 240, 150)) if lit else \
        ((96, 80, 70), (170, 150, 135), (205, 190, 178))
    # Rounded outline: stroke the polygon thickly.
    d.polygon(pts, fill=edge)
    d.line(pts + [pts[0]], fill=edge, width=int(S * 0.07), joint="curve")
    inner = [(c + (x - c) * 0.8, c + 0.05 * S + (y - c - 0.05 * S) * 0.8) for x, y in pts]
    d.polygon(inner, fill=face)
    hl = [(c + (x - c) * 0.5, c - 0.06 * S + (y - c - 0.05 * S) * 0.5) for x, y in pts]
    d.polygon(hl[:1] + hl[8:] + hl[:3], fill=hi)
    return reduce(img, SIZE, SIZE)


def coin(size=SIZE, mark=True):
    img = canvas(size, size)
    S = size * SS
    d = ImageDraw.Draw(img)
    d.ellipse((0.04 * S, 0.08 * S, 0.96 * S, 0.98 * S), fill=(168, 98, 10, 255))
    d.ellipse((0.04 * S, 0.02 * S, 0.96 * S, 0.92 * S), fill=(200, 128, 16, 255))
    d.ellipse((0.10 * S, 0.08 * S, 0.90 * S, 0.86 * S), fill=(255, 214, 64, 255))
    d.ellipse((0.20 * S, 0.17 * S, 0.80 * S, 0.77 * S), fill=(246, 180, 30, 255))
    d.ellipse((0.23 * S, 0.20 * S, 0.77 * S, 0.74 * S), fill=(255, 222, 90, 255))
    if mark:
        st = star_shape(int(size * 0.4), (255, 246, 190, 255), (214, 140, 20, 255)).resize(
            (int(S * 0.4), int(S * 0.4)), Image.LANCZOS)
        img.alpha_composite(st, (int(S * 0.3), int(S * 0.26)))
    shine = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    ImageDraw.Draw(shine).ellipse((0.22 * S, 0.12 * S, 0.42 * S, 0.24 * S), fill=(255, 250, 210, 200))
    img.alpha_composite(shine)
    return reduce(img, size, size)


def coin_pile(count):
    """Coin piles that grow with the prize (spin coin segments 1..4)."""
    img = Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0))
    one = coin(64)
    spots = {1: [(32, 32)],
             2: [(14, 44), (50, 28)],
             3: [(6, 54), (58, 54), (32, 16)],
             4: [(4, 60), (60, 60), (16, 20), (50, 8)]}[count]
    big = coin(84) if count == 1 else None
    if big is not None:
        img.alpha_composite(big, (22, 22))
        return img
    for x, y in spots:
        img.alpha_composite(one, (x, y))
    return img


def badge(colours, shape="circle", size=SIZE):
    """Round or rounded-square badge behind an emoji."""
    if shape == "square":
        return shaded_shape(size, size, 28, colours, outline=5, lip=7)
    top, bottom, edge = colours
    img = canvas(size, size)
    S = size * SS
    d = ImageDraw.Draw(img)
    d.ellipse((0.02 * S, 0.04 * S, 0.98 * S, 0.98 * S), fill=edge + (255,))
    face = gradient(S, S, top, bottom)
    img.paste(face, (0, 0), rounded_mask(S, S, (0.07 * S, 0.07 * S, 0.93 * S, 0.91 * S), int(0.43 * S)))
    gloss = Image.new("RGBA", (S, S), (0, 0, 0, 0))
    ImageDraw.Draw(gloss).ellipse((0.2 * S, 0.11 * S, 0.8 * S, 0.42 * S), fill=(255, 255, 255, 70))
    img.alpha_composite(gloss)
    return reduce(img, size, size)


def medal(colours):
    """Achievement medal: ribbon tails under a rimmed disc."""
    img = canvas(SIZE, SIZE)
    S = SIZE * SS
    d = ImageDraw.Draw(img)
    top, bottom, edge = colours
    d.polygon([(0.22 * S, 0.55 * S), (0.40 * S, 0.55 * S), (0.34 * S, 0.99 * S), (0.24 * S, 0.90 * S),
               (0.12 * S, 0.94 * S)], fill=(220, 60, 60, 255))
    d.polygon([(0.78 * S, 0.55 * S), (0.60 * S, 0.55 * S), (0.66 * S, 0.99 * S), (0.76 * S, 0.90 * S),
               (0.88 * S, 0.94 * S)], fill=(60, 110, 220, 255))
    d.ellipse((0.08 * S, 0.02 * S, 0.92 * S, 0.86 * S), fill=(168, 98, 10, 255))
    d.ellipse((0.12 * S, 0.05 * S, 0.88 * S, 0.82 * S), fill=(255, 210, 70, 255))
    face = gradient(S, S, top, bottom)
    img.paste(face, (0, 0), rounded_mask(S, S, (0.18 * S, 0.11 * S, 0.82 * S, 0.76 * S), int(0.32 * S)))
    return reduce(img, SIZE, SIZE)


def with_emoji(base, raster, text, scale=0.62, dy=0):
    pic = raster.picture(text, "icon %r" % text)
    n = int(SIZE * scale)
    pic = reduce(pic, n, n)
    out = base.copy()
    out.alpha_composite(pic, ((SIZE - n) // 2, (SIZE - n) // 2 + dy))
    return out


def emoji_only(raster, text, scale=0.94):
    return with_emoji(Image.new("RGBA", (SIZE, SIZE), (0, 0, 0, 0)), raster, text, scale)


def glyph_button(colours, draw_fn, shape="circle"):
    """A round (or square) coloured button with a white drawn glyph."""
    base = badge(colours, shape)
    g = canvas(SIZE, SIZE)
    draw_fn(ImageDraw.Draw(g), SIZE * SS)
    g = reduce(g, SIZE, SIZE)
    shadow = Image.new("RGBA", g.size, (0, 0, 0, 0))
    shadow.paste((0, 0, 0, 90), (0, 0), g.getchannel("A"))
    base.alpha_composite(shadow, (0, 3))
    base.alpha_composite(g)
    return base


WHITE = (255, 255, 255, 255)


def draw_x(d, S):
    w = int(S * 0.13)
    d.line((0.32 * S, 0.30 * S, 0.68 * S, 0.66 * S), fill=WHITE, width=w)
    d.line((0.68 * S, 0.30 * S, 0.32 * S, 0.66 * S), fill=WHITE, width=w)
    for x, y in ((0.32, 0.30), (0.68, 0.66), (0.68, 0.30), (0.32, 0.66)):
        d.ellipse(((x - 0.065) * S, (y - 0.065) * S, (x + 0.065) * S, (y + 0.065) * S), fill=WHITE)


def draw_play(d, S):
    d.polygon([(0.38 * S, 0.26 * S), (0.38 * S, 0.70 * S), (0.74 * S, 0.48 * S)], fill=WHITE)


def draw_pause(d, S):
    d.rounded_rectangle((0.32 * S, 0.27 * S, 0.45 * S, 0.69 * S), 0.03 * S, fill=WHITE)
    d.rounded_rectangle((0.55 * S, 0.27 * S, 0.68 * S, 0.69 * S), 0.03 * S, fill=WHITE)


def draw_check(d, S):
    d.line([(0.28 * S, 0.50 * S), (0.44 * S, 0.64 * S), (0.73 * S, 0.32 * S)], fill=WHITE, width=int(S * 0.12),
           joint="curve")


def draw_restart(d, S):
    box = (0.27 * S, 0.25 * S, 0.73 * S, 0.71 * S)
    d.arc(box, 300, 240, fill=WHITE, width=int(S * 0.1))
    d.polygon([(0.40 * S, 0.14 * S), (0.40 * S, 0.40 * S), (0.57 * S, 0.27 * S)], fill=WHITE)


def draw_home(d, S):
    d.polygon([(0.50 * S, 0.20 * S), (0.22 * S, 0.48 * S), (0.78 * S, 0.48 * S)], fill=WHITE)
    d.rectangle((0.30 * S, 0.46 * S, 0.70 * S, 0.72 * S), fill=WHITE)
    d.rectangle((0.45 * S, 0.56 * S, 0.55 * S, 0.72 * S), fill=(0, 0, 0, 0))


def draw_gear(d, S):
    c = 0.48 * S
    for k in range(8):
        a = k * math.pi / 4
        x, y = c + 0.25 * S * math.cos(a), c + 0.25 * S * math.sin(a)
        d.ellipse((x - 0.07 * S, y - 0.07 * S, x + 0.07 * S, y + 0.07 * S), fill=WHITE)
    d.ellipse((c - 0.24 * S, c - 0.24 * S, c + 0.24 * S, c + 0.24 * S), fill=WHITE)
    d.ellipse((c - 0.09 * S, c - 0.09 * S, c + 0.09 * S, c + 0.09 * S), fill=(0, 0, 0, 0))


def draw_speaker(on):
    def fn(d, S):
        d.rectangle((0.24 * S, 0.38 * S, 0.36 * S, 0.58 * S), fill=WHITE)
        d.polygon([(0.34 * S, 0.38 * S), (0.52 * S, 0.22 * S), (0.52 * S, 0.74 * S), (0.34 * S, 0.58 * S)], fill=WHITE)
        if on:
            for r in (0.13, 0.23):
                d.arc((0.50 * S - r * S, 0.48 * S - r * S, 0.50 * S + r * S, 0.48 * S + r * S), -50, 50, fill=WHITE,
                      width=int(S * 0.05))
        else:
            slash(d, S)
    return fn


def draw_note(on):
    def fn(d, S):
        d.ellipse((0.26 * S, 0.56 * S, 0.44 * S, 0.72 * S), fill=WHITE)
        d.ellipse((0.54 * S, 0.50 * S, 0.72 * S, 0.66 * S), fill=WHITE)
        d.rectangle((0.39 * S, 0.26 * S, 0.44 * S, 0.64 * S), fill=WHITE)
        d.rectangle((0.67 * S, 0.20 * S, 0.72 * S, 0.58 * S), fill=WHITE)
        d.polygon([(0.39 * S, 0.26 * S), (0.72 * S, 0.20 * S), (0.72 * S, 0.30 * S), (0.39 * S, 0.36 * S)], fill=WHITE)
        if not on:
            slash(d, S)
    return fn


def draw_vibrate(on):
    def fn(d, S):
        d.rounded_rectangle((0.38 * S, 0.22 * S, 0.62 * S, 0.72 * S), 0.05 * S, fill=WHITE)
        d.rectangle((0.42 * S, 0.28 * S, 0.58 * S, 0.62 * S), fill=(0, 0, 0, 0))
        if on:
            for x in (0.30, 0.70):
                s = -1 if x < 0.5 else 1
                d.line([(x * S, 0.32 * S), ((x + s * 0.05) * S, 0.40 * S), (x * S, 0.48 * S),
                        ((x + s * 0.05) * S, 0.56 * S), (x * S, 0.64 * S)], fill=WHITE, width=int(S * 0.035))
        else:
            slash(d, S)
    return fn


def slash(d, S):
    d.line((0.22 * S, 0.22 * S, 0.76 * S, 0.74 * S), fill=(200, 30, 30, 255), width=int(S * 0.12))
    d.line((0.22 * S, 0.22 * S, 0.76 * S, 0.74 * S), fill=WHITE, width=int(S * 0.06))


def draw_shuffle(d, S):
    w = int(S * 0.08)
    d.arc((0.22 * S, 0.22 * S, 0.74 * S, 0.74 * S), 200, 340, fill=WHITE, width=w)
    d.polygon([(0.70 * S, 0.22 * S), (0.80 * S, 0.42 * S), (0.60 * S, 0.40 * S)], fill=WHITE)
    d.arc((0.22 * S, 0.22 * S, 0.74 * S, 0.74 * S), 20, 160, fill=WHITE, width=w)
    d.polygon([(0.26 * S, 0.74 * S), (0.16 * S, 0.54 * S), (0.36 * S, 0.56 * S)], fill=WHITE)


def draw_skip(d, S):
    d.polygon([(0.20 * S, 0.28 * S), (0.20 * S, 0.68 * S), (0.46 * S, 0.48 * S)], fill=WHITE)
    d.polygon([(0.46 * S, 0.28 * S), (0.46 * S, 0.68 * S), (0.72 * S, 0.48 * S)], fill=WHITE)
    d.rectangle((0.72 * S, 0.28 * S, 0.80 * S, 0.68 * S), fill=WHITE)


def draw_lock(d, S):
    d.arc((0.32 * S, 0.16 * S, 0.68 * S, 0.56 * S), 180, 360, fill=WHITE, width=int(S * 0.08))
    d.line((0.36 * S, 0.36 * S, 0.36 * S, 0.44 * S), fill=WHITE, width=int(S * 0.08))
    d.line((0.64 * S, 0.36 * S, 0.64 * S, 0.44 * S), fill=WHITE, width=int(S * 0.08))
    d.rounded_rectangle((0.26 * S, 0.42 * S, 0.74 * S, 0.76 * S), 0.06 * S, fill=WHITE)
    d.ellipse((0.45 * S, 0.52 * S, 0.55 * S, 0.62 * S), fill=(0, 0, 0, 0))


def prop_badge(kind, colours, raster, shape="circle"):
    """A prop on a badge: hint (bulb), shuffle (arrows), bomb, skip (next level)."""
    if kind == "shuffle":
        return glyph_button(colours, draw_shuffle, shape)
    if kind == "skip":
        return glyph_button(colours, draw_skip, shape)
    return with_emoji(badge(colours, shape), raster, {"hint": "\U0001F4A1", "bomb": "\U0001F4A3"}[kind], 0.66)


def prop_gift(kind, raster, sparkle):
    """A prop as a reward picture (no badge): drawn or emoji, with an optional sparkle."""
    if kind in ("hint", "bomb"):
        img = emoji_only(raster, {"hint": "\U0001F4A1", "bomb": "\U0001F4A3"}[kind], 0.86)
    else:
        img = prop_badge(kind, TEAL if kind == "shuffle" else PINK, raster)
    if sparkle:
        s = star_shape(34, (255, 250, 200, 255), (255, 190, 40, 255), points=4, inner=0.3)
        img.alpha_composite(s, (88, 4))
        img.alpha_composite(s.resize((22, 22), Image.LANCZOS), (6, 92))
    return img


def plus_label(img, text, colour=(255, 255, 255, 255)):
    """A small corner label such as "x2" (spin prizes keep their number in the wheel text)."""
    font = ImageFont.truetype(BOLD_FONT, 30)
    d = ImageDraw.Draw(img)
    d.text((SIZE - 8, SIZE - 6), text, font=font, fill=colour, anchor="rs", stroke_width=4,
           stroke_fill=(80, 40, 10, 255))
    return img
