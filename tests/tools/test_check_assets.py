"""The asset check must catch each kind of broken content, shown on a copy of the real assets."""
import os
import shutil
import sys
import tempfile
import unittest
import wave

import numpy as np
from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
import check_assets  # noqa: E402

PICTURES = ("UI", "Game", "pictures")
TONE = (np.sin(np.arange(4410) / 10) * 20000).astype(np.int16)


def write_wav(path, samples, channels=1, rate=44100):
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(np.asarray(samples, "<i2").tobytes())


def replace_text(path, old, new):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    assert old in text, (path, old)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(old, new, 1))


def drop_rows(path, marker):
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    kept = [l for l in lines if marker not in l]
    assert len(kept) < len(lines), marker
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(kept))


class CheckAssetsTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="pairlink-check-")
        self.root = os.path.join(self.scratch, "assets")
        shutil.copytree(os.path.join(REPO, "assets"), self.root, ignore=shutil.ignore_patterns("locales"))

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def test_shipped_content_passes(self):
        self.assertEqual(check_assets.check_all(self.root), [])

    def duplicate_picture(self):
        shutil.copy(self.path(*PICTURES, "fruit_01.png"), self.path(*PICTURES, "fruit_02.png"))

    def shifted_copy(self):
        img = Image.open(self.path(*PICTURES, "sea_03.png")).convert("RGBA")
        moved = Image.new("RGBA", img.size, (0, 0, 0, 0))
        moved.paste(img.crop((0, 0, 127, 128)), (1, 0))
        moved.save(self.path(*PICTURES, "sea_04.png"))

    def test_each_fault_is_reported(self):
        pictures, backgrounds, sounds = (check_assets.check_pictures, check_assets.check_backgrounds,
                                         check_assets.check_sounds)
        tasks = check_assets.check_tasks
        cases = [
            (pictures, "two equal pictures", self.duplicate_picture,
             "set fruit: pictures 1 and 2 are near-identical"),
            (pictures, "a picture moved by one pixel", self.shifted_copy,
             "set sea: pictures 3 and 4 are near-identical"),
            (pictures, "wrong size", lambda: Image.new("RGBA", (100, 100), (255, 0, 0, 255)).save(
                self.path(*PICTURES, "pet_05.png")), "pet_05.png: 100x100, expected 128x128"),
            (pictures, "empty picture", lambda: Image.new("RGBA", (128, 128), (0, 0, 0, 0)).save(
                self.path(*PICTURES, "pet_06.png")), "pet_06.png: empty picture"),
            (pictures, "opaque picture", lambda: Image.new("RGBA", (128, 128), (9, 9, 9, 255)).save(
                self.path(*PICTURES, "pet_07.png")), "pet_07.png: background is not transparent"),
            (pictures, "missing picture", lambda: os.remove(self.path(*PICTURES, "sign_21.png")),
             "sign_21.png: missing"),
            (pictures, "missing set icon", lambda: os.remove(self.path("UI", "Game", "themes", "zt_toy.png")),
             "zt_toy.png: missing"),
            (pictures, "renamed column", lambda: replace_text(self.path("cfg", "Images.txt"), "ResName", "Res"),
             "name line is"),
            (pictures, "duplicate ResName",
             lambda: replace_text(self.path("cfg", "Images.txt"), "\tpet\t", "\tfruit\t"),
             "ResName 'fruit' appears more than once"),
            (sounds, "sound file missing", lambda: os.remove(self.path("sounds", "coin.wav")),
             "sounds/coin (通用-金币) resolves to no audio file"),
            (sounds, "sound URL leaving the root",
             lambda: replace_text(self.path("cfg", "Sound.txt"), "sounds/coin", "../assets/sounds/coin"),
             "resolves to no audio file"),
            (sounds, "clipped sound",
             lambda: write_wav(self.path("sounds", "hint.wav"), np.clip(TONE.astype(np.int32) * 2, -32768, 32767)),
             "hint.wav: clipped"),
            (sounds, "stereo sound",
             lambda: write_wav(self.path("sounds", "bomb.wav"), np.repeat(TONE, 2), channels=2),
             "bomb.wav: 44100 Hz, 2 channels"),
            (sounds, "silent sound", lambda: write_wav(self.path("sounds", "ufo.wav"), np.zeros(4410)),
             "ufo.wav: silent"),
            (backgrounds, "second background in use",
             lambda: replace_text(self.path("cfg", "BgImages.txt"), "\n2\t1\t0\n", "\n2\t4\t0\n"),
             "in use at first are [1, 2], expected [1]"),
            (backgrounds, "coin background without price",
             lambda: replace_text(self.path("cfg", "BgImages.txt"), "\n4\t2\t500\n", "\n4\t2\t0\n"),
             "bought with coins but no price"),
            (backgrounds, "jigsaw picture missing",
             lambda: os.remove(self.path("UI", "Game", "jigsaw", "zjm_pt_bj_slt_3.png")),
             "zjm_pt_bj_slt_3.png: missing"),
            (backgrounds, "background of wrong size",
             lambda: Image.new("RGB", (720, 720)).save(self.path("UI", "zt_bj_5", "zt_bj_5.png")),
             "zt_bj_5.png: 720x720, expected 720x1280"),
            (backgrounds, "background package missing",
             lambda: os.remove(self.path("UI", "zt_bj_6", "package.xml")), "zt_bj_6/package.xml: unreadable package"),
            (backgrounds, "background package naming another item",
             lambda: replace_text(self.path("UI", "zt_bj_8", "package.xml"), 'id="zt_bj_8"', 'id="bg"'),
             "zt_bj_8/package.xml: package must be named zt_bj_8"),
            (backgrounds, "bad number",
             lambda: replace_text(self.path("cfg", "BgImages.txt"), "\n7\t2\t800\n", "\n7\tx\t800\n"),
             "_UnLockType 'x' is not a number"),
            (tasks, "kind without rows", lambda: drop_rows(self.path("cfg", "Task.txt"), "\t1703\t"),
             "no task of kind 1703"),
            (tasks, "kind nobody reports",
             lambda: replace_text(self.path("cfg", "Task.txt"), "\t112\t", "\t113\t"), "kind 113 is never reported"),
            (tasks, "tiers out of order",
             lambda: replace_text(self.path("cfg", "Task.txt"), "\t30\t2\t\t0\t1\t\n", "\t30\t2\t\t0\t0\t\n"),
             "kind 1 tier 2 has lv 0"),
            (tasks, "target that does not rise",
             lambda: replace_text(self.path("cfg", "Task.txt"), "\t30\t2\t\t0\t1\t", "\t30\t1\t\t0\t1\t"),
             "kind 1 target 1 does not rise"),
            (tasks, "Desc without placeholder",
             lambda: replace_text(self.path("cfg", "Task.txt"), "登录游戏{0}次", "登录游戏"), "needs exactly one {0}"),
            (tasks, "achievement on two kinds",
             lambda: replace_text(self.path("cfg", "Task.txt"), "\t复仇者\n", "\t大富翁\n"),
             "achievement '复仇者' belongs to kinds []"),
            (tasks, "repeated ID", lambda: replace_text(self.path("cfg", "Task.txt"), "\n2\t", "\n1\t"),
             "ID 1 is not positive or not unique"),
        ]
        for check, label, damage, expected in cases:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                damage()
                problems = []
                check(self.root, problems)
                self.assertTrue(any(expected in p for p in problems), "%s: got %s" % (label, problems))


if __name__ == "__main__":
    unittest.main()
