#!/usr/bin/python3
"""Writes the lucky-spin package assets/UI/ZhuanPanWnd/: the wheel, pointer and rim-light
pictures (lookdraw palette) and the components whose layout follows the wheel's geometry.

Segment k (0..7) is centred 45 * k degrees anticlockwise from the top of the unturned wheel,
so after the wheel turns clockwise by an angle a the segment under the top pointer is
ceil((a - 22.5) / 45) mod 8, as the window computes it. The hand-written SpinWnd.xml and
SpinRoot.xml hold the rest of the window.
"""
import math
import os
import sys

from PIL import ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
import assetlib  # noqa: E402
import lookdraw as L  # noqa: E402

OUT = os.path.join(assetlib.ASSETS, "UI", "ZhuanPanWnd")
WHEEL = 520
CENTRE = WHEEL / 2
ITEM_RADIUS = 168
LIGHT_RADIUS = 236
ITEM_W, ITEM_H = 116, 136
LIGHT = 30
# Alternating segment faces: gold and cream, with the buy orange rim.
FACES = [(255, 214, 96), (255, 244, 220)]


def segment_direction(k):
    """Clockwise degrees from the top of segment k's centre."""
    return -45 * k


def wheel():
    S = L.SS
    img = L.canvas(WHEEL, WHEEL)
    d = ImageDraw.Draw(img)
    W = WHEEL * S
    rim = 22 * S
    d.ellipse([0, 0, W - 1, W - 1], fill=L.ORANGE[2])
    d.ellipse([6 * S, 6 * S, W - 6 * S, W - 6 * S], fill=L.ORANGE[1])
    inner = [rim, rim, W - rim, W - rim]
    for k in range(8):
        mid = segment_direction(k) - 90  # PIL counts from three o'clock
        d.pieslice(inner, mid - 22.5, mid + 22.5, fill=FACES[k % 2] + (255,),
                   outline=L.ORANGE[2] + (255,), width=3 * S)
    hub = 52 * S
    c = W // 2
    d.ellipse([c - hub, c - hub, c + hub, c + hub], fill=L.GOLD[1], outline=L.GOLD[2], width=5 * S)
    d.ellipse([c - hub // 2, c - hub // 2, c + hub // 2, c + hub // 2], fill=L.GOLD[0])
    return L.reduce(img, WHEEL, WHEEL)


def pointer():
    w, h = 84, 110
    S = L.SS
    img = L.canvas(w, h)
    d = ImageDraw.Draw(img)
    tri = [(6 * S, 8 * S), ((w - 6) * S, 8 * S), (w * S // 2, (h - 4) * S)]
    d.polygon(tri, fill=L.RED[2])
    inner = [(14 * S, 16 * S), ((w - 14) * S, 16 * S), (w * S // 2, (h - 20) * S)]
    d.polygon(inner, fill=L.RED[0])
    r = 20 * S
    d.ellipse([w * S // 2 - r, 4 * S, w * S // 2 + r, 4 * S + 2 * r], fill=L.GOLD[1], outline=L.GOLD[2], width=4 * S)
    return L.reduce(img, w, h)


def light(on):
    S = L.SS
    img = L.canvas(LIGHT, LIGHT)
    d = ImageDraw.Draw(img)
    W = LIGHT * S
    colour = (255, 250, 200) if on else (168, 98, 10)
    d.ellipse([0, 0, W - 1, W - 1], fill=L.ORANGE[2])
    d.ellipse([4 * S, 4 * S, W - 4 * S, W - 4 * S], fill=colour)
    if on:
        d.ellipse([8 * S, 7 * S, W // 2, W // 2], fill=(255, 255, 255))
    return L.reduce(img, LIGHT, LIGHT)


def polar(direction, radius):
    a = math.radians(direction)
    return CENTRE + radius * math.sin(a), CENTRE - radius * math.cos(a)


def wheel_component():
    lines = ['<!-- Written by tools/make_zhuanpan.py. The turning wheel "itemPanel": segments "0".."7"',
             '     (value as title, picture as icon) and the rim lights "l0".."l7". -->',
             '<component size="%d,%d" pivot="0.5,0.5">' % (WHEEL, WHEEL),
             '  <displayList>',
             '    <image name="wheel" src="zp_wheel" size="%d,%d" touchable="false"/>' % (WHEEL, WHEEL)]
    for k in range(8):
        x, y = polar(segment_direction(k), ITEM_RADIUS)
        lines.append('    <label name="%d" src="SpinItem" xy="%d,%d" pivot="0.5,0.5" anchor="true" rotation="%d" '
                     'touchable="false"/>' % (k, round(x), round(y), segment_direction(k)))
    for k in range(8):
        x, y = polar(segment_direction(k) - 22.5, LIGHT_RADIUS)
        lines.append('    <component name="l%d" src="SpinLight" xy="%d,%d" pivot="0.5,0.5" anchor="true" '
                     'touchable="false"/>' % (k, round(x), round(y)))
    lines += ['  </displayList>', '</component>', '']
    return "\n".join(lines)


def item_component():
    return """<!-- Written by tools/make_zhuanpan.py. One wheel segment: its picture "icon" and value "title". -->
<component size="%d,%d" type="label">
  <displayList>
    <text name="title" xy="0,0" size="%d,44" fontSize="34" bold="true" color="#ffffff" align="center" vAlign="middle" singleLine="true" autoSize="shrink" outlineColor="#9c3a12" outlineSize="3"/>
    <loader name="icon" xy="%d,46" size="84,84" fill="scale" align="center" vAlign="middle"/>
  </displayList>
</component>
""" % (ITEM_W, ITEM_H, ITEM_W, (ITEM_W - 84) // 2)


def light_component():
    return """<!-- Written by tools/make_zhuanpan.py. A rim light: "show" 1 lit, 0 dark. -->
<component size="%d,%d">
  <controller name="show" pages="0,1" selected="0"/>
  <displayList>
    <image name="off" src="zp_light_off" size="%d,%d">
      <gearDisplay controller="show" pages="0"/>
    </image>
    <image name="on" src="zp_light_on" size="%d,%d">
      <gearDisplay controller="show" pages="1"/>
    </image>
  </displayList>
</component>
""" % ((LIGHT,) * 6)


PACKAGE = """<?xml version="1.0" encoding="utf-8"?>
<!-- Written by tools/make_zhuanpan.py. -->
<package name="ZhuanPanWnd">
  <image id="zp_wheel" file="zp_wheel.png"/>
  <image id="zp_pointer" file="zp_pointer.png"/>
  <image id="zp_light_on" file="zp_light_on.png"/>
  <image id="zp_light_off" file="zp_light_off.png"/>
  <component id="SpinWnd" file="SpinWnd.xml"/>
  <component id="SpinRoot" file="SpinRoot.xml"/>
  <component id="SpinWheel" file="SpinWheel.xml"/>
  <component id="SpinItem" file="SpinItem.xml"/>
  <component id="SpinLight" file="SpinLight.xml"/>
</package>
"""


def write(name, text):
    with open(os.path.join(OUT, name), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    os.makedirs(OUT, exist_ok=True)
    wheel().save(os.path.join(OUT, "zp_wheel.png"), optimize=True)
    pointer().save(os.path.join(OUT, "zp_pointer.png"), optimize=True)
    light(True).save(os.path.join(OUT, "zp_light_on.png"), optimize=True)
    light(False).save(os.path.join(OUT, "zp_light_off.png"), optimize=True)
    write("SpinWheel.xml", wheel_component())
    write("SpinItem.xml", item_component())
    write("SpinLight.xml", light_component())
    write("package.xml", PACKAGE)


if __name__ == "__main__":
    main()
