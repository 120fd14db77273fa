#!/usr/bin/env python3
"""Writes the small PNG images of the test packages (run from this folder)."""
import struct
import zlib


def png(path, w, h, pixel):
    rows = b""
    for y in range(h):
        rows += b"\x00" + b"".join(bytes(pixel(x, y, w, h)) for x in range(w))
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def panel(x, y, w, h):
    edge = x < 6 or y < 6 or x >= w - 6 or y >= h - 6
    return (40, 60, 120, 255) if edge else (235, 240, 250, 255)


def star(x, y, w, h):
    cx, cy = (w - 1) / 2, (h - 1) / 2
    inside = abs(x - cx) + abs(y - cy) <= w / 2
    return (250, 200, 40, 255) if inside else (0, 0, 0, 0)


def atlas(x, y, w, h):
    # Left half red, right half green: two 16 x 16 sprites.
    return (220, 40, 40, 255) if x < 16 else (40, 180, 60, 255)


png("UI/Sample/panel.png", 32, 32, panel)
png("UI/Sample/star.png", 24, 24, star)
png("UI/Sample/atlas.png", 32, 16, atlas)
png("UI/Other/dot.png", 8, 8, lambda x, y, w, h: (30, 30, 30, 255))
