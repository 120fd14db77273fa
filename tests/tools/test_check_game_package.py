"""The package check must catch each kind of broken Game package, shown on a copy of the real one."""
import os
import shutil
import sys
import tempfile
import unittest

from PIL import Image

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
import check_game_package  # noqa: E402


class CheckGamePackageTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="pairlink-game-")
        self.root = os.path.join(self.scratch, "assets")
        shutil.copytree(os.path.join(REPO, "assets", "cfg"), os.path.join(self.root, "cfg"),
                        ignore=shutil.ignore_patterns("locales"))
        shutil.copytree(os.path.join(REPO, "assets", "UI", "Game"), self.game())

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def game(self, *parts):
        return os.path.join(self.root, "UI", "Game", *parts)

    def edit_package(self, old, new):
        path = self.game("package.xml")
        with open(path, encoding="utf-8") as f:
            text = f.read()
        self.assertIn(old, text)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text.replace(old, new, 1))

    def problems(self):
        return "\n".join(check_game_package.check_all(self.root))

    def test_shipped_package_passes(self):
        self.assertEqual(check_game_package.check_all(self.root), [])

    def test_missing_items_are_named(self):
        cases = [
            ('  <image id="zp_jinbi_3" file="icons/zp_jinbi_3.png"/>\n', "'zp_jinbi_3' is missing"),
            ('  <image id="消除大师" file="icons/ach_match_master.png"/>\n', "'消除大师' is missing"),
            ('  <component id="LLLBox" file="components/LLLBox.xml"/>\n', "'LLLBox' is missing"),
        ]
        for line, expected in cases:
            with self.subTest(expected):
                self.edit_package(line, "")
                found = self.problems()
                self.assertIn(expected, found)
                self.assertIn("is not listed in package.xml", found)  # its file is now unlisted
                self.edit_package("</package>", line + "</package>")

    def test_a_picture_of_a_new_set_row_must_be_listed(self):
        with open(os.path.join(self.root, "cfg", "Images.txt"), "a", encoding="utf-8") as f:
            f.write("24\t24\tnewset\tzt_newset\n")
        found = self.problems()
        self.assertIn("'newset_01' is missing", found)
        self.assertIn("'zt_newset' is missing", found)

    def test_broken_files_are_reported(self):
        os.remove(self.game("icons", "zjm_sp.png"))
        with open(self.game("components", "heng.xml"), "w", encoding="utf-8") as f:
            f.write("<component><displayList>")
        with open(self.game("look", "look_panel.png"), "wb") as f:
            f.write(b"not a png")
        found = self.problems()
        self.assertIn("'zjm_sp': file icons/zjm_sp.png missing", found)
        self.assertIn("'heng': components/heng.xml is not XML", found)
        self.assertIn("'look_panel': look/look_panel.png unreadable", found)

    def test_nine_slice_borders_must_leave_a_middle(self):
        self.edit_package('id="look_pill" file="look/look_pill.png" scale9="32,30,32,30"',
                          'id="look_pill" file="look/look_pill.png" scale9="50,30,50,30"')
        self.assertIn("'look_pill': scale9 50,30,50,30 leaves no middle", self.problems())

    def test_alike_pictures_in_one_family_are_reported(self):
        shutil.copy(self.game("icons", "zjm_shop_sb_tb_zd.png"), self.game("icons", "zjm_shop_sb_tb_ts.png"))
        Image.open(self.game("icons", "ach_tycoon.png")).save(self.game("icons", "ach_rampage.png"))
        found = self.problems()
        self.assertIn("'zjm_shop_sb_tb_zd' and 'zjm_shop_sb_tb_ts' look alike", found)
        self.assertIn("'大富翁' and '狂暴之路' look alike", found)


if __name__ == "__main__":
    unittest.main()
