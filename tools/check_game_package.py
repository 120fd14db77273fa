#!/usr/bin/python3
"""Checks package "Game" (assets/UI/Game/package.xml) against what the game asks of it.

  check_game_package.py [ASSET_ROOT]      (default: the repository's assets/)

- Every listed image is a readable PNG whose nine-slice borders fit inside it; every listed
  component file is a <component> XML document; ids are unique.
- The list is current: every PNG under pictures/, themes/, jigsaw/, icons/, look/ and every
  components/*.xml is listed.
- Every item the windows and effects name resolves: the tile pictures and set icons of the
  "Images" table, background previews and jigsaw pictures of "BgImages", the coin, prop,
  spin, sign-in, star-gift and shop pictures, the twelve achievement icons by their Chinese
  names, and the shared components.
- Pictures that stand for different things differ: the twelve achievement icons, and the
  four props within each family of pictures.
Prints every problem found and exits 1 if there was any.
"""
import os
import sys
import xml.etree.ElementTree as ET

import numpy as np
from PIL import Image

import check_assets

SCANNED = ("pictures", "themes", "jigsaw", "icons", "look")
FIXED_ITEMS = [
    "zjm_zt_theme_anniu_jb", "xian_dian1", "zjm_sp",
    "zp_daoju_1", "zp_daoju_2", "zp_daoju_3", "zp_daoju_4",
    "zp_jinbi_1", "zp_jinbi_2", "zp_jinbi_3", "zp_jinbi_4",
    "mrqd_jl_ts", "mrqd_jl_zd",
    "jiangli_tubiao_tishi_2", "jiangli_tubiao_zhadan_2", "jiangli_tubiao_xiayiguan_2",
    "zjm_xxlb_tb_zd", "zjm_xxlb_tb_ts",
    "zjm_shop_sb_tb_xyg", "zjm_shop_sb_tb_sx", "zjm_shop_sb_tb_zd", "zjm_shop_sb_tb_ts",
]
ACHIEVEMENT_ITEMS = ["时光旅行", "大富翁", "复仇者", "金币大师", "超越未来", "狂暴之路", "指点迷津", "东山再起",
                     "持之以恒", "扬帆起航", "天生高手", "消除大师"]
COMPONENTS = ["LLLBox", "heng", "shu", "Quan", "YES", "NO", "UFOCom", "hj_box", "ChuiZi", "TimeStar",
              "elsunit", "lightCom"]
# Families whose members must look different from each other.
DISTINCT = [
    ACHIEVEMENT_ITEMS,
    ["zp_daoju_1", "zp_daoju_2", "zp_daoju_3", "zp_daoju_4"],
    ["zp_jinbi_1", "zp_jinbi_2", "zp_jinbi_3", "zp_jinbi_4"],
    ["zjm_shop_sb_tb_xyg", "zjm_shop_sb_tb_sx", "zjm_shop_sb_tb_zd", "zjm_shop_sb_tb_ts"],
    ["jiangli_tubiao_tishi_2", "jiangli_tubiao_zhadan_2", "jiangli_tubiao_xiayiguan_2"],
    ["zjm_xxlb_tb_zd", "zjm_xxlb_tb_ts"], ["mrqd_jl_ts", "mrqd_jl_zd"],
]
DIFFERENT = 6.0  # mean absolute difference of the 16 x 16 signatures (see check_assets)


def read_package(game, problems):
    """{id: (kind, file, scale9 or None)}; {} when the file is unusable."""
    path = os.path.join(game, "package.xml")
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as e:
        problems.append("%s: unreadable (%s)" % (path, e))
        return {}
    if root.tag != "package" or root.get("name") != "Game":
        problems.append("%s: not the package named Game" % path)
        return {}
    items = {}
    for node in root:
        ident, file = node.get("id", ""), node.get("file", "")
        if node.tag not in ("image", "component") or not ident or not file:
            problems.append("%s: bad entry <%s id=%r file=%r>" % (path, node.tag, ident, file))
            continue
        if ident in items:
            problems.append("%s: item %r listed twice" % (path, ident))
        items[ident] = (node.tag, file, node.get("scale9"))
    return items


