#!/usr/bin/python3
"""Checks the generated content against what the game loads.

  check_assets.py [ASSET_ROOT]      (default: the repository's assets/)

- "Images": 23 sets, IDs and sort positions 1..23, unique ASCII ResNames; pictures
  <ResName>_01..21 exist, are 128 x 128 with a transparent background and a non-empty picture;
  no two pictures of one set are near-identical; every set icon zt_<ResName> is 160 x 160.
- "BgImages": 20 rows, unlock types 0..4, exactly one in use (ID 1), a price on every coin row;
  backgrounds 720 x 1280, previews 200 x 356, jigsaw pictures 575 x 575 and thumbnails for type 3.
- "Sound": unique names; every URL resolves to a .wav (44.1 kHz mono 16-bit, audible, not
  clipped) or an .ogg file.
- "Task": unique positive IDs; rows for every task kind the game reports and for no other;
  the tiers of a kind in table order with lv 1, 2, 3 ... and rising targets, one daily flag and
  one achievement name per kind; a coin reward on every row; a Desc with exactly one "{0}";
  the twelve achievement names, each on one kind.
Prints every problem found and exits 1 if there was any.
"""
import os
import sys
import wave
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

SET_COUNT = 23
PICTURES_PER_SET = 21
BACKGROUND_COUNT = 20
# Mean absolute difference (0..255) of two pictures reduced to 16 x 16 over grey. Distinct
# emoji of one colour and outline (spade and club) measure about 4; variants of one face about 3.
NEAR_IDENTICAL = 3.5
AUDIO_EXTENSIONS = (".wav", ".ogg")


def read_table(path, names, problems):
    """Rows of a table as dicts, after checking its member-name line; [] when unusable."""
    if not os.path.isfile(path):
        problems.append("%s: missing" % path)
        return []
    with open(path, encoding="utf-8") as f:
        lines = [l for l in f.read().replace("\r", "\n").split("\n") if l]
    if len(lines) <= 2:
        problems.append("%s: needs a caption line, a name line and rows" % path)
        return []
    found = [n for n in lines[1].split("\t") if n]
    if found != names:
        problems.append("%s: name line is %s, expected %s" % (path, found, names))
        return []
    rows = []
    for number, line in enumerate(lines[2:], 3):
        cells = line.split("\t")
        if len(cells) != len(names):
            problems.append("%s:%d: %d cells for %d columns" % (path, number, len(cells), len(names)))
            continue
        rows.append(dict(zip(names, cells), _line=number))
    return rows


def as_int(row, name, path, problems):
    try:
        return int(row[name])
    except ValueError:
        problems.append("%s:%d: %s %r is not a number" % (path, row["_line"], name, row[name]))
        return None


def open_image(path, size, problems):
    if not os.path.isfile(path):
        problems.append("%s: missing" % path)
        return None
    try:
        img = Image.open(path)
        img.load()
    except OSError as e:
        problems.append("%s: unreadable (%s)" % (path, e))
        return None
    if img.size != size:
        problems.append("%s: %dx%d, expected %dx%d" % (path, img.size[0], img.size[1], size[0], size[1]))
        return None
    return img


def signature(img):
    """The picture over mid grey, reduced to 16 x 16: what the near-identical test compares."""
    rgba = img.convert("RGBA")
    grey = Image.new("RGBA", rgba.size, (128, 128, 128, 255))
    grey.alpha_composite(rgba)
    return np.asarray(grey.convert("RGB").resize((16, 16), Image.BOX), np.float32)


def check_pictures(root, problems):
    table = os.path.join(root, "cfg", "Images.txt")
    rows = read_table(table, ["ID", "Sort", "ResName", "ImgName"], problems)
    if not rows:
        return
    if len(rows) != SET_COUNT:
        problems.append("%s: %d sets, expected %d" % (table, len(rows), SET_COUNT))
    ids = [as_int(r, "ID", table, problems) for r in rows]
    sorts = [as_int(r, "Sort", table, problems) for r in rows]
    if sorted(i for i in ids if i is not None) != list(range(1, len(rows) + 1)):
        problems.append("%s: IDs are not 1..%d" % (table, len(rows)))
    if sorts != list(range(1, len(rows) + 1)):
        problems.append("%s: rows are not in sort order 1..%d" % (table, len(rows)))
    names = [r["ResName"] for r in rows]
    for name in sorted({n for n in names if names.count(n) > 1}):
        problems.append("%s: ResName %r appears more than once" % (table, name))
    folder = os.path.join(root, "UI", "Game", "pictures")
    for row in rows:
        res = row["ResName"]
        if not (res.isascii() and res.isidentifier()):
            problems.append("%s:%d: ResName %r is not a plain ASCII name" % (table, row["_line"], res))
            continue
        sigs = []
        for k in range(1, PICTURES_PER_SET + 1):
            path = os.path.join(folder, "%s_%02d.png" % (res, k))
            img = open_image(path, (128, 128), problems)
            if img is None:
                continue
            alpha = np.asarray(img.convert("RGBA").getchannel("A"))
            if alpha.max() == 0:
                problems.append("%s: empty picture" % path)
                continue
            if min(alpha[0, 0], alpha[0, -1], alpha[-1, 0], alpha[-1, -1]) > 0:
                problems.append("%s: background is not transparent" % path)
            sigs.append((k, signature(img)))
        for a in range(len(sigs)):
            for b in range(a + 1, len(sigs)):
                diff = float(np.abs(sigs[a][1] - sigs[b][1]).mean())
                if diff < NEAR_IDENTICAL:
                    problems.append("set %s: pictures %d and %d are near-identical (difference %.1f)"
                                    % (res, sigs[a][0], sigs[b][0], diff))
        open_image(os.path.join(root, "UI", "Game", "themes", "zt_%s.png" % res), (160, 160), problems)


