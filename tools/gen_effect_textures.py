#!/usr/bin/env python3
"""Draws the particle textures of the effect definitions into assets/Effect/tex/.

White shapes with soft alpha, so every emitter tints them with its own colours:
dot (soft round glow), star (four-point sparkle), spark (a streak), confetti (a small
card), ring (a soft ring). Standard library only; the output is committed.
"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Effect", "tex")


def write_png(path, w, h, alpha):
    rows = bytearray()
    for y in range(h):
        rows.append(0)
        for x in range(w):
            a = max(0, min(255, int(round(alpha(x + 0.5, y + 0.5) * 255))))
            rows += bytes((255, 255, 255, a))

    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def dot(x, y, s=64):
    r = math.hypot(x - s / 2, y - s / 2) / (s / 2)
    return max(0.0, 1 - r) ** 1.8


def star(x, y, s=64):
    dx, dy = (x - s / 2) / (s / 2), (y - s / 2) / (s / 2)
    r = math.hypot(dx, dy)
    core = max(0.0, 1 - r / 0.35) ** 1.5
    rays = max(0.0, 1 - abs(dx) / 0.09 - abs(dy)) + max(0.0, 1 - abs(dy) / 0.09 - abs(dx))
    glow = max(0.0, 1 - r) ** 3 * 0.5
    return min(1.0, core + rays + glow)


def spark(x, y, w=64, h=16):
    dx, dy = (x - w / 2) / (w / 2), (y - h / 2) / (h / 2)
    return max(0.0, 1 - dx * dx) * max(0.0, 1 - dy * dy) ** 2


def confetti(x, y, w=32, h=20):
    edge = min(x, w - x, y, h - y)
    return max(0.0, min(1.0, edge / 1.5))


def ring(x, y, s=64):
    r = math.hypot(x - s / 2, y - s / 2) / (s / 2)
    return max(0.0, 1 - abs(r - 0.8) / 0.16) ** 1.5


def main():
    os.makedirs(OUT, exist_ok=True)
    write_png(os.path.join(OUT, "dot.png"), 64, 64, dot)
    write_png(os.path.join(OUT, "star.png"), 64, 64, star)
    write_png(os.path.join(OUT, "spark.png"), 64, 16, spark)
    write_png(os.path.join(OUT, "confetti.png"), 32, 20, confetti)
    write_png(os.path.join(OUT, "ring.png"), 64, 64, ring)


if __name__ == "__main__":
    main()
