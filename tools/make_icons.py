#!/usr/bin/python3
"""Draws the icons and the nine-slice look images of package "Game".

Writes assets/UI/Game/icons/*.png (item icons, 128 x 128 unless noted) and
assets/UI/Game/look/*.png (panels, buttons, bars, tile faces; stretched as nine-slices).
Emoji come from Noto Color Emoji (fonts-noto-color-emoji); the shapes from lookdraw.py.
Also writes UI/Game/icons.txt (item, file, nine-slice borders) for make_game_package.py.
"""
import os

import assetlib
from lookdraw import (
    BLUE, CELL_COLOURS, GOLD, GREEN, GREY, ORANGE,
    PINK, PURPLE, RED, TEAL, badge, bar_back,
    bar_fill, beam, cell_block, cell_empty, cell_tip, coin,
    coin_pile, draw_check, draw_gear, draw_home, draw_lock, draw_note,
    draw_pause, draw_play, draw_restart, draw_speaker, draw_vibrate, draw_x,
    emoji_only, glow, glyph_button, inset, line_image, medal,
    panel, pill, prop_badge, prop_gift, ribbon, shaded_shape,
    star_icon, tile_back, tile_face, tile_select, with_emoji,
)
from make_pictures import Rasteriser

ICONS = os.path.join(assetlib.GAME, "icons")
LOOK = os.path.join(assetlib.GAME, "look")

# ---------------------------------------------------------------- the item list

# Achievement item names (Chinese, as windows ask for them) → ASCII file, emoji, medal colour.
ACHIEVEMENTS = [
    ("时光旅行", "ach_time_travel", "\u23F3", BLUE),
    ("大富翁", "ach_tycoon", "\U0001F4B0", GOLD),
    ("复仇者", "ach_avenger", "\U0001F6E1\uFE0F", RED),
    ("金币大师", "ach_coin_master", "\U0001F451", PINK),
    ("超越未来", "ach_beyond_future", "\U0001F680", PURPLE),
    ("狂暴之路", "ach_rampage", "\U0001F525", RED),
    ("指点迷津", "ach_guidance", "\U0001F9ED", TEAL),
    ("东山再起", "ach_comeback", "\U0001F305", ORANGE),
    ("持之以恒", "ach_persistence", "\U0001F4C5", GREEN),
    ("扬帆起航", "ach_set_sail", "\u26F5", BLUE),
    ("天生高手", "ach_natural_talent", "\U0001F3C6", ORANGE),
    ("消除大师", "ach_match_master", "\U0001F4A5", GREEN),
]