def check_backgrounds(root, problems):
    table = os.path.join(root, "cfg", "BgImages.txt")
    rows = read_table(table, ["ID", "_UnLockType", "_Params"], problems)
    if not rows:
        return
    if len(rows) != BACKGROUND_COUNT:
        problems.append("%s: %d rows, expected %d" % (table, len(rows), BACKGROUND_COUNT))
    in_use = []
    for position, row in enumerate(rows, 1):
        ident = as_int(row, "ID", table, problems)
        kind = as_int(row, "_UnLockType", table, problems)
        price = as_int(row, "_Params", table, problems)
        if ident is None or kind is None or price is None:
            continue
        where = "%s:%d" % (table, row["_line"])
        # The state list is indexed by ID - 1, so the rows must be 1..20 in order.
        if ident != position:
            problems.append("%s: ID %d at position %d" % (where, ident, position))
        if kind not in range(5):
            problems.append("%s: unlock type %d is not 0..4" % (where, kind))
        if kind == 4:
            in_use.append(ident)
        if kind == 2 and price <= 0:
            problems.append("%s: bought with coins but no price" % where)
        ui = os.path.join(root, "UI")
        open_image(os.path.join(ui, "zt_bj_%d" % ident, "zt_bj_%d.png" % ident), (720, 1280), problems)
        check_bg_package(os.path.join(ui, "zt_bj_%d" % ident, "package.xml"), "zt_bj_%d" % ident, problems)
        open_image(os.path.join(ui, "Game", "themes", "zjm_zt_theme_bj_%d.png" % ident), (200, 356), problems)
        if kind == 3:
            open_image(os.path.join(ui, "Game", "jigsaw", "zjm_pt_bj_slt_%d.png" % ident), (575, 575), problems)
            open_image(os.path.join(ui, "Game", "jigsaw", "zjm_bj_slt_%d.png" % ident), (150, 150), problems)
    if in_use != [1]:
        problems.append("%s: backgrounds in use at first are %s, expected [1]" % (table, in_use))


