"""The language-file check must catch each kind of broken file, shown on a copy of the real files,
and the key gatherer must find keys where the game code, tables and packages put them."""
import functools
import os
import shutil
import sys
import tempfile
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(REPO, "tools"))
import check_locales  # noqa: E402
import make_locales  # noqa: E402
import text_keys  # noqa: E402

# The sources do not change while the tests run; only the copied assets do.
text_keys.gather_cpp = functools.lru_cache(maxsize=None)(text_keys.gather_cpp)


def edit(path, change):
    with open(path, encoding="utf-8", newline="") as f:
        text = f.read()
    changed = change(text)
    assert changed != text, path
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(changed)


def replace_line(key, new_line):
    """A change that swaps the line of `key` for `new_line`."""
    def change(text):
        lines = text.split("\n")
        index = next(i for i, l in enumerate(lines) if l.split("=")[0] == key)
        lines[index] = new_line
        return "\n".join(lines)
    return change


class CheckLocalesTest(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix="pairlink-locales-")
        self.assets = os.path.join(self.scratch, "assets")
        shutil.copytree(os.path.join(REPO, "assets", "cfg"), os.path.join(self.assets, "cfg"),
                        ignore=shutil.ignore_patterns("*.json"))

    def tearDown(self):
        shutil.rmtree(self.scratch)

    def locale(self, code):
        return os.path.join(self.assets, "cfg", "locales", code + ".txt")

    def problems(self):
        return check_locales.check_all(REPO, self.assets)

    def test_shipped_files_pass_and_match_their_source(self):
        self.assertEqual(self.problems(), [])
        entries, problems = make_locales.read_translations(os.path.join(REPO, "tools", "translations.txt"))
        self.assertEqual(problems, [])
        for code in check_locales.CODES:
            with open(self.locale(code), encoding="utf-8", newline="") as f:
                self.assertEqual(f.read(), make_locales.render(entries, code),
                                 "%s.txt differs from translations.txt; run make_locales.py" % code)

    def test_each_fault_is_reported(self):
        cases = [
            ("fr", lambda t: replace_line("领取", "")(t), "no translation of '领取'"),
            ("de", replace_line("领取 x{0}", "领取 x{0}=Abholen"), "placeholders of '领取 x{0}'"),
            ("es", replace_line("第{0}天", "第{0}天=Día {0} de {1}"), "placeholders of '第{0}天'"),
            ("pt", replace_line("免费[大]", "免费[大]=Grátis"), "markup of '免费[大]'"),
            ("en", replace_line("领取", "领取=Claim=now"), "more than one \"=\""),
            ("en", replace_line("领取", "领取 Claim"), "no \"=\""),
            ("ru", replace_line("领取", "领取=Забрать 领取"), "still has Chinese text"),
            ("ko", replace_line("领取", "领取= 받기"), "white space around"),
            ("id", replace_line("领取", "领取="), "empty translation"),
            ("vi", lambda t: t + "领取=Nhận lại\n", "repeated key '领取'"),
            ("ja", lambda t: "\n".join(reversed(t.rstrip("\n").split("\n"))) + "\n", "out of order"),
            ("ar", lambda t: "\ufeff" + t, "byte-order mark"),
            ("zh-TW", lambda t: t.replace("\n", "\r\n"), "carriage returns"),
            ("en", replace_line("登录游戏{0}次", "登录游戏{0}次=Log in {0} times"), "counts from 1"),
            ("pt", replace_line("完成{0}个关卡", "完成{0}个关卡=Complete {0} níveis"), "counts from 1"),
        ]
        for code, change, expected in cases:
            with self.subTest(code=code, expected=expected):
                path = self.locale(code)
                shutil.copy(path, path + ".keep")
                edit(path, change)
                found = [p for p in self.problems() if p.startswith(code + ".txt")]
                self.assertTrue(any(expected in p for p in found), found)
                shutil.move(path + ".keep", path)

    def test_missing_or_undecodable_file(self):
        os.remove(self.locale("vi"))
        with open(self.locale("ja"), "wb") as f:
            f.write(b"\xff\xfe=x\n")
        problems = self.problems()
        self.assertIn("vi.txt: missing", problems)
        self.assertTrue(any(p.startswith("ja.txt: not UTF-8") for p in problems), problems)

    def test_new_keys_from_tables_and_packages_need_translations(self):
        edit(os.path.join(self.assets, "cfg", "Task.txt"),
             lambda t: t + "999\t全新任务\t完成{0}次全新任务\t1\t1\t1\t10\t1\t\t0\t1\t\n")
        package = os.path.join(self.assets, "UI", "Test")
        os.makedirs(package)
        with open(os.path.join(package, "Panel.xml"), "w", encoding="utf-8") as f:
            f.write('<component size="10,10"><displayList><text name="t" key="新按钮"/>'
                    '<button name="b" src="x" title="plain"/></displayList></component>')
        problems = self.problems()
        for key in ("全新任务", "完成{0}次全新任务", "新按钮"):
            missing = [p for p in problems if "no translation of %r" % key in p]
            self.assertEqual(len(missing), len(check_locales.CODES), (key, problems))
        self.assertFalse(any("'plain'" in p for p in problems))

    def test_keys_that_cannot_be_written_are_reported(self):
        edit(os.path.join(self.assets, "cfg", "Task.txt"),
             lambda t: t + "998\t a=b \t有{0}\t1\t1\t1\t10\t1\t\t0\t1\t\n")
        self.assertTrue(any("' a=b ' (Task.txt" in p and "cannot be written" in p for p in self.problems()))