def build(raster):
    """(item name, file under UI/Game, image, scale9 borders or None) for everything drawn."""
    out = []

    def icon(name, img, file=None):
        out.append((name, "icons/%s.png" % (file or name), img, None))

    def look(name, img, border):
        out.append((name, "look/%s.png" % name, img, border))

    # Currency and flights.
    icon("zjm_zt_theme_anniu_jb", coin())
    icon("icon_coin_small", coin(64))
    icon("xian_dian1", emoji_only(raster, "\u23F0", 0.9))
    icon("zjm_sp", emoji_only(raster, "\U0001F9E9", 0.9))
    # Spin segments: props 1 skip, 2 shuffle, 3 bomb, 4 hint; coin piles 1..4.
    for i, kind in enumerate(("skip", "shuffle", "bomb", "hint"), 1):
        icon("zp_daoju_%d" % i, prop_gift(kind, raster, False))
    for i in range(1, 5):
        icon("zp_jinbi_%d" % i, coin_pile(i))
    # Sign-in, starter pack, star gift and shop pack pictures.
    icon("mrqd_jl_ts", prop_gift("hint", raster, False))
    icon("mrqd_jl_zd", prop_gift("bomb", raster, False))
    icon("jiangli_tubiao_tishi_2", prop_gift("hint", raster, True))
    icon("jiangli_tubiao_zhadan_2", prop_gift("bomb", raster, True))
    icon("jiangli_tubiao_xiayiguan_2", prop_gift("skip", raster, True))
    icon("zjm_xxlb_tb_zd", prop_badge("bomb", ORANGE, raster))
    icon("zjm_xxlb_tb_ts", prop_badge("hint", BLUE, raster))
    icon("zjm_shop_sb_tb_xyg", prop_badge("skip", PINK, raster, "square"))
    icon("zjm_shop_sb_tb_sx", prop_badge("shuffle", TEAL, raster, "square"))
    icon("zjm_shop_sb_tb_zd", prop_badge("bomb", ORANGE, raster, "square"))
    icon("zjm_shop_sb_tb_ts", prop_badge("hint", BLUE, raster, "square"))
    for name, file, emoji, colours in ACHIEVEMENTS:
        icon(name, with_emoji(medal(colours), raster, emoji, 0.46, -9), file)
    # Stars.
    icon("icon_star", star_icon(True))
    icon("icon_star_off", star_icon(False))
    # Props of the board's prop bar.
    icon("icon_prop_hint", prop_badge("hint", BLUE, raster))
    icon("icon_prop_shuffle", prop_badge("shuffle", TEAL, raster))
    icon("icon_prop_bomb", prop_badge("bomb", ORANGE, raster))
    icon("icon_prop_skip", prop_badge("skip", PINK, raster))
    # Special tiles and their flights.
    # Tile marks: the special on a small white disc so it reads over any picture.
    for name, emoji, edge in (("hammer", "\U0001F528", ORANGE[2]), ("ufo", "\U0001F6F8", TEAL[2]),
                              ("bomb", "\U0001F4A3", RED[1])):
        icon("look_mark_" + name, with_emoji(badge(((255, 255, 255), (226, 234, 246), edge)), raster, emoji, 0.72))
    icon("icon_hammer", emoji_only(raster, "\U0001F528"))
    icon("icon_rocket", emoji_only(raster, "\U0001F680"))
    icon("icon_ufo", emoji_only(raster, "\U0001F6F8"))
    icon("icon_bomb", emoji_only(raster, "\U0001F4A3"))
    icon("icon_gift", emoji_only(raster, "\U0001F381"))
    icon("icon_piggy", emoji_only(raster, "\U0001F437"))
    icon("icon_trophy", emoji_only(raster, "\U0001F3C6"))
    icon("icon_more_games", emoji_only(raster, "\U0001F3AE"))
    icon("icon_video", emoji_only(raster, "\U0001F3AC"))
    # Glyph buttons.
    icon("icon_close", glyph_button(RED, draw_x))
    icon("icon_play", glyph_button(GREEN, draw_play))
    icon("icon_play_video", glyph_button(PURPLE, draw_play))
    icon("icon_pause", glyph_button(ORANGE, draw_pause))
    icon("icon_settings", glyph_button(BLUE, draw_gear))
    icon("icon_home", glyph_button(BLUE, draw_home))
    icon("icon_restart", glyph_button(GREEN, draw_restart))
    icon("icon_check", glyph_button(GREEN, draw_check))
    icon("icon_lock", glyph_button(GREY, draw_lock))
    icon("icon_sound_on", glyph_button(GREEN, draw_speaker(True)))
    icon("icon_sound_off", glyph_button(GREY, draw_speaker(False)))
    icon("icon_music_on", glyph_button(GREEN, draw_note(True)))
    icon("icon_music_off", glyph_button(GREY, draw_note(False)))
    icon("icon_vibrate_on", glyph_button(GREEN, draw_vibrate(True)))
    icon("icon_vibrate_off", glyph_button(GREY, draw_vibrate(False)))
    # Nine-slice look images: (left, top, right, bottom) borders in pixels.
    look("look_panel", panel(), (44, 44, 44, 48))
    look("look_inset", inset(), (20, 20, 20, 20))
    look("look_ribbon", ribbon(), (64, 30, 64, 40))
    for name, colours in (("green", GREEN), ("blue", BLUE), ("purple", PURPLE), ("orange", ORANGE),
                          ("red", RED), ("grey", GREY), ("gold", GOLD)):
        look("look_btn_" + name, shaded_shape(96, 96, 30, colours), (34, 30, 34, 40))
    look("look_bar_back", bar_back(), (16, 15, 16, 15))
    look("look_bar_green", bar_fill(GREEN), (13, 12, 13, 12))
    look("look_bar_gold", bar_fill(GOLD), (13, 12, 13, 12))
    look("look_bar_red", bar_fill(RED), (13, 12, 13, 12))
    look("look_pill", pill(), (32, 30, 32, 30))
    look("look_tile_face", tile_face(), (26, 26, 26, 30))
    look("look_tile_back", tile_back(), (30, 30, 30, 38))
    look("look_tile_select", tile_select(), (30, 30, 30, 30))
    for i, colours in enumerate(CELL_COLOURS):
        icon("look_cell_%d" % i, cell_block(colours))
    icon("look_cell_empty", cell_empty())
    icon("look_cell_grey", cell_block(GREY))
    icon("look_cell_tip", cell_tip())
    icon("look_glow", glow(160, (255, 236, 140)))
    icon("look_beam", beam())
    for name, colours in (("hint", GOLD), ("match", ORANGE), ("demo", RED)):
        out.append(("look_line_h_" + name, "look/look_line_h_%s.png" % name, line_image(colours, 1024, 16, True), None))
        out.append(("look_line_v_" + name, "look/look_line_v_%s.png" % name, line_image(colours, 1280, 16, False), None))
    return out


def main():
    raster = Rasteriser()
    items = build(raster)
    names = [n for n, *_ in items]
    dup = {n for n in names if names.count(n) > 1}
    if dup:
        raise SystemExit("make_icons: duplicate item names %s" % sorted(dup))
    for folder in (ICONS, LOOK):
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):  # no stale icon survives a rename
            os.remove(os.path.join(folder, old))
    borders = {}
    for name, rel, img, border in items:
        img.save(os.path.join(assetlib.GAME, rel), optimize=True)
        if border:
            borders[name] = border
    with open(os.path.join(assetlib.GAME, "icons.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# item\tfile\tscale9 (written by tools/make_icons.py)\n")
        for name, rel, _, border in items:
            f.write("%s\t%s\t%s\n" % (name, rel, ",".join(map(str, border)) if border else ""))
    print("make_icons: %d images" % len(items))


if __name__ == "__main__":
    main()