def check_bg_package(path, name, problems):
    """A background shows as item `name` of package `name`; without it the window stays plain."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        problems.append("%s: unreadable package (%s)" % (path, e))
        return
    images = {i.get("id"): i.get("file") for i in root.iter("image")}
    if root.get("name") != name or images.get(name) != name + ".png":
        problems.append("%s: package must be named %s with image %s -> %s.png" % (path, name, name, name))


def check_wav(path, problems):
    try:
        with wave.open(path, "rb") as w:
            params = (w.getframerate(), w.getnchannels(), w.getsampwidth())
            frames = w.readframes(w.getnframes())
    except (wave.Error, EOFError) as e:
        problems.append("%s: not a readable WAV (%s)" % (path, e))
        return
    if params != (44100, 1, 2):
        problems.append("%s: %d Hz, %d channels, %d bytes a sample; expected 44100 Hz mono 16-bit"
                        % ((path,) + params))
        return
    samples = np.frombuffer(frames, dtype="<i2").astype(np.int32)
    seconds = len(samples) / 44100
    if not 0.03 <= seconds <= 5:
        problems.append("%s: %.3f s long" % (path, seconds))
    peak = int(np.abs(samples).max()) if len(samples) else 0
    if peak < 1000:
        problems.append("%s: silent (peak %d)" % (path, peak))
    if peak >= 32767:
        problems.append("%s: clipped (peak %d)" % (path, peak))


def check_sounds(root, problems):
    table = os.path.join(root, "cfg", "Sound.txt")
    rows = read_table(table, ["ID", "Name", "URL"], problems)
    names = [r["Name"] for r in rows]
    for name in sorted({n for n in names if names.count(n) > 1}):
        problems.append("%s: sound %r appears more than once" % (table, name))
    for row in rows:
        as_int(row, "ID", table, problems)
        url = row["URL"]
        found = [url + e for e in AUDIO_EXTENSIONS if os.path.isfile(os.path.join(root, url + e))]
        if os.path.isabs(url) or ".." in url.split("/") or not found:
            problems.append("%s:%d: %s (%s) resolves to no audio file" % (table, row["_line"], url, row["Name"]))
            continue
        path = os.path.join(root, found[0])
        if path.endswith(".wav"):
            check_wav(path, problems)
        else:
            with open(path, "rb") as f:
                if f.read(4) != b"OggS":
                    problems.append("%s: not an Ogg file" % path)


TASK_COLUMNS = ["ID", "Name", "Desc", "bType", "StarNum", "IsDaily", "Reward", "IntParams", "StrParams",
                "UICoexist", "lv", "achievement"]
# Task kinds some part of the game reports; a row of any other kind could never progress.
TASK_KINDS = {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16, 103, 107, 109, 110, 112, 1011, 1014, 1703}
ACHIEVEMENTS = {"时光旅行", "大富翁", "复仇者", "金币大师", "超越未来", "狂暴之路", "指点迷津", "东山再起", "持之以恒",
                "扬帆起航", "天生高手", "消除大师"}


def check_tasks(root, problems):
    path = os.path.join(root, "cfg", "Task.txt")
    families, ids = {}, set()
    for row in read_table(path, TASK_COLUMNS, problems):
        where = "%s:%d" % (path, row["_line"])
        numbers = {n: as_int(row, n, path, problems) for n in
                   ("ID", "bType", "StarNum", "IsDaily", "Reward", "IntParams", "UICoexist", "lv")}
        if None in numbers.values():
            continue
        if numbers["ID"] <= 0 or numbers["ID"] in ids:
            problems.append("%s: ID %d is not positive or not unique" % (where, numbers["ID"]))
        ids.add(numbers["ID"])
        if numbers["bType"] not in TASK_KINDS:
            problems.append("%s: task kind %d is never reported" % (where, numbers["bType"]))
        if numbers["Reward"] <= 0:
            problems.append("%s: no coin reward" % where)
        if numbers["IntParams"] <= 0 and not row["StrParams"]:
            problems.append("%s: no target and no text for {0}" % where)
        if row["Desc"].count("{") != 1 or "{0}" not in row["Desc"]:
            problems.append("%s: Desc %r needs exactly one {0}" % (where, row["Desc"]))
        if not row["Name"]:
            problems.append("%s: no Name" % where)
        families.setdefault(numbers["bType"], []).append((where, numbers, row["achievement"]))
    for kind in sorted(TASK_KINDS - set(families)):
        problems.append("%s: no task of kind %d" % (path, kind))
    owners = {}
    for kind, tiers in sorted(families.items()):
        # Tiers count from 0: the achievement bar shows lv + 1 of top lv + 1 once a tier is done.
        for tier, (where, numbers, achievement) in enumerate(tiers, 1):
            if numbers["lv"] != tier - 1:
                problems.append("%s: kind %d tier %d has lv %d" % (where, kind, tier, numbers["lv"]))
            if tier > 1 and numbers["IntParams"] <= tiers[tier - 2][1]["IntParams"]:
                problems.append("%s: kind %d target %d does not rise above the tier before" %
                                (where, kind, numbers["IntParams"]))
            if numbers["IsDaily"] != tiers[0][1]["IsDaily"] or achievement != tiers[0][2]:
                problems.append("%s: kind %d mixes daily flags or achievement names" % (where, kind))
        if tiers[0][2]:
            owners.setdefault(tiers[0][2], []).append(kind)
    for name in sorted(set(owners) - ACHIEVEMENTS):
        problems.append("%s: unknown achievement %r" % (path, name))
    for name in sorted(ACHIEVEMENTS):
        if len(owners.get(name, [])) != 1:
            problems.append("%s: achievement %r belongs to kinds %s, expected one" % (path, name, owners.get(name, [])))


def check_all(root):
    problems = []
    check_pictures(root, problems)
    check_backgrounds(root, problems)
    check_sounds(root, problems)
    check_tasks(root, problems)
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.dirname(
        os.path.abspath(__file__))), "assets")
    problems = check_all(root)
    for p in problems:
        print("check_assets: " + p)
    print("check_assets: %s" % ("%d problems" % len(problems) if problems else "all content present"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