class GatherCppTest(unittest.TestCase):
    def test_localized_calls(self):
        cases = [
            ('_MText(*b, "音乐");', ["音乐"]),
            ('obj->SetTextKeyFormat("领取 x{0}", {std::to_string(n)});', ["领取 x{0}"]),
            ('t.SetTextKey("开始" "游戏");', ["开始游戏"]),
            ('MTextFormat(*lab, "第{0}天", {"1"}); FormatText("{0}惊喜{1}", {"a", "b"});', ["第{0}天", "{0}惊喜{1}"]),
            ('const char* const kText = "广告没有准备好";\nauto t = LocaleText::Get(kText);', ["广告没有准备好"]),
            ('SetTitle("暂停！"); coinBtn_->SetTitle("120"); btn->SetTitle(std::to_string(n));', ["暂停！"]),
            ('// _MText(*b, "旧文本");\n/* SetTextKey("注释"); */ _MText(*b, name); _MText(*b, "");', []),
            ('ui::FormatText(pattern, values); MyFormatText("x"); Localized("{0}你可以领取{1}个奖励{2}", {});',
             ["{0}你可以领取{1}个奖励{2}"]),
            ('_MText(*b, "a\\"b\\u4e2d");', ['a"b中']),
            ('_MText(*desc, KuvData::IsChallenge() ? "放弃挑战?" : "放弃本关?");', ["放弃挑战?", "放弃本关?"]),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual([k for k, _ in text_keys.keys_from_cpp("x.cpp", source)], expected)

    def test_constant_from_the_header(self):
        found = text_keys.keys_from_cpp("w.cpp", "void W::Init() { SetTitle(kTitle); }",
                                        ['static constexpr const char* kTitle = "任务！";'])
        self.assertEqual(found, [("任务！", "w.cpp:1")])

    def test_repository_sources_are_scanned(self):
        keys = text_keys.gather(REPO)
        self.assertNotIn(None, keys)
        self.assertTrue(any(w.startswith("framework/ui/PauseWndBase.cpp:") for w in keys.get("音乐", [])), keys.get("音乐"))


class MakeLocalesTest(unittest.TestCase):
    def test_incomplete_blocks_are_refused(self):
        with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
            f.write("# comment\n领取\nen: Claim\nfr: Récupérer\n\n领取\nen: Again\nxx: ?\n")
        try:
            entries, problems = make_locales.read_translations(f.name)
        finally:
            os.remove(f.name)
        self.assertTrue(any("lacks" in p and "de" in p for p in problems), problems)
        self.assertTrue(any("repeated" in p for p in problems), problems)
        self.assertEqual(entries["领取"]["zh-CHS"], "领取")
        self.assertEqual(entries["领取"]["fr"], "Récupérer")


if __name__ == "__main__":
    unittest.main()