def check_items(game, items, problems):
    images = {}
    for ident, (kind, file, scale9) in sorted(items.items()):
        path = os.path.join(game, file)
        if os.path.isabs(file) or ".." in file.split("/") or not os.path.isfile(path):
            problems.append("item %r: file %s missing" % (ident, file))
            continue
        if kind == "component":
            try:
                if ET.parse(path).getroot().tag != "component":
                    problems.append("item %r: %s has no <component> root" % (ident, file))
            except ET.ParseError as e:
                problems.append("item %r: %s is not XML (%s)" % (ident, file, e))
            continue
        try:
            img = Image.open(path)
            img.load()
        except OSError as e:
            problems.append("item %r: %s unreadable (%s)" % (ident, file, e))
            continue
        if img.format != "PNG":
            problems.append("item %r: %s is not a PNG" % (ident, file))
            continue
        images[ident] = img
        if scale9 is not None:
            try:
                left, top, right, bottom = (float(v) for v in scale9.split(","))
            except ValueError:
                problems.append("item %r: bad scale9 %r" % (ident, scale9))
                continue
            if left + right >= img.width or top + bottom >= img.height:
                problems.append("item %r: scale9 %s leaves no middle in %dx%d" % (ident, scale9, img.width, img.height))
    return images


def check_current(game, items, problems):
    listed = {f for _, f, _ in items.values()}
    for folder in SCANNED + ("components",):
        path = os.path.join(game, folder)
        if not os.path.isdir(path):
            problems.append("%s: missing folder" % path)
            continue
        ext = ".xml" if folder == "components" else ".png"
        for f in sorted(os.listdir(path)):
            if f.endswith(ext) and "%s/%s" % (folder, f) not in listed:
                problems.append("%s/%s is not listed in package.xml (run make_game_package.py)" % (folder, f))


def required_items(root, problems):
    names = list(FIXED_ITEMS) + ACHIEVEMENT_ITEMS + COMPONENTS
    images = os.path.join(root, "cfg", "Images.txt")
    for row in check_assets.read_table(images, ["ID", "Sort", "ResName", "ImgName"], problems):
        names += ["%s_%02d" % (row["ResName"], k) for k in range(1, check_assets.PICTURES_PER_SET + 1)]
        names.append(row["ImgName"])
    bgs = os.path.join(root, "cfg", "BgImages.txt")
    for row in check_assets.read_table(bgs, ["ID", "_UnLockType", "_Params"], problems):
        names.append("zjm_zt_theme_bj_%s" % row["ID"])
        if row["_UnLockType"] == "3":
            names += ["zjm_pt_bj_slt_%s" % row["ID"], "zjm_bj_slt_%s" % row["ID"]]
    return names


def check_distinct(images, problems):
    for family in DISTINCT:
        sigs = [(n, check_assets.signature(images[n])) for n in family if n in images]
        for a in range(len(sigs)):
            for b in range(a + 1, len(sigs)):
                diff = float(np.abs(sigs[a][1] - sigs[b][1]).mean())
                if diff < DIFFERENT:
                    problems.append("items %r and %r look alike (difference %.1f)" % (sigs[a][0], sigs[b][0], diff))


def check_all(root):
    problems = []
    game = os.path.join(root, "UI", "Game")
    items = read_package(game, problems)
    if not items:
        return problems or ["%s: package lists nothing" % game]
    images = check_items(game, items, problems)
    check_current(game, items, problems)
    for name in required_items(root, problems):
        if name not in items:
            problems.append("item %r is missing from package Game" % name)
    for name in COMPONENTS:
        if name in items and items[name][0] != "component":
            problems.append("item %r must be a component" % name)
    check_distinct(images, problems)
    return problems


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    problems = check_all(os.path.abspath(root))
    for p in problems:
        print(p)
    print("check_game_package: %s" % ("%d problems" % len(problems) if problems else "ok"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
